// The file window's stores beside the panels: the notepad ids and names, the
// notepad list written back to the document, the view-state keys of the
// metadata table and the folder-collapse file.

#include "views/filewindow/larkfilewindow.h"

#include "storage/larkdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QtDebug>

#include <algorithm>
#include <climits>

namespace {

// A name as the user means it: spaces anywhere do not count, nor letter case.
QString notepadMatchKey(const QString &name)
{
    QString key = name.trimmed();
    key.remove(QLatin1Char(' '));
    return key;
}

} // namespace

// ---- finding and numbering notepads -----------------------------------------------------

LarkNotepad *LarkFileWindow::findNotepadByName(const QString &name)
{
    const QString key = notepadMatchKey(name);
    auto matches = [&](const LarkNotepad &n) {
        return notepadMatchKey(n.name).compare(key, Qt::CaseInsensitive) == 0;
    };
    for (LarkNotepad &n : m_openNotepads)
        if (matches(n))
            return &n;
    for (LarkNotepad &n : m_allNotepads)
        if (!n.visible && matches(n))
            return &n;
    return nullptr;
}

LarkNotepad *LarkFileWindow::backingNotepad(const QString &name)
{
    if (LarkNotepad *found = findNotepadByName(name))
        return found;
    LarkNotepad hidden(name, QColor(), -1);
    hidden.bgColor = QColor();
    hidden.visible = false;
    hidden.id = nextNotepadId();
    m_allNotepads.append(hidden);
    return &m_allNotepads.last();
}

int LarkFileWindow::nextNotepadId()
{
    QSet<int> used;
    int highest = 0;
    auto note = [&](int id) {
        if (id <= 0)
            return;
        used.insert(id);
        highest = std::max(highest, id);
    };
    for (const LarkNotepad &n : m_openNotepads)
        note(n.id);
    for (const LarkNotepad &n : m_allNotepads)
        note(n.id);
    // Per-notepad keys ("notepad_<id>_...") can outlive their notepad; a new
    // notepad must not inherit a dead one's styles.
    if (m_document && m_document->isOpen()) {
        m_document->forEachMetadataRow([&](const QString &key, const QString &) {
            if (!key.startsWith(QLatin1String("notepad_")))
                return;
            bool ok = false;
            const int id = key.section(QLatin1Char('_'), 1, 1).toInt(&ok, 10);
            if (ok)
                note(id);
        });
    }
    if (highest == INT_MAX) {
        int id = 1;
        while (used.contains(id))
            ++id;
        return id;
    }
    return highest + 1;
}

// ---- writing the notepads -------------------------------------------------------------

QList<LarkNotepad> LarkFileWindow::notepadsInSaveOrder() const
{
    QSet<int> openIds;
    for (const LarkNotepad &n : m_openNotepads)
        openIds.insert(n.id);
    QList<LarkNotepad> list = m_openNotepads;
    for (const LarkNotepad &n : m_allNotepads)
        if (!openIds.contains(n.id))
            list.append(n);
    return list;
}

bool LarkFileWindow::saveNotepads(QString *error)
{
    const QList<LarkNotepad> list = notepadsInSaveOrder();
    m_allNotepads = list;

    // A read-only document keeps its notepads as arranged for this session only.
    if (m_document && m_document->isReadOnly())
        return true;
    if (m_document && m_document->saveNotepads(list))
        return true;
    const QString why = m_document && m_document->isOpen() ? tr("the file refused the change")
                                                               : tr("the document is not open");
    qWarning("[notepads] could not save the notepads of %s: %s", qUtf8Printable(m_filePath), qUtf8Printable(why));
    emit statusMessage(tr("Could not save the notepads: %1").arg(why), 5000);
    if (error)
        *error = why;
    return false;
}

// ---- metadata -----------------------------------------------------------------------------

void LarkFileWindow::writeMetadata(const QString &key, const QString &value)
{
    if (!m_document || !m_document->isOpen() || m_document->isReadOnly())
        return;
    if (m_document->setMetadata(key, value))
        return;
    qWarning("[view state] could not store %s in %s", qUtf8Printable(key), qUtf8Printable(m_filePath));
    emit statusMessage(tr("Could not save the view settings: the file refused the change"), 5000);
}

