#include "holidays/holidayengine.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QSet<QString> typeSet(const QString &words)
{
    const QStringList list = words.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return QSet<QString>(list.cbegin(), list.cend());
}

// The enabled words the main window sets with every religious set switched on.
const char *const kMainWindowTypes = "public,bank,observance,custom,christian,orthodox,jewish,islamic,chinese";

// A small registry: civil rules of three countries, religious rules under US, and the
// shapes that merging, ordering and type words turn on.
void fillFixture(HolidayEngine &engine)
{
    engine.addRule("US", "New Year", "public", "01-01");
    engine.addRule("de", "Neujahr", "public", "01-01");
    engine.addRule("FR", "Jour de l'an", "public", "01-01");
    engine.addRule("DE", "Tag der Arbeit", "public", "05-01");
    engine.addRule("US", "St Joseph the Worker", "christian", "05-01");
    engine.addRule("US", "Easter", "christian", "easter");
    engine.addRule("US", "Easter", "orthodox", "orthodox"); // same day as the West in 2025
    engine.addRule("DE", "Heiligabend", "bank", "12-24");
    engine.addRule("DE", "Muttertag", "observance", "2nd-sun-05");
    engine.addRule("DE", "Reformationstag", "public", "10-31");
    engine.addRule("DE", "Reformationstag", "public", "10-31");
    engine.addRule("US", "Reformationstag", "christian", "10-31");
    engine.addRule("FR", "Reformationstag", "christian", "10-31");
    engine.addRule("US", "Capital Day", "Public", "03-15");
    engine.addRule("JP", "Hinamatsuri", "custom", "03-03");
}

QStringList namesOf(const QList<HolidayOccurrence> &list)
{
    QStringList out;
    for (const HolidayOccurrence &o : list)
        out.append(o.name);
    return out;
}

QStringList typesOf(const QList<HolidayOccurrence> &list)
{
    QStringList out;
    for (const HolidayOccurrence &o : list)
        out.append(o.type);
    return out;
}

QStringList rulesAsText(const HolidayEngine &engine)
{
    QStringList out;
    for (const HolidayRule &r : engine.rules())
        out.append(QStringList{r.country, r.name, r.type, r.rule}.join(QLatin1Char('|')));
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestHolidayEngine : public QObject
{
    Q_OBJECT
private slots:
    void queries_data();
    void queries();
    void yearTableKeepsDatesOutsideItsYear();
    void cacheFollowsEveryChange_data();
    void cacheFollowsEveryChange();
    void countries();
    void removeRulesOfTypeCountsAndKeepsOrder();
    void dataFile_data();
    void dataFile();
    void dataFileReplacesRulesAndNamesNoCountries();
    void unreadableDataFileFallsBack();
    void binaryGarbageLoadsWithoutHarm();

private:
    QTemporaryDir m_dir;
};

void TestHolidayEngine::queries_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("types"); // comma-separated; empty enables every type
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("kinds"); // the types of the date's entries
    QTest::addColumn<bool>("isPublic");

    const QString main = QLatin1String(kMainWindowTypes);
    QTest::newRow("own civil rule only") << "DE" << main << QDate(2025, 1, 1) << QStringList{"Neujahr"}
                                         << QStringList{"public"} << true;
    QTest::newRow("other country") << "fr" << main << QDate(2025, 1, 1) << QStringList{"Jour de l'an"}
                                   << QStringList{"public"} << true;
    QTest::newRow("religious rule of US shows for DE, merged, first type kept")
        << "DE" << main << QDate(2025, 4, 20) << QStringList{"Easter"} << QStringList{"christian"} << false;
    QTest::newRow("western set off: the orthodox rule shows")
        << "DE" << "public,orthodox" << QDate(2025, 4, 20) << QStringList{"Easter"} << QStringList{"orthodox"}
        << false;
    QTest::newRow("civil first, then religious")
        << "DE" << main << QDate(2025, 5, 1) << QStringList{"Tag der Arbeit", "St Joseph the Worker"}
        << QStringList{"public", "christian"} << true;
    QTest::newRow("civil rules never merge; religious ones once")
        << "DE" << main << QDate(2025, 10, 31)
        << QStringList{"Reformationstag", "Reformationstag", "Reformationstag"}
        << QStringList{"public", "public", "christian"} << true;
    QTest::newRow("bank day is a holiday, not a public one")
        << "DE" << main << QDate(2025, 12, 24) << QStringList{"Heiligabend"} << QStringList{"bank"} << false;
    QTest::newRow("observance") << "DE" << main << QDate(2025, 5, 11) << QStringList{"Muttertag"}
                                << QStringList{"observance"} << false;
    QTest::newRow("public only hides bank") << "DE" << "public" << QDate(2025, 12, 24) << QStringList{}
                                            << QStringList{} << false;
    QTest::newRow("public only hides religious") << "DE" << "public" << QDate(2025, 4, 20) << QStringList{}
                                                 << QStringList{} << false;
    QTest::newRow("empty set: capitalised Public shows, not as public")
        << "DE" << "" << QDate(2025, 3, 15) << QStringList{"Capital Day"} << QStringList{"Public"} << false;
    QTest::newRow("lower-case words hide capitalised Public")
        << "US" << main << QDate(2025, 3, 15) << QStringList{} << QStringList{} << false;
    QTest::newRow("empty set: another country's custom rule")
        << "DE" << "" << QDate(2025, 3, 3) << QStringList{"Hinamatsuri"} << QStringList{"custom"} << false;
    QTest::newRow("empty set: civil rules of the current country")
        << "DE" << "" << QDate(2025, 12, 24) << QStringList{"Heiligabend"} << QStringList{"bank"} << false;
    QTest::newRow("empty country: no civil rule") << "" << main << QDate(2025, 1, 1) << QStringList{}
                                                  << QStringList{} << false;
    QTest::newRow("empty country: religious rules stay")
        << "" << main << QDate(2025, 10, 31) << QStringList{"Reformationstag"} << QStringList{"christian"} << false;
    QTest::newRow("day without holidays") << "DE" << main << QDate(2025, 7, 7) << QStringList{} << QStringList{}
                                          << false;
    QTest::newRow("invalid date") << "DE" << main << QDate() << QStringList{} << QStringList{} << false;
}

