#pragma once

#include "model/larkgid.h"

#include <QRegularExpression>
#include <QString>

// One rule of a folder or, with folderGid 0, of the whole file.
struct LarkRule
{
    enum TriggerCode : qint32 {
        OnColumnChange = 0,
        OnItemChange = 1,
        Compute = 2,
        Validate = 3,
        OnFileOpen = 4,
        OnFileClose = 5,
        AutoAssign = 6,
        ExpressionRule = 7, // the script is a rule line of the expression language
    };

    LarkGid folderGid = 0;
    qint32 seq = 0; // position among the folder's rules; a global rule's id
    QString name;
    QString script;
    qint32 triggerType = 0;
    bool enabled = false;

    // Whether the stored columns agree; the cache below is left out.
    bool sameStoredRule(const LarkRule &o) const
    {
        return folderGid == o.folderGid && seq == o.seq && name == o.name && script == o.script
               && triggerType == o.triggerType && enabled == o.enabled;
    }

    // Cache for auto-assign rules only: the script compiled as a case-insensitive
    // pattern, and whether that has been done. Never stored.
    QRegularExpression compiledRegex;
    bool regexCompiled = false;
};
