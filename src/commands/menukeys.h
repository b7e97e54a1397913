#pragma once

#include "commands/menutable.h"

#include <QChar>
#include <QList>
#include <QString>

// The access key of a caption: the character after a single "&" ("&&" is a literal
// ampersand), in lower case; a null QChar when the caption has none.
QChar menuAccessKey(const QString &caption);
// The caption as shown: "&" markers dropped, "&&" read as "&".
QString menuCaptionText(const QString &caption);

// Something that keeps Alt+letter from reaching an entry of a translated menu table.
struct MenuKeyProblem
{
    enum Kind {
        TopMenuKey,       // two menus of the menu bar on one key
        NewClash,         // two entries of one menu on one key that the English table keeps apart
        DuplicateCaption, // two entries of one menu with the same caption
    };
    Kind kind;
    QString menuPath; // the menu holding both entries; empty for the menu bar
    QString first;    // the entries: command name, SPECIAL name or submenu path
    QString second;
    QString detail;   // the key or the caption

    // "Edit: ED_COPY and ED_CUT share the key c" and the like.
    QString text() const;
};

// Checks a table against the English one: the menu bar's keys are unique, a menu
// adds no clash of keys that the English menu lacks, and no menu lists one caption
// twice. Entries are matched by command name (actions), SPECIAL name or submenu path.
QList<MenuKeyProblem> menuKeyProblems(const QList<MenuTableRow> &rows, const QList<MenuTableRow> &english);
