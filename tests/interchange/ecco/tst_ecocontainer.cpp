#include "ecotestsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The container of an Ecco file: header, segment table, heap directories and
// records, the password record and every way reading a file fails, on files
// the tests write themselves.
class TestEcoContainer : public QObject
{
    Q_OBJECT
private slots:
    void header_data();
    void header();
    void readFailures_data();
    void readFailures();
    void hugeFileIsRefusedBeforeReading();
    void failureKeepsWhatWasDecoded();
    void segmentTable_data();
    void segmentTable();
    void heapRecords_data();
    void heapRecords();
    void everyTruncationIsHandled();
    void password_data();
    void password();
    void passwordBlockBytes();

private:
    QTemporaryDir m_dir;
};

namespace {

constexpr quint32 Magic = 0x378B6010;

QByteArray headerBytes(int size, quint32 tableOffset, quint32 magic = Magic)
{
    return EcoBytes(size).u32(0, magic).u32(18, tableOffset);
}

// A file whose segments are given as they are, all in one block.
QByteArray rawFile(const QList<QPair<quint16, QByteArray>> &segments)
{
    EcoFileBuilder builder;
    for (const auto &segment : segments)
        builder.addSegment(segment.first, segment.second);
    return builder.build();
}

QByteArray subheap(const QByteArray &records)
{
    return QByteArray("SUBHEAP", 8) + records;
}

QByteArray directory(int kind, const QList<quint32> &entries)
{
    EcoBytes bytes(4);
    bytes.u32(0, quint32(kind));
    for (int i = 0; i < entries.size(); ++i)
        bytes.u32(4 + 4 * i, entries.at(i));
    return bytes;
}

quint32 at(int segment, int offset)
{
    return (quint32(segment) << 16) | quint32(offset);
}

// "number=hex bytes" for each general record, ascending.
QStringList recordList(const EcoBinaryImport &reader)
{
    QStringList list;
    for (const int number : reader.generalRecords().numbers())
        list.append(QStringLiteral("%1=%2").arg(number).arg(
            QString::fromLatin1(reader.generalRecords().recordBytes(number).toHex())));
    return list;
}

QString entry(int number, const QByteArray &bytes)
{
    return QStringLiteral("%1=%2").arg(number).arg(QString::fromLatin1(bytes.toHex()));
}

// The general heap of a small builder file: records 1 and 2, and the end mark
// the builder puts under number 1002.
EcoFileBuilder twoRecords()
{
    EcoFileBuilder builder;
    builder.setGeneral(1, "one");
    builder.setGeneral(2, "two");
    return builder;
}

const QStringList TwoRecords = {entry(1, "one"), entry(2, "two"), entry(1002, "\xff")};

} // namespace

void TestEcoContainer::header_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::newRow("452 bytes") << headerBytes(452, 452) << false << "File too small for .eco header";
    QTest::newRow("453 bytes, table at its end") << headerBytes(453, 453) << true << "";
    QTest::newRow("bad magic") << headerBytes(512, 512, 0x1234) << false << "Bad magic: 0x00001234 (expected 0x378B6010)";
    QTest::newRow("table one past the end")
        << headerBytes(512, 513) << false << "Segment table offset 0x00000201 is outside the file";
    QTest::newRow("table far past the end")
        << headerBytes(512, 0xFFFFFFFF) << false << "Segment table offset 0xffffffff is outside the file";
    QTest::newRow("table at the end") << headerBytes(512, 512) << true << "";
    QTest::newRow("table inside the header") << headerBytes(900, 0) << true << "";
    QTest::newRow("table in the header's middle") << headerBytes(900, 17) << true << "";
}

void TestEcoContainer::header()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    EcoBinaryImport reader;
    QCOMPARE(parseBytes(reader, file), ok);
    QCOMPARE(reader.errorText(), error);
    QVERIFY(!reader.fileLocked());
    QVERIFY(reader.generalRecords().isEmpty());
    QVERIFY(reader.warnings().isEmpty());
    QVERIFY(!reader.hasPassword());
}