void TestHolidayEngine::queries()
{
    QFETCH(QString, country);
    QFETCH(QString, types);
    QFETCH(QDate, date);
    QFETCH(QStringList, names);
    QFETCH(QStringList, kinds);
    QFETCH(bool, isPublic);
    HolidayEngine engine;
    fillFixture(engine);
    engine.setCountry(country);
    engine.setEnabledTypes(typeSet(types));
    QCOMPARE(engine.holidaysOn(date), names);
    QCOMPARE(engine.holidayNames(date), names.value(0));
    QCOMPARE(engine.isPublicHoliday(date), isPublic);
    const HolidayYearMap year = engine.holidaysOfYear(date.isValid() ? date.year() : 0);
    QCOMPARE(namesOf(year.value(date)), names);
    QCOMPARE(typesOf(year.value(date)), kinds);
}

void TestHolidayEngine::yearTableKeepsDatesOutsideItsYear()
{
    HolidayEngine engine;
    engine.addRule("US", "Late", "public", "easter+300"); // 2025: 2026-02-14; 2026: 2027-01-30
    QVERIFY(engine.holidaysOfYear(2025).contains(QDate(2026, 2, 14)));
    // The date's own year decides what a date query sees.
    QVERIFY(engine.holidaysOn(QDate(2026, 2, 14)).isEmpty());
    QCOMPARE(engine.holidaysOfYear(2026).keys(), QList<QDate>{QDate(2027, 1, 30)});

    // A year without holidays is an empty table, not a missing one.
    engine.setCountry("ZZ");
    QVERIFY(engine.holidaysOfYear(2025).isEmpty());
    QVERIFY(engine.holidaysOn(QDate(2025, 12, 25)).isEmpty());
    QCOMPARE(HolidayEngine().countryCodes(), QStringList());
    QVERIFY(HolidayEngine().holidaysOn(QDate(2025, 1, 1)).isEmpty());
}

void TestHolidayEngine::cacheFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("addRule") << "addRule" << QDate(2025, 7, 4) << QStringList{"Independence Day", "Extra"};
    QTest::newRow("setCountry") << "setCountry" << QDate(2025, 10, 3) << QStringList{"Einheit"};
    QTest::newRow("setCountry to the same") << "setCountry US" << QDate(2025, 7, 4)
                                            << QStringList{"Independence Day"};
    QTest::newRow("setEnabledTypes") << "setEnabledTypes" << QDate(2025, 7, 4) << QStringList{};
    QTest::newRow("removeRulesOfType") << "removeRulesOfType" << QDate(2025, 7, 4) << QStringList{};
    QTest::newRow("loadHolidaysFile") << "loadHolidaysFile" << QDate(2025, 7, 4) << QStringList{"From file"};
    QTest::newRow("addCountry keeps the tables") << "addCountry" << QDate(2025, 7, 4)
                                                 << QStringList{"Independence Day"};
}

