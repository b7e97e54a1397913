#include "model/larknotepad.h"

namespace {

// Folder gids of the Appointments and PhoneBook folders of every document.
constexpr quint64 AppointmentsFolderGid = 4;
constexpr quint64 PhoneBookFolderGid = 13;

constexpr int CalendarNotepadId = 2;
constexpr int PhoneBookNotepadId = 3;

} // namespace

LarkNotepad::LarkNotepad(const QString &name, const QColor &tabColor, int outlineLabelSetId)
    : name(name)
    , tabColor(tabColor)
    , bgColor(255, 255, 224)
    , outlineLabelSetId(outlineLabelSetId)
{
}

bool LarkNotepad::isNamed(QStringView builtinName) const
{
    return name.compare(builtinName, Qt::CaseInsensitive) == 0;
}

void LarkNotepad::applyBuiltinColors()
{
    if (isNamed(u"Notebook")) {
        if (!bgColor.isValid())
            bgColor = QColor(255, 255, 224);
    } else if (isNamed(u"PhoneBook")) {
        if (!bgColor.isValid())
            bgColor = QColor(219, 244, 253);
        if (!gridColor.isValid())
            gridColor = QColor(165, 165, 165);
        if (!labelLineColor.isValid())
            labelLineColor = QColor(165, 165, 165);
    }
}

bool LarkNotepad::enforceSystemNotepad(int calendarSetId, int phoneBookSetId)
{
    int targetSetId;
    quint64 targetFolder;
    if (id == CalendarNotepadId || isNamed(u"Calendar")) {
        targetSetId = calendarSetId;
        targetFolder = AppointmentsFolderGid;
    } else if (id == PhoneBookNotepadId || isNamed(u"PhoneBook")) {
        targetSetId = phoneBookSetId;
        targetFolder = PhoneBookFolderGid;
    } else {
        return false;
    }

    bool changed = false;
    if (targetSetId >= 0 && targetSetId != outlineLabelSetId) {
        outlineLabelSetId = targetSetId;
        changed = true;
    }
    const QList<quint64> targetFolders{targetFolder};
    if (folderGids != targetFolders) {
        folderGids = targetFolders;
        changed = true;
    }
    return changed;
}

void LarkNotepad::insertColumn(int position, quint64 folderGid, int widthPx, bool expanded, int displayMode,
                               int sortMode, bool wordWrap, quint64 ganttStartFolder, quint64 ganttEndFolder,
                               const QDate &chartStart, const QDate &chartEnd, const QColor &barColor)
{
    NotepadColumn column;
    column.folderGid = folderGid;
    column.widthPx = widthPx;
    column.expanded = expanded;
    column.displayMode = displayMode;
    column.sortMode = sortMode;
    column.wordWrap = wordWrap;
    column.ganttStartFolder = ganttStartFolder;
    column.ganttEndFolder = ganttEndFolder;
    column.ganttChartStart = chartStart;
    column.ganttChartEnd = chartEnd;
    column.ganttBarColor = barColor;
    columns.insert(qBound(0, position, int(columns.size())), column);
}

int LarkNotepad::columnIndexOf(quint64 folderGid) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).folderGid == folderGid)
            return i;
    }
    return -1;
}
