/*
 * Runs script functions that open dialogs and plays the user who answers them. A dialog call
 * blocks inside its own event loop, so each test first starts a timer; it fires within that loop,
 * finds the active modal window, notes what it shows and closes it, after which the call returns
 * its Lua value. run() turns that value into text for comparison. One script state without a
 * document serves the dialog tests, while the last test uses two real documents to see whose
 * timers keep going.
 */
#include "platform/settingspaths.h"
#include "scripting/api/scriptapifamilies.h"
#include "scripting/luaruleengine.h"
#include "storage/larkdocument.h"
#include "scripting/scriptstate.h"
#include "scripting/ui/scriptdialoghost.h"

#include <lua.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

// A script's dialogs, shown for real and answered as a user would, in a
// state without a document (the Data Viewer's kind): each call's answer comes
// back as a Lua value.
class TestScriptDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialogs_data();
    void dialogs();
    void wrongFieldsShowNothing();
    void otherDocumentsTimersRunMeanwhile();

private:
    // Keeps the log lines for the tests to count, and allows document scripts without asking, so
    // that no extra question appears among the dialogs.
    struct Host : ScriptDialogHost
    {
        void appendLogLine(const QString &line) override { lines.append(line); }
        QStringList lines;
        bool allowDocumentScripts(int, const QString &) override { return true; }
    };
    // Runs the call in protected mode and gives its result as text (tables
    // with their keys sorted), or "error: ..." when it raised.
    QString run(const QString &call);

    // Declared before the state, so that it is also destroyed after it.
    Host m_host;
    std::unique_ptr<ScriptState> m_state;
};

void TestScriptDialogs::initTestCase()
{
    // The API and the host are set up before the state that will use them. The null argument means
    // a state without a document.
    installScriptApi();
    ScriptHost::setInstance(&m_host);
    m_state = ScriptState::create(nullptr);
    QVERIFY(m_state);
}

void TestScriptDialogs::cleanupTestCase()
{
    // The state goes before the host is removed, the reverse of the setup.
    m_state.reset();
    ScriptHost::removeInstance(&m_host);
}

QString TestScriptDialogs::run(const QString &call)
{
    // The Lua helper gives "type:value" for a plain value, so nil reads "nil:nil". pairs() has no
    // fixed order, so table keys are sorted as text; a key such as 1 then no longer finds its
    // value as "1" and is looked up again as a number. The inner brackets around the call cut its
    // result to one value.
    const QByteArray source =
        QStringLiteral("local function show(v) if type(v) ~= 'table' then return type(v) .. ':' .. tostring(v) end "
                       "local keys = {} for k in pairs(v) do keys[#keys + 1] = tostring(k) end table.sort(keys) "
                       "local parts = {} for _, k in ipairs(keys) do local x = v[k] if x == nil then x = v[tonumber(k)] end "
                       "parts[#parts + 1] = k .. '=' .. tostring(x) end return 'table:{' .. table.concat(parts, ',') .. '}' end "
                       "return show((%1))")
            .arg(call)
            .toUtf8();
    QString text;
    QString error;
    const bool ok = m_state->run(
        std::chrono::seconds(30),
        [&](lua_State *L) {
            // A failed load leaves its message on the stack, and lua_error() raises it, so a
            // syntax error takes the same way out as a runtime error.
            if (ScriptState::loadText(L, source, "=dialog") != 0)
                lua_error(L);
            // The plain lua_call() lets errors pass up to the protected call made by the state,
            // which reports them through "error".
            lua_call(L, 0, 1);
            // The string belongs to Lua, so it is copied while it still lies on the stack.
            text = QString::fromUtf8(lua_tostring(L, -1));
        },
        &error);
    return ok ? text : QStringLiteral("error: ") + error;
}

