/*
 * Checks how keyboard shortcuts travel between the settings file, the dialogs and the actions of a
 * MainWindow. A typical test prepares the Shortcuts group of the ini file, builds a window, arms a
 * timer with onModal and then runs a command that blocks in a dialog; the timer finds that dialog
 * and works its controls by object name or button text. Afterwards the test compares the window's
 * actions and the file. The ini file is shared by all tests, so it is removed before and after
 * each one.
 */
#include "app/mainwindow.h"
#include "commands/dialogcustomizemenu.h"
#include "commands/dialogdateformat.h"
#include "commands/dialogshortcutsearch.h"
#include "platform/settingspaths.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QCheckBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// These numbers are also the key names in the ini file: kFind is 1158 and its stored shortcut is
// Shortcuts/1158. The tests spell those names out as literals, so both must change together.
constexpr CommandId kOpen = 1002;
constexpr CommandId kSave = 1006;
constexpr CommandId kDelete = 1157;
constexpr CommandId kFind = 1158;
constexpr CommandId kFindNext = 1160;
constexpr CommandId kInsertDateStamp = 1178;
constexpr CommandId kDateStampFormat = 1181;

QKeySequence key(const char *text)
{
    return QKeySequence(QLatin1String(text));
}

// Each call opens the file anew. When the returned object is used as a temporary, it is destroyed
// at the end of the statement and QSettings writes its changes then, so the next line already
// finds them on disk.
std::unique_ptr<QSettings> iniFile()
{
    return std::make_unique<QSettings>(MainWindow::settingsIniPath(), QSettings::IniFormat);
}

// The comparison is exact and includes the mnemonic mark, so "&OK" is found but "OK" is not.
// Callers use the result without a null check, so the text must match the dialog's button.
QPushButton *buttonShortcuts(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Runs `action` on the first modal dialog of type T that shows, from a timer, so that
// a test can drive a dialog that the code under test runs with exec().
template<typename T>
void onModal(QObject *owner, std::function<void(T *)> action)
{
    // Must be armed before the call that opens the dialog, because that call does not return until
    // the dialog is closed. The timer belongs to `owner` and keeps polling every 10 ms until a
    // matching dialog shows.
    auto *timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, action] {
        // The cast gives null for a modal dialog of another type, so a watcher for a question can
        // wait while the dialog that will ask it is still the active one.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before the action runs: the action may open a further dialog with its own
            // event loop, in which a running timer would fire again and repeat the action.
            // Deletion is deferred because this code is called from the timer's own signal.
            timer->stop();
            timer->deleteLater();
            // Turns null if the action causes the dialog to be destroyed, so the check below does
            // not touch a dead object.
            QPointer<QDialog> guard(dialog);
            action(dialog);
            // A check that failed inside left the dialog open: close it so the test ends.
            if (guard && guard->isVisible())
                guard->reject();
        }
    });
    timer->start();
}

// Makes the command with `caption` of the category `category` current in the dialog.
bool selectCommand(DialogCustomizeMenu *dialog, const QString &category, const QString &caption)
{
    auto *categories = dialog->findChild<QListWidget *>(QStringLiteral("categoryList"));
    auto *commands = dialog->findChild<QTreeWidget *>(QStringLiteral("commandList"));
    const QList<QListWidgetItem *> found = categories->findItems(category, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // The category has to be current before the command is looked up, since the tree is searched
    // for the rows of that category.
    categories->setCurrentItem(found.first());
    const QList<QTreeWidgetItem *> rows = commands->findItems(caption, Qt::MatchExactly, 0);
    if (rows.isEmpty())
        return false;
    commands->setCurrentItem(rows.first());
    return true;
}

void typeKey(DialogCustomizeMenu *dialog, Qt::Key k, Qt::KeyboardModifiers mods)
{
    // The clearing comes before the spy is created, so a change signal from it cannot be mistaken
    // for the typed key.
    auto *edit = dialog->findChild<QKeySequenceEdit *>(QStringLiteral("keyEdit"));
    edit->clear();
    // The editor reports the sequence once the user stops typing, about a second later.
    QSignalSpy changed(edit, &QKeySequenceEdit::keySequenceChanged);
    QTest::keyClick(edit, k, mods);
    // Returns as soon as the signal arrives, or after three seconds at the latest.
    changed.wait(3000);
}

QString shownShortcut(DialogCustomizeMenu *dialog, const QString &category, const QString &caption)
{
    // The marker keeps a command that was not found apart from one whose key cell is empty.
    // Looking up a key also changes the dialog's selection, so select the command again before
    // typing or assigning.
    if (!selectCommand(dialog, category, caption))
        return QStringLiteral("<missing>");
    return dialog->findChild<QTreeWidget *>(QStringLiteral("commandList"))->currentItem()->text(1);
}

// Answers the next DialogMessage with the button `answer`, recording its title and text.
void answerQuestion(QObject *owner, const QString &answer, QString *title, QString *text)
{
    // Arm this before the click that raises the question. The pointers are kept until the question
    // shows, so the strings must live that long; both are filled before the click, which may close
    // the message.
    onModal<DialogMessage>(owner, [answer, title, text](DialogMessage *message) {
        *title = message->windowTitle();
        *text = message->findChild<QTextBrowser *>(QStringLiteral("messageText"))->toPlainText();
        buttonShortcuts(message, answer)->click();
    });
}

} // namespace

