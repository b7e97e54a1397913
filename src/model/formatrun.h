#pragma once

#include <QList>
#include <QString>

// Character formatting that starts at one position of a text. The bit meaning of
// styleMask and styleFlags belongs to the formatting code; the model stores the
// integers unchanged. A text has at most one run per start position.
struct FormatRun
{
    qint32 charPos = 0;
    qint32 styleMask = 0;
    QString fontFamily;
    qint32 fontSize = 0;
    qint32 styleFlags = 0;
    qint32 colorR = -1; // -1 on any channel: no colour
    qint32 colorG = -1;
    qint32 colorB = -1;

    friend bool operator==(const FormatRun &, const FormatRun &) = default;
};
