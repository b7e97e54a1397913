/*
 * Drives the main window's notepad commands through their dialogs on throwaway documents, then
 * compares the open document, and a second read of the file, with what the command should have
 * done. A modal dialog blocks the call that opens it, so a test first queues an answer with
 * onNextModal and then issues the command; the answer runs by timer inside the dialog's event
 * loop. The answers capture test locals by reference, so they have to run before the test returns,
 * and cleanup deletes those that did not. The settings file and the temporary directory start
 * afresh for each test.
 */
#include "app/mainwindow.h"
#include "model/blankitem.h"
#include "model/larkmodel.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/dialogcopynotepads.h"
#include "views/filewindow/dialognewnotepad.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/dialogfolderpicker.h"
#include "widgets/dialogmanagelist.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Runs fn on the next modal window of type T once it is up (a box asked for
// from within a dialog waits until that dialog has given way to it).
QList<QPointer<QTimer>> &pendingWatchers()
{
    // The entries are QPointers because a watcher that has fired deletes itself; its entry then
    // reads as null, so cleanup can walk the whole list without knowing which answers were used.
    static QList<QPointer<QTimer>> watchers;
    return watchers;
}

// Call this before the code that opens the window, since that code does not return until the
// window closes. The default T accepts whatever modal widget is active. When queuing from inside a
// dialog's own answer, name the type of the window to come, or the watcher will match the outer
// dialog, which is still active.
template <typename T = QWidget>
void onNextModal(const std::function<void(QWidget *)> &fn)
{
    // The timer has no parent: it is freed by its own deleteLater once it has fired, or by cleanup
    // if it never does.
    auto *timer = new QTimer;
    pendingWatchers().append(timer);
    timer->setInterval(10);
    // The poll repeats until a window of the wanted type is active, so a modal window of another
    // type leaves the watcher waiting rather than using it up.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn] {
        QWidget *w = QApplication::activeModalWidget();
        if (w && qobject_cast<T *>(w)) {
            // Stopped before fn runs, because fn may open another modal loop in which this timer
            // would otherwise tick again and answer twice. The deletion is deferred because this
            // code, and the captured fn, still belong to the timer.
            timer->stop();
            timer->deleteLater();
            fn(w);
        }
    });
    timer->start();
}

// The title and text of a message box, then OK.
struct SeenMessage
{
    QString title;
    QString text;
    // Counts the boxes answered, so a test can tell one message from none or from several.
    int shown = 0;
};

// A failed QVERIFY2 leaves just this helper, with seen unchanged; the caller's own checks on seen
// then fail as well.
void answerMessage(QWidget *w, SeenMessage &seen)
{
    auto *box = qobject_cast<DialogMessage *>(w);
    QVERIFY2(box, w ? w->metaObject()->className() : "none");
    seen.title = box->windowTitle();
    // The plain text drops the browser's markup, so callers compare against text with ordinary
    // line breaks.
    seen.text = box->findChild<QTextBrowser *>()->toPlainText();
    ++seen.shown;
    // The button the box reports is the one clicked: OK, else Yes.
    for (const QString &caption : {QStringLiteral("OK"), QStringLiteral("Yes")})
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text().remove(QLatin1Char('&')) == caption) {
                // The mnemonic mark is removed before comparing, so "&Yes" matches "Yes". The
                // outer loop runs over the captions, which means OK is looked for among all the
                // buttons before Yes is tried.
                b->click();
                return;
            }
    // Reached when neither caption is found; the box still has to close, or the call that opened
    // it would not return.
    box->accept();
}

// Lets a test show that a file stayed the same byte for byte. A file that cannot be opened gives
// an empty array instead of a digest.
QByteArray sha256OfNotepadCommands(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Works on the file through an SQLite connection of its own, bypassing LarkDocument. The tests use
// it before a window opens the file, to plant triggers that make later inserts fail.
bool execSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
              && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Needed after a failed open too, since sqlite3_open normally hands out a handle even then;
    // closing a null handle does nothing.
    sqlite3_close(db);
    return ok;
}

// The caller picks the id: the tests pair 2, 3 and 5 with Calendar, PhoneBook and Appointments,
// and use 10 and upwards for ordinary notepads. The colour is left invalid.
LarkNotepad notepadNotepadCommands(int id, const QString &name, const QList<quint64> &folders = {}, bool visible = true)
{
    LarkNotepad n(name, QColor(), -1);
    n.id = id;
    n.folderGids = folders;
    n.visible = visible;
    return n;
}

// A copy, since callers pass a list read from disk that dies with the statement.
std::optional<LarkNotepad> findNamed(const QList<LarkNotepad> &list, const QString &name)
{
    // The comparison is exact, including case, and the first of several equal names wins.
    for (const LarkNotepad &n : list)
        if (n.name == name)
            return n;
    return std::nullopt;
}

// Keeps the order of the list, so an index found in the result is also the position in the list;
// tests use it as a row number.
QStringList namesOf(const QList<LarkNotepad> &list)
{
    QStringList names;
    for (const LarkNotepad &n : list)
        names.append(n.name);
    return names;
}

} // namespace

