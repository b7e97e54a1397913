/*
 * Turns clipboard data into new items of a document. The clipboard is first read into a plan of
 * records or lines; the plan then becomes one LarkFragment, which LarkEdit::insertFragment places.
 * pasteItems and pasteColumns check that there is something to paste, open the edit, run the
 * building function in it and commit, and they hand results back to the caller only when the
 * commit succeeded. pasteItemsFromClipboard and pasteColumnRows work in an edit that is already
 * open and leave the commit to its owner.
 */
#include "clipboard/clipboardpaste.h"

#include "clipboard/indentlevels.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larkfragment.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QMimeData>
#include <QTime>

namespace {

// The whole first field must match, apart from case and outer blanks: " itemtext" before a tab is
// a header, "ItemText 2" is an item.
bool pasteIsHeaderField(const QString &line)
{
    return line.section(QLatin1Char('\t'), 0, 0).trimmed().compare(QLatin1String("ItemText"), Qt::CaseInsensitive)
           == 0;
}

// The fragment value of one copied value, through the folder map; false when it has
// no place in the target (counted as skipped when no folder receives it).
bool pasteFragmentValue(const LarkModel &model, const PastePlan &plan, const ItemPaste &paste,
                        const ClipboardValue &value, LarkFragmentValue *out, int *skipped)
{
    // A source folder missing from the map and one mapped to 0 come out the same here, and both
    // count as skipped.
    const LarkGid destination = plan.folders.value(value.folderGid, 0);
    if (destination == 0) {
        ++*skipped;
        return false;
    }
    // A destination the model does not know drops the value too, but without counting it.
    const LarkFolder *folder = model.folder(destination);
    if (!folder)
        return false;
    const int type = folder->effectiveType();
    out->folder = destination;
    out->text = value.text;
    // Only the first ten characters, the date, are replaced, so a value ending in " 09:00-10:30"
    // keeps its times. Shorter text has no full date to replace and stays as copied.
    if (paste.dayView && paste.viewDate.isValid() && destination == paste.homeFolder && type == LarkFolder::Date
        && out->text.size() >= 10)
        out->text.replace(0, 10, paste.viewDate.toString(QStringLiteral("yyyy-MM-dd")));
    // Character runs go only to text folders; for other types just the text is carried over.
    if (type == LarkFolder::Text)
        out->runs = value.runs;
    if (type == LarkFolder::Date) {
        // Copied details win. Only without them are the slots worked out from the text, and
        // hasDetails is set only if the text ends in two valid times.
        if (!value.details.isEmpty()) {
            out->hasDetails = true;
            out->details = value.details;
        } else if (timeSlotsOfValue(out->text, &out->details.start_time, &out->details.end_time)) {
            out->hasDetails = true;
        }
    }
    return true;
}

// The place of a paste and the view's filing of its items, as the edit takes them.
LarkEdit::FragmentPlace pastePlace(LarkGid anchor, LarkEdit::Place where, LarkGid homeFolder,
                                   const AddToViewFolder &filing, LarkGid filedAfter, bool inOrder)
{
    LarkEdit::FragmentPlace place;
    place.anchor = anchor;
    place.place = where;
    place.homeFolder = homeFolder;
    place.viewFolder = filing.folder;
    place.joiningValue = filing.joiningValue;
    // Callers that know no item to file after pass 0 and get the view's current item instead.
    place.viewFolderAfter = filedAfter ? filedAfter : filing.currentItem;
    place.inOrder = inOrder;
    return place;
}

PasteResult pasteRun(LarkDocument &document, const std::function<bool(LarkEdit &)> &edit)
{
    // The commit is reached only when the callback returned true; after a false the edit goes out
    // of scope uncommitted.
    LarkEdit paste(document);
    return edit(paste) && paste.commit() ? PasteResult::Pasted : PasteResult::Failed;
}

} // namespace

// Slots are five minutes long and counted from 1: 00:00 is slot 1, 09:30 is 9 * 12 + 6 + 1 = 115,
// and 23:59 is 288. Minutes within a slot are rounded down.
bool timeSlotsOfValue(const QString &text, qint32 *start, qint32 *end)
{
    const qsizetype n = text.size();
    // Ten characters of date, a space and the eleven of "HH:mm-HH:mm" make 22, and the dash
    // between the times is the sixth character from the end.
    if (n < 22 || text.at(n - 6) != QLatin1Char('-'))
        return false;
    const QTime from = QTime::fromString(text.mid(n - 11, 5), QStringLiteral("HH:mm"));
    const QTime to = QTime::fromString(text.right(5), QStringLiteral("HH:mm"));
    // Both times are checked before either output is written, so a false return leaves the
    // caller's slots as they were.
    if (!from.isValid() || !to.isValid())
        return false;
    *start = from.hour() * 12 + from.minute() / 5 + 1;
    *end = to.hour() * 12 + to.minute() / 5 + 1;
    return true;
}

