/*
 * Turns a moment into stamp text and puts it into a rich-text editor so that it blends with the
 * text around it. The insertion first works out a character format from the cursor's surroundings,
 * then types the text with it and hands both the moved cursor and the format back to the editor.
 */
#include "commands/datestamp.h"

#include <QDateTime>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

QString dateStampText(const QDateTime &moment, const QString &format)
{
    return QLocale::c().toString(moment, format);
}

QTextCharFormat dateStampCharFormat(const QTextEdit *editor, const QTextCursor &cursor)
{
    if (!editor)
        return QTextCharFormat();
    if (cursor.hasSelection())
        return cursor.charFormat();
    // A cursor's own format is that of the character before it, except at the start
    // of a block, where it would be the block's: look at a character explicitly.
    if (cursor.position() > 0) {
        QTextCursor probe(cursor);
        probe.setPosition(cursor.position() - 1);
        probe.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return probe.charFormat();
    }
    if (!editor->document()->isEmpty()) {
        QTextCursor probe(cursor);
        probe.setPosition(0);
        probe.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return probe.charFormat();
    }
    QTextCharFormat format = editor->currentCharFormat();
    const QFont font = editor->font();
    // An empty editor's format may carry no size or family; only the missing parts come from the
    // widget font, so a choice already made stays.
    if (format.fontPointSize() <= 0 && font.pointSizeF() > 0)
        format.setFontPointSize(font.pointSizeF());
    const QVariant families = format.property(QTextFormat::FontFamilies);
    if (!families.isValid() || families.toStringList().isEmpty())
        format.setFontFamilies({font.family()});
    return format;
}

void insertDateStampText(QTextEdit *editor, const QString &text)
{
    if (!editor)
        return;
    QTextCursor cursor = editor->textCursor();
    // Read before the insertion, which replaces the selection whose format is wanted.
    const QTextCharFormat format = dateStampCharFormat(editor, cursor);
    cursor.insertText(text, format);
    editor->setTextCursor(cursor);
    // Comes after setTextCursor, because the current format belongs to the cursor the editor
    // holds.
    editor->setCurrentCharFormat(format);
}
