#include "views/editor/larktexteditimpl.h"

#include "views/editor/larkcelleditor.h"
#include "widgets/pasteguard.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <memory>

LarkTextEditImpl::LarkTextEditImpl(LarkCellEditor *owner) : QTextEdit(owner), m_owner(owner) {}

LarkTextEditImpl::~LarkTextEditImpl() = default;

namespace {

// What makes neighbouring fragments one link: the target, else the anchor
// names, else "#" for an anchor without either; empty for ordinary text.
QString linkKey(const QTextCharFormat &format)
{
    if (!format.isAnchor())
        return QString();
    if (!format.anchorHref().isEmpty())
        return format.anchorHref();
    const QStringList names = format.anchorNames();
    if (!names.isEmpty())
        return names.join(QLatin1Char('\n'));
    return QStringLiteral("#");
}

struct Fragment
{
    int start;
    int length;
    QString key;
};

QList<Fragment> fragmentsOf(const QTextDocument *doc)
{
    QList<Fragment> out;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.length() > 0)
                out.append({f.position(), f.length(), linkKey(f.charFormat())});
        }
    return out;
}

} // namespace

LinkRange LarkTextEditImpl::linkRangeAt(QPoint position) const
{
    LinkRange range;
    const int p = cursorForPosition(position).position();
    const QList<Fragment> fragments = fragmentsOf(document());
    int at = -1;
    for (int i = 0; i < fragments.size(); ++i) {
        const Fragment &f = fragments.at(i);
        if (f.start <= p && p <= f.start + f.length && !f.key.isEmpty()) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return range;
    range.key = fragments.at(at).key;
    range.start = fragments.at(at).start;
    range.end = range.start + fragments.at(at).length;
    for (int i = at - 1; i >= 0; --i) {
        const Fragment &f = fragments.at(i);
        if (f.start + f.length != range.start || f.key != range.key)
            break;
        range.start = f.start;
    }
    for (int i = at + 1; i < fragments.size(); ++i) {
        const Fragment &f = fragments.at(i);
        if (f.start != range.end || f.key != range.key)
            break;
        range.end = f.start + f.length;
    }
    return range;
}

void LarkTextEditImpl::makeLinkPlainText(const LinkRange &range)
{
    if (range.start < 0 || range.start >= range.end)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(range.start);
    cursor.setPosition(range.end, QTextCursor::KeepAnchor);
    QTextCharFormat plain;
    plain.setAnchor(false);
    plain.setAnchorHref(QString());
    plain.setAnchorNames(QStringList());
    plain.setUnderlineStyle(QTextCharFormat::NoUnderline);
    // An empty brush lets the text take the editor's own colour again.
    plain.setForeground(QBrush());
    cursor.mergeCharFormat(plain);
}

void LarkTextEditImpl::contextMenuEvent(QContextMenuEvent *event)
{
    const LinkRange range = linkRangeAt(event->pos());
    const bool onLink = range.start >= 0 && range.start < range.end;
    // An item's text being typed shows the item menu, with the spelling of the words
    // as typed; a link keeps this field's menu, which can turn it into plain text.
    if (!onLink && m_owner && m_owner->requestItemMenu(event->globalPos())) {
        event->accept();
        return;
    }
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (onLink) {
        menu->addSeparator();
        QAction *plain = menu->addAction(tr("Make Link Plain Text"));
        connect(plain, &QAction::triggered, this, [this, range] { makeLinkPlainText(range); });
    }
    menu->exec(event->globalPos());
}

bool LarkTextEditImpl::canInsertFromMimeData(const QMimeData *source) const
{
    return clipboardDataCanPaste(source) && (source->hasImage() || QTextEdit::canInsertFromMimeData(source));
}

void LarkTextEditImpl::insertFromMimeData(const QMimeData *source)
{
    // Data without a single format (an empty clipboard under X) would crash the
    // text control's own paste, and holds nothing to paste.
    if (!clipboardDataCanPaste(source))
        return;
    const QImage image = source->hasImage() ? qvariant_cast<QImage>(source->imageData()) : QImage();
    if (image.isNull() || !m_owner) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString name = m_owner->registerPastedImage(bytes, image.width(), image.height());
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    textCursor().insertImage(format);
}
