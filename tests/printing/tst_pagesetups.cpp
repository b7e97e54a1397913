#include "printing/inches.h"
#include "printing/pagesetup.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The lines of the file that belong to entry n, in file order.
QList<QByteArray> entryLines(const QByteArray &text, int n)
{
    QList<QByteArray> lines;
    const QByteArray prefix = QByteArray::number(n) + '\\';
    for (const QByteArray &line : text.split('\n'))
        if (line.startsWith(prefix))
            lines.append(line);
    return lines;
}

} // namespace

// The page setup list and its settings file.
class TestPageSetups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void withoutEntriesTheBuiltInsLoad_data();
    void withoutEntriesTheBuiltInsLoad();
    void builtInsInOrder_data();
    void builtInsInOrder();
    void firstSheetFollowsTheCountry_data();
    void firstSheetFollowsTheCountry();
    void keysAsStoredOrDefaulted_data();
    void keysAsStoredOrDefaulted();
    void entryKeysStandInRecordOrder();
    void shrinkingLeavesLaterKeysUnread();
    void namesSurviveTheFile_data();
    void namesSurviveTheFile();
    void otherContentOfAHandEditStays();
    void aFailedWriteSaysSo();
    void emptyListWritesSizeZero();
    void hugeSizeReadsOnlyWhatIsThere();

    void lengthTexts_data();
    void lengthTexts();
    void exactTextsKeepTheValue_data();
    void exactTextsKeepTheValue();
    void nearestRoundsHalvesAwayFromZero();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void TestPageSetups::init()
{
    m_path = m_dir.filePath(QStringLiteral("larkspan_paper.ini"));
    QFile::remove(m_path);
}

void TestPageSetups::withoutEntriesTheBuiltInsLoad_data()
{
    QTest::addColumn<QByteArray>("text"); // empty: no file

    QTest::newRow("no file") << QByteArray();
    QTest::newRow("size 0") << QByteArray("[PageSetups]\nsize=0\n1\\name=Kept out\n");
    QTest::newRow("negative size") << QByteArray("[PageSetups]\nsize=-4\n");
    QTest::newRow("size not a number") << QByteArray("[PageSetups]\nsize=many\n1\\name=x\n");
    QTest::newRow("no size key") << QByteArray("[PageSetups]\n1\\name=x\n");
    QTest::newRow("another section only") << QByteArray("[Other]\nsize=3\n");
}

void TestPageSetups::withoutEntriesTheBuiltInsLoad()
{
    QFETCH(QByteArray, text);
    if (!text.isEmpty())
        QVERIFY(writeText(m_path, text));
    QCOMPARE(readPageSetups(m_path), builtInPageSetups());
    // Reading never writes: without a file there is still none.
    QCOMPARE(QFile::exists(m_path), !text.isEmpty());
}

void TestPageSetups::builtInsInOrder_data()
{
    QTest::addColumn<int>("row"); // from 1
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("sizes"); // width, height, top, bottom, left, right
    QTest::addColumn<QList<int>>("areas");    // across, down
    QTest::addColumn<bool>("envelope");       // also landscape

    QTest::newRow("1") << 1 << "Letter, 8.5 x 11 in." << QList<double>{8.5, 11, 0.5, 0.5, 0.5, 0.5}
                       << QList<int>{1, 1} << false;
    QTest::newRow("7") << 7 << "A4, 210 x 297 mm" << QList<double>{8.268, 11.693, 0.5, 0.5, 0.5, 0.5}
                       << QList<int>{1, 1} << false;
    QTest::newRow("12") << 12 << "Filofax Mini, 67 x 105 mm" << QList<double>{2.64, 4.13, 0.2, 0.2, 0.2, 0.2}
                        << QList<int>{1, 1} << false;
    QTest::newRow("13") << 13 << "Envelope #10, 4.125 x 9.5 in." << QList<double>{9.5, 4.125, 0, 0, 0, 0}
                        << QList<int>{1, 1} << true;
    QTest::newRow("17") << 17 << "Envelope C5, 162 x 229 mm" << QList<double>{9.016, 6.378, 0, 0, 0, 0}
                        << QList<int>{1, 1} << true;
    QTest::newRow("18") << 18 << QString::fromUtf8("Avery 5160/5260 Address (1x2⅝\", 30/sht)")
                        << QList<double>{8.5, 11, 0.125, 0.5, 0.125, 0.5} << QList<int>{3, 10} << false;
    QTest::newRow("20") << 20 << QString::fromUtf8("Avery 5162/5262 Address (1⅓x4\", 14/sht)")
                        << QList<double>{8.5, 11, 0.125, 0.833, 0.125, 0.833} << QList<int>{2, 7} << false;
    QTest::newRow("23") << 23 << QString::fromUtf8("Avery 5267 Return Addr (½x1¾\", 80/sht)")
                        << QList<double>{8.5, 11, 0.125, 0.5, 0.125, 0.5} << QList<int>{4, 20} << false;
}