void TestEcoContainer::readFailures_data()
{
    QTest::addColumn<int>("failure"); // WholeFileRead::Failure, or -1: a real read of path
    QTest::addColumn<bool>("denied");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("locked");

    const QString empty = m_dir.filePath(QStringLiteral("empty.eco"));
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = m_dir.filePath(QStringLiteral("missing.eco"));
    const QString open = QStringLiteral("Cannot open file (it may be locked by another program): %1");

    QTest::newRow("empty file") << -1 << false << empty
                                << QStringLiteral("The file is empty — it may be locked, still being written, or not "
                                                  "a valid Ecco file: %1")
                                       .arg(empty)
                                << false;
    QTest::newRow("missing file") << -1 << false << missing << open.arg(missing) << false;
    QTest::newRow("a folder") << -1 << false << m_dir.path()
                              << QStringLiteral("Cannot determine file size: %1").arg(m_dir.path()) << false;
    QTest::newRow("access denied") << int(WholeFileRead::OpenFailed) << true << missing << open.arg(missing) << true;
    QTest::newRow("open failed otherwise") << int(WholeFileRead::OpenFailed) << false << missing << open.arg(missing)
                                           << false;
    QTest::newRow("no size") << int(WholeFileRead::SizeUnknown) << false << missing
                             << QStringLiteral("Cannot determine file size: %1").arg(missing) << false;
    QTest::newRow("read failed") << int(WholeFileRead::ReadFailed) << false << missing
                                 << QStringLiteral("Read error: %1").arg(missing) << false;
}

void TestEcoContainer::readFailures()
{
    QFETCH(int, failure);
    QFETCH(bool, denied);
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(bool, locked);
    EcoBinaryImport reader;
    if (failure >= 0) {
        reader.setFileReader([failure, denied](const QString &, qint64) {
            WholeFileRead read;
            read.failure = WholeFileRead::Failure(failure);
            read.accessDenied = denied;
            return read;
        });
    }
    QVERIFY(!reader.parse(path));
    QCOMPARE(reader.errorText(), error);
    QCOMPARE(reader.fileLocked(), locked);
    QVERIFY(reader.warnings().isEmpty());
}

void TestEcoContainer::hugeFileIsRefusedBeforeReading()
{
    // A sparse file of 2 GiB costs no disk; reading it would cost 2 GiB of memory.
    const QString path = m_dir.filePath(QStringLiteral("huge.eco"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(EcoBytes(512).u32(0, Magic).u32(18, 512).bytes()) == 512);
    QVERIFY(file.resize(qint64(1) << 31));
    file.close();
    EcoBinaryImport reader;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!reader.parse(path));
    QCOMPARE(reader.errorText(), QStringLiteral("Cannot determine file size: %1").arg(path));
    QVERIFY2(timer.elapsed() < 5000, "the file was read instead of refused");
    QVERIFY(QFile::remove(path));
}

void TestEcoContainer::failureKeepsWhatWasDecoded()
{
    EcoFileBuilder withPassword;
    withPassword.setGeneral(7, EcoBytes(600).u16(541, 9));
    withPassword.setGeneral(9, EcoBinaryImport::makePasswordBlock(QStringLiteral("Secret")));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, withPassword));
    QVERIFY(reader.hasPassword());
    const QStringList records = recordList(reader);

    const QByteArray damaged[] = {headerBytes(100, 0), headerBytes(512, 600), headerBytes(512, 512, 0xDEAD), QByteArray()};
    for (const QByteArray &file : damaged) {
        QVERIFY(!parseBytes(reader, file));
        QVERIFY(!reader.errorText().isEmpty());
        QVERIFY(reader.hasPassword());
        QCOMPARE(recordList(reader), records);
        QVERIFY(reader.warnings().isEmpty());
    }

    // A second parse reads its own file afresh.
    QVERIFY(parseBuilt(reader, twoRecords()));
    QVERIFY(reader.errorText().isEmpty());
    QVERIFY(!reader.hasPassword());
    QCOMPARE(recordList(reader), TwoRecords);
}