QList<PasteRecord> indentedTextRecords(const QString &text)
{
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normal.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.isEmpty() && pasteIsHeaderField(lines.first()))
        lines.removeFirst();
    QList<PasteRecord> out;
    // Levels from the first line's indent on; a line indented less than every
    // line before it is back at the first line's level.
    IndentLevels levels;
    for (const QString &line : std::as_const(lines)) {
        int tabs = 0;
        while (tabs < line.size() && line.at(tabs) == QLatin1Char('\t'))
            ++tabs;
        // A line of tabs alone is dropped before its indent reaches levels, so it cannot change
        // how later lines nest.
        if (tabs == line.size())
            continue;
        PasteRecord record;
        // The level depends on the lines passed in before, so the lines must go through here in
        // their order.
        record.level = levels.levelOf(tabs);
        // Only the leading tabs are cut off; spaces at either end stay part of the text.
        record.text = line.mid(tabs);
        out.append(std::move(record));
    }
    return out;
}

PastePlan planClipboardPaste(LarkDocument *document, const QMimeData *data)
{
    PastePlan plan;
    if (!data)
        return plan;
    const QString blockMime = QString::fromLatin1(kClipboardItemBlockMime);
    if (data->hasFormat(blockMime)) {
        const QByteArray block = data->data(blockMime);
        QList<ClipboardRecord> records;
        // A damaged block ends the paste, even if there is plain text beside it. Only data that
        // turns out not to be a block falls through to the text.
        switch (readClipboardItemBlock(block, &records)) {
        case ClipboardBlockRead::Damaged:
            plan.damaged = true;
            return plan;
        case ClipboardBlockRead::Read:
            plan.fromBlock = true;
            for (ClipboardRecord &record : records)
                if (!record.text.isEmpty())
                    plan.items.append(std::move(record));
            // Folders are mapped only when a record with text is left to use them.
            if (!plan.items.isEmpty())
                plan.folders = mapClipboardFolders(document, data, block);
            // A readable block without any text also ends here, with an empty plan, and does not
            // fall back to the plain text.
            return plan;
        case ClipboardBlockRead::NotABlock:
            break;
        }
    }
    plan.items = indentedTextRecords(data->text());
    return plan;
}

bool pasteItemsFromClipboard(LarkEdit &edit, const PastePlan &plan, ItemPaste &paste)
{
    const LarkModel &model = edit.model();
    LarkFragment fragment;
    fragment.items.reserve(plan.items.size());
    // Counted apart and added to paste.skipped only after the fragment went in.
    int skipped = 0;
    for (const PasteRecord &record : plan.items) {
        LarkFragmentItem item;
        item.level = record.level;
        item.text = record.text;
        item.formatFlags = record.formatFlags;
        item.runs = record.runs;
        item.attachments = record.attachments;
        for (const ClipboardValue &value : record.values) {
            LarkFragmentValue out;
            if (pasteFragmentValue(model, plan, paste, value, &out, &skipped))
                item.values.append(std::move(out));
        }
        fragment.items.append(std::move(item));
    }
    const bool before = paste.beforeItem != 0;
    // When pasting before an item there is no anchor to file after, so 0 is passed and the view's
    // current item is used.
    LarkEdit::FragmentPlace place =
        pastePlace(before ? paste.beforeItem : paste.anchor, before ? LarkEdit::Before : LarkEdit::After,
                   paste.homeFolder, paste.addToViewFolder, before ? 0 : paste.anchor, true);
    // The blank items are named for removal only when something takes their place.
    if (!fragment.isEmpty())
        place.replace = paste.replace;
    LarkEdit::FragmentResult made;
    if (!edit.insertFragment(fragment, place, &made) || !edit.isOk())
        return false;
    // Nothing made is still a success; the result fields keep their earlier values.
    if (made.items.isEmpty())
        return true;
    paste.firstNew = made.items.first();
    paste.lastNew = made.items.last();
    // The counts add to what the caller passed in, while firstNew and lastNew are overwritten.
    paste.created += int(made.items.size());
    paste.skipped += skipped;
    return true;
}

