// What a launch tool makes of an item, and what the desktop is then asked to do:
// a program with its arguments, a file or folder opened whole, or an address.
// The launch hook records the request instead of running it.

#include "items/launch/launchcommand.h"
#include "model/larkfolder.h"
#include "platform/launcher.h"
#include "settings/options.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the word the data table uses for an action, so a failed comparison prints something
// readable.
QString actionName(LaunchAction action)
{
    switch (action) {
    case LaunchAction::None:
        return QStringLiteral("none");
    case LaunchAction::OpenPath:
        return QStringLiteral("path");
    case LaunchAction::OpenUrl:
        return QStringLiteral("url");
    case LaunchAction::StartProgram:
        return QStringLiteral("program");
    }
    // Reached only for a value outside the cases above. Leaving out a default label lets the
    // compiler warn when a new action is not handled.
    return QString();
}

} // namespace

// Follows a launch through its stages: a tool and an item give a command, the command gives a
// plan, and running the plan calls the hook, which records it. The document, its two folders and
// its one item are made once and shared, so tests that use folder values set them first.
class TestLaunchCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The hooks capture locals of the test that set them by reference, so they must be gone before
    // the next test.
    void cleanup() { setLaunchHook({}); }
    void toolCommands_data();
    void toolCommands();
    void folderTokens();
    void launchable_data();
    void launchable();
    void askedBeforeADocumentsProgramRuns();

private:
    // Puts the real temporary path where a table row says $DIR. Text without that mark comes back
    // unchanged.
    QString dir(const QString &text) const
    {
        QString t = text;
        return t.replace(QStringLiteral("$DIR"), m_dir.path());
    }
    // A failed check in here returns only from this helper, so the caller goes on to its next
    // step.
    void makeFile(const QString &path, bool executable)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        // The table expects tool.sh, made with this bit, to start as a program, and "a b.txt",
        // made without it, to be opened as a path.
        if (executable)
            QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }

    // Declared before the document so that it is destroyed after it, and the directory still
    // exists while the document closes.
    QTemporaryDir m_dir;
    LarkDocument m_doc;
    // Zero stands for no folder; initTestCase() fills in the real ids.
    LarkGid m_file = 0;
    LarkGid m_phone = 0;
    LarkGid m_item = 0;
};

void TestLaunchCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_doc.createNew(m_dir.filePath(QStringLiteral("launch.lkb")), QStringLiteral("en")));
    m_file = LarkDocumentAccess::model(m_doc).createFolder(QStringLiteral("File"), LarkFolder::Text);
    // The blanks around the name are deliberate: "<Phone>" and "PHONE " must both find this
    // folder.
    m_phone = LarkDocumentAccess::model(m_doc).createFolder(QStringLiteral(" phone "), LarkFolder::Text);
    QVERIFY(persistNewFolder(&m_doc, m_file) && persistNewFolder(&m_doc, m_phone));
    // The outer blanks show that the item's text is trimmed when it stands in for a missing value.
    m_item = m_doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("  the text  "));
    QVERIFY(m_item != 0);
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("My App"))));
    makeFile(m_dir.filePath(QStringLiteral("My App/run me")), false);
    makeFile(m_dir.filePath(QStringLiteral("tool.sh")), true);
    makeFile(m_dir.filePath(QStringLiteral("a b.txt")), false);
}

