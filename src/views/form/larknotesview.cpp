/*
 * Shows the value that the grid's selected item holds in one text column and writes changes back
 * as one edit. m_currentItem and m_currentFolder together name the value on show; selecting
 * another item or choosing another column saves under the old pair, changes it, then loads the new
 * value. The document's modified flag decides whether there is anything to save, so the calls on
 * focus loss, on hiding and on switching may overlap without writing twice. m_loading marks the
 * pane's own loads and commits, during which change signals are ignored.
 */
#include "views/form/larknotesview.h"

#include "formatting/richtext.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/grid/larkgridcore.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

LarkNotesView::LarkNotesView(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_folderChooser(new QComboBox(this))
    , m_editor(new QTextEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_titleLabel->setContentsMargins(4, 2, 4, 2);
    QFont bold = m_titleLabel->font();
    bold.setWeight(QFont::Bold);
    m_titleLabel->setFont(bold);
    // The chooser takes the focus by click only, so neither Tab nor the wheel moves it there.
    m_folderChooser->setFocusPolicy(Qt::ClickFocus);
    m_editor->setAcceptRichText(true);
    m_editor->installEventFilter(this);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_folderChooser);
    layout->addWidget(m_editor, 1);

    connect(m_folderChooser, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_loading)
            return;
        // The save must come before m_currentFolder changes, since saveNotes writes to that
        // folder; the other way round the old column's text would land in the new one.
        saveNotes();
        m_currentFolder = index >= 0 ? m_folderChooser->itemData(index).toULongLong() : 0;
        loadNotes();
    });
    loadNotes();
}

LarkNotesView::~LarkNotesView()
{
    // Losing the focus while the base class tears down must not save into a
    // pane that is half gone; the panel saves before it closes the pane.
    m_editor->removeEventFilter(this);
    disconnect(m_documentConnection);
    for (const auto &c : std::as_const(m_gridConnections))
        disconnect(c);
}

void LarkNotesView::setDocument(LarkDocument *document)
{
    disconnect(m_documentConnection);
    m_document = document;
    if (m_document)
        m_documentConnection = connect(m_document, &LarkDocument::dataChanged, this, &LarkNotesView::onDocumentChanged);
    // An item the new document lacks is forgotten. With no document the gid may stay, because
    // loadNotes then shows an empty, disabled editor.
    if (m_document && !m_document->model().item(m_currentItem))
        m_currentItem = 0;
    fillFolderChooser();
    loadNotes();
}

void LarkNotesView::setGrid(LarkGridCore *grid)
{
    for (const auto &c : std::as_const(m_gridConnections))
        disconnect(c);
    m_gridConnections.clear();
    m_grid = grid;
    if (grid) {
        m_gridConnections.append(connect(grid, &LarkGridCore::itemSelected, this, &LarkNotesView::setSelectedItem));
        // A column moved or dropped in the grid changes the text columns offered.
        m_gridConnections.append(connect(grid, &LarkGridCore::columnOrderChanged, this, [this] {
            // The value is loaded again only if the chosen column is no longer offered; otherwise
            // the text and the cursor are left alone.
            const LarkGid before = m_currentFolder;
            fillFolderChooser();
            if (m_currentFolder != before)
                loadNotes();
        }));
    }
    fillFolderChooser();
    if (grid && grid->currentItem() != 0)
        setSelectedItem(grid->currentItem());
    else
        loadNotes();
}

void LarkNotesView::setSelectedItem(LarkGid gid)
{
    // A gid the model does not know counts as no selection.
    if (!m_document || !m_document->model().item(gid))
        gid = 0;
    if (gid == m_currentItem)
        return;
    // Saved while m_currentItem still names the item the text belongs to.
    saveNotes();
    m_currentItem = gid;
    loadNotes();
}

void LarkNotesView::commitPending()
{
    m_editing = false;
    saveNotes();
}

bool LarkNotesView::isEditorActive() const
{
    // m_editing rather than the focus is asked, because it stays set while a context menu holds
    // the focus; a disabled editor has no value to format.
    return m_editing && m_editor->isEnabled();
}

