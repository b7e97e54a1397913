/*
 * Feeds Lua text to DialogExpressionEval and checks the result line, the host's log, the stored
 * settings and the script files. Where just the answer counts, a test calls evaluate() directly;
 * the button, settings and file tests work on the widgets. onSave() and onLoad() block in a modal
 * file dialog, so a whenModal() callback has to be queued before either is called. init() and
 * cleanup() keep tests apart by renewing the host and the temporary folder and removing the
 * settings file.
 */
#include "scripting/scriptfixture.h"

#include "modalhelper.h"
#include "scripting/ui/dialogexpressioneval.h"
#include "scripting/ui/luacodeeditor.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

// The Data Viewer: its results, its log line, its settings and its files.
class TestDialogExpressionEval : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void results_data();
    void results();
    void globalsStayAndFailuresLeaveItUsable();
    void testButtonAndLog();
    void settingsComeBack();
    void loadAndSave();
    void saveFailureIsReported();

private:
    // testButtonAndLog() compares the whole list of logged lines, so the host must hold nothing
    // from an earlier test.
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDialogExpressionEval::initTestCase()
{
    // Qt Test runs this once, ahead of every test, so it is done before the first dialog exists.
    installScriptApi();
}

// Runs before each test function and also before each data row of results(). A settings file left
// over would bring back an old script and size, and settingsComeBack() expects the first dialog to
// start at 400 x 280.
void TestDialogExpressionEval::init()
{
    m_host = std::make_unique<FakeScriptHost>();
    m_dir = std::make_unique<QTemporaryDir>();
    QFile::remove(DialogExpressionEval::settingsPath());
}

void TestDialogExpressionEval::cleanup()
{
    m_host.reset();
    m_dir.reset();
    // The dialogs are locals of the tests and already destroyed here, so whatever they stored on
    // closing is removed too.
    QFile::remove(DialogExpressionEval::settingsPath());
}

// Whole numbers that fit a signed 32-bit int show as decimal and hex, with a minus sign before the
// hex digits: -255 gives -ff. -2^31 still fits, while 2^31 is one too large and shows as a plain
// number. Fractions show 14 significant digits, as the row for 1/3 pins down.
void TestDialogExpressionEval::results_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");

    QTest::newRow("sum") << "1+1" << "Dec=2 Hex=2";
    QTest::newRow("255") << "255" << "Dec=255 Hex=ff";
    QTest::newRow("-255") << "-255" << "Dec=-255 Hex=-ff";
    QTest::newRow("smallest int") << "-2^31" << "Dec=-2147483648 Hex=-80000000";
    QTest::newRow("quarter") << "1/4" << "0.25";
    QTest::newRow("2^31") << "2^31" << "2147483648";
    QTest::newRow("third") << "1/3" << "0.33333333333333";
    QTest::newRow("nan") << "0/0" << "nan";
    QTest::newRow("inf") << "1/0" << "inf";
    QTest::newRow("-inf") << "-1/0" << "-inf";
    QTest::newRow("nil") << "nil" << "nil";
    QTest::newRow("several") << "\"a\", true, nil" << "a, true, nil";
    QTest::newRow("table") << "{}" << "(table)";
    QTest::newRow("function") << "print" << "(function)";
    // An assignment returns no value, so the result is empty, unlike the row for nil, where a
    // value is returned and shown.
    QTest::newRow("statement") << "y = 5" << "";
    QTest::newRow("document function") << "GetValue(\"a\")" << "GetValue() requires an open document";
    QTest::newRow("today") << "Today()" << QDate::currentDate().toString(Qt::ISODate);
    // 2024 is a leap year, so one day after 28 February is the 29th and not 1 March.
    QTest::newRow("module date") << "date(2024, 2, 28):adddays(1):fmt('%Y-%m-%d')" << "2024-02-29";
    // Lua reads \27 as the decimal code of the escape byte that starts a compiled chunk. load()
    // refuses it by returning nil and a message, and both values are shown, joined by a comma.
    QTest::newRow("bytecode") << "load('\\27LJ')" << "nil, attempt to load chunk with wrong mode";
    QTest::newRow("no io") << "io" << "nil";
}

void TestDialogExpressionEval::results()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    // A dialog for each row, so a global set by one input, such as y, cannot reach the next.
    DialogExpressionEval dialog;
    QCOMPARE(dialog.evaluate(input), result);
}

// x is set once and must outlive a syntax error, a failed allocation and a raised error, which is
// why the last check on this dialog still gets 5 + 1 = 6.
void TestDialogExpressionEval::globalsStayAndFailuresLeaveItUsable()
{
    DialogExpressionEval dialog;
    QCOMPARE(dialog.evaluate(QStringLiteral("x = 5")), QString());
    QCOMPARE(dialog.evaluate(QStringLiteral("x")), QStringLiteral("Dec=5 Hex=5"));
    QVERIFY(dialog.evaluate(QStringLiteral("x = = 1")).startsWith(QLatin1String("eval:1:")));
    // Each rep() asks for 2^29 bytes, 512 MiB, and the joined string for 1 GiB. The failure must
    // come back as a result text, not end the program.
    QCOMPARE(dialog.evaluate(QStringLiteral("(\"x\"):rep(2^29) .. (\"y\"):rep(2^29)")),
             QStringLiteral("not enough memory"));
    // No position stands before this message, whereas the syntax error above begins with eval:1:.
    QCOMPARE(dialog.evaluate(QStringLiteral("error('boom')")), QStringLiteral("boom"));
    QCOMPARE(dialog.evaluate(QStringLiteral("x + 1")), QStringLiteral("Dec=6 Hex=6"));
    // A new dialog starts with a new state.
    DialogExpressionEval second;
    QCOMPARE(second.evaluate(QStringLiteral("x")), QStringLiteral("nil"));
}