void TestEcoContainer::segmentTable_data()
{
    QTest::addColumn<int>("perBlock");
    QTest::addColumn<int>("patchBlock"); // which block's head to change, from 0; -1 for none
    QTest::addColumn<int>("patchOffset");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QStringList>("records");

    const QByteArray count37 = ecoenc::u16(37);
    QTest::newRow("as built, one segment a block") << 1 << -1 << 0 << QByteArray() << TwoRecords;
    QTest::newRow("as built, one block") << 36 << -1 << 0 << QByteArray() << TwoRecords;
    QTest::newRow("count 37 ends the table") << 1 << 0 << 0 << count37 << QStringList();
    QTest::newRow("count 37 in the second block") << 1 << 1 << 0 << count37 << QStringList();
    QTest::newRow("count 65535") << 36 << 0 << 0 << ecoenc::u16(65535) << QStringList();
    QTest::newRow("count 0") << 36 << 0 << 0 << ecoenc::u16(0) << QStringList();
    QTest::newRow("last-block flag on the first") << 1 << 0 << 2 << QByteArray("\x01", 1) << QStringList();
    // The directory then runs to the end of the file and its subheap, in the
    // next block, is never read.
    QTest::newRow("directory longer than the file") << 1 << 0 << 8 << ecoenc::u32(0xFFFFFFFF) << QStringList();
    // The subheap, last in the file, is cut at its end and keeps its records.
    QTest::newRow("subheap longer than the file") << 36 << 0 << 20 << ecoenc::u32(0xFFFFFFFF) << TwoRecords;
}

void TestEcoContainer::segmentTable()
{
    QFETCH(int, perBlock);
    QFETCH(int, patchBlock);
    QFETCH(int, patchOffset);
    QFETCH(QByteArray, patch);
    QFETCH(QStringList, records);
    EcoFileBuilder builder = twoRecords();
    builder.segmentsPerBlock = perBlock;
    QHash<quint16, qint64> positions;
    QByteArray file = builder.build(&positions);
    // The builder gives the general heap segment 1 (its directory) and 2.
    if (patchBlock >= 0) {
        const qint64 block = patchBlock == 0 ? 512 : positions.value(2) - 436;
        file.replace(block + patchOffset, patch.size(), patch);
    }
    EcoBinaryImport reader;
    QVERIFY(parseBytes(reader, file));
    QCOMPARE(recordList(reader), records);
}

