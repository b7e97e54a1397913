#pragma once

#include <QList>
#include <QString>

// One condition of a saved filter. The operator and connector codes, and what a
// folder gid of 0 means, belong to the filter commands; storage keeps the
// numbers unchanged.
struct FilterLine
{
    quint64 folderGid = 0;
    int op = 0;
    QString value;
    int connector = 0;
    bool extraFlag = false; // working state of the filter commands; never stored

    friend bool operator==(const FilterLine &, const FilterLine &) = default;
};

struct SavedFilter
{
    int id = 0;
    QString name;
    QList<FilterLine> lines;

    friend bool operator==(const SavedFilter &, const SavedFilter &) = default;
};
