// The folder properties dialog on a real document: which rows show for a type and
// relation mode, the format lists with their examples, the getters, stored values
// that no list offers, the Rules tab built once, and names shown as plain text.

#include "app/dialogfolderproperties.h"
#include "app/mainwindow.h"
#include "model/larkfolder.h"
#include "platform/settingspaths.h"
#include "scripting/ui/rulelisteditor.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The phone book's own folder and the "Priority" pop-up of a new document.
constexpr LarkGid kPhoneBookFolder = 13;
// informationBox() spells this gid out as "44 (0x2c)", so a different value here has to be carried
// over to that text.
constexpr LarkGid kPriorityFolder = 44;

// isHidden() reads the widget's own hide state, so it answers correctly although the tests never
// show the dialog. isVisible() would be false for every row until the dialog itself is on screen.
bool shown(const QWidget *w)
{
    return !w->isHidden();
}

// findData() gives -1 for a code the list lacks, and setCurrentIndex(-1) then leaves the box
// without a selection, so pass codes that the box is known to offer.
int indexOfData(const QComboBox *box, int code)
{
    return box->findData(code);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test slot, so every test works on its own
// new file and window. That is why the tests can overwrite folder fields and append rules without
// putting anything back.
class TestFolderProperties : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsShowTheFolder();
    void typeListAndFlags();
    void informationBox();
    void rowsFollowTypeAndMode();
    void formatListsWithExamples();
    void getters();
    void storedValuesNoListOffersAreKept();
    void rulesTabBuiltOnce();
    void namesAreShownAsText();

private:
    // Hands out the live model record, so plain assignments are seen by the next dialog built on
    // it. The pointer is dereferenced unchecked, so the gid must exist in the document.
    LarkFolder &folder(LarkGid gid) { return *LarkDocumentAccess::model(*m_file->document()).mutableFolder(gid); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from m_window, so it is valid only between init() and the reset in cleanup().
    LarkFileWindow *m_file = nullptr;
    LarkGid m_valued = 0, m_empty = 0, m_date = 0, m_number = 0, m_lookup = 0, m_child = 0;
};

void TestFolderProperties::initTestCase()
{
    // Test mode sends the standard locations to separate test directories, which keeps the user's
    // own settings out of the run.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_folderproperties"));
    // Set once before init() builds the first MainWindow, and after the application and
    // organization names, from which Qt derives its per-application locations.
    settingsFilePath() = MainWindow::settingsIniPath();
}

// Builds the file with a document of its own, closes it and opens it again through the main
// window, so the tests see folders as they are loaded and not as they were created.
void TestFolderProperties::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString path = m_dir->filePath(QStringLiteral("props.lkb"));
    {
        // The scope ends this document's life before the window opens the same path.
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        LarkModel &model = LarkDocumentAccess::model(document);
        m_valued = model.createFolder(QStringLiteral("Valued"), LarkFolder::Text);
        m_empty = model.createFolder(QStringLiteral("Empty"), LarkFolder::Text);
        m_date = model.createFolder(QStringLiteral("When"), LarkFolder::Date);
        m_number = model.createFolder(QStringLiteral("Cost"), LarkFolder::Number);
        m_lookup = model.createFolder(QStringLiteral("Link"), LarkFolder::Lookup);
        // The subfolder makes Empty a parent, which getters() needs to find the subfolder display
        // enabled. Empty still holds no item values.
        m_child = model.createSubFolder(m_empty, QStringLiteral("Child"), LarkFolder::Text);
        // The folders were created on the model; each is also written to the file here, since the
        // window will only see what the file holds.
        for (LarkGid gid : {m_valued, m_empty, m_date, m_number, m_lookup, m_child})
            QVERIFY(persistNewFolder(&document, gid));
        // Only Valued gets a value, which gives typeListAndFlags() one folder with an item count
        // of 1 and one with 0. A zero gid counts as a failed insert.
        const LarkGid item = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("row"));
        QVERIFY(item && document.setFolderValueText(item, m_valued, QStringLiteral("note")));
        document.close();
    }
    m_window = std::make_unique<MainWindow>();
    m_window->openFile(path);
    // Lets events posted while opening the file run before the active file window is asked for.
    QCoreApplication::processEvents();
    m_file = m_window->activeFileWindow();
    QVERIFY(m_file);
}