// Columns up to "always" describe the tool, "doubleClick" tells how it was started, "file" and
// "phone" are the item's values, and the rest is expected. In rows whose action is "none", the
// target, arguments and ask columns are not compared.
void TestLaunchCommand::toolCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("contains");
    QTest::addColumn<bool>("always");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("file"); // the item's File value
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ask");

    const QStringList none;
    const QString ab = QStringLiteral("/tmp/a b.txt");
    // The value is never split at its blank: "/tmp/a b.txt" arrives as one argument, with or
    // without quotes around the token.
    QTest::newRow("value with a blank stays one argument")
        << "prog <launch-string>" << "File" << "" << "" << "" << false << false << ab << ""
        << true << "program" << "prog" << QStringList{ab} << false;
    QTest::newRow("token in quotes") << "prog \"<launch-string>\"" << "File" << "" << "" << "" << false << false
                                     << ab << "" << true << "program" << "prog" << QStringList{ab} << false;
    QTest::newRow("token in capitals") << "prog <LAUNCH-STRING>" << "File" << "" << "" << "" << false << false
                                       << ab << "" << true << "program" << "prog" << QStringList{ab} << false;
    // Quotes and semicolons in a value are plain text, not command syntax, so the value arrives
    // whole and --end follows as the second argument.
    QTest::newRow("quotes and a semicolon in the value")
        << "prog <launch-string> --end" << "File" << "" << "" << "" << false << false << "a\" b; c" << ""
        << true << "program" << "prog" << QStringList{"a\" b; c", "--end"} << false;
    // Prefix and suffix wrap the value before it takes the token's place: "<", "x y" and ">" give
    // --file=<x y>.
    QTest::newRow("prefix and suffix inside the argument")
        << "prog --file=<launch-string>" << "File" << "<" << ">" << "" << false << false << "x y" << "" << true
        << "program" << "prog" << QStringList{"--file=<x y>"} << false;
    // Without a command, prefix, value and suffix together form the whole request, here
    // tel:555-1234.
    QTest::newRow("empty command, prefix: an address")
        << "" << "Phone" << "tel:" << "" << "" << false << false << "" << "555-1234" << true << "url"
        << "tel:555-1234" << none << false;
    // What the item holds is data, so "<Phone>" coming from the File value is not replaced by
    // 555-1234.
    QTest::newRow("prefix: a folder token in the value stays as it is")
        << "" << "File" << "https://x.invalid/?q=" << "" << "" << false << false << "<Phone>" << "555-1234" << true
        << "url" << "https://x.invalid/?q=<Phone>" << none << false;
    // The prefix belongs to the tool, so its token is filled with 555 and the value "a" follows
    // it.
    QTest::newRow("prefix: a folder token in the tool's own text is filled")
        << "" << "File" << "https://x.invalid/<Phone>/" << "" << "" << false << false << "a" << "555" << true
        << "url" << "https://x.invalid/555/a" << none << false;
    // Building succeeds, so ok is true; the address is refused later, when the plan is made and
    // run.
    QTest::newRow("an address scheme not allowed")
        << "" << "File" << "javascript:" << "" << "" << false << false << "alert(1)" << "" << true << "none"
        << "" << none << false;
    // No folder is named, so the item's value plays no part and the command is split at its blank.
    QTest::newRow("no token, prefix or suffix: the command as it is")
        << "prog --all" << "" << "" << "" << "" << true << false << "ignored" << "" << true << "program"
        << "prog" << QStringList{"--all"} << false;
    // The whole text names an existing file, and that is recognised instead of splitting it at the
    // blanks.
    QTest::newRow("a path with blanks as the whole command")
        << "$DIR/My App/run me" << "" << "" << "" << "" << true << false << "" << "" << true << "path"
        << "$DIR/My App/run me" << none << false;
    QTest::newRow("folder tokens: one filled, one naming no folder")
        << "prog <Phone> <Nope> <launch-string>" << "File" << "" << "" << "" << false << false << "f" << "555"
        << true << "program" << "prog" << QStringList{"555", "<Nope>", "f"} << false;
    // File is empty and the tool is always available, so the trimmed item text steps in and still
    // gets the prefix.
    QTest::newRow("the item's text when the folder has no value")
        << "prog <launch-string>" << "File" << "p:" << "" << "" << true << false << "" << "" << true << "program"
        << "prog" << QStringList{"p:the text"} << false;
    // Contains only decides whether the tool applies; the value is passed on in its own case.
    QTest::newRow("Contains ignores case") << "prog <launch-string>" << "File" << "" << "" << "ABC" << false << false
                                           << "xabcx" << "" << true << "program" << "prog" << QStringList{"xabcx"}
                                           << false;
    // Being available always does not override Contains: there is no value, and the item's text
    // has no ABC in it either.
    QTest::newRow("Contains set, no value, available always")
        << "prog <launch-string>" << "File" << "" << "" << "ABC" << true << false << "" << "" << false << "none"
        << "" << none << false;
    // The same empty value that falls back to the item's text for an always available tool stops
    // this one.
    QTest::newRow("based on a folder without a value") << "prog <launch-string>" << "File" << "" << "" << "" << false
                                                       << false << "" << "" << false << "none" << "" << none << false;
    QTest::newRow("a folder that does not exist") << "prog <launch-string>" << "Missing" << "" << "" << "" << true
                                                  << false << "x" << "" << false << "none" << "" << none << false;
    // A double-click asks for more than availability: without a folder there is no command,
    // although the tool is always available.
    QTest::newRow("double-click, available always without a folder")
        << "prog <launch-string>" << "" << "" << "" << "" << true << true << "x" << "" << false << "none" << ""
        << none << false;
    QTest::newRow("double-click with a value") << "prog <launch-string>" << "File" << "" << "" << "" << false << true
                                               << "x" << "" << true << "program" << "prog" << QStringList{"x"}
                                               << false;
    QTest::newRow("the value opened whole") << "<launch-string>" << "File" << "" << "" << "" << false << false
                                            << "$DIR/a b.txt" << "" << true << "path" << "$DIR/a b.txt" << none
                                            << false;
    // The program's name comes from the item, not from the tool, so the user has to be asked. Rows
    // where the tool itself names "prog" are not.
    QTest::newRow("the value naming a program, asked")
        << "\"<launch-string>\"" << "File" << "" << "" << "" << false << true << "$DIR/tool.sh" << "" << true
        << "program" << "$DIR/tool.sh" << none << true;
    // One argument written in the tool does not change that: the program still comes from the
    // value.
    QTest::newRow("the program taken from the value, asked")
        << "<launch-string> --x" << "File" << "" << "" << "" << false << false << "/bin/true" << "" << true
        << "program" << "/bin/true" << QStringList{"--x"} << true;
    QTest::newRow("a value naming nothing that exists")
        << "<launch-string>" << "File" << "" << "" << "" << false << false << "$DIR/missing.txt" << "" << true
        << "none" << "" << none << false;
}

