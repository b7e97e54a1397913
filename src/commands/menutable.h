#pragma once

#include <QList>
#include <QString>

class QIODevice;

// One row of a menu table (":/data/menu_<language>.csv"), fields trimmed. The table
// is plain comma-separated text without quoting, so no field can hold a comma.
struct MenuTableRow
{
    int line = 0;            // 1-based line in the file, for diagnostics
    QString type;            // "MENU", "SUBMENU", "ACTION", "SEPARATOR" or "SPECIAL"
    QString menuPath;        // "File/Recent": the menu created, or the menu added to
    QString idm;             // command name (ACTION) or free name (SPECIAL)
    QString spriteSheet;     // icon sheet name, empty for none
    int iconIndex = -1;      // cell in the sheet; -1 none
    QString caption;         // "%APP%" already replaced by the product name
    QString shortcut;        // key sequence text (ACTION) or anchor marker (SEPARATOR)
    bool docAction = false;  // enabled only while a document is open
    bool checkable = false;
    QString tooltip;         // also the status tip; "%APP%" replaced

    // The path of the menu a SUBMENU row hangs under: menuPath without its last segment.
    QString parentPath() const;
};

// Reads a menu table. Empty lines and lines beginning with "#" are skipped; the first
// remaining line is the header and is skipped whatever it holds; a row of fewer than
// nine fields is dropped and fields after the tenth are ignored.
QList<MenuTableRow> parseMenuTable(QIODevice *device);
QList<MenuTableRow> parseMenuTable(const QString &text);

// The resource of a language's table, or the English one when the language has none.
QString menuTablePath(const QString &languageCode);

// The ten languages that ship a menu table.
const QStringList &menuTableLanguages();

// A menu caption as plain text for a hint, a button or a tool tip: without its
// mnemonic, whether marked inside a word ("&Open...") or, as East Asian menus
// do, as a suffix ("開く(&O)..."), and with "&&" read as one "&".
QString captionWithoutMnemonic(const QString &caption);
