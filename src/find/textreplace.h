#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

struct FormatRun;

// What one replacement acts on.
struct ReplaceTarget
{
    bool regex = false;         // the find text is a regular expression
    QRegularExpression pattern; // the find text compiled (used only with regex)
    bool itemText = false;      // the item's own text
    LarkGid folderGid = 0;      // the item's value of this folder (0: none)
    bool allColumns = false;    // the item's values of every folder column of the view
};

// Replaces every occurrence of find in text (compared without regard to case),
// or with regex every match of pattern, whose replacement may name its groups as
// \1 to \99. runs, when given, are the text's format runs; they follow the text,
// each replaced range's runs moved as the new characters' length asks. True
// exactly when the text changed; text and runs are untouched otherwise.
bool replaceInText(QString &text, const QString &find, const QString &replacement, bool regex,
                   const QRegularExpression &pattern, QList<FormatRun> *runs = nullptr);
