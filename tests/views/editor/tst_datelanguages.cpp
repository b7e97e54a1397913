// One date form in every place the program chooses it: a date cell in the
// default format, the cell editor (what it shows and what it reads), the
// status-bar clock and a printed date all follow the interface language, and
// what is stored stays "yyyy-MM-dd".

#include "items/values/datetext.h"
#include "printing/printtexts.h"
#include "views/editor/larkcelleditor.h"
#include "views/grid/foldercells.h"
#include "views/window/larkstatusbar.h"
#include "widgets/kwdateedit.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

class TestDateLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setDateTextLanguage(QStringLiteral("en")); }

    void oneFormEverywhere_data();
    void oneFormEverywhere();
    void editorReads_data();
    void editorReads();
};

void TestDateLanguages::oneFormEverywhere_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");       // 2026-12-22 as the language writes it
    QTest::addColumn<QString>("clockPattern"); // today's date at the head of the clock

    QTest::newRow("en") << "en" << "12/22/26" << "M/d/yy";
    QTest::newRow("de") << "de" << "22.12.26" << "dd.MM.yy";
    QTest::newRow("jp") << "jp" << "2026/12/22" << "yyyy/MM/dd";
}

void TestDateLanguages::oneFormEverywhere()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QFETCH(QString, clockPattern);
    setDateTextLanguage(language);
    const QString stored = QStringLiteral("2026-12-22");

    QCOMPARE(folderDateText(stored, 0, 0, 0), shown);
    // A value with a time of day still shows its date the same way in the cell.
    QCOMPARE(folderDateText(QStringLiteral("2026-12-22 09:30"), 0, 0, 0), shown);
    QCOMPARE(formatPrintDate(stored, 0), shown);

    QMainWindow window;
    auto *view = new QWidget;
    window.setCentralWidget(view);
    window.resize(400, 300);
    auto *editor = new LarkCellEditor(view);
    window.show();
    QSignalSpy committed(editor, &LarkCellEditor::editCommitted);
    editor->beginEdit(7, 20, LarkEditorKind(1), stored, QRect(10, 10, 80, 20));
    KwDateEdit *edit = editor->valueDateEdit();
    QVERIFY(edit);
    QCOMPARE(edit->lineEdit()->text(), shown);
    // What the editor shows, typed back, is the same date, stored as before.
    edit->lineEdit()->setText(shown);
    edit->lineEdit()->setModified(true);
    editor->commit(true);
    QCOMPARE(committed.size(), 1);
    QCOMPARE(committed.last().at(2).toString(), stored);

    // The clock with no format of the user's own, in the same language.
    LarkStatusBar bar;
    bar.setLanguage(language);
    const QString clock = bar.clockText();
    QVERIFY2(clock.startsWith(QDate::currentDate().toString(clockPattern) + QLatin1Char(' ')), qPrintable(clock));
    // A format the user set still rules the clock.
    bar.setClockFormat(QStringLiteral("yyyy"));
    QCOMPARE(bar.clockText(), QString::number(QDate::currentDate().year()));
}

void TestDateLanguages::editorReads_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: not a date

    QTest::newRow("en short") << "en" << "12/19/26" << "2026-12-19";
    QTest::newRow("en ISO") << "en" << "2026-12-19" << "2026-12-19";
    QTest::newRow("en last century") << "en" << "3/4/80" << "1980-03-04";
    QTest::newRow("de short") << "de" << "19.12.26" << "2026-12-19";
    QTest::newRow("de short, single digits") << "de" << "1.2.26" << "2026-02-01";
    QTest::newRow("de short, four-digit year") << "de" << "19.12.2026" << "2026-12-19";
    QTest::newRow("de still reads the American form") << "de" << "12/19/26" << "2026-12-19";
    QTest::newRow("de still reads ISO") << "de" << "2026-12-19" << "2026-12-19";
    QTest::newRow("de impossible day") << "de" << "31.02.26" << "";
    QTest::newRow("jp short") << "jp" << "2026/12/19" << "2026-12-19";
    QTest::newRow("jp short, single digits") << "jp" << "2026/1/2" << "2026-01-02";
    QTest::newRow("jp still reads the American form") << "jp" << "12/19/26" << "2026-12-19";
}

void TestDateLanguages::editorReads()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    setDateTextLanguage(language);
    const QDate today(2026, 12, 18);
    QCOMPARE(readDateText(typed, today), stored.isEmpty() ? QDate() : QDate::fromString(stored, Qt::ISODate));

    // The date field of the dialogs and of the cell editor reads the same.
    KwDateEdit edit;
    edit.setDate(QDate(2000, 1, 1));
    edit.lineEdit()->setText(typed);
    edit.commitText();
    if (stored.isEmpty()) {
        QCOMPARE(edit.date(), QDate(2000, 1, 1));
    } else {
        QCOMPARE(edit.date().toString(Qt::ISODate), stored);
        QCOMPARE(edit.lineEdit()->text(), dateText(edit.date()));
    }
}

QTEST_MAIN(TestDateLanguages)
#include "tst_datelanguages.moc"