void TestEcoContainer::heapRecords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("an entry of segment 0 still takes a number")
        << rawFile({{4, directory(1, {at(5, 8), 0, at(5, 11)})}, {5, subheap("abcde")}})
        << QStringList{entry(1, "abc"), entry(3, "de")};
    QTest::newRow("the last record ends 64 bytes after its last non-zero byte")
        << rawFile({{4, directory(1, {at(5, 8)})}, {5, subheap("ab" + QByteArray(100, '\0'))}})
        << QStringList{entry(1, "ab" + QByteArray(64, '\0'))};
    QTest::newRow("or at the segment's end")
        << rawFile({{4, directory(1, {at(5, 8)})}, {5, subheap("ab" + QByteArray(10, '\0'))}})
        << QStringList{entry(1, "ab" + QByteArray(10, '\0'))};
    QTest::newRow("an all-zero last record")
        << rawFile({{4, directory(1, {at(5, 8), at(5, 10)})}, {5, subheap("ab" + QByteArray(100, '\0'))}})
        << QStringList{entry(1, "ab"), entry(2, QByteArray(64, '\0'))};
    QTest::newRow("two records at one offset")
        << rawFile({{4, directory(1, {at(5, 8), at(5, 8)})}, {5, subheap("xyz")}})
        << QStringList{entry(1, ""), entry(2, "xyz")};
    QTest::newRow("records out of order in their segment")
        << rawFile({{4, directory(1, {at(5, 11), at(5, 8)})}, {5, subheap("abcde")}})
        << QStringList{entry(1, "de"), entry(2, "abc")};
    QTest::newRow("a repeated segment id takes the later bytes")
        << rawFile({{5, subheap("old!")}, {4, directory(1, {at(5, 8)})}, {5, subheap("new!")}})
        << QStringList{entry(1, "new!")};
    QTest::newRow("of two directories of one kind the lower id wins")
        << rawFile({{7, directory(1, {at(6, 8)})}, {3, directory(1, {at(5, 8)})}, {5, subheap("low")},
                    {6, subheap("high")}})
        << QStringList{entry(1, "low")};
    QTest::newRow("a directory naming a missing segment first")
        << rawFile({{4, directory(1, {at(9, 8), at(5, 8)})}, {5, subheap("abc")}}) << QStringList();
    QTest::newRow("an entry naming a missing segment")
        << rawFile({{4, directory(1, {at(5, 8), at(9, 8)})}, {5, subheap("abc")}}) << QStringList{entry(1, "abc")};
    QTest::newRow("a directory naming itself first")
        << rawFile({{4, directory(1, {at(4, 8), at(5, 8)})}, {5, subheap("abc")}}) << QStringList();
    QTest::newRow("an entry naming the directory's own segment")
        << rawFile({{4, directory(1, {at(5, 8), at(4, 4)})}, {5, subheap("abc")}})
        << QStringList{entry(1, "abc"), entry(2, directory(1, {at(5, 8), at(4, 4)}).mid(4))};
    QTest::newRow("an offset past the segment")
        << rawFile({{4, directory(1, {at(5, 8), at(5, 0xFFF0)})}, {5, subheap("abc")}})
        << QStringList{entry(1, "abc"), entry(2, "")};
    QTest::newRow("a directory of seven bytes")
        << rawFile({{4, directory(1, {}).left(7)}, {5, subheap("abc")}}) << QStringList();
    QTest::newRow("a subheap of seven bytes")
        << rawFile({{4, directory(1, {at(5, 8)})}, {5, "SUBHEAP"}}) << QStringList();
    QTest::newRow("a subheap without its mark")
        << rawFile({{4, directory(1, {at(5, 8)})}, {5, QByteArray("SUBHEAD\0abc", 11)}}) << QStringList();
    QTest::newRow("heap kind 7") << rawFile({{4, directory(7, {at(5, 8)})}, {5, subheap("abc")}}) << QStringList();
    QTest::newRow("a directory with a ragged end")
        << rawFile({{4, directory(1, {at(5, 8)}) + "\x01\x02"}, {5, subheap("abc")}}) << QStringList{entry(1, "abc")};
}

void TestEcoContainer::heapRecords()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, records);
    EcoBinaryImport reader;
    QVERIFY(parseBytes(reader, file));
    QCOMPARE(recordList(reader), records);
}

void TestEcoContainer::everyTruncationIsHandled()
{
    EcoFileBuilder builder = twoRecords();
    builder.setGeneral(7, EcoBytes(600).u16(541, 9));
    builder.setGeneral(9, EcoBinaryImport::makePasswordBlock(QStringLiteral("x")));
    builder.setRecord(3, 1, ecorec::folder(4, QStringLiteral("Notes")));
    builder.setRecord(4, 1, ecorec::item({0, 0, 0, 0, {{1, 0}}, QStringLiteral("An item"), false, {}}));
    builder.segmentsPerBlock = 3;
    const QByteArray file = builder.build();
    // Cut before the segment table, the file's offset of it lies outside.
    const QStringList errors = {QStringLiteral("File too small for .eco header"),
                                QStringLiteral("Segment table offset 0x00000200 is outside the file"),
                                QStringLiteral("The file is empty — it may be locked, still being written, or not a "
                                               "valid Ecco file: /tmp/built.eco")};
    EcoBinaryImport reader;
    for (qsizetype size = 0; size <= file.size(); ++size) {
        if (parseBytes(reader, file.left(size)))
            QVERIFY(reader.errorText().isEmpty());
        else
            QVERIFY2(errors.contains(reader.errorText()), qPrintable(reader.errorText()));
    }
    QVERIFY(parseBytes(reader, file));
    QVERIFY(reader.hasPassword());
}