// The notepad commands of the View menu on real documents: what the dialogs
// offer, and what the file holds afterwards.
class TestNotepadCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each test function, or around
    // each data row where a _data slot supplies rows. Cleanup also runs after a failed test.
    void initTestCase();
    void init();
    void cleanup();

    void newNotepadProposesFreeNameAndMakesItsFolder();
    void newNotepadReusesFolderOfItsName();
    void newNotepadWithExistingFolders();
    void newNotepadTabColourCycles_data();
    void newNotepadTabColourCycles();
    void newNotepadFolderIsAllOrNothing();

    void manageHidesAndShowsAgain();
    void manageKeepsAppointmentsHidden();
    void manageRenamePassesToTheFolder();
    void manageRefusesDeletes();
    void manageCancelChangesNothing();

    void copyIntoAnotherOpenFileWithItems();
    void copyWithinOneFileNeverCopiesItems();
    void copyToFileNotOpen();
    void failedCopyLeavesDestinationUntouched();

    void chooseFolders();
    void removeFolderFromView();
    void trimOnTabChange_data();
    void trimOnTabChange();
    void trimKeepsTheUndoOfTheLastEdit();

private:
    // A new document holding these notepads; its path.
    QString makeDocument(const QString &name, const QList<LarkNotepad> &notepads);
    LarkFileWindow *open(MainWindow &window, const QString &path);
    // A folder of the new document below the top folder, by position.
    static LarkGid userFolder(const LarkModel &model, int which);
    // Items with these texts filed at the end of a folder (as top-level items).
    static QList<LarkGid> addItems(LarkDocument &document, LarkGid folder, const QStringList &texts);
    // Reads the notepads through a separate LarkDocument, so the answer comes from the file and
    // not from the window's copy in memory. It is empty when the file cannot be opened.
    static QList<LarkNotepad> stored(const QString &path);
    static QString storedFolderName(const QString &path, LarkGid gid);

    // Destroying the QTemporaryDir removes the directory with the documents in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestNotepadCommands::initTestCase()
{
    // Switched on before the settings path is asked for, so that a path derived from
    // QStandardPaths leads to the test locations and not to the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_notepadcommands"));
    // settingsFilePath() returns a reference, so this assignment replaces the path itself.
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestNotepadCommands::init()
{
    // Without this, the suppressed alert that removeFolderFromView writes could silence a question
    // that a later test waits for.
    QFile::remove(MainWindow::settingsIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestNotepadCommands::cleanup()
{
    // A test that failed half-way leaves its answers behind; they must not
    // answer the next test's dialogs.
    for (const QPointer<QTimer> &timer : std::as_const(pendingWatchers()))
        delete timer.data();
    // Deleting the timers cleared the QPointers but left them in the list, so the list is emptied
    // separately.
    pendingWatchers().clear();
    // By now the test's local MainWindow has been destroyed, so the directory goes after the
    // window that used its files.
    m_dir.reset();
}

// An empty list skips saveNotepads, so the file keeps whatever createNew put into it. Each failure
// gives an empty path, which the caller's later open or check then trips over.
QString TestNotepadCommands::makeDocument(const QString &name, const QList<LarkNotepad> &notepads)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    if (!notepads.isEmpty() && !document.saveNotepads(notepads))
        return QString();
    // Closed here so that the window, or execSql, opens the finished file by itself.
    document.close();
    return path;
}

// Shows the window on the first call only. The file opened last becomes the active one, which is
// why the copy tests open the target before the source. Returns null when the window is not
// exposed in time or no file window has exactly this path.
LarkFileWindow *TestNotepadCommands::open(MainWindow &window, const QString &path)
{
    if (!window.isVisible()) {
        window.resize(1000, 700);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
    }
    window.openFile(path);
    for (LarkFileWindow *w : window.fileWindows())
        if (w->filePath() == path) {
            // The file window sits inside a QMdiSubWindow, and the MDI area activates that frame,
            // hence the step to the parent.
            window.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
            return w;
        }
    return nullptr;
}

// Position which counts from 0 over the folders directly under folder 2 that are not system
// folders, in outline order. The result is 0 when there are too few, so callers check for it.
LarkGid TestNotepadCommands::userFolder(const LarkModel &model, int which)
{
    int seen = 0;
    for (const LarkGid gid : model.foldersInOutlineOrder()) {
        const LarkFolder *f = model.folder(gid);
        // The counter stands last in the condition, so it moves on only for folders that qualify.
        // With which = 1, the first match compares 0 with 1 and raises seen to 1; the second
        // compares 1 with 1 and is returned.
        if (f && f->par == 2 && !f->system && seen++ == which)
            return gid;
    }
    return 0;
}

// Returns the gids in the order of the texts. One failure gives an empty list even if earlier
// items were already inserted, so callers check the size or emptiness and not single gids.
QList<LarkGid> TestNotepadCommands::addItems(LarkDocument &document, LarkGid folder, const QStringList &texts)
{
    QList<LarkGid> gids;
    for (const QString &text : texts) {
        const LarkGid gid = document.insertItem(0, LarkDocument::InsertPlace::After, text);
        // An item without text is blank only while no value fills it either, so
        // it is filed with an empty value rather than the folder's default.
        const bool filed = text.isEmpty() ? document.addTopLevelItemToFolder(gid, folder)
                                          : document.assignItemsToFolder(folder, {gid}, false);
        if (gid == 0 || !filed)
            return {};
        gids.append(gid);
    }
    return gids;
}

QList<LarkNotepad> TestNotepadCommands::stored(const QString &path)
{
    LarkDocument document;
    if (!document.open(path))
        return {};
    return document.loadNotepads();
}

// The three outcomes stay distinct in a failed comparison: the folder's name, an empty string when
// the folder does not exist, and the marker text when the file does not open.
QString TestNotepadCommands::storedFolderName(const QString &path, LarkGid gid)
{
    LarkDocument document;
    if (!document.open(path))
        return QStringLiteral("<cannot open>");
    const LarkFolder *f = document.model().folder(gid);
    return f ? f->name : QString();
}

// ---- New Notepad -----------------------------------------------------------------------------

void TestNotepadCommands::newNotepadProposesFreeNameAndMakesItsFolder()
{
    // The second name is in lower case on purpose. A case-sensitive search for a free number would
    // stop at "Notepad 2"; the expected "Notepad 3" needs "notepad 2" to count as taken.
    const QString path = makeDocument(QStringLiteral("new.lkb"),
                                      {notepadNotepadCommands(11, QStringLiteral("Notepad 1")), notepadNotepadCommands(12, QStringLiteral("notepad 2"))});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    const qsizetype foldersBefore = file->document()->model().folders.size();

    QString proposed;
    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogNewNotepad *>(w);
        QVERIFY(dialog);
        proposed = dialog->nameEdit()->text();
        dialog->nameEdit()->setText(QStringLiteral("Travel"));
        dialog->okButton()->click();
    });
    // Goes by the command's name, so the lookup and the dispatch are tested along with the
    // handler; other tests call the handler directly. The call returns after the dialog has
    // closed, so proposed is filled in by then.
    window.dispatchCommand(commandIdByName(QStringLiteral("VI_NPAD_NEW")));
    QCOMPARE(proposed, QStringLiteral("Notepad 3"));

    const LarkModel &model = file->document()->model();
    // Exactly one folder more: the notepad's own, with no second one made along the way.
    QCOMPARE(model.folders.size(), foldersBefore + 1);
    LarkGid travel = 0;
    for (const LarkFolder &f : model.folders)
        if (f.name == QStringLiteral("Travel"))
            travel = f.gid;
    QVERIFY(travel != 0);
    QCOMPARE(model.folder(travel)->par, LarkGid(2));
    QCOMPARE(int(model.folder(travel)->type), 3);
    QCOMPARE(file->notepadName(file->currentNotepadIndex()), QStringLiteral("Travel"));

    // On disk: the notepad with its folder, and the folder under the top folder.
    const std::optional<LarkNotepad> saved = findNamed(stored(path), QStringLiteral("Travel"));
    QVERIFY(saved);
    QCOMPARE(saved->folderGids, QList<quint64>{travel});
    QVERIFY(saved->visible);
    QCOMPARE(storedFolderName(path, travel), QStringLiteral("Travel"));
    LarkDocument reopened;
    QVERIFY(reopened.open(path));
    QCOMPARE(reopened.model().folder(travel)->par, LarkGid(2));
    // A stored nextGid at or below the new folder's gid could hand out that gid a second time
    // after reopening.
    QVERIFY(reopened.model().nextGid > travel);
}

