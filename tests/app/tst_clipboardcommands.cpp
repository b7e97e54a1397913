// Edit > Copy, Cut and the Extend Copy commands on an opened document, picked from
// the menu: what the clipboard holds afterwards, what the status bar says, the
// files written, the text of an open cell, and Cut's question, deletion and Undo.

#include "app/mainwindow.h"
#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardfields.h"
#include "clipboard/clipboardhtml.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "model/larknotepad.h"
#include "nextmodal.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "support/filesizelimit.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Folder ids in a newly created document. They serve as the ids of the notepad's two columns, and
// the copy tests expect them to be headed "Appointments" and "Start Dates".
constexpr LarkGid kAppointmentsClipboardCommands = 4;
constexpr LarkGid kStartDates = 11;

// A file that cannot be opened yields the bytes "<missing>" instead of an empty array, so a failed
// comparison shows whether the file was absent or merely empty.
QByteArray clipBytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The clipboard owns the returned object, and the pointer may go stale once the contents change.
// Fetch it again after each command instead of keeping it.
const QMimeData *clip()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

// Called before a command that must leave the clipboard alone: if the text is still "marker"
// afterwards, nothing was written.
void putMarkerOnClipboard()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("marker"));
}

// Clicks the button of the next message box whose caption (without '&') is caption,
// keeping its text.
void clickInNextBox(const std::function<void()> &action, const QString &caption, QString *text = nullptr)
{
    // QVERIFY and QFAIL return only from this lambda. They record the failure, but the calling
    // test runs on to its next line.
    answerNextModal(action, [&](QWidget *w) {
        auto *box = qobject_cast<DialogMessage *>(w);
        QVERIFY(box);
        // Title and body are joined with '|', giving for example "Cut Items|Cut Items entirely
        // from file (all Views)?". They are read before the click, because the click can close the
        // box.
        if (text)
            *text = box->windowTitle() + '|' + box->findChild<QTextBrowser *>()->toPlainText();
        // text() returns a copy, so stripping '&' leaves the button itself unchanged: "&OK"
        // matches "OK". The loop ends at the click, so no button is touched after the box has been
        // answered.
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text().remove('&') == caption) {
                b->click();
                return;
            }
        QFAIL("no such button");
    });
}

// Dentist
//   Bring card
// Shopping
//   Milk
//   Eggs
// Call Ann
// in a notepad with the Appointments and Start Dates columns.
struct ClipFixture
{
    // Owns the whole user interface. The raw pointers below are borrowed from it and stay null
    // until open() has filled them in.
    std::unique_ptr<MainWindow> window;
    LarkFileWindow *files = nullptr;
    LarkViewPanel *panel = nullptr;
    LarkOutlineView *view = nullptr;
    // Ids by the text each item was created with. Call Ann keeps that key even when open() gives
    // the item a different text.
    QHash<QString, LarkGid> gid;

