// File > Database > Export Markdown, Export iCalendar and Export... on an opened
// document, picked from the menu: the file proposed, the file written beside the
// document, what the status bar says, and what a failed write leaves behind.

#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "interchange/ui/dialogexportnotepad.h"
#include "model/blankitem.h"
#include "model/larkfolder.h"
#include "model/larknotepad.h"
#include "nextmodal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "support/filesizelimit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Folder gids in a new English document. The expected exports name these two columns Appointments
// and Start Dates, and the 4 returns in the UID the calendar test looks for.
constexpr LarkGid kAppointmentsExportCommands = 4;
constexpr LarkGid kStartDatesExportCommands = 11;

// A file that cannot be opened gives "<missing>", so a failed comparison tells it apart from an
// empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Answers the next message box with OK once it is up, keeping its title and text.
void answerBoxLater(QString *seen)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    // Polls every 10 ms because the box is not up yet when this is called. The string behind seen
    // must stay alive until the box has been answered.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, seen] {
        auto *box = qobject_cast<DialogMessage *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, so events handled while the box closes cannot answer twice.
        // deleteLater() is used because the timer is still emitting its signal here.
        timer->stop();
        timer->deleteLater();
        *seen = box->windowTitle() + '|' + box->findChild<QTextBrowser *>()->toPlainText();
        // Button texts may carry a mnemonic mark, so "&OK" is compared as "OK".
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text().remove('&') == QLatin1String("OK"))
                b->click();
    });
    timer->start();
}

// Dentist
//   Bring card
// Shopping
//   Milk
//   Eggs
// Call Ann
// in a notepad "My Notes" with the Appointments and Start Dates columns.
struct ExportFixture
{
    std::unique_ptr<MainWindow> window;
    // files and view are borrowed from the window and set by open(); use them only while the
    // window lives.
    LarkFileWindow *files = nullptr;
    LarkOutlineView *view = nullptr;
    // Maps an item's text to its gid, so the texts in the fixture have to be unique.
    QHash<QString, LarkGid> gid;
    QString path;
    QString checkFolder; // the notepad's folder, which the top items are ticked in

    // Writes the sample document, then opens it in a real window. The folder of documentPath must
    // already exist. The result is false as soon as a step fails, and the other members are usable
    // only after true.
    bool open(const QString &documentPath)
    {
        path = documentPath;
        {
            // The inner scope destroys this document object before the window opens the same file.
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            const auto add = [&](LarkGid anchor, LarkDocument::InsertPlace place, const QString &text) {
                gid.insert(text, d.insertItem(anchor, place, text));
                return gid.value(text);
            };
            const LarkGid dentist = add(0, LarkDocument::InsertPlace::After, "Dentist");
            add(dentist, LarkDocument::InsertPlace::FirstChild, "Bring card");
            // Placed after Dentist, Shopping becomes its next sibling and follows Bring card in
            // the outline. Milk then goes in as Shopping's first child and Eggs after Milk.
            const LarkGid shopping = add(dentist, LarkDocument::InsertPlace::After, "Shopping");
            const LarkGid milk = add(shopping, LarkDocument::InsertPlace::FirstChild, "Milk");
            add(milk, LarkDocument::InsertPlace::After, "Eggs");
            add(shopping, LarkDocument::InsertPlace::After, "Call Ann");
            QList<LarkGid> checks;
            for (auto it = d.model().folders.cbegin(); it != d.model().folders.cend(); ++it)
                if (it->type == LarkFolder::Check && !it->system)
                    checks.append(it.key());
            // Sorting makes the choice the lowest gid, whatever order the folders were walked in.
            std::sort(checks.begin(), checks.end());
            if (checks.isEmpty())
                return false;
            // The name is kept because the Markdown export writes it out, as in "_name_: true".
            checkFolder = d.model().folder(checks.first())->name;
            // Sub-items get no tick of their own, yet they show in the notepad below their
            // parents: three top items and three sub-items make the six the export counts.
            for (const char *top : {"Dentist", "Shopping", "Call Ann"})
                if (!d.setCheckMark(gid[top], checks.first(), true))
                    return false;
            if (!d.setFolderValueText(dentist, kAppointmentsExportCommands, QStringLiteral("2024-03-05 10:00-11:00"))
                || !d.setFolderValueText(milk, kStartDatesExportCommands, QStringLiteral("2024-03-01")))
                return false;
            LarkNotepad notepad(QStringLiteral("My Notes"), QColor(), -1);
            notepad.id = 1;
            notepad.folderGids = {checks.first()};
            for (LarkGid column : {kAppointmentsExportCommands, kStartDatesExportCommands}) {
                NotepadColumn c;
                c.folderGid = column;
                c.widthPx = 100;
                notepad.columns.append(c);
            }
            if (!d.saveNotepads({notepad}))
                return false;
        }
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->openFile(path);
        files = window->activeFileWindow();
        LarkViewPanel *panel = files ? files->currentViewPanel() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        // rowOf() gives -1 for an item without a row, so this makes sure the sub-items are on show
        // before a test relies on them.
        return view && view->rowOf(gid["Eggs"]) >= 0;
    }

