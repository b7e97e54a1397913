/*
 * Drives LarkToolbar and DialogToolbar directly and checks what they show and emit. Most tests
 * build a toolbar with fill() from a short text, set its row count and mode, and then read back
 * the layout, sizes or signals. Mouse and drag events are made by hand and sent straight to the
 * widgets. A new toolbar starts hidden and in large mode, so tests that depend on its size or
 * visibility first give it a row count. Removed buttons are deleted later, through posted events,
 * which some tests flush themselves.
 */
#include "commands/dialogtoolbar.h"
#include "commands/larktoolbar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The toolbar widget on its own: how entries fall into rows, its heights, captions,
// the navigator, drops and the right-button drag that removes a button.
class TestLarkToolbar : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void rowCountAndHeight_data();
    void rowCountAndHeight();
    void largeCaptionsUseFirstWord();
    void navigatorKeepsLastEnabledCommand();
    void dropIndex_data();
    void dropIndex();
    void dropsOfOtherDataAreIgnored();
    void rightDragRemovesButton();
    void dialogResults();

private:
    static void fill(LarkToolbar &toolbar, const QString &spec);
    static QString layoutText(const LarkToolbar &toolbar);
};

// "A B --- C": buttons A, B, a separator and C.
void TestLarkToolbar::fill(LarkToolbar &toolbar, const QString &spec)
{
    // Empty parts are skipped, so an empty text adds no entries. Each word serves as both the
    // command name and the caption, which lets layoutText show it again.
    for (const QString &word : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("---"))
            toolbar.addSeparator();
        else
            toolbar.addButton(word, word, QString());
    }
}

// Each row as words, rows joined by " / ": a button's name, "|" for a separator,
// "~" for a stretch and "nav" for the navigator.
QString TestLarkToolbar::layoutText(const LarkToolbar &toolbar)
{
    // Reads the layout that was really built, not entries(), so a mistake in arranging the widgets
    // shows up in the text.
    QStringList rows;
    auto *vertical = qobject_cast<QVBoxLayout *>(toolbar.layout());
    if (!vertical)
        return QStringLiteral("no vertical layout");
    for (int r = 0; r < vertical->count(); ++r) {
        // Null when the item is not a layout; the loop condition then leaves that row empty.
        QLayout *row = vertical->itemAt(r)->layout();
        QStringList words;
        for (int i = 0; row && i < row->count(); ++i) {
            QLayoutItem *item = row->itemAt(i);
            QWidget *widget = item->widget();
            // A stretch has no widget, so it is sorted out first. Anything that fits no case shows
            // up as "?" and makes the comparison fail.
            if (item->spacerItem())
                words << QStringLiteral("~");
            else if (widget == toolbar.navigatorContainer())
                words << QStringLiteral("nav");
            else if (widget && widget->objectName() == QLatin1String("tbSeparator"))
                words << QStringLiteral("|");
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                words << button->text();
            else
                words << QStringLiteral("?");
        }
        rows << words.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral(" / "));
}

void TestLarkToolbar::layout_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("expected");

    const int left = int(ToolbarAlignment::Left), center = int(ToolbarAlignment::Center),
              right = int(ToolbarAlignment::Right);
    // Five buttons over two rows make three per row, rounded up. The navigator ends the last row.
    QTest::newRow("five in two rows") << "A B C D E" << 2 << center << "~ A B C ~ / ~ D E ~ nav";
    // The separator does not count towards the three buttons of a row, and it moves down with the
    // button that follows it.
    QTest::newRow("separator opens the second row") << "A B C --- D E" << 2 << center << "~ A B C ~ / ~ | D E ~ nav";
    QTest::newRow("separator after the last is not shown") << "A B ---" << 1 << left << "A B ~ nav";
    QTest::newRow("leading separator opens the first row") << "--- A B" << 1 << left << "| A B ~ nav";
    // Aligned right, the one stretch stands before the buttons, with none between C and the
    // navigator.
    QTest::newRow("right: navigator follows the last button") << "A B C" << 2 << right << "~ A B / ~ C nav";
    // 7 / 3 rounded up is 3, which leaves a single button for the last row.
    QTest::newRow("seven in three rows") << "A B C D E F G" << 3 << left << "A B C ~ / D E F ~ / G ~ nav";
    // The stretches on both sides of the buttons remain, with nothing between them.
    QTest::newRow("no entries") << "" << 1 << center << "~ ~ nav";
    QTest::newRow("hidden keeps one row") << "A B C" << 0 << right << "~ A B C nav";
}