void LarkFileWindow::writeLastActiveNotepad(const LarkNotepad &notepad)
{
    if (!m_document || !m_document->isOpen() || m_document->isReadOnly())
        return;
    LarkDocument &document = *m_document;
    const QString idKey = QStringLiteral("LastActiveNotepadId");
    const QString nameKey = QStringLiteral("LastActiveNotepadName");
    const QString id = QString::number(notepad.id);
    if (document.metadata(idKey) == id && document.metadata(nameKey) == notepad.name)
        return;
    // One commit for both keys: a tab change is no place for two disk syncs.
    if (m_document->setMetadata({{idKey, id}, {nameKey, notepad.name}}))
        return;
    qWarning("[view state] could not store the active notepad in %s", qUtf8Printable(m_filePath));
    emit statusMessage(tr("Could not save the view settings: the file refused the change"), 5000);
}

// ---- the folder-collapse file ------------------------------------------------------------

QString LarkFileWindow::folderStateFilePath(const QString &documentPath)
{
    const QFileInfo info(documentPath);
    return info.absolutePath() + QLatin1String("/larkspan_") + info.completeBaseName().toLower()
           + QLatin1String("_folder.ini");
}

bool LarkFileWindow::saveFolderState()
{
    // Nothing is written beside a document opened read-only.
    if (m_filePath.isEmpty() || !m_document || m_document->isReadOnly())
        return false;
    const QString path = folderStateFilePath(m_filePath);
    QList<LarkGid> collapsed;
    for (auto it = m_document->model().folders.cbegin(); it != m_document->model().folders.cend(); ++it)
        if (it->collapsed)
            collapsed.append(it.key());
    std::sort(collapsed.begin(), collapsed.end());
    // Closing a document whose folders were not touched writes nothing.
    if (m_folderStateKnown && collapsed == m_folderStateOnDisk && QFileInfo::exists(path))
        return true;
    {
        // A damaged file would refuse every later write: it is replaced.
        QSettings existing(path, QSettings::IniFormat);
        if (existing.status() == QSettings::FormatError)
            QFile::remove(path);
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("FolderCollapsed"));
    ini.remove(QString());
    for (const LarkGid gid : std::as_const(collapsed))
        ini.setValue(QString::number(gid), true);
    ini.endGroup();
    ini.sync();
    // With nothing collapsed there is nothing to write, but the file still
    // records that the state was saved.
    // A format error belongs to the damaged file that was read before; only a
    // refused write counts.
    const bool written = ini.status() != QSettings::AccessError;
    if (written && !QFileInfo::exists(path)) {
        QFile empty(path);
        if (!empty.open(QIODevice::WriteOnly))
            qInfo("[view state] could not create %s", qUtf8Printable(path));
    }
    if (!written) {
        // Only the tree's look is lost; opening and closing go on.
        qInfo("[view state] could not write %s", qUtf8Printable(path));
        return false;
    }
    m_folderStateOnDisk = collapsed;
    m_folderStateKnown = true;
    return true;
}

void LarkFileWindow::restoreFolderState()
{
    m_folderStateKnown = false;
    if (m_filePath.isEmpty() || !m_document)
        return;
    const QString path = folderStateFilePath(m_filePath);
    if (!QFileInfo::exists(path))
        return;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return;
    ini.beginGroup(QStringLiteral("FolderCollapsed"));
    const QStringList keys = ini.childKeys();
    ini.endGroup();
    const LarkModel &model = m_document->model();
    QSet<LarkGid> folded;
    for (const QString &key : keys) {
        bool ok = false;
        const qulonglong gid = key.toULongLong(&ok, 10);
        if (ok && model.folder(LarkGid(gid)))
            folded.insert(LarkGid(gid));
    }
    m_document->setFoldersCollapsedInViews(folded);
    m_folderStateOnDisk.clear();
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        if (it->collapsed)
            m_folderStateOnDisk.append(it.key());
    std::sort(m_folderStateOnDisk.begin(), m_folderStateOnDisk.end());
    m_folderStateKnown = true;
}

void LarkFileWindow::collapseNestedFolders(LarkDocument &document)
{
    QSet<LarkGid> parents;
    for (const LarkFolder &f : std::as_const(document.model().folders))
        if (f.par != 0)
            parents.insert(f.par);
    QSet<LarkGid> folded;
    for (auto it = document.model().folders.cbegin(); it != document.model().folders.cend(); ++it)
        if (it->par != 0 && parents.contains(it->gid))
            folded.insert(it.key());
    document.setFoldersCollapsedInViews(folded);
}