// A notepad named like a folder that already exists takes that folder over instead of creating
// another.
void TestNotepadCommands::newNotepadReusesFolderOfItsName()
{
    const QString path = makeDocument(QStringLiteral("reuse.lkb"), {});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    const LarkGid existing = userFolder(file->document()->model(), 0);
    QVERIFY(existing != 0);
    // Upper case makes the typed name differ from the folder's spelling, so finding the folder
    // requires a match that ignores case. The notepad itself is still stored as typed.
    const QString name = file->document()->model().folder(existing)->name.toUpper();
    const qsizetype foldersBefore = file->document()->model().folders.size();

    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogNewNotepad *>(w);
        dialog->nameEdit()->setText(name);
        dialog->okButton()->click();
    });
    window.onNewNotepad();
    QCOMPARE(file->document()->model().folders.size(), foldersBefore);
    const std::optional<LarkNotepad> saved = findNamed(stored(path), name);
    QVERIFY(saved);
    QCOMPARE(saved->folderGids, QList<quint64>{existing});
}

// Folders chosen through the options button decide what the new notepad shows, here with a notepad
// that also bears the name of one of them.
void TestNotepadCommands::newNotepadWithExistingFolders()
{
    const QString path = makeDocument(QStringLiteral("existing.lkb"), {});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    const LarkGid a = userFolder(file->document()->model(), 0);
    const LarkGid b = userFolder(file->document()->model(), 1);
    QVERIFY(a && b);
    const QString nameOfA = file->document()->model().folder(a)->name;

    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogNewNotepad *>(w);
        dialog->nameEdit()->setText(nameOfA);
        // The type is required: New Notepad is still the active modal window until the picker
        // opens, and an untyped watcher would take it for the picker.
        onNextModal<DialogFolderPicker>([&, dialog](QWidget *inner) {
            auto *picker = qobject_cast<DialogFolderPicker *>(inner);
            QVERIFY(picker);
            picker->findChildren<QRadioButton *>().at(1)->click();
            // Setting pickedFolders directly goes round the picker's own controls, so its list has
            // to be refreshed by hand.
            picker->pickedFolders = {b, a};
            picker->refreshSelectedList();
            picker->okButton()->click();
            // The outer OK waits for a zero timer so that this answer can return and the picker
            // can give way first. With dialog as the context, the click is dropped if the dialog
            // is gone.
            QTimer::singleShot(0, dialog, [dialog] { dialog->okButton()->click(); });
        });
        dialog->optionsButton()->click();
    });
    window.onNewNotepad();
    const std::optional<LarkNotepad> saved = findNamed(stored(path), nameOfA);
    QVERIFY(saved);
    // Picked as b, a but expected as a, b, which is also their outline order. The panel must agree
    // with the file. In chooseFolders, by contrast, the picked order is kept.
    QCOMPARE(saved->folderGids, (QList<quint64>{a, b}));
    QCOMPARE(file->currentViewPanel()->viewFolders(), (QList<LarkGid>{a, b}));
}