// Runs each row through building and launching, with a hook that records the plan. The question is
// always answered with yes, so rows that must ask still reach the hook, and askFirst is compared
// separately.
void TestLaunchCommand::toolCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, phone);
    QFETCH(bool, doubleClick);
    LaunchEntry tool;
    tool.name = QStringLiteral("Tool");
    tool.command = dir(command);
    QFETCH(QString, folder);
    tool.folderName = folder;
    QFETCH(QString, prefix);
    tool.prefix = prefix;
    QFETCH(QString, suffix);
    tool.suffix = suffix;
    QFETCH(QString, contains);
    tool.contains = contains;
    QFETCH(bool, always);
    tool.availableAlways = always;
    // Both values are written for every row, empty ones included, because the item is shared and
    // would otherwise keep those of the row before.
    QVERIFY(m_doc.setFolderValueText(m_item, m_file, dir(file)));
    QVERIFY(m_doc.setFolderValueText(m_item, m_phone, phone));

    bool ok = false;
    const LaunchCommand built = buildLaunchCommand(tool, &m_doc, m_item, doubleClick, &ok);
    QTEST(ok, "ok");
    QList<LaunchPlan> launched;
    setLaunchHook([&launched](const LaunchPlan &plan) {
        launched.append(plan);
        return true;
    });
    QFETCH(QString, action);
    // Run even when ok is false, which shows that the command of a refused tool launches nothing.
    const LaunchOutcome outcome = runLaunchPlan(built.plan(), [](const QString &) { return true; });
    QCOMPARE(outcome, action == QLatin1String("none") ? LaunchOutcome::Failed : LaunchOutcome::Launched);
    if (action == QLatin1String("none")) {
        QVERIFY(launched.isEmpty());
        return;
    }
    QCOMPARE(launched.size(), 1);
    const LaunchPlan &plan = launched.first();
    QCOMPARE(actionName(plan.action), action);
    QFETCH(QString, target);
    QCOMPARE(plan.target, dir(target));
    QTEST(plan.arguments, "arguments");
    QTEST(plan.askFirst, "ask");
}

void TestLaunchCommand::folderTokens()
{
    // The value looks like a token on purpose: a second pass over the result would turn it into
    // 555.
    QVERIFY(m_doc.setFolderValueText(m_item, m_file, QStringLiteral("<Phone>")));
    QVERIFY(m_doc.setFolderValueText(m_item, m_phone, QStringLiteral("555")));
    // An inserted value is never searched again; "<launch-string>" is left alone.
    QString text = QStringLiteral("<file>-<PHONE>-<launch-string>-<> <Nope>");
    expandFolderTokens(text, &m_doc, m_item);
    QCOMPARE(text, QStringLiteral("<Phone>-555-<launch-string>-<> <Nope>"));
    QCOMPARE(findFolderGidByName(m_doc.model(), QStringLiteral("PHONE ")), m_phone);
    // A name of blanks only matches no folder, which is reported as 0.
    QCOMPARE(findFolderGidByName(m_doc.model(), QStringLiteral("  ")), LarkGid(0));
    // Starts at 1 so that the 0 found after the next call must have been written by it.
    LarkGid folder = 1;
    QCOMPARE(folderValueText(nullptr, m_item, QStringLiteral("File"), &folder), QString());
    QCOMPARE(folder, LarkGid(0));
    QCOMPARE(folderValueText(&m_doc, m_item, QStringLiteral("file"), &folder), QStringLiteral("<Phone>"));
    QCOMPARE(folder, m_file);
}

