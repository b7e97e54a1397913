#pragma once

#include <QList>
#include <QString>

// The numbering of one outline level. What the scheme texts mean when numbers
// are drawn belongs to the formatting code; storage keeps them unchanged.
struct OutlineLabel
{
    int id = 0; // the level it numbers, 0 for the top level
    QString name;
    QString label; // numbering scheme
    QString prefix;
    QString suffix;
    QString text;
    QString fontStyle;
    int indentLevel = 20;
    bool cumulative = false;

    friend bool operator==(const OutlineLabel &, const OutlineLabel &) = default;
};

// A numbering set: one label per outline level, level 0 first.
struct OutlineLabelSet
{
    int id = 0;
    QString name;
    bool system = false;
    QList<OutlineLabel> labels;

    friend bool operator==(const OutlineLabelSet &, const OutlineLabelSet &) = default;
};