void TestPageSetups::builtInsInOrder()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QList<double>, sizes);
    QFETCH(QList<int>, areas);
    QFETCH(bool, envelope);

    const QList<PageSetup> all = builtInPageSetups();
    QCOMPARE(all.size(), 23);
    const PageSetup &s = all.at(row - 1);
    QCOMPARE(s.name, name);
    QCOMPARE((QList<double>{s.paperWidth, s.paperHeight, s.marginTop, s.marginBottom, s.marginLeft, s.marginRight}),
             sizes);
    QCOMPARE((QList<int>{s.pagesAcross, s.pagesDown}), areas);
    QCOMPARE(s.isEnvelope, envelope);
    QCOMPARE(s.landscape, envelope);
    QVERIFY(!s.cutSheets);
    if (!envelope)
        QCOMPARE((QList<double>{s.returnOffLeft, s.returnOffTop, s.mailOffLeft, s.mailOffTop}),
                 (QList<double>{0.325, 0.325, 2.75, 1.625}));
}

void TestPageSetups::firstSheetFollowsTheCountry_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("first");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << "Letter, 8.5 x 11 in.";
    QTest::newRow("Canada") << QLocale(QLocale::French, QLocale::Canada) << "Letter, 8.5 x 11 in.";
    QTest::newRow("no country") << QLocale::c() << "Letter, 8.5 x 11 in.";
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << "A4, 210 x 297 mm";
    QTest::newRow("Japan") << QLocale(QLocale::Japanese, QLocale::Japan) << "A4, 210 x 297 mm";
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "A4, 210 x 297 mm";
}

void TestPageSetups::firstSheetFollowsTheCountry()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, first);
    const QLocale before;
    QLocale::setDefault(locale);
    const QList<PageSetup> all = builtInPageSetups();
    QLocale::setDefault(before);
    QCOMPARE(all.size(), 23);
    QCOMPARE(all.first().name, first);
    // The sheet that gave way keeps its place among the others; nothing is lost.
    QStringList names;
    for (const PageSetup &s : all)
        names.append(s.name);
    QCOMPARE(names.count(QStringLiteral("Letter, 8.5 x 11 in.")), 1);
    QCOMPARE(names.count(QStringLiteral("A4, 210 x 297 mm")), 1);
}

void TestPageSetups::keysAsStoredOrDefaulted_data()
{
    QTest::addColumn<QByteArray>("keys"); // of entry 1, the file's size being 1
    QTest::addColumn<PageSetup>("expected");

    QTest::newRow("no keys: the record's defaults") << QByteArray() << PageSetup();
    PageSetup odd;
    odd.name = QStringLiteral("Odd");
    odd.paperWidth = 0.0;  // not a number
    odd.paperHeight = 0.0; // not finite
    odd.marginTop = -2.0;  // taken as it stands
    odd.pagesAcross = 0;   // not an integer
    odd.pagesDown = -3;
    odd.landscape = true;
    QTest::newRow("odd values load as they stand")
        << QByteArray("1\\name=Odd\n1\\paperWidth=wide\n1\\paperHeight=inf\n1\\marginTop=-2\n"
                      "1\\pagesAcross=2.5\n1\\pagesDown=-3\n1\\landscape=true\n")
        << odd;
}