// Lists texts that may or may not be offered for launching: existing paths, commands whose program
// exists, and some address schemes.
void TestLaunchCommand::launchable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("launchable");
    QTest::newRow("existing folder") << "$DIR" << true;
    QTest::newRow("existing file with blanks") << "$DIR/a b.txt" << true;
    QTest::newRow("program and arguments") << "$DIR/tool.sh --flag" << true;
    QTest::newRow("quoted program with blanks") << "\"$DIR/My App/run me\" --x" << true;
    QTest::newRow("mail address") << "mailto:a@example.org" << true;
    QTest::newRow("web address") << "https://example.org/a b" << true;
    QTest::newRow("plain words") << "plain words" << false;
    // A word followed by a colon has the form of an address scheme but must not count as one.
    QTest::newRow("a word and a colon") << "Note: call back" << false;
    QTest::newRow("script address") << "javascript:alert(1)" << false;
    // Files are accepted as plain paths only; the file: form is turned down whether or not the
    // file exists.
    QTest::newRow("file address") << "file:///etc/passwd" << false;
    QTest::newRow("missing file") << "$DIR/missing.txt" << false;
    QTest::newRow("a drive letter is no scheme") << "C:\\missing.txt" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLaunchCommand::launchable()
{
    QFETCH(QString, text);
    QTEST(looksLaunchable(dir(text)), "launchable");
}

// Passing true to the planning calls marks the text as coming from a document. A program planned
// that way runs only after a yes, and the counter shows whether the hook was reached.
void TestLaunchCommand::askedBeforeADocumentsProgramRuns()
{
    int performed = 0;
    setLaunchHook([&performed](const LaunchPlan &) {
        ++performed;
        return true;
    });
    QStringList asked;
    const auto answer = [&asked](bool yes) {
        // The reply is captured by copy because the parameter is gone once the outer function
        // returns, while the list of questions is shared by reference.
        return [&asked, yes](const QString &text) {
            asked.append(text);
            return yes;
        };
    };
    const LaunchPlan program = planCommandLineLaunch(dir("$DIR/tool.sh --flag \"two words\""), true);
    QCOMPARE(program.action, LaunchAction::StartProgram);
    QCOMPARE(program.arguments, QStringList({"--flag", "two words"}));
    QCOMPARE(runLaunchPlan(program, answer(false)), LaunchOutcome::Declined);
    // With no function to ask, the answer counts as no and nothing is started.
    QCOMPARE(runLaunchPlan(program, {}), LaunchOutcome::Declined);
    QCOMPARE(performed, 0);
    QCOMPARE(runLaunchPlan(program, answer(true)), LaunchOutcome::Launched);
    QCOMPARE(performed, 1);
    // The question shows the full command line, quotes included, so the user sees exactly what
    // would run.
    QCOMPARE(asked.first(), dir("$DIR/tool.sh --flag \"two words\""));

    // Documents, folders and addresses open unasked; so does the user's own program.
    asked.clear();
    // The answer given is no, so a plan that did ask would come back as Declined.
    for (const LaunchPlan &plan : {planCommandLineLaunch(dir("$DIR/a b.txt"), true),
                                   planCommandLineLaunch(m_dir.path(), true),
                                   planCommandLineLaunch(QStringLiteral("mailto:a@example.org"), true),
                                   planTargetLaunch(dir("$DIR/tool.sh"), false)})
        QCOMPARE(runLaunchPlan(plan, answer(false)), LaunchOutcome::Launched);
    QVERIFY(asked.isEmpty());
    // A desktop entry runs a program too.
    makeFile(m_dir.filePath(QStringLiteral("x.desktop")), false);
    // The file was made without the execute bit, so asking cannot depend on that bit alone.
    QVERIFY(planTargetLaunch(m_dir.filePath(QStringLiteral("x.desktop")), true).askFirst);
}

// Runs with a QCoreApplication only, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestLaunchCommand)
#include "tst_launchcommand.moc"
