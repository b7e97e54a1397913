/*
 * Keeps two path lists in memory, stores them in two groups of one INI file and turns them into
 * numbered menu entries. Loading fills the member lists, adding changes a list and then saves it,
 * and rebuilding reads only the member lists. Adding does not touch the menus, so a new path shows
 * up only at the next rebuild. Both menus share one builder that differs in where it inserts.
 */
#include "app/mainwindow.h"

#include "platform/fileidentity.h"
#include "platform/settingstext.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

// The recent and favourite files and their File-menu submenus. Both lists live in the
// list file beside the other settings; each change is written at once.

namespace {

// Shared by load, save and trimming. Save clears only this many keys, so the list must not grow
// past it.
constexpr int kRecentLimit = 9;
const QString kRecentGroup = QStringLiteral("MRU");
const QString kFavoritesGroup = QStringLiteral("Favorites");

// QSettings buffers its writes, so the sync has to come first for the status to report a failed
// one.
bool listFileWritten(QSettings &list)
{
    list.sync();
    if (list.status() == QSettings::NoError)
        return true;
    qWarning("[files] cannot write the file lists to %s", qUtf8Printable(list.fileName()));
    return false;
}

bool containsListedPath(const QStringList &list, const QString &path)
{
    for (const QString &entry : list)
        if (isSameListedPath(entry, path))
            return true;
    return false;
}

} // namespace

void MainWindow::loadRecentFiles()
{
    QSettings list(mruIniPath(), QSettings::IniFormat);
    list.beginGroup(kRecentGroup);
    m_recentFiles.clear();
    // The keys are read in order up to the first gap: a later key past a gap is stale.
    for (int i = 1; i <= kRecentLimit; ++i) {
        const QString path = unquotedSettingText(list.value(QStringLiteral("File%1").arg(i)).toString());
        if (path.isEmpty())
            break;
        m_recentFiles.append(path);
    }
}

// Unlike the recent list, an empty entry is skipped and reading goes on: Count 3 with an empty
// File2 yields two paths. A missing Count reads as 0 and leaves the list empty.
void MainWindow::loadFavorites()
{
    QSettings list(mruIniPath(), QSettings::IniFormat);
    list.beginGroup(kFavoritesGroup);
    m_favoriteFiles.clear();
    const int count = list.value(QStringLiteral("Count"), 0).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString path = unquotedSettingText(list.value(QStringLiteral("File%1").arg(i)).toString());
        if (!path.isEmpty())
            m_favoriteFiles.append(path);
    }
}

bool MainWindow::saveRecentFiles()
{
    QSettings list(mruIniPath(), QSettings::IniFormat);
    list.beginGroup(kRecentGroup);
    // Old keys go first, or a list that shrank from 5 to 3 would leave File4 and File5 to be read
    // back.
    for (int i = 1; i <= kRecentLimit; ++i)
        list.remove(QStringLiteral("File%1").arg(i));
    for (int i = 0; i < m_recentFiles.size(); ++i)
        list.setValue(QStringLiteral("File%1").arg(i + 1), quotedSettingText(m_recentFiles.at(i)));
    list.endGroup();
    return listFileWritten(list);
}

bool MainWindow::saveFavorites()
{
    QSettings list(mruIniPath(), QSettings::IniFormat);
    // Removing the whole group clears old keys however many there were, as this list has no limit.
    list.remove(kFavoritesGroup);
    list.beginGroup(kFavoritesGroup);
    list.setValue(QStringLiteral("Count"), int(m_favoriteFiles.size()));
    for (int i = 0; i < m_favoriteFiles.size(); ++i)
        list.setValue(QStringLiteral("File%1").arg(i + 1), quotedSettingText(m_favoriteFiles.at(i)));
    list.endGroup();
    return listFileWritten(list);
}

void MainWindow::addRecentFile(const QString &path)
{
    const QString entry = QDir::toNativeSeparators(path);
    if (entry.isEmpty())
        return;
    // Runs backwards so that a removal does not shift the indexes still to be visited. A path
    // already listed thus moves to the front instead of appearing twice.
    for (qsizetype i = m_recentFiles.size() - 1; i >= 0; --i)
        if (isSameListedPath(m_recentFiles.at(i), entry))
            m_recentFiles.removeAt(i);
    m_recentFiles.prepend(entry);
    while (m_recentFiles.size() > kRecentLimit)
        m_recentFiles.removeLast();
    saveRecentFiles();
}

void MainWindow::onAddCurrentFileToFavorites()
{
    const QString path = activeFilePath();
    if (path.isEmpty())
        return;
    const QString entry = QDir::toNativeSeparators(path);
    if (containsListedPath(m_favoriteFiles, entry))
        return;
    m_favoriteFiles.append(entry);
    saveFavorites();
}

void MainWindow::rebuildRecentMenu()
{
    rebuildFileListMenu(menuByPath(QStringLiteral("File/Recent")), m_menus.recentAnchor, m_recentFiles, true);
}

void MainWindow::rebuildFavoritesMenu()
{
    rebuildFileListMenu(menuByPath(QStringLiteral("File/Favorites")), m_menus.favoritesAnchor, m_favoriteFiles,
                        false);
}

void MainWindow::rebuildFileListMenu(QMenu *menu, QAction *marker, const QStringList &paths, bool afterMarker)
{
    if (!menu)
        return;
    // Must run before the actions are listed below, so that the insertion point is never an entry
    // that was just removed.
    removeEntriesWithData(menu);
    if (marker)
        marker->setVisible(!paths.isEmpty());

    QAction *before = nullptr;
    const QList<QAction *> actions = menu->actions();
    if (afterMarker) {
        // With the marker at index 2 of 5 actions, entries go before index 3. A missing or last
        // marker gives null, which makes insertAction append.
        const qsizetype at = marker ? actions.indexOf(marker) : -1;
        before = at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
    } else {
        before = actions.isEmpty() ? nullptr : actions.first();
    }

    // Every entry is inserted before the same action, so the menu keeps the list's order.
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        // The entry names a file the user may have saved with either separator.
        const QString name = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
        auto *action = new QAction(QStringLiteral("&%1  %2").arg(i + 1).arg(name), menu);
        action->setData(path);
        action->setToolTip(path);
        // Existence is checked only here, at rebuild time. The lambda holds its own copy of the
        // path, so later changes to the list do not affect it.
        if (QFileInfo::exists(QDir::fromNativeSeparators(path))) {
            connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
        } else {
            action->setEnabled(false);
            action->setText(action->text() + tr("  [missing]"));
        }
        menu->insertAction(before, action);
    }
}
