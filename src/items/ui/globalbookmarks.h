#pragma once

#include "model/larkgid.h"

#include <QHash>
#include <QString>

class CommandHost;

// One of the program's own bookmarks, into any document.
struct GlobalBookmark
{
    LarkGid itemGid = 0;
    QString documentPath;
    qint32 notepadId = -1;
    QString name;
};

// The program's 26 global bookmarks (slots 0 to 25), kept in their own settings
// file for the whole run; absent until one is set or loaded.
class GlobalBookmarks
{
public:
    // <settings folder>/larkspan_globalbookmarks.ini
    static QString iniPath();

    // The table, or null while no bookmark was set or loaded.
    const QHash<int, GlobalBookmark> *table() const { return m_present ? &m_table : nullptr; }
    GlobalBookmark value(int slot) const { return m_table.value(slot); }
    bool contains(int slot) const { return m_table.contains(slot); }
    // A slot outside 0 to 25 is ignored.
    void set(int slot, const GlobalBookmark &bookmark);

    // Reads the table from its file; a slot with nothing to say is no entry.
    void load();
    // Writes the table to its file. When the file refused it, the status bar says
    // so and the table holds until the program closes.
    bool save(CommandHost &host) const;

private:
    QHash<int, GlobalBookmark> m_table;
    bool m_present = false;
};
