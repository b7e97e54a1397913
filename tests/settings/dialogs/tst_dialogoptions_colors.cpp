#include "settings/dialogs/dialogoptions.h"
#include "settings/options.h"
#include "widgets/larktabwidget.h"
#include "widgets/colorswatch.h"
#include "widgets/dialogofficecolor.h"
#include "widgets/theme.h"

#include "../../widgets/widgettesthelpers.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <functional>

#include "fakeoptionshost.h"

namespace {

// The Colors page's grid, whichever widget holds it.
QGridLayout *colorGrid(DialogOptions &dialog)
{
    auto *page = qobject_cast<QScrollArea *>(dialog.page(DialogOptions::Colors));
    return page ? page->widget()->findChild<QGridLayout *>() : nullptr;
}

QPushButton *swatchOf(DialogOptions &dialog, const char *key)
{
    return dialog.findChild<QPushButton *>(QLatin1String(key));
}

// The swatch in the row of `caption`, found as the user finds it.
QPushButton *swatchBeside(DialogOptions &dialog, const QString &caption)
{
    QGridLayout *grid = colorGrid(dialog);
    for (int row = 1; row < grid->rowCount(); ++row) {
        QLayoutItem *item = grid->itemAtPosition(row, 0);
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        if (!label || label->text() != caption)
            continue;
        for (int column : {1, 2})
            if (QLayoutItem *cell = grid->itemAtPosition(row, column))
                return qobject_cast<QPushButton *>(cell->widget());
    }
    return nullptr;
}


void chooseAndPress(DialogOfficeColor *chooser, const QString &hex, const QString &button)
{
    chooser->htmlField()->setText(hex);
    Q_EMIT chooser->htmlField()->editingFinished();
    byText<QPushButton>(chooser, button)->click();
}

void pressOkColors(DialogOptions &dialog)
{
    byText<QPushButton>(&dialog, QStringLiteral("&OK"))->click();
}

} // namespace

// The Colors page: its rows as the user reads them, the chooser each swatch opens,
// "Reset All to Defaults", and what OK stores and installs.
class TestDialogOptionsColors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanupTestCase();

    void gridOfSwatches();
    void pickForSharedRow();
    void cancelledPickChangesNothing();
    void resetThenCancelOrOk();
    void unreadableSwatchKeepsOption_data();
    void unreadableSwatchKeepsOption();
    void okInstallsThemeAndPalette();
    void screenshot();

private:
    QPalette m_palette;
};

void TestDialogOptionsColors::init()
{
    if (m_palette == QPalette())
        m_palette = QApplication::palette();
    QApplication::setPalette(m_palette);
    qApp->setStyleSheet(QString());
}

void TestDialogOptionsColors::cleanupTestCase()
{
    QApplication::setPalette(m_palette);
    qApp->setStyleSheet(QString());
}