void TestDialogExpressionEval::testButtonAndLog()
{
    DialogExpressionEval dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.editor(), QStringLiteral("1+1"));
    // Enter outside the editor presses the default button, Test.
    dialog.resultEdit()->setFocus();
    QTest::keyClick(dialog.resultEdit(), Qt::Key_Return);
    QCOMPARE(dialog.resultEdit()->text(), QStringLiteral("Dec=2 Hex=2"));
    QCOMPARE(m_host->lines, QStringList{QStringLiteral("[Test] Dec=2 Hex=2")});
    // A plain QDialog closes on Escape; this one has to stay open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());

    // A blank text clears the result and logs nothing.
    dialog.editor()->setPlainText(QStringLiteral("  \n "));
    // Buttons are found by their text, which includes the & of the shortcut key.
    QPushButton *test = nullptr;
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String("&Test"))
            test = b;
        if (b->text() == QLatin1String("&Builder..."))
            QVERIFY(b->isEnabled());
    }
    QVERIFY(test && test->isDefault());
    QTest::mouseClick(test, Qt::LeftButton);
    QCOMPARE(dialog.resultEdit()->text(), QString());
    // Still the one line from the first run.
    QCOMPARE(m_host->lines.size(), 1);
}

void TestDialogExpressionEval::settingsComeBack()
{
    {
        // The inner scope matters: the first dialog must be destroyed before the settings are
        // read, or nothing need be stored yet.
        DialogExpressionEval first;
        QCOMPARE(first.size(), QSize(400, 280));
        first.editor()->setPlainText(QStringLiteral("return 1\n"));
        first.resize(500, 350);
        first.move(60, 70);
    }
    // Reads the file itself, before a second dialog can touch it. The newline at the end of the
    // script has to survive.
    QSettings settings(DialogExpressionEval::settingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Editor/lastScript")).toString(), QStringLiteral("return 1\n"));
    {
        DialogExpressionEval second;
        QCOMPARE(second.editor()->toPlainText(), QStringLiteral("return 1\n"));
        QCOMPARE(second.size(), QSize(500, 350));
        QCOMPARE(second.pos(), QPoint(60, 70));
        // An emptied editor must be stored as well; otherwise the third dialog would bring back
        // the old script.
        second.editor()->clear();
    }
    DialogExpressionEval third;
    QCOMPARE(third.editor()->toPlainText(), QString());
}

// Types the path into the dialog's name field and presses Open or Save. The
// field is filled directly: selectFile() leaves it alone when it has focus,
// and the dialog would then only change folder and stay open. A dialog that
// still stays up is closed so the test fails instead of hanging.
static void choosePath(QFileDialog *files, const QString &path)
{
    if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    // accept() is protected in QFileDialog but public in QDialog. As it is virtual, the call
    // through the base still runs the file dialog's own version.
    static_cast<QDialog *>(files)->accept();
    if (files->isVisible()) {
        qWarning("the file dialog did not take %s", qUtf8Printable(path));
        files->reject();
    }
}

void TestDialogExpressionEval::loadAndSave()
{
    const QString path = m_dir->filePath(QStringLiteral("script.lua"));
    const QString text = QStringLiteral("Log('é')\n\n");
    DialogExpressionEval dialog;
    dialog.editor()->setPlainText(text);
    // With 3000 tries 10 ms apart, the file dialog gets about 30 seconds to come up, against about
    // 2 with the default of 200.
    whenModal<QFileDialog>([&](QFileDialog *files) { choosePath(files, path); }, 3000);
    dialog.onSave();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compares bytes, so the é must be written as UTF-8 and both newlines at the end must be kept.
    QCOMPARE(saved.readAll(), text.toUtf8());

    dialog.editor()->setPlainText(QStringLiteral("other"));
    dialog.resultEdit()->setText(QStringLiteral("old"));
    // A cancelled load must leave the editor alone.
    whenModal<QFileDialog>([](QFileDialog *files) { files->reject(); }, 3000);
    dialog.onLoad();
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("other"));
    whenModal<QFileDialog>([&](QFileDialog *files) { choosePath(files, path); }, 3000);
    dialog.onLoad();
    QCOMPARE(dialog.editor()->toPlainText(), text);
    // A load also clears the result, since "old" belonged to the script it replaced.
    QCOMPARE(dialog.resultEdit()->text(), QString());
}

void TestDialogExpressionEval::saveFailureIsReported()
{
    // A folder where the file should go cannot be written as a file.
    const QString path = m_dir->filePath(QStringLiteral("taken"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken")));
    DialogExpressionEval dialog;
    dialog.editor()->setPlainText(QStringLiteral("x = 1"));
    QString warned;
    whenModal<QFileDialog>([&](QFileDialog *files) {
        // Nothing creates the folder "missing", so script.lua cannot be opened for writing.
        choosePath(files, path + QStringLiteral("/missing/script.lua"));
        // The message box comes up after the file dialog has closed but while onSave() is still
        // running, so its callback is queued from inside the first one.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            warned = box->text();
            box->accept();
        }, 3000);
    }, 3000);
    dialog.onSave();
    QVERIFY2(warned.startsWith(QLatin1String("Could not save the script")), qPrintable(warned));
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("x = 1"));
}

QTEST_MAIN(TestDialogExpressionEval)
#include "tst_dialogexpressioneval.moc"
