/*
 * Tests who may write a document file by setting two processes on it. The same executable plays
 * both parts: main runs the tests unless the environment variable named by peer::kVariable holds a
 * mode, and then it acts as the peer instead. A test prepares a file, calls peer::run on it and
 * picks the answers out of the key=value lines the peer printed. Folder listings, a hash of the
 * file and later opens then show what the peer left behind.
 */
#include "storage/larkdocument.h"
#include "support/peerprocess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// The peer opens the document as a second Larkspan would, tries one edit and
// reports: "readonly=<0|1>", "notice=<text>", "edit=<0|1>", "items=<count>".
// With "open-as-other" a peer started by root first becomes an ordinary user,
// for whom a file's permissions really hold.
int runPeer(const QString &mode, const QStringList &arguments)
{
    // Each way to fail has its own exit code: 2 for a missing path, 3 for an identity that could
    // not be changed, 4 for a document that did not open. Argument 0 is the program, so the path
    // is argument 1.
    if (arguments.size() < 2)
        return 2;
    const QString path = arguments.at(1);
    // Root passes the permission checks these tests rely on. A peer started by an ordinary user
    // skips the switch and keeps its identity.
    if (mode == QLatin1String("open-as-other") && geteuid() == 0) {
        constexpr gid_t nobodyGroup = 65534;
        constexpr uid_t nobody = 65534;
        // The group goes first: once the user id is no longer root's, the process may not change
        // its group.
        if (setgid(nobodyGroup) != 0 || setuid(nobody) != 0)
            return 3;
    }
    LarkDocument document;
    QString error;
    if (!document.open(path, &error)) {
        std::printf("error=%s\n", qUtf8Printable(error));
        return 4;
    }
    const bool readOnly = document.isReadOnly();
    const QString notice = document.readOnlyNotice();
    // Counted before the edit is tried, so the number is what opening the file brought in, whether
    // or not the insert succeeds.
    const int items = int(document.model().items.size());
    const bool edited = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("from the peer")) != 0;
    std::printf("readonly=%d\nnotice=%s\nedit=%d\nitems=%d\n", readOnly ? 1 : 0, qUtf8Printable(notice),
                edited ? 1 : 0, items);
    document.close();
    // A refused edit still ends with 0; the caller learns of it from "edit=0".
    return 0;
}

// Takes the first line that starts with the key and "=": for "edit=0" and key "edit" it cuts 4 + 1
// characters and returns "0". A missing key and an empty value both give an empty string.
QString valueOf(const QString &output, const QString &key)
{
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return QString();
}

QByteArray sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QStringList listingOf(const QString &folder)
{
    // Hidden and system entries count too, so a companion file of any kind would change the list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// A document file is one program's at a time, and a file the user cannot write
// is opened to be read, leaving nothing beside it.
class TestFileOwnership : public QObject
{
    Q_OBJECT

private slots:
    void secondProgramOpensReadOnly();
    void unwritableFileOpensReadOnly_data();
    void unwritableFileOpensReadOnly();

private:
    QString makeDocument(const QTemporaryDir &dir);
};

QString TestFileOwnership::makeDocument(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("doc.lkb"));
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    // Closed before the path is handed out, so the tests start with a file that no program holds.
    document.close();
    return path;
}

