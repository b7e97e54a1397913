/*
 * Checks how the collapsed state of folders travels between a document's model and an INI file
 * kept beside the document. The tests set flags directly in the model or write the INI by hand,
 * let the window open, save, create or close, and then compare both sides as sorted lists of
 * folder ids. Other cases cover how the INI path is derived, which folders a new document starts
 * with collapsed, and what happens when the INI cannot be used. No slot depends on another, since
 * each builds its own documents and windows.
 */
#include "filewindowfixture.h"
#include "storage/larkdocumentaccess.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

// Reads the flags back in ascending numeric order, so a comparison does not depend on how the
// model stores its folders. Sorting happens before the conversion to text, because as strings "11"
// would come before "9".
QStringList collapsedGids(const LarkModel &model)
{
    QList<quint64> gids;
    for (const LarkFolder &f : model.folders)
        if (f.collapsed)
            gids.append(f.gid);
    std::sort(gids.begin(), gids.end());
    QStringList out;
    for (quint64 g : gids)
        out << QString::number(g);
    return out;
}

// Lists the keys directly inside the FolderCollapsed group, sorted by number. If a value is not
// the text "true", the result is a single message instead, such as "value of 15 is false", so the
// caller's QCOMPARE fails and prints the cause.
QStringList iniKeys(const QString &path)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("FolderCollapsed"));
    QStringList keys = ini.childKeys();
    std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) { return a.toULongLong() < b.toULongLong(); });
    for (const QString &key : keys)
        if (ini.value(key).toString() != QLatin1String("true"))
            return {QStringLiteral("value of %1 is %2").arg(key, ini.value(key).toString())};
    return keys;
}

// Puts a folder straight into the model without any database. The tests pass 0 as parent for a
// top-level folder, and the map key must equal the folder's own gid.
void addFolder(LarkModel &model, LarkGid gid, LarkGid parent, const QString &name)
{
    LarkFolder f;
    f.gid = gid;
    f.par = parent;
    f.name = name;
    model.folders.insert(gid, f);
}

} // namespace

class TestFolderState : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs this slot with the next by the _data suffix and runs the test once for each row.
    void filePathBesideTheDocument_data();
    void filePathBesideTheDocument();
    void savedFileListsTheCollapsedFolders();
    void restoreSkipsUnknownAndNonNumericKeys();
    void newDocumentCollapsesNestedFoldersWithChildren();
    void newFileWritesTheFirstCollapseState();
    void unusableStateFileNeverStopsOpenOrClose();
};

void TestFolderState::filePathBesideTheDocument_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");
    // Only the last suffix is dropped and the rest is lowercased: "Team Plans.2024.lkb" gives
    // "team plans.2024", with the space and the inner dot kept, placed between "larkspan_" and
    // "_folder.ini".
    QTest::newRow("dots and a space") << "/work/Team Plans.2024.lkb"
                                      << "/work/larkspan_team plans.2024_folder.ini";
    QTest::newRow("document") << "/work/Plans.lkb"
                              << "/work/larkspan_plans_folder.ini";
    QTest::newRow("template shares it") << "/work/Plans.lkt"
                                        << "/work/larkspan_plans_folder.ini";
    QTest::newRow("year in the name") << "/work/Notes.2024.lkb"
                                      << "/work/larkspan_notes.2024_folder.ini";
    // A relative document path comes back absolute, resolved against the current directory.
    QTest::newRow("relative") << "sub/My.lkb" << QDir::currentPath() + "/sub/larkspan_my_folder.ini";
}

void TestFolderState::filePathBesideTheDocument()
{
    QFETCH(QString, document);
    QFETCH(QString, expected);
    QCOMPARE(LarkFileWindow::folderStateFilePath(document), expected);
}

void TestFolderState::savedFileListsTheCollapsedFolders()
{
    DocumentFile file;
    auto window = file.openWindow();
    LarkModel &model = LarkDocumentAccess::model(*window->document());
    // The pointer is used without a null check, so the fixture document has to contain folders 11
    // and 15. These changes touch the model in memory only.
    model.mutableFolder(11)->collapsed = true;
    model.mutableFolder(15)->collapsed = true;
    QVERIFY(window->saveFolderState());
    const QString ini = LarkFileWindow::folderStateFilePath(file.path);
    QCOMPARE(iniKeys(ini), QStringList({QStringLiteral("11"), QStringLiteral("15")}));

    // Expanding a folder takes its key out; the file never keeps stale keys.
    model.mutableFolder(11)->collapsed = false;
    // No explicit save this time: closing alone has to rewrite the state file, leaving 15 as its
    // only key.
    window->closeFile();
    QCOMPARE(iniKeys(ini), QStringList({QStringLiteral("15")}));

    auto reopened = file.openWindow();
    QCOMPARE(collapsedGids(reopened->document()->model()), QStringList({QStringLiteral("15")}));
}