namespace {

// Buttons mark their shortcut key with an ampersand, which would spoil a comparison with the
// visible text.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Gives the first visible button with exactly this text, or null. Hidden buttons are passed over
// because a click on them would answer nothing.
QPushButton *buttonNamed(QWidget *box, const QString &text)
{
    for (QPushButton *b : box->findChildren<QPushButton *>()) {
        if (b->isVisible() && plain(b->text()) == text)
            return b;
    }
    return nullptr;
}

// What the dialog shows, as facts a row can ask for.
QStringList describe(QWidget *box)
{
    QStringList facts{QStringLiteral("title=") + box->windowTitle()};
    QStringList buttons;
    // The names come in the order in which the children are found, which need not be their order
    // on screen.
    for (QPushButton *b : box->findChildren<QPushButton *>()) {
        if (b->isVisible())
            buttons.append(plain(b->text()));
    }
    facts.append(QStringLiteral("buttons=") + buttons.join(QLatin1Char(',')));
    // A form may hold checkboxes as fields, so a checkbox counts as this fact only in a dialog
    // without a form.
    if (box->findChild<QCheckBox *>() && !box->findChild<QFormLayout *>())
        facts.append(QStringLiteral("dont-show-box"));
    if (auto *browser = box->findChild<QTextBrowser *>()) {
        QTextCursor cursor(browser->document());
        // A cursor reports the format of the character before it, so position 1 reads the first
        // one. Bold there shows that the markup was rendered and not printed as text.
        cursor.setPosition(1);
        if (cursor.charFormat().fontWeight() >= QFont::Bold)
            facts.append(QStringLiteral("bold"));
    }
    if (auto *files = qobject_cast<QFileDialog *>(box)) {
        if (files->fileMode() == QFileDialog::Directory && files->testOption(QFileDialog::ShowDirsOnly))
            facts.append(QStringLiteral("directories"));
    }
    if (auto *form = box->findChild<QFormLayout *>()) {
        facts.append(QStringLiteral("rows=%1").arg(form->rowCount()));
        for (int row = 0; row < form->rowCount(); ++row) {
            auto *label = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            QWidget *field = form->itemAt(row, QFormLayout::FieldRole)->widget();
            // Stays empty for a field of another kind, such as a checkbox, whose row then ends
            // after the label.
            QString shown;
            if (auto *spin = qobject_cast<QDoubleSpinBox *>(field))
                shown = QString::number(spin->value());
            else if (auto *combo = qobject_cast<QComboBox *>(field))
                shown = combo->currentText();
            else if (auto *line = qobject_cast<QLineEdit *>(field))
                shown = line->text();
            facts.append(QStringLiteral("row %1 %2 %3").arg(row).arg(label ? label->text() : QString(), shown));
        }
    }
    if (auto *list = box->findChild<QListWidget *>()) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->item(i)->text());
        facts.append(QStringLiteral("entries=") + entries.join(QLatin1Char(',')));
        if (list->selectionMode() == QAbstractItemView::ExtendedSelection)
            facts.append(QStringLiteral("multi"));
    }
    return facts;
}

} // namespace