void TestLarkToolbar::layout()
{
    QFETCH(QString, entries);
    QFETCH(int, rows);
    QFETCH(int, alignment);
    QFETCH(QString, expected);

    LarkToolbar toolbar;
    fill(toolbar, entries);
    toolbar.setRowCount(rows);
    toolbar.setAlignment(ToolbarAlignment(alignment));
    // Called after the row count and alignment are set, so the layout read below reflects both.
    toolbar.rebuildButtons();
    QCOMPARE(layoutText(toolbar), expected);
    // Old buttons go deferred; after that exactly the entries' widgets remain.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // entries() counts separators too, so they are subtracted to get the number of buttons.
    const int separators = int(entries.split(QLatin1Char(' '), Qt::SkipEmptyParts).count(QStringLiteral("---")));
    // Only direct children are counted, which leaves out the navigator's button inside its
    // container.
    QCOMPARE(toolbar.findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly).size(),
             toolbar.entries().size() - separators);
}

void TestLarkToolbar::rowCountAndHeight_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height"); // 0: hidden

    // A row is 50 pixels high with large buttons and 30 with small ones, so two rows give 100 or
    // 60.
    QTest::newRow("two large") << 2 << true << 2 << 100;
    QTest::newRow("two small") << 2 << false << 2 << 60;
    // The count is limited to four rows: 4 * 50 = 200.
    QTest::newRow("seven gives four") << 7 << true << 4 << 200;
    QTest::newRow("zero hides") << 0 << false << 0 << 0;
    QTest::newRow("negative hides") << -3 << true << 0 << 0;
}

void TestLarkToolbar::rowCountAndHeight()
{
    QFETCH(int, requested);
    QFETCH(bool, large);
    QFETCH(int, rows);
    QFETCH(int, height);

    QWidget window;
    // Owned by the window, which deletes it at the end of the test.
    auto *toolbar = new LarkToolbar(&window);
    fill(*toolbar, QStringLiteral("A B C D E"));
    toolbar->setRowCount(1); // from the hidden start, so that 0 is a change
    toolbar->setLargeMode(large);
    toolbar->setRowCount(requested);
    QCOMPARE(toolbar->rowCount(), rows);
    // isHidden() tells whether the toolbar itself was hidden. isVisible() would be false in every
    // row, since the window is never shown.
    QCOMPARE(toolbar->isHidden(), height == 0);
    if (height)
        QCOMPARE(toolbar->height(), height);
    else // switching modes while hidden sizes for one row
        QCOMPARE(toolbar->height(), large ? 50 : 30);
    auto *vertical = qobject_cast<QVBoxLayout *>(toolbar->layout());
    QVERIFY(vertical);
    // Even a hidden toolbar keeps one row in its layout.
    QCOMPARE(vertical->count(), qMax(rows, 1));
}

void TestLarkToolbar::largeCaptionsUseFirstWord()
{
    LarkToolbar toolbar;
    const QString longText = QStringLiteral("Insert Date Stamp");
    toolbar.addButton(QStringLiteral("ED_STAMP"), QIcon(), longText, QString());
    toolbar.addButton(QStringLiteral("VIEW_ALL"), QIcon(), QStringLiteral("All"), QStringLiteral("View all items"));
    toolbar.setRowCount(1);
    // Large mode is the default, and the captions below depend on it.
    QVERIFY(toolbar.largeMode());

    const QFontMetrics metrics(LarkToolbar::captionFont());
    // Checks the fixture itself: in a very narrow font the long text would fit, and the shortening
    // would not be tested.
    QVERIFY2(metrics.horizontalAdvance(longText) > 40, "the fixture needs a caption wider than 40 px");
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("All")) <= 40);

    auto *stamp = qobject_cast<QToolButton *>(toolbar.entries().at(0).widget);
    auto *all = qobject_cast<QToolButton *>(toolbar.entries().at(1).widget);
    QVERIFY(stamp && all);
    // Wider than 40 pixels, so only the first word is left as the caption.
    QCOMPARE(stamp->text(), QStringLiteral("Insert"));
    // No tooltip was given for this button, so the full text takes its place. The other button
    // keeps the tooltip it was given.
    QCOMPARE(stamp->toolTip(), longText);
    QCOMPARE(stamp->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(all->text(), QStringLiteral("All"));
    QCOMPARE(all->toolTip(), QStringLiteral("View all items"));

    // The drag image is as wide as the caption in the font actually used.
    const QPixmap image = toolbar.makeDragPixmap(QIcon(), longText);
    // The text width plus 8, but at least 40: a text 90 pixels wide gives an image of 98 x 46.
    QCOMPARE(image.size(), QSize(qMax(metrics.horizontalAdvance(longText) + 8, 40), 46));
    toolbar.setLargeMode(false);
    QCOMPARE(toolbar.makeDragPixmap(QIcon(), longText).size(), QSize(metrics.horizontalAdvance(longText) + 8, 20));
}

