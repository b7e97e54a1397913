/*
 * Reads a document's notepads from the database and writes them back as one whole set. A load goes
 * in passes: notepad rows first, then columns and folder lists attached by notepad id, then the
 * corrections to built-in notepads, the display order and the default colours, each pass relying
 * on the one before. A save first compares the list with the stored rows, both turned into text,
 * and rewrites everything in one transaction only when they differ. A load that had to correct a
 * built-in notepad calls the save itself, so reading can also write.
 */
#include "storage/larkdocument.h"
#include "storage/larkdocument_p.h"

#include <QHash>

#include <algorithm>
#include <iterator>

using namespace larkdoc;

namespace {

// Tab colours of notepads that have none: Calendar and PhoneBook have their
// own, every other notepad takes the next colour of a four-colour cycle.
const QColor CalendarTabColor(255, 255, 128);
const QColor PhoneBookTabColor(219, 244, 253);
// Holds exactly four colours because loadNotepads takes its index modulo 4; a caller's own array
// is indexed the same way.
const QColor BuiltinTabCycle[4] = {QColor(0, 255, 0), QColor(255, 255, 0), QColor(219, 244, 253),
                                   QColor(255, 0, 0)};

// Compares without regard to case; when several sets share the name, the first in the list wins.
// With no match the result is -1, which loadNotepads hands on to enforceSystemNotepad as it is.
int firstSetIdNamed(const QList<OutlineLabelSet> &sets, QStringView name)
{
    for (const OutlineLabelSet &set : sets) {
        if (set.name.compare(name, Qt::CaseInsensitive) == 0)
            return set.id;
    }
    return -1;
}

// Calendar, Appointments, Tickler and PhoneBook first (the last notepad of each
// name counts), then the others in their stored order.
QList<LarkNotepad> inDisplayOrder(const QList<LarkNotepad> &notepads)
{
    static const QStringView builtinOrder[4] = {u"Calendar", u"Appointments", u"Tickler", u"PhoneBook"};
    // Each slot holds a position in notepads, or -1 while no notepad has that name. Later matches
    // overwrite earlier ones, which is what makes the last one count.
    int builtinIndex[4] = {-1, -1, -1, -1};
    for (int i = 0; i < notepads.size(); ++i) {
        for (int b = 0; b < 4; ++b) {
            if (notepads.at(i).isNamed(builtinOrder[b]))
                builtinIndex[b] = i;
        }
    }
    QList<LarkNotepad> ordered;
    ordered.reserve(notepads.size());
    for (int index : builtinIndex) {
        if (index >= 0)
            ordered.append(notepads.at(index));
    }
    // Whatever holds no slot follows, including earlier notepads that share a built-in name, so
    // nothing is dropped. For Work, PhoneBook, Calendar, Calendar the slots are 3, -1, -1, 1, and
    // the result takes positions 3, 1, 0, 2.
    for (int i = 0; i < notepads.size(); ++i) {
        if (std::find(std::begin(builtinIndex), std::end(builtinIndex), i) == std::end(builtinIndex))
            ordered.append(notepads.at(i));
    }
    return ordered;
}

// The notepad rows as saveNotepads writes them for notepads, and as the file
// holds them, each row as one text (the row numbers of columns and folder
// lists left out: they only keep the order the rows already have).
QStringList notepadRowsOf(const QList<LarkNotepad> &notepads)
{
    QStringList rows;
    const QChar bar(u'|');
    // The list position stands where the file has its seq, so a mere reordering counts as a
    // change. So does a gap: stored seqs 0, 2, 3 differ from the positions 0, 1, 2.
    for (int i = 0; i < notepads.size(); ++i) {
        const LarkNotepad &n = notepads.at(i);
        rows << QStringList{QStringLiteral("n"), QString::number(n.id), textOrEmpty(n.name), QString::number(i),
                            QString::number(n.visible ? 1 : 0), QString::number(n.outlineLabelSetId),
                            colorText(n.tabColor), colorText(n.bgColor), colorText(n.gridColor),
                            colorText(n.labelBgColor), colorText(n.labelLineColor), QString::number(n.itemWidthPx)}
                    .join(bar);
        for (const NotepadColumn &c : n.columns)
            rows << QStringList{QStringLiteral("c"), QString::number(n.id), QString::number(c.folderGid),
                                QString::number(c.widthPx), QString::number(c.expanded ? 1 : 0),
                                QString::number(c.displayMode), QString::number(c.sortMode),
                                QString::number(c.wordWrap ? 1 : 0), QString::number(c.ganttStartFolder),
                                QString::number(c.ganttEndFolder), dateText(c.ganttChartStart),
                                dateText(c.ganttChartEnd), colorText(c.ganttBarColor)}
                        .join(bar);
        for (quint64 folder : n.folderGids)
            rows << QStringLiteral("f|%1|%2").arg(n.id).arg(folder);
    }
    return rows;
}

// Gathers the three kinds of rows separately, then strings them together per notepad as
// notepadRowsOf does: the notepad, its columns, its folders. Columns and folders keep the order in
// which the database delivers them.
QStringList storedNotepadRows(LarkDB &db)
{
    QStringList notepads;
    QHash<int, QStringList> columns;
    QHash<int, QStringList> folders;
    const QChar bar(u'|');
    QList<QPair<int, int>> order; // seq, id
    QHash<int, QString> notepadRow;
    db.forEachNotepadRow([&](int id, const QString &name, int seq, int visible, int labelSet, const QString &tab,
                             const QString &bg, const QString &grid, const QString &labelBg,
                             const QString &labelLine, int width) {
        // Numbers go in as stored, without being reduced to 0 or 1. A visible flag of 2 therefore
        // differs from the 1 that notepadRowsOf gives for the same notepad, and the next save
        // rewrites it.
        notepadRow.insert(id, QStringList{QStringLiteral("n"), QString::number(id), textOrEmpty(name),
                                          QString::number(seq), QString::number(visible), QString::number(labelSet),
                                          textOrEmpty(tab), textOrEmpty(bg), textOrEmpty(grid), textOrEmpty(labelBg),
                                          textOrEmpty(labelLine), QString::number(width)}
                                  .join(bar));
        order.append({seq, id});
    });
    db.forEachNotepadColumnRow([&](int id, LarkGid folder, int width, int expanded, int displayMode, int sortMode,
                                   int wordWrap, LarkGid ganttStart, LarkGid ganttEnd, const QString &chartStart,
                                   const QString &chartEnd, const QString &barColor) {
        columns[id] << QStringList{QStringLiteral("c"), QString::number(id), QString::number(folder),
                                   QString::number(width), QString::number(expanded), QString::number(displayMode),
                                   QString::number(sortMode), QString::number(wordWrap), QString::number(ganttStart),
                                   QString::number(ganttEnd), textOrEmpty(chartStart), textOrEmpty(chartEnd),
                                   textOrEmpty(barColor)}
                           .join(bar);
    });
    db.forEachNotepadFolderRow(
        [&](int id, LarkGid folder) { folders[id] << QStringLiteral("f|%1|%2").arg(id).arg(folder); });
    // Pairs sort by seq first and by id where two seqs are equal, so the result does not depend on
    // the order in which the notepad rows came.
    std::sort(order.begin(), order.end());
    for (const auto &[seq, id] : std::as_const(order))
        notepads << notepadRow.value(id) << columns.value(id) << folders.value(id);
    return notepads;
}

} // namespace

