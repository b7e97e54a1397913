// Writing an export file: whole or not at all. A failed write leaves an earlier file
// byte for byte, and says why in the log.

#include "interchange/exportfile.h"
#include "interchange/icalendarexport.h"
#include "interchange/markdownexport.h"
#include "interchange/notepadexport.h"
#include "model/outlinefixture.h"
#include "modelfixture.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Tests the shared writer first by itself and then beneath three export formats, using a limit on
// file size to make real writes fail part of the way.
class TestExportFile : public QObject
{
    Q_OBJECT
private slots:
    void writesWholeFile();
    void missingFolder();
    void failedWriteKeepsEarlierFile_data();
    void failedWriteKeepsEarlierFile();
    void extension_data();
    void extension();
};

void TestExportFile::writesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    // The first content is longer than the second, so bytes left over from it would show in the
    // comparison below.
    QVERIFY(writeBytesToFile(path, QByteArray("old, longer content"), "Test"));
    QVERIFY(writeBytesToFile(path, QByteArray("new\r\n"), "Test"));
    QCOMPARE(fixture::fileBytes(path), QByteArray("new\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.txt"}); // no temporary file left
}

void TestExportFile::missingFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nowhere/out.md"));
    // The expected warning must be registered before the call, and the test also fails if it never
    // comes. The pattern leaves the temporary directory's own path open.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^MdExport: cannot open '.*nowhere/out\\.md' for write: ")));
    // The writer does not create the absent folder; it reports that opening failed.
    QCOMPARE(writeExportFile(path, QByteArray("x"), "MdExport"), ExportFileResult::OpenFailed);
    QVERIFY(!QFile::exists(path));
}

// The kind serves both as the file's extension and as the choice of writer.
void TestExportFile::failedWriteKeepsEarlierFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("markdown") << "md";
    QTest::newRow("icalendar") << "ics";
    QTest::newRow("notepad") << "txt";
}

void TestExportFile::failedWriteKeepsEarlierFile()
{
    QFETCH(QString, kind);
    // Enough items that every export is far past the limit set below.
    QString description;
    for (int i = 0; i < 400; ++i)
        description += QStringLiteral("item%1 ").arg(i);
    LarkModel m = outline::build(description);
    // The gid 4 has to be the same here, as the key of the values below and in the folder list
    // given to the notepad export.
    fixture::addFolder(m, 4, QStringLiteral("Appointments"));
    for (auto it = m.items.begin(); it != m.items.end(); ++it)
        it->folderValues.insert(4, QStringLiteral("2024-03-05 10:00-11:00"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.") + kind);
    const QByteArray earlier("the earlier file\n");
    QVERIFY(writeBytesToFile(path, earlier, "Test"));

    // Either wording will do, because the limit may be noticed while the bytes are written or not
    // until the file is finished.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^(MdExport|IcalExport|NotepadExport): (short write to|cannot "
                                                           "finish writing) '.*out\\.") + kind + QLatin1Char('\'')));
    // Starts as true so that the test passes only when a writer has reported failure.
    bool written = true;
    {
        // The block ends the limit's lifetime before the results are read back.
        const FileSizeLimit limit(4096);
        QVERIFY(limit.isSet());
        if (kind == QLatin1String("md")) {
            written = writeMarkdownFile(m, path, QStringLiteral("out"));
        } else if (kind == QLatin1String("ics")) {
            written = writeICalendarFile(m, path);
        } else {
            // The text is built in memory, so just the write that follows can meet the limit.
            const NotepadExport::Text t = NotepadExport::build(m, m.itemsInOutlineOrder(false), {4}, 0, 0);
            written = writeExportFile(path, t.bytes, "NotepadExport") == ExportFileResult::Written;
        }
    }
    QVERIFY(!written);
    QCOMPARE(fixture::fileBytes(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out." + kind});
}

void TestExportFile::extension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("bare") << "/t/x" << "/t/x.ics";
    // The extension is matched without regard to case, and the path keeps its own spelling.
    QTest::newRow("upper case") << "/t/x.ICS" << "/t/x.ICS";
    // A different extension is kept and the wanted one added after it, not put in its place.
    QTest::newRow("other extension") << "/t/x.txt" << "/t/x.txt.ics";
    // Just the end of the path counts, so .ics in a folder's name does not pass for the extension.
    QTest::newRow("dot in folder") << "/t.ics/x" << "/t.ics/x.ics";
}

void TestExportFile::extension()
{
    QFETCH(QString, path);
    QFETCH(QString, result);
    QCOMPARE(withExtension(path, QStringLiteral(".ics")), result);
}

QTEST_GUILESS_MAIN(TestExportFile)
#include "tst_exportfile.moc"
