/*
 * Checks how custom holidays are read from and written to an INI file, and the month-day text made
 * from one. Each file test works in its own temporary folder: it fills the file through QSettings
 * or writeCustomHolidays, then reads it back through readCustomHolidays or another QSettings.
 * Writers built on QSettings sit in an inner block, because their destructor puts the data on disk
 * before the read.
 */
#include "settings/customholidays.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using Entries = QList<QStringList>; // group, name, month, day

class TestCustomHolidays : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsOnlySoundEntries_data();
    void readsOnlySoundEntries();
    void savingRenumbersAndRoundTrips();
    void aFailedWriteKeepsTheFile();
    void ruleTextHasTwoDigits();
};

// The columns hold text as it stands in the file, so a row can give a month such as "abc". An
// empty count means that no Count key is written at all.
void TestCustomHolidays::readsOnlySoundEntries_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("month 13 skipped")
        << "3" << Entries{{"H0", "A", "1", "2"}, {"H1", "B", "13", "2"}, {"H2", "C", "12", "31"}}
        << QStringList{"A", "C"};
    QTest::newRow("day not checked against the month")
        << "1" << Entries{{"H0", "Leap", "2", "30"}} << QStringList{"Leap"};
    QTest::newRow("empty name, day 0, non-numeric month")
        << "3" << Entries{{"H0", "", "1", "1"}, {"H1", "X", "1", "0"}, {"H2", "Y", "abc", "1"}} << QStringList{};
    QTest::newRow("groups beyond the count ignored")
        << "1" << Entries{{"H0", "A", "1", "1"}, {"H1", "B", "1", "1"}} << QStringList{"A"};
    // The count only bounds the group numbers, so reading need not step through two billion of
    // them. H2 comes before H10 because 2 is less than 10, although "H10" sorts first as text.
    QTest::newRow("huge count, two groups, in number order")
        << "2000000000" << Entries{{"H10", "Second", "3", "3"}, {"H2", "First", "1", "1"}}
        << QStringList{"First", "Second"};
    QTest::newRow("no count") << "" << Entries{{"H0", "A", "1", "1"}} << QStringList{};
}

void TestCustomHolidays::readsOnlySoundEntries()
{
    QFETCH(QString, count);
    QFETCH(Entries, entries);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x_holidays.ini"));
    {
        QSettings file(path, QSettings::IniFormat);
        if (!count.isEmpty())
            file.setValue(QStringLiteral("Count"), count);
        for (const QStringList &e : entries) {
            file.beginGroup(e[0]);
            file.setValue(QStringLiteral("Name"), e[1]);
            file.setValue(QStringLiteral("Month"), e[2]);
            file.setValue(QStringLiteral("Day"), e[3]);
            file.endGroup();
        }
    }
    QStringList got;
    for (const CustomHoliday &h : readCustomHolidays(path))
        got << h.name;
    QCOMPARE(got, names);
}

void TestCustomHolidays::savingRenumbersAndRoundTrips()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x_holidays.ini"));
    {
        QSettings file(path, QSettings::IniFormat);
        // Both leftovers must go: a stray top-level key, and group H7, which a list of two would
        // not overwrite since it uses H0 and H1.
        file.setValue(QStringLiteral("Stray"), 1);
        file.setValue(QStringLiteral("H7/Name"), QStringLiteral("Old"));
    }
    const QList<CustomHoliday> list{{QStringLiteral("Founders' Day"), 7, 5}, {QStringLiteral("Feb 30"), 2, 30}};
    QVERIFY(writeCustomHolidays(path, list));
    QCOMPARE(readCustomHolidays(path), list);

    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Count")).toInt(), 2);
    QCOMPARE(file.childGroups(), (QStringList{"H0", "H1"}));
    QVERIFY(!file.contains(QStringLiteral("Stray")));

    // An empty list is valid input: the write succeeds and removes H0 and H1.
    QVERIFY(writeCustomHolidays(path, {}));
    QSettings empty(path, QSettings::IniFormat);
    QCOMPARE(empty.value(QStringLiteral("Count")).toInt(), 0);
    QVERIFY(empty.childGroups().isEmpty());
}

void TestCustomHolidays::aFailedWriteKeepsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x_holidays.ini"));
    QVERIFY(writeCustomHolidays(path, {{QStringLiteral("Kept"), 1, 1}}));
    // Neither the folder nor the file can be written now, which blocks a write in place as well as
    // a replacement by a new file.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner);
    QString error;
    const bool written = writeCustomHolidays(path, {{QStringLiteral("Lost"), 2, 2}}, &error);
    // The rights come back before any check can leave the function, so the temporary folder can be
    // deleted.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written)
        QSKIP("the file system lets this user write anyway");
    QVERIFY(error.contains(path));
    // value(0) gives an empty entry for an empty list, so a lost file fails the comparison instead
    // of asserting.
    QCOMPARE(readCustomHolidays(path).value(0).name, QStringLiteral("Kept"));
}

void TestCustomHolidays::ruleTextHasTwoDigits()
{
    QCOMPARE(customHolidayRule({QStringLiteral("x"), 7, 5}), QStringLiteral("07-05"));
    QCOMPARE(customHolidayRule({QStringLiteral("x"), 12, 31}), QStringLiteral("12-31"));
}

QTEST_GUILESS_MAIN(TestCustomHolidays)
#include "tst_customholidays.moc"
