#pragma once

#include "model/larkgid.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class LarkModel;
class QFont;

// Copied items as one RTF document: a font and a colour table gathered from the
// items' character formats, one paragraph per item indented 400 twips a level, with
// bold, italic, underline, strikethrough, font, size and colour. Values are not
// written.
QString itemsToRtf(const LarkModel &model, const QList<LarkGid> &items, const QFont &viewFont);

// The 0-based index of a family, appended first when missing (exact comparison).
int rtfFontIndex(QStringList &fonts, const QString &family);
// The 1-based index of a colour, appended first when missing (0 is RTF's automatic
// colour).
int rtfColorIndex(QList<QColor> &colors, const QColor &color);

// Text escaped as RTF text: markup characters, tabs and line feeds as control
// words, everything above 127 as \uN? per UTF-16 code unit.
QString escapeRtfText(const QString &text);
