/*
 * A Lua text editor that completes names from the API catalog and explains them in tooltips. The
 * constructor indexes the catalog by name in m_catalog and gives the same names to the completer.
 * Key presses go through keyPressEvent to updateCompletion, which shows or hides the popup; the
 * completer reports back a chosen name to insertCompletion and a highlighted one to
 * showFuncTooltip. Hovering over a word uses the same tooltipText.
 */
#include "scripting/ui/luacodeeditor.h"

#include "scripting/ui/luasyntaxhighlighter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <QToolTip>

namespace {

// "Consolas" where it exists, else the system's fixed font at the same size.
QFont editorFont()
{
    QFont font(QStringLiteral("Consolas"), 10);
    font.setStyleHint(QFont::Monospace);
    if (!QFontInfo(font).fixedPitch()) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSize(10);
        return fixed;
    }
    return font;
}

// True for "_x" and "date", false for "3x"; the empty test comes first because at(0) needs a
// character.
bool startsLikeAName(const QString &word)
{
    return !word.isEmpty() && (word.at(0).isLetter() || word.at(0) == QLatin1Char('_'));
}

// Takes the cursor by value, so selecting the word does not alter the caller's cursor.
QString wordAt(QTextCursor cursor)
{
    cursor.select(QTextCursor::WordUnderCursor);
    return cursor.selectedText().trimmed();
}

} // namespace

LuaCodeEditor::LuaCodeEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFont(editorFont());
    // Tabs are four spaces wide, measured in the editor's font, so the font has to be set first.
    setTabStopDistance(4 * QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')));
    setTabChangesFocus(false);
    new LuaSyntaxHighlighter(document());

    QStringList names;
    const QList<LuaApiEntry> &catalog = luaApiCatalog();
    m_catalog.reserve(catalog.size());
    names.reserve(catalog.size());
    for (const LuaApiEntry &entry : catalog) {
        // A name that occurs twice is listed once, while the insert below overwrites: the later
        // entry supplies the tooltip.
        if (!m_catalog.contains(entry.name))
            names.append(entry.name);
        m_catalog.insert(entry.name, entry);
    }
    // The order must agree with the model sorting declared below, as the completer relies on it
    // when it searches and could miss names in an unsorted list.
    names.sort(Qt::CaseInsensitive);
    m_model = new QStringListModel(names, this);

    m_completer = new QCompleter(m_model, this);
    m_completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setWrapAround(false);
    m_completer->setWidget(this);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this,
            &LuaCodeEditor::insertCompletion);
    connect(m_completer, qOverload<const QString &>(&QCompleter::highlighted), this,
            &LuaCodeEditor::showFuncTooltip);
    setMouseTracking(true);
}

LuaCodeEditor::~LuaCodeEditor() = default;

// Builds rich text, so the catalog's strings are escaped; a "<" in a signature would otherwise be
// read as a tag. An unknown name gives an empty string, which callers take as no tooltip.
QString LuaCodeEditor::tooltipText(const QString &name) const
{
    const auto it = m_catalog.constFind(name);
    if (it == m_catalog.constEnd())
        return QString();
    QString text = QStringLiteral("<b>%1</b>").arg(it->signature.toHtmlEscaped());
    if (!it->returnType.isEmpty())
        text += QStringLiteral(" &rarr; <i>%1</i>").arg(it->returnType.toHtmlEscaped());
    return text + QStringLiteral("<br>%1").arg(it->description.toHtmlEscaped());
}

// Replaces the whole word at the cursor. An entry with a return type gets "()" if its signature
// ends that way, else just "(" for the arguments to follow; entries without one, such as keywords,
// get a space.
void LuaCodeEditor::insertCompletion(const QString &completion)
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    cursor.removeSelectedText();
    const auto it = m_catalog.constFind(completion);
    if (it != m_catalog.constEnd() && !it->returnType.isEmpty())
        cursor.insertText(completion + (it->signature.endsWith(QLatin1String("()")) ? QStringLiteral("()")
                                                                                       : QStringLiteral("(")));
    else
        cursor.insertText(completion + QLatin1Char(' '));
    setTextCursor(cursor);
}

void LuaCodeEditor::showFuncTooltip(const QString &name)
{
    const QString text = tooltipText(name);
    if (text.isEmpty())
        return;
    QAbstractItemView *popup = m_completer->popup();
    QToolTip::showText(popup->mapToGlobal(QPoint(popup->width() + 4, 0)), text, this);
}

void LuaCodeEditor::showHoverTooltip(const QPoint &pos, const QPoint &globalPos)
{
    const QString text = tooltipText(wordAt(cursorForPosition(pos)));
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, text, this);
}

bool LuaCodeEditor::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QPlainTextEdit::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    // Here the position is relative to the whole editor, but cursorForPosition expects viewport
    // coordinates; in viewportEvent it already is.
    showHoverTooltip(viewport()->mapFrom(this, help->pos()), help->globalPos());
    return true;
}

bool LuaCodeEditor::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QPlainTextEdit::viewportEvent(event);
    auto *help = static_cast<QHelpEvent *>(event);
    showHoverTooltip(help->pos(), help->globalPos());
    return true;
}

void LuaCodeEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier)) {
        updateCompletion(true);
        return;
    }
    if (m_completer->popup()->isVisible()) {
        // The completer passes the popup's keys to the editor first. Left ignored, these go back
        // to the popup; the base class would type a newline or tab instead.
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The popup chooses or closes.
            event->ignore();
            return;
        default:
            break;
        }
    }
    // The base class goes first, so that updateCompletion reads the word with the new character in
    // it.
    QPlainTextEdit::keyPressEvent(event);
    updateCompletion(false);
}

// Typing opens the popup from two characters on: "p" hides it, "pr" searches. When forced, one
// character is enough, and a word that cannot start a name gives an empty prefix, which lists
// everything.
void LuaCodeEditor::updateCompletion(bool forced)
{
    const QString prefix = wordAt(textCursor());
    const bool qualifies = startsLikeAName(prefix);
    QAbstractItemView *popup = m_completer->popup();
    if (!forced && (!qualifies || prefix.size() < 2)) {
        popup->hide();
        return;
    }
    m_completer->setCompletionPrefix(qualifies ? prefix : QString());
    if (m_completer->completionCount() == 0) {
        popup->hide();
        return;
    }
    popup->setCurrentIndex(m_completer->completionModel()->index(0, 0));
    QRect rect = cursorRect();
    rect.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width() + 20);
    m_completer->complete(rect);
}
