/*
 * Exercises the life of a document object against real SQLite files: opening and locking, the
 * registry of live documents, closing, copying the database to another path, and teardown. Each
 * test works in its own temporary folder, which init() replaces before the test runs, so file
 * names can repeat between tests. The copy tests share one pattern: fill a source with rows, copy
 * it, then compare table dumps, raw bytes and the folder listing. The teardown test instead plants
 * a Lua finaliser that reports through two file-level variables, which must be set before the
 * document is deleted.
 */
#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#include <lua.hpp>

#include <memory>

using namespace fixture;

namespace {

// An unopenable file yields a marker instead of an empty array, so a file that vanished between
// two readings does not compare equal to one that was merely empty.
QByteArray fileBytesDocument(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Names in the folder other than the given ones: leftovers of a copy.
QStringList strayFiles(const QString &dir, const QStringList &expected)
{
    QStringList stray;
    // Hidden files are not listed, because QDir::Hidden is not among the filters; a leftover whose
    // name starts with a dot would go unnoticed on Unix.
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool known = false;
        // Companions that SQLite puts beside a database are accepted: with source.lkb expected,
        // source.lkb-journal is known, while source.lkb.tmp or source.lkb.lock counts as stray.
        for (const QString &e : expected)
            known = known || name == e || name.startsWith(e + QLatin1Char('-'));
        if (!known)
            stray << name;
    }
    return stray;
}

// Gives a document something in several tables, so that a copy has content to
// get wrong.
void fillSomeRows(LarkDocument &doc)
{
    // A failing QVERIFY returns from this helper only. The test is marked failed, but its caller
    // carries on with whatever rows were written so far.
    QVERIFY(LarkDocumentAccess::db(doc).insertItem(101, 0, 0, 0, 0, 1, QStringLiteral("Plan the trip"), 0, 1, 0));
    QVERIFY(LarkDocumentAccess::db(doc).insertFolder(2, QStringLiteral("Larkspan Folders"), 3, 0, 0, 0, 0, 1, QString(), 0, 0));
    QVERIFY(LarkDocumentAccess::db(doc).setMetadata(QStringLiteral("TicklerOnTop"), QStringLiteral("1")));
    QVERIFY(LarkDocumentAccess::db(doc).setNextGid(137));
    // The length is given explicitly because the bytes contain a zero. Without it QByteArray would
    // stop after four bytes, and the test would no longer show that binary data survives a copy.
    QVERIFY(LarkDocumentAccess::db(doc).saveAttachment(101, 1, QStringLiteral("image/png"), QByteArray("\x89PNG\0\x01", 6), 4, 3));
    LarkNotepad notebook(QStringLiteral("Notebook"), QColor(1, 2, 3), -1);
    notebook.id = 1;
    QVERIFY(doc.saveNotepads({notebook}));
}

// A plain Lua C function gets nothing but the state, so the finaliser reaches the document and
// hands back its finding through these two variables.
bool engineSawClosedDatabase = false;
LarkDocument *documentUnderTeardown = nullptr;

// Runs while the engine closes its Lua state.
int noteDatabaseStateAtClose(lua_State *)
{
    // With no document registered the result is false, so a finaliser that runs outside the
    // watched deletion cannot make the test pass.
    engineSawClosedDatabase = documentUnderTeardown && !LarkDocumentAccess::db(*documentUnderTeardown).isOpen();
    return 0;
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for each data row. Assigning the new
    // folder destroys the previous QTemporaryDir, which removes its files, so no document may stay
    // open from one test to the next.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
    }

