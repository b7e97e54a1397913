/*
 * Checks the text of the style sheets made from theme colours, and what applyTheme() leaves in the
 * application. The menu bar sheet is compared whole for the default colours, then one field at a
 * time with a colour the defaults do not contain. applyTheme() is only checked against
 * menuBarStyleSheet(), so its sheet is right only if those earlier tests pass. The palette and
 * sheet belong to the whole application and outlive a test, while the other tests work on returned
 * strings and leave nothing behind.
 */
#include "widgets/theme.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

// The palette and the two style sheets built from the theme colours.
class TestTheme : public QObject
{
    Q_OBJECT
private slots:
    void defaultMenuBarSheet();
    void menuBarSheetTakesEachColour_data();
    void menuBarSheetTakesEachColour();
    void selectionSheetWithStartupColours();
    void transparentColourEntersOpaque();
    void applyThemeSetsPaletteAndSheet_data();
    void applyThemeSetsPaletteAndSheet();
};

void TestTheme::defaultMenuBarSheet()
{
    // The comparison is exact, down to the double space after QSpinBox and the line break at the
    // end, so any change to the sheet's wording has to be repeated here.
    const QString expected = QStringLiteral(
        "QMenuBar { background-color: #f0f0f0; color: #000000; border: none; border-top: 1px solid white; border-bottom: 1px solid #b8b8b8; }\n"
        "QMenuBar::item { background: transparent; color: #000000; padding: 4px 8px; }\n"
        "QMenuBar::item:selected { background-color: #f0f0f0; color: #000000; }\n"
        "QMenu { background-color: #f0f0f0; color: #000000; border: none; }\n"
        "QMenu::item:disabled { color: #606060; }\n"
        "QMenu::item:selected { background-color: #0078d7; color: white; }\n"
        "QMenu::item:checked { background-color: #b8b8b8; }\n"
        "QMenu::separator { height: 1px; background: #b8b8b8; margin: 4px 8px; }\n"
        "QHeaderView::section { background-color: #f0f0f0; color: #606060; border: 1px solid #c0c0c0; padding: 2px 4px; font-weight: bold; }\n"
        "QStatusBar { background-color: #f0f0f0; color: #606060; }\n"
        "QSplitter::handle { background-color: #c0c0c0; }\n"
        "QSplitter::handle:horizontal { width: 3px; }\n"
        "QSplitter::handle:vertical { height: 3px; }\n"
        "QMdiArea { background-color: #f0f0f0; }\n"
        "QComboBox { background-color: #ffffff; color: #000000; }\n"
        "QComboBox QAbstractItemView { background-color: #ffffff; color: #000000; }\n"
        "QLineEdit { background-color: #ffffff; color: #000000; }\n"
        "QSpinBox  { background-color: #ffffff; color: #000000; }\n"
        "QTextBrowser { background-color: #ffffe1; }\n"
        "QToolTip { background-color: #ffffe1; color: #000000; border: 1px solid #b8b8b8; padding: 4px; }\n");
    const QString sheet = menuBarStyleSheet(ThemeColors());
    QCOMPARE(sheet, expected);
    // None of these names may be left in the finished sheet. The search is case-sensitive, so
    // ordinary lower-case CSS words do not trip it, and a failure prints the name found. A
    // leftover SUBTEXT would be reported as TEXT, which comes first in the list and is part of it.
    for (const char *word : {"BTNFACE", "SURFACE0", "SURFACE1", "SURFACE2", "TOOLTIP", "TEXT", "SUBTEXT", "EDITORBG"})
        QVERIFY2(!sheet.contains(QLatin1String(word)), word);
}

// Each field lands in its own places only: a distinct colour per field shows where.
void TestTheme::menuBarSheetTakesEachColour_data()
{
    // The number is an index into the fields array in menuBarSheetTakesEachColour(), so the two
    // must be changed together.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("rule");
    QTest::newRow("btnFace") << 0 << "QMdiArea { background-color: #010203; }";
    QTest::newRow("surface0") << 1 << "QSplitter::handle { background-color: #010203; }";
    QTest::newRow("surface1") << 2 << "QMenu::item:checked { background-color: #010203; }";
    // The white here is fixed text in the sheet and does not follow a theme field.
    QTest::newRow("surface2") << 3 << "QMenu::item:selected { background-color: #010203; color: white; }";
    QTest::newRow("tooltip") << 4 << "QTextBrowser { background-color: #010203; }";
    // This rule uses two fields. Only the text colour changes, and btnFace must keep its default
    // #f0f0f0.
    QTest::newRow("text") << 5 << "QMenu { background-color: #f0f0f0; color: #010203; border: none; }";
    QTest::newRow("subtext") << 6 << "QMenu::item:disabled { color: #010203; }";
    // Indexes 7 to 9 have no row. The default bright text and link colours, #ff0000 and #0000ff,
    // appear nowhere in the default sheet, and neither does the alternate row colour #dbf0db.
    QTest::newRow("editorBg") << 10 << "QLineEdit { background-color: #010203; color: #000000; }";
}

void TestTheme::menuBarSheetTakesEachColour()
{
    QFETCH(int, field);
    QFETCH(QString, rule);
    ThemeColors colors;
    // The order is fixed by the indexes in the data rows: 10 must stay editorBg, for example. The
    // chosen field is set to QColor(1, 2, 3), which the sheet writes as #010203.
    QColor *fields[] = {&colors.btnFace, &colors.surface0, &colors.surface1, &colors.surface2,
                        &colors.tooltip, &colors.text, &colors.subtext, &colors.brightText,
                        &colors.link, &colors.altRow, &colors.editorBg};
    *fields[field] = QColor(1, 2, 3);
    // Splitting makes contains() look for a line equal to the whole rule, so a match inside a
    // longer line does not count.
    const QStringList lines = menuBarStyleSheet(colors).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(rule), qPrintable(menuBarStyleSheet(colors)));
}

