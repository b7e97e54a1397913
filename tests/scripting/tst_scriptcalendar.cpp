/*
 * Runs calendar functions of the script API against a real document file and checks the answers in
 * memory, through Lua and in the file. Each test starts from a fresh document whose item ids are
 * published as Lua globals, so scripts can name the items directly. A replaceable clock makes
 * "today" a plain member that a data row can move. The writing tests treat one evaluation as a
 * unit: its changes are saved together, undone together, or dropped together when the script or
 * the save fails.
 */
#include "scriptfixture.h"

#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "scripting/luaruleengine.h"
#include "scripting/scripteditfailure.h"
#include "scripting/scriptclock.h"
#include "storage/larkdocumentaccess.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The calendar side of items through scripts. Every test has a document
// with these items, the clock on Wednesday 2024-03-13:
//   A  an appointment on 2024-03-04 at 09:30
//   B  a value in a text folder only
//   C  an appointment on 2024-03-04 without a time
//   W  an appointment on 2024-03-04, weekly
//   D  done
class TestScriptCalendar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void reads_data();
    void reads();
    void detailLimits_data();
    void detailLimits();
    void carryForwardWithoutValue();
    void writesAreSavedAndUndoneTogether();
    void refusedWriteFailsTheEvaluation();
    void failedScriptChangesNothing();

private:
    QString evaluate(const QString &script, QString *error = nullptr);
    // Returns the first column of the first row as text, or a null value when there is no row, the
    // column is NULL or the query fails.
    QVariant fileValue(const QString &sql);
    LarkGid addItem(const QString &text, LarkGid folder, const QString &value,
                    const FolderValueDetails &details = FolderValueDetails());

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path;
    // An id of 0 means "no item"; init relies on that to notice a failed insertion.
    LarkGid m_a = 0, m_b = 0, m_c = 0, m_w = 0, m_d = 0;
    LarkGid m_textFolder = 0;
    QDate m_today;
};

void TestScriptCalendar::initTestCase()
{
    installScriptApi();
    // The clock reads m_today on every call, so assigning the member is enough to move the date.
    // The fixed noon keeps the day clear of midnight.
    ScriptClock::setClock([this] { return QDateTime(m_today, QTime(12, 0)); });
}

void TestScriptCalendar::cleanupTestCase()
{
    // The installed clock refers to this object, so it is removed before the object goes away.
    ScriptClock::setClock(nullptr);
}

// Returns 0 as soon as a step fails. Folder 0 means an item without a folder value, in which case
// value is not used.
LarkGid TestScriptCalendar::addItem(const QString &text, LarkGid folder, const QString &value,
                                    const FolderValueDetails &details)
{
    const LarkGid gid = m_doc->insertItem(0, LarkDocument::InsertPlace::After, text);
    if (!gid || (folder && !m_doc->setFolderValueText(gid, folder, value)))
        return 0;
    if (!details.isEmpty()) {
        // The model and the file are changed in the same edit, and the result of the save is
        // passed back so that the edit can report a failure.
        const bool ok = LarkDocumentAccess::runUndoableEdit(*m_doc, [&] {
            LarkDocumentAccess::model(*m_doc).setFolderValueDetails(gid, folder, details);
            return LarkDocumentAccess::db(*m_doc).saveFolderValue(gid, folder, value, details);
        });
        if (!ok)
            return 0;
    }
    return gid;
}