    // The name may include a sub-folder, as "gone/out.txt" does in the missing folder test.
    QString besideDocument(const QString &name) const { return QFileInfo(path).absolutePath() + '/' + name; }

    void pick(const char *command)
    {
        // QVERIFY2 returns from this helper alone; the test is marked failed but its next lines
        // still run. The callers check the results straight after, so they count on trigger()
        // having carried out the command when it returns.
        QAction *action = window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action && action->isEnabled(), command);
        action->trigger();
    }

    QString status() const { return window->statusBarWidget()->currentMessage(); }

    // Picks Export..., sets the dialog's choices and confirms it; the box it leads to,
    // if any, is answered with OK and its text kept.
    void exportNotepad(int scope, int layout, int encoding, const QString &fileName, QString *boxText = nullptr,
                       QString *proposed = nullptr)
    {
        const bool shown = answerNextModal([&] { pick("FI_DBEXPORT"); }, [&](QWidget *w) {
            auto *dialog = qobject_cast<DialogExportNotepad *>(w);
            QVERIFY(dialog);
            // Read first, because setText() below replaces the proposed name.
            if (proposed)
                *proposed = dialog->fileNameEdit()->text();
            // Scope 0 exports all rows, 1 the current item and 2 the current item with its visible
            // sub-items. As the expected files show, layout 0 separates by tabs and indents
            // sub-items, while layout 2 separates by commas without indenting.
            dialog->scopeButton(scope)->click();
            dialog->formatCombo()->setCurrentIndex(layout);
            dialog->encodingCombo()->setCurrentIndex(encoding);
            dialog->fileNameEdit()->setText(fileName);
            // The warning, when there is one, comes up after the dialog has closed.
            if (boxText)
                answerBoxLater(boxText);
            dialog->okButton()->click();
        });
        QVERIFY(shown);
    }
};

// The save dialog answers with name (a bare name goes into the proposed folder),
// after noting what it proposed; an empty name cancels.
struct SaveAnswer
{
    // Filled in each time the dialog runs, so they describe the latest one.
    QString caption, proposedFolder, proposedName;

    void install(const QString &name)
    {
        // The runner keeps a pointer to this object, which must therefore outlive any dialog it
        // answers. A second install() replaces the first runner.
        setFileDialogRunner([this, name](QFileDialog &dialog) {
            // Noted before selectFile() can change the folder and the name.
            caption = dialog.windowTitle();
            proposedFolder = dialog.directory().absolutePath();
            // "fileNameEdit" is the object name of the name field in Qt's own widget dialog; a
            // native dialog would not have it.
            proposedName = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            if (name.isEmpty()) {
                static_cast<QDialog &>(dialog).reject();
            } else {
                // "cal" becomes the proposed folder plus "/cal", while a name containing a slash
                // is passed on unchanged.
                dialog.selectFile(name.contains('/') ? name : proposedFolder + '/' + name);
                dialog.setOption(QFileDialog::DontConfirmOverwrite); // as if the user said Yes
                // QFileDialog makes accept() protected, so it is called through QDialog. The call
                // is virtual and still runs QFileDialog's version.
                static_cast<QDialog &>(dialog).accept();
            }
            return dialog.result();
        });
    }
};

} // namespace