void LarkNotesView::fillFolderChooser()
{
    // Clearing and refilling the box would emit currentIndexChanged and so save and load halfway
    // through. The former blocking state is put back at the end, not simply switched off.
    const bool wasBlocked = m_folderChooser->blockSignals(true);
    const LarkGid previous = m_currentFolder;
    m_folderChooser->clear();
    if (m_document && m_grid) {
        const LarkModel &model = m_document->model();
        for (const GridColumn &column : m_grid->columns()) {
            if (column.folderGid <= 0)
                continue;
            const LarkFolder *f = model.folder(LarkGid(column.folderGid));
            if (!f || f->effectiveType() != LarkFolder::Text)
                continue;
            m_folderChooser->addItem(f->column_name.isEmpty() ? f->name : f->column_name,
                                     QVariant::fromValue<qulonglong>(f->gid));
        }
    }
    // If folders 7 and 9 are offered and 9 was chosen, the index is 1 and the choice stays. If 9
    // has gone, findData gives -1 and the first entry, 7, is taken. With no text column the index
    // stays -1, m_currentFolder becomes 0 and the box is disabled.
    int index = m_folderChooser->findData(QVariant::fromValue<qulonglong>(previous));
    if (index < 0 && m_folderChooser->count() > 0)
        index = 0;
    m_folderChooser->setCurrentIndex(index);
    m_currentFolder = index >= 0 ? m_folderChooser->itemData(index).toULongLong() : 0;
    m_folderChooser->setEnabled(index >= 0);
    m_folderChooser->blockSignals(wasBlocked);
}

QFont LarkNotesView::baseFont() const
{
    // Loading and saving must use the same base font, since formatting is applied on top of it and
    // collected again relative to it.
    return m_grid ? m_grid->font() : font();
}

void LarkNotesView::loadNotes()
{
    m_loading = true;
    const QFont base = baseFont();
    m_editor->setFont(base);
    m_editor->document()->setDefaultFont(base);
    updateTitle();
    if (m_document && m_document->model().item(m_currentItem) && m_currentFolder != 0) {
        const LarkModel &model = m_document->model();
        const QString text = model.folderValue(m_currentItem, m_currentFolder).toString();
        // The plain text goes in first, because the format runs are laid over it by character
        // position.
        m_editor->setPlainText(text);
        applyFormatRuns(*m_editor->document(), text, model.folderValueFormatRuns(m_currentItem, m_currentFolder),
                        base, false);
        m_editor->setEnabled(true);
    } else {
        m_editor->clear();
        m_editor->setEnabled(false);
    }
    // Filling and formatting the document can mark it modified; without this reset the next save
    // would write text nobody changed.
    m_editor->document()->setModified(false);
    m_loading = false;
}

void LarkNotesView::saveNotes()
{
    // Text is written only if it was modified since the last load or save, and only while both the
    // item and the folder still exist.
    if (m_loading || !m_document || !m_document->model().item(m_currentItem) || m_currentFolder == 0
        || !m_document->model().folder(m_currentFolder) || !m_editor->document()->isModified())
        return;
    const QString text = m_editor->toPlainText();
    const QList<FormatRun> runs = collectFormatRuns(*m_editor->document(), baseFont());
    LarkDocument &doc = *m_document;
    // Copies, so that the lines after the commit speak of the item that was saved even if the
    // members change while the edit is announced.
    const LarkGid item = m_currentItem;
    const LarkGid folder = m_currentFolder;
    LarkEdit edit(doc);
    // Text and runs go into one edit, so they are stored together or not at all.
    bool ok = edit.setFolderValue(item, folder, text) && edit.setFolderValueRuns(item, folder, runs);
    {
        // The pane shows the saved text already; the edit's announcement
        // must not load it again under the cursor.
        const QScopedValueRollback<bool> saving(m_loading, true);
        ok = ok && edit.commit();
    }
    if (!ok) {
        // The model is as it was; show the stored text again rather than text
        // that only seems saved.
        emit statusMessage(tr("The notes could not be saved; the pane shows them as they were."), 5000);
        loadNotes();
        return;
    }
    m_editor->document()->setModified(false);
    if (m_grid) {
        // The grid may show this very column, so the item's row is marked stale and painted again.
        m_grid->invalidateItemRow(item);
        m_grid->update();
    }
}

void LarkNotesView::onDocumentChanged()
{
    if (m_loading || m_currentItem == 0 || !m_document)
        return;
    // A deleted item empties the pane even while the editor has the focus, as there is no value
    // left to write to.
    if (!m_document->model().item(m_currentItem)) {
        m_currentItem = 0;
        loadNotes();
        return;
    }
    // Text being typed is never replaced by a change made elsewhere.
    if (m_editor->hasFocus())
        return;
    // Columns may have been renamed, removed or given another type, so the choice is settled first
    // and the value read after it.
    fillFolderChooser();
    loadNotes();
}

