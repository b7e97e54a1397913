#pragma once

#include "model/foldervaluedetails.h"
#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

class LarkModel;

// A date folder value ready to be written: the text "yyyy-MM-dd", with
// " hh:mm-hh:mm" when a time is given, and the start and end as five-minute
// slots (slot 1 is 00:00) in the details.
struct DateValue
{
    QString text;
    FolderValueDetails details;
    bool hasDetails = false;
};

// The value of date, starting at time and lasting minutes (60 when 0 or
// less). An invalid time gives the date alone and no details. The end is held
// at 23:55, so an appointment never runs into the next day.
DateValue makeDateValue(const QDate &date, const QTime &time, int minutes);

// The value an item gets when it is put into a folder of this type and has
// none there: true for a check mark, so that it becomes a member; today's
// date for a date folder; empty text otherwise.
QVariant defaultValueForFolderType(int folderType);

// The folder's top-level list as the views show it: the stored list, or when
// that is empty the items in outline order that belong to the folder by its
// item list, their home folder or a value there.
QList<LarkGid> effectiveTliItems(const LarkModel &model, LarkGid folder, const QList<LarkGid> &folderItems,
                                 const QList<LarkGid> &storedList);