// Qt Test runs the private slots as tests, in the order of declaration. It calls initTestCase once
// at the start, and init and cleanup around each test. The object outlives every test, so a timer
// it owns goes on polling after a test ends unless it has fired or been deleted.
class TestShortcuts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void storedKeysApplyAtStart();
    void overrideOfTheDateStampKey();
    void conflictQuestionMovesTheKey();
    void removedKeyStaysRemovedAfterRestart();
    void resetAllWinsOverLaterEdits();
    void movingCommandsChangesNothing();
    void commandListedTwiceIsNoConflict();
    void dateStampKeyAlwaysReturns();
    void searchFiltersAndCopies();
    void dateStampFormatIsStoredWithoutEditor();
};

void TestShortcuts::initTestCase()
{
    // Test mode and application name are set before the path is asked for, because the standard
    // locations can depend on both.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanShortcutsTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestShortcuts::init()
{
    QFile::remove(MainWindow::settingsIniPath());
}

void TestShortcuts::cleanup()
{
    // Qt Test also calls this after a failed test, so stored keys do not reach the next one.
    QFile::remove(MainWindow::settingsIniPath());
}

void TestShortcuts::storedKeysApplyAtStart()
{
    {
        // The scope destroys the QSettings object, which writes the file before the window below
        // reads it.
        const auto s = iniFile();
        s->setValue(QStringLiteral("Shortcuts/1158"), QStringLiteral("Ctrl+Alt+F"));
        // Ctrl+Q belongs to the date stamp command, so this entry must lose: Find Next ends up
        // with Ctrl+Shift+N, and entry 1160 disappears from the file.
        s->setValue(QStringLiteral("Shortcuts/1160"), QStringLiteral("Ctrl+Q"));
        s->setValue(QStringLiteral("Shortcuts/1157"), QString()); // removed by the user
        // Names that stand for no command: text, a number one above the largest 32-bit int, zero,
        // a negative number and an unused id. Their shared key Ctrl+K must have no effect, yet the
        // entries must survive.
        for (const char *junk : {"x1", "2147483648", "0", "-7", "99999"})
            s->setValue(QStringLiteral("Shortcuts/") + QLatin1String(junk), QStringLiteral("Ctrl+K"));
    }
    MainWindow w;
    QCOMPARE(w.shortcutAction(kFind)->shortcut(), key("Ctrl+Alt+F"));
    QCOMPARE(w.shortcutAction(kFindNext)->shortcut(), key("Ctrl+Shift+N"));
    QVERIFY(w.shortcutAction(kDelete)->shortcut().isEmpty());
    QCOMPARE(w.shortcutAction(kInsertDateStamp)->shortcut(), key("Ctrl+Q"));
    QCOMPARE(w.shortcutAction(kDateStampFormat)->shortcut(), key("Ctrl+Shift+Q"));
    // The window's own Ctrl+W stays the only holder of the key.
    QVERIFY(w.commandAction(commandIdByName(QStringLiteral("FI_CLOSE")))->shortcut().isEmpty());
    // The key that tried to take Ctrl+Q is gone; the ones naming no command stay.
    const auto s = iniFile();
    s->beginGroup(QStringLiteral("Shortcuts"));
    QStringList keys = s->childKeys();
    keys.sort();
    // The names are sorted as text, not as numbers, so "2147483648" comes before "99999". Of the
    // entries written above only 1160 is absent.
    QCOMPARE(keys, (QStringList{"-7", "0", "1157", "1158", "2147483648", "99999", "x1"}));
}

void TestShortcuts::overrideOfTheDateStampKey()
{
    iniFile()->setValue(QStringLiteral("Shortcuts/1178"), QStringLiteral("Ctrl+Alt+D"));
    MainWindow w;
    QCOMPARE(w.shortcutAction(kInsertDateStamp)->shortcut(), key("Ctrl+Alt+D"));
    // Looks at every action below the window, not just the command's own, to show that the old key
    // has not stayed behind anywhere.
    for (QAction *a : w.findChildren<QAction *>())
        QVERIFY2(a->shortcut() != key("Ctrl+Q"), qPrintable(a->text()));
}

void TestShortcuts::conflictQuestionMovesTheKey()
{
    MainWindow w;
    QString title, text, afterNo;
    onModal<DialogCustomizeMenu>(this, [&](DialogCustomizeMenu *d) {
        QVERIFY(d->minimumSize().width() >= 520 && d->minimumSize().height() >= 420);
        QVERIFY(selectCommand(d, QStringLiteral("File"), QStringLiteral("Open...")));
        typeKey(d, Qt::Key_D, Qt::ControlModifier);
        // The current holder of the key is shown as soon as it is typed, before Assign is pressed.
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("assignedTo"))->text(), QStringLiteral("Delete Items"));
        answerQuestion(this, QStringLiteral("&No"), &title, &text);
        buttonShortcuts(d, QStringLiteral("&Assign"))->click();
        // Collected here and compared after the dialog has closed. Answering No must leave both
        // keys alone, which gives "Ctrl+D|Ctrl+O".
        afterNo = shownShortcut(d, QStringLiteral("Edit"), QStringLiteral("Delete Items")) + QLatin1Char('|')
                  + shownShortcut(d, QStringLiteral("File"), QStringLiteral("Open..."));
        QVERIFY(d->changedShortcuts().isEmpty());

        QVERIFY(selectCommand(d, QStringLiteral("File"), QStringLiteral("Open...")));
        typeKey(d, Qt::Key_D, Qt::ControlModifier);
        // The second round types the same key but answers Yes, and title and text are overwritten
        // with those of this question.
        answerQuestion(this, QStringLiteral("&Yes"), &title, &text);
        buttonShortcuts(d, QStringLiteral("&Assign"))->click();
        QCOMPARE(shownShortcut(d, QStringLiteral("Edit"), QStringLiteral("Delete Items")), QString());
        buttonShortcuts(d, QStringLiteral("&OK"))->click();
    });
    w.commandAction(commandIdByName(QStringLiteral("TL_CUSTOMIZE_MENU")))->trigger();

    QCOMPARE(afterNo, QStringLiteral("Ctrl+D|Ctrl+O"));
    QCOMPARE(title, QStringLiteral("Shortcut Conflict"));
    QCOMPARE(text, QStringLiteral("The shortcut Ctrl+D is currently assigned to \"Delete Items\".\n\nDo you want to reassign it?"));
    QCOMPARE(w.shortcutAction(kOpen)->shortcut(), key("Ctrl+D"));
    QVERIFY(w.shortcutAction(kDelete)->shortcut().isEmpty());
    const auto s = iniFile();
    QCOMPARE(s->value(QStringLiteral("Shortcuts/1002")).toString(), QStringLiteral("Ctrl+D"));
    // A missing entry also reads as an empty string, so contains() is needed to show that the
    // removal was really stored. Missing means the default key applies; present but empty means no
    // key.
    QVERIFY(s->contains(QStringLiteral("Shortcuts/1157")));
    QCOMPARE(s->value(QStringLiteral("Shortcuts/1157")).toString(), QString());
}

