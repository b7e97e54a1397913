#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QString>
#include <QVariant>

class LarkDocument;
class LarkModel;

// The folders a sum can add up, in the order the choosers list them: the
// view's columns first, as shown, then every other folder of the document
// except the root, the tickler and appointment sections, "Multiple Folders"
// and "OLE Objects" (which only a column brings in). columnFolders are the
// gids of the view's columns; 0, negative and unknown gids are passed over.
QList<LarkGid> columnSumFolders(const LarkModel &model, const QList<qint64> &columnFolders);

// A folder value read as a number: its text, white space at both ends
// ignored, in the C locale. ok tells whether it was one.
double columnSumNumber(const QVariant &value, bool *ok);

// The minutes after midnight a date value stands for: the start time its
// text holds, else the start slot of its details; 0 for a plain date and for
// what is no date.
int columnSumMinutes(const LarkModel &model, LarkGid item, LarkGid folder);

// Adds up the items' values in folder by its type: check marks count, dates
// add their times of day ("24:15"), numbers add up, and the values of any
// other folder that read as numbers add up ("12.50"). Items the model does
// not know are passed over.
QString sumColumn(const LarkModel &model, const QList<LarkGid> &items, LarkGid folder);

// For each item the product of its values in a and b, where both read as
// numbers, added up ("6.00").
QString sumColumnProducts(const LarkModel &model, const QList<LarkGid> &items, LarkGid a, LarkGid b);

// The totals item: a new item after anchor's subtree at anchor's level (at
// the end of the outline when anchor is 0 or gone), filed under homeFolder,
// with text, and with value in valueFolder unless that is 0. One undoable
// edit; the gid of the new item, or 0 with nothing changed when the file
// refused a write.
LarkGid addColumnSumTotalsItem(LarkDocument &document, LarkGid anchor, const QString &text, LarkGid homeFolder,
                               LarkGid valueFolder, const QString &value);
