// The widgets that paint themselves show the keyboard focus: drawn with it
// they do not look as they do without it, in the program's own style.

#include "widgets/kwbreakwidget.h"
#include "widgets/kwcalendar.h"
#include "widgets/symbolgrid.h"

#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

using WidgetMaker = std::function<QWidget *()>;
// Each data row holds a factory for one widget. The test puts the new widget in a window beside a
// plain focusable one, grabs its picture with the focus, moves the focus away and grabs again; the
// two pictures must differ. The metatype declaration lets a factory be stored in a test column and
// fetched back.
Q_DECLARE_METATYPE(WidgetMaker)

class TestFocusFrames : public QObject
{
    Q_OBJECT

private slots:
    void focusIsShown_data();
    void focusIsShown();
};

void TestFocusFrames::focusIsShown_data()
{
    QTest::addColumn<WidgetMaker>("make");
    QTest::newRow("month calendar") << WidgetMaker([] {
        auto *calendar = new KwCalendar;
        calendar->setSelectedRange(QDate(2026, 12, 18), QDate(2026, 12, 18));
        return calendar;
    });
    QTest::newRow("symbol grid") << WidgetMaker([] {
        auto *grid = new SymbolGrid;
        grid->setRange(0x41, 0x5A, 0x42);
        return grid;
    });
    QTest::newRow("break ruler") << WidgetMaker([] {
        auto *ruler = new KwBreakWidget;
        ruler->setLines({QStringLiteral("one line of text"), QStringLiteral("another")});
        return ruler;
    });
}

void TestFocusFrames::focusIsShown()
{
    QFETCH(WidgetMaker, make);
    // Declared before the window so that it is destroyed after it: setStyle() takes no ownership,
    // and the widget must not outlive its style.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(style);
    QWidget window;
    // Gives the focus somewhere to go while the window stays active.
    QWidget *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    QWidget *widget = make();
    widget->setParent(&window);
    widget->setStyle(style.get());
    widget->setGeometry(0, 0, 300, 220);
    other->setGeometry(0, 230, 20, 20);
    window.resize(300, 260);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    // Size and content stay the same between the two grabs, so only the focus can account for a
    // difference.
    const QImage focused = widget->grab().toImage();
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!widget->hasFocus());
    QVERIFY(widget->grab().toImage() != focused);
}

QTEST_MAIN(TestFocusFrames)
#include "tst_focusframes.moc"