void TestNotepadCommands::newNotepadTabColourCycles_data()
{
    // The first column is the number of ordinary notepads already there, the second the number of
    // the tab colour expected for the next one. The cycle has four colours: 3 existing give 3 % 4
    // + 1 = 4, and 4 existing give 4 % 4 + 1 = 1.
    QTest::addColumn<int>("ordinary");
    QTest::addColumn<int>("colour");
    QTest::newRow("fourth ordinary notepad") << 3 << 4;
    QTest::newRow("fifth ordinary notepad") << 4 << 1;
}

void TestNotepadCommands::newNotepadTabColourCycles()
{
    QFETCH(int, ordinary);
    QFETCH(int, colour);
    // Calendar and PhoneBook must not count towards the cycle. If they did, the first row would
    // have 5 notepads and reach colour 5 % 4 + 1 = 2 instead of 4.
    QList<LarkNotepad> notepads{notepadNotepadCommands(2, QStringLiteral("Calendar")), notepadNotepadCommands(3, QStringLiteral("PhoneBook"))};
    for (int i = 0; i < ordinary; ++i)
        notepads.append(notepadNotepadCommands(20 + i, QStringLiteral("Pad %1").arg(i)));
    const QString path = makeDocument(QStringLiteral("colours.lkb"), notepads);
    MainWindow window;
    // The two expected colours are made different from each other, so a wrong place in the cycle
    // cannot pass for the right one.
    window.options().tabColor1 = QColor(1, 1, 1);
    window.options().tabColor4 = QColor(4, 4, 4);
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    onNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<DialogNewNotepad *>(w);
        dialog->nameEdit()->setText(QStringLiteral("Fresh"));
        dialog->okButton()->click();
    });
    window.onNewNotepad();
    const std::optional<LarkNotepad> saved = findNamed(stored(path), QStringLiteral("Fresh"));
    QVERIFY(saved);
    QCOMPARE(saved->tabColor, window.defaultTabColor(colour));
}

// When the folder cannot be stored, the notepad must not appear either, and the model must return
// to its earlier state.
void TestNotepadCommands::newNotepadFolderIsAllOrNothing()
{
    const QString path = makeDocument(QStringLiteral("refused.lkb"), {});
    // The trigger aborts each later insert into the folders table, while the folders already in
    // the file stay usable.
    QVERIFY(execSql(path, "CREATE TRIGGER refuse_folders BEFORE INSERT ON folders BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    const qsizetype folders = file->document()->model().folders.size();
    // Kept to show that the failed attempt does not use up a gid.
    const LarkGid nextGid = file->document()->model().nextGid;
    const QStringList notepadsBefore = namesOf(file->allNotepads());

    SeenMessage seen;
    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogNewNotepad *>(w);
        dialog->nameEdit()->setText(QStringLiteral("Nowhere"));
        // Queued before OK is clicked, because the message appears as a result of that click; the
        // type keeps it from matching the New Notepad dialog itself.
        onNextModal<DialogMessage>([&](QWidget *box) { answerMessage(box, seen); });
        dialog->okButton()->click();
    });
    window.onNewNotepad();
    QCOMPARE(seen.shown, 1);
    QCOMPARE(seen.title, QStringLiteral("New Notepad"));
    QCOMPARE(file->document()->model().folders.size(), folders);
    QCOMPARE(file->document()->model().nextGid, nextGid);
    QCOMPARE(namesOf(file->allNotepads()), notepadsBefore);
    QVERIFY(!findNamed(stored(path), QStringLiteral("Nowhere")));
}

// ---- Manage -------------------------------------------------------------------------------------

void TestNotepadCommands::manageHidesAndShowsAgain()
{
    const QString path = makeDocument(QStringLiteral("manage.lkb"),
                                      {notepadNotepadCommands(10, QStringLiteral("Notebook")), notepadNotepadCommands(11, QStringLiteral("Ideas"))});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    // Opens the dialog anew for each change. The second round therefore also shows that a hidden
    // notepad stays in the list, since its row is looked up by name.
    auto setIdeasChecked = [&](bool checked) {
        onNextModal([checked](QWidget *w) {
            auto *dialog = qobject_cast<DialogManageList *>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Manage Named Notepads"));
            const int row = int(dialog->names().indexOf(QStringLiteral("Ideas")));
            dialog->listWidget()->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            dialog->okButton()->click();
        });
        window.dispatchCommand(commandIdByName(QStringLiteral("VI_NPAD_MANAGE")));
    };
    setIdeasChecked(false);
    // openNotepads() leaves hidden notepads out, whereas the file keeps them with visible set to
    // false.
    QVERIFY(!namesOf(file->openNotepads()).contains(QStringLiteral("Ideas")));
    QVERIFY(!findNamed(stored(path), QStringLiteral("Ideas"))->visible);

    setIdeasChecked(true);
    QVERIFY(namesOf(file->openNotepads()).contains(QStringLiteral("Ideas")));
    QVERIFY(findNamed(stored(path), QStringLiteral("Ideas"))->visible);
    // The tab shows with a panel of its own.
    file->selectNotepadByName(QStringLiteral("Ideas"));
    QVERIFY(file->currentViewPanel());
    QCOMPARE(file->notepadName(file->currentNotepadIndex()), QStringLiteral("Ideas"));
}

