// "Define Launchable Tool" driven through its widgets: what OK allows, which fields
// follow "Always", and the tool it gives back.

#include "app/nextmodal.h"
#include "items/dialogs/dialoglaunchtool.h"
#include "platform/dialogs/nativefiledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Drives the launch tool editor through its widgets and compares the LaunchEntry that entry()
// returns with the one passed in. Tests change fields by mouse, keyboard or direct calls, then
// read back the widgets or the entry. Browse and icon clicks are answered by a runner that
// answerFileDialog() must install before the click, and that runner also records the caption of
// the dialog it was given. The caption list and the temporary directory belong to the test object
// and last across tests, so a test that compares captions clears the list first.
class TestDialogLaunchTool : public QObject
{
    Q_OBJECT
private slots:
    // Starts without a runner, so a choice prepared by one test cannot answer a dialog opened by
    // another.
    void init() { setFileDialogRunner({}); }
    void cleanup() { setFileDialogRunner({}); }
    void okNeedsAName();
    void alwaysDisablesTheFolderFields();
    void resultIsTrimmedAndKeepsWhatItCameWith();
    void browseFillsTheCommand_data();
    void browseFillsTheCommand();
    void iconChoice();

private:
    // The next file dialog chooses path (cancelled when empty) and records its caption.
    void answerFileDialog(const QString &path)
    {
        // The path is captured by copy because the runner is called later, on a click, when the
        // argument may no longer exist.
        setFileDialogRunner([this, path](QFileDialog &dialog) {
            m_captions.append(dialog.windowTitle());
            // Returning Rejected without selecting a file is what the dialog's code sees when the
            // user cancels.
            if (path.isEmpty())
                return int(QDialog::Rejected);
            // The selection has to be made before accept(), which works on the file selected at
            // that moment.
            dialog.selectFile(path);
            static_cast<QDialog &>(dialog).accept(); // as its Open button does
            return dialog.result();
        });
    }
    QStringList m_captions;
    // Deletes the directory and the files made in it when the test object goes away.
    QTemporaryDir m_dir;
};

void TestDialogLaunchTool::okNeedsAName()
{
    // The braces matter: with round brackets this line would declare a function taking a function,
    // not create a dialog.
    DialogLaunchTool dialog{LaunchEntry()};
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Define Launchable Tool"));
    QCOMPARE(dialog.size(), QSize(490, 330));
    QVERIFY(!dialog.okButton()->isEnabled());
    // Three blanks are text but not a name, so OK has to judge the trimmed text.
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("   "));
    QVERIFY(!dialog.okButton()->isEnabled());
    // The field now holds three blanks and an x, and one visible character is enough.
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("x"));
    QVERIFY(dialog.okButton()->isEnabled());
    // An empty command is the caller's to refuse.
    QCOMPARE(dialog.commandEdit()->placeholderText(), QStringLiteral("<launch-string>"));
    // The placeholder is only a hint and is not part of text(), so a tool with nothing typed has
    // an empty command.
    QVERIFY(dialog.commandEdit()->text().isEmpty());
}

void TestDialogLaunchTool::alwaysDisablesTheFolderFields()
{
    LaunchEntry tool;
    tool.name = QStringLiteral("Dial");
    tool.availableAlways = false;
    tool.folderName = QStringLiteral("Phone");
    tool.prefix = QStringLiteral("tel:");
    tool.suffix = QStringLiteral("#");
    tool.contains = QStringLiteral("5");
    DialogLaunchTool dialog(tool);
    const QList<QWidget *> fields{dialog.folderBox(), dialog.prefixEdit(), dialog.suffixEdit(),
                                  dialog.containsEdit()};
    QVERIFY(dialog.basedOnFolderButton()->isChecked());
    // Confirms the starting state, so that the disabled fields found later are known to come from
    // the click.
    for (QWidget *field : fields)
        QVERIFY(field->isEnabled());
    QTest::mouseClick(dialog.alwaysButton(), Qt::LeftButton);
    for (QWidget *field : fields)
        QVERIFY(!field->isEnabled());
    const LaunchEntry result = dialog.entry();
    QVERIFY(result.availableAlways);
    // Disabled fields are still read into the entry. Choosing Always therefore does not throw away
    // the folder, prefix, suffix or Contains text already there.
    QCOMPARE(result.folderName, tool.folderName);
    QCOMPARE(result.prefix, tool.prefix);
    QCOMPARE(result.suffix, tool.suffix);
    QCOMPARE(result.contains, tool.contains);
    QTest::mouseClick(dialog.basedOnFolderButton(), Qt::LeftButton);
    QVERIFY(dialog.prefixEdit()->isEnabled());
}