    // Writes a document to path, then opens it in a real window. The first step that fails returns
    // false, so callers wrap the call in QVERIFY before using the pointers.
    bool open(const QString &path, const QString &bigText = QString())
    {
        {
            // The inner scope destroys this document before the window opens the same path further
            // down.
            LarkDocument d;
            if (!d.createNew(path, QStringLiteral("en")))
                return false;
            // Inserts an item and remembers its id under its text. Texts must differ, since a
            // repeated one would replace the earlier id.
            const auto add = [&](LarkGid anchor, LarkDocument::InsertPlace place, const QString &text) {
                gid.insert(text, d.insertItem(anchor, place, text));
                return gid.value(text);
            };
            const LarkGid dentist = add(0, LarkDocument::InsertPlace::After, "Dentist");
            add(dentist, LarkDocument::InsertPlace::FirstChild, "Bring card");
            // Anchored on Dentist, not on Bring card, so that Shopping becomes a sibling at top
            // level. Eggs is likewise placed after Milk to fix the order of the children.
            const LarkGid shopping = add(dentist, LarkDocument::InsertPlace::After, "Shopping");
            const LarkGid milk = add(shopping, LarkDocument::InsertPlace::FirstChild, "Milk");
            add(milk, LarkDocument::InsertPlace::After, "Eggs");
            const LarkGid ann = add(shopping, LarkDocument::InsertPlace::After, "Call Ann");
            // Replaces the text after the insertion, so select({"Call Ann"}) still finds the item.
            if (!bigText.isEmpty() && !d.setItemText(ann, bigText))
                return false;
            if (!d.setFolderValueText(dentist, kAppointmentsClipboardCommands, QStringLiteral("2024-03-05 10:00-11:00")))
                return false;
            // The notepad shows the items ticked in its check-mark folder.
            QList<LarkGid> checks;
            for (auto it = d.model().folders.cbegin(); it != d.model().folders.cend(); ++it)
                if (it->type == LarkFolder::Check && !it->system)
                    checks.append(it.key());
            // Sorting makes the choice of folder independent of the container's iteration order:
            // the check folder with the lowest id is used.
            std::sort(checks.begin(), checks.end());
            if (checks.isEmpty())
                return false;
            // Only the top-level items are ticked. The children carry no value of their own, which
            // is why the record for Bring card must come out empty.
            for (LarkGid top : {dentist, shopping, ann})
                if (!d.setCheckMark(top, checks.first(), true))
                    return false;
            LarkNotepad notepad(QStringLiteral("My Notes"), QColor(), -1);
            notepad.id = 1;
            notepad.folderGids = {checks.first()};
            // The order here is the column order that the CSV and tab-separated texts must show
            // after ItemText.
            for (LarkGid column : {kAppointmentsClipboardCommands, kStartDates}) {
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
        // Each pointer is taken only if the one before it exists, so a file that did not open ends
        // in false and not in a crash.
        files = window->activeFileWindow();
        panel = files ? files->currentViewPanel() : nullptr;
        view = panel ? panel->mainView() : nullptr;
        // Eggs is a nested item, so a row for it proves that the notepad shows the children as
        // well as the ticked parents.
        return view && view->rowOf(gid["Eggs"]) >= 0;
    }

    // Gives direct write access to the open document's model, past the commands. It needs a
    // successful open(), because files is dereferenced unchecked.
    LarkModel &model() const { return LarkDocumentAccess::model(*files->document()); }

    // Selects the named items (row order is the view's), the first one current.
    void select(const QStringList &names)
    {
        view->setFocus();
        const LarkGid first = gid.value(names.first());
        // Starts a fresh selection; each further name is then added as a range of one row. The
        // list must not be empty, and children are selected only when they are named.
        view->selectOnly(first, view->rowOf(first), 0);
        for (const QString &name : names.mid(1))
            view->selectRange(view->rowOf(gid.value(name)), view->rowOf(gid.value(name)), true);
    }

    void pick(const char *command)
    {
        // Goes through the menu's own action, so an explicitly disabled one would do nothing. An
        // unknown command fails here with its name, but the calling test continues.
        QAction *action = window->commandAction(commandIdByName(QLatin1String(command)));
        QVERIFY2(action, command);
        action->trigger();
    }

    QString status() const { return window->statusBarWidget()->currentMessage(); }
    int statusTimeout() const { return window->statusBarWidget()->messageTimeoutMs(); }
};

QList<ClipboardRecord> recordsOnClipboard()
{
    // A block that is absent or not readable gives an empty list, so partly read records never
    // reach a test.
    QList<ClipboardRecord> records;
    if (readClipboardItemBlock(clip()->data(QString::fromLatin1(kClipboardItemBlockMime)), &records)
        != ClipboardBlockRead::Read)
        records.clear();
    return records;
}

// The save dialog answers with path; an empty path cancels.
void answerSaveDialog(const QString &path, QString *caption = nullptr, QString *filter = nullptr)
{
    // The runner stays installed until the next call or cleanup(), so it can answer several
    // dialogs. It holds the caption and filter pointers, whose targets must live as long as it may
    // be called.
    setFileDialogRunner([path, caption, filter](QFileDialog &dialog) {
        if (caption)
            *caption = dialog.windowTitle();
        if (filter)
            *filter = dialog.nameFilters().join(";;");
        if (path.isEmpty()) {
            static_cast<QDialog &>(dialog).reject();
        } else {
            dialog.selectFile(path);
            dialog.setOption(QFileDialog::DontConfirmOverwrite); // as if the user said Yes
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own version still runs.
            static_cast<QDialog &>(dialog).accept();
        }
        // The dialog is never executed here; accept() or reject() has already set the result that
        // is handed back.
        return dialog.result();
    });
}

} // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data supplies the rows for the one
// named before the suffix. Each run builds its own ClipFixture, so only the temporary directory
// and the counter are shared.
class TestClipboardCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Incremented before use, so the first file is doc1.lkb. One object serves all tests and data
    // rows, so no run meets a document left by an earlier one.
    int m_next = 0;