// Without defaultTabColors the built-in cycle is used; otherwise it must point to at least four
// colours, since all four can be read.
QList<LarkNotepad> LarkDocument::loadNotepads(const QColor *defaultTabColors)
{
    QList<LarkNotepad> notepads;
    // Positions rather than pointers, because notepads may move its elements as it grows. They
    // hold only until inDisplayOrder rearranges the list, so columns and folders have to be
    // attached before that.
    QHash<int, int> indexOfId;

    m_db.forEachNotepadRow([&](int id, const QString &name, int /*seq*/, int visible, int outlineLabelSetId,
                             const QString &tabColor, const QString &bgColor, const QString &gridColor,
                             const QString &labelBgColor, const QString &labelLineColor, int itemWidthPx) {
        LarkNotepad notepad;
        notepad.id = id;
        notepad.name = textOrEmpty(name);
        notepad.visible = visible != 0;
        notepad.outlineLabelSetId = outlineLabelSetId;
        notepad.tabColor = colorFromText(tabColor);
        notepad.bgColor = colorFromText(bgColor);
        notepad.gridColor = colorFromText(gridColor);
        notepad.labelBgColor = colorFromText(labelBgColor);
        notepad.labelLineColor = colorFromText(labelLineColor);
        notepad.itemWidthPx = itemWidthPx;
        indexOfId.insert(id, int(notepads.size()));
        notepads.append(notepad);
    });

    m_db.forEachNotepadColumnRow([&](int notepadId, LarkGid folderGid, int widthPx, int expanded, int displayMode,
                                   int sortMode, int wordWrap, LarkGid ganttStartFolderGid,
                                   LarkGid ganttEndFolderGid, const QString &ganttChartStart,
                                   const QString &ganttChartEnd, const QString &ganttBarColor) {
        // A column whose notepad has no row is skipped; the folder rows below are treated the same
        // way.
        const auto it = indexOfId.constFind(notepadId);
        if (it == indexOfId.constEnd())
            return;
        NotepadColumn column;
        column.folderGid = folderGid;
        column.widthPx = widthPx;
        column.expanded = expanded != 0;
        column.displayMode = displayMode;
        column.sortMode = sortMode;
        column.wordWrap = wordWrap != 0;
        column.ganttStartFolder = ganttStartFolderGid;
        column.ganttEndFolder = ganttEndFolderGid;
        column.ganttChartStart = dateFromText(ganttChartStart);
        column.ganttChartEnd = dateFromText(ganttChartEnd);
        column.ganttBarColor = colorFromText(ganttBarColor);
        notepads[*it].columns.append(column);
    });

    // Files from before columns could be collapsed hold 0 in every column's
    // flag; a notepad with no expanded column at all is read as all expanded.
    for (LarkNotepad &notepad : notepads) {
        if (notepad.columns.isEmpty())
            continue;
        // Flags 0, 1, 0 stay as they are, while 0, 0, 0 become 1, 1, 1. This does not set
        // corrected, so by itself it causes no write during the load.
        const bool anyExpanded = std::any_of(notepad.columns.cbegin(), notepad.columns.cend(),
                                             [](const NotepadColumn &c) { return c.expanded; });
        if (!anyExpanded) {
            for (NotepadColumn &column : notepad.columns)
                column.expanded = true;
        }
    }

    m_db.forEachNotepadFolderRow([&](int notepadId, LarkGid folderGid) {
        const auto it = indexOfId.constFind(notepadId);
        if (it != indexOfId.constEnd())
            notepads[*it].folderGids.append(folderGid);
    });

    const QList<OutlineLabelSet> labelSets = loadOutlineLabelSets();
    const int calendarSetId = firstSetIdNamed(labelSets, u"Calendar");
    const int phoneBookSetId = firstSetIdNamed(labelSets, u"PhoneBook");

    bool corrected = false;
    // Every notepad is visited even after one was corrected; the flag only remembers whether the
    // list now differs from the file on that account.
    for (LarkNotepad &notepad : notepads) {
        if (notepad.enforceSystemNotepad(calendarSetId, phoneBookSetId))
            corrected = true;
    }

    // Has to come before the colours are handed out, since the cycle below advances in display
    // order.
    notepads = inDisplayOrder(notepads);

    const QColor *cycle = defaultTabColors ? defaultTabColors : BuiltinTabCycle;
    int cycleIndex = 0;
    for (LarkNotepad &notepad : notepads) {
        if (notepad.tabColor.isValid())
            continue;
        if (notepad.isNamed(u"Calendar")) {
            notepad.tabColor = CalendarTabColor;
        } else if (notepad.isNamed(u"PhoneBook")) {
            notepad.tabColor = PhoneBookTabColor;
        } else {
            // Only notepads that take a colour from the cycle advance it. With no colours stored,
            // Calendar, Appointments, Work get the Calendar colour, cycle[0] and cycle[1]; if
            // Appointments has a colour of its own, Work gets cycle[0].
            notepad.tabColor = cycle[cycleIndex % 4];
            ++cycleIndex;
        }
    }

    for (LarkNotepad &notepad : notepads)
        notepad.applyBuiltinColors();

    // A corrected built-in notepad is written back at once so that the file
    // agrees with what the views show; the caller's list is right either way.
    if (corrected && m_db.isOpen())
        saveNotepads(notepads);

    return notepads;
}