void TestScriptCalendar::init()
{
    m_today = QDate(2024, 3, 13);
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
    m_doc = std::make_unique<LarkDocument>();
    m_path = m_dir->filePath(QStringLiteral("calendar.lkb"));
    QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
    m_doc->scriptEngine.start();

    for (auto it = m_doc->model().folders.constBegin(); it != m_doc->model().folders.constEnd(); ++it) {
        // Takes the first text folder that the new document brings along. The test for 0 keeps
        // later matches from replacing it.
        if (it.value().type == LarkFolder::Text && !m_textFolder)
            m_textFolder = it.key();
    }
    QVERIFY(m_textFolder);
    // The base date 2024-03-04 is a Monday, so it fits the pattern, and the occurrences around the
    // test date are March 11 and 18.
    FolderValueDetails weekly;
    weekly.recurring_type = FolderValueDetails::Weekly;
    weekly.recurring_interval = 1;
    weekly.recurring_pattern = 1; // Mondays
    m_a = addItem(QStringLiteral("A"), 4, QStringLiteral("2024-03-04T09:30:00"));
    m_b = addItem(QStringLiteral("B"), m_textFolder, QStringLiteral("text"));
    m_c = addItem(QStringLiteral("C"), 4, QStringLiteral("2024-03-04"));
    m_w = addItem(QStringLiteral("W"), 4, QStringLiteral("2024-03-04"), weekly);
    m_d = addItem(QStringLiteral("D"), 0, QString());
    QVERIFY(m_a && m_b && m_c && m_w && m_d);
    QVERIFY(LarkDocumentAccess::runUndoableEdit(*m_doc, [&] {
        LarkDocumentAccess::model(*m_doc).mutableItem(m_d)->done = true;
        return LarkDocumentAccess::db(*m_doc).updateItemDone(m_d, 1);
    }));
    // Building the items leaves undo data behind. Without this, the tests that expect no undo
    // after a failed script would find the one from here.
    m_doc->clearUndoSnapshot();
    // Lua globals outlast an evaluation, so these names stay valid for the scripts of the test
    // that follows. T is the text folder.
    QVERIFY(m_doc->scriptEngine
                .evaluate(QStringLiteral("A, B, C, W, D, T = %1, %2, %3, %4, %5, %6")
                              .arg(m_a)
                              .arg(m_b)
                              .arg(m_c)
                              .arg(m_w)
                              .arg(m_d)
                              .arg(m_textFolder),
                          0, 0)
                .ok);
}

void TestScriptCalendar::cleanup()
{
    m_doc.reset();
    m_host.reset();
    m_dir.reset();
    // init picks a folder only while this is 0, so a leftover id from the previous document would
    // be used again.
    m_textFolder = 0;
}

QString TestScriptCalendar::evaluate(const QString &script, QString *error)
{
    return evaluateText(*m_doc, script, error);
}

// Opens its own read-only connection, which sees committed data only. A change that the document
// still holds in an open transaction would not show up here.
QVariant TestScriptCalendar::fileValue(const QString &sql)
{
    sqlite3 *db = nullptr;
    QVariant value;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_type(statement, 0) == SQLITE_NULL
            ? QVariant()
            : QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))));
    }
    // Both calls accept a null pointer, so they also fit the paths where opening or preparing
    // failed. The statement has to be finalised before its connection can close.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