    QString nextPath() { return m_dir.filePath(QStringLiteral("doc%1.lkb").arg(++m_next)); }

private slots:
    // Runs after each test and each data row, also after a failure. It drops a runner that may
    // still point at local variables of the finished test.
    void cleanup() { setFileDialogRunner({}); }
    void copyGivesBlockFieldsAndText();
    void copyOfSeveralItemsWithColumns();
    void extendCopy_data();
    void extendCopy();
    void copyInsideAnOpenCell();
    void tooLargeForTheBlockCopiesTextOnly();
    void saveToFile_data();
    void saveToFile();
    void cutAskedAndRefused();
    void cutDeletesRemembersAndUndoes();
    void cutRefusedByTheGates_data();
    void cutRefusedByTheGates();
};

void TestClipboardCommands::copyGivesBlockFieldsAndText()
{
    ClipFixture f;
    QVERIFY(f.open(nextPath()));
    f.select({"Dentist"});
    f.pick("ED_COPY");
    // A single selected item gives an outline indented by tabs, and its child comes along without
    // being selected.
    QCOMPARE(clip()->text(), QStringLiteral("Dentist\n\tBring card"));
    for (const char *format : {"text/plain", kClipboardItemBlockMime, kClipboardFieldsMime})
        QVERIFY2(clip()->hasFormat(QLatin1String(format)), format);
    const QList<ClipboardRecord> records = recordsOnClipboard();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].level, 0);
    QCOMPARE(records[1].level, 1);
    // The Appointments value and the notepad's check mark.
    QCOMPARE(records[0].values.size(), 2);
    // The values are gathered as "folder=text", here "4=2024-03-05 10:00-11:00", so the check does
    // not depend on their order.
    QStringList values;
    for (const ClipboardValue &v : records[0].values)
        values.append(QStringLiteral("%1=%2").arg(v.folderGid).arg(v.text));
    QVERIFY2(values.contains(QStringLiteral("%1=2024-03-05 10:00-11:00").arg(kAppointmentsClipboardCommands)), qPrintable(values.join(',')));
    QVERIFY(records[1].values.isEmpty());
    // The raw bytes are kept because the hash in the fields object is taken over exactly these
    // bytes, tying the two formats to each other.
    const QByteArray block = clip()->data(QString::fromLatin1(kClipboardItemBlockMime));
    const QJsonObject fields =
        QJsonDocument::fromJson(clip()->data(QString::fromLatin1(kClipboardFieldsMime))).object();
    QCOMPARE(fields.value("sha256").toString().toLatin1(), clipboardBlockHash(block));
    QCOMPARE(fields.value("document").toString(), documentClipboardId(f.files->document()));
    // The same document maps every folder to itself.
    QCOMPARE(mapClipboardFolders(f.files->document(), clip(), block).value(kAppointmentsClipboardCommands), kAppointmentsClipboardCommands);
}

void TestClipboardCommands::copyOfSeveralItemsWithColumns()
{
    ClipFixture f;
    QVERIFY(f.open(nextPath()));
    // The item text counts as a column beside the two that open() adds.
    QCOMPARE(f.view->columns().size(), 3);
    f.select({"Dentist", "Shopping"});
    f.pick("ED_COPY");
    // With two items selected the text becomes a table with a header and CR LF line ends. Empty
    // cells keep their tabs: Dentist ends in one tab for its missing start date, Milk in two.
    // Children are not indented.
    QCOMPARE(clip()->text(),
             QStringLiteral("ItemText\tAppointments\tStart Dates\r\nDentist\t2024-03-05 10:00-11:00\t\r\n"
                            "Bring card\t\t\r\nShopping\t\t\r\nMilk\t\t\r\nEggs\t\t\r\n"));
    // Dentist with one child and Shopping with two make five records.
    QCOMPARE(recordsOnClipboard().size(), 5);
}