PasteResult pasteItems(LarkDocument &document, const QMimeData *data, ItemPaste &paste)
{
    const PastePlan plan = planClipboardPaste(&document, data);
    // Tested before the empty check, because a damaged plan has no items either and would be
    // reported as Nothing.
    if (plan.damaged)
        return PasteResult::Failed;
    if (plan.items.isEmpty())
        return PasteResult::Nothing;
    // The edit fills in a copy, since the commit can still fail after the results have been
    // written.
    ItemPaste attempt = paste;
    const PasteResult result = pasteRun(document, [&](LarkEdit &edit) { return pasteItemsFromClipboard(edit, plan, attempt); });
    if (result == PasteResult::Pasted)
        paste = attempt;
    return result;
}

ColumnPaste planColumnPaste(const LarkDocument &document, const QString &text, const QList<LarkGid> &viewColumns)
{
    ColumnPaste paste;
    // A "\r" before the line feed stays on the line for now; it goes when the fields are trimmed.
    paste.lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (paste.lines.isEmpty())
        return paste;
    const QStringList header = paste.lines.first().split(QLatin1Char('\t'));
    if (header.first().trimmed().compare(QLatin1String("ItemText"), Qt::CaseInsensitive) == 0) {
        paste.firstLine = 1;
        // A header with the item field alone names no folders: its line is still passed over, but
        // the folders come from the view's columns.
        if (header.size() > 1) {
            // Unknown names keep their slot as 0, so folders[i] still belongs to field i + 1.
            for (qsizetype i = 1; i < header.size(); ++i)
                paste.folders.append(document.model().findFolderByName(header.at(i).trimmed()));
            return paste;
        }
    }
    paste.folders = viewColumns.mid(1);
    return paste;
}

bool pasteColumnRows(LarkEdit &edit, ColumnPaste &paste)
{
    LarkFragment fragment;
    for (qsizetype line = paste.firstLine; line < paste.lines.size(); ++line) {
        const QStringList fields = paste.lines.at(line).split(QLatin1Char('\t'));
        const QString text = fields.first().trimmed();
        // A line without item text is dropped together with its values.
        if (text.isEmpty())
            continue;
        LarkFragmentItem item;
        item.text = text;
        // Stops at the shorter of folders and fields. With folders {7, 0}, "Tea\t5\tred" makes the
        // item "Tea" with 5 in folder 7, and "red" is dropped.
        for (qsizetype i = 0; i < paste.folders.size() && i + 1 < fields.size(); ++i) {
            LarkFragmentValue value;
            value.folder = paste.folders.at(i);
            value.text = fields.at(i + 1).trimmed();
            if (value.folder != 0 && !value.text.isEmpty())
                item.values.append(std::move(value));
        }
        fragment.items.append(std::move(item));
    }
    LarkEdit::FragmentResult made;
    if (!edit.insertFragment(fragment,
                             pastePlace(paste.anchor, LarkEdit::After, paste.homeFolder, paste.addToViewFolder, 0, false),
                             &made)
        || !edit.isOk())
        return false;
    // Moves the anchor so that a further call would go on after these rows.
    if (!made.items.isEmpty())
        paste.anchor = made.items.last();
    paste.created += int(made.items.size());
    return true;
}

PasteResult pasteColumns(LarkDocument &document, ColumnPaste &paste)
{
    // The same test by which pasteColumnRows drops lines, made beforehand so that no edit is
    // opened for rows without text.
    bool any = false;
    for (qsizetype line = paste.firstLine; line < paste.lines.size() && !any; ++line)
        any = !paste.lines.at(line).section(QLatin1Char('\t'), 0, 0).trimmed().isEmpty();
    if (!any)
        return PasteResult::Nothing;
    ColumnPaste attempt = paste;
    const PasteResult result = pasteRun(document, [&](LarkEdit &edit) { return pasteColumnRows(edit, attempt); });
    if (result == PasteResult::Pasted)
        paste = attempt;
    return result;
}

LarkGid pasteTextAsOneItem(LarkDocument &document, const QString &text, LarkGid anchor, LarkGid homeFolder,
                           const AddToViewFolder &addToViewFolder)
{
    LarkFragment fragment;
    fragment.items.append(LarkFragmentItem());
    fragment.items.first().text = text.trimmed();
    LarkEdit::FragmentResult made;
    LarkEdit edit(document);
    // The chain stops at the first failure, so the commit runs only after an item was made.
    const bool held =
        edit.insertFragment(fragment, pastePlace(anchor, LarkEdit::After, homeFolder, addToViewFolder, 0, false), &made)
        && !made.items.isEmpty() && edit.commit();
    return held ? made.items.first() : 0;
}