// Ticking Appointments and confirming with OK has no effect: it stays hidden both in the window
// and in the file.
void TestNotepadCommands::manageKeepsAppointmentsHidden()
{
    const QString path = makeDocument(QStringLiteral("appointments.lkb"),
                                      {notepadNotepadCommands(2, QStringLiteral("Calendar")),
                                       notepadNotepadCommands(5, QStringLiteral("Appointments"), {}, false),
                                       notepadNotepadCommands(10, QStringLiteral("Ideas"))});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    QVERIFY(findNamed(file->allNotepads(), QStringLiteral("Appointments")));
    onNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<DialogManageList *>(w);
        const int row = int(dialog->names().indexOf(QStringLiteral("Appointments")));
        QVERIFY(row >= 0);
        // The row is found through names(), which gives the bare name, because the text in the
        // list carries the "(System)" suffix.
        QCOMPARE(dialog->listWidget()->item(row)->text(), QStringLiteral("Appointments (System)"));
        dialog->listWidget()->item(row)->setCheckState(Qt::Checked);
        dialog->okButton()->click();
    });
    window.onManageNotepads();
    QVERIFY(!namesOf(file->openNotepads()).contains(QStringLiteral("Appointments")));
    QVERIFY(!findNamed(stored(path), QStringLiteral("Appointments"))->visible);
}

// Renaming a notepad also renames the folder among its folders that has the same name; a notepad
// without such a folder leaves its folders' names alone.
void TestNotepadCommands::manageRenamePassesToTheFolder()
{
    QString path = makeDocument(QStringLiteral("rename.lkb"), {});
    LarkGid ideasFolder = 0;
    LarkGid other = 0;
    {
        // Lives in a block of its own so that this document is gone before the window opens the
        // same file.
        LarkDocument document;
        QVERIFY(document.open(path));
        ideasFolder = userFolder(document.model(), 0);
        other = userFolder(document.model(), 1);
        // "ideas" against "Ideas" tests that case is ignored, and below the folder is listed
        // second, so taking simply the first folder of the notepad would rename the wrong one.
        QVERIFY(LarkDocumentAccess::db(document).updateFolderName(ideasFolder, QStringLiteral("ideas")));
        QVERIFY(document.saveNotepads({notepadNotepadCommands(10, QStringLiteral("Ideas"), {other, ideasFolder}),
                                       notepadNotepadCommands(11, QStringLiteral("Misc"), {other})}));
    }
    const QString otherName = storedFolderName(path, other);
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    onNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<DialogManageList *>(w);
        dialog->listWidget()->setCurrentRow(int(dialog->names().indexOf(QStringLiteral("Ideas"))));
        dialog->renameEdit()->setText(QStringLiteral("Plans"));
        // Return commits the first rename. The second is left in the edit when OK is clicked, and
        // it must be saved all the same.
        QTest::keyClick(dialog->renameEdit(), Qt::Key_Return);
        dialog->listWidget()->setCurrentRow(int(dialog->names().indexOf(QStringLiteral("Misc"))));
        dialog->renameEdit()->setText(QStringLiteral("Other"));
        dialog->okButton()->click();
    });
    window.onManageNotepads();
    QCOMPARE(storedFolderName(path, ideasFolder), QStringLiteral("Plans"));
    QCOMPARE(storedFolderName(path, other), otherName); // Misc had no folder of its name
    QCOMPARE(file->document()->model().folder(ideasFolder)->name, QStringLiteral("Plans"));
    QVERIFY(findNamed(stored(path), QStringLiteral("Plans")));
    QVERIFY(findNamed(stored(path), QStringLiteral("Other")));
}

void TestNotepadCommands::manageRefusesDeletes()
{
    const QString path = makeDocument(
        QStringLiteral("refusals.lkb"),
        {notepadNotepadCommands(3, QStringLiteral("PhoneBook")), notepadNotepadCommands(10, QStringLiteral("Ideas")),
         notepadNotepadCommands(11, QStringLiteral("Shown")), notepadNotepadCommands(12, QStringLiteral("Spare"))});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    // "Shown" (the third visible notepad) is open as a view added to a panel.
    const int shownPosition = int(namesOf(file->openNotepads()).indexOf(QStringLiteral("Shown")));
    // The property holds positions among the visible notepads, not notepad ids.
    file->currentViewPanel()->setProperty("addedViewNotepadIndexes", QVariantList{shownPosition});

    SeenMessage system;
    SeenMessage added;
    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogManageList *>(w);
        QVERIFY(dialog);
        const int phoneBook = int(dialog->names().indexOf(QStringLiteral("PhoneBook")));
        const int shown = int(dialog->names().indexOf(QStringLiteral("Shown")));
        const int spare = int(dialog->names().indexOf(QStringLiteral("Spare")));
        // The list never offers a system row for deletion; the handler refuses
        // it all the same.
        onNextModal<DialogMessage>([&](QWidget *box) { answerMessage(box, system); });
        // Called directly with a row number; false means the row stays. The watcher above has to
        // be queued first, because the refusal box blocks this call.
        QVERIFY(!dialog->deleteHandler(phoneBook));

        dialog->listWidget()->setCurrentRow(shown);
        // With "Shown" alone selected the button is disabled. Adding "Spare" enables it, and this
        // mixed selection is what leads to the refusal message.
        QVERIFY(!dialog->deleteButton()->isEnabled());
        dialog->listWidget()->item(spare)->setSelected(true);
        QVERIFY(dialog->deleteButton()->isEnabled());
        onNextModal<DialogMessage>([&, dialog](QWidget *box) {
            answerMessage(box, added);
            // Delayed so that the message box and the delete click that raised it can finish
            // before the dialog is closed.
            QTimer::singleShot(0, dialog, [dialog] { dialog->okButton()->click(); });
        });
        dialog->deleteButton()->click();
    });
    window.onManageNotepads();
    QCOMPARE(system.title, QStringLiteral("Cannot Delete"));
    QCOMPARE(system.text, QStringLiteral("PhoneBook is a system notepad and cannot be deleted.\n\nTo stop showing "
                                         "it, use Edit and uncheck \"Visible\"."));
    QCOMPARE(added.title, QStringLiteral("Cannot Delete"));
    QCOMPARE(added.text, QStringLiteral("Shown is currently open through View > Add View to Window.\n\nRemove that "
                                        "added view before deleting the notepad."));
    const QStringList names = namesOf(stored(path));
    QVERIFY(names.contains(QStringLiteral("Shown")));
    QVERIFY(names.contains(QStringLiteral("PhoneBook")));
    // Refusing one selected row does not stop the others: "Spare" is deleted while "Shown" stays.
    QVERIFY(!names.contains(QStringLiteral("Spare")));
}

