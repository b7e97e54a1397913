/*
 * Checks what a status bar shows and where: messages and their time-outs, the hint behind them,
 * date boxes for four calendars, two clickable notches and a clock. The tests ask the bar for its
 * texts and rectangles, and render it to an image where painting itself matters. Tests that depend
 * on the date install their own source for today, so the expected texts do not change with the day
 * they run. The message and clock tests use real timers and therefore allow some tolerance.
 */
#include "views/window/larkstatusbar.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTime>
#include <QTimer>

class TestLarkStatusBar : public QObject
{
    Q_OBJECT

private:
    // The flags are plain members, so writing them schedules no repaint; update() does that. The
    // boxes and rectangles read the flags when asked and do not wait for a paint.
    static void showAll(LarkStatusBar &bar, bool on)
    {
        bar.showChinese = bar.showJewish = bar.showIslamic = bar.showJapanese = on;
        bar.update();
    }

private slots:
    void messageTimesOutToTheHint();
    void zeroTimeoutStaysAndStopsTheEarlierTimer();
    void longMessageStopsBeforeTheFirstDateBox();
    void narrowBarHasNoTextArea();
    void calendarSwitchShowsAndRemovesItsBoxAtOnce();
    void dateBoxesReadLeftToRight();
    void firstDayOfAnEraReadsGannen();
    void chineseBoxReadsTheDayInChinese();
    void dateTextsAreWorkedOutOncePerDay();
    void pressesHitTheNotches_data();
    void pressesHitTheNotches();
    void clockShowsTheOptionsCursor();
    void clockWakesOnlyWhenItsTextChanges_data();
    void clockWakesOnlyWhenItsTextChanges();
};

void TestLarkStatusBar::messageTimesOutToTheHint()
{
    LarkStatusBar bar;
    bar.resize(600, 25);
    bar.setHintText(QStringLiteral("Folder: Notes"));
    bar.showMessage(QStringLiteral("x"), 3000);
    QCOMPARE(bar.displayedText(), QStringLiteral("x"));
    // The message is checked 500 ms before its 3000 ms run out, and the hint may then take up to
    // 1500 ms more to appear. This catches a time-out that is clearly early or late without
    // demanding exact timing.
    QTest::qWait(2500);
    QCOMPARE(bar.displayedText(), QStringLiteral("x"));
    QTRY_COMPARE_WITH_TIMEOUT(bar.displayedText(), QStringLiteral("Folder: Notes"), 1500);
    QVERIFY(bar.currentMessage().isEmpty());
}

void TestLarkStatusBar::zeroTimeoutStaysAndStopsTheEarlierTimer()
{
    LarkStatusBar bar;
    bar.resize(600, 25);
    bar.setHintText(QStringLiteral("hint"));
    bar.showMessage(QStringLiteral("short"), 300);
    bar.showMessage(QStringLiteral("x"), 0);
    // The wait goes well past the first message's 300 ms. If its timer were still running, it
    // would remove the second message, which has no time-out and must stay.
    QTest::qWait(700);
    QCOMPARE(bar.displayedText(), QStringLiteral("x"));
    // A later message with a time-out replaces it and goes.
    bar.showMessage(QStringLiteral("later"), 100);
    QTRY_COMPARE_WITH_TIMEOUT(bar.displayedText(), QStringLiteral("hint"), 1000);
}

void TestLarkStatusBar::longMessageStopsBeforeTheFirstDateBox()
{
    LarkStatusBar bar;
    // A fixed day keeps the box texts, and with them the box widths and the text area, the same on
    // every run.
    bar.setTodaySource([] { return QDate(2026, 3, 4); });
    bar.resize(900, 25);
    showAll(bar, true);
    const QString message = QStringLiteral("A message long enough to run under every date box of the bar ").repeated(4);
    bar.showMessage(message, 0);

    const auto boxes = bar.dateBoxes();
    QCOMPARE(boxes.size(), 4);
    const QRect text = bar.textRect();
    QCOMPARE(text.left(), 20);
    QVERIFY(text.right() < boxes.first().first.left());
    const QString shown = bar.displayedText();
    // The ending is the single ellipsis character, not three dots. displayedText() returns the
    // shortened text, while the message passed in is longer.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(shown.size() < message.size());

    // Nothing of the text is painted between the text area and the first box.
    const QImage image = bar.grab().toImage();
    const QRgb button = bar.palette().color(QPalette::Button).rgb();
    // right() is the last column inside the text area, so starting at +2 leaves one column of
    // tolerance. The two top and two bottom rows are left out, and what remains must be plain
    // button colour.
    for (int x = text.right() + 2; x < boxes.first().first.left(); ++x)
        for (int y = 2; y < bar.height() - 2; ++y)
            QCOMPARE(image.pixel(x, y), button);
    // and something is painted inside it.
    bool inked = false;
    for (int x = text.left(); x < text.right() && !inked; ++x)
        for (int y = 2; y < bar.height() - 2 && !inked; ++y)
            inked = image.pixel(x, y) != button;
    QVERIFY(inked);
}