void TestPageSetups::keysAsStoredOrDefaulted()
{
    QFETCH(QByteArray, keys);
    QFETCH(PageSetup, expected);
    QVERIFY(writeText(m_path, "[PageSetups]\nsize=1\n" + keys));
    QCOMPARE(readPageSetups(m_path), QList<PageSetup>{expected});
}

void TestPageSetups::entryKeysStandInRecordOrder()
{
    QVERIFY(writePageSetups(m_path, builtInPageSetups()));
    const QByteArray text = bytesOf(m_path);
    QVERIFY(text.startsWith("[PageSetups]\n"));
    QVERIFY(text.contains("\nsize=23\n"));
    QCOMPARE(entryLines(text, 13), (QList<QByteArray>{
                                       "13\\name=\"Envelope #10, 4.125 x 9.5 in.\"",
                                       "13\\paperWidth=9.5",
                                       "13\\paperHeight=4.125",
                                       "13\\landscape=true",
                                       "13\\marginTop=0",
                                       "13\\marginBottom=0",
                                       "13\\marginLeft=0",
                                       "13\\marginRight=0",
                                       "13\\pagesAcross=1",
                                       "13\\pagesDown=1",
                                       "13\\spaceColumns=0",
                                       "13\\spaceRows=0",
                                       "13\\cutSheets=false",
                                       "13\\isEnvelope=true",
                                       "13\\returnOffLeft=0.375",
                                       "13\\returnOffTop=0.375",
                                       "13\\mailOffLeft=3.75",
                                       "13\\mailOffTop=1.625",
                                   }));
    QCOMPARE(readPageSetups(m_path), builtInPageSetups());
}

void TestPageSetups::shrinkingLeavesLaterKeysUnread()
{
    QList<PageSetup> setups = builtInPageSetups();
    QVERIFY(writePageSetups(m_path, setups));
    setups.removeAt(3);
    QVERIFY(writePageSetups(m_path, setups));
    const QByteArray text = bytesOf(m_path);
    QVERIFY(text.contains("\nsize=22\n"));
    QCOMPARE(entryLines(text, 23).size(), 18);
    QCOMPARE(readPageSetups(m_path), setups);
}

void TestPageSetups::namesSurviveTheFile_data()
{
    QTest::addColumn<QString>("name");

    for (const PageSetup &s : builtInPageSetups())
        if (s.name.startsWith(QLatin1String("Avery")))
            QTest::newRow(qPrintable(s.name)) << s.name;
    QTest::newRow("semicolon and equals") << "a;b=c";
    QTest::newRow("blanks at the ends") << " padded ";
    QTest::newRow("backslash and quote") << "C:\\paper \"best\"";
    QTest::newRow("control characters before digits") << QString::fromLatin1("tab\there\x01"
                                                                            "1");
    QTest::newRow("at signs") << "@String(x)";
    QTest::newRow("outside the BMP") << QString::fromUtf8("Card 😀");
    QTest::newRow("empty") << "";
}

void TestPageSetups::namesSurviveTheFile()
{
    QFETCH(QString, name);
    PageSetup s;
    s.name = name;
    QVERIFY(writePageSetups(m_path, {s}));
    QCOMPARE(readPageSetups(m_path).value(0).name, name);
}

