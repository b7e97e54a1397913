/*
 * Drives the phone-form commands of a MainWindow through their modal dialogs, then checks the
 * model in memory, the change signal and the file on disk. What to do inside a dialog is queued
 * first with onNextModalPhoneForms and the command runs afterwards, because the test only gets
 * control back once the dialog has closed. makeDocument prepares the file and lets go of it before
 * the window opens the same path, and storedModel reads it back through a fresh document, so those
 * checks do not rely on the window's memory. The queued watchers share one list, which cleanup()
 * empties after each test.
 */
#include "app/mainwindow.h"
#include "model/larkmodel.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/window/dialogfolderpicker.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmanagelist.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

QList<QPointer<QTimer>> &pendingWatchersPhoneForms()
{
    // A QPointer turns null when its timer is destroyed, so a watcher that has fired and deleted
    // itself can stay in the list until cleanup().
    static QList<QPointer<QTimer>> watchers;
    return watchers;
}

// Runs fn on the next modal window of type T once it is up.
template <typename T>
void onNextModalPhoneForms(const std::function<void(T *)> &fn)
{
    // The timer has no parent: it deletes itself after firing, and cleanup() deletes it if its
    // dialog never came up.
    auto *timer = new QTimer;
    pendingWatchersPhoneForms().append(timer);
    timer->setInterval(10);
    // fn is captured by value because the caller's function object is gone by the time the timer
    // fires. Whatever fn itself captures by reference must live until the command returns.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn] {
        // With no modal window, or one of another type on top, the cast gives null and the timer
        // keeps polling. A watcher for an inner dialog can therefore be queued while the outer one
        // is still showing.
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before fn runs, since fn may open a further dialog whose event loop would
            // let this timer tick again and call fn twice.
            timer->stop();
            // Deferred, because the lambda now running belongs to this timer's connection and
            // would be destroyed along with it.
            timer->deleteLater();
            fn(w);
        }
    });
    timer->start();
}

QByteArray sha256OfPhoneForms(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Even an empty file hashes to 32 bytes, so the empty array returned for an unreadable file
    // cannot equal a real hash.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

PhoneForm form(qint32 id, const QString &name, const QList<LarkGid> &folders = {})
{
    PhoneForm f;
    f.id = id;
    f.name = name;
    f.folderGids = folders;
    return f;
}

constexpr LarkGid kCompany = 117;
constexpr LarkGid kWorkPhoneForms = 123;

} // namespace

// The phone-form commands on real documents: the folder picker and the list
// manager they open, and the forms the file holds afterwards.
class TestPhoneForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newFormInDocumentWithoutForms();
    void builtInFormOpensReadOnly();
    void cancelLeavesTheFileAsItWas();
    void deleteActiveAndRenameAfterReorder();
    void refusedSaveChangesNothing();