void TestDialogOptionsColors::gridOfSwatches()
{
    FakeHost host;
    host.opts.bgOutline = QColor(0xAB, 0xCD, 0xEF);
    host.opts.theme.text = QColor(0x01, 0x02, 0x03);
    DialogOptions dialog(host, DialogOptions::Colors, -1);
    QCOMPARE(dialog.tabWidget()->tabText(dialog.tabWidget()->currentIndex()), QStringLiteral("Colors"));
    QGridLayout *grid = colorGrid(dialog);
    QVERIFY(grid);
    const auto textAt = [grid](int row, int column) {
        QLayoutItem *item = grid->itemAtPosition(row, column);
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    QCOMPARE(textAt(0, 1), QStringLiteral("<b>Background</b>"));
    QCOMPARE(textAt(0, 2), QStringLiteral("<b>Foreground</b>"));

    // Each row as "caption" plus B or F for the column of its swatch; sections in <b>.
    QStringList rows;
    for (int row = 1; row < grid->rowCount(); ++row) {
        const QString caption = textAt(row, 0);
        QLayoutItem *back = grid->itemAtPosition(row, 1);
        QLayoutItem *fore = grid->itemAtPosition(row, 2);
        if (caption.startsWith(QLatin1String("<b>"))) {
            QCOMPARE(back->widget(), fore->widget()); // spans the row
            rows << caption;
            continue;
        }
        QVERIFY2(bool(back) != bool(fore), qPrintable(caption));
        auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
        QCOMPARE(label->toolTip(), caption);
        QCOMPARE(label->maximumWidth(), 140);
        auto *swatch = qobject_cast<QPushButton *>((back ? back : fore)->widget());
        QCOMPARE(swatch->size(), QSize(40, 16));
        QVERIFY(swatch->text().isEmpty());
        QVERIFY(swatch->styleSheet().startsWith(QLatin1String("background-color: #")));
        QVERIFY(swatch->styleSheet().endsWith(QLatin1String("; border: 1px solid gray;")));
        rows << caption + (back ? QStringLiteral(" B") : QStringLiteral(" F"));
    }
    const QStringList expected = {
        "<b>Theme Colors</b>", "Background: B", "Toolbar Buttons: B", "Borders, Hover: B", "Active/Selected: B",
        "Tooltip Background: B", "Editor (bg): B", "Text: F", "Disabled Text: F",
        "<b>Selection &amp; Chrome</b>", "Selection (bg): B", "Selection (font): F", "Disabled Field (bg): B",
        "Drag Bar (font): F",
        "<b>Notepad Tab Colors</b>", "Color 1: B", "Color 2: B", "Color 3: B", "Color 4: B",
        "<b>Calendar</b>", "Background (bg): B", "Day View (bg): B", "Tickler (bg): B", "Week View (bg): B",
        "Month View (bg): B", "Today (bg): B", "Selected Day (bg): B", "Days with Items (bg): B",
        "Out-of-month (bg): B", "Weekend (bg): B", "Weekend (font): F", "Holiday (font): F",
        "Current Time Marker (font): F", "Busy Bar (font): F", "On-the-Hour Line (font): F",
        "Half-Hour Line (font): F", "Untimed Appointment (font): F", "Hebrew Calendar (font): F",
        "Islamic Calendar (font): F", "Japanese Calendar (font): F", "Month Sidebar Bar (font): F",
        "<b>PhoneBook</b>", "PhoneBook (bg): B", "PhoneBook Card (bg): B",
        "<b>Outline / Grid</b>", "Outline (bg): B", "Folder Tree (bg): B", "List Alternate Row (bg): B",
        "Alert Icon (font): F", "Marked Item Dot (font): F", "Label Separator (font): F"};
    QCOMPARE(rows, expected);

    // The options' colours, in lower-case hexadecimal.
    QCOMPARE(swatchBeside(dialog, QStringLiteral("Outline (bg):"))->styleSheet(),
             QStringLiteral("background-color: #abcdef; border: 1px solid gray;"));
    QCOMPARE(swatchColor(swatchBeside(dialog, QStringLiteral("Text:"))), QColor(1, 2, 3));
    QCOMPARE(swatchColor(swatchBeside(dialog, QStringLiteral("List Alternate Row (bg):"))), QColor(0xdb, 0xf0, 0xdb));
    QVERIFY(byText<QPushButton>(&dialog, QStringLiteral("Reset All to Defaults")));
}

void TestDialogOptionsColors::pickForSharedRow()
{
    FakeHost host;
    DialogOptions dialog(host, DialogOptions::Colors, -1);
    QPushButton *weekendFont = swatchBeside(dialog, QStringLiteral("Weekend (font):"));
    QString title;
    QColor startedOn;
    QWidget *parent = nullptr;
    whenModalShows<DialogOfficeColor>([&](DialogOfficeColor *chooser) {
        title = chooser->windowTitle();
        startedOn = chooser->startingColor();
        parent = chooser->parentWidget();
        chooseAndPress(chooser, QStringLiteral("#123456"), QStringLiteral("&OK"));
    });
    weekendFont->click();
    QCOMPARE(title, QStringLiteral("Choose Color"));
    QCOMPARE(startedOn, QColor(0xff, 0x00, 0x00));
    QCOMPARE(parent, weekendFont->parentWidget());
    QCOMPARE(swatchColor(weekendFont), QColor(0x12, 0x34, 0x56));
    QCOMPARE(host.opts.holidayFontColor, QColor(0xff, 0x00, 0x00)); // not before OK

    // The row's colour is stored from what the pick shared, not from the swatch.
    weekendFont->setStyleSheet(QString());
    pressOkColors(dialog);
    QCOMPARE(host.opts.holidayFontColor, QColor(0x12, 0x34, 0x56));
}

void TestDialogOptionsColors::cancelledPickChangesNothing()
{
    FakeHost host;
    const LarkOptions before = host.opts;
    DialogOptions dialog(host, DialogOptions::Colors, -1);
    for (const QString &caption : {QStringLiteral("Weekend (bg):"), QStringLiteral("Outline (bg):")}) {
        QPushButton *swatch = swatchBeside(dialog, caption);
        const QString sheet = swatch->styleSheet();
        whenModalShows<DialogOfficeColor>([](DialogOfficeColor *chooser) {
            chooseAndPress(chooser, QStringLiteral("#010203"), QStringLiteral("&Cancel"));
        });
        swatch->click();
        QCOMPARE(swatch->styleSheet(), sheet);
    }
    pressOkColors(dialog);
    QCOMPARE(host.opts.holidayColor, before.holidayColor);
    QCOMPARE(host.opts.bgOutline, before.bgOutline);
}

void TestDialogOptionsColors::resetThenCancelOrOk()
{
    FakeHost host;
    host.opts.bgPhoneCard = QColor(0x11, 0x11, 0x11);
    host.opts.holidayFontColor = QColor(0x22, 0x22, 0x22);
    host.opts.theme.btnFace = QColor(0x33, 0x33, 0x33);
    host.opts.colorLabelSep = QColor(0x44, 0x44, 0x44);
    const LarkOptions before = host.opts;
    {
        DialogOptions dialog(host, DialogOptions::Colors, -1);
        byText<QPushButton>(&dialog, QStringLiteral("Reset All to Defaults"))->click();
        QCOMPARE(swatchColor(swatchOf(dialog, "BgPhoneCard")), QColor(0x00, 0x00, 0xff));
        byText<QPushButton>(&dialog, QStringLiteral("&Cancel"))->click();
    }
    QVERIFY(host.opts == before);
    QVERIFY(host.calls.isEmpty());

    DialogOptions dialog(host, DialogOptions::Colors, -1);
    byText<QPushButton>(&dialog, QStringLiteral("Reset All to Defaults"))->click();
    pressOkColors(dialog);
    const LarkOptions defaults;
    QCOMPARE(host.opts.bgPhoneCard, QColor(0x00, 0x00, 0xff));
    QCOMPARE(host.opts.bgAltRow, QColor(0xe8, 0xf5, 0xe9)); // lighter than a fresh file's
    QCOMPARE(host.opts.holidayFontColor, QColor(0xff, 0x00, 0x00));
    QCOMPARE(host.opts.theme.btnFace, QColor(0xf0, 0xf0, 0xf0));
    QCOMPARE(host.opts.colorLabelSep, QColor(0xff, 0x00, 0x00));
    // Every other colour is back to the store's default.
    LarkOptions expected = defaults;
    expected.bgAltRow = QColor(0xe8, 0xf5, 0xe9);
    expected.theme.altRow = expected.bgAltRow;
    const QList<QColor LarkOptions::*> plain = {
        &LarkOptions::holidayColor,     &LarkOptions::namedHolidayFontColor, &LarkOptions::calColorToday,
        &LarkOptions::calColorSelected, &LarkOptions::calColorItems,        &LarkOptions::calColorOutOfMonth,
        &LarkOptions::colorCurrentTime, &LarkOptions::colorAlertIcon,       &LarkOptions::colorMarkDot,
        &LarkOptions::colorBusyBar,     &LarkOptions::colorHourLine,        &LarkOptions::colorHalfHourLine,
        &LarkOptions::colorUntimedAppt, &LarkOptions::colorHebrewCal,       &LarkOptions::colorIslamicCal,
        &LarkOptions::colorJapaneseCal, &LarkOptions::colorMonthBar,        &LarkOptions::colorSelectBg,
        &LarkOptions::colorSelectText,  &LarkOptions::colorDisabledBg,      &LarkOptions::colorDragBar,
        &LarkOptions::tabColor1,        &LarkOptions::tabColor2,            &LarkOptions::tabColor3,
        &LarkOptions::tabColor4,        &LarkOptions::bgCalBg,              &LarkOptions::bgCalDay,
        &LarkOptions::bgCalTickler,     &LarkOptions::bgCalWeek,            &LarkOptions::bgCalMonth,
        &LarkOptions::bgOutline,        &LarkOptions::bgFolderTree,         &LarkOptions::bgPhone,
        &LarkOptions::bgEditor};
    for (QColor LarkOptions::*field : plain)
        QCOMPARE(host.opts.*field, expected.*field);
    QVERIFY(host.opts.theme == expected.theme);
}

void TestDialogOptionsColors::unreadableSwatchKeepsOption_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("tab") << "TabColor2";
    QTest::newRow("background") << "BgOutline";
    QTest::newRow("marker") << "ColorMarkDot";
    QTest::newRow("chrome") << "ColorSelectBg";
    // Theme colours too: an unreadable one would reach the palette as black.
    QTest::newRow("theme") << "UiBase";
}

