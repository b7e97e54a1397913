/*
 * Turns a colour record into the application's look: a QPalette for widgets that draw from palette
 * roles, and style sheets made by filling colour names into constant templates. applyTheme sets
 * the palette first and then the sheet from menuBarStyleSheet. selectionStyleSheet fills a second
 * template and only returns the text. Both sheet builders pass their colours through
 * styleSheetColor, so a colour looks the same wherever it is inserted.
 */
#include "widgets/theme.h"

#include <QApplication>
#include <QPalette>

namespace {

// The placeholders are plain words; TEXT is replaced last because SUBTEXT holds it.
const char kThemedTemplate[] =
    "QMenuBar { background-color: BTNFACE; color: TEXT; border: none; border-top: 1px solid white; border-bottom: 1px solid SURFACE1; }\n"
    "QMenuBar::item { background: transparent; color: TEXT; padding: 4px 8px; }\n"
    "QMenuBar::item:selected { background-color: BTNFACE; color: TEXT; }\n"
    "QMenu { background-color: BTNFACE; color: TEXT; border: none; }\n"
    "QMenu::item:disabled { color: SUBTEXT; }\n"
    "QMenu::item:selected { background-color: SURFACE2; color: white; }\n"
    "QMenu::item:checked { background-color: SURFACE1; }\n"
    "QMenu::separator { height: 1px; background: SURFACE1; margin: 4px 8px; }\n"
    "QHeaderView::section { background-color: BTNFACE; color: SUBTEXT; border: 1px solid SURFACE0; padding: 2px 4px; font-weight: bold; }\n"
    "QStatusBar { background-color: BTNFACE; color: SUBTEXT; }\n"
    "QSplitter::handle { background-color: SURFACE0; }\n"
    "QSplitter::handle:horizontal { width: 3px; }\n"
    "QSplitter::handle:vertical { height: 3px; }\n"
    "QMdiArea { background-color: BTNFACE; }\n"
    "QComboBox { background-color: EDITORBG; color: TEXT; }\n"
    "QComboBox QAbstractItemView { background-color: EDITORBG; color: TEXT; }\n"
    "QLineEdit { background-color: EDITORBG; color: TEXT; }\n"
    "QSpinBox  { background-color: EDITORBG; color: TEXT; }\n"
    "QTextBrowser { background-color: TOOLTIP; }\n"
    "QToolTip { background-color: TOOLTIP; color: TEXT; border: 1px solid SURFACE1; padding: 4px; }\n";

// The pieces join into one string without line feeds; the closing braces separate the rules.
// palette(...) entries stay in the text and Qt resolves them from the widget's palette. Where
// rules are equally specific the later one wins, so a focused read-only QLineEdit takes the :focus
// background, not the disabled one. Moving rules around can therefore change the result.
const char kSelectionTemplate[] =
    "QLineEdit, QComboBox, QDateEdit, QTimeEdit, QDateTimeEdit, QSpinBox, QDoubleSpinBox { background-color: palette(base); border: 1px solid palette(mid);   padding: 1px 3px; }"
    "QLineEdit:disabled, QComboBox:disabled, QDateEdit:disabled, QTimeEdit:disabled, QDateTimeEdit:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled { background-color: @DISABLED_BG@; color: palette(text); }"
    "QLineEdit:read-only, QTextEdit:read-only, QPlainTextEdit:read-only { background-color: @DISABLED_BG@; color: palette(text); }"
    "QSpinBox::up-button, QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; width: 16px; }"
    "QSpinBox::down-button, QDoubleSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; width: 16px; }"
    "QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit, QDateTimeEdit { selection-color: @SEL_TEXT@; selection-background-color: @SEL_BG@; }"
    "QComboBox:focus, QLineEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus, QDateEdit:focus, QTimeEdit:focus, QDateTimeEdit:focus { border: 1px solid @SEL_BG@; background-color: palette(alternate-base); }"
    // Multi-line editors show the focus by their frame too; a caret alone is easy to miss.
    "QPlainTextEdit:focus, QTextEdit:focus { border: 1px solid @SEL_BG@; }";

} // namespace