void TestHolidayEngine::cacheFollowsEveryChange()
{
    QFETCH(QString, change);
    QFETCH(QDate, date);
    QFETCH(QStringList, names);
    HolidayEngine engine;
    engine.addRule("US", "Independence Day", "public", "07-04");
    engine.addRule("DE", "Einheit", "public", "10-03");
    // Fill the tables of both dates' years first, so a stale cache would show.
    QCOMPARE(engine.holidaysOn(QDate(2025, 7, 4)), QStringList{"Independence Day"});
    QVERIFY(engine.holidaysOn(QDate(2025, 10, 3)).isEmpty());
    if (change == QLatin1String("addRule")) {
        engine.addRule("us", "Extra", "public", "07-04");
    } else if (change == QLatin1String("setCountry")) {
        engine.setCountry("de");
    } else if (change == QLatin1String("setCountry US")) {
        engine.setCountry("US");
    } else if (change == QLatin1String("setEnabledTypes")) {
        engine.setEnabledTypes({QStringLiteral("bank")});
    } else if (change == QLatin1String("removeRulesOfType")) {
        QCOMPARE(engine.removeRulesOfType("public"), 2);
    } else if (change == QLatin1String("loadHolidaysFile")) {
        const QString path = m_dir.filePath("cache.csv");
        QVERIFY(writeFile(path, "country,name,type,rule\nUS,From file,public,07-04\n"));
        QVERIFY(engine.loadHolidaysFile(path));
    } else if (change == QLatin1String("addCountry")) {
        engine.addCountry("US", "United States");
    }
    QCOMPARE(engine.holidaysOn(date), names);
}

void TestHolidayEngine::countries()
{
    HolidayEngine engine;
    engine.addRule("us", "a", "public", "01-01");
    engine.addRule("de", "b", "public", "01-01");
    engine.addRule("DE", "c", "public", "01-02");
    engine.addRule("CA", "d", "christian", "01-03");
    engine.addCountry("de", "Germany");
    engine.addCountry("GB", "United Kingdom"); // named but without rules
    QCOMPARE(engine.rules().at(1).country, QStringLiteral("DE"));
    QCOMPARE(engine.countryCodes(), (QStringList{"CA", "DE", "US"}));
    QCOMPARE(engine.countryName("de"), QStringLiteral("Germany"));
    QCOMPARE(engine.countryName("zz"), QStringLiteral("zz"));
    QCOMPARE(engine.countryName("GB"), QStringLiteral("United Kingdom"));
    engine.addCountry("DE", "Deutschland");
    QCOMPARE(engine.countryName("DE"), QStringLiteral("Deutschland"));
    QCOMPARE(engine.country(), QStringLiteral("US"));
    engine.setCountry("de");
    QCOMPARE(engine.country(), QStringLiteral("DE"));
    QCOMPARE(engine.currentCountry(), QStringLiteral("DE"));
}

void TestHolidayEngine::removeRulesOfTypeCountsAndKeepsOrder()
{
    HolidayEngine engine;
    engine.addRule("US", "a", "custom", "01-01");
    engine.addRule("US", "b", "public", "01-02");
    engine.addRule("US", "c", "Custom", "01-03");
    engine.addRule("US", "d", "custom", "01-04");
    engine.addRule("US", "e", "public", "01-05");
    QCOMPARE(engine.removeRulesOfType("custom"), 2);
    QCOMPARE(rulesAsText(engine),
             (QStringList{"US|b|public|01-02", "US|c|Custom|01-03", "US|e|public|01-05"}));
    QCOMPARE(engine.removeRulesOfType("custom"), 0);
}