void TestShortcuts::removedKeyStaysRemovedAfterRestart()
{
    {
        // The scope destroys the first window, so the second one can only know about the removal
        // from the settings file.
        MainWindow w;
        bool cancelled = false;
        // Cancel first: nothing of the dialog is used.
        onModal<DialogCustomizeMenu>(this, [&](DialogCustomizeMenu *d) {
            QVERIFY(selectCommand(d, QStringLiteral("Edit"), QStringLiteral("Find...")));
            buttonShortcuts(d, QStringLiteral("&Remove"))->click();
            // Set after the selection check. If that check fails, only the lambda returns, and the
            // test notices through this flag.
            cancelled = true;
            buttonShortcuts(d, QStringLiteral("&Cancel"))->click();
        });
        w.onCustomizeMenu();
        QVERIFY(cancelled);
        QCOMPARE(w.shortcutAction(kFind)->shortcut(), key("Ctrl+F"));
        // Cancel may leave no settings file at all, or one without a Shortcuts group; both mean
        // that no key was stored.
        QVERIFY(!QFile::exists(MainWindow::settingsIniPath()) || !iniFile()->childGroups().contains("Shortcuts"));

        onModal<DialogCustomizeMenu>(this, [&](DialogCustomizeMenu *d) {
            QVERIFY(selectCommand(d, QStringLiteral("Edit"), QStringLiteral("Find...")));
            auto *remove = buttonShortcuts(d, QStringLiteral("&Remove"));
            QVERIFY(remove->isEnabled());
            remove->click();
            // Once the key is gone there is nothing left to remove, so the button must turn itself
            // off.
            QVERIFY(!remove->isEnabled());
            buttonShortcuts(d, QStringLiteral("&OK"))->click();
        });
        w.onCustomizeMenu();
        QVERIFY(w.shortcutAction(kFind)->shortcut().isEmpty());
    }
    MainWindow again;
    QVERIFY(again.shortcutAction(kFind)->shortcut().isEmpty());
}