private:
    // A new document with these forms (none given: the forms it was made with).
    QString makeDocument(const QString &name, const QList<PhoneForm> *forms, qint32 active = -1);
    LarkFileWindow *open(MainWindow &window, const QString &path);
    static LarkModel storedModel(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPhoneForms::initTestCase()
{
    // Test mode moves the standard paths away from the user's own settings. It and the two names
    // are set before settingsIniPath() is asked, because Qt builds application paths from them.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_phoneforms"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestPhoneForms::init()
{
    // Settings saved by the previous test must not shape the windows of the next one.
    QFile::remove(MainWindow::settingsIniPath());
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestPhoneForms::cleanup()
{
    // A watcher still alive here belongs to a dialog that never appeared. Left running, it could
    // fire in the next test and write to locals that no longer exist. Deleting the null pointers
    // of fired watchers does nothing.
    for (const QPointer<QTimer> &timer : std::as_const(pendingWatchersPhoneForms()))
        delete timer.data();
    pendingWatchersPhoneForms().clear();
    // The test's MainWindow was a local variable and is already destroyed, so the directory is
    // removed after the window has let go of the file.
    m_dir.reset();
}

QString TestPhoneForms::makeDocument(const QString &name, const QList<PhoneForm> *forms, qint32 active)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    // A null pointer keeps the forms createNew() made, while a pointer to an empty list replaces
    // them with no forms at all.
    if (forms) {
        LarkDocumentAccess::model(document).phoneForms = *forms;
        LarkDocumentAccess::model(document).activePhoneFormId = active;
        if (!document.savePhoneForms())
            return QString();
    }
    return path;
}

LarkFileWindow *TestPhoneForms::open(MainWindow &window, const QString &path)
{
    window.openFile(path);
    const QList<LarkFileWindow *> windows = window.fileWindows();
    return windows.isEmpty() ? nullptr : windows.last();
}

LarkModel TestPhoneForms::storedModel(const QString &path)
{
    LarkDocument document;
    if (!document.open(path))
        return LarkModel();
    // The model is returned by value, as the document it belongs to ends with this function.
    return document.model();
}

void TestPhoneForms::newFormInDocumentWithoutForms()
{
    const QList<PhoneForm> none;
    const QString path = makeDocument(QStringLiteral("none.lkb"), &none);
    MainWindow window;
    QVERIFY(open(window, path));
    int changes = 0;
    // Connected after the file is open, so that signals sent while loading are not counted.
    connect(window.activeFileWindow()->document(), &LarkDocument::dataChanged, this, [&changes] { ++changes; });
    QString title;
    onNextModalPhoneForms<DialogFolderPicker>([&](DialogFolderPicker *picker) {
        title = picker->windowTitle();
        QVERIFY(picker->nameEdit);
        // The name stays empty on purpose: the stored form is then expected to be called "Untitled
        // Form".
        QVERIFY(picker->nameEdit->text().isEmpty());
        // The folders are set in the picker's data directly, and refreshSelectedList() brings the
        // list on screen into line before OK is pressed.
        picker->pickedFolders = {kCompany, kWorkPhoneForms};
        picker->refreshSelectedList();
        picker->okButton()->click();
    });
    // The Tools menu's command runs as the Phone menu's.
    window.dispatchCommand(commandIdByName(QStringLiteral("TL_FORM_NEW")));
    // The title is filled in only by the watcher, so this also proves that the picker came up.
    QCOMPARE(title, QStringLiteral("New Phone Form"));
    QCOMPARE(changes, 1);
    const LarkModel stored = storedModel(path);
    QCOMPARE(stored.phoneForms.size(), 1);
    QCOMPARE(stored.phoneForms.first().id, 1);
    QCOMPARE(stored.phoneForms.first().name, QStringLiteral("Untitled Form"));
    QCOMPARE(stored.phoneForms.first().folderGids, (QList<LarkGid>{kCompany, kWorkPhoneForms}));
    // With no forms before it, the new one gets id 1 and becomes the active form.
    QCOMPARE(stored.activePhoneFormId, 1);
}

void TestPhoneForms::builtInFormOpensReadOnly()
{
    const QList<PhoneForm> forms{form(0, QStringLiteral("Standard"), {kCompany})};
    const QString path = makeDocument(QStringLiteral("builtin.lkb"), &forms, 0);
    MainWindow window;
    QVERIFY(open(window, path));
    // Taken after the window has opened the file, so that anything written by opening it does not
    // count as a change.
    const QByteArray before = sha256OfPhoneForms(path);
    QString viewTitle;
    bool closeShown = false;
    onNextModalPhoneForms<DialogManageList>([&](DialogManageList *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Manage Phone Forms"));
        QCOMPARE(dialog->listWidget()->item(0)->text(), QStringLiteral("Standard (System)"));
        // Queued before Edit is clicked, because that click does not return until the picker has
        // closed.
        onNextModalPhoneForms<DialogFolderPicker>([&, dialog](DialogFolderPicker *picker) {
            viewTitle = picker->windowTitle();
            closeShown = picker->cancelButton()->text() == QStringLiteral("&Close");
            // QLineEdit::setText() works on a read-only field too, so this tests that OK does not
            // take the text over.
            picker->nameEdit->setText(QStringLiteral("Changed")); // read-only to the user
            picker->okButton()->click();
            // Queued rather than clicked at once: this code still runs inside the picker, which
            // must close and let the Edit click return before the manager is cancelled.
            QTimer::singleShot(0, dialog, [dialog] { dialog->cancelButton()->click(); });
        });
        dialog->listWidget()->setCurrentRow(0);
        dialog->editButton()->click();
    });
    window.dispatchCommand(commandIdByName(QStringLiteral("PHN_FORM_MANAGE")));
    QCOMPARE(viewTitle, QStringLiteral("View Phone Form (read-only)"));
    QVERIFY(closeShown);
    QCOMPARE(window.activeFileWindow()->document()->model().phoneForms, forms);
    QCOMPARE(sha256OfPhoneForms(path), before);
}

void TestPhoneForms::cancelLeavesTheFileAsItWas()
{
    const QList<PhoneForm> forms{form(1, QStringLiteral("Home")), form(2, QStringLiteral("Work")),
                                form(3, QStringLiteral("Club"))};
    const QString path = makeDocument(QStringLiteral("cancel.lkb"), &forms, 1);
    MainWindow window;
    QVERIFY(open(window, path));
    const QByteArray before = sha256OfPhoneForms(path);
    onNextModalPhoneForms<DialogManageList>([&](DialogManageList *dialog) {
        onNextModalPhoneForms<DialogFolderPicker>([dialog](DialogFolderPicker *picker) {
            picker->nameEdit->setText(QStringLiteral("Extra"));
            picker->pickedFolders = {kWorkPhoneForms};
            picker->refreshSelectedList();
            picker->okButton()->click();
            QTimer::singleShot(0, dialog, [dialog] {
                dialog->listWidget()->setCurrentRow(0);
                // The list goes from Home, Work, Club, Extra to Work, Club, Extra; moving the
                // first row down then gives Club, Work, Extra. All of it exists only in the
                // dialog, and Cancel must drop it.
                dialog->deleteButton()->click();
                dialog->listWidget()->setCurrentRow(0);
                dialog->downButton()->click();
                QCOMPARE(dialog->names(),
                         (QStringList{QStringLiteral("Club"), QStringLiteral("Work"), QStringLiteral("Extra")}));
                dialog->cancelButton()->click();
            });
        });
        dialog->newButton()->click();
    });
    window.onManagePhoneForms();
    QCOMPARE(window.activeFileWindow()->document()->model().phoneForms, forms);
    QCOMPARE(sha256OfPhoneForms(path), before);
}

void TestPhoneForms::deleteActiveAndRenameAfterReorder()
{
    const QList<PhoneForm> forms{form(1, QStringLiteral("Home")), form(2, QStringLiteral("Work"), {kWorkPhoneForms}),
                                form(3, QStringLiteral("Club"))};
    const QString path = makeDocument(QStringLiteral("manage.lkb"), &forms, 1);
    MainWindow window;
    QVERIFY(open(window, path));
    onNextModalPhoneForms<DialogManageList>([](DialogManageList *dialog) {
        dialog->listWidget()->setCurrentRow(0);
        dialog->deleteButton()->click(); // Home, the active one
        dialog->listWidget()->setCurrentRow(0);
        // Deleting Home leaves Work, Club and this swaps them, so the rename below lands on Club,
        // whose id is 3. A rename stored by row number instead of id would hit the wrong form.
        dialog->downButton()->click(); // Club, Work
        dialog->listWidget()->setCurrentRow(0);
        dialog->renameEdit()->setText(QStringLiteral("Friends"));
        dialog->okButton()->click();
    });
    window.onManagePhoneForms();
    // The file keeps the forms by id; the rename went to the form shown first
    // after the reorder.
    const LarkModel stored = storedModel(path);
    QCOMPARE(stored.phoneForms.size(), 2);
    // Both lookups are checked first because they give null for an unknown id and are dereferenced
    // below.
    QVERIFY(stored.phoneFormById(3) && stored.phoneFormById(2));
    QCOMPARE(stored.phoneFormById(3)->name, QStringLiteral("Friends"));
    QCOMPARE(stored.phoneFormById(2)->name, QStringLiteral("Work"));
    QCOMPARE(stored.phoneFormById(2)->folderGids, QList<LarkGid>{kWorkPhoneForms});
    // The first form left after the delete (Work, before the reorder) became active.
    QCOMPARE(stored.activePhoneFormId, 2);
}

void TestPhoneForms::refusedSaveChangesNothing()
{
    const QList<PhoneForm> forms{form(1, QStringLiteral("Home"))};
    const QString path = makeDocument(QStringLiteral("refused.lkb"), &forms, 1);
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The trigger is stored in the database file itself, so it also holds for the connection the
    // window opens later. It is added after makeDocument(), whose own save has to insert forms.
    QCOMPARE(sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON phonebook_forms BEGIN SELECT RAISE(ABORT, 'no'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    MainWindow window;
    QVERIFY(open(window, path));
    LarkDocument &document = *window.activeFileWindow()->document();
    int changes = 0;
    connect(&document, &LarkDocument::dataChanged, this, [&changes] { ++changes; });
    onNextModalPhoneForms<DialogFolderPicker>([](DialogFolderPicker *picker) {
        picker->pickedFolders = {kCompany};
        picker->refreshSelectedList();
        picker->okButton()->click();
    });
    window.onNewPhoneForm();
    QCOMPARE(document.model().phoneForms, forms);
    QCOMPARE(document.model().activePhoneFormId, 1);
    QCOMPARE(changes, 0);
    QCOMPARE(window.statusBarWidget()->currentMessage(),
             QStringLiteral("The phone forms could not be saved; nothing was changed."));
    // The old form must still be in the file, so a save that removed the rows before its insert
    // failed has to be undone as a whole.
    QCOMPARE(storedModel(path).phoneForms, forms);
}

QTEST_MAIN(TestPhoneForms)
#include "tst_phoneforms.moc"
