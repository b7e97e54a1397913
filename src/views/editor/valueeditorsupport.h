#pragma once

#include "items/values/ganttdate.h"
#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <utility>

class QDialog;
class QListWidget;
class QListWidgetItem;
class QWidget;

// Reading and writing the texts of date and relation values the way the cell
// editors and the Gantt dialog show them.

// The first day of the week (1 Monday .. 7 Sunday) for the date fields of a
// widget: the main window's "firstDayOfWeek" property when the widget's
// top-level window is a main window and the value is 1 to 6, else Sunday.
int firstDayOfWeekFor(const QWidget *widget);

// The item gids a relation value names: an optional leading "link:", then
// decimal gids separated by commas. Blank, unreadable and zero parts are left
// out.
QSet<LarkGid> parseRelationGids(const QString &text);

// The names of the candidates whose gids are in the set, in candidate order,
// joined by ", ".
QString relationDisplayText(const QSet<LarkGid> &gids, const QList<std::pair<LarkGid, QString>> &candidates);

// The pickers' parts: the "<None>" row text, the list above an OK / Cancel row
// (a double click accepts), and rows that keep a gid as their Qt::UserRole data.
const QString &pickerNoneText();
QListWidget *buildPickerLayout(QDialog *dialog);
QListWidgetItem *addGidRow(QListWidget *list, const QString &name, LarkGid gid);
LarkGid rowGid(const QListWidgetItem *row);