// The tests share one temporary directory, so each works in a sub-folder of its own and cannot
// meet another's Notes files.
class TestExportCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Runs after each test function and data row. The runner may still point to a SaveAnswer that
    // was local to the test, so it must be removed before another dialog asks for it.
    void cleanup() { setFileDialogRunner({}); }
    void markdownBesideTheDocument();
    void calendarWithItsExtension_data();
    void calendarWithItsExtension();
    void notepadBesideTheDocument();
    void notepadScopes_data();
    void notepadScopes();
    void notepadWithoutCurrentItem();
    void notepadInMissingFolder();
    void failedWritesKeepEarlierFiles();
    void blankRulesAreNotExported();
};

void TestExportCommands::markdownBesideTheDocument()
{
    ExportFixture f;
    QDir(m_dir.path()).mkpath("md");
    QVERIFY(f.open(m_dir.filePath("md/Notes.lkb")));
    SaveAnswer answer;
    // The empty name cancels the dialog: the proposal is checked first, along with the fact that
    // cancelling writes no file.
    answer.install(QString());
    f.pick("FI_EXPORT_MD");
    QCOMPARE(answer.caption, QStringLiteral("Export as Markdown"));
    QCOMPARE(answer.proposedFolder, QFileInfo(f.path).absolutePath());
    QCOMPARE(answer.proposedName, QStringLiteral("Notes.md"));
    QVERIFY(!QFile::exists(f.besideDocument("Notes.md")));

    answer.install(QStringLiteral("Notes.md"));
    f.pick("FI_EXPORT_MD");
    QCOMPARE(f.status(), QStringLiteral("Exported markdown to Notes.md"));
    // The check folder's name comes from the new document, so the line is built from it and not
    // written out here.
    const QString tick = QStringLiteral("  - _%1_: true\n").arg(f.checkFolder);
    // An item's column values come before its sub-items, one level deeper than the item. Milk's
    // date, stored as 2024-03-01, appears here as 3/1/24, whereas the notepad export keeps the
    // stored form.
    QCOMPARE(QString::fromUtf8(bytesOf(f.besideDocument("Notes.md"))),
             QStringLiteral("# Notes\n\n- Dentist\n  - _Appointments_: 2024-03-05 10:00-11:00\n") + tick
                 + QStringLiteral("  - Bring card\n- Shopping\n") + tick
                 + QStringLiteral("  - Milk\n    - _Start Dates_: 3/1/24\n  - Eggs\n- Call Ann\n") + tick
                 + QStringLiteral("\n---\n_Exported from Larkspan._\n"));
}

void TestExportCommands::calendarWithItsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A bare name gains ".ics"; a name that already ends in that extension, in upper case too,
    // stays as typed.
    QTest::newRow("bare") << "cal" << "cal.ics";
    QTest::newRow("upper case extension") << "cal.ICS" << "cal.ICS";
}

