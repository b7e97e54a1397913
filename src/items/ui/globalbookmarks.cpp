/*
 * Keeps the global bookmarks in a table by slot and moves them to and from an INI file. Each slot
 * has four keys in one group, and load and save build them with the same helper, so the two stay
 * in step. Setting a bookmark changes only the table; save has to be called to write it.
 */
#include "items/ui/globalbookmarks.h"

#include "commands/commandhost.h"
#include "commands/commandids.h"
#include "platform/settingspaths.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("MainWindow", text); }

constexpr int kGlobalBookmarkStatusMs = 3000;
const QString kGlobalBookmarkGroup = QStringLiteral("GlobalBookmarks");

QString globalBookmarkKey(int slot, const char *field)
{
    // Slot 0 with "gid" gives A_gid and slot 25 gives Z_gid; beyond that the character would no
    // longer be a letter.
    return QString(QChar(u'A' + slot)) + QLatin1Char('_') + QLatin1String(field);
}

} // namespace

QString GlobalBookmarks::iniPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_globalbookmarks.ini"));
}

void GlobalBookmarks::set(int slot, const GlobalBookmark &bookmark)
{
    if (slot < 0 || slot >= CommandBlocks::GlobalBookmarkCount)
        return;
    m_table.insert(slot, bookmark);
    m_present = true;
}

void GlobalBookmarks::load()
{
    // Both are reset first, so entries from before the load do not survive, and a file without
    // entries leaves table() null.
    m_table.clear();
    m_present = false;
    QSettings settings(iniPath(), QSettings::IniFormat);
    settings.beginGroup(kGlobalBookmarkGroup);
    for (int slot = 0; slot < CommandBlocks::GlobalBookmarkCount; ++slot) {
        GlobalBookmark bookmark;
        bookmark.itemGid = settings.value(globalBookmarkKey(slot, "gid"), 0).toULongLong();
        bookmark.name = settings.value(globalBookmarkKey(slot, "name")).toString();
        bookmark.documentPath = settings.value(globalBookmarkKey(slot, "file")).toString();
        // A slot with nothing to say is no entry.
        if (bookmark.itemGid == 0 && bookmark.name.isEmpty() && bookmark.documentPath.isEmpty())
            continue;
        bookmark.notepadId = settings.value(globalBookmarkKey(slot, "notepad"), -1).toInt();
        set(slot, bookmark);
    }
}

bool GlobalBookmarks::save(CommandHost &host) const
{
    const QString path = iniPath();
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(kGlobalBookmarkGroup);
    // An empty key removes everything in the current group, so slots no longer in the table do not
    // linger in the file.
    settings.remove(QString());
    for (auto it = m_table.cbegin(); it != m_table.cend(); ++it) {
        settings.setValue(globalBookmarkKey(it.key(), "gid"), QVariant::fromValue<qulonglong>(it->itemGid));
        settings.setValue(globalBookmarkKey(it.key(), "file"), it->documentPath);
        settings.setValue(globalBookmarkKey(it.key(), "notepad"), it->notepadId);
        settings.setValue(globalBookmarkKey(it.key(), "name"), it->name);
    }
    settings.endGroup();
    // QSettings may put off writing; without the sync, status() could not yet report a file that
    // refuses it.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    host.showStatusMessage(tr("Global bookmarks could not be saved to %1; they hold until Larkspan closes.").arg(path),
                           kGlobalBookmarkStatusMs);
    return false;
}