void TestClipboardCommands::extendCopy_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QString>("textStart");
    const QStringList plain{"text/plain"};
    // The count covers the whole branch: only Shopping is selected, and Milk and Eggs bring it to
    // 3.
    QTest::newRow("CSV") << "ED_COPY_CSV" << "Copied 3 item(s) as CSV" << plain
                         << "ItemText,Appointments,Start Dates\r\nShopping,,\r\nMilk,,\r\n";
    QTest::newRow("with column") << "ED_COPY_COLS" << "Copied 3 item(s) with columns" << plain
                                 << "ItemText\tAppointments\tStart Dates\r\nShopping\t\t\r\n";
    QTest::newRow("with folder value") << "ED_COPY_FLDVAL" << "Copied 3 item(s) with columns" << plain
                                       << "ItemText\tAppointments";
    QTest::newRow("Markdown") << "ED_COPY_MD" << "Copied 3 item(s) as Markdown" << plain
                              << "- Shopping\n  - Milk\n  - Eggs\n";
    QTest::newRow("HTML") << "ED_COPY_HTML" << "Copied 3 item(s) as HTML" << QStringList{"text/html", "text/plain"}
                          << "<!doctype html>";
    QTest::newRow("RTF") << "ED_COPY_RTF" << "Copied 3 item(s) as RTF"
                         << QStringList{"text/rtf", "application/rtf", "text/plain"} << "{\\rtf1\\ansi";
    // The one row that also expects the item block, and whose message has no count.
    QTest::newRow("selected item only") << "ED_COPY_NOSUBITEM" << "Copied item (no children)"
                                        << QStringList{"text/plain", kClipboardItemBlockMime} << "Shopping";
}

void TestClipboardCommands::extendCopy()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    QFETCH(QStringList, formats);
    QFETCH(QString, textStart);
    ClipFixture f;
    QVERIFY(f.open(nextPath()));
    f.select({"Shopping"});
    f.pick(qPrintable(command));
    QCOMPARE(f.status(), message);
    QCOMPARE(f.statusTimeout(), 2000);
    // Compares the whole list including its order, so an additional format fails as surely as a
    // lacking one.
    QCOMPARE(clip()->formats(), formats);
    QVERIFY2(clip()->text().startsWith(textStart), qPrintable(clip()->text()));
    if (command == "ED_COPY_NOSUBITEM") {
        QCOMPARE(clip()->text(), QStringLiteral("Shopping"));
        // open() ticked Shopping, so an empty value list shows that this command leaves the check
        // mark out as well as the children.
        const QList<ClipboardRecord> records = recordsOnClipboard();
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().values.isEmpty());
    }
    // The plain text is the markup itself, not a rendering of it; the RTF case below is alike.
    if (command == "ED_COPY_HTML")
        QCOMPARE(clip()->html(), clip()->text());
    if (command == "ED_COPY_RTF")
        QCOMPARE(clip()->data("text/rtf"), clip()->text().toUtf8());
}

void TestClipboardCommands::copyInsideAnOpenCell()
{
    ClipFixture f;
    QVERIFY(f.open(nextPath()));
    const LarkGid milk = f.gid["Milk"];
    f.select({"Milk"});
    f.panel->openEditorOnItem(milk, f.view);
    LarkCellEditor *editor = f.panel->cellEditor();
    QTRY_VERIFY(editor && editor->isEditing());
    LarkTextEditImpl *text = editor->richTextEditor();
    text->setFocus();
    // Focus may arrive only after events are processed, and it must be in the cell before the
    // command is picked, or Copy could act on the item.
    QTRY_VERIFY(ClipboardCommands::isFocusInCellEditor(editor));
    QTextCursor cursor = text->textCursor();
    // Positions 1 to 3 of "Milk" select "il", so the cut further down leaves "Mk".
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    f.pick("ED_COPY");
    QCOMPARE(clip()->text(), QStringLiteral("il"));
    QVERIFY(editor->isEditing());
    QVERIFY(!clip()->hasFormat(QLatin1String(kClipboardItemBlockMime)));

    // Cut of the cell's text takes the selection out of the cell, and no item.
    f.pick("ED_CUT");
    QCOMPARE(text->toPlainText(), QStringLiteral("Mk"));
    QCOMPARE(clip()->text(), QStringLiteral("il"));
    QVERIFY(f.model().item(milk));

    // Without a selection Copy ends the edit and copies the item.
    cursor.clearSelection();
    // textCursor() returned a copy, so the cleared selection takes effect only once it is set on
    // the editor.
    text->setTextCursor(cursor);
    f.pick("ED_COPY");
    QVERIFY(!editor->isEditing());
    // The edit is committed before the copy is made: both the model and the clipboard hold "Mk",
    // not the old "Milk".
    QCOMPARE(f.model().item(milk)->text, QStringLiteral("Mk"));
    QCOMPARE(clip()->text(), QStringLiteral("Mk"));
    QVERIFY(clip()->hasFormat(QLatin1String(kClipboardItemBlockMime)));
}