void TestExportCommands::calendarWithItsExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QDir(m_dir.path()).mkpath(QTest::currentDataTag());
    ExportFixture f;
    QVERIFY(f.open(m_dir.filePath(QString(QTest::currentDataTag()) + "/Notes.lkb")));
    SaveAnswer answer;
    answer.install(typed);
    f.pick("FI_EXPORT_ICAL");
    QCOMPARE(answer.caption, QStringLiteral("Export as iCalendar"));
    QCOMPARE(answer.proposedName, QStringLiteral("Notes.ics"));
    QCOMPARE(f.status(), QStringLiteral("Exported calendar to %1").arg(written));
    const QByteArray ics = bytesOf(f.besideDocument(written));
    // The UID joins the item's gid and the column's gid, here Dentist and 4. The leading line
    // break in the pattern ties the match to the start of a line.
    QVERIFY2(ics.contains(QStringLiteral("\r\nUID:larkspan-%1-4@").arg(f.gid["Dentist"]).toUtf8()), ics.constData());
    // 10:00-11:00 on 5 March becomes the start 20240305T100000 and the end 20240305T110000, with
    // neither a zone nor a closing Z.
    QVERIFY(ics.contains("\r\nDTSTART:20240305T100000\r\nDTEND:20240305T110000\r\nSUMMARY:Dentist\r\n"));
}

void TestExportCommands::notepadBesideTheDocument()
{
    QDir(m_dir.path()).mkpath("np");
    ExportFixture f;
    QVERIFY(f.open(m_dir.filePath("np/Notes.lkb")));
    f.view->setReadOnly(true); // an export only reads, so a read-only view lets it run
    QString proposed;
    // The blanks around the name must be dropped, and a bare name must land beside the document.
    f.exportNotepad(0, 2, 0, QStringLiteral("  out.csv "), nullptr, &proposed);
    // The proposal comes from the notepad's name and not the document's: "My Notes" in capitals
    // with an underscore for the space.
    QCOMPARE(proposed, QStringLiteral("MY_NOTES.TXT"));
    QCOMPARE(f.status(), QStringLiteral("Exported 6 items to out.csv"));
    // Three columns mean two commas in each line, also where values are empty, as in "Eggs,,". The
    // heading line is not among the six items reported.
    QCOMPARE(QString::fromUtf8(bytesOf(f.besideDocument("out.csv"))),
             QStringLiteral("Item Text,Appointments,Start Dates\nDentist,2024-03-05 10:00-11:00,\nBring card,,\n"
                            "Shopping,,\nMilk,,2024-03-01\nEggs,,\nCall Ann,,\n"));
}

void TestExportCommands::notepadScopes_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("collapseShopping");
    QTest::addColumn<QString>("lines");
    // The lines leave out the heading, which the test adds. The two tabs after Shopping stand for
    // its empty columns.
    QTest::newRow("current item alone") << 1 << false << "Shopping\t\t\n";
    // A sub-item's text starts with a tab for its level. Since the tab is also the separator, such
    // a text is put in quotes.
    QTest::newRow("current item and subs") << 2 << false
                                           << "Shopping\t\t\n\"\tMilk\"\t\t2024-03-01\n\"\tEggs\"\t\t\n";
    // Collapsed sub-items are left out even when the scope asks for them.
    QTest::newRow("collapsed subs") << 2 << true << "Shopping\t\t\n";
    QTest::newRow("all rows, collapsed") << 0 << true
                                         << "Dentist\t2024-03-05 10:00-11:00\t\n\"\tBring card\"\t\t\nShopping\t\t\n"
                                            "Call Ann\t\t\n";
}

