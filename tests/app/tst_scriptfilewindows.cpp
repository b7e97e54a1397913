#include "nextmodal.h"

#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A script reaching the main window's file windows: the titles, switching
// to another file, the notepad tabs, and closing its own file once it ends.
class TestScriptFileWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesAndReadsItsOwnDocument();
    void closeFileWaitsForTheScript();

private:
    // Opens a new document named name in the window; its file window.
    LarkFileWindow *openNew(MainWindow &window, const QString &name, const QString &closeRule = QString());
    static QString run(LarkFileWindow *fileWindow, const QString &script);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestScriptFileWindows::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestScriptFileWindows::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    settingsFilePath() = m_dir->filePath(QStringLiteral("larkspan.ini"));
}

void TestScriptFileWindows::cleanup()
{
    settingsFilePath().clear();
    m_dir.reset();
}

LarkFileWindow *TestScriptFileWindows::openNew(MainWindow &window, const QString &name, const QString &closeRule)
{
    const QString path = m_dir->filePath(name);
    {
        LarkDocument document;
        if (!document.createNew(path, QStringLiteral("en")))
            return nullptr;
        if (!closeRule.isEmpty() && !document.db.saveFolderRule(2, 0, QStringLiteral("bye"), closeRule, 5, 1))
            return nullptr;
    }
    const auto yes = [](QWidget *box) {
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("&Yes"))
                QTest::mouseClick(b, Qt::LeftButton);
    };
    answerModals(
        [&] {
            window.openFile(path);
            QTest::qWait(100);
        },
        {yes});
    for (LarkFileWindow *fileWindow : window.fileWindows()) {
        if (fileWindow->document() && fileWindow->filePath() == path)
            return fileWindow;
    }
    return nullptr;
}

QString TestScriptFileWindows::run(LarkFileWindow *fileWindow, const QString &script)
{
    const RuleResult r = fileWindow->document()->scriptEngine.evaluate(script, 0, 0);
    return r.ok ? r.value.toString() : QStringLiteral("error: ") + r.error;
}

void TestScriptFileWindows::switchesAndReadsItsOwnDocument()
{
    MainWindow window;
    window.show();
    LarkFileWindow *first = openNew(window, QStringLiteral("first.lkb"));
    LarkFileWindow *second = openNew(window, QStringLiteral("Second.lkb"));
    QVERIFY(first && second);
    QVERIFY(first->document()->scriptEngine.scriptsAllowed());
    QCOMPARE(window.activeFileWindow(), second);
    const LarkGid item = first->document()->model.firstItemGid;
    QVERIFY(run(first, QStringLiteral("set_item_text(%1, 'mine') return 1").arg(item)) == QLatin1String("1"));

    // Titles in the order the windows were made, each with its notepad.
    const QString titles = run(first, QStringLiteral("return table.concat(get_open_files(), '|')"));
    const QStringList expected = {window.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(0)->windowTitle(),
                                  window.mdiArea()->subWindowList(QMdiArea::CreationOrder).at(1)->windowTitle()};
    QCOMPARE(titles, expected.join(QLatin1Char('|')));
    QVERIFY2(titles.startsWith(QLatin1String("first.lkb - ")), qPrintable(titles));

    QCOMPARE(run(first, QStringLiteral("return tostring(change_file('FIRST')) .. get_current_notepad_id()")),
             QStringLiteral("true%1").arg(first->currentNotepadIndex()));
    QCOMPARE(window.activeFileWindow(), first);
    QCOMPARE(run(second, QStringLiteral("local ok = change_file('second.LKB') return tostring(ok) .. "
                                        "tostring(change_file('nothing like it')) .. get_item_text(%1)")
                             .arg(item)),
             QStringLiteral("truefalse"));
    QCOMPARE(window.activeFileWindow(), second);
    // The first document's script still reads its own document.
    QCOMPARE(run(first, QStringLiteral("return get_item_text(%1)").arg(item)), QStringLiteral("mine"));
    QStringList names;
    for (int i = 0; i < int(second->openNotepads().size()); ++i)
        names.append(second->notepadName(i));
    QCOMPARE(run(first, QStringLiteral("return table.concat(get_view_names(), '|')")), names.join(QLatin1Char('|')));
    QVERIFY(run(first, QStringLiteral("local ok, e = pcall(function() local x = open_file() return x end) "
                                      "return e"))
                .contains(QLatin1String("bad argument #1 to 'open_file'")));
}

void TestScriptFileWindows::closeFileWaitsForTheScript()
{
    MainWindow window;
    window.show();
    window.logPane()->timestampsBox()->setChecked(false);
    LarkFileWindow *closing = openNew(window, QStringLiteral("closing.lkb"), QStringLiteral("Log('closed')"));
    QVERIFY(closing);
    QCOMPARE(window.activeFileWindow(), closing);
    const LarkGid item = closing->document()->model.firstItemGid;
    // The rule goes on reading its document after asking for the close.
    QCOMPARE(run(closing, QStringLiteral("local asked = close_file() set_item_text(%1, 'after') "
                                         "return tostring(asked) .. get_item_text(%1)")
                              .arg(item)),
             QStringLiteral("trueafter"));
    QTRY_VERIFY(window.fileWindows().isEmpty());
    QVERIFY(window.logPane()->textArea()->toPlainText().contains(QLatin1String("closed")));
    LarkDocument reopened;
    QVERIFY(reopened.open(m_dir->filePath(QStringLiteral("closing.lkb"))));
    QCOMPARE(reopened.model.item(item)->text, QStringLiteral("after"));
}

QTEST_MAIN(TestScriptFileWindows)
#include "tst_scriptfilewindows.moc"