void TestShortcuts::resetAllWinsOverLaterEdits()
{
    // Two stored changes for the reset to undo: another key for Find and no key for Open. Each
    // statement writes the file before the next one runs.
    iniFile()->setValue(QStringLiteral("Shortcuts/1158"), QStringLiteral("Ctrl+Alt+F"));
    iniFile()->setValue(QStringLiteral("Shortcuts/1002"), QString());
    MainWindow w;
    QVERIFY(w.shortcutAction(kOpen)->shortcut().isEmpty());
    QString title, text;
    onModal<DialogCustomizeMenu>(this, [&](DialogCustomizeMenu *d) {
        answerQuestion(this, QStringLiteral("&Yes"), &title, &text);
        buttonShortcuts(d, QStringLiteral("Rese&t All"))->click();
        QVERIFY(d->resetAllRequested());
        QVERIFY(selectCommand(d, QStringLiteral("File"), QStringLiteral("Save")));
        // An edit made after the reset but in the same dialog session. It must be dropped on OK,
        // so Save is expected to have its default key and not Ctrl+Alt+K.
        typeKey(d, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
        buttonShortcuts(d, QStringLiteral("&Assign"))->click();
        buttonShortcuts(d, QStringLiteral("&OK"))->click();
    });
    w.onCustomizeMenu();
    QCOMPARE(title, QStringLiteral("Reset All Shortcuts"));
    QCOMPARE(text, QStringLiteral("Reset all keyboard shortcuts to their defaults?"));
    // Close is left out of the loop because its default is not put on its action: the window holds
    // Ctrl+W itself, and the action has to stay without a key.
    const CommandId close = commandIdByName(QStringLiteral("FI_CLOSE"));
    for (auto it = w.defaultShortcuts().cbegin(); it != w.defaultShortcuts().cend(); ++it)
        if (it.key() != close)
            QCOMPARE(w.shortcutAction(it.key())->shortcut(), it.value());
    QVERIFY(w.shortcutAction(close)->shortcut().isEmpty());
    QVERIFY(!iniFile()->childGroups().contains(QStringLiteral("Shortcuts")));
    // Edit > Copy keeps Ctrl+C; its second entry under Extend Copy gets no second key.
    int copies = 0;
    // Two actions with the same key would be ambiguous in Qt and neither would be triggered
    // normally, so exactly one may hold Ctrl+C.
    for (QAction *a : w.findChildren<QAction *>())
        copies += a->shortcut() == key("Ctrl+C") ? 1 : 0;
    QCOMPARE(copies, 1);
}

void TestShortcuts::movingCommandsChangesNothing()
{
    MainWindow w;
    // Keeps the action pointers in menu order, so the comparison at the end notices both a moved
    // action and a replaced one.
    const QList<QAction *> before = w.menuByPath(QStringLiteral("Edit"))->actions();
    onModal<DialogCustomizeMenu>(this, [&](DialogCustomizeMenu *d) {
        QVERIFY(selectCommand(d, QStringLiteral("Edit"), QStringLiteral("Find...")));
        auto *commands = d->findChild<QTreeWidget *>(QStringLiteral("commandList"));
        // With Find at row 4, one move up gives 3 and two moves down give 5. The list is therefore
        // really in another order when OK is pressed, and the menu must still not change.
        const int row = commands->indexOfTopLevelItem(commands->currentItem());
        buttonShortcuts(d, QStringLiteral("Move &Up"))->click();
        QCOMPARE(commands->indexOfTopLevelItem(commands->currentItem()), row - 1);
        QCOMPARE(commands->currentItem()->text(0), QStringLiteral("Find..."));
        buttonShortcuts(d, QStringLiteral("Move &Down"))->click();
        buttonShortcuts(d, QStringLiteral("Move &Down"))->click();
        QCOMPARE(commands->indexOfTopLevelItem(commands->currentItem()), row + 1);
        QVERIFY(d->changedShortcuts().isEmpty());
        buttonShortcuts(d, QStringLiteral("&OK"))->click();
    });
    w.onCustomizeMenu();
    QCOMPARE(w.menuByPath(QStringLiteral("Edit"))->actions(), before);
    QVERIFY(!iniFile()->childGroups().contains(QStringLiteral("Shortcuts")));
}

void TestShortcuts::commandListedTwiceIsNoConflict()
{
    MainWindow w;
    QString title;
    onModal<DialogCustomizeMenu>(this, [&](DialogCustomizeMenu *d) {
        // Copy is on the Edit menu with Ctrl+C and again under Extend Copy without a key.
        QCOMPARE(shownShortcut(d, QStringLiteral("Edit"), QStringLiteral("Copy")), QStringLiteral("Ctrl+C"));
        QVERIFY(selectCommand(d, QStringLiteral("Edit > Extend Copy"), QStringLiteral("Copy")));
        typeKey(d, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C is held by another entry of the same command, so the dialog reports no holder.
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("assignedTo"))->text(), QStringLiteral("[Unassigned]"));
        QString text;
        // Armed to catch a question that must not come. If it stays away, the timer is still
        // polling and still holds pointers to these strings, so the test has to remove it before
        // it ends.
        answerQuestion(this, QStringLiteral("&No"), &title, &text);
        buttonShortcuts(d, QStringLiteral("&Assign"))->click();
        QCOMPARE(shownShortcut(d, QStringLiteral("Edit"), QStringLiteral("Copy")), QStringLiteral("Ctrl+C"));
        buttonShortcuts(d, QStringLiteral("&Cancel"))->click();
    });
    w.onCustomizeMenu();
    QCOMPARE(title, QString()); // no question was asked
    // The watcher that waited for a question must not answer a later dialog.
    for (QTimer *t : findChildren<QTimer *>())
        delete t;
}

