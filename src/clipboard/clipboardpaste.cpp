#include "clipboard/clipboardpaste.h"

#include "clipboard/indentlevels.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"

#include <QMimeData>
#include <QTime>

namespace {

// The level byte ends at 255: an item placed there has no deeper children.
constexpr int kDeepestLevel = 255;

bool pasteIsHeaderField(const QString &line)
{
    return line.section(QLatin1Char('\t'), 0, 0).trimmed().compare(QLatin1String("ItemText"), Qt::CaseInsensitive)
           == 0;
}

// Places one new item: before the before item while one is pending, else after the
// previous item's subtree; then indents or outdents it towards level (relative to the
// paste position). A level more than one below the item before goes one below it, and
// no item goes deeper than the level byte allows. 0 when the item could not be made.
LarkGid pastePlaceItem(LarkModel &model, const QString &text, int level, LarkGid &before, LarkGid previous,
                       int &previousLevel)
{
    const LarkGid gid = before ? model.createItemBefore(before, text) : model.createSiblingItem(previous, text);
    before = 0;
    if (!gid)
        return 0;
    int target = qBound(0, level, previousLevel + 1);
    if (target > previousLevel) {
        const LarkNode *node = model.item(gid);
        if (node->lvl >= kDeepestLevel)
            target = previousLevel;
    }
    for (int i = previousLevel; i < target; ++i)
        model.indentItem(gid);
    for (int i = target; i < previousLevel; ++i)
        model.outdentItem(gid);
    previousLevel = target;
    return gid;
}

bool pasteInsertRow(LarkDocument &document, const LarkNode &n)
{
    return document.db.insertItem(n.gid, n.nex, n.prv, n.par, n.sis, n.lvl, n.text, 0, 0, n.home_folder);
}

// One copied value into the new item, through the folder map.
bool pasteTransferValue(LarkDocument &document, const PastePlan &plan, const ItemPaste &paste, LarkGid item,
                        const ClipboardValue &value, int *skipped)
{
    const LarkGid destination = plan.folders.value(value.folderGid, 0);
    if (destination == 0) {
        ++*skipped;
        return true;
    }
    LarkModel &model = document.model;
    const LarkFolder *folder = model.folder(destination);
    if (!folder)
        return true;
    const int type = folder->effectiveType();
    QString text = value.text;
    if (paste.dayView && paste.viewDate.isValid() && destination == paste.homeFolder && type == LarkFolder::Date
        && text.size() >= 10)
        text.replace(0, 10, paste.viewDate.toString(QStringLiteral("yyyy-MM-dd")));
    model.setFolderValue(item, destination, QVariant(text));
    if (type == LarkFolder::Text && !value.runs.isEmpty()) {
        model.setFolderValueFormatRuns(item, destination, value.runs);
        if (!document.saveFolderValueRuns(item, destination, value.runs))
            return false;
    }
    if (type == LarkFolder::Date) {
        if (!value.details.isEmpty()) {
            model.setFolderValueDetails(item, destination, value.details);
            return document.db.saveFolderValue(item, destination, text, value.details);
        }
        FolderValueDetails times;
        if (timeSlotsOfValue(text, &times.start_time, &times.end_time)) {
            model.setFolderValueDetails(item, destination, times);
            return document.db.saveFolderValue(item, destination, text, times);
        }
    }
    return document.db.saveFolderValueText(item, destination, text);
}

// Takes out a blank item the paste replaces, with every row it owns.
bool pasteRemoveBlank(LarkDocument &document, LarkGid gid)
{
    if (!document.model.item(gid))
        return true;
    if (!document.db.deleteItemRows(gid) || !document.db.deleteRelatedDatesOfItem(gid))
        return false;
    document.model.removeItemLinks(gid);
    document.model.removeItem(gid);
    return true;
}

PasteResult pasteRun(LarkDocument &document, const std::function<bool()> &edit)
{
    return document.runLoggedUndoableEdit(edit) ? PasteResult::Pasted : PasteResult::Failed;
}

} // namespace

bool timeSlotsOfValue(const QString &text, qint32 *start, qint32 *end)
{
    const qsizetype n = text.size();
    if (n < 22 || text.at(n - 6) != QLatin1Char('-'))
        return false;
    const QTime from = QTime::fromString(text.mid(n - 11, 5), QStringLiteral("HH:mm"));
    const QTime to = QTime::fromString(text.right(5), QStringLiteral("HH:mm"));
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
        if (tabs == line.size())
            continue;
        PasteRecord record;
        record.level = levels.levelOf(tabs);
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
        switch (readClipboardItemBlock(block, &records)) {
        case ClipboardBlockRead::Damaged:
            plan.damaged = true;
            return plan;
        case ClipboardBlockRead::Read:
            plan.fromBlock = true;
            for (ClipboardRecord &record : records)
                if (!record.text.isEmpty())
                    plan.items.append(std::move(record));
            if (!plan.items.isEmpty())
                plan.folders = mapClipboardFolders(document, data, block);
            return plan;
        case ClipboardBlockRead::NotABlock:
            break;
        }
    }
    plan.items = indentedTextRecords(data->text());
    return plan;
}

