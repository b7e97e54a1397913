#pragma once

#include "printing/printcalendar.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class LarkModel;
struct PhoneForm;

// The HTML body of a phone-book print: one card per contact, appended to a
// print document.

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

// Appends one card per contact (a row's top-level item), each once, in name
// order; returns the number of cards. A new letter's first card starts a new
// page when asked, after the footer block.
int appendPhoneCards(QString &html, const LarkModel &model, const PhoneCardInput &input);