void TestLarkStatusBar::narrowBarHasNoTextArea()
{
    LarkStatusBar bar;
    bar.setTodaySource([] { return QDate(2026, 3, 4); });
    bar.resize(200, 25);
    showAll(bar, true);
    bar.showMessage(QStringLiteral("Nothing fits"), 0);
    // The four boxes leave no room in 200 pixels, and the width must then be exactly 0 rather than
    // negative, with an empty displayed text.
    QCOMPARE(bar.textRect().width(), 0);
    QVERIFY(bar.displayedText().isEmpty());
    bar.grab(); // paints without a negative width
}

void TestLarkStatusBar::calendarSwitchShowsAndRemovesItsBoxAtOnce()
{
    LarkStatusBar bar;
    bar.setTodaySource([] { return QDate(2026, 3, 4); });
    bar.resize(900, 25);
    QVERIFY(bar.dateBoxes().isEmpty());
    // The calendars start switched off, so this is the width without any box. It is the value the
    // text area must return to after the switch goes off again.
    const int wideText = bar.textRect().width();

    bar.showIslamic = true;
    // No update() or repaint comes between setting the flag and this call, so the boxes must be
    // worked out from the current flags.
    QCOMPARE(bar.dateBoxes().size(), 1);
    QCOMPARE(bar.dateBoxes().first().second, QStringLiteral("15 Ramadan 1447 AH"));
    QVERIFY(bar.textRect().width() < wideText);

    bar.showIslamic = false;
    QVERIFY(bar.dateBoxes().isEmpty());
    QCOMPARE(bar.textRect().width(), wideText);
}

void TestLarkStatusBar::dateBoxesReadLeftToRight()
{
    LarkStatusBar bar;
    bar.setTodaySource([] { return QDate(2026, 3, 4); });
    bar.resize(1000, 25);
    showAll(bar, true);
    const auto boxes = bar.dateBoxes();
    QStringList texts;
    for (const auto &box : boxes)
        texts << box.second;
    // The order is fixed: Chinese, Jewish, Islamic, Japanese. For the last one, Reiwa years are
    // the Gregorian year less 2018, so 2026 gives 8.
    QCOMPARE(texts, (QStringList{QStringLiteral("2026年3月4日 星期三"), QStringLiteral("15 Adar 5786"),
                                 QStringLiteral("15 Ramadan 1447 AH"), QStringLiteral("令和8年3月4日 水曜日")}));
    for (int i = 1; i < boxes.size(); ++i)
        QVERIFY(boxes[i - 1].first.right() < boxes[i].first.left());
    // The last box ends left of the toolbar notch, which ends left of the clock.
    QVERIFY(boxes.last().first.right() < bar.toolbarNotchRect().left());
    QVERIFY(bar.toolbarNotchRect().right() < bar.clockRect().left());
}

void TestLarkStatusBar::firstDayOfAnEraReadsGannen()
{
    // An era's first year is written 元年 instead of 1年. Reiwa began on 1 May 2019, so the day
    // before still belongs to Heisei, year 2019 - 1988 = 31.
    QCOMPARE(LarkStatusBar::japaneseDateText(QDate(2019, 5, 1)), QStringLiteral("令和元年5月1日 水曜日"));
    QCOMPARE(LarkStatusBar::japaneseDateText(QDate(2019, 4, 30)), QStringLiteral("平成31年4月30日 火曜日"));
}

// The Chinese box is the Gregorian date written in Chinese, at either end of the years
// the lunar calendar covers.
void TestLarkStatusBar::chineseBoxReadsTheDayInChinese()
{
    // Both days are Chinese New Year, so a lunar text would name the first day of the first month.
    // The Gregorian month and day expected here cannot be confused with that.
    QCOMPARE(LarkStatusBar::chineseDateText(QDate(1901, 2, 19)), QStringLiteral("1901年2月19日 星期二"));
    QCOMPARE(LarkStatusBar::chineseDateText(QDate(2099, 1, 21)), QStringLiteral("2099年1月21日 星期三"));
}

void TestLarkStatusBar::dateTextsAreWorkedOutOncePerDay()
{
    LarkStatusBar bar;
    QDate today(2026, 3, 4);
    // The source captures today by reference, so changing the variable later moves the bar to
    // another day without installing a new source.
    bar.setTodaySource([&today] { return today; });
    bar.resize(900, 25);
    showAll(bar, true);
    QImage image(bar.size(), QImage::Format_ARGB32);
    // The count is compared with this starting value, so computations made during set-up do not
    // matter. A thousand renders may add one, the first, which has to work out the texts.
    const int before = bar.dateComputations();
    for (int i = 0; i < 1000; ++i)
        bar.render(&image);
    QCOMPARE(bar.dateComputations(), before + 1);

    today = today.addDays(1);
    bar.render(&image);
    bar.render(&image);
    QCOMPARE(bar.dateComputations(), before + 2);
    // Box 1 is the Jewish one because the Chinese box comes first. Asking for the boxes here adds
    // no computation, as the later count of before + 3 confirms.
    QCOMPARE(bar.dateBoxes().at(1).second, QStringLiteral("16 Adar 5786"));

    // Another set of calendars is worked out again, once.
    bar.showChinese = false;
    bar.render(&image);
    bar.render(&image);
    QCOMPARE(bar.dateComputations(), before + 3);
}