void TestFolderState::restoreSkipsUnknownAndNonNumericKeys()
{
    DocumentFile file;
    {
        // The document's own tables say 11 is collapsed; the file replaces that.
        LarkDocument doc;
        QVERIFY(doc.open(file.path));
        QVERIFY(LarkDocumentAccess::db(doc).updateFolderCollapsed(11, 1));
        // The document is closed before the window opens the same file, so the flag for folder 11
        // is already stored when the window reads it.
        doc.close();
    }
    {
        // The inner scope matters: QSettings writes its pending changes when it is destroyed, so
        // the INI is complete on disk before the window opens the document.
        QSettings ini(LarkFileWindow::folderStateFilePath(file.path), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("FolderCollapsed"));
        ini.setValue(QStringLiteral("15"), true);
        ini.setValue(QStringLiteral("12"), false); // a key collapses whatever its value
        // Three keys that must be passed over without disturbing the rest: a number that matches
        // no folder, a word, and a negative number.
        ini.setValue(QStringLiteral("999999"), true);
        ini.setValue(QStringLiteral("abc"), true);
        ini.setValue(QStringLiteral("-4"), true);
        // Leaving the group first puts the next key in a group of its own. Inside it, the key
        // would become FolderCollapsed/Other/13.
        ini.endGroup();
        ini.setValue(QStringLiteral("Other/13"), true);
    }
    LarkFileWindow window;
    QVERIFY(window.openFile(file.path));
    // Folders 12 and 15 come from the INI. Folder 11 is missing although the document stored it as
    // collapsed, and 13 is missing because its key lies in another group.
    QCOMPARE(collapsedGids(window.document()->model()), QStringList({QStringLiteral("12"), QStringLiteral("15")}));
}

// A folder ends up collapsed only if it has both a parent and a child. A and D have children but
// are top level, C and E are nested but have no children, so B with gid 2 is the only match. The
// document is never opened, so the rule works on the model alone.
void TestFolderState::newDocumentCollapsesNestedFoldersWithChildren()
{
    LarkDocument doc;
    // A (top) -> B -> C, and D beside A with a child E.
    addFolder(LarkDocumentAccess::model(doc), 1, 0, QStringLiteral("A"));
    addFolder(LarkDocumentAccess::model(doc), 2, 1, QStringLiteral("B"));
    addFolder(LarkDocumentAccess::model(doc), 3, 2, QStringLiteral("C"));
    addFolder(LarkDocumentAccess::model(doc), 4, 0, QStringLiteral("D"));
    addFolder(LarkDocumentAccess::model(doc), 5, 4, QStringLiteral("E"));
    LarkDocumentAccess::model(doc).folders[3].collapsed = true; // a leaf never stays collapsed
    LarkFileWindow::collapseNestedFolders(doc);
    QCOMPARE(collapsedGids(doc.model()), QStringList({QStringLiteral("2")}));
}

void TestFolderState::newFileWritesTheFirstCollapseState()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Fresh.lkb"));
    LarkFileWindow window;
    QVERIFY(window.newFile(path, QStringLiteral("en")));
    const LarkModel &model = window.document()->model();
    // Collects each gid that some folder names as its parent, so membership in the set means "has
    // at least one child".
    QSet<LarkGid> parents;
    for (const LarkFolder &f : model.folders)
        if (f.par)
            parents.insert(f.par);
    QStringList expected;
    // Applies the same rule as collapseNestedFolders, but computes it from the model, so the test
    // does not depend on which folders a new file is given.
    for (const LarkFolder &f : model.folders)
        if (f.par && parents.contains(f.gid))
            expected << QString::number(f.gid);
    // Sorted numerically to match the order that collapsedGids and iniKeys return.
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) { return a.toULongLong() < b.toULongLong(); });
    QCOMPARE(collapsedGids(model), expected);
    QCOMPARE(iniKeys(LarkFileWindow::folderStateFilePath(path)), expected);

    // A path where a file exists is refused, and nothing is read or written.
    LarkFileWindow second;
    // The first window still has this file open. The refusal must also leave the second window
    // without a path, as if nothing had been tried.
    QVERIFY(!second.newFile(path, QStringLiteral("en")));
    QVERIFY(second.filePath().isEmpty());
}

void TestFolderState::unusableStateFileNeverStopsOpenOrClose()
{
    DocumentFile file;
    // A folder where the state file belongs: it can be neither read nor written.
    QVERIFY(QDir().mkpath(LarkFileWindow::folderStateFilePath(file.path)));
    {
        auto window = file.openWindow();
        QVERIFY(window->document()->isOpen());
        LarkDocumentAccess::model(*window->document()).mutableFolder(15)->collapsed = true;
        // The failed write is reported through the return value only; the close that follows meets
        // the same obstacle and must still finish.
        QVERIFY(!window->saveFolderState());
        window->closeFile();
        QVERIFY(!window->document()->isOpen());
    }
    // The obstructing folder is left in place, not removed to make room for a file.
    QVERIFY(QFileInfo(LarkFileWindow::folderStateFilePath(file.path)).isDir());

    // Garbage in the file is no reason to refuse the document either.
    DocumentFile other(QStringLiteral("other.lkb"));
    QFile garbage(LarkFileWindow::folderStateFilePath(other.path));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // The length is passed explicitly because the data begins with a zero byte, where a plain C
    // string would end.
    garbage.write(QByteArray("\x00\xff[FolderCollapsed\n==\n\x01", 22));
    garbage.close();
    LarkFileWindow window;
    QVERIFY(window.openFile(other.path));
    window.loadViewState();
    // Gives the closing save one known folder to write. The final comparison then also shows that
    // the garbage left no other folder collapsed.
    LarkDocumentAccess::model(*window.document()).mutableFolder(15)->collapsed = true;
    window.closeFile();
    // Closing put a sound file in its place.
    QCOMPARE(iniKeys(LarkFileWindow::folderStateFilePath(other.path)), QStringList({QStringLiteral("15")}));
}

// The class is declared in a .cpp file, so its moc output has to be included below for the
// Q_OBJECT parts to be defined.
QTEST_MAIN(TestFolderState)
#include "tst_folderstate.moc"