// Cancel has to discard both a rename and a deletion made in the same session of the dialog.
void TestNotepadCommands::manageCancelChangesNothing()
{
    const QString path = makeDocument(QStringLiteral("cancel.lkb"),
                                      {notepadNotepadCommands(10, QStringLiteral("Ideas")), notepadNotepadCommands(11, QStringLiteral("Plans"))});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    // Taken once the file is open, so whatever opening writes does not count as a change made by
    // the dialog.
    const QByteArray before = sha256OfNotepadCommands(path);
    const QList<LarkNotepad> all = file->allNotepads();
    onNextModal([](QWidget *w) {
        auto *dialog = qobject_cast<DialogManageList *>(w);
        dialog->listWidget()->setCurrentRow(0);
        dialog->renameEdit()->setText(QStringLiteral("Renamed"));
        dialog->listWidget()->setCurrentRow(1);
        dialog->deleteButton()->click();
        dialog->cancelButton()->click();
    });
    window.onManageNotepads();
    QCOMPARE(file->allNotepads(), all);
    QCOMPARE(sha256OfNotepadCommands(path), before);
}

// ---- Copy -----------------------------------------------------------------------------------------

void TestNotepadCommands::copyIntoAnotherOpenFileWithItems()
{
    const QString source = makeDocument(QStringLiteral("source.lkb"), {});
    const QString target = makeDocument(QStringLiteral("target.lkb"), {});
    MainWindow window;
    // The target goes first, so that the source, opened after it, is the active file the copy
    // command works on.
    LarkFileWindow *targetWindow = open(window, target);
    QVERIFY(targetWindow);
    LarkFileWindow *sourceWindow = open(window, source);
    QVERIFY(sourceWindow);
    LarkDocument &doc = *sourceWindow->document();
    const LarkGid folder = userFolder(doc.model(), 0);
    QVERIFY(!addItems(doc, folder, {QStringLiteral("Pack"), QStringLiteral("Book")}).isEmpty());
    LarkNotepad travel = notepadNotepadCommands(40, QStringLiteral("Travel"), {folder});
    QList<LarkNotepad> all = sourceWindow->allNotepads();
    all.append(travel);
    QVERIFY(doc.saveNotepads(all));
    // The notepad was saved through the document and not through the window, so the window must
    // reload before its list, and thus the row below, includes "Travel".
    sourceWindow->reloadFromDocument();
    const int row = int(namesOf(sourceWindow->openNotepads()).indexOf(QStringLiteral("Travel")));
    QVERIFY(row >= 0);
    // The blank rows a shown notepad keeps to type into come and go on their own.
    const auto itemsWithContent = [&] {
        const LarkModel &model = targetWindow->document()->model();
        qsizetype n = 0;
        for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
            n += isBlankItem(model, it.key()) ? 0 : 1;
        return n;
    };
    const qsizetype itemsBefore = itemsWithContent();

    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogCopyNotepads *>(w);
        QVERIFY(dialog);
        dialog->notepadList()->clearSelection();
        dialog->notepadList()->item(row)->setSelected(true);
        dialog->nextButton()->click();
        // The spaces around the path are deliberate: the destination must still be recognised as
        // the open target file.
        dialog->destinationBox()->setEditText(QStringLiteral(" %1 ").arg(target));
        dialog->finishButton()->click();
    });
    window.dispatchCommand(commandIdByName(QStringLiteral("VI_NPAD_COPY")));
    QVERIFY(findNamed(stored(target), QStringLiteral("Travel")));
    // "Pack" and "Book", filed in the folder of "Travel", come along with it, which makes two
    // items more.
    QCOMPARE(itemsWithContent(), itemsBefore + 2);
    QCOMPARE(targetWindow->notepadName(targetWindow->currentNotepadIndex()), QStringLiteral("Travel"));
}

void TestNotepadCommands::copyWithinOneFileNeverCopiesItems()
{
    const QString path = makeDocument(QStringLiteral("one.lkb"), {notepadNotepadCommands(10, QStringLiteral("Ideas"))});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    const LarkGid folder = userFolder(file->document()->model(), 0);
    QVERIFY(!addItems(*file->document(), folder, {QStringLiteral("One")}).isEmpty());
    const qsizetype items = file->document()->model().items.size();
    const int row = int(namesOf(file->openNotepads()).indexOf(QStringLiteral("Ideas")));
    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogCopyNotepads *>(w);
        dialog->notepadList()->clearSelection();
        dialog->notepadList()->item(row)->setSelected(true);
        // Makes sure copying items is switched on, so the unchanged item count below cannot be put
        // down to the box being off.
        QVERIFY(dialog->copyItemsBox()->isChecked());
        dialog->nextButton()->click();
        dialog->destinationBox()->setEditText(path);
        dialog->finishButton()->click();
    });
    window.onCopyNotepad();
    QCOMPARE(file->document()->model().items.size(), items);
    const QStringList names = namesOf(stored(path));
    // The count compares whole names, so "Copy of Ideas" is not included: the original is still
    // there once, and the copy has taken a free name.
    QCOMPARE(names.count(QStringLiteral("Ideas")), 1);
    QVERIFY2(names.contains(QStringLiteral("Copy of Ideas")), qPrintable(names.join(QLatin1Char(','))));
}