void TestLarkStatusBar::pressesHitTheNotches_data()
{
    QTest::addColumn<bool>("fromToolbarNotch"); // x from the left edge, or from the toolbar notch's left edge
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("folderClicks");
    QTest::addColumn<int>("toolbarClicks");
    // The folder notch takes x 0 to 14, so 15 is the first miss. The toolbar notch takes offsets 0
    // to 18 from its left edge, so -1 and 19 are the misses on either side.
    QTest::newRow("folder notch edge") << false << 14 << 1 << 0;
    QTest::newRow("folder notch middle") << false << 5 << 1 << 0;
    QTest::newRow("just past the folder notch") << false << 15 << 0 << 0;
    QTest::newRow("toolbar notch left") << true << 0 << 0 << 1;
    QTest::newRow("toolbar notch right") << true << 18 << 0 << 1;
    QTest::newRow("past the toolbar notch") << true << 19 << 0 << 0;
    QTest::newRow("before the toolbar notch") << true << -1 << 0 << 0;
}

void TestLarkStatusBar::pressesHitTheNotches()
{
    QFETCH(bool, fromToolbarNotch);
    QFETCH(int, x);
    QFETCH(int, folderClicks);
    QFETCH(int, toolbarClicks);
    LarkStatusBar bar;
    bar.setClockFormat(QStringLiteral("HH:mm")); // a clock whose width cannot change between two presses
    bar.resize(600, 25);
    QSignalSpy folder(&bar, &LarkStatusBar::folderNotchClicked);
    QSignalSpy toolbar(&bar, &LarkStatusBar::toolbarNotchClicked);
    // QFETCH gives a local copy, so x can be turned from an offset within the notch into a bar
    // coordinate. The notch lies left of the clock, so its position is read from the bar and not
    // written as a number.
    if (fromToolbarNotch)
        x += bar.toolbarNotchRect().left();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(x, 12));
    QCOMPARE(folder.count(), folderClicks);
    QCOMPARE(toolbar.count(), toolbarClicks);
}

void TestLarkStatusBar::clockShowsTheOptionsCursor()
{
    LarkStatusBar bar;
    bar.resize(600, 25);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QTest::mouseMove(&bar, bar.clockRect().center());
    // Qt reports BitmapCursor for a cursor made from a picture, so only the kind of cursor is
    // checked. Moving away to x 100 must bring the arrow back.
    QCOMPARE(bar.cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(&bar, QPoint(100, 12));
    QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);
}

// The macro needs only the class declaration above it. The two slots defined further down still
// run, because QTest finds them through the meta-object.
QTEST_MAIN(TestLarkStatusBar)
// An idle window is not woken every second to draw a clock that shows the
// same minute.
void TestLarkStatusBar::clockWakesOnlyWhenItsTextChanges_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("showsSeconds");
    QTest::newRow("minutes") << QStringLiteral("M/d/yy h:mm AP") << false;
    QTest::newRow("seconds") << QStringLiteral("h:mm:ss") << true;
}

void TestLarkStatusBar::clockWakesOnlyWhenItsTextChanges()
{
    QFETCH(QString, format);
    QFETCH(bool, showsSeconds);
    LarkStatusBar bar;
    bar.setClockFormat(format);
    const QTime now = QTime::currentTime();
    QTimer *clock = nullptr;
    // The clock's timer is found as an active QTimer child of the bar. No message is shown in this
    // test, so a message time-out cannot be mistaken for it.
    for (QTimer *timer : bar.findChildren<QTimer *>())
        if (timer->isActive())
            clock = timer;
    QVERIFY(clock);
    // The timer should fire at the next change of the text. At 20.3 seconds past the minute that
    // is 1000 - 300 = 700 ms with seconds shown, and 40 * 1000 - 300 = 39700 ms without.
    const int expected = showsSeconds ? 1000 - now.msec() : (60 - now.second()) * 1000 - now.msec();
    const int left = clock->remainingTime();
    // The 200 ms cover the time that passes between starting the timer, reading the current time
    // and asking for the remainder.
    QVERIFY2(qAbs(left - expected) < 200,
             qPrintable(QStringLiteral("%1 ms left, %2 expected").arg(left).arg(expected)));
}

#include "tst_larkstatusbar.moc"
