#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

// One folder column of a notepad. The display and sort mode codes belong to the
// views that draw the column; storage keeps the integers unchanged.
struct NotepadColumn
{
    quint64 folderGid = 0;
    int widthPx = 0;
    bool expanded = false;
    int displayMode = 0;
    int sortMode = 0;
    bool wordWrap = false;
    quint64 ganttStartFolder = 0; // folder that supplies a Gantt bar's start date
    quint64 ganttEndFolder = 0;   // folder that supplies a Gantt bar's end date
    QDate ganttChartStart;        // invalid: not set
    QDate ganttChartEnd;
    QColor ganttBarColor;

    friend bool operator==(const NotepadColumn &, const NotepadColumn &) = default;
};

// A notepad: a saved view of the outline with its tab, the folders whose items
// it shows, the folder columns it displays and a few display colours. An
// invalid colour means "not set".
struct LarkNotepad
{
    int id = 0;
    QString name;
    int itemWidthPx = 0; // width of the outline column; 0 = not set
    QList<NotepadColumn> columns;
    QList<quint64> folderGids;
    QList<quint64> tliGids; // filled by the views; never stored with the notepad
    QColor tabColor;
    QColor bgColor;
    QColor gridColor;
    QColor labelBgColor;
    QColor labelLineColor;
    bool visible = true;
    // -1: no set chosen, so the view numbers its rows in the standard way;
    // LabelsOff: the user turned the labels off, and the view numbers nothing.
    int outlineLabelSetId = -1;
    static constexpr int LabelsOff = -2;

    LarkNotepad() = default;
    // A new notepad with the light yellow paper of an ordinary notebook.
    LarkNotepad(const QString &name, const QColor &tabColor, int outlineLabelSetId);

    // The built-in notepads are recognised by name, ignoring letter case.
    bool isNamed(QStringView builtinName) const;

    // Fills the unset paper colours of the built-in "Notebook" and "PhoneBook"
    // notepads; leaves every other notepad and every colour already set alone.
    void applyBuiltinColors();

    // Brings the Calendar notepad (id 2 or the name) and the PhoneBook notepad
    // (id 3 or the name) to their fixed label set and single folder. A negative
    // set id means that set does not exist and the notepad keeps its own.
    // Returns whether anything changed.
    bool enforceSystemNotepad(int calendarSetId, int phoneBookSetId);

    // The folder columns: a new column at position (clamped to the list), and
    // the look-ups by folder gid (the index of its first column, -1 for none).
    void insertColumn(int position, quint64 folderGid, int widthPx, bool expanded, int displayMode, int sortMode,
                      bool wordWrap, quint64 ganttStartFolder, quint64 ganttEndFolder, const QDate &chartStart,
                      const QDate &chartEnd, const QColor &barColor);
    bool hasColumn(quint64 folderGid) const { return columnIndexOf(folderGid) >= 0; }
    int columnIndexOf(quint64 folderGid) const;

    friend bool operator==(const LarkNotepad &, const LarkNotepad &) = default;
};
