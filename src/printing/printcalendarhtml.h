#pragma once

#include "printing/printcalendar.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class LarkModel;
struct PhoneForm;

// The HTML bodies of a phone-book print (one card per contact) and of a Month
// at a Glance print (a six-week grid per month), appended to a print document.

// The phone-book folders that "Names and Addresses Only" prints.
const QSet<quint64> &phoneAddressFieldGids();

struct PhoneCardInput
{
    QList<quint64> rows;     // the phone-book view's rows, in order
    const PhoneForm *form = nullptr;
    int style = 0;           // 0 names and addresses only, else every field of the form
    bool newPagePerLetter = false;
    int fontSize = 10;
    QString footerHtml;      // ends each page before a new letter; may be empty
};

// Appends one card per contact (a row's top-level item), each once, at the
// place of its first row; returns the number of cards.
int appendPhoneCards(QString &html, const LarkModel &model, const PhoneCardInput &input);

struct MonthGridInput
{
    QDate from;
    QDate to;
    const PrintCalendarEntries *appointments = nullptr;
    const PrintCalendarEntries *ticklers = nullptr;
    int contentWidth = 524;
    int fontSize = 10;
    QString footerHtml; // ends each month's page but the last
    QDate today;
};

// Appends a grid of six weeks from Monday for every month from the month of
// from to the month of to; nothing when from lies after to.
void appendMonthGrids(QString &html, const MonthGridInput &input);