void LarkNotesView::updateTitle()
{
    const LarkNode *node = m_document ? m_document->model().item(m_currentItem) : nullptr;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Each stretch of white space, line breaks included, becomes one space, so an item text of
    // several lines fits the one-line title; the tooltip keeps the uncut text.
    const QString text = node ? QString(node->text).replace(space, QStringLiteral(" ")) : QString();
    m_titleLabel->setToolTip(text);
    const QString shown = text.isEmpty() ? tr("(no selection)") : text;
    // The 8 is the label's left and right margin of 4 each: a label 100 wide leaves 92 for the
    // text. The width can still be tiny before the first layout, hence the lower bound of 0;
    // resizeEvent cuts the title anew.
    m_titleLabel->setText(
        QFontMetrics(m_titleLabel->font()).elidedText(shown, Qt::ElideRight, std::max(m_titleLabel->width() - 8, 0)));
}

bool LarkNotesView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor) {
        if (event->type() == QEvent::FocusIn) {
            m_editing = true;
        } else if (event->type() == QEvent::FocusOut) {
            // A context menu keeps the edit going.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
                m_editing = false;
                saveNotes();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LarkNotesView::hideEvent(QHideEvent *event)
{
    m_editing = false;
    // If the focus loss has saved already, the document is unmodified and this call does nothing.
    saveNotes();
    QWidget::hideEvent(event);
}

void LarkNotesView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTitle();
}

// ---- character formats -------------------------------------------------------------------

void LarkNotesView::applyFormat(const QTextCharFormat &format)
{
    // Merging touches only the properties set in the format, so a new colour leaves bold as it is.
    // Without a selection the format applies to what is typed next.
    QTextCursor cursor = m_editor->textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    m_editor->mergeCurrentCharFormat(format);
}

void LarkNotesView::setTextColor(const QColor &color)
{
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    applyFormat(format);
}

void LarkNotesView::setFontFamily(const QString &family)
{
    if (family.isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamilies({family});
    applyFormat(format);
}

void LarkNotesView::setFontSize(int pointSize)
{
    if (pointSize <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    applyFormat(format);
}

void LarkNotesView::applyCharacterFormat(bool bold, bool italic, bool underline, bool strikeout, bool superscript,
                                         bool subscript)
{
    QTextCharFormat format;
    // All five properties are set explicitly, so a false argument removes the format instead of
    // leaving it. If both superscript and subscript are asked for, superscript wins.
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setUnderlineStyle(underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    format.setFontStrikeOut(strikeout);
    format.setVerticalAlignment(superscript ? QTextCharFormat::AlignSuperScript
                                            : (subscript ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal));
    applyFormat(format);
}

void LarkNotesView::toggleFormatFlag(int flag)
{
    const QTextCharFormat current = m_editor->currentCharFormat();
    QTextCharFormat format;
    // The flag is compared as a whole, not bit by bit: 3 is not bold plus italic but falls to the
    // default and changes nothing.
    switch (flag) {
    case 1:
        format.setFontWeight(current.fontWeight() < QFont::Bold ? QFont::Bold : QFont::Normal);
        break;
    case 2:
        format.setFontItalic(!current.fontItalic());
        break;
    case 4:
        format.setUnderlineStyle(current.underlineStyle() == QTextCharFormat::NoUnderline
                                     ? QTextCharFormat::SingleUnderline
                                     : QTextCharFormat::NoUnderline);
        break;
    case 16:
        format.setFontStrikeOut(!current.fontStrikeOut());
        break;
    case 32:
        // Superscript and subscript share one property, so switching one on replaces the other.
        format.setVerticalAlignment(current.verticalAlignment() != QTextCharFormat::AlignSuperScript
                                        ? QTextCharFormat::AlignSuperScript
                                        : QTextCharFormat::AlignNormal);
        break;
    case 64:
        format.setVerticalAlignment(current.verticalAlignment() != QTextCharFormat::AlignSubScript
                                        ? QTextCharFormat::AlignSubScript
                                        : QTextCharFormat::AlignNormal);
        break;
    case 255:
        // Plain resets these five properties and leaves colour, font family and size alone.
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(false);
        format.setUnderlineStyle(QTextCharFormat::NoUnderline);
        format.setFontStrikeOut(false);
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        break;
    default:
        return;
    }
    applyFormat(format);
}
