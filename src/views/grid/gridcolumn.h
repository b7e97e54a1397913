#pragma once

#include "model/larkgid.h"

#include <QColor>
#include <QDate>

// One column of a grid: the item column, the Home Folder column, the Gantt
// column or the column of one folder. A plain record, compared field by field.
struct GridColumn
{
    static constexpr qint64 ItemColumn = 0;
    static constexpr qint64 HomeFolderColumn = -1;
    static constexpr qint64 GanttColumn = -4;
    // What a folder column is given when its notepad sets no width.
    static constexpr int DefaultFolderWidth = 100;

    qint64 folderGid = ItemColumn; // else the folder shown
    int width = 0;                 // 0 or less: the column stretches
    int textFlags = 129;           // Qt::AlignLeft | Qt::AlignVCenter
    int displayMode = 0;           // 1: the cell stands for the folder's child folders
    int sortMode = 0;
    bool wordWrap = false;
    LarkGid ganttStartFolder = 0;
    LarkGid ganttEndFolder = 0;
    QDate ganttChartStart;
    QDate ganttChartEnd;
    QColor ganttBarColor;

    bool isFolderColumn() const { return folderGid > 0; }

    friend bool operator==(const GridColumn &, const GridColumn &) = default;
};