void TestShortcuts::dateStampKeyAlwaysReturns()
{
    MainWindow w;
    QString title, text;
    onModal<DialogCustomizeMenu>(this, [&](DialogCustomizeMenu *d) {
        QVERIFY(selectCommand(d, QStringLiteral("File"), QStringLiteral("Save")));
        typeKey(d, Qt::Key_Q, Qt::ControlModifier);
        answerQuestion(this, QStringLiteral("&Yes"), &title, &text);
        buttonShortcuts(d, QStringLiteral("&Assign"))->click();
        buttonShortcuts(d, QStringLiteral("&OK"))->click();
    });
    w.onCustomizeMenu();
    // The dialog does ask about Ctrl+Q like about any other key, and the answer is Yes. The move
    // is undone only when the window takes over the result.
    QVERIFY(text.contains(QLatin1String("\"Insert Date Stamp\"")));
    QCOMPARE(w.shortcutAction(kInsertDateStamp)->shortcut(), key("Ctrl+Q"));
    QVERIFY(w.shortcutAction(kSave)->shortcut() != key("Ctrl+Q"));
    const auto s = iniFile();
    // Neither side of the undone move may be stored: no new key for Save (1006) and no removal for
    // Insert Date Stamp (1178).
    QVERIFY(!s->contains(QStringLiteral("Shortcuts/1006")));
    QVERIFY(!s->contains(QStringLiteral("Shortcuts/1178")));
}