void TestNotepadCommands::copyToFileNotOpen()
{
    const QString path = makeDocument(QStringLiteral("open.lkb"), {});
    // A name that differs only in case is another file, and it is not open.
    const QString other = m_dir->filePath(QStringLiteral("OPEN.lkb"));
    MainWindow window;
    // Only this file is opened; the one spelled "OPEN.lkb" is not even created, so the test is
    // about the path alone.
    QVERIFY(open(window, path));
    SeenMessage seen;
    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogCopyNotepads *>(w);
        // No row is selected here, so the copy goes ahead with the selection the dialog starts
        // with.
        dialog->nextButton()->click();
        dialog->destinationBox()->setEditText(other);
        onNextModal<DialogMessage>([&](QWidget *box) { answerMessage(box, seen); });
        dialog->finishButton()->click();
    });
    window.onCopyNotepad();
    QCOMPARE(seen.title, QStringLiteral("Copy Notepad"));
    // The message quotes the file name without its directory, though the full path was entered.
    QCOMPARE(seen.text,
             QStringLiteral("The destination file must be open.\nPlease open \"OPEN.lkb\" first, then try again."));
}

void TestNotepadCommands::failedCopyLeavesDestinationUntouched()
{
    const QString source = makeDocument(QStringLiteral("from.lkb"), {notepadNotepadCommands(10, QStringLiteral("Ideas"))});
    const QString target = makeDocument(QStringLiteral("to.lkb"), {});
    // Makes the copy fail inside the target's database, at the moment a notepad row is inserted.
    QVERIFY(execSql(target, "CREATE TRIGGER refuse_notepads BEFORE INSERT ON notepads BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    MainWindow window;
    LarkFileWindow *targetWindow = open(window, target);
    LarkFileWindow *sourceWindow = open(window, source);
    QVERIFY(targetWindow && sourceWindow);
    const QStringList notepadsBefore = namesOf(targetWindow->allNotepads());
    // Taken after both files are open, so a difference later on could only come from the attempted
    // copy.
    const QByteArray before = sha256OfNotepadCommands(target);
    SeenMessage seen;
    onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<DialogCopyNotepads *>(w);
        dialog->nextButton()->click();
        dialog->destinationBox()->setEditText(target);
        onNextModal<DialogMessage>([&](QWidget *box) { answerMessage(box, seen); });
        dialog->finishButton()->click();
    });
    window.onCopyNotepad();
    QCOMPARE(seen.title, QStringLiteral("Copy Notepad"));
    QCOMPARE(seen.text, QStringLiteral("The notepads could not be copied. No changes were saved."));
    QCOMPARE(sha256OfNotepadCommands(target), before);
    // The list in memory has to match as well; an unchanged file alone would not show a notepad
    // left behind in the window.
    QCOMPARE(namesOf(targetWindow->allNotepads()), notepadsBefore);
}

// ---- the current notepad's folders ------------------------------------------------------------------

void TestNotepadCommands::chooseFolders()
{
    const QString path = makeDocument(QStringLiteral("choose.lkb"), {notepadNotepadCommands(10, QStringLiteral("Ideas"))});
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    // The command works on the current notepad, so "Ideas" is selected first. It has no folders,
    // which is why the picker must start out empty.
    file->selectNotepadByName(QStringLiteral("Ideas"));
    const LarkGid a = userFolder(file->document()->model(), 0);
    const LarkGid b = userFolder(file->document()->model(), 1);
    onNextModal([&](QWidget *w) {
        auto *picker = qobject_cast<DialogFolderPicker *>(w);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("Choose Notepad Folders"));
        QVERIFY(picker->pickedFolders.isEmpty());
        picker->pickedFolders = {b, a};
        picker->refreshSelectedList();
        picker->okButton()->click();
    });
    window.dispatchCommand(commandIdByName(QStringLiteral("VI_CHOOSEFLD")));
    // The order of picking, b before a, is kept in the file and in the panel.
    QCOMPARE(findNamed(stored(path), QStringLiteral("Ideas"))->folderGids, (QList<quint64>{b, a}));
    QCOMPARE(file->currentViewPanel()->viewFolders(), (QList<LarkGid>{b, a}));
}