void TestDialogLaunchTool::resultIsTrimmedAndKeepsWhatItCameWith()
{
    LaunchEntry tool;
    tool.name = QStringLiteral("Old");
    tool.iconFile = QStringLiteral("/icons/tool.png");
    tool.useDefaultIcons = false;
    tool.showOnMenus = {QStringLiteral("Item"), QStringLiteral("Context")};
    tool.availableAlways = false;
    DialogLaunchTool dialog(tool);
    QVERIFY(dialog.fileIconsButton()->isChecked());
    dialog.nameEdit()->setText(QStringLiteral("  my  tool "));
    dialog.commandEdit()->setText(QStringLiteral(" prog  <launch-string> "));
    // The name is typed into the box rather than picked from its list, and it gets trimmed like
    // the line edits.
    dialog.folderBox()->setEditText(QStringLiteral(" File "));
    dialog.prefixEdit()->setText(QStringLiteral(" a "));
    dialog.suffixEdit()->setText(QStringLiteral(" b "));
    dialog.containsEdit()->setText(QStringLiteral(" c "));
    QTest::mouseClick(dialog.programButton(), Qt::LeftButton);
    // This box and the next start unchecked, so a single click turns each one on.
    QTest::mouseClick(dialog.checkParentBox(), Qt::LeftButton);
    QTest::mouseClick(dialog.noDoubleClickBox(), Qt::LeftButton);

    // Starting from a copy means that values this test leaves alone, such as the menus and the
    // icon file, are expected back unchanged.
    LaunchEntry expected = tool;
    // Only the outer blanks go; the two between the words stay, and the same holds for the
    // command.
    expected.name = QStringLiteral("my  tool");
    expected.command = QStringLiteral("prog  <launch-string>");
    expected.folderName = QStringLiteral("File");
    expected.prefix = QStringLiteral("a");
    expected.suffix = QStringLiteral("b");
    expected.contains = QStringLiteral("c");
    expected.launchAsProgram = true;
    expected.checkParentValues = true;
    expected.dontLaunchOnDblClk = true;
    QCOMPARE(dialog.entry(), expected);
}

// Browsing fills in a name only when the field is empty: the second row takes "run me.sh" with its
// extension, while "Mine" in the first row is kept.
void TestDialogLaunchTool::browseFillsTheCommand_data()
{
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<QString>("name");
    QTest::newRow("name typed") << QStringLiteral("Mine") << QStringLiteral("Mine");
    QTest::newRow("no name") << QString() << QStringLiteral("run me.sh");
}

void TestDialogLaunchTool::browseFillsTheCommand()
{
    QFETCH(QString, typedName);
    const QString file = m_dir.filePath(QStringLiteral("run me.sh"));
    QFile f(file);
    // The file is really created, since a file dialog that asks for an existing file does not
    // accept a missing one.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    DialogLaunchTool dialog{LaunchEntry()};
    dialog.nameEdit()->setText(typedName);
    // Old text in the field shows that the chosen path replaces the command and is not appended to
    // it.
    dialog.commandEdit()->setText(QStringLiteral("old"));
    // The function runs once per data row on the same object, and each run records two captions,
    // so the second row would otherwise start with two.
    m_captions.clear();
    answerFileDialog(file);
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QCOMPARE(m_captions, QStringList{QStringLiteral("Select File")});
    // The path contains a blank and still goes in without quotes, with the separators of the
    // platform.
    QCOMPARE(dialog.commandEdit()->text(), QDir::toNativeSeparators(file));
    QTEST(dialog.nameEdit()->text(), "name");

    // Cancelling changes nothing.
    answerFileDialog(QString());
    QTest::mouseClick(dialog.browseButton(), Qt::LeftButton);
    QCOMPARE(dialog.commandEdit()->text(), QDir::toNativeSeparators(file));
}

void TestDialogLaunchTool::iconChoice()
{
    LaunchEntry tool;
    tool.name = QStringLiteral("T");
    tool.iconFile = QStringLiteral("/old.png");
    DialogLaunchTool dialog(tool);
    // Having an icon path does not by itself select the file icons; the entry's useDefaultIcons
    // flag decides.
    QVERIFY(dialog.defaultIconsButton()->isChecked());
    m_captions.clear();
    answerFileDialog(QString());
    QTest::mouseClick(dialog.chooseIconButton(), Qt::LeftButton);
    QCOMPARE(m_captions, QStringList{QStringLiteral("Choose Icon File")});
    // Cancelling leaves both the radio button and the stored path as they were.
    QVERIFY(dialog.defaultIconsButton()->isChecked());
    QCOMPARE(dialog.entry().iconFile, QStringLiteral("/old.png"));

    const QString icon = m_dir.filePath(QStringLiteral("tool.png"));
    QFile f(icon);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    answerFileDialog(icon);
    QTest::mouseClick(dialog.chooseIconButton(), Qt::LeftButton);
    // Choosing a file also switches to file icons, so the user needs no second click for the
    // choice to count.
    QVERIFY(dialog.fileIconsButton()->isChecked());
    QCOMPARE(dialog.entry().iconFile, QDir::toNativeSeparators(icon));
    QVERIFY(!dialog.entry().useDefaultIcons);
    keepPicture(&dialog, QStringLiteral("dialoglaunchtool"));
}

QTEST_MAIN(TestDialogLaunchTool)
#include "tst_dialoglaunchtool.moc"