void TestShortcuts::searchFiltersAndCopies()
{
    MainWindow w;
    QTreeWidget *tree = nullptr;
    // Takes the tree by reference because the pointer is still null here and is set once the
    // dialog shows. Call it only while that dialog is open.
    const auto rows = [&tree] {
        QList<QStringList> all;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = tree->topLevelItem(i);
            all.append({item->text(0), item->text(1), item->text(2)});
        }
        return all;
    };
    onModal<DialogShortcutSearch>(this, [&](DialogShortcutSearch *d) {
        QCOMPARE(d->size(), QSize(520, 480));
        tree = d->findChild<QTreeWidget *>(QStringLiteral("shortcutList"));
        auto *filter = d->findChild<QLineEdit *>(QStringLiteral("filter"));
        auto *caseBox = d->findChild<QCheckBox *>();

        // Without a filter: a command without a key has an empty key cell.
        bool keyless = false;
        // Rows without a key must be listed too; one row has to match in command, empty key and
        // menu path at the same time.
        for (const QStringList &row : rows())
            keyless |= row.at(0) == QLatin1String("Keyboard Shortcuts...") && row.at(1).isEmpty()
                       && row.at(2) == QLatin1String("Help");
        QVERIFY(keyless);

        QTest::keyClicks(filter, QStringLiteral("ctrl+o"));
        // Checked first, because the loop below would pass without testing anything if the filter
        // had hidden every row.
        QVERIFY(!rows().isEmpty());
        for (const QStringList &row : rows())
            QVERIFY2(row.at(1).contains(QLatin1String("Ctrl+O")), qPrintable(row.join('|')));
        // The filter text is in lower case, so with case sensitivity on it no longer matches
        // "Ctrl+O" and the list must become empty.
        caseBox->setChecked(true);
        QVERIFY(rows().isEmpty());
        caseBox->setChecked(false);

        // The filter covers the menu path as well as the key: "Edit > Ins" leaves the rows whose
        // path begins with "Edit > Insert".
        filter->setText(QStringLiteral("Edit > Ins"));
        QStringList commands;
        for (const QStringList &row : rows()) {
            QVERIFY(row.at(2).startsWith(QLatin1String("Edit > Insert")));
            commands.append(row.at(0));
        }
        QVERIFY(commands.contains(QStringLiteral("Insert Date Stamp")));
        QVERIFY(commands.contains(QStringLiteral("Date Stamp Format...")));

        // Copy from the row's context menu.
        auto *pick = new QTimer(this);
        // Armed before the menu is requested, since a context menu can block in its own event
        // loop. It stops at the first popup it sees, so the menu's first action is triggered once.
        pick->setInterval(10);
        connect(pick, &QTimer::timeout, this, [pick] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                pick->stop();
                menu->actions().first()->trigger();
                menu->close();
            }
        });
        pick->start();
        QTreeWidgetItem *first = tree->topLevelItem(0);
        // The cells are read before the menu opens, which gives the expected clipboard text: the
        // three columns joined by tabs.
        const QStringList cells{first->text(0), first->text(1), first->text(2)};
        // Emits the request directly instead of sending a right click. The centre of the row's
        // rectangle is in viewport coordinates, as the signal expects.
        emit tree->customContextMenuRequested(tree->visualItemRect(first).center());
        QCOMPARE(QApplication::clipboard()->text(), cells.join(QLatin1Char('\t')));
        buttonShortcuts(d, QStringLiteral("Cl&ose"))->click();
    });
    w.commandAction(commandIdByName(QStringLiteral("HLP_SHORTCUTS")))->trigger();
    // Shows that the dialog was reached at all. The tree may be gone by now, so only the pointer
    // itself is tested.
    QVERIFY(tree);
}

void TestShortcuts::dateStampFormatIsStoredWithoutEditor()
{
    MainWindow w;
    QAction *format = w.commandAction(kDateStampFormat);
    // No file has been opened in this window, yet the command has to be available.
    QVERIFY(format->isEnabled());
    // Cancelled: the format stays.
    onModal<DialogDateFormat>(this, [](DialogDateFormat *d) { d->reject(); });
    format->trigger();
    QCOMPARE(w.options().dateStampFormat, QStringLiteral("yyyy-MM-dd hh:mm"));

    onModal<DialogDateFormat>(this, [](DialogDateFormat *d) {
        // The spaces at both ends are deliberate test input: they must come back unchanged from
        // the options and from the ini file, so trimming anywhere would fail the test.
        d->findChild<QLineEdit *>(QStringLiteral("customFormat"))->setText(QStringLiteral(" dd.MM.yyyy "));
        d->accept();
    });
    format->trigger();
    QCOMPARE(w.options().dateStampFormat, QStringLiteral(" dd.MM.yyyy "));
    QCOMPARE(iniFile()->value(QStringLiteral("Options/DateStampFormat")).toString(), QStringLiteral(" dd.MM.yyyy "));
}

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the test class is declared in a source file, not in a header.
QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
