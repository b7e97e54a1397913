#include "platform/wholefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// Reading a whole file for a decoder: the bytes as they are on disk, read in
// chunks, and each way it fails told apart.
class TestWholeFile : public QObject
{
    Q_OBJECT
private slots:
    void readsEveryByte_data();
    void readsEveryByte();
    void failures();
    void accessDenied();

private:
    QTemporaryDir m_dir;
};

void TestWholeFile::readsEveryByte_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("one chunk") << qint64(1024 * 1024);
    QTest::newRow("two and a half chunks") << qint64(5 * 512 * 1024 + 3);
}

void TestWholeFile::readsEveryByte()
{
    QFETCH(qint64, size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    const QString path = m_dir.filePath(QStringLiteral("data.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), size);
    file.close();
    const WholeFileRead read = readWholeFile(path, size);
    QVERIFY(read.ok());
    QCOMPARE(read.bytes, bytes);
}

void TestWholeFile::failures()
{
    const WholeFileRead missing = readWholeFile(m_dir.filePath(QStringLiteral("missing")), 100);
    QCOMPARE(missing.failure, WholeFileRead::OpenFailed);
    QVERIFY(!missing.accessDenied);
    QVERIFY(!missing.reason.isEmpty());

    QCOMPARE(readWholeFile(m_dir.path(), 1 << 20).failure, WholeFileRead::SizeUnknown);

    const QString path = m_dir.filePath(QStringLiteral("ten.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(10, 'x'));
    file.close();
    const WholeFileRead large = readWholeFile(path, 9);
    QCOMPARE(large.failure, WholeFileRead::TooLarge);
    QVERIFY(large.bytes.isEmpty());
}

void TestWholeFile::accessDenied()
{
    QVERIFY(isAccessDeniedError(EACCES));
    QVERIFY(isAccessDeniedError(EPERM));
    QVERIFY(!isAccessDeniedError(ENOENT));
    QVERIFY(!isAccessDeniedError(EIO));
    // Root reads any file; elsewhere a file without permissions shows the flag.
    const QString path = m_dir.filePath(QStringLiteral("closed.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    const WholeFileRead read = readWholeFile(path, 100);
    if (read.ok())
        QSKIP("running with the rights to read any file");
    QCOMPARE(read.failure, WholeFileRead::OpenFailed);
    QVERIFY(read.accessDenied);
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