void TestScriptCalendar::reads_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");

    const QDate today(2024, 3, 13);
    // B has a value in the text folder but none in folder 4, so it counts as undated: 0 and an
    // empty string.
    QTest::newRow("text value: no date") << today << "has_contain_date(B) .. '/' .. get_contain_date(B)" << "0/";
    QTest::newRow("dated") << today << "has_contain_date(A) .. '/' .. get_contain_date(A)"
                           << "1/2024-03-04T09:30:00";
    QTest::newRow("missing item") << today << "has_contain_date(99999) .. get_contain_date(99999)" << "0";
    QTest::newRow("copy from nothing") << today << "copy_date_folder_value(4, 24, B) .. '/' .. get_contain_date(B)"
                                       << "0/";
    QTest::newRow("recurring type") << today << "get_item_recurring_type(W)" << "2";
    // An explicit nil is not the same as leaving the folder out: it is taken as folder 0, which
    // has no recurrence.
    QTest::newRow("recurring type of folder 0") << today << "get_item_recurring_type(W, nil)" << "0";
    QTest::newRow("folder recurring type") << today << "get_folder_recurring_type(4)" << "0";
    QTest::newRow("time of day") << today << "get_dayview_item_time(A)" << "09:30";
    QTest::newRow("date only") << today << "get_dayview_item_time(C)" << "";
    // A day in the middle of a leap-year February gives the first and last day of its month, here
    // the 29th.
    QTest::newRow("tickler range") << QDate(2024, 2, 17) << "table.concat({get_tickler_date_range()}, ',')"
                                   << "2024-02-01,2024-02-29";
    QTest::newRow("calendar date") << today << "get_current_calendar_date()" << "2024-03-13";
    // Assigning to x cannot tell nil from no value at all, so select('#', ...) counts the returned
    // values. The first half is true, which makes the count 0 the result.
    QTest::newRow("set calendar date gives nothing")
        << today << "local x = set_current_calendar_date('2024-01-01'); return x == nil and "
                    "select('#', set_current_calendar_date('2024-01-01'))"
        << "0";
    QTest::newRow("weekly next") << today << "get_next_recurring_date(W)" << "2024-03-18";
    QTest::newRow("weekly prev") << today << "get_prev_recurring_date(W, 4)" << "2024-03-11";
    // The next date includes today: on Monday March 18 the answer is the 18th, not the 25th.
    QTest::newRow("weekly next on the day") << QDate(2024, 3, 18) << "get_next_recurring_date(W)" << "2024-03-18";
    // Before the series begins, the next date is its base date and there is no previous one.
    QTest::newRow("weekly before the base") << QDate(2024, 1, 1)
                                            << "get_next_recurring_date(W) .. '/' .. get_prev_recurring_date(W)"
                                            << "2024-03-04/";
    // A value without recurrence counts as a single occurrence. On March 13 its date of March 4 is
    // past, so it is the previous date and there is no next one.
    QTest::newRow("plain next") << today << "get_next_recurring_date(C)" << "";
    QTest::newRow("plain prev") << today << "get_prev_recurring_date(C)" << "2024-03-04";
    QTest::newRow("no value") << today << "get_next_recurring_date(B) .. get_prev_recurring_date(B)" << "";
    QTest::newRow("alarm context") << today << "get_alarm_item() .. ',' .. get_alarm_folder_id()" << "0,0";
    // A, C and W have a value in folder 4; B and D do not.
    QTest::newRow("tickler items") << today << "#get_tickler_items(4)" << "3";
    // 260 is 256 + 4, so the low 8 bits leave 4.
    QTest::newRow("tickler colour, low 8 bits") << today << "set_tickler_color(4, 260); return get_tickler_color(4)"
                                                << "4";
    QTest::newRow("tickler display") << today
                                     << "set_item_show_in_tickler(4, true); return is_item_show_in_tickler(4)"
                                     << "true";
    QTest::newRow("unknown folder") << today << "get_tickler_color(99999) .. tostring(is_item_show_in_tickler(5))"
                                    << "0false";
}

void TestScriptCalendar::reads()
{
    QFETCH(QDate, today);
    QFETCH(QString, expression);
    QFETCH(QString, result);
    // Has to be set before the script runs, because the clock hands it out during the evaluation.
    m_today = today;
    QString error;
    // Rows that need several statements bring their own return; the plain expressions get one in
    // front.
    const QString script =
        expression.contains(QLatin1String("return")) ? expression : QStringLiteral("return ") + expression;
    QCOMPARE(evaluate(script, &error), result);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Out-of-range values are clamped, not refused: warnings to 0 to 2047, and a carry forward of 40
// to 31.
void TestScriptCalendar::detailLimits_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("stored");

    QTest::newRow("warning above the limit") << "set_advance_warning_days(4, A, 5000)" << "advance_warning" << 2047;
    // Shows that the limit applies before the number is narrowed: cut to 32 bits first, 2^32 + 5
    // would be stored as 5.
    QTest::newRow("warning past 32 bits") << "set_advance_warning_days(4, A, 2^32 + 5)" << "advance_warning" << 2047;
    QTest::newRow("warning below 0") << "set_advance_warning_days(4, A, -3)" << "advance_warning" << 0;
    QTest::newRow("warning by folder name") << "set_advance_warning_days('appointments', A, 12)"
                                            << "advance_warning" << 12;
    QTest::newRow("carry forward") << "set_carry_forward(4, A, 40)" << "carry_forward" << 31;
}