void TestEcoContainer::password_data()
{
    QTest::addColumn<QByteArray>("block"); // the password record; empty: no password at all
    QTest::addColumn<bool>("verifiable");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QStringList>("refused");

    const QByteArray secret = EcoBinaryImport::makePasswordBlock(QStringLiteral("Secret"));
    QTest::newRow("no password") << QByteArray() << true << QStringList{QString()}
                                 << QStringList{QStringLiteral("Secret"), QStringLiteral(" ")};
    QTest::newRow("Secret") << secret << true << QStringList{QStringLiteral("Secret")}
                            << QStringList{QStringLiteral("secret"), QStringLiteral("SECRET"), QString(),
                                           QStringLiteral("Secret ")};
    QTest::newRow("Café") << EcoBinaryImport::makePasswordBlock(QStringLiteral("Café")) << true
                          << QStringList{QStringLiteral("Café")}
                          << QStringList{QStringLiteral("Cafe"), QStringLiteral("CAFÉ")};
    QTest::newRow("longer record") << secret + "tail" << true << QStringList{QStringLiteral("Secret")} << QStringList();
    QTest::newRow("23 bytes") << secret.left(23) << false << QStringList() << QStringList{QStringLiteral("Secret")};
    QTest::newRow("another signature") << QByteArray(secret).replace(0, 1, "\xfe") << false << QStringList()
                                       << QStringList{QStringLiteral("Secret")};
    QTest::newRow("format 2") << QByteArray(secret).replace(4, 1, "\x02") << false << QStringList()
                              << QStringList{QStringLiteral("Secret")};
}

void TestEcoContainer::password()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, verifiable);
    QFETCH(QStringList, accepted);
    QFETCH(QStringList, refused);
    EcoFileBuilder builder;
    builder.setGeneral(7, EcoBytes(543).u16(541, block.isEmpty() ? 0 : 12));
    if (!block.isEmpty())
        builder.setGeneral(12, block);
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, builder));
    QCOMPARE(reader.hasPassword(), !block.isEmpty());
    QCOMPARE(reader.canVerifyPassword(), verifiable);
    for (const QString &password : accepted)
        QVERIFY2(reader.checkPassword(password), qPrintable(password));
    for (const QString &password : refused)
        QVERIFY2(!reader.checkPassword(password), qPrintable(password));
}

void TestEcoContainer::passwordBlockBytes()
{
    QCOMPARE(EcoBinaryImport::makePasswordBlock(QStringLiteral("Secret")).toHex(),
             QByteArray("ffb0c0ec03001000" "1e6947ac7fb3a9529a9726eb692c8cc5"));
    // A character Windows-1252 lacks can never be part of a matching password.
    QVERIFY(EcoBinaryImport::makePasswordBlock(QStringLiteral("\u0416")).isEmpty());

    // A record 7 too short to name a password, or naming a missing record.
    EcoFileBuilder shortSettings;
    shortSettings.setGeneral(7, EcoBytes(542).u16(540, 9));
    EcoBinaryImport reader;
    QVERIFY(parseBuilt(reader, shortSettings));
    QVERIFY(!reader.hasPassword());
    EcoFileBuilder missing;
    missing.setGeneral(7, EcoBytes(543).u16(541, 40));
    QVERIFY(parseBuilt(reader, missing));
    QVERIFY(reader.hasPassword());
    QVERIFY(!reader.canVerifyPassword());
    QVERIFY(!reader.checkPassword(QString()));
}

QTEST_GUILESS_MAIN(TestEcoContainer)
#include "tst_ecocontainer.moc"