void TestPageSetups::otherContentOfAHandEditStays()
{
    QVERIFY(writeText(m_path, "Loose=1\n\n[PageSetups]\nsize=2\n1\\name=A\n2\\name=B\n3\\name=Stale\n\n"
                              "[Notes]\nWho=me\n"));
    PageSetup c;
    c.name = QStringLiteral("C");
    QVERIFY(writePageSetups(m_path, {c}));
    QSettings file(m_path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Loose")).toString(), QStringLiteral("1"));
    QCOMPARE(file.value(QStringLiteral("Notes/Who")).toString(), QStringLiteral("me"));
    QCOMPARE(file.value(QStringLiteral("PageSetups/3/name")).toString(), QStringLiteral("Stale"));
    QCOMPARE(file.value(QStringLiteral("PageSetups/2/name")).toString(), QStringLiteral("B"));
    QCOMPARE(file.value(QStringLiteral("PageSetups/size")).toString(), QStringLiteral("1"));
    QCOMPARE(readPageSetups(m_path), QList<PageSetup>{c});
}

void TestPageSetups::aFailedWriteSaysSo()
{
    // A folder where the file should be cannot be written, whoever runs the test.
    QVERIFY(QDir().mkpath(m_path));
    QString error;
    QVERIFY(!writePageSetups(m_path, builtInPageSetups(), &error));
    QVERIFY2(error.contains(m_path), qPrintable(error));
    QVERIFY(QDir(m_path).removeRecursively());
}

void TestPageSetups::emptyListWritesSizeZero()
{
    QVERIFY(writePageSetups(m_path, builtInPageSetups()));
    QVERIFY(writePageSetups(m_path, {}));
    QSettings file(m_path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("PageSetups/size")).toString(), QStringLiteral("0"));
    QCOMPARE(readPageSetups(m_path), builtInPageSetups());
}

void TestPageSetups::hugeSizeReadsOnlyWhatIsThere()
{
    QVERIFY(writeText(m_path, "[PageSetups]\nsize=2000000000\n1\\name=One\n3\\name=Three\n"));
    const QList<PageSetup> setups = readPageSetups(m_path);
    QCOMPARE(setups.size(), 3);
    QCOMPARE(setups.at(0).name, QStringLiteral("One"));
    QCOMPARE(setups.at(1), PageSetup());
    QCOMPARE(setups.at(2).name, QStringLiteral("Three"));
}

void TestPageSetups::lengthTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("inches");

    QTest::newRow("number") << "8.5" << 8.5;
    QTest::newRow("unit joined") << "8.5in" << 8.5;
    QTest::newRow("upper-case unit, blanks around") << " 8.5 IN " << 8.5;
    QTest::newRow("decimal comma") << "8,5 in" << 0.0;
    QTest::newRow("unit spelt out") << "8.5 inches" << 0.0;
    QTest::newRow("thousands separator") << "1,000" << 0.0;
    QTest::newRow("negative") << "-0.25 in" << -0.25;
    QTest::newRow("not finite") << "inf" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestPageSetups::lengthTexts()
{
    QFETCH(QString, text);
    QFETCH(double, inches);
    QCOMPARE(parseInches(text), inches);
}

void TestPageSetups::exactTextsKeepTheValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    QTest::newRow("enough decimals") << 0.5 << 1 << "0.5 in";
    QTest::newRow("whole number") << 11.0 << 1 << "11.0 in";
    QTest::newRow("label margin") << 0.125 << 1 << "0.125 in";
    QTest::newRow("A4 width") << 8.268 << 1 << "8.268 in";
    QTest::newRow("more decimals asked for") << 2.75 << 3 << "2.750 in";
}

void TestPageSetups::exactTextsKeepTheValue()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(exactInchesText(value, decimals), text);
    QCOMPARE(parseInches(text), value);
}

void TestPageSetups::nearestRoundsHalvesAwayFromZero()
{
    QCOMPARE(nearestPixel(2.5), 3);
    QCOMPARE(nearestPixel(-2.5), -3);
    QCOMPARE(nearestPixel(2.49), 2);
    QCOMPARE(nearestPixel(1e300), 10000000);
    QCOMPARE(nearestPixel(qQNaN()), 0);
}

QTEST_GUILESS_MAIN(TestPageSetups)
#include "tst_pagesetups.moc"