// A call, what the user does ("escape", "close" for the title bar, a button's
// text, or "type:TEXT" then OK), the Lua answer, and facts the dialog showed.
void TestScriptDialogs::dialogs_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("facts");

    // A box with only OK still answers "cancel" to Escape, and a missing title falls back to the
    // program's name.
    QTest::newRow("MsgBox, Escape") << "MsgBox('t')" << "escape" << "string:cancel"
                                    << QStringList{"title=Larkspan", "buttons=OK"};
    QTest::newRow("MsgBox, OkCancel") << "MsgBox('t', 'T', 'OkCancel')" << "OK" << "string:ok"
                                      << QStringList{"title=T", "buttons=OK,Cancel"};
    // The button set is matched without regard to case but not to blanks: "ok cancel" is unknown
    // and leaves OK alone, while "yesnocancel" in the next row works. An empty title there stays
    // empty, unlike a missing one.
    QTest::newRow("MsgBox, a blank in the buttons") << "MsgBox('t', 'T', 'ok cancel')" << "OK" << "string:ok"
                                                    << QStringList{"buttons=OK"};
    QTest::newRow("MsgBox, yesnocancel") << "MsgBox('t', '', 'yesnocancel')" << "No" << "string:no"
                                         << QStringList{"title=", "buttons=Yes,No,Cancel"};
    // Closing the window counts as No, so the script gets false and not nil.
    QTest::newRow("AskYesNo, title bar") << "AskYesNo('q')" << "close" << "boolean:false"
                                         << QStringList{"title=Larkspan Rule", "buttons=Yes,No"};
    QTest::newRow("AskYesNo, Yes") << "AskYesNo('q')" << "Yes" << "boolean:true" << QStringList();
    QTest::newRow("InputBox, Cancel") << "InputBox('p')" << "Cancel" << "nil:nil"
                                      << QStringList{"title=Larkspan Rule"};
    // The blanks around the typed text have to come back untouched.
    QTest::newRow("InputBox, as typed") << "InputBox('p')" << "type:  a " << "string:  a " << QStringList();
    QTest::newRow("InputBox, a number to start") << "InputBox('p', 42)" << "OK" << "string:42" << QStringList();
    QTest::newRow("ShowMessage, markup")
        << "ShowMessage('<b>x</b>')" << "OK" << "nil:nil"
        << QStringList{"title=Larkspan Rule", "buttons=OK", "bold"};
    QTest::newRow("FileDialog, directories") << "FileDialog('t', nil, 'DIR')" << "reject" << "nil:nil"
                                             << QStringList{"title=t", "directories"};
    QTest::newRow("FileDialog, open") << "FileDialog('t')" << "reject" << "nil:nil" << QStringList{"title=t"};
    // The 'x' is no field table and gets no row, but it still counts for numbering: the third
    // entry, having no label, becomes "Field 3" in the second row.
    QTest::newRow("FormDialog")
        << "FormDialog('T', {{label='A', type='Number', default='2.5'}, 'x', "
           "{type='combo', items={'a', 'b'}, default='A'}})"
        << "OK" << "table:{A=2.5,Field 3=a}"
        << QStringList{"title=T", "rows=2", "row 0 A: 2.5", "row 1 Field 3: a"};
    // The label is the key of the answer, so two fields with the same one share an entry and the
    // later field wins: the empty first L gives way to z.
    QTest::newRow("FormDialog, a label twice") << "FormDialog('T', {{label='L'}, {label='L', default='z'}})"
                                               << "OK" << "table:{L=z}" << QStringList{"rows=2"};
    QTest::newRow("FormDialog, checkbox and text")
        << "FormDialog('T', {{label='C', type='checkbox', default=true}, {label='N', default=7}})" << "OK"
        << "table:{C=true,N=7}" << QStringList{"rows=2", "row 1 N: 7"};
    // An empty form still opens, and OK answers with an empty table, which a script can tell from
    // the nil of Cancel.
    QTest::newRow("FormDialog, no fields") << "FormDialog('T', {})" << "OK" << "table:{}"
                                           << QStringList{"rows=0", "buttons=OK,Cancel"};
    QTest::newRow("FormDialog, Cancel") << "FormDialog('T', {{label='A'}})" << "Cancel" << "nil:nil" << QStringList();
    // The table among the items is dropped and the number becomes text, leaving two entries. With
    // several choices allowed, choosing none gives an empty table; the single-choice list in the
    // next row gives nil.
    QTest::newRow("ListDialog, nothing selected") << "ListDialog('T', {'a', 1, {}}, 0)" << "OK" << "table:{}"
                                                  << QStringList{"title=T", "entries=a,1", "multi"};
    QTest::newRow("ListDialog, empty") << "ListDialog('T', {})" << "OK" << "nil:nil" << QStringList{"entries="};
    // The number after "select:" is a row counted from 0, so 1 chooses b.
    QTest::newRow("ListDialog, one chosen") << "ListDialog('T', {'a', 'b'})" << "select:1" << "string:b"
                                            << QStringList();
}

void TestScriptDialogs::dialogs()
{
    QFETCH(QString, call);
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(QStringList, facts);

    QStringList seen;
    bool modal = false;
    bool parentless = false;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        // The first ticks may come before the dialog is up, so the timer keeps trying until a
        // visible one is found.
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        // Stopped before anything else, because the simulated input below may process events and a
        // further tick would answer a second time.
        user.stop();
        // A picture of each dialog when LARK_SHOT_DIR names a folder, for looking at it.
        if (const QString shots = qEnvironmentVariable("LARK_SHOT_DIR"); !shots.isEmpty())
            box->grab().save(shots + QLatin1Char('/') + QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".png"));
        // The facts are collected before the answer, while the dialog is still open.
        seen = describe(box);
        modal = box->windowModality() == Qt::ApplicationModal;
        parentless = box->parentWidget() == nullptr;
        if (action == QLatin1String("escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (action == QLatin1String("close")) {
            box->close();
        } else if (action == QLatin1String("reject")) {
            static_cast<QDialog *>(box)->reject();
        } else if (action.startsWith(QLatin1String("type:"))) {
            QLineEdit *line = box->findChild<QLineEdit *>();
            // The field may start with a default, which would otherwise remain in front of the
            // typed text.
            line->clear();
            QTest::keyClicks(line, action.mid(5));
            QTest::mouseClick(buttonNamed(box, QStringLiteral("OK")), Qt::LeftButton);
        } else if (action.startsWith(QLatin1String("select:"))) {
            auto *list = box->findChild<QListWidget *>();
            list->setCurrentRow(action.mid(7).toInt());
            QTest::mouseClick(buttonNamed(box, QStringLiteral("OK")), Qt::LeftButton);
        } else if (QPushButton *button = buttonNamed(box, action)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // No such button: the dialog is closed all the same, so that run() returns and the
            // test fails on the facts or the answer instead of hanging.
            static_cast<QDialog *>(box)->reject();
        }
    });
    user.start();
    QCOMPARE(run(call), answer);
    // An answer alone could come from a call that opened nothing, so this asks for proof that a
    // dialog was seen.
    QVERIFY2(!seen.isEmpty(), "no dialog came up");
    QVERIFY(modal);
    QVERIFY(parentless);
    // Only the facts named by the row are looked for; others the dialog shows are ignored.
    for (const QString &fact : std::as_const(facts))
        QVERIFY2(seen.contains(fact), qPrintable(fact + QLatin1String(" not in ") + seen.join(QLatin1String(" | "))));
    QVERIFY2(!seen.contains(QStringLiteral("dont-show-box")), qPrintable(seen.join(QLatin1String(" | "))));
}

