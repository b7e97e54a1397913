/*
 * Checks how document paths are compared and normalized, and how one file replaces another, using
 * real files and links on disk. initTestCase builds one temporary tree that the path tests share
 * and leave unchanged, while the replacement test works in a folder of its own. Several rows
 * depend on names that are not there, such as plan.lkb, gone.lkb and the folder new, so creating
 * one of these in the shared tree would change what those rows prove.
 */
#include "platform/fileidentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Whether two paths name the same document file: Linux compares canonical
// paths exactly, so letter case matters, a backslash is an ordinary character,
// and links and dot segments resolve to the file they name.
class TestDocumentPaths : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString at(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Opening a file for writing creates the file but not its parent folder, so this has to
        // come before sub/notes.lkb is made.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("sub/deeper")));
        for (const char *name : {"Plan.lkb", "sub/notes.lkb"}) {
            QFile f(at(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(at(QStringLiteral("Plan.lkb")), at(QStringLiteral("plan-link.lkb"))));
        QVERIFY(QFile::link(at(QStringLiteral("sub")), at(QStringLiteral("sublink"))));
        // A link can be made without its target. gone.lkb must stay absent for the dangling row to
        // mean anything.
        QVERIFY(QFile::link(at(QStringLiteral("gone.lkb")), at(QStringLiteral("dangling.lkb"))));
    }

    void sameFile_data()
    {
        QTest::addColumn<QString>("a"); // relative to the temporary folder
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::addRow("identical") << "Plan.lkb" << "Plan.lkb" << true;
        QTest::addRow("letter case differs") << "Plan.lkb" << "plan.lkb" << false;
        QTest::addRow("dot segment") << "./Plan.lkb" << "Plan.lkb" << true;
        QTest::addRow("dot-dot segment") << "sub/deeper/../notes.lkb" << "sub/notes.lkb" << true;
        QTest::addRow("repeated separators") << "sub//notes.lkb" << "sub/notes.lkb" << true;
        QTest::addRow("link to the file") << "plan-link.lkb" << "Plan.lkb" << true;
        QTest::addRow("file through a linked folder") << "sublink/notes.lkb" << "sub/notes.lkb" << true;
        QTest::addRow("backslash is part of the name") << "sub\\notes.lkb" << "sub/notes.lkb" << false;
        // Neither path exists, so neither has a canonical form. An implementation that compared
        // two empty canonical paths would pass this row but fail the next one, where A and a must
        // differ.
        QTest::addRow("missing files by absolute form") << "new/./a.lkb" << "new/a.lkb" << true;
        QTest::addRow("missing files differ by case") << "new/A.lkb" << "new/a.lkb" << false;
        QTest::addRow("dangling link is not its target") << "dangling.lkb" << "gone.lkb" << false;
        QTest::addRow("different files") << "Plan.lkb" << "sub/notes.lkb" << false;
    }

    void sameFile()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(isSameFilePath(at(a), at(b)), same);
        // The answer must not depend on which path comes first, so each row is also run with its
        // arguments swapped.
        QCOMPARE(isSameFilePath(at(b), at(a)), same);
    }

    void relativePathsResolveAgainstTheWorkingFolder()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(at(QStringLiteral("sub"))));
        // Results are kept until the working folder is restored. A failing QVERIFY returns at
        // once, and checking here would leave later tests running inside sub.
        const bool same = isSameFilePath(QStringLiteral("notes.lkb"), at(QStringLiteral("sub/notes.lkb")));
        const bool parent = isSameFilePath(QStringLiteral("../Plan.lkb"), at(QStringLiteral("Plan.lkb")));
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(same);
        QVERIFY(parent);
    }

    void normalizedFormIsCanonical()
    {
        // The temporary folder may itself be reached through a link, so the expected path starts
        // from its canonical form.
        const QString canonical = QDir(m_dir.path()).canonicalPath() + QStringLiteral("/Plan.lkb");
        QCOMPARE(normalizedFilePath(at(QStringLiteral("sub/../plan-link.lkb"))), canonical);
        // A missing path loses its trailing separator, but the root on the next line must keep its
        // only one.
        QCOMPARE(normalizedFilePath(at(QStringLiteral("new/"))), at(QStringLiteral("new")));
        QCOMPARE(normalizedFilePath(QStringLiteral("/")), QStringLiteral("/"));
        QVERIFY(normalizedFilePath(QString()).isEmpty());
    }

    void replaceFileMovesWholeFilesAndFollowsLinks()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("new.tmp"));
        const QString target = dir.filePath(QStringLiteral("doc.lkb"));
        const QString link = dir.filePath(QStringLiteral("doc-link.lkb"));
        auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        auto read = [](const QString &path) {
            QFile f(path);
            // The marker keeps a file that can't be opened distinct from an empty one.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        };
        QVERIFY(write(target, "old"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(write(source, "new content"));
        // The replacement is aimed at the link. A plain rename onto it would destroy the link and
        // leave "old" in doc.lkb, which the next two checks would catch.
        QVERIFY(replaceFileAtomically(source, link));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(read(target), QByteArray("new content"));
        QVERIFY(!QFile::exists(source));

        QString error;
        QVERIFY(!replaceFileAtomically(source, target, &error)); // the source is gone now
        QVERIFY(!error.isEmpty());
        QCOMPARE(read(target), QByteArray("new content"));
    }
};

QTEST_GUILESS_MAIN(TestDocumentPaths)
#include "tst_documentpaths.moc"
