/*
 * Checks that the toolbar, its settings file and the main window stay in step. Most tests write a
 * settings file, build a main window from it, act on the toolbar through events, commands or
 * dialogs, and then compare three views of the result: the entries shown, the window's list of
 * names and the numbered keys stored on disk. The file has to be written before the window is
 * constructed, and both settings files are removed before each test. Modal dialogs and drags block
 * their caller, so whatever ends them is scheduled beforehand.
 */
#include "app/mainwindow.h"
#include "commands/commandtable.h"
#include "commands/larktoolbar.h"
#include "platform/settingspaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

// The toolbar as the main window builds it from, and writes it back to, the toolbar
// settings file; its clicks, drops and removals; Tools > Toolbar... and the toggle.
class TestToolbar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void settingsFile_data();
    void settingsFile();
    void savingKeepsOnlyTheCurrentList();
    void toolTipShowsKey();
    void drops();
    void rightDragRemovesEveryOccurrence();
    void clicksAndStates();
    void dialogAndToggle();
    void screenshotTwoLargeRows();

private:
    using Values = QList<QPair<QString, QString>>;
    // Adds keys to the file as it is; it starts empty only because init() has removed it.
    static void writeToolbarFile(const Values &values);
    // Reads Button1, Button2 and so on up to the first missing number, so a key left beyond a gap
    // does not show here.
    static QStringList storedButtons();
    // Entries as words: the command name, "|" for a separator, "-NAME" for a hidden one.
    static QString entriesText(const LarkToolbar &toolbar);
    // Runs `act` on the next modal dialog, from inside its exec().
    static void onNextDialog(std::function<void(QDialog *)> act);
};