// Wrong required arguments raise before any window shows.
void TestScriptDialogs::wrongFieldsShowNothing()
{
    bool shown = false;
    // Should a dialog come up after all, the timer records it and closes it, so the call cannot
    // block the test.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            shown = true;
            static_cast<QDialog *>(box)->reject();
        }
    });
    watch.start();
    QVERIFY(run(QStringLiteral("FormDialog('T', 5)")).contains(QLatin1String("bad argument #2 to 'FormDialog'")));
    QVERIFY(run(QStringLiteral("ListDialog('T')")).contains(QLatin1String("bad argument #2 to 'ListDialog'")));
    QVERIFY(run(QStringLiteral("ShowMessage()")).contains(QLatin1String("bad argument #1 to 'ShowMessage'")));
    // Leaves time for several 10 ms ticks, since the calls above may have returned without the
    // event loop running at all.
    QTest::qWait(50);
    QVERIFY(!shown);
}

// While a rule waits in its dialog, its own document's timers skip their
// ticks (the rule may be half-way through its changes); another document's
// timers go on.
void TestScriptDialogs::otherDocumentsTimersRunMeanwhile()
{
    QTemporaryDir dir;
    // Settings go to a file in the temporary folder during this test; the path is cleared again at
    // the end. The folder is declared before the documents, so their files are closed before it is
    // removed.
    settingsFilePath() = dir.filePath(QStringLiteral("larkspan.ini"));
    LarkDocument asking;
    LarkDocument other;
    QVERIFY(asking.createNew(dir.filePath(QStringLiteral("asking.lkb")), QStringLiteral("en")));
    QVERIFY(other.createNew(dir.filePath(QStringLiteral("other.lkb")), QStringLiteral("en")));
    asking.scriptEngine.start();
    other.scriptEngine.start();
    // Both documents set a timer with the same name and interval, so only the waiting dialog can
    // account for a different number of ticks.
    QVERIFY(asking.scriptEngine.evaluate(QStringLiteral("set_timer('t', 20, \"Log('own tick')\")"), 0, 0).ok);
    QVERIFY(other.scriptEngine.evaluate(QStringLiteral("set_timer('t', 20, \"Log('other tick')\")"), 0, 0).ok);
    // Drops whatever was logged so far, so that the counts cover just the time of the dialog.
    m_host.lines.clear();

    int ownDuring = -1;
    int otherDuring = -1;
    QTimer user;
    user.setInterval(20);
    QElapsedTimer open;
    connect(&user, &QTimer::timeout, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        // The clock starts at the first tick that sees the dialog, so the time it takes to open is
        // not counted.
        if (!open.isValid())
            open.start();
        // 300 ms leave room for about fifteen ticks of 20 ms. The test asks for only two from the
        // other document, which tolerates a slow machine.
        if (open.elapsed() < 300)
            return;
        user.stop();
        // Counted before the dialog is closed, because the asking document's timer may tick again
        // as soon as its rule has ended.
        ownDuring = int(m_host.lines.count(QStringLiteral("own tick")));
        otherDuring = int(m_host.lines.count(QStringLiteral("other tick")));
        static_cast<QDialog *>(box)->reject();
    });
    user.start();
    // Blocks until the timer above rejects the box. A cancelled InputBox gives nil, which is an
    // ordinary result and not an error.
    const RuleResult r = asking.scriptEngine.evaluate(QStringLiteral("return InputBox('wait')"), 0, 0);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(ownDuring, 0);
    QVERIFY2(otherDuring >= 2, qPrintable(QString::number(otherDuring)));
    // Both timers are ended before the documents go out of scope, so no further tick can reach the
    // log.
    asking.scriptEngine.killTimer(QStringLiteral("t"));
    other.scriptEngine.killTimer(QStringLiteral("t"));
    settingsFilePath().clear();
}

QTEST_MAIN(TestScriptDialogs)
#include "tst_scriptdialogs.moc"