void TestNotepadCommands::removeFolderFromView()
{
    const QString path = makeDocument(QStringLiteral("remove.lkb"), {});
    LarkGid a = 0;
    LarkGid b = 0;
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        a = userFolder(document.model(), 0);
        b = userFolder(document.model(), 1);
        QVERIFY(document.saveNotepads({notepadNotepadCommands(10, QStringLiteral("One"), {a}), notepadNotepadCommands(11, QStringLiteral("Two"), {a, b})}));
    }
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);

    // A notepad keeps its one folder, and nobody is asked.
    file->selectNotepadByName(QStringLiteral("One"));
    // No answer is queued, so a question appearing here would block the call instead of slipping
    // through unnoticed.
    window.removeFolderFromView(a);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(findNamed(stored(path), QStringLiteral("One"))->folderGids, QList<quint64>{a});

    // Cancel keeps the folder; OK removes it (the panel asks through its signal).
    file->selectNotepadByName(QStringLiteral("Two"));
    SeenMessage seen;
    onNextModal([&](QWidget *w) {
        seen.title = w->windowTitle();
        // Rejecting stands for Cancel; the stored folders must still be a and b afterwards.
        qobject_cast<DialogMessage *>(w)->reject();
    });
    emit file->currentViewPanel()->removeFolderFromViewRequested(b);
    QCOMPARE(seen.title, QStringLiteral("Remove Folder..."));
    QCOMPARE(findNamed(stored(path), QStringLiteral("Two"))->folderGids, (QList<quint64>{a, b}));
    onNextModal([&](QWidget *w) { answerMessage(w, seen); });
    emit file->currentViewPanel()->removeFolderFromViewRequested(b);
    QCOMPARE(seen.text, QStringLiteral("Remove Folder from this View\n\nItems will remain assigned"));
    QCOMPARE(findNamed(stored(path), QStringLiteral("Two"))->folderGids, QList<quint64>{a});

    // With the question suppressed the folder goes without one.
    // Without a real item in any section a folder added at no position goes first.
    window.addFolderToView(b, -1);
    QCOMPARE(findNamed(stored(path), QStringLiteral("Two"))->folderGids, (QList<quint64>{b, a}));
    {
        std::unique_ptr<QSettings> settings = openMainSettings();
        settings->setValue(QStringLiteral("SuppressedAlerts/")
                               + DialogMessage::alertSettingsKey(QStringLiteral("notepad-remove-folder-from-view")),
                           true);
        // Written out at once, so the value is in the settings file before the next removal looks
        // for it.
        settings->sync();
    }
    // The same call as for "One", but this notepad has two folders, so the folder goes, and
    // without a question because of the stored setting.
    window.removeFolderFromView(b);
    QCOMPARE(findNamed(stored(path), QStringLiteral("Two"))->folderGids, QList<quint64>{a});
}

// Marks the threshold: entering a notepad with two folders leaves its blank items alone, with
// three they are removed.
void TestNotepadCommands::trimOnTabChange_data()
{
    QTest::addColumn<int>("folders");
    QTest::addColumn<bool>("trimmed");
    QTest::newRow("two folders") << 2 << false;
    QTest::newRow("three folders") << 3 << true;
}

void TestNotepadCommands::trimOnTabChange()
{
    QFETCH(int, folders);
    QFETCH(bool, trimmed);
    const QString path = makeDocument(QStringLiteral("trim.lkb"), {});
    QList<quint64> gids;
    QList<LarkGid> blanks;
    LarkGid kept = 0;
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        for (int i = 0; i < folders; ++i)
            gids.append(userFolder(document.model(), i));
        // One real item followed by two blank ones in the first folder. The real one must survive
        // in both rows, and mid(1) below picks out the two blanks.
        const QList<LarkGid> first = addItems(document, gids.first(), {QStringLiteral("Real"), QString(), QString()});
        QCOMPARE(first.size(), 3);
        kept = first.first();
        blanks = first.mid(1);
        QVERIFY(document.saveNotepads({notepadNotepadCommands(10, QStringLiteral("Notebook")), notepadNotepadCommands(11, QStringLiteral("Sections"), gids)}));
    }
    MainWindow window;
    // Shown, so that the document window is activated and bound as in use.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    // Lets pending activation events run before the tabs are changed.
    QCoreApplication::processEvents();
    file->selectNotepadByName(QStringLiteral("Notebook"));
    // Entering "Sections" from another tab is the change that trims, hence the detour through
    // "Notebook".
    file->selectNotepadByName(QStringLiteral("Sections"));
    const LarkModel &model = file->document()->model();
    QVERIFY(model.item(kept));
    // Compares "is gone" with the expected flag, so the same line checks removal in one row and
    // survival in the other.
    for (const LarkGid blank : std::as_const(blanks))
        QCOMPARE(model.item(blank) == nullptr, trimmed);
    // A second read of the file shows that the trimming, or its absence, holds on disk too and not
    // just in the window's model.
    LarkDocument reopened;
    QVERIFY(reopened.open(path));
    for (const LarkGid blank : std::as_const(blanks))
        QCOMPARE(reopened.model().item(blank) == nullptr, trimmed);
}

// Removing blank items on a tab change must not take the place of the user's last edit in the undo
// history.
void TestNotepadCommands::trimKeepsTheUndoOfTheLastEdit()
{
    const QString path = makeDocument(QStringLiteral("undo.lkb"), {});
    QList<quint64> gids;
    QList<LarkGid> blank;
    {
        LarkDocument document;
        QVERIFY(document.open(path));
        for (int i = 0; i < 3; ++i)
            gids.append(userFolder(document.model(), i));
        // The blank item sits in the second of the three folders; mid(1) drops the real item and
        // leaves the blank one.
        blank = addItems(document, gids.at(1), {QStringLiteral("Real"), QString()}).mid(1);
        QCOMPARE(blank.size(), 1);
        QVERIFY(document.saveNotepads({notepadNotepadCommands(10, QStringLiteral("Notebook")), notepadNotepadCommands(11, QStringLiteral("Sections"), gids)}));
    }
    MainWindow window;
    LarkFileWindow *file = open(window, path);
    QVERIFY(file);
    file->selectNotepadByName(QStringLiteral("Notebook"));
    LarkDocument &document = *file->document();
    // The user's last real edit: a typed item.
    const LarkGid typed = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Typed"));
    QVERIFY(typed != 0);

    file->selectNotepadByName(QStringLiteral("Sections"));
    QVERIFY(!document.model().item(blank.first())); // trimmed on the way in
    QVERIFY(document.undoAvailable);
    QVERIFY(document.performUndo());
    // A single undo must take back the typed item. Had the trimming been recorded as a step of its
    // own, this undo would restore the blank item and leave the typed one in place.
    QVERIFY(!document.model().item(typed));
}

// Generates main() with the application object and runs the test class. The moc output is included
// by hand because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(TestNotepadCommands)
#include "tst_notepadcommands.moc"