void TestLarkToolbar::navigatorKeepsLastEnabledCommand()
{
    LarkToolbar toolbar;
    QSignalSpy emptyClicks(&toolbar, &LarkToolbar::navigatorButtonClicked);
    QTest::mouseClick(toolbar.navigatorButton(), Qt::LeftButton);
    // With no command set, a click on the navigator is passed on as a signal.
    QCOMPARE(emptyClicks.count(), 1);

    auto *first = new QAction(QStringLiteral("First"), &toolbar);
    QAction disabled(QStringLiteral("Disabled"));
    disabled.setEnabled(false);
    QSignalSpy firstRuns(first, &QAction::triggered);
    toolbar.setNavigator(QStringLiteral("First"), QIcon(), first);
    // A disabled command changes what the navigator shows, but the action to run stays the last
    // enabled one.
    toolbar.setNavigator(QStringLiteral("Disabled"), QIcon(), &disabled);
    QCOMPARE(toolbar.navigatorButton()->toolTip(), QStringLiteral("Disabled"));
    QTest::mouseClick(toolbar.navigatorButton(), Qt::LeftButton);
    QCOMPARE(firstRuns.count(), 1);
    // Still 1: while there is an action to run, the click does not also emit the signal.
    QCOMPARE(emptyClicks.count(), 1);

    // A destroyed action is let go of, not run.
    delete first;
    QVERIFY(!toolbar.navigatorAction());
    QTest::mouseClick(toolbar.navigatorButton(), Qt::LeftButton);
    // With the action gone, a click is reported by the signal again, as at the start.
    QCOMPARE(emptyClicks.count(), 2);
}

void TestLarkToolbar::dropIndex_data()
{
    QTest::addColumn<QString>("where"); // "left of A", ...
    QTest::addColumn<int>("index");
    QTest::newRow("left of the first button") << "A-" << 0;
    // The entries are A = 0, separator = 1 and B = 2. A drop just right of A's centre lands before
    // the next button, B, and so gets index 2.
    QTest::newRow("right of the first centre: the separator's entry is skipped") << "A+" << 2;
    // Beyond the last button the index equals the number of entries, which appends.
    QTest::newRow("right of every centre") << "B+" << 3;
}

void TestLarkToolbar::dropIndex()
{
    QFETCH(QString, where);
    QFETCH(int, index);

    LarkToolbar toolbar;
    toolbar.setLargeMode(false);
    fill(toolbar, QStringLiteral("A --- B"));
    toolbar.setAlignment(ToolbarAlignment::Left);
    toolbar.setRowCount(1);
    toolbar.resize(300, 30);
    toolbar.show();
    // The buttons have their final geometry only once the toolbar is shown and laid out, and the
    // drop position is worked out from it.
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));

    // B is entry 2, because the separator takes entry 1.
    const int entry = where.startsWith(QLatin1Char('A')) ? 0 : 2;
    const QRect g = toolbar.entries().at(entry).widget->geometry();
    const int centre = (g.left() + g.right()) / 2;
    // One pixel to either side of the centre, to test the exact point where the index changes. A
    // button spanning 10 to 49 has its centre at 29 and is tested at 28 and 30.
    const int x = where.endsWith(QLatin1Char('-')) ? centre - 1 : centre + 1;

    QMimeData data;
    // The dragged data is the name of the command, which the signal hands on together with the
    // index.
    data.setData(QLatin1String(LarkToolbar::kCommandMime), QByteArrayLiteral("FI_SAVE"));
    QSignalSpy drops(&toolbar, &LarkToolbar::buttonDropped);
    // Qt hands a drop only to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(x, 5), Qt::CopyAction, &data, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&toolbar, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(x, 5), Qt::CopyAction, &data, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&toolbar, &drop);
    QCOMPARE(drops.count(), 1);
    QCOMPARE(drops.at(0).at(0).toString(), QStringLiteral("FI_SAVE"));
    QCOMPARE(drops.at(0).at(1).toInt(), index);
}

void TestLarkToolbar::dropsOfOtherDataAreIgnored()
{
    LarkToolbar toolbar;
    fill(toolbar, QStringLiteral("A"));
    QSignalSpy drops(&toolbar, &LarkToolbar::buttonDropped);

    QMimeData empty;
    // The right format, but without a command name in it.
    empty.setData(QLatin1String(LarkToolbar::kCommandMime), QByteArray());
    QMimeData removal;
    // A valid name, but in the format used for dragging a button off the toolbar.
    removal.setData(QLatin1String(LarkToolbar::kRemoveMime), QByteArrayLiteral("A"));
    for (QMimeData *data : {&empty, &removal}) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&toolbar, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::RightButton, Qt::NoModifier);
        // Cleared beforehand, so that an accepted event could only be the toolbar's doing.
        drop.setAccepted(false);
        QCoreApplication::sendEvent(&toolbar, &drop);
        QVERIFY(!drop.isAccepted());
    }
    QCOMPARE(drops.count(), 0);
    // The removal data is refused on entering too, so a removal drag never finds a target.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &removal, Qt::RightButton, Qt::NoModifier);
    // Cleared again for the same reason, before checking the enter event by itself.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&toolbar, &enter);
    QVERIFY(!enter.isAccepted());
}