void TestExportCommands::notepadScopes()
{
    QFETCH(int, scope);
    QFETCH(bool, collapseShopping);
    QFETCH(QString, lines);
    // Gives each row its own folder: scope 2 yields "scope20" when expanded and "scope21" when
    // collapsed.
    const QString folder = QStringLiteral("scope%1%2").arg(scope).arg(collapseShopping);
    QDir(m_dir.path()).mkpath(folder);
    ExportFixture f;
    QVERIFY(f.open(m_dir.filePath(folder + "/Notes.lkb")));
    if (collapseShopping) {
        // The model is changed directly, so the view is refreshed by hand, and the -1 below
        // confirms that Milk has lost its row.
        LarkDocumentAccess::model(*f.files->document()).toggleCollapsed(f.gid["Shopping"]);
        f.view->refresh();
        QCOMPARE(f.view->rowOf(f.gid["Milk"]), -1);
    }
    // Other items selected with the current one do not count.
    f.view->setCurrentItem(f.gid["Shopping"]);
    f.view->selectRange(0, f.view->rowOf(f.gid["Shopping"]), false);
    f.view->setCurrentItem(f.gid["Shopping"]);
    // Makes sure several items are still selected after the current one was set again; otherwise
    // the test would show nothing about ignoring the selection.
    QVERIFY(f.view->selectedItems().size() > 1);
    f.exportNotepad(scope, 0, 0, QStringLiteral("out.txt"));
    QCOMPARE(QString::fromUtf8(bytesOf(f.besideDocument("out.txt"))),
             QStringLiteral("Item Text\tAppointments\tStart Dates\n") + lines);
    // Each expected line stands for one item, so counting line ends gives the number: three for
    // Shopping with Milk and Eggs.
    QCOMPARE(f.status(), QStringLiteral("Exported %1 items to out.txt").arg(lines.count('\n')));
}

void TestExportCommands::notepadWithoutCurrentItem()
{
    QDir(m_dir.path()).mkpath("none");
    ExportFixture f;
    QVERIFY(f.open(m_dir.filePath("none/Notes.lkb")));
    // The outline takes the keyboard once it shows, and with it a current item.
    QTRY_VERIFY(f.view->hasFocus());
    // Must come after the focus has arrived, since that would give the view a current item again.
    f.view->resetPosition();
    // Only the two scopes that start from the current item are tried; scope 0 takes all rows and
    // does not need one.
    for (int scope : {1, 2}) {
        // Emptied so the second round cannot pass on the message left by the first.
        f.window->statusBarWidget()->showMessage(QString());
        f.exportNotepad(scope, 1, 0, QStringLiteral("out.txt"));
        QCOMPARE(f.status(), QStringLiteral("No item selected."));
        QVERIFY(!QFile::exists(f.besideDocument("out.txt")));
    }
}

void TestExportCommands::notepadInMissingFolder()
{
    QDir(m_dir.path()).mkpath("missing");
    ExportFixture f;
    QVERIFY(f.open(m_dir.filePath("missing/Notes.lkb")));
    // The folder "gone" is never created, so opening the file for writing has to fail.
    const QString target = f.besideDocument("gone/out.txt");
    QString box;
    // Besides hiding the expected warning, ignoreMessage() makes the test fail if the warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^NotepadExport: cannot open"));
    f.exportNotepad(0, 1, 0, target, &box);
    QCOMPARE(box, QStringLiteral("Export Error|Cannot open file for writing:\n") + target);
    QVERIFY(!QFile::exists(target));
}

