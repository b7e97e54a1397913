#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class QDateTime;

// The one form in which dates are shown and read where the folder's own
// format does not fix one: cells of a date folder in the default format, the
// cell editor, the date fields of dialogs, the status-bar clock and printed
// dates. It is the short date form of the interface language's locale, so a
// German user sees and types 19.12.26 and an English one 12/19/26. Stored
// values never take this form; they stay "yyyy-MM-dd".

// The locale of an interface language code ("en", "cn", "de", "es", "fr",
// "he", "jp", "ko", "pt", "uk"); any other code gives English.
QLocale localeForLanguage(const QString &languageCode);

// Sets the interface language whose locale dates follow, for the whole
// process. Until it is called dates follow English.
void setDateTextLanguage(const QString &languageCode);
QLocale dateTextLocale();

// The short date pattern of the interface language (Qt date pattern syntax).
QString dateTextPattern();

// A date in the interface language's short form; empty for an invalid date.
QString dateText(const QDate &date);
// A moment as the short date and the short time of day of `locale` (the
// interface language's when none is given).
QString dateTimeText(const QDateTime &moment);
QString dateTimeText(const QDateTime &moment, const QLocale &locale);

// Reads a date typed or shown in any form a user may type: the interface
// language's short form (with one- or two-digit days and months, two- or
// four-digit years), the stored "yyyy-MM-dd", and the fixed forms "M/d/yy",
// "M/d/yyyy", "MM/dd/yy", "MM/dd/yyyy", "yyyy/MM/dd", "d-M-yyyy", "d/M/yyyy"
// and "d.M.yyyy", tried in that order. A two-digit year is taken in the
// century that puts the date nearest to `today`. Invalid when none fits.
QDate readDateText(const QString &text, const QDate &today = QDate::currentDate());

// The same with `pattern` tried first (a field shown in a pattern of its own).
QDate readDateText(const QString &text, const QString &pattern, const QDate &today = QDate::currentDate());
