#pragma once

#include <QDate>
#include <QString>

// A date typed or stored in one of the common forms (US month first, ISO,
// day first as a last resort). A two-digit year is read in whichever century
// puts the date nearer to today; four-digit years stay as written. Invalid
// for empty or unreadable text.
QDate parseGanttDate(const QString &text);