    // A lock file left empty by a program killed while writing it names no
    // owner; once it is old enough it no longer keeps the document read-only.
    void ownerlessLockDoesNotKeepTheDocumentReadOnly_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("left by a killed program") << true;
        QTest::newRow("being written right now") << false;
    }
    void ownerlessLockDoesNotKeepTheDocumentReadOnly()
    {
        // For old = true the lock is dated 60 seconds back and the document must open writable;
        // for old = false the lock is fresh and the document must open read-only. Opening succeeds
        // either way.
        QFETCH(bool, old);
        const QString path = m_temp->filePath(QStringLiteral("locked.lkb"));
        {
            // The document has to exist on disk before the lock name is built, since
            // canonicalFilePath() returns an empty string for a missing file. The scope ends its
            // use of the file before the lock is planted.
            LarkDocument doc;
            QVERIFY(doc.createNew(path, QStringLiteral("en")));
        }
        // The lock name is formed from the resolved path, so it still matches when the temporary
        // folder itself is reached through a symbolic link.
        QFile lock(QFileInfo(path).canonicalFilePath() + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        if (old)
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        // The time is set while the file is open, as setFileTime() requires, and the handle is
        // closed before the document looks at the lock.
        lock.close();
        LarkDocument doc;
        QVERIFY(doc.open(path));
        QCOMPARE(doc.isReadOnly(), !old);
    }

    void registryHoldsLiveDocumentsOnly()
    {
        auto *first = new LarkDocument;
        LarkDocument second;
        QVERIFY(LarkDocument::liveDocuments().contains(first));
        QVERIFY(LarkDocument::liveDocuments().contains(&second));
        delete first;
        // Compares the whole set, not just membership, so a document leaked by an earlier test
        // would make this fail too.
        QCOMPARE(LarkDocument::liveDocuments(), QSet<LarkDocument *>{&second});
    }

    void constructedDocumentIsEmptyAndClosed()
    {
        LarkDocument doc;
        QVERIFY(!doc.isOpen());
        QVERIFY(doc.model().items.isEmpty());
        QCOMPARE(doc.model().nextGid, LarkGid(1));
        QVERIFY(doc.bookmarks.isEmpty());
        QCOMPARE(doc.undoSnapshot.model.nextGid, LarkGid(1));
        QVERIFY(!doc.undoSnapshot.includesFolders && !doc.undoSnapshot.includesNotepads);
        QVERIFY(!doc.undoAvailable);
        QVERIFY(!doc.lastUndoRestoredNotepads);
        QVERIFY(doc.scriptEngine.luaState() == nullptr);
        QVERIFY(doc.scriptEngine.model() == nullptr);
        QVERIFY(!doc.scriptEngine.hasOpenEdit());
        QVERIFY(doc.scriptEngine.filePath().isEmpty());
    }

    void isDatabaseOpenOnlyWhileAFileIsOpen()
    {
        const QString path = m_dir.filePath(QStringLiteral("plan.lkb"));
        QVERIFY(!LarkDocument::isDatabaseOpen(path));
        {
            LarkDocument idle; // constructed but never opened: never matches
            LarkDocument doc;
            QVERIFY(openFile(doc, path));
            QVERIFY(LarkDocument::isDatabaseOpen(path));
            // The same file spelled differently must match, so comparing path strings as given
            // would not be enough.
            QVERIFY(LarkDocument::isDatabaseOpen(m_dir.path() + QStringLiteral("/./plan.lkb")));
            QVERIFY(!LarkDocument::isDatabaseOpen(m_dir.filePath(QStringLiteral("Plan.lkb"))));
            QVERIFY(!LarkDocument::isDatabaseOpen(m_dir.filePath(QStringLiteral("other.lkb"))));

            doc.close();
            QVERIFY(!LarkDocument::isDatabaseOpen(path));
            // Closing ends the match but not the registration: a document stays in the live set
            // until it is destroyed, and can be opened again.
            QVERIFY(LarkDocument::liveDocuments().contains(&doc));

            QVERIFY(openFile(doc, path));
            QVERIFY(LarkDocument::isDatabaseOpen(path));
        }
        QVERIFY(!LarkDocument::isDatabaseOpen(path));
    }

    void inMemoryConnectionsNameNoFile()
    {
        LarkDocument doc;
        QVERIFY(openFile(doc, QStringLiteral(":memory:")));
        QVERIFY(doc.isOpen());
        // SQLite's special name for a database in memory opens a connection without a file, so the
        // document is open yet matches no path, not even that name or an empty one.
        QVERIFY(!LarkDocument::isDatabaseOpen(QStringLiteral(":memory:")));
        QVERIFY(!LarkDocument::isDatabaseOpen(QString()));
    }

    void isDatabaseOpenFollowsLinks()
    {
        const QString real = m_dir.filePath(QStringLiteral("real.lkb"));
        const QString link = m_dir.filePath(QStringLiteral("alias.lkb"));
        {
            // The inner scope closes this document first, so the later matches can only come from
            // the one opened through the link. That covers both directions: opened by real name
            // and asked by link, then the reverse.
            LarkDocument doc;
            QVERIFY(openFile(doc, real));
            QVERIFY(QFile::link(real, link));
            QVERIFY(LarkDocument::isDatabaseOpen(link));
        }
        LarkDocument viaLink;
        QVERIFY(openFile(viaLink, link));
        QVERIFY(LarkDocument::isDatabaseOpen(real));
        QVERIFY(LarkDocument::isDatabaseOpen(link));
    }

    void closeEmptiesModelAndKeepsTheRest()
    {
        LarkDocument doc;
        QVERIFY(openFile(doc, m_dir.filePath(QStringLiteral("c.lkb"))));
        LarkDocumentAccess::model(doc).newItem(QStringLiteral("kept in the file only"), 1);
        // Bookmarks and the undo flag stand for state that belongs to the document object rather
        // than to the open file; close() must leave them alone.
        doc.bookmarks.insert(3, Bookmark{7, -1, QStringLiteral("Inbox")});
        doc.undoAvailable = true;
        doc.close();
        QVERIFY(!doc.isOpen());
        QVERIFY(doc.model().items.isEmpty());
        QCOMPARE(doc.bookmarks.value(3).name, QStringLiteral("Inbox"));
        QVERIFY(doc.undoAvailable);
        doc.close(); // a second close is harmless
        QVERIFY(!doc.isOpen());
    }

    void bigModelsGoWithoutHarmingWhatTheSnapshotShares()
    {
        // Big enough that closing hands the model to a worker to free.
        auto doc = std::make_unique<LarkDocument>();
        QVERIFY(openFile(*doc, m_dir.filePath(QStringLiteral("big.lkb"))));
        QList<LarkGid> gids;
        for (int i = 0; i < 30000; ++i)
            gids.append(LarkDocumentAccess::model(*doc).newItem(QStringLiteral("item %1").arg(i), 1));
        doc->captureUndoSnapshot();
        // Changing an item after the snapshot must split it from the shared copy. The snapshot
        // keeps "item 0" for the first gid while the model holds the new text.
        LarkDocumentAccess::model(*doc).mutableItem(gids.first())->text = QStringLiteral("changed after the snapshot");
        doc->close();
        QVERIFY(doc->model().items.isEmpty());
        // Waits until the worker has finished freeing, so any damage it did to shared items is
        // already there when the snapshot is checked.
        QThreadPool::globalInstance()->waitForDone();
        // The snapshot's items, shared with the model until the close, are whole.
        QCOMPARE(doc->undoSnapshot.model.items.size(), qsizetype(30000));
        QCOMPARE(doc->undoSnapshot.model.item(gids.first())->text, QStringLiteral("item 0"));
        QCOMPARE(doc->undoSnapshot.model.item(gids.last())->text, QStringLiteral("item 29999"));

        // The second round skips close() and destroys the document while model and snapshot still
        // share their items, so the destructor's own path is exercised as well.
        QVERIFY(openFile(*doc, m_dir.filePath(QStringLiteral("big2.lkb"))));
        for (int i = 0; i < 30000; ++i)
            LarkDocumentAccess::model(*doc).newItem(QStringLiteral("again %1").arg(i), 1);
        doc->captureUndoSnapshot();
        doc.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    void copyToNewPathGivesIdenticalTables()
    {
        LarkDocument doc;
        QVERIFY(openFile(doc, m_dir.filePath(QStringLiteral("source.lkb"))));
        fillSomeRows(doc);
        const QString target = m_dir.filePath(QStringLiteral("copy.lkb"));
        QString error;
        QVERIFY2(doc.copyDatabaseTo(target, &error), qPrintable(error));

        sqlite3 *copy = nullptr;
        // Opened through SQLite directly and read-only, so the check cannot alter the copy, and a
        // missing file gives an error instead of a new empty database.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(target).constData(), &copy, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        const QStringList copied = dumpAll(copy);
        sqlite3_close(copy);
        QCOMPARE(copied, dumpAll(LarkDocumentAccess::db(doc).connection()));
        // Guards against two empty dumps comparing equal: a row known to have been written must
        // really be there.
        QVERIFY(copied.contains(QStringLiteral("'TicklerOnTop'|'1'")));
        QCOMPARE(strayFiles(m_dir.path(), {QStringLiteral("source.lkb"), QStringLiteral("copy.lkb")}),
                 QStringList());

        // The copy is a document in its own right.
        LarkDocument reopened;
        QVERIFY(openFile(reopened, target));
        QCOMPARE(reopened.loadNotepads().first().tabColor, QColor(1, 2, 3));
    }

    void copyReplacesAnExistingFileWhole()
    {
        const QString target = m_dir.filePath(QStringLiteral("old.lkb"));
        {
            // Closed again at the end of the scope, because copying onto a file that is open as a
            // document is refused.
            LarkDocument old;
            QVERIFY(openFile(old, target));
            QVERIFY(LarkDocumentAccess::db(old).setMetadata(QStringLiteral("only_in_old"), QStringLiteral("x")));
        }
        // A journal left over beside the target must not be replayed onto the copy.
        QFile stale(target + QStringLiteral("-journal"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(512, 'j'));
        stale.close();

        LarkDocument doc;
        QVERIFY(openFile(doc, m_dir.filePath(QStringLiteral("new.lkb"))));
        fillSomeRows(doc);
        QVERIFY(doc.copyDatabaseTo(target));
        QVERIFY(!QFile::exists(target + QStringLiteral("-journal")));

        LarkDocument check;
        QVERIFY(openFile(check, target));
        // A null string means the key is absent, so the old contents were replaced rather than
        // merged with the new ones.
        QVERIFY(LarkDocumentAccess::db(check).getMetadata(QStringLiteral("only_in_old")).isNull());
        QCOMPARE(dumpAll(LarkDocumentAccess::db(check).connection()), dumpAll(LarkDocumentAccess::db(doc).connection()));
    }

    void copyThroughALinkReplacesTheFileItNames()
    {
        const QString real = m_dir.filePath(QStringLiteral("real.lkb"));
        const QString link = m_dir.filePath(QStringLiteral("link.lkb"));
        {
            LarkDocument old;
            QVERIFY(openFile(old, real));
        }
        QVERIFY(QFile::link(real, link));
        LarkDocument doc;
        QVERIFY(openFile(doc, m_dir.filePath(QStringLiteral("src.lkb"))));
        fillSomeRows(doc);
        QVERIFY(doc.copyDatabaseTo(link));
        // The link must survive as a link. Moving a finished copy onto the link's own path would
        // replace the link and leave the real file with its old contents.
        QVERIFY(QFileInfo(link).isSymLink());
        LarkDocument check;
        QVERIFY(openFile(check, real));
        QCOMPARE(LarkDocumentAccess::db(check).getMetadata(QStringLiteral("TicklerOnTop")), QStringLiteral("1"));
    }

    void copyRefusesFilesOpenAsDocuments_data()
    {
        QTest::addColumn<QString>("target"); // relative to the temporary folder
        QTest::addRow("own path") << "own.lkb";
        QTest::addRow("own path with a dot segment") << "./own.lkb";
        QTest::addRow("own path through a link") << "own-link.lkb";
        QTest::addRow("file of another document") << "other.lkb";
    }

    void copyRefusesFilesOpenAsDocuments()
    {
        QFETCH(QString, target);
        const QString own = m_dir.filePath(QStringLiteral("own.lkb"));
        const QString other = m_dir.filePath(QStringLiteral("other.lkb"));
        LarkDocument doc;
        QVERIFY(openFile(doc, own));
        fillSomeRows(doc);
        LarkDocument otherDoc;
        QVERIFY(openFile(otherDoc, other));
        QVERIFY(LarkDocumentAccess::db(otherDoc).setMetadata(QStringLiteral("mine"), QStringLiteral("other")));
        // Created for every row, though only one uses it, so the list of expected files is the
        // same for all four.
        QVERIFY(QFile::link(own, m_dir.filePath(QStringLiteral("own-link.lkb"))));

        const QStringList ownBefore = dumpAll(LarkDocumentAccess::db(doc).connection());
        const QStringList otherBefore = dumpAll(LarkDocumentAccess::db(otherDoc).connection());
        // Dumps show that the rows are unchanged, and the raw bytes show that the file itself was
        // not rewritten with equal contents.
        const QByteArray ownBytes = fileBytesDocument(own);
        const QByteArray otherBytes = fileBytesDocument(other);

        QString error;
        // For the second row the path ends in /./own.lkb, so the refusal has to recognise the file
        // and not its spelling.
        QVERIFY(!doc.copyDatabaseTo(m_dir.path() + QLatin1Char('/') + target, &error));
        QVERIFY(!error.isEmpty());

        QCOMPARE(fileBytesDocument(own), ownBytes);
        QCOMPARE(fileBytesDocument(other), otherBytes);
        QCOMPARE(dumpAll(LarkDocumentAccess::db(doc).connection()), ownBefore);
        QCOMPARE(dumpAll(LarkDocumentAccess::db(otherDoc).connection()), otherBefore);
        QCOMPARE(strayFiles(m_dir.path(),
                            {QStringLiteral("own.lkb"), QStringLiteral("other.lkb"), QStringLiteral("own-link.lkb")}),
                 QStringList());
    }

    void copyLeavesAReadOnlyFileAlone()
    {
        const QString target = m_dir.filePath(QStringLiteral("locked.lkb"));
        {
            LarkDocument old;
            QVERIFY(openFile(old, target));
        }
        // On Unix, replacing a file by renaming needs write permission on the folder only, so the
        // file's own permissions must be checked for the copy to be refused.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray bytes = fileBytesDocument(target);
        LarkDocument doc;
        QVERIFY(openFile(doc, m_dir.filePath(QStringLiteral("src.lkb"))));
        fillSomeRows(doc);
        QString error;
        QVERIFY(!doc.copyDatabaseTo(target, &error));
        QCOMPARE(error, QStringLiteral("The target file is read-only."));
        QCOMPARE(fileBytesDocument(target), bytes);
    }

    void copyOfAClosedDocumentTouchesNothing()
    {
        LarkDocument doc;
        const QString target = m_dir.filePath(QStringLiteral("never.lkb"));
        // Covers a document that was never opened; the second half repeats it for one opened and
        // closed. Neither may leave even an empty target behind.
        QVERIFY(!doc.copyDatabaseTo(target));
        QVERIFY(!QFile::exists(target));

        QVERIFY(openFile(doc, m_dir.filePath(QStringLiteral("was-open.lkb"))));
        doc.close();
        QVERIFY(!doc.copyDatabaseTo(target));
        QVERIFY(!QFile::exists(target));
    }

    void copyIntoAMissingFolderFailsCleanly()
    {
        LarkDocument doc;
        QVERIFY(openFile(doc, m_dir.filePath(QStringLiteral("s.lkb"))));
        QString error;
        QVERIFY(!doc.copyDatabaseTo(m_dir.filePath(QStringLiteral("no/such/folder/t.lkb")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!doc.copyDatabaseTo(m_dir.path(), &error)); // a folder is no target
        QVERIFY(QFileInfo(m_dir.path()).isDir());
        // Neither failed attempt may leave a partial copy in the folder that does exist.
        QCOMPARE(strayFiles(m_dir.path(), {QStringLiteral("s.lkb")}), QStringList());
    }

    void scriptEngineGoesAfterTheDatabaseIsClosed()
    {
        engineSawClosedDatabase = false;
        auto *doc = new LarkDocument;
        QVERIFY(openFile(*doc, m_dir.filePath(QStringLiteral("e.lkb"))));

        // A userdata whose finaliser runs when the engine closes its state.
        QVERIFY(doc->scriptEngine.ensureState());
        lua_State *L = doc->scriptEngine.luaState();
        lua_newuserdata(L, 1);
        lua_newtable(L);
        lua_pushcfunction(L, noteDatabaseStateAtClose);
        // The finaliser is put in the metatable before the metatable is attached. From Lua 5.2 on,
        // an object is marked for finalisation only if __gc is already present at that moment.
        lua_setfield(L, -2, "__gc");
        lua_setmetatable(L, -2);
        // The global keeps the userdata reachable, so it is not collected early and its finaliser
        // runs when the state closes.
        lua_setglobal(L, "probe");

        // Set just before the deletion and cleared right after it, so the pointer never outlives
        // the document. The flag stays false if the finaliser does not run, which fails the test
        // as well.
        documentUnderTeardown = doc;
        delete doc;
        documentUnderTeardown = nullptr;
        QVERIFY(engineSawClosedDatabase);
    }

private:
    // A fresh folder per test function; m_dir reads like a QTemporaryDir.
    struct Dir
    {
        // Holds the test object rather than the folder, so each call looks up the current m_temp
        // and follows the replacement made by init(). Before the first init() there is no folder,
        // and neither method may be called.
        TestDocument *self;
        QString path() const { return self->m_temp->path(); }
        QString filePath(const QString &name) const { return self->m_temp->filePath(name); }
    };
    std::unique_ptr<QTemporaryDir> m_temp;
    Dir m_dir{this};
};

// Runs the tests with a QCoreApplication, so no display is needed; QColor works as a plain value
// without a GUI application.
QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