void TestFolderProperties::cleanup()
{
    // The window goes first because its document still uses the file in the temporary directory,
    // which is deleted when m_dir is reset.
    m_window.reset();
    m_file = nullptr;
    m_dir.reset();
}

void TestFolderProperties::rowsShowTheFolder()
{
    // Every row as the folder holds it; OK on the untouched dialog gives it back.
    LarkFolder &when = folder(m_date);
    // The fields are set before the dialog is built, because the rows are compared with the record
    // as it was at that moment. Code 2 must appear as "Right", format 17 as "mmmm d, yyyy" and
    // color 3 as "Yellow".
    when.column_name = QStringLiteral("Due");
    when.align = 2;
    when.fmt = 17;
    when.show_in_tickler = true;
    when.tickler_color = 3;
    DialogFolderProperties dialog(m_file, m_date, 0, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Folder Properties - When"));
    QVERIFY(dialog.minimumWidth() >= 420 && dialog.minimumHeight() >= 400);
    QCOMPARE(dialog.tabs()->tabText(0), QStringLiteral("Properties"));
    QCOMPARE(dialog.tabs()->tabText(1), QStringLiteral("Rules"));
    QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("When"));
    // A folder with a column name opens with the box ticked and the edit enabled; getters() covers
    // the opposite case.
    QVERIFY(dialog.columnCheck()->isChecked() && dialog.columnEdit()->isEnabled());
    QCOMPARE(dialog.typeBox()->currentText(), QStringLiteral("Date"));
    QCOMPARE(dialog.alignmentBox()->currentText(), QStringLiteral("Right"));
    // Only the start is compared, since the example in parentheses changes with the current date.
    QVERIFY(dialog.formatBox()->currentText().startsWith(QLatin1String("mmmm d, yyyy  (")));
    QCOMPARE(dialog.ticklerColorBox()->currentText(), QStringLiteral("Yellow"));
    QVERIFY(dialog.valueButton()->isChecked());
    QCOMPARE(dialog.folderName(), when.name);
    QCOMPARE(dialog.columnName(), when.column_name);
    QCOMPARE(dialog.folderType(), int(LarkFolder::Date));
    QCOMPARE(dialog.alignment(), 2);
    QCOMPARE(dialog.format(), 17);
    QVERIFY(dialog.showInTickler());
    QCOMPARE(dialog.ticklerColor(), 3);
    // The lookup getters answer zero for a date folder, so a caller reading all of them gets no
    // relation by accident.
    QCOMPARE(dialog.sourceFolder(), LarkGid(0));
    QCOMPARE(dialog.relationMode(), 0);
    QCOMPARE(dialog.cellDisplayMode(), 0);
    QVERIFY(dialog.popupChoices().isEmpty());
}

void TestFolderProperties::typeListAndFlags()
{
    {
        DialogFolderProperties dialog(m_file, m_valued, 0, false);
        // The type is locked for Valued, whose dialog gets false as its fourth argument, and open
        // for Empty, whose dialog gets true.
        QVERIFY(!dialog.typeBox()->isEnabled());
        QVERIFY(!dialog.isTypeEditable());
        QVERIFY(dialog.infoHtml().contains(QLatin1String("<b>Items:</b> 1")));
        // There is no label at all when no flag is set, so callers have to test the pointer before
        // using it.
        QVERIFY(!dialog.flagsLabel());
        QVERIFY(dialog.infoHtml().contains(QLatin1String("<b>Flags:</b> None<br>")));
    }
    {
        DialogFolderProperties dialog(m_file, m_empty, 0, true);
        QVERIFY(dialog.typeBox()->isEnabled());
        QVERIFY(dialog.isTypeEditable());
        QVERIFY(dialog.infoHtml().contains(QLatin1String("<b>Items:</b> 0")));
    }
    QVERIFY(folder(kPhoneBookFolder).system);
    // Set explicitly so that the first text is just "System", whatever state the new document
    // stored.
    folder(kPhoneBookFolder).collapsed = false;
    {
        DialogFolderProperties dialog(m_file, kPhoneBookFolder, 0, false);
        QVERIFY(dialog.flagsLabel());
        QCOMPARE(dialog.flagsLabel()->text(), QStringLiteral("System"));
        QVERIFY(!dialog.typeBox()->isEnabled());
        QVERIFY(!dialog.isTypeEditable());
        QVERIFY(dialog.infoHtml().contains(QLatin1String("<b>Flags:</b> System<br>")));
    }
    folder(kPhoneBookFolder).collapsed = true;
    DialogFolderProperties collapsed(m_file, kPhoneBookFolder, 0, false);
    // The closing <br> is part of the match on purpose: without it the text "System" would also be
    // found in "System, Collapsed".
    QVERIFY(collapsed.infoHtml().contains(QLatin1String("<b>Flags:</b> System, Collapsed<br>")));
}