void TestToolbar::initTestCase()
{
    // A folder of its own: the test removes what it finds there while other tests run.
    QStandardPaths::setTestModeEnabled(true);
    // Set before the paths are asked for, since init() deletes the files found at them.
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanToolbarTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestToolbar::init()
{
    // Runs before each data row too, so no row sees the file of the one before it.
    QFile::remove(MainWindow::settingsIniPath());
    QFile::remove(MainWindow::toolbarIniPath());
}

void TestToolbar::writeToolbarFile(const Values &values)
{
    QSettings settings(MainWindow::toolbarIniPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Toolbar"));
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.endGroup();
    // Forces the values to disk now, so that the window reads them and status() reports a failed
    // write.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

QStringList TestToolbar::storedButtons()
{
    QSettings settings(MainWindow::toolbarIniPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Toolbar"));
    QStringList names;
    for (int n = 1; settings.contains(QStringLiteral("Button%1").arg(n)); ++n)
        names << settings.value(QStringLiteral("Button%1").arg(n)).toString();
    return names;
}

QString TestToolbar::entriesText(const LarkToolbar &toolbar)
{
    QStringList words;
    for (const ToolbarButton &entry : toolbar.entries()) {
        // Checked first because a separator has no command to name. A hidden Open followed by Save
        // reads "-FI_OPEN FI_SAVE".
        if (entry.separator)
            words << QStringLiteral("|");
        else
            words << (entry.visible ? QString() : QStringLiteral("-")) + entry.idmName;
    }
    return words.join(QLatin1Char(' '));
}

void TestToolbar::onNextDialog(std::function<void(QDialog *)> act)
{
    // The zero timer fires once an event loop runs, which is the one inside the dialog's exec().
    // This must therefore be called before the action that opens the dialog. The function is
    // captured by value because the caller's copy may be gone by then.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
    });
}

void TestToolbar::settingsFile_data()
{
    QTest::addColumn<Values>("file");
    // "entries" is what the toolbar shows and "names" the list the window keeps and saves; the
    // rows below show where the two differ.
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("rows");

    const int center = int(ToolbarAlignment::Center);
    const QString open = QStringLiteral("FI_OPEN"), save = QStringLiteral("FI_SAVE");
    // Also fixes the defaults: centered, small buttons, one row.
    QTest::newRow("missing file") << Values() << QString() << QStringList() << false << center << 1;
    // The unknown name gets no button but keeps its place in the list, so saving does not lose it.
    QTest::newRow("separator, unknown name and All")
        << Values{{"Button1", open}, {"Button2", "---"}, {"Button3", "XX_UNKNOWN"}, {"Button4", "VIEW_ALL"},
                  {"Button5", save}}
        << "FI_OPEN | VIEW_ALL FI_SAVE"
        << QStringList{open, "---", "XX_UNKNOWN", "VIEW_ALL", save} << false << center << 1;
    // Reading stops at the missing Button2, so Button3 is never reached.
    QTest::newRow("a gap ends the list") << Values{{"Button1", open}, {"Button3", save}} << "FI_OPEN"
                                         << QStringList{open} << false << center << 1;
    // Here the key exists, so reading goes on, but the empty name is dropped. Saving then numbers
    // the two names that are left 1 and 2.
    QTest::newRow("an empty value is skipped") << Values{{"Button1", open}, {"Button2", ""}, {"Button3", save}}
                                               << "FI_OPEN FI_SAVE" << QStringList{open, save} << false << center << 1;
    // A key named after a command with the value 0 hides its button. The button stays an entry and
    // stays in the list of names.
    QTest::newRow("hidden button, layout keys")
        << Values{{"Button1", open}, {"Button2", save}, {"FI_OPEN", "0"}, {"LargeMode", "1"},
                  {"Alignment", "Left"}, {"RowCount", "3"}}
        << "-FI_OPEN FI_SAVE" << QStringList{open, save} << true << int(ToolbarAlignment::Left) << 3;
    // The word is matched by case, so "right" is not recognized and the default applies.
    QTest::newRow("alignment word in lower case") << Values{{"Alignment", "right"}} << QString() << QStringList()
                                                  << false << center << 1;
    // Text that is not a number counts as 0 rows, which hides the toolbar, while a missing key
    // means 1 row.
    QTest::newRow("row count not a number hides") << Values{{"RowCount", "x"}} << QString() << QStringList() << false
                                                  << center << 0;
    // 9 is brought down to the maximum of 4, which makes the toolbar 4 x 30 = 120 high.
    QTest::newRow("row count above four") << Values{{"RowCount", "9"}, {"Alignment", "Right"}} << QString()
                                          << QStringList() << false << int(ToolbarAlignment::Right) << 4;
}

void TestToolbar::settingsFile()
{
    QFETCH(Values, file);
    QFETCH(QString, entries);
    QFETCH(QStringList, names);
    QFETCH(bool, large);
    QFETCH(int, alignment);
    QFETCH(int, rows);

    // The row without values must run with no file at all, not with an empty one.
    if (!file.isEmpty())
        writeToolbarFile(file);
    MainWindow window;
    LarkToolbar *toolbar = window.toolbarWidget();
    QCOMPARE(entriesText(*toolbar), entries);
    QCOMPARE(window.toolbarCommandNames(), names);
    QCOMPARE(toolbar->largeMode(), large);
    QCOMPARE(int(toolbar->alignment()), alignment);
    QCOMPARE(toolbar->rowCount(), rows);
    QCOMPARE(toolbar->isHidden(), rows == 0);
    // Skipped for 0 rows, where the toolbar is hidden and its height says nothing.
    if (rows > 0)
        QCOMPARE(toolbar->height(), rows * (large ? 50 : 30));
    // isHidden() gives each button's own state. The window is never shown here, so isVisible()
    // would be false for all of them.
    for (const ToolbarButton &entry : toolbar->entries())
        if (!entry.separator)
            QCOMPARE(entry.widget->isHidden(), !entry.visible);

    // Names without a button go back unchanged.
    window.saveToolbarButtons();
    QCOMPARE(storedButtons(), names);
}

void TestToolbar::savingKeepsOnlyTheCurrentList()
{
    writeToolbarFile({{"Button1", "FI_OPEN"}, {"Button2", "FI_SAVE"}, {"FI_OPEN", "0"}, {"RowCount", "2"}});
    {
        // Ending this scope writes the key to disk before the window reads the file.
        QSettings settings(MainWindow::toolbarIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Toolbar/Button7"), QStringLiteral("FI_NEW")); // left from a longer list
    }
    MainWindow window;
    window.saveToolbarButtons();
    const QSettings settings(MainWindow::toolbarIniPath(), QSettings::IniFormat);
    // Asked for by its own key, because storedButtons() stops at the missing Button3 and would not
    // notice a leftover Button7.
    QVERIFY(!settings.contains(QStringLiteral("Toolbar/Button7")));
    QCOMPARE(storedButtons(), (QStringList{"FI_OPEN", "FI_SAVE"}));
    // Only the numbered keys are replaced on saving; the hidden flag and the row count in the same
    // group must survive.
    QCOMPARE(settings.value(QStringLiteral("Toolbar/FI_OPEN")).toString(), QStringLiteral("0"));
    QCOMPARE(settings.value(QStringLiteral("Toolbar/RowCount")).toInt(), 2);
}

void TestToolbar::toolTipShowsKey()
{
    writeToolbarFile({{"Button1", "FI_OPEN"}, {"Button2", "VIEW_ALL"}});
    MainWindow window;
    const QAction *action = window.commandAction(commandIdByName(QStringLiteral("FI_OPEN")));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    const ToolbarButton &open = window.toolbarWidget()->entries().at(0);
    // The action's text marks its mnemonic with an ampersand, which the button's caption leaves
    // out.
    const QString caption = QString(action->text()).remove(QLatin1Char('&'));
    QCOMPARE(open.text, caption);
    // The key is added in the platform's own notation, so the expected text is built with
    // NativeText too.
    QCOMPARE(open.toolTip, caption + QStringLiteral(" (") + QKeySequence(QStringLiteral("Ctrl+O")).toString(
                                                           QKeySequence::NativeText) + QStringLiteral(")"));
    QCOMPARE(open.widget->toolTip(), open.toolTip);
    const ToolbarButton &all = window.toolbarWidget()->entries().at(1);
    QCOMPARE(all.text, QStringLiteral("All"));
    // This button has a tip of its own, with no key in brackets after it.
    QCOMPARE(all.toolTip, QStringLiteral("View all items"));
}

void TestToolbar::drops()
{
    writeToolbarFile({{"Button1", "FI_OPEN"}, {"Button2", "VIEW_ALL"}});
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LarkToolbar *toolbar = window.toolbarWidget();

    // Sends the events straight to the toolbar, so no real drag is needed. The enter event goes
    // first, as in a real drag; the data is the bare command name under the toolbar's own MIME
    // type, carried with the right button.
    auto drop = [toolbar](const QByteArray &name) {
        QMimeData data;
        data.setData(QLatin1String(LarkToolbar::kCommandMime), name);
        QDragEnterEvent enter(QPoint(0, 5), Qt::CopyAction, &data, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(toolbar, &enter);
        QDropEvent event(QPointF(0, 5), Qt::CopyAction, &data, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(toolbar, &event);
    };
    drop("FI_SAVE");
    // The new button comes last among the entries while its name goes first in the stored list, so
    // the two orders are checked separately.
    QCOMPARE(entriesText(*toolbar), QStringLiteral("FI_OPEN VIEW_ALL FI_SAVE"));
    QCOMPARE(storedButtons(), (QStringList{"FI_SAVE", "FI_OPEN", "VIEW_ALL"}));
    QCOMPARE(window.toolbarCommandNames(), storedButtons());

    // A name already on the toolbar and a name without a command must both leave the entries and
    // the file as they were.
    drop("FI_SAVE");
    drop("XX_NO_COMMAND");
    QCOMPARE(entriesText(*toolbar), QStringLiteral("FI_OPEN VIEW_ALL FI_SAVE"));
    QCOMPARE(storedButtons(), (QStringList{"FI_SAVE", "FI_OPEN", "VIEW_ALL"}));
}

void TestToolbar::rightDragRemovesEveryOccurrence()
{
    writeToolbarFile({{"Button1", "FI_OPEN"}, {"Button2", "FI_SAVE"}, {"Button3", "FI_OPEN"}});
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LarkToolbar *toolbar = window.toolbarWidget();
    QCOMPARE(entriesText(*toolbar), QStringLiteral("FI_OPEN FI_SAVE FI_OPEN"));

    // The second Open button is the one dragged, to tell removal by name from removal by position.
    QWidget *button = toolbar->entries().at(2).widget;
    // The drag starts inside the move event below and blocks there in its own event loop. The
    // Escape that ends it must be queued in advance, or the test would hang.
    QTimer::singleShot(50, [] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(qApp, &escape);
    });
    const QPoint start(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, start, button->mapToGlobal(start), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    // Exactly the distance at which a press turns into a drag, measured from where the button went
    // down.
    const QPoint far = start + QPoint(0, QApplication::startDragDistance());
    // A move has no button that caused it, so the held right button is passed only in the set of
    // pressed buttons.
    QMouseEvent move(QEvent::MouseMove, far, button->mapToGlobal(far), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &move);

    // The first entry of the name goes from the toolbar, every one from the list.
    QCOMPARE(entriesText(*toolbar), QStringLiteral("FI_SAVE FI_OPEN"));
    QCOMPARE(storedButtons(), QStringList{"FI_SAVE"});
    // Carries out deletions put off with deleteLater() now, while the window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestToolbar::clicksAndStates()
{
    writeToolbarFile({{"Button1", "FI_OPEN"}, {"Button2", "VIEW_ALL"}, {"Button3", "FI_SAVE"}});
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LarkToolbar *toolbar = window.toolbarWidget();
    int opens = 0;
    // A counter takes the place of the real command, so the click opens no file dialog.
    window.registerCommandRow(commandIdByName(QStringLiteral("FI_OPEN")), [&opens] { ++opens; });
    // Gives Save a handler as well, so that the missing document is what keeps its button
    // disabled.
    window.registerCommandRow(commandIdByName(QStringLiteral("FI_SAVE")), [] {});

    QWidget *open = toolbar->entries().at(0).widget;
    QWidget *all = toolbar->entries().at(1).widget;
    QWidget *save = toolbar->entries().at(2).widget;
    QVERIFY(open->isEnabled());
    QVERIFY(all->isEnabled());
    QVERIFY2(!save->isEnabled(), "saving needs a document");
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(opens, 1);

    // The All button is enabled even without a document, but a click must then send no request.
    QSignalSpy notepads(&window, &MainWindow::notepadRequested);
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(notepads.count(), 0); // no file window to ask

    // An empty widget is enough: an active subwindow is what the button states depend on here.
    QMdiSubWindow *sub = window.mdiArea()->addSubWindow(new QWidget);
    sub->show();
    window.mdiArea()->setActiveSubWindow(sub);
    window.updateDocumentActions();
    QVERIFY(save->isEnabled());
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(notepads.count(), 1);
    QCOMPARE(notepads.at(0).at(0).toString(), QStringLiteral("Notebook"));

    // A rebuild keeps the states: toggling the toolbar with no document leaves Save off.
    window.mdiArea()->removeSubWindow(sub);
    // removeSubWindow() only takes the subwindow out of the area and leaves it to the caller to
    // delete.
    delete sub;
    window.updateDocumentActions();
    // Off and on again, which ends with the toolbar shown. The buttons are then fetched anew from
    // entries(), since the pointers taken earlier may belong to widgets the rebuild has replaced.
    window.onToggleToolbar();
    window.onToggleToolbar();
    QVERIFY(!toolbar->entries().at(2).widget->isEnabled());
    QVERIFY(toolbar->entries().at(1).widget->isEnabled());
}

void TestToolbar::dialogAndToggle()
{
    writeToolbarFile({{"Button1", "FI_OPEN"}, {"Button2", "FI_SAVE"}});
    {
        // This window is gone before the next one is built, so the values found there can only
        // have come from the file.
        MainWindow window;
        QAction *command = window.commandAction(commandIdByName(QStringLiteral("TL_TOOLBAR")));
        QVERIFY(command);
        QVERIFY(command->isEnabled());
        // Prepared before trigger(), which does not return until the dialog is closed.
        onNextDialog([](QDialog *dialog) {
            QCOMPARE(dialog->size(), QSize(380, 220));
            auto *rows = dialog->findChild<QComboBox *>(QStringLiteral("toolbarRows"));
            // Chosen by the stored number of rows, not by its position in the list.
            rows->setCurrentIndex(rows->findData(3));
            dialog->findChild<QCheckBox *>()->setChecked(true);
            for (QRadioButton *radio : dialog->findChildren<QRadioButton *>())
                if (radio->text() == QLatin1String("&Left"))
                    radio->setChecked(true);
            dialog->accept();
        });
        command->trigger();
        QCOMPARE(window.toolbarWidget()->rowCount(), 3);
    }
    MainWindow window;
    LarkToolbar *toolbar = window.toolbarWidget();
    QCOMPARE(toolbar->rowCount(), 3);
    QVERIFY(toolbar->largeMode());
    QCOMPARE(toolbar->alignment(), ToolbarAlignment::Left);
    // Three rows of 50 each, as the large mode was switched on in the dialog.
    QCOMPARE(toolbar->height(), 150);

    window.onToggleToolbar();
    QVERIFY(toolbar->isHidden());
    QCOMPARE(toolbar->rowCount(), 0);
    // Hiding sets the row count to 0, so the former count is kept separately for the next time the
    // toolbar is shown.
    QCOMPARE(window.lastToolbarRows(), 3);
    // No valid row count, so the comparison below also fails if the dialog never opened.
    int proposed = -1;
    onNextDialog([&proposed](QDialog *dialog) {
        proposed = dialog->findChild<QComboBox *>(QStringLiteral("toolbarRows"))->currentData().toInt();
        dialog->reject();
    });
    window.onToolbar();
    // The dialog offers the remembered 3 rows, not the 0 that stands for hidden.
    QCOMPARE(proposed, 3);
    QVERIFY2(toolbar->isHidden(), "Cancel changes nothing");

    window.onToggleToolbar();
    QVERIFY(!toolbar->isHidden());
    QCOMPARE(toolbar->rowCount(), 3);
    const QSettings settings(MainWindow::toolbarIniPath(), QSettings::IniFormat);
    // After the second toggle the file holds the 3 rows again, not the 0 of the hidden toolbar.
    QCOMPARE(settings.value(QStringLiteral("Toolbar/RowCount")).toInt(), 3);
}

void TestToolbar::screenshotTwoLargeRows()
{
    // Not a check of pixels: a picture to look at, saved when LARK_SHOT_DIR is set.
    const QByteArray dir = qgetenv("LARK_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("LARK_SHOT_DIR not set");
    // Mixes buttons, a separator, large mode and two rows, so that the picture shows how they are
    // laid out together.
    writeToolbarFile({{"Button1", "FI_NEW"},     {"Button2", "FI_OPEN"},   {"Button3", "FI_SAVE"},
                      {"Button4", "---"},        {"Button5", "ED_CUT"},    {"Button6", "ED_COPY"},
                      {"Button7", "ED_PASTE"},   {"Button8", "VIEW_ALL"},  {"Button9", "TL_TOOLBAR"},
                      {"Button10", "FI_PRINT"},  {"Button11", "ED_INS_DATESTAMP"}, {"LargeMode", "1"}, {"RowCount", "2"}});
    MainWindow window;
    window.resize(700, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // save() returns false for a folder that cannot be written to, so a wrong LARK_SHOT_DIR fails
    // the test instead of passing without a picture.
    QVERIFY(window.toolbarWidget()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/toolbar.png")));
}

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