void TestTheme::selectionSheetWithStartupColours()
{
    // The checks below show where each argument goes: the first is the selection background and a
    // border colour, the second the selected text, the third the background of read-only and
    // disabled fields.
    const QString sheet = selectionStyleSheet(QColor(0x30, 0x60, 0xc0), QColor(0xff, 0xff, 0xff), QColor(0xee, 0xee, 0xee));
    QVERIFY(!sheet.contains(QLatin1Char('@')));
    // Unlike the menu bar sheet, this one is a single line, with its rules joined directly.
    QVERIFY(!sheet.contains(QLatin1Char('\n')));
    QVERIFY(sheet.contains(QLatin1String("{ selection-color: #ffffff; selection-background-color: #3060c0; }")));
    QVERIFY(sheet.contains(QLatin1String("{ border: 1px solid #3060c0; background-color: palette(alternate-base); }")));
    QVERIFY(sheet.contains(QLatin1String(
        "QLineEdit:read-only, QTextEdit:read-only, QPlainTextEdit:read-only { background-color: #eeeeee; color: palette(text); }")));
    QVERIFY(sheet.contains(QLatin1String("QDoubleSpinBox:disabled { background-color: #eeeeee; color: palette(text); }")));
    // The three spaces before padding and the missing gap between } and QLineEdit:disabled are
    // part of the expected text.
    QVERIFY(sheet.startsWith(QLatin1String(
        "QLineEdit, QComboBox, QDateEdit, QTimeEdit, QDateTimeEdit, QSpinBox, QDoubleSpinBox { background-color: palette(base); border: 1px solid palette(mid);   padding: 1px 3px; }QLineEdit:disabled")));
}

// The sheets write a colour as six digits, which have no place for alpha: #123456 comes out
// although the alpha is 0x40, and red with alpha 10 becomes plain #ff0000.
void TestTheme::transparentColourEntersOpaque()
{
    ThemeColors colors;
    colors.subtext = QColor(0x12, 0x34, 0x56, 0x40);
    QVERIFY(menuBarStyleSheet(colors).contains(QLatin1String("QMenu::item:disabled { color: #123456; }")));
    QVERIFY(selectionStyleSheet(QColor(255, 0, 0, 10), Qt::white, Qt::gray).contains(QLatin1String("selection-background-color: #ff0000;")));
}

void TestTheme::applyThemeSetsPaletteAndSheet_data()
{
    // Group and role travel as int, so each enum value is cast here and cast back in
    // applyThemeSetsPaletteAndSheet().
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("color");
    QTest::newRow("window") << int(QPalette::Active) << int(QPalette::Window) << QColor(0xF0, 0xF0, 0xF0);
    QTest::newRow("base") << int(QPalette::Active) << int(QPalette::Base) << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("alternate base") << int(QPalette::Inactive) << int(QPalette::AlternateBase) << QColor(0xDB, 0xF0, 0xDB);
    QTest::newRow("highlight") << int(QPalette::Active) << int(QPalette::Highlight) << QColor(0x00, 0x78, 0xD7);
    QTest::newRow("highlighted text") << int(QPalette::Active) << int(QPalette::HighlightedText) << QColor(Qt::white);
    QTest::newRow("enabled text") << int(QPalette::Active) << int(QPalette::Text) << QColor(Qt::black);
    // Disabled text has its own colour, #606060, while the same role is black in the active group.
    // A palette filled with one colour per role for all groups would fail either this row or the
    // one before.
    QTest::newRow("disabled text") << int(QPalette::Disabled) << int(QPalette::Text) << QColor(0x60, 0x60, 0x60);
    QTest::newRow("disabled button text") << int(QPalette::Disabled) << int(QPalette::ButtonText) << QColor(0x60, 0x60, 0x60);
    QTest::newRow("dark") << int(QPalette::Active) << int(QPalette::Dark) << QColor(0xB8, 0xB8, 0xB8);
    QTest::newRow("midlight") << int(QPalette::Active) << int(QPalette::Midlight) << QColor(0xC0, 0xC0, 0xC0);
    // Read from the disabled group, to show that shadow stays black there and is not greyed like
    // the text.
    QTest::newRow("shadow") << int(QPalette::Disabled) << int(QPalette::Shadow) << QColor(Qt::black);
    QTest::newRow("placeholder") << int(QPalette::Active) << int(QPalette::PlaceholderText) << QColor(0x60, 0x60, 0x60);
    QTest::newRow("bright text") << int(QPalette::Active) << int(QPalette::BrightText) << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("link") << int(QPalette::Active) << int(QPalette::Link) << QColor(0x00, 0x00, 0xFF);
}

void TestTheme::applyThemeSetsPaletteAndSheet()
{
    QFETCH(int, group);
    QFETCH(int, role);
    QFETCH(QColor, color);
    // Every row starts from a foreign sheet. It shows that applyTheme() replaces what was set and
    // does not append to it, and it keeps the sheet left by the row before from making the last
    // check pass.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    applyTheme(ThemeColors());
    // Asks the application for its palette and not a widget, as no widget exists in this test.
    QCOMPARE(QApplication::palette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role)), color);
    QCOMPARE(qApp->styleSheet(), menuBarStyleSheet(ThemeColors()));
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