void TestFolderProperties::informationBox()
{
    {
        DialogFolderProperties dialog(m_file, kPriorityFolder, 0, false);
        // The id is shown in decimal and hexadecimal: 44 is 2 * 16 + 12, hence 0x2c.
        QVERIFY(dialog.infoHtml().startsWith(QLatin1String("<b>Folder ID:</b> 44 (0x2c)<br>")));
        QVERIFY(dialog.infoHtml().contains(QLatin1String("<b>Type:</b> Pop-Up<br>")));
        QVERIFY(!dialog.infoHtml().contains(QLatin1String("Rules:")));
    }
    // Three rules go straight into the model list. The line with their number is absent at zero
    // rules and is the last one otherwise, which endsWith() checks.
    for (int k = 0; k < 3; ++k) {
        LarkRule rule;
        rule.folderGid = kPriorityFolder;
        rule.seq = k;
        rule.name = QStringLiteral("r%1").arg(k);
        LarkDocumentAccess::model(*m_file->document()).folderRules.append(rule);
    }
    DialogFolderProperties dialog(m_file, kPriorityFolder, 0, false);
    QVERIFY(dialog.infoHtml().endsWith(QLatin1String("<br><b>Rules:</b> 3")));
}

void TestFolderProperties::rowsFollowTypeAndMode()
{
    // The mode is stored before the dialog opens, so the first check below sees the rows of a
    // loaded computed lookup.
    folder(m_lookup).rel_mode = LarkFolder::ComputedLookup;
    DialogFolderProperties dialog(m_file, m_lookup, 0, false);
    QComboBox *type = dialog.typeBox();
    // Reads the five rows afresh at each call, in the order source, relation, reverse, via, value;
    // the expected lists below follow that order.
    const auto lookupRows = [&] {
        return QList<bool>{shown(dialog.sourceBox()), shown(dialog.relationBox()), shown(dialog.reverseBox()),
                           shown(dialog.viaBox()), shown(dialog.valueBox())};
    };
    QCOMPARE(lookupRows(), (QList<bool>{true, true, false, true, true}));
    QVERIFY(!shown(dialog.formatBox()));

    type->setCurrentIndex(indexOfData(type, LarkFolder::Text));
    QCOMPARE(lookupRows(), (QList<bool>{false, false, false, false, false}));
    type->setCurrentIndex(indexOfData(type, LarkFolder::Lookup));
    // Going to Text and back keeps the computed mode but not the source row: it was shown when the
    // dialog opened and is hidden now.
    QCOMPARE(lookupRows(), (QList<bool>{false, true, false, true, true}));
    // A single lookup needs the source and drops via and value; the back reference below swaps the
    // source row for the reverse row.
    dialog.relationBox()->setCurrentIndex(indexOfData(dialog.relationBox(), LarkFolder::SingleLookup));
    QCOMPARE(lookupRows(), (QList<bool>{true, true, false, false, false}));
    dialog.relationBox()->setCurrentIndex(indexOfData(dialog.relationBox(), LarkFolder::BackReference));
    QCOMPARE(lookupRows(), (QList<bool>{false, true, true, false, false}));

    type->setCurrentIndex(indexOfData(type, LarkFolder::Date));
    QVERIFY(shown(dialog.formatBox()) && shown(dialog.ticklerCheck()) && shown(dialog.ticklerColorBox()));
    QVERIFY(!shown(dialog.choicesEdit()));
    type->setCurrentIndex(indexOfData(type, LarkFolder::Number));
    // Number shares the format row with Date but not the tickler rows.
    QVERIFY(shown(dialog.formatBox()) && !shown(dialog.ticklerCheck()));
    type->setCurrentIndex(indexOfData(type, LarkFolder::PopUp));
    QVERIFY(shown(dialog.choicesEdit()) && !shown(dialog.formatBox()));
}