void TestFileOwnership::secondProgramOpensReadOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = makeDocument(dir);
    QVERIFY(!path.isEmpty());

    LarkDocument first;
    QVERIFY(first.open(path));
    QVERIFY(!first.isReadOnly());
    QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));
    const LarkGid before = first.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("before the peer"));
    QVERIFY(before != 0);

    const peer::Result second = peer::run(QStringLiteral("open"), {path});
    // Code 0 shows that the held file did open; a refusal to open would have been 4.
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(valueOf(second.output, QStringLiteral("readonly")), QStringLiteral("1"));
    const QString notice = valueOf(second.output, QStringLiteral("notice"));
    QVERIFY2(notice.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(" is open in another Larkspan (")),
             qPrintable(notice));
    QVERIFY2(notice.endsWith(QStringLiteral("). It was opened read-only.")), qPrintable(notice));
    // The reader sees the first program's edits and cannot write over them.
    QCOMPARE(valueOf(second.output, QStringLiteral("edit")), QStringLiteral("0"));
    // The counts agree only if the peer read the item inserted just before it started, as the
    // first document has not been edited since.
    QCOMPARE(valueOf(second.output, QStringLiteral("items")), QString::number(first.model().items.size()));

    // The reader's coming and going must not cost the first program its right to write.
    const LarkGid after = first.insertItem(before, LarkDocument::InsertPlace::After, QStringLiteral("after the peer"));
    QVERIFY(after != 0);
    first.close();
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));

    // Once the first has closed, the file is free for the next one.
    const peer::Result third = peer::run(QStringLiteral("open"), {path});
    QCOMPARE(valueOf(third.output, QStringLiteral("readonly")), QStringLiteral("0"));
    QCOMPARE(valueOf(third.output, QStringLiteral("edit")), QStringLiteral("1"));
    // The third run wrote to the file in between, so this also shows that its edit kept both
    // earlier items.
    LarkDocument reopened;
    QVERIFY(reopened.open(path));
    QVERIFY(reopened.model().item(before));
    QVERIFY(reopened.model().item(after));
}

void TestFileOwnership::unwritableFileOpensReadOnly_data()
{
    QTest::addColumn<QFile::Permissions>("fileMode");
    QTest::addColumn<QFile::Permissions>("folderMode");
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions writable = readable | QFile::WriteOwner;
    // The execute bits let other users enter the folder; a QTemporaryDir starts out open to its
    // owner alone.
    const QFile::Permissions listable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The rows come to file 444 in folder 755, and file 644 in folder 555. In the second, a peer
    // running as the file's owner may write the file itself but can create nothing beside it.
    QTest::newRow("file 444") << readable << (listable | QFile::WriteOwner);
    QTest::newRow("folder 555") << writable << listable;
}

void TestFileOwnership::unwritableFileOpensReadOnly()
{
    QFETCH(QFile::Permissions, fileMode);
    QFETCH(QFile::Permissions, folderMode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = makeDocument(dir);
    QVERIFY(!path.isEmpty());
    const QFile::Permissions folderWas = QFile::permissions(dir.path());
    const QFile::Permissions fileWas = QFile::permissions(path);
    // The ordinary user of the peer must reach the folder at all.
    QVERIFY(QFile::setPermissions(path, fileMode));
    QVERIFY(QFile::setPermissions(dir.path(), folderMode));
    // Taken after the modes are set and before the peer runs, so any difference later is the
    // peer's doing.
    const QStringList listing = listingOf(dir.path());
    const QByteArray bytes = sha256Of(path);

    const peer::Result reader = peer::run(QStringLiteral("open-as-other"), {path});
    // Restored before the first check, because a failing check returns at once and the temporary
    // folder could not be emptied while it is read-only.
    QFile::setPermissions(dir.path(), folderWas);
    QVERIFY2(reader.exitCode == 0, qPrintable(reader.output));
    QCOMPARE(valueOf(reader.output, QStringLiteral("readonly")), QStringLiteral("1"));
    // No other program holds the file here, so there is no notice, unlike in the test with two
    // programs.
    QCOMPARE(valueOf(reader.output, QStringLiteral("notice")), QString());
    QCOMPARE(valueOf(reader.output, QStringLiteral("edit")), QStringLiteral("0"));
    // A missing or unreadable count turns into 0 and fails here, so read-only must still mean that
    // the content was loaded.
    QVERIFY(valueOf(reader.output, QStringLiteral("items")).toInt() > 0);
    QCOMPARE(listingOf(dir.path()), listing);
    QCOMPARE(sha256Of(path), bytes);

    // Nothing was left behind that would keep the file from opening for
    // writing once the user allows it.
    QVERIFY(QFile::setPermissions(path, fileWas));
    LarkDocument owner;
    QString error;
    QVERIFY2(owner.open(path, &error), qPrintable(error));
    QVERIFY(!owner.isReadOnly());
    QVERIFY(owner.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("written")) != 0);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The mode travels in the environment, which leaves the command line to the path in the peer
    // and to QTest's own options in a test run.
    if (const QString mode = qEnvironmentVariable(peer::kVariable); !mode.isEmpty())
        return runPeer(mode, app.arguments());
    TestFileOwnership test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fileownership.moc"
