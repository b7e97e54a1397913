#pragma once

// What loading a document file makes of some of its stored rows, for the
// writers that build a model in memory as they write a file: their model must
// be the one the next load of that file gives.

#include "model/larkgid.h"

#include <QString>

struct FolderValueDetails;

// Format codes of date folders that show the times of their values.
constexpr int DateWithOneTime = 20;
constexpr int DateWithStartAndEnd = 21;

inline bool showsDateTimes(int format)
{
    return format == DateWithOneTime || format == DateWithStartAndEnd;
}

// Folder rows that exist in every file but never become folders of the
// model, so they are kept out of the folder tree.
bool isFolderRowKeptOutOfModel(LarkGid gid);

// The name a stored folder row is shown by.
QString loadedFolderName(LarkGid gid, const QString &storedName);

// Brings one value of a date folder from the older form, whose times are in
// its text alone, to the one the load stores: the times as slots, the text
// "yyyy-MM-dd" or with both times "yyyy-MM-dd HH:mm-HH:mm". A value with
// stored slots is read as it was written, text and all (its end may be 23:59,
// which no slot holds), and a text that reads as no date is left alone.
// Returns whether the text or the slots changed; *touchesFormat tells that the
// value gained times, so its folder must show them (showsDateTimes).
bool normalizeStoredDateValue(QString &text, FolderValueDetails &details, bool *touchesFormat);