void TestFolderProperties::formatListsWithExamples()
{
    DialogFolderProperties dialog(m_file, m_number, 0, false);
    QComboBox *format = dialog.formatBox();
    QCOMPARE(format->itemText(0), QStringLiteral("Default"));
    // Entries are found by stored code, not by position. Codes 2 and 5 give the same example,
    // 1,235, so only the name in front tells them apart.
    QCOMPARE(format->itemText(indexOfData(format, 2)), QStringLiteral("Integer  (1,235)"));
    QCOMPARE(format->itemText(indexOfData(format, 5)), QStringLiteral("Thousands, integer  (1,235)"));

    // The same combo box is refilled for the new type, so the pointer taken above stays usable,
    // and the selection falls back to code 0.
    dialog.typeBox()->setCurrentIndex(indexOfData(dialog.typeBox(), LarkFolder::Date));
    QCOMPARE(format->count(), 22);
    QCOMPARE(format->currentData().toInt(), 0);
    // The list writes months with small letters, but Qt reads "mm" as minutes, so the expected
    // text is built with "MMMM". Row 17 is the format that rowsShowTheFolder() stores as code 17.
    QCOMPARE(format->itemText(17), QStringLiteral("mmmm d, yyyy  (%1)")
                                       .arg(QLocale::system().toString(QDate::currentDate(), QStringLiteral("MMMM d, yyyy"))));
    // The example of a format with a time shows a time, not the pattern's letters.
    const QString withTime = format->itemText(20);
    // Cuts off the format's name, which may rightly contain the pattern letters, and keeps the
    // example from its opening parenthesis on.
    const QString example = withTime.mid(withTime.indexOf(QLatin1String("  (")));
    QVERIFY2(!example.contains(QLatin1String("h:mm"), Qt::CaseInsensitive)
                 && QRegularExpression(QStringLiteral("\\(.* \\d{1,2}:\\d\\d (AM|PM)\\)$")).match(example).hasMatch(),
             qPrintable(withTime));
}

void TestFolderProperties::getters()
{
    {
        DialogFolderProperties dialog(m_file, kPriorityFolder, 0, false);
        dialog.nameEdit()->setText(QStringLiteral("  Inbox  "));
        QCOMPARE(dialog.folderName(), QStringLiteral("Inbox"));
        QVERIFY(!dialog.columnCheck()->isChecked());
        QVERIFY(!dialog.columnEdit()->isEnabled());
        // click() acts like the user's mouse, so the edit has to become enabled through the check
        // box's signal.
        dialog.columnCheck()->click();
        QVERIFY(dialog.columnEdit()->isEnabled());
        dialog.columnEdit()->setText(QStringLiteral(" Pri "));
        QCOMPARE(dialog.columnName(), QStringLiteral("Pri"));
        dialog.columnCheck()->setChecked(false);
        // An unticked box means no column name, whatever was typed before.
        QCOMPARE(dialog.columnName(), QString());
        QCOMPARE(dialog.choicesEdit()->toPlainText(), QStringLiteral("High\nMedium\nLow"));
        // Choices are one per line and blank lines are dropped, so "High", an empty line and "Low"
        // give two entries.
        dialog.choicesEdit()->setPlainText(QStringLiteral("High\n\nLow\n"));
        QCOMPARE(dialog.popupChoices(), (QStringList{QStringLiteral("High"), QStringLiteral("Low")}));
        // Without subfolders, and showing values, the subfolder display is not offered.
        QVERIFY(!dialog.subfolderButton()->isEnabled());
        QCOMPARE(dialog.cellDisplayMode(), 0);
    }
    DialogFolderProperties parent(m_file, m_empty, 0, true);
    QVERIFY(parent.subfolderButton()->isEnabled());
    parent.subfolderButton()->setChecked(true);
    QCOMPARE(parent.cellDisplayMode(), 1);
}