void TestExportCommands::failedWritesKeepEarlierFiles()
{
    QDir(m_dir.path()).mkpath("full");
    ExportFixture f;
    QVERIFY(f.open(m_dir.filePath("full/Notes.lkb")));
    // Enough text that every export passes the limit below.
    LarkModel &model = LarkDocumentAccess::model(*f.files->document());
    // Changed in the open document's model, without saving, because the exports work from that.
    LarkNode *ann = model.mutableItem(f.gid["Call Ann"]);
    // 3000 characters are well over the 1024 bytes allowed below.
    ann->text = QString(3000, 'x');
    // Call Ann had no date before. With an appointment it enters the calendar too, so its long
    // text pushes that export over the limit as well.
    ann->folderValues.insert(kAppointmentsExportCommands, QStringLiteral("2024-03-06"));
    const QByteArray earlier("an earlier export\n");
    // Written before the limit is set; these are the files the failing exports would replace.
    for (const char *name : {"out.md", "out.ics", "out.txt"}) {
        QFile file(f.besideDocument(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    // The failure may show during a write or only when the file is finished, so either wording is
    // accepted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^MdExport: (short write|cannot finish)"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^IcalExport: (short write|cannot finish)"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^NotepadExport: (short write|cannot finish)"));
    QString box;
    {
        // The block keeps the limit to the three exports. Without the check on isSet(), a limit
        // that was not applied would look like exports that wrongly succeed.
        const FileSizeLimit limit(1024);
        QVERIFY(limit.isSet());
        SaveAnswer answer;
        answer.install(QStringLiteral("out.md"));
        f.pick("FI_EXPORT_MD");
        QCOMPARE(f.status(), QStringLiteral("Markdown export failed"));
        answer.install(QStringLiteral("out.ics"));
        f.pick("FI_EXPORT_ICAL");
        QCOMPARE(f.status(), QStringLiteral("iCalendar export failed"));
        // Unlike the two exports above, which report in the status bar, this one shows a box, so
        // its text is collected for the check after the block.
        f.exportNotepad(0, 1, 0, QStringLiteral("out.txt"), &box);
    }
    QVERIFY2(box.startsWith(QStringLiteral("Export Error|Cannot write file:\n") + f.besideDocument("out.txt")),
             qPrintable(box));
    // A failed export must leave the old file whole, neither cut short nor replaced by a partial
    // one.
    for (const char *name : {"out.md", "out.ics", "out.txt"})
        QCOMPARE(bytesOf(f.besideDocument(name)), earlier);
}


// A new document's Notebook keeps blank ruled lines to type into; with three
// of them typed, the Markdown and OPML exports hold those three items and no
// empty ones.
void TestExportCommands::blankRulesAreNotExported()
{
    // ExportFixture is not used here, because the test needs a new document just as createNew()
    // leaves it.
    QDir(m_dir.path()).mkpath("blank");
    const QString path = m_dir.filePath("blank/Fresh.lkb");
    {
        LarkDocument d;
        QVERIFY(d.createNew(path, QStringLiteral("en")));
    }
    MainWindow window;
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openFile(path);
    LarkFileWindow *files = window.activeFileWindow();
    QVERIFY(files && files->document());
    LarkDocument *doc = files->document();
    QList<LarkGid> blanks;
    // Collected in outline order, so the first three blanks are the ones typed into; any others
    // stay blank and must not be exported.
    for (LarkGid g : doc->model().itemsInOutlineOrder(false))
        if (isBlankItem(doc->model(), g))
            blanks.append(g);
    QVERIFY2(blanks.size() >= 3, qPrintable(QString::number(blanks.size())));
    {
        // The three texts go in as one edit, committed before the exports run.
        LarkEdit edit(*doc);
        for (int i = 0; i < 3; ++i)
            QVERIFY(edit.setItemText(blanks.at(i), QStringLiteral("Typed %1").arg(i + 1)));
        QVERIFY(edit.commit());
    }
    QCoreApplication::processEvents();
    SaveAnswer answer;
    answer.install(QStringLiteral("Fresh.md"));
    window.commandAction(commandIdByName(QStringLiteral("FI_EXPORT_MD")))->trigger();
    const QString markdown = QString::fromUtf8(bytesOf(m_dir.filePath("blank/Fresh.md")));
    // With (?m) the ^ matches at each line start, so list entries count at any depth. The closing
    // "---" does not match, since a blank must follow the first dash. Column values would match as
    // well, so three also means the items carry none.
    QVERIFY2(markdown.count(QRegularExpression(QStringLiteral("(?m)^ *- "))) == 3, qPrintable(markdown));
    QVERIFY2(!markdown.contains(QLatin1String("_(empty)_")), qPrintable(markdown));
    // Given as a full path, so it does not depend on the folder the dialog proposes.
    answer.install(m_dir.filePath("blank/Fresh.opml"));
    window.commandAction(commandIdByName(QStringLiteral("FI_EXPORT_OPML")))->trigger();
    const QString opml = QString::fromUtf8(bytesOf(m_dir.filePath("blank/Fresh.opml")));
    // The blank after "<outline" limits the count to opening tags with attributes; closing tags do
    // not match.
    QCOMPARE(opml.count(QLatin1String("<outline ")), 3);
}

QTEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
