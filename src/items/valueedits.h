#pragma once

#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class LarkEdit;
struct FolderValueDetails;
struct FormatRun;

// Values typed or picked for an item in a folder's column. Each runs inside
// the caller's edit; typing into an item made blank ends its blank mark.

// The text typed into a folder's cell: a date folder keeps the date alone and
// takes the times typed with it into the value's start and end slots (text
// that names no date is kept as typed); a text folder keeps the formatting.
// Empty text for an item outside the folder writes nothing.
bool commitFolderValue(LarkEdit &edit, LarkGid item, LarkGid folder, const QString &text,
                       const QList<FormatRun> &runs);

// A value typed as text into a form's row: a check-mark folder takes "yes",
// "true" and "1" as ticked and anything else as not; a date folder keeps the
// date and its times as commitFolderValue does; other folders keep the text.
bool commitTypedValue(LarkEdit &edit, LarkGid item, LarkGid folder, const QString &text);

// A contact's name follows its fields as they are typed: its name field names
// it, and its company or salutation does while it has no name of its own.
bool followContactName(LarkEdit &edit, LarkGid item, LarkGid folder, const QString &text);

// The links of a linked-items folder: the item is linked to exactly the
// wanted items (itself and unknown gids left out), each link both ways.
bool setLinkList(LarkEdit &edit, LarkGid item, LarkGid folder, const QSet<LarkGid> &wanted);

// A date folder's value moves to another date; its times and recurrence stay.
// An invalid date leaves the value alone.
bool moveDateKeepingTimes(LarkEdit &edit, LarkGid item, LarkGid folder, const QDate &date);