void TestFolderProperties::storedValuesNoListOffersAreKept()
{
    folder(m_lookup).source_folder_gid = kPhoneBookFolder;
    folder(m_lookup).rel_mode = LarkFolder::BackReference;
    // No folder has this gid, and 7 and 9 below are likewise codes the lists do not offer. The
    // dialog must return all of them unchanged, or pressing OK would alter data the user never
    // touched.
    folder(m_lookup).reverse_lookup_folder_gid = 99999;
    folder(m_lookup).align = 7;
    folder(m_lookup).tickler_color = 9;
    {
        DialogFolderProperties dialog(m_file, m_lookup, 0, false);
        QCOMPARE(dialog.sourceFolder(), kPhoneBookFolder);
        QCOMPARE(dialog.sourceBox()->currentText(), folder(kPhoneBookFolder).name);
        QCOMPARE(dialog.reverseOfFolder(), LarkGid(99999));
        QCOMPARE(dialog.reverseBox()->currentText(), QStringLiteral("GID 99999"));
        QCOMPARE(dialog.alignment(), 7);
        QCOMPARE(dialog.ticklerColor(), 9);
        QCOMPARE(dialog.relationMode(), int(LarkFolder::BackReference));
        // A value is kept only until the user picks something else: choosing <None> yields zero.
        dialog.sourceBox()->setCurrentIndex(dialog.sourceBox()->findText(QStringLiteral("<None>")));
        QCOMPARE(dialog.sourceFolder(), LarkGid(0));
    }
    // The same rule for the type and format boxes, the type even while it is editable.
    folder(m_empty).type = 9;
    folder(m_number).fmt = 40;
    DialogFolderProperties unknownType(m_file, m_empty, 0, true);
    QCOMPARE(unknownType.folderType(), 9);
    DialogFolderProperties unknownFormat(m_file, m_number, 0, false);
    QCOMPARE(unknownFormat.format(), 40);
}

void TestFolderProperties::rulesTabBuiltOnce()
{
    {
        // New rules are named after the folder.
        DialogFolderProperties dialog(m_file, kPriorityFolder, 0, false);
        // The rule editor appears when the tab is first selected, which is why ruleEditor() is
        // checked only after this.
        dialog.tabs()->setCurrentIndex(1);
        QVERIFY(dialog.ruleEditor());
        dialog.ruleEditor()->addRule();
        QCOMPARE(dialog.rules().size(), 1);
        QCOMPARE(dialog.rules().first().name, QStringLiteral("Priority_1"));
    }
    LarkRule expression;
    expression.folderGid = kPriorityFolder;
    expression.seq = 0;
    expression.name = QStringLiteral("Sum");
    expression.script = QStringLiteral("x = 1");
    expression.triggerType = LarkRule::ExpressionRule;
    expression.enabled = true;
    // The rule added in the dialog above never reached the model: the next dialog counts exactly
    // one rule, this one.
    LarkDocumentAccess::model(*m_file->document()).folderRules.append(expression);
    {
        DialogFolderProperties dialog(m_file, kPriorityFolder, 0, false);
        const QList<LarkRule> rules = dialog.rules();
        QCOMPARE(rules.size(), 1);
        QVERIFY(rules.first().sameStoredRule(expression));
        // Reading rules() with the tab unopened returns the stored rules and must not build the
        // editor as a side effect.
        QVERIFY(!dialog.ruleEditor());
    }
    DialogFolderProperties dialog(m_file, kPriorityFolder, 0, false);
    dialog.tabs()->setCurrentIndex(1);
    // Leaving and returning would create a second editor if the tab were built at each visit.
    dialog.tabs()->setCurrentIndex(0);
    dialog.tabs()->setCurrentIndex(1);
    QCOMPARE(dialog.findChildren<RuleListEditor *>().size(), 1);
    // A trigger the editor's list does not offer stays.
    QCOMPARE(dialog.rules().first().triggerType, int(LarkRule::ExpressionRule));
}

void TestFolderProperties::namesAreShownAsText()
{
    const QString name = QStringLiteral("<i>R&D</i>");
    folder(m_empty).name = name;
    DialogFolderProperties dialog(m_file, m_empty, 0, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Folder Properties - ") + name);
    // The label is rich text, so the name is escaped there: "<" becomes "&lt;" and "&" becomes
    // "&amp;". The window title and the combo box entry take the name as it is.
    QCOMPARE(dialog.subfolderLabel()->text(), QStringLiteral("<b>&lt;i&gt;R&amp;D&lt;/i&gt;</b> containing item"));
    DialogFolderProperties other(m_file, m_lookup, 0, false);
    QVERIFY(other.valueBox()->findText(name) >= 0);
}

// Written out instead of using QTEST_MAIN because the locale variables must be set before
// QApplication exists. Expected texts such as "1,235" and "AM" depend on that locale.
int main(int argc, char **argv)
{
    // The system locale is read from the environment when first used.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QApplication app(argc, argv);
    TestFolderProperties test;
    // Returns the number of failed tests, so zero means success to the caller.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_folderproperties.moc"