// The list is the complete new state: a notepad missing from it is deleted from the file, and
// positions in it become the stored order. Returns true also when nothing needed writing, and
// false when the database is not open or a write fails.
bool LarkDocument::saveNotepads(const QList<LarkNotepad> &notepads)
{
    if (!m_db.isOpen())
        return false;
    // Notepads saved as they are (a window closing after a look) leave the
    // file as it was, to the byte.
    if (notepadRowsOf(notepads) == storedNotepadRows(m_db))
        return true;
    return m_db.transaction([&] {
        // Everything is cleared before anything is inserted, so a failure further down must return
        // false from this function: that makes the transaction roll back and keeps the old
        // notepads.
        if (!m_db.clearNotepadFolders() || !m_db.clearNotepadColumns() || !m_db.clearNotepads())
            return false;
        // Both counters run on across notepads instead of starting again for each, which keeps the
        // row numbers unique. Two columns in the first notepad and three in the second get 0, 1
        // and 2, 3, 4.
        int columnPk = 0;
        int folderPk = 0;
        for (int i = 0; i < notepads.size(); ++i) {
            const LarkNotepad &notepad = notepads.at(i);
            if (!m_db.insertNotepad(notepad.id, textOrEmpty(notepad.name), i, notepad.visible ? 1 : 0,
                                  notepad.outlineLabelSetId, colorText(notepad.tabColor),
                                  colorText(notepad.bgColor), colorText(notepad.gridColor),
                                  colorText(notepad.labelBgColor), colorText(notepad.labelLineColor),
                                  notepad.itemWidthPx))
                return false;
            for (const NotepadColumn &column : notepad.columns) {
                if (!m_db.insertNotepadColumn(columnPk++, notepad.id, column.folderGid, column.widthPx,
                                            column.expanded ? 1 : 0, column.displayMode, column.sortMode,
                                            column.wordWrap ? 1 : 0, column.ganttStartFolder,
                                            column.ganttEndFolder, dateText(column.ganttChartStart),
                                            dateText(column.ganttChartEnd), colorText(column.ganttBarColor)))
                    return false;
            }
            for (quint64 folderGid : notepad.folderGids) {
                if (!m_db.insertNotepadFolder(folderPk++, notepad.id, folderGid))
                    return false;
            }
        }
        return true;
    });
}