void TestClipboardCommands::tooLargeForTheBlockCopiesTextOnly()
{
    ClipFixture f;
    const QString big = QString(35000, QChar(0x00E9)); // 70,000 UTF-8 bytes
    QVERIFY(f.open(nextPath(), big));
    f.select({"Call Ann"});
    f.pick("ED_COPY");
    // An exact list, so the fields format has to be gone together with the block, while the text
    // is still complete.
    QCOMPARE(clip()->formats(), QStringList{"text/plain"});
    QCOMPARE(clip()->text(), big);
}

void TestClipboardCommands::saveToFile_data()
{
    // title is both the save dialog's caption and the title of the error box; kind appears in the
    // status message and in the target's name.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("kind");
    QTest::newRow("HTML") << "ED_COPY_HTML_FILE" << "Save HTML" << "HTML Files (*.html)" << "HTML";
    QTest::newRow("RTF") << "ED_COPY_RTF_FILE" << "Save RTF" << "RTF Files (*.rtf)" << "RTF";
    QTest::newRow("Markdown") << "ED_COPY_MD_FILE" << "Save Markdown" << "Markdown Files (*.md)" << "Markdown";
}

void TestClipboardCommands::saveToFile()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, kind);
    ClipFixture f;
    QVERIFY(f.open(nextPath()));
    f.select({"Shopping"});
    // The name has no suffix, and the file is expected under exactly this name, so a suffix added
    // on saving would fail the test.
    const QString target = m_dir.filePath(QStringLiteral("saved-%1").arg(kind));

    // Cancelled: no file, no word.
    QString caption, filters;
    answerSaveDialog(QString(), &caption, &filters);
    // Clears whatever opening the file may have left, so that an empty status afterwards means the
    // command said nothing.
    f.window->showStatusMessage(QString(), 0);
    f.pick(qPrintable(command));
    QCOMPARE(caption, title);
    QCOMPARE(filters, filter);
    QVERIFY(!QFile::exists(target));
    QCOMPARE(f.status(), QString());

    // Over an existing file: replaced whole.
    {
        // The Markdown output is only 29 bytes, so any remainder of these 20,000 would break the
        // exact comparison below.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'o'));
    }
    answerSaveDialog(target);
    f.pick(qPrintable(command));
    QCOMPARE(f.status(), QStringLiteral("Saved %1 to %2").arg(kind, target));
    QCOMPARE(f.statusTimeout(), 3000);
    const QByteArray written = clipBytesOf(target);
    // Markdown is compared literally and HTML with the exporter's result for the same items in
    // view order. For RTF only the start and the closing part are checked.
    if (kind == "Markdown")
        QCOMPARE(written, QByteArray("- Shopping\n  - Milk\n  - Eggs\n"));
    else if (kind == "HTML")
        QCOMPARE(written, itemsToHtmlDocument(f.model(), {f.gid["Shopping"], f.gid["Milk"], f.gid["Eggs"]},
                                              f.view->font())
                              .toUtf8());
    else
        QVERIFY(written.startsWith("{\\rtf1") && written.contains("Eggs\\par\\pard\n}"));

    // A write that fails part way leaves the earlier file byte for byte, and says so.
    {
        // The old content is written before the limit is set. The limit of 16 leaves room for
        // these 3 bytes but not for the 29 of the Markdown text, the shortest expected output.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(3, 'k'));
    }
    f.window->showStatusMessage(QString(), 0);
    QString box;
    {
        FileSizeLimit limit(16);
        QVERIFY(limit.isSet());
        // The save dialog is still answered with target by the runner installed above, so the box
        // answered here is the error report.
        clickInNextBox([&] { f.pick(qPrintable(command)); }, QStringLiteral("OK"), &box);
    }
    QCOMPARE(clipBytesOf(target), QByteArray("kkk"));
    QVERIFY2(box.startsWith(title + "|Cannot write file:"), qPrintable(box));
    QCOMPARE(f.status(), QString());
}

void TestClipboardCommands::cutAskedAndRefused()
{
    ClipFixture f;
    QVERIFY(f.open(nextPath()));
    putMarkerOnClipboard();
    f.select({"Shopping"});
    QString box;
    clickInNextBox([&] { f.pick("ED_CUT"); }, QStringLiteral("Cancel"), &box);
    QCOMPARE(box, QStringLiteral("Cut Items|Cut Items entirely from file (all Views)?"));
    QVERIFY(f.model().item(f.gid["Shopping"]));
    QVERIFY(f.model().item(f.gid["Milk"]));
    // The clipboard is written only after the question is accepted, and a refused cut leaves no
    // source view remembered either.
    QCOMPARE(clip()->text(), QStringLiteral("marker"));
    QCOMPARE(f.window->cutSourceView(), nullptr);
}