void TestLarkToolbar::rightDragRemovesButton()
{
    LarkToolbar toolbar;
    toolbar.setLargeMode(false);
    fill(toolbar, QStringLiteral("A B C"));
    toolbar.setRowCount(1);
    toolbar.resize(300, 30);
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    QSignalSpy removed(&toolbar, &LarkToolbar::buttonRemoved);
    QSignalSpy clicked(&toolbar, &LarkToolbar::buttonClicked);

    // A QPointer turns null when the button is deleted, which the last lines rely on.
    const QPointer<QWidget> button = toolbar.entries().at(1).widget;
    QVERIFY(button);
    // The drag runs its own loop; Escape ends it with no target, wherever the mouse is.
    QTimer::singleShot(50, [] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(qApp, &escape);
    });
    const QPoint start(5, 5);
    // The press alone removes nothing. It marks the point from which the drag distance is
    // measured.
    QMouseEvent press(QEvent::MouseButtonPress, start, button->mapToGlobal(start), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    // One pixel beyond the distance at which Qt takes a movement for a drag.
    const QPoint far = start + QPoint(QApplication::startDragDistance() + 1, 0);
    QMouseEvent move(QEvent::MouseMove, far, button->mapToGlobal(far), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    // Does not return until the drag's own loop has ended, so the timer that sends Escape has to
    // be started before it.
    QCoreApplication::sendEvent(button, &move);

    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("B"));
    // The right-button drag must not count as a click on the button as well.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(toolbar.entries().size(), 2);
    QCOMPARE(toolbar.entries().at(1).idmName, QStringLiteral("C"));
    // The buttons have moved up and the layout is already rebuilt. The two stretches show that
    // centred is the default alignment.
    QCOMPARE(layoutText(toolbar), QStringLiteral("~ A C ~ nav"));
    // The dragged button was still handling its own event: it goes only afterwards.
    QVERIFY(button);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!button);
}

void TestLarkToolbar::dialogResults()
{
    // The dialog is never run. The test sets its controls directly and reads the results through
    // the accessors.
    DialogToolbar dialog(false, ToolbarAlignment::Right, 3, false, nullptr);
    QCOMPARE(dialog.size(), QSize(380, 220));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Toolbar"));
    auto *rows = dialog.findChild<QComboBox *>(QStringLiteral("toolbarRows"));
    auto *viewRows = dialog.findChild<QComboBox *>(QStringLiteral("viewRows"));
    QVERIFY(rows && viewRows);
    QCOMPARE(rows->currentText(), QStringLiteral("3 Rows"));
    // Both choices start from the same number of rows, though the view's choice is disabled here.
    QCOMPARE(viewRows->currentText(), QStringLiteral("3 Rows"));
    QVERIFY(!viewRows->isEnabled());
    QCOMPARE(dialog.rowCount(), 3);
    QCOMPARE(dialog.alignment(), ToolbarAlignment::Right);
    QVERIFY(!dialog.largeButtons());

    // The first choice stands for no rows at all, so the index equals the row count.
    rows->setCurrentIndex(0);
    dialog.findChild<QCheckBox *>()->setChecked(true);
    // The caption is compared with its mnemonic ampersand, since text() returns it unchanged.
    for (QRadioButton *radio : dialog.findChildren<QRadioButton *>())
        if (radio->text() == QLatin1String("&Left"))
            radio->setChecked(true);
    QCOMPARE(dialog.rowCount(), 0);
    QCOMPARE(dialog.alignment(), ToolbarAlignment::Left);
    QVERIFY(dialog.largeButtons());

    // Out-of-range counts are clamped for both choices.
    DialogToolbar high(true, ToolbarAlignment::Center, 9, true, nullptr);
    // 9 is lowered to 4 rows for the toolbar, while the view's choice stops at index 2.
    QCOMPARE(high.rowCount(), 4);
    QCOMPARE(high.findChild<QComboBox *>(QStringLiteral("viewRows"))->currentIndex(), 2);
    QCOMPARE(high.alignment(), ToolbarAlignment::Center);
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestLarkToolbar)
#include "tst_larktoolbar.moc"
