#pragma once

#include "model/larkgid.h"

#include <QByteArray>
#include <QList>
#include <QString>

class LarkModel;
class QFont;
struct LarkNode;

// Copied items as one self-contained HTML page: a row per item indented by level,
// its character formats as inline styles, and a small script that collapses and
// expands the rows below a row. Only item texts are written.

// The page; the view font styles it and stands in for runs without family or size.
QString itemsToHtmlDocument(const LarkModel &model, const QList<LarkGid> &items, const QFont &viewFont);
// The rows part alone.
QString itemsToHtmlRows(const LarkModel &model, const QList<LarkGid> &items, const QFont &viewFont);
// The styled spans of one item's text.
QString itemTextToHtml(const LarkNode &item, const QFont &viewFont);
// The style of an item without runs.
QString itemStyleToCss(int formatFlags, const QFont &viewFont);
// Tabs as four non-breaking spaces, line feeds as <br>, and the markup characters
// as entities.
QString escapeHtmlText(const QString &text);
// Whole points: the point size, else the rounded fractional size (at least 1), else 10.
int viewFontPointSize(const QFont &font);

// The page in the envelope of the Windows "HTML Format" clipboard entry: a header of
// byte offsets, then the page with fragment markers around its body.
QByteArray wrapCfHtml(const QString &html);