void TestClipboardCommands::cutDeletesRemembersAndUndoes()
{
    ClipFixture f;
    QVERIFY(f.open(nextPath()));
    // A parent and its own child: one request, for the parent.
    f.select({"Shopping", "Milk"});
    // The spy must exist before the cut, since it records only signals emitted after its creation.
    QSignalSpy requests(f.view, &LarkOutlineView::requestDelete);
    QCOMPARE(cutAnsweringOk([&] { f.pick("ED_CUT"); }), 2);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().first().value<LarkGid>(), f.gid["Shopping"]);
    for (const char *gone : {"Shopping", "Milk", "Eggs"})
        QVERIFY2(!f.model().item(f.gid[gone]), gone);
    // Two selected rows give the table form even though one lies inside the other. Milk appears
    // once, and Eggs is included as a child of Shopping.
    QCOMPARE(clip()->text(), QStringLiteral("ItemText\tAppointments\tStart Dates\r\nShopping\t\t\r\nMilk\t\t\r\n"
                                            "Eggs\t\t\r\n"));
    QCOMPARE(recordsOnClipboard().size(), 3);
    QCOMPARE(f.window->cutSourceView(), f.view);
    QCOMPARE(f.window->cutDocument(), f.files->document());
    // The rows run Dentist, Bring card, Shopping, Milk, Eggs, Call Ann, so Bring card is directly
    // above the first selected row.
    QCOMPARE(f.window->cutPrecedingItem(), f.gid["Bring card"]);
    // The rows are read before the deletion: Eggs was not selected, so it is the row below.
    QCOMPARE(f.window->cutFollowingItem(), f.gid["Eggs"]);

    // One Undo brings the whole block back.
    f.pick("ED_UNDO");
    // The old ids are looked up again, so Undo must restore the same items and not copies with new
    // ids.
    for (const char *back : {"Shopping", "Milk", "Eggs"})
        QVERIFY2(f.model().item(f.gid[back]), back);

    // The first rows: nothing above them.
    f.view->refresh();
    // The refresh comes first because select() turns ids into rows, and the view has to match the
    // model that Undo restored.
    f.select({"Dentist"});
    QCOMPARE(cutAnsweringOk([&] { f.pick("ED_CUT"); }), 2);
    QVERIFY(!f.model().item(f.gid["Dentist"]));
    // 0 stands for no item.
    QCOMPARE(f.window->cutPrecedingItem(), LarkGid(0));
    QCOMPARE(f.window->cutFollowingItem(), f.gid["Bring card"]); // gone with its parent now
    QVERIFY(!f.model().item(f.gid["Bring card"]));
}

void TestClipboardCommands::cutRefusedByTheGates_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("message");
    QTest::newRow("read-only view") << true << "Read-only mode — editing is disabled";
    QTest::newRow("locked descendant") << false << "An affected item is locked — unlock it first";
}

void TestClipboardCommands::cutRefusedByTheGates()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, message);
    ClipFixture f;
    QVERIFY(f.open(nextPath()));
    putMarkerOnClipboard();
    // The lock goes on Eggs while Shopping is selected, so the refusal must come from looking
    // through the descendants.
    if (readOnly)
        f.view->setReadOnly(true);
    else
        f.model().mutableItem(f.gid["Eggs"])->locked = true;
    f.select({"Shopping"});
    // Dispatched directly and not through the menu action, so the refusal is tested whatever the
    // action's state. No box is answered here: the gates must refuse before Cut asks its question.
    f.window->dispatchCommand(commandIdByName(QStringLiteral("ED_CUT")));
    QCOMPARE(f.status(), message);
    QVERIFY(f.model().item(f.gid["Shopping"]));
    QCOMPARE(clip()->text(), QStringLiteral("marker"));
    // Copy passes both gates.
    f.window->dispatchCommand(commandIdByName(QStringLiteral("ED_COPY")));
    // Same selection with the gate still in force: the copy replaces the marker with the whole
    // branch, children included.
    QCOMPARE(clip()->text(), QStringLiteral("Shopping\n\tMilk\n\tEggs"));
}

// Supplies main() with the application object. The generated .moc is included after it because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestClipboardCommands)
#include "tst_clipboardcommands.moc"
