#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The handful of texts that views and dialogs draw themselves (built-in notepad names,
// view captions, calendar mode buttons, search bar labels), in the program's ten
// languages. Menus, default folders and templates come from resource files instead.

// Refills the process-wide table for a language code ("en", "cn", "de", "es", "fr",
// "he", "jp", "ko", "pt", "uk"; exact, case-sensitive). Any other code gives English.
void initUiStrings(const QString &languageCode);

// The text of an id (0 to 28) in the language of the last initUiStrings; empty when
// the table was never filled or holds no such id.
QString uiText(int id);

// The display name of a notepad: "Calendar", "PhoneBook", "Notebook" and "Scratch"
// (exact, case-sensitive) are shown translated; documents keep the English names.
QString localizedSystemNotepadName(const QString &name);

// The name a notepad is shown under in tabs and view headers: the translated name
// of a system notepad, its own name otherwise (also before the table is filled).
QString notepadDisplayName(const QString &name);

// Each language code with its menu command id, in menu order: "en" 9110 ... "uk" 9119.
QList<QPair<QString, int>> languageCommandList();

class QLocale;

// The locale whose names and formats go with an interface language: month and
// weekday names, times, the default paper and the holidays of its country. "en"
// and unknown codes give the system's locale, so English keeps the user's region.
QLocale interfaceLocale(const QString &languageCode);