// QColor(51, 153, 255, 128) becomes "#3399ff". An invalid colour becomes "#000000", so an unset
// entry shows up as black and still leaves the sheet parseable.
QString styleSheetColor(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

// Roles are filled for all colour groups first and then narrowed for Disabled. The application
// object must exist, because the sheet is installed through qApp.
void applyTheme(const ThemeColors &colors)
{
    QPalette palette;
    // QPalette::All includes the Disabled group, so a call to this after the Disabled entries
    // below would overwrite them.
    const auto set = [&palette](QPalette::ColorRole role, const QColor &color) {
        palette.setBrush(QPalette::All, role, QBrush(color));
    };
    set(QPalette::Window, colors.btnFace);
    set(QPalette::WindowText, colors.text);
    set(QPalette::Base, colors.editorBg);
    set(QPalette::AlternateBase, colors.altRow);
    set(QPalette::ToolTipBase, colors.tooltip);
    set(QPalette::ToolTipText, colors.text);
    set(QPalette::Text, colors.text);
    set(QPalette::Button, colors.btnFace);
    set(QPalette::ButtonText, colors.text);
    set(QPalette::BrightText, colors.brightText);
    set(QPalette::Link, colors.link);
    set(QPalette::Highlight, colors.surface2);
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Mid, colors.surface1);
    set(QPalette::Midlight, colors.surface0);
    set(QPalette::Light, Qt::white);
    set(QPalette::Shadow, Qt::black);
    set(QPalette::Dark, colors.surface1);
    set(QPalette::PlaceholderText, colors.subtext);
    // Disabled text reads as the secondary text colour; these override the entries above
    // for that group only.
    palette.setBrush(QPalette::Disabled, QPalette::Text, QBrush(colors.subtext));
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, QBrush(colors.subtext));
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, QBrush(colors.subtext));

    QApplication::setPalette(palette);
    // This replaces the whole sheet, so selection rules installed earlier are gone after a theme
    // change and have to be added again.
    qApp->setStyleSheet(menuBarStyleSheet(colors));
}

// Fills a fresh copy of the template on each call. Matching is case-sensitive, so TEXT and TOOLTIP
// leave selectors such as QTextBrowser and QToolTip alone. Inserted values are lowercase hex, so
// no later replacement can hit an earlier result.
QString menuBarStyleSheet(const ThemeColors &colors)
{
    QString sheet = QString::fromLatin1(kThemedTemplate);
    sheet.replace(QLatin1String("SURFACE2"), styleSheetColor(colors.surface2));
    sheet.replace(QLatin1String("SURFACE1"), styleSheetColor(colors.surface1));
    sheet.replace(QLatin1String("SURFACE0"), styleSheetColor(colors.surface0));
    sheet.replace(QLatin1String("EDITORBG"), styleSheetColor(colors.editorBg));
    sheet.replace(QLatin1String("TOOLTIP"), styleSheetColor(colors.tooltip));
    // Has to run before the TEXT step. The other way round, SUBTEXT would turn into "SUB" followed
    // by a colour, and the rules using it would lose their text colour.
    sheet.replace(QLatin1String("SUBTEXT"), styleSheetColor(colors.subtext));
    sheet.replace(QLatin1String("BTNFACE"), styleSheetColor(colors.btnFace));
    sheet.replace(QLatin1String("TEXT"), styleSheetColor(colors.text));
    return sheet;
}

// The @ signs close each name on both sides, so none of the three can match inside another and
// their order is free. replace() changes all occurrences: @SEL_BG@ colours the selection as well
// as the two focus borders.
QString selectionStyleSheet(const QColor &selectionBg, const QColor &selectionText, const QColor &disabledBg)
{
    QString sheet = QString::fromLatin1(kSelectionTemplate);
    sheet.replace(QLatin1String("@DISABLED_BG@"), styleSheetColor(disabledBg));
    sheet.replace(QLatin1String("@SEL_BG@"), styleSheetColor(selectionBg));
    sheet.replace(QLatin1String("@SEL_TEXT@"), styleSheetColor(selectionText));
    return sheet;
}