bool pasteItemsFromClipboard(LarkDocument &document, const PastePlan &plan, ItemPaste &paste)
{
    LarkModel &model = document.model;
    LarkGid before = paste.beforeItem;
    LarkGid previous = paste.anchor;
    LarkGid position = paste.beforeItem ? 0 : paste.anchor;
    int previousLevel = 0;
    for (const PasteRecord &record : plan.items) {
        const LarkGid gid = pastePlaceItem(model, record.text, record.level, before, previous, previousLevel);
        if (!gid)
            return false;
        if (!paste.firstNew)
            paste.firstNew = gid;
        LarkNode *node = model.mutableItem(gid);
        node->format_flags = record.formatFlags;
        node->formatRuns = record.runs;
        node->home_folder = paste.homeFolder;
        if (!pasteInsertRow(document, *node))
            return false;
        if (record.formatFlags && !document.db.updateItemFormatFlags(gid, record.formatFlags))
            return false;
        if (!record.runs.isEmpty() && !document.saveFormatRuns(gid, record.runs))
            return false;
        if (!record.attachments.isEmpty()) {
            QList<Attachment> attachments = record.attachments;
            for (qsizetype i = 0; i < attachments.size(); ++i)
                attachments[i].id = qint32(i + 1);
            model.mutableItem(gid)->attachments = attachments;
            if (!document.saveAttachments(gid, attachments))
                return false;
        }
        if (paste.addToViewFolder && !paste.addToViewFolder(gid, position))
            return false;
        position = gid;
        ++paste.created;
        for (const ClipboardValue &value : record.values)
            if (!pasteTransferValue(document, plan, paste, gid, value, &paste.skipped))
                return false;
        previous = gid;
        paste.lastNew = gid;
    }
    if (paste.created > 0)
        for (qsizetype i = paste.replace.size() - 1; i >= 0; --i)
            if (!pasteRemoveBlank(document, paste.replace.at(i)))
                return false;
    return document.saveItemLinks();
}

PasteResult pasteItems(LarkDocument &document, const QMimeData *data, ItemPaste &paste)
{
    const PastePlan plan = planClipboardPaste(&document, data);
    if (plan.damaged)
        return PasteResult::Failed;
    if (plan.items.isEmpty())
        return PasteResult::Nothing;
    ItemPaste attempt = paste;
    const PasteResult result = pasteRun(document, [&] { return pasteItemsFromClipboard(document, plan, attempt); });
    if (result == PasteResult::Pasted)
        paste = attempt;
    return result;
}

ColumnPaste planColumnPaste(const LarkDocument &document, const QString &text, const QList<LarkGid> &viewColumns)
{
    ColumnPaste paste;
    paste.lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (paste.lines.isEmpty())
        return paste;
    const QStringList header = paste.lines.first().split(QLatin1Char('\t'));
    if (header.first().trimmed().compare(QLatin1String("ItemText"), Qt::CaseInsensitive) == 0) {
        paste.firstLine = 1;
        if (header.size() > 1) {
            for (qsizetype i = 1; i < header.size(); ++i)
                paste.folders.append(document.model.findFolderByName(header.at(i).trimmed()));
            return paste;
        }
    }
    paste.folders = viewColumns.mid(1);
    return paste;
}

bool pasteColumnRows(LarkDocument &document, ColumnPaste &paste)
{
    LarkModel &model = document.model;
    for (qsizetype line = paste.firstLine; line < paste.lines.size(); ++line) {
        const QStringList fields = paste.lines.at(line).split(QLatin1Char('\t'));
        const QString text = fields.first().trimmed();
        if (text.isEmpty())
            continue;
        const LarkGid gid = model.createSiblingItem(paste.anchor, text);
        if (!gid)
            return false;
        LarkNode *node = model.mutableItem(gid);
        node->home_folder = paste.homeFolder;
        if (!pasteInsertRow(document, *node))
            return false;
        if (paste.addToViewFolder && !paste.addToViewFolder(gid, 0))
            return false;
        for (qsizetype i = 0; i < paste.folders.size() && i + 1 < fields.size(); ++i) {
            const QString value = fields.at(i + 1).trimmed();
            const LarkGid folder = paste.folders.at(i);
            if (folder == 0 || value.isEmpty())
                continue;
            model.setFolderValue(gid, folder, QVariant(value));
            if (!document.db.saveFolderValueText(gid, folder, value))
                return false;
        }
        paste.anchor = gid;
        ++paste.created;
    }
    return document.saveItemLinks();
}

PasteResult pasteColumns(LarkDocument &document, ColumnPaste &paste)
{
    bool any = false;
    for (qsizetype line = paste.firstLine; line < paste.lines.size() && !any; ++line)
        any = !paste.lines.at(line).section(QLatin1Char('\t'), 0, 0).trimmed().isEmpty();
    if (!any)
        return PasteResult::Nothing;
    ColumnPaste attempt = paste;
    const PasteResult result = pasteRun(document, [&] { return pasteColumnRows(document, attempt); });
    if (result == PasteResult::Pasted)
        paste = attempt;
    return result;
}

LarkGid pasteTextAsOneItem(LarkDocument &document, const QString &text, LarkGid anchor, LarkGid homeFolder,
                           const AddToViewFolder &addToViewFolder)
{
    LarkGid made = 0;
    const bool held = document.runLoggedUndoableEdit([&] {
        LarkModel &model = document.model;
        made = model.createSiblingItem(anchor, text.trimmed());
        if (!made)
            return false;
        LarkNode *node = model.mutableItem(made);
        node->home_folder = homeFolder;
        return pasteInsertRow(document, *node) && (!addToViewFolder || addToViewFolder(made, 0))
               && document.saveItemLinks();
    });
    return held ? made : 0;
}