void TestHolidayEngine::dataFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rules"); // country|name|type|rule
    const QStringList one{"US|A|public|01-01"};
    QTest::newRow("header, comments and blanks only")
        << QByteArray("# holidays\n\ncountry,name,type,rule\n   \n# end\n") << QStringList{};
    QTest::newRow("first row is taken as the header")
        << QByteArray("XX,lost,public,01-01\nUS,A,public,01-01\n") << one;
    QTest::newRow("comments and blanks before the header")
        << QByteArray("\n  # note\n\nheader\nUS,A,public,01-01\n") << one;
    QTest::newRow("hash after a field is text")
        << QByteArray("h\nUS,A #1,public,01-01 # x\n") << QStringList{"US|A #1|public|01-01 # x"};
    QTest::newRow("fields trimmed, country upper-cased")
        << QByteArray("h\n\t de ,  Neujahr\xC2\xA0,\tpublic , 01-01 \xC2\xA0\n") << QStringList{"DE|Neujahr|public|01-01"};
    QTest::newRow("quoted comma splits")
        << QByteArray("h\nUS,\"Hello, World\",public,01-01\n") << QStringList{"US|\"Hello|World\"|public"};
    QTest::newRow("three fields skipped, five load from four")
        << QByteArray("h\nUS,Short,public\nUS,A,public,01-01,extra\nUS,B,public,01-02,\n")
        << QStringList{"US|A|public|01-01", "US|B|public|01-02"};
    QTest::newRow("empty fields count") << QByteArray("h\n,,,\n") << QStringList{"|||"};
    QTest::newRow("CRLF") << QByteArray("h\r\nUS,A,public,01-01\r\n\r\n") << one;
    QTest::newRow("no newline at the end") << QByteArray("h\nUS,A,public,01-01") << one;
    QTest::newRow("duplicate rows both load")
        << QByteArray("h\nUS,A,public,01-01\nUS,A,public,01-01\n") << QStringList{one.at(0), one.at(0)};
    QTest::newRow("type keeps its case") << QByteArray("h\nUS,A,Public,01-01\n") << QStringList{"US|A|Public|01-01"};
    // Were the mark kept, "# c" would not be a comment but the header.
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF# c\nXX,header,public,01-01\nUS,\xC3\x84,public,01-01\n")
        << QStringList{QString::fromUtf8("US|\xC3\x84|public|01-01")};
    QString utf16 = QStringLiteral("h\nUS,") + QChar(0x00DC) + QStringLiteral(",public,01-01\n");
    QByteArray utf16Bytes("\xFF\xFE", 2);
    utf16Bytes.append(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
    QTest::newRow("UTF-16 byte-order mark") << utf16Bytes << QStringList{QStringLiteral("US|") + QChar(0x00DC) + "|public|01-01"};
}

void TestHolidayEngine::dataFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rules);
    const QString path = m_dir.filePath("holidays.csv");
    QVERIFY(writeFile(path, bytes));
    HolidayEngine engine;
    QVERIFY(engine.loadHolidaysFile(path));
    QCOMPARE(rulesAsText(engine), rules);
}

void TestHolidayEngine::dataFileReplacesRulesAndNamesNoCountries()
{
    const QString path = m_dir.filePath("replace.csv");
    QVERIFY(writeFile(path, "country,name,type,rule\nfr,F\xC3\xAAte,public,07-14\n"));
    HolidayEngine engine;
    engine.addCountry("DE", "Germany");
    engine.addRule("DE", "Neujahr", "public", "01-01");
    engine.setCountry("FR");
    engine.setEnabledTypes({QStringLiteral("public")});
    QVERIFY(engine.loadHolidaysFile(path));
    QCOMPARE(engine.countryCodes(), QStringList{"FR"});
    QCOMPARE(engine.countryName("FR"), QStringLiteral("FR"));
    QCOMPARE(engine.country(), QStringLiteral("FR"));
    QCOMPARE(engine.enabledTypes(), QSet<QString>{"public"});
    QCOMPARE(engine.holidaysOn(QDate(2025, 7, 14)), QStringList{QString::fromUtf8("F\xC3\xAAte")});
}

void TestHolidayEngine::unreadableDataFileFallsBack()
{
    // A folder where the file should be: it exists, but cannot be opened as one.
    const QString path = m_dir.filePath("folder.csv");
    QVERIFY(QDir().mkpath(path));
    HolidayEngine engine;
    engine.addRule("US", "Stale", "public", "01-01");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\\[holidays\\] cannot open %1: .+; using the built-in tables$")
                                                .arg(QRegularExpression::escape(path))));
    QVERIFY(!engine.loadHolidaysFile(path));
    HolidayEngine builtIn;
    builtIn.loadBuiltInHolidays();
    QCOMPARE(rulesAsText(engine), rulesAsText(builtIn));
}

void TestHolidayEngine::binaryGarbageLoadsWithoutHarm()
{
    QByteArray bytes("garbage ");
    quint32 seed = 12345;
    for (int i = 0; i < 64 * 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes.append(char(seed >> 24));
    }
    bytes.append("\nUS,After,public,01-01\n");
    const QString path = m_dir.filePath("garbage.csv");
    QVERIFY(writeFile(path, bytes));
    HolidayEngine engine;
    QVERIFY(engine.loadHolidaysFile(path));
    QCOMPARE(engine.rules().constLast().name, QStringLiteral("After"));
    for (const QString &code : engine.countryCodes()) {
        engine.setCountry(code);
        engine.holidaysOfYear(2025);
    }
    engine.setCountry("US");
    const QStringList names = engine.holidaysOn(QDate(2025, 1, 1));
    QVERIFY(!names.isEmpty());
    QCOMPARE(names.constLast(), QStringLiteral("After"));
}

QTEST_APPLESS_MAIN(TestHolidayEngine)
#include "tst_holidayengine.moc"