void TestDialogOptionsColors::unreadableSwatchKeepsOption()
{
    QFETCH(QString, key);
    const QStringList keys = {"TabColor2", "BgOutline", "ColorMarkDot", "ColorSelectBg", "UiBase"};
    const auto field = [](const LarkOptions &o, const QString &k) {
        return k == "TabColor2" ? o.tabColor2 : k == "BgOutline" ? o.bgOutline : k == "ColorMarkDot" ? o.colorMarkDot
               : k == "ColorSelectBg"                            ? o.colorSelectBg
                                                                 : o.theme.btnFace;
    };
    FakeHost host;
    const LarkOptions before = host.opts;
    DialogOptions dialog(host, DialogOptions::Colors, -1);
    for (const QString &k : keys)
        setSwatchColor(dialog.findChild<QPushButton *>(k), QColor(0x5a, 0x5a, 0x5a));
    dialog.findChild<QPushButton *>(key)->setStyleSheet(QStringLiteral("background-color: red;"));
    pressOkColors(dialog);
    for (const QString &k : keys)
        QCOMPARE(field(host.opts, k), k == key ? field(before, k) : QColor(0x5a, 0x5a, 0x5a));
}

void TestDialogOptionsColors::okInstallsThemeAndPalette()
{
    FakeHost host;
    DialogOptions dialog(host, DialogOptions::Colors, -1);
    setSwatchColor(swatchBeside(dialog, QStringLiteral("Background:")), QColor(0x20, 0x30, 0x40));
    setSwatchColor(swatchBeside(dialog, QStringLiteral("Editor (bg):")), QColor(0xfa, 0xfb, 0xfc));
    setSwatchColor(swatchBeside(dialog, QStringLiteral("List Alternate Row (bg):")), QColor(0x0a, 0x0b, 0x0c));
    setSwatchColor(swatchBeside(dialog, QStringLiteral("Disabled Text:")), QColor(0x77, 0x66, 0x55));
    pressOkColors(dialog);

    QCOMPARE(host.opts.theme.btnFace, QColor(0x20, 0x30, 0x40));
    QCOMPARE(host.opts.theme.altRow, QColor(0x0a, 0x0b, 0x0c));
    QCOMPARE(host.opts.theme.editorBg, QColor(0xfa, 0xfb, 0xfc));
    const QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Window), QColor(0x20, 0x30, 0x40));
    QCOMPARE(palette.color(QPalette::Base), QColor(0xfa, 0xfb, 0xfc));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::AlternateBase), QColor(0x0a, 0x0b, 0x0c));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(0x77, 0x66, 0x55));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("QMenuBar { background-color: #203040;")));
    // The style sheet with the selection rules comes after the theme, before the
    // holiday options.
    QCOMPARE(host.calls.mid(0, 3), QStringList({"spell", "stylesheet", "holidays"}));
}

void TestDialogOptionsColors::screenshot()
{
    const QString folder = qEnvironmentVariable("LARK_SHOT_DIR");
    FakeHost host;
    DialogOptions dialog(host, DialogOptions::Colors, -1);
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    QVERIFY(!shot.isNull());
    if (!folder.isEmpty())
        shot.save(folder + QStringLiteral("/options-colors.png"));
    // A swatch paints the colour its style sheet holds.
    QPushButton *swatch = swatchOf(dialog, "TabColor4");
    qobject_cast<QScrollArea *>(dialog.page(DialogOptions::Colors))->ensureWidgetVisible(swatch);
    const QImage face = swatch->grab().toImage();
    QCOMPARE(face.pixelColor(face.width() / 2, face.height() / 2), QColor(0xff, 0x00, 0x00));
}

QTEST_MAIN(TestDialogOptionsColors)
#include "tst_dialogoptions_colors.moc"