void TestScriptCalendar::detailLimits()
{
    QFETCH(QString, call);
    QFETCH(QString, column);
    QFETCH(int, stored);
    QString error;
    // The setters return 1 even when the value was clamped.
    QCOMPARE(evaluate(QStringLiteral("return ") + call, &error), QStringLiteral("1"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const FolderValueDetails details = m_doc->model().folderValueDetails(m_a, 4);
    QCOMPARE(column == QLatin1String("carry_forward") ? details.carry_forward : details.advance_warning, stored);
    // The stored number is compared in three places: the model above, the file here and the script
    // getter below.
    QCOMPARE(fileValue(QStringLiteral("SELECT %1 FROM item_folder_values WHERE item_gid=%2 AND folder_gid=4")
                           .arg(column)
                           .arg(m_a))
                 .toInt(),
             stored);
    QCOMPARE(evaluate(QStringLiteral("return get_%1(4, A)")
                          .arg(column == QLatin1String("carry_forward") ? QStringLiteral("carry_forward")
                                                                        : QStringLiteral("advance_warning_days"))),
             QString::number(stored));
    // An unknown item and item 0 both give 0 and no error, so the joined result is "00".
    QCOMPARE(evaluate(QStringLiteral("return set_advance_warning_days(4, 99999, 1) .. set_carry_forward(4, 0, 1)")),
             QStringLiteral("00"));
}

// B has no value in folder 4, so the setter has to make a row just to hold the detail. That row
// must not make B look dated.
void TestScriptCalendar::carryForwardWithoutValue()
{
    QCOMPARE(evaluate(QStringLiteral("return set_carry_forward(4, B, 40)")), QStringLiteral("1"));
    const FolderValueDetails details = m_doc->model().folderValueDetails(m_b, 4);
    QCOMPARE(details.carry_forward, 31);
    QCOMPARE(details.advance_warning, 0);
    QVERIFY(!m_doc->model().folderValue(m_b, 4).isValid());
    const QString row = QStringLiteral("SELECT %1 FROM item_folder_values WHERE item_gid=%2 AND folder_gid=4");
    // The file holds a row with empty text rather than NULL, while the model reports no value for
    // the same pair.
    QCOMPARE(fileValue(row.arg(QStringLiteral("value")).arg(m_b)), QVariant(QStringLiteral("")));
    QCOMPARE(fileValue(row.arg(QStringLiteral("carry_forward")).arg(m_b)).toInt(), 31);
}

void TestScriptCalendar::writesAreSavedAndUndoneTogether()
{
    // Counts notifications: five writes in one script must lead to a single dataChanged.
    QSignalSpy changed(m_doc.get(), &LarkDocument::dataChanged);
    QString error;
    // Without a second argument set_item_done flips the state here: D starts as done and ends as
    // not done. C is set explicitly.
    evaluate(QStringLiteral("set_advance_warning_days(4, A, 5); set_carry_forward(4, C, 3); "
                            "set_tickler_color(4, 7); set_item_done(D); set_item_done(C, true)"),
             &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(changed.count(), 1);

    // Compares model and file with either the changed or the starting state. D is the inverted
    // one, since it is done at the start.
    auto check = [&](bool changedState) {
        const LarkModel &m = m_doc->model();
        QCOMPARE(m.folderValueDetails(m_a, 4).advance_warning, changedState ? 5 : 0);
        QCOMPARE(m.folderValueDetails(m_c, 4).carry_forward, changedState ? 3 : 0);
        QCOMPARE(int(m.folder(4)->tickler_color), changedState ? 7 : 0);
        QCOMPARE(m.item(m_d)->done, !changedState);
        QCOMPARE(m.item(m_c)->done, changedState);
        QCOMPARE(fileValue(QStringLiteral("SELECT tickler_color FROM folders WHERE gid=4")).toInt(),
                 changedState ? 7 : 0);
        QCOMPARE(fileValue(QStringLiteral("SELECT done FROM items WHERE gid=%1").arg(m_d)).toInt(),
                 changedState ? 0 : 1);
    };
    check(true);

    // One undo takes every change of the rule back, in the file too.
    QVERIFY(m_doc->performUndo());
    check(false);
    // A second undo takes back the first one, so it acts as a redo and the changes are there
    // again.
    QVERIFY(m_doc->performUndo());
    check(true);

    // Opening the file afresh discards what was in memory, so this check can pass only on saved
    // data.
    m_doc->close();
    QVERIFY(m_doc->open(m_path));
    check(true);
}

void TestScriptCalendar::refusedWriteFailsTheEvaluation()
{
    // Makes SQLite refuse updates of the done column. The warning in the script below does not
    // touch that column, so the evaluation fails with one write already made.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*m_doc).connection(),
                          "CREATE TRIGGER refuse BEFORE UPDATE OF done ON items "
                          "BEGIN SELECT RAISE(ABORT, 'the disk said no'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    QString error;
    evaluate(QStringLiteral("set_advance_warning_days(4, A, 5); set_item_done(C, true)"), &error);
    // The script's caller gets the general save error, while the database's own message goes to
    // the host's log.
    QCOMPARE(error, scriptSaveFailedText());
    QVERIFY2(m_host->lines.join(QLatin1Char('\n')).contains(QLatin1String("the disk said no")),
             qPrintable(m_host->lines.join(QLatin1Char('\n'))));
    // The first write must be taken back as well, in memory and in the file, although it was not
    // the one refused.
    QCOMPARE(m_doc->model().folderValueDetails(m_a, 4).advance_warning, 0);
    QVERIFY(!m_doc->model().item(m_c)->done);
    QCOMPARE(fileValue(QStringLiteral("SELECT advance_warning FROM item_folder_values WHERE item_gid=%1 AND "
                                      "folder_gid=4")
                           .arg(m_a))
                 .toInt(),
             0);
    // A failed evaluation must not offer an undo step, since there is nothing left to take back.
    QVERIFY(!m_doc->undoAvailable);
}

// Here the saves are not refused; the script itself raises an error after two writes, and both
// have to disappear.
void TestScriptCalendar::failedScriptChangesNothing()
{
    QString error;
    evaluate(QStringLiteral("set_item_done(C, true); set_tickler_color(4, 9); error('stop')"), &error);
    QVERIFY(error.contains(QLatin1String("stop")));
    QVERIFY(!m_doc->model().item(m_c)->done);
    QCOMPARE(int(m_doc->model().folder(4)->tickler_color), 0);
    QCOMPARE(fileValue(QStringLiteral("SELECT done FROM items WHERE gid=%1").arg(m_c)).toInt(), 0);
    QVERIFY(!m_doc->undoAvailable);

    QCOMPARE(evaluate(QStringLiteral("return get_multi_day_appointment_days(A)")), QStringLiteral("0"));
    // Leaving the second argument out is allowed, as the line above shows, but an explicit nil is
    // an argument error. This differs from get_item_recurring_type, which accepts nil.
    evaluate(QStringLiteral("local days = get_multi_day_appointment_days(A, nil)"), &error);
    QVERIFY2(error.contains(QLatin1String("bad argument #2 to 'get_multi_day_appointment_days'")),
             qPrintable(error));
}

QTEST_GUILESS_MAIN(TestScriptCalendar)
#include "tst_scriptcalendar.moc"
