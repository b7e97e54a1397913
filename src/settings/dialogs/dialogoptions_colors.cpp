// The Colors page of the options dialog: one swatch per user colour, grouped by the
// part of the program each paints, and how OK takes them back into the options.

#include "settings/dialogs/dialogoptions.h"
#include "settings/dialogs/optionshost.h"
#include "settings/options.h"
#include "widgets/colorswatch.h"
#include "widgets/dialogofficecolor.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <iterator>

namespace {

// What OK does with a row's colour, and when.
enum class ColorUse {
    Section,    // a section title, no colour
    Theme,      // the theme record: palette and style sheets
    Chrome,     // selection and disabled-field colours of the style sheet
    Tab,        // notepad tab colours
    Background, // backgrounds of the views
    Marker,     // lines, marks and alternative-calendar texts
    Holiday,    // shared with the calendar: weekend and holiday colours
    CalendarDay // shared with the calendar: today, selected, busy and other-month days
};

using ColorField = QColor &(*)(LarkOptions &);

// One line of the page's table. Building the page reads the option through field, the reset takes
// its colour from reset, and the two apply methods pick rows by use and write through field.
// Section lines have a null key and a null field, so use must be checked before either is touched.
struct ColorRowSpec
{
    // Holds the untranslated text: the table only marks it for the translation tools, and
    // buildColorsPage() passes it to tr(). The marked context has to be DialogOptions, the one
    // tr() looks in there.
    const char *caption;
    const char *key; // the option's settings key, also the swatch's object name
    bool background; // shown under "Background", else under "Foreground"
    // Written as red, green and blue without alpha. QColor::fromRgb() ignores the missing alpha
    // and gives an opaque colour: 0x3060c0 becomes red 48, green 96, blue 192.
    QRgb reset;
    ColorUse use;
    ColorField field;
};

// A lambda without captures converts to the plain function pointer ColorField. It returns a
// reference, so one entry serves for both reading and writing, and the member may be nested, as in
// theme.btnFace.
#define LARK_COLOR_FIELD(member) [](LarkOptions &o) -> QColor & { return o.member; }
#define LARK_SECTION(title) {title, nullptr, false, 0, ColorUse::Section, nullptr}

// Table order is page order. The reset colours are the store's defaults except the
// alternate row's, which resets to a lighter green than a fresh settings file has.
const ColorRowSpec kColorRows[] = {
    LARK_SECTION(QT_TRANSLATE_NOOP("DialogOptions", "Theme Colors")),
    {QT_TRANSLATE_NOOP("DialogOptions", "Background:"), "UiBase", true, 0xf0f0f0, ColorUse::Theme,
     LARK_COLOR_FIELD(theme.btnFace)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Toolbar Buttons:"), "UiSurface0", true, 0xc0c0c0, ColorUse::Theme,
     LARK_COLOR_FIELD(theme.surface0)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Borders, Hover:"), "UiSurface1", true, 0xb8b8b8, ColorUse::Theme,
     LARK_COLOR_FIELD(theme.surface1)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Active/Selected:"), "UiSurface2", true, 0x0078d7, ColorUse::Theme,
     LARK_COLOR_FIELD(theme.surface2)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Tooltip Background:"), "UiTooltip", true, 0xffffe1, ColorUse::Theme,
     LARK_COLOR_FIELD(theme.tooltip)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Editor (bg):"), "BgEditor", true, 0xffffff, ColorUse::Theme,
     LARK_COLOR_FIELD(bgEditor)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Text:"), "UiText", false, 0x000000, ColorUse::Theme,
     LARK_COLOR_FIELD(theme.text)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Disabled Text:"), "UiSubtext", false, 0x606060, ColorUse::Theme,
     LARK_COLOR_FIELD(theme.subtext)},

    LARK_SECTION(QT_TRANSLATE_NOOP("DialogOptions", "Selection & Chrome")),
    {QT_TRANSLATE_NOOP("DialogOptions", "Selection (bg):"), "ColorSelectBg", true, 0x3060c0, ColorUse::Chrome,
     LARK_COLOR_FIELD(colorSelectBg)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Selection (font):"), "ColorSelectText", false, 0xffffff, ColorUse::Chrome,
     LARK_COLOR_FIELD(colorSelectText)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Disabled Field (bg):"), "ColorDisabledBg", true, 0xeeeeee,
     ColorUse::Chrome, LARK_COLOR_FIELD(colorDisabledBg)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Drag Bar (font):"), "ColorDragBar", false, 0x000000, ColorUse::Chrome,
     LARK_COLOR_FIELD(colorDragBar)},

    LARK_SECTION(QT_TRANSLATE_NOOP("DialogOptions", "Notepad Tab Colors")),
    {QT_TRANSLATE_NOOP("DialogOptions", "Color 1:"), "TabColor1", true, 0x00ff00, ColorUse::Tab,
     LARK_COLOR_FIELD(tabColor1)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Color 2:"), "TabColor2", true, 0xffff00, ColorUse::Tab,
     LARK_COLOR_FIELD(tabColor2)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Color 3:"), "TabColor3", true, 0xdbf4fd, ColorUse::Tab,
     LARK_COLOR_FIELD(tabColor3)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Color 4:"), "TabColor4", true, 0xff0000, ColorUse::Tab,
     LARK_COLOR_FIELD(tabColor4)},

    LARK_SECTION(QT_TRANSLATE_NOOP("DialogOptions", "Calendar")),
    {QT_TRANSLATE_NOOP("DialogOptions", "Background (bg):"), "BgCalBg", true, 0xffffff, ColorUse::Background,
     LARK_COLOR_FIELD(bgCalBg)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Day View (bg):"), "BgCalDay", true, 0xe0ffff, ColorUse::Background,
     LARK_COLOR_FIELD(bgCalDay)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Tickler (bg):"), "BgCalTickler", true, 0xffffe0, ColorUse::Background,
     LARK_COLOR_FIELD(bgCalTickler)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Week View (bg):"), "BgCalWeek", true, 0xffffff, ColorUse::Background,
     LARK_COLOR_FIELD(bgCalWeek)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Month View (bg):"), "BgCalMonth", true, 0xffffff, ColorUse::Background,
     LARK_COLOR_FIELD(bgCalMonth)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Today (bg):"), "CalColorToday", true, 0xffff00, ColorUse::CalendarDay,
     LARK_COLOR_FIELD(calColorToday)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Selected Day (bg):"), "CalColorSelected", true, 0xc0c0ff,
     ColorUse::CalendarDay, LARK_COLOR_FIELD(calColorSelected)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Days with Items (bg):"), "CalColorItems", true, 0xffffc0,
     ColorUse::CalendarDay, LARK_COLOR_FIELD(calColorItems)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Out-of-month (bg):"), "CalColorOutOfMonth", true, 0xe0e0e0,
     ColorUse::CalendarDay, LARK_COLOR_FIELD(calColorOutOfMonth)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Weekend (bg):"), "HolidayColor", true, 0xe8e8ff, ColorUse::Holiday,
     LARK_COLOR_FIELD(holidayColor)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Weekend (font):"), "HolidayFontColor", false, 0xff0000, ColorUse::Holiday,
     LARK_COLOR_FIELD(holidayFontColor)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Holiday (font):"), "NamedHolidayFontColor", false, 0x008000,
     ColorUse::Holiday, LARK_COLOR_FIELD(namedHolidayFontColor)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Current Time Marker (font):"), "ColorCurrentTime", false, 0xff0000,
     ColorUse::Marker, LARK_COLOR_FIELD(colorCurrentTime)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Busy Bar (font):"), "ColorBusyBar", false, 0x0080c0, ColorUse::Marker,
     LARK_COLOR_FIELD(colorBusyBar)},
    {QT_TRANSLATE_NOOP("DialogOptions", "On-the-Hour Line (font):"), "ColorHourLine", false, 0xff0080,
     ColorUse::Marker, LARK_COLOR_FIELD(colorHourLine)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Half-Hour Line (font):"), "ColorHalfHourLine", false, 0x80c0c0,
     ColorUse::Marker, LARK_COLOR_FIELD(colorHalfHourLine)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Untimed Appointment (font):"), "ColorUntimedAppt", false, 0x008000,
     ColorUse::Marker, LARK_COLOR_FIELD(colorUntimedAppt)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Hebrew Calendar (font):"), "ColorHebrewCal", false, 0x000080,
     ColorUse::Marker, LARK_COLOR_FIELD(colorHebrewCal)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Islamic Calendar (font):"), "ColorIslamicCal", false, 0x008000,
     ColorUse::Marker, LARK_COLOR_FIELD(colorIslamicCal)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Japanese Calendar (font):"), "ColorJapaneseCal", false, 0x800080,
     ColorUse::Marker, LARK_COLOR_FIELD(colorJapaneseCal)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Month Sidebar Bar (font):"), "ColorMonthBar", false, 0x6060c0,
     ColorUse::Marker, LARK_COLOR_FIELD(colorMonthBar)},

    LARK_SECTION(QT_TRANSLATE_NOOP("DialogOptions", "PhoneBook")),
    {QT_TRANSLATE_NOOP("DialogOptions", "PhoneBook (bg):"), "BgPhone", true, 0xe0ffff, ColorUse::Background,
     LARK_COLOR_FIELD(bgPhone)},
    {QT_TRANSLATE_NOOP("DialogOptions", "PhoneBook Card (bg):"), "BgPhoneCard", true, 0x0000ff,
     ColorUse::Background, LARK_COLOR_FIELD(bgPhoneCard)},

    LARK_SECTION(QT_TRANSLATE_NOOP("DialogOptions", "Outline / Grid")),
    {QT_TRANSLATE_NOOP("DialogOptions", "Outline (bg):"), "BgOutline", true, 0xffffe0, ColorUse::Background,
     LARK_COLOR_FIELD(bgOutline)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Folder Tree (bg):"), "BgFolderTree", true, 0xffffff,
     ColorUse::Background, LARK_COLOR_FIELD(bgFolderTree)},
    {QT_TRANSLATE_NOOP("DialogOptions", "List Alternate Row (bg):"), "BgAltRow", true, 0xe8f5e9,
     ColorUse::Background, LARK_COLOR_FIELD(bgAltRow)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Alert Icon (font):"), "ColorAlertIcon", false, 0xc83c3c, ColorUse::Marker,
     LARK_COLOR_FIELD(colorAlertIcon)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Marked Item Dot (font):"), "ColorMarkDot", false, 0xff9900,
     ColorUse::Marker, LARK_COLOR_FIELD(colorMarkDot)},
    {QT_TRANSLATE_NOOP("DialogOptions", "Label Separator (font):"), "ColorLabelSep", false, 0xff0000,
     ColorUse::Marker, LARK_COLOR_FIELD(colorLabelSep)},
};

#undef LARK_COLOR_FIELD
#undef LARK_SECTION

// Tells which rows get a shared colour. applyColorSwatches() does not store these two uses;
// applySharedColors() does. A further use added here needs a branch there too, or its picks would
// not reach the options.
bool isShared(ColorUse use)
{
    return use == ColorUse::Holiday || use == ColorUse::CalendarDay;
}

} // namespace

// Lays out the table as a scrolling grid: caption in column 0, background swatches in column 1,
// foreground swatches in column 2. Swatches start from the current options and are listed in
// m_colorSwatches, which the reset and both apply methods walk. The options reference is non-const
// only because the field functions take it so; nothing is changed here.
QWidget *DialogOptions::buildColorsPage()
{
    LarkOptions &o = m_host.options();
    auto *page = new QScrollArea;
    page->setFrameShape(QFrame::NoFrame);
    page->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 0, 2, 0);

    m_colorGrid = new QGridLayout;
    m_colorGrid->setSpacing(1);
    m_colorGrid->setContentsMargins(4, 4, 4, 4);
    m_colorGrid->setColumnStretch(0, 1);
    m_colorGrid->setColumnMinimumWidth(1, 50);
    m_colorGrid->setColumnMinimumWidth(2, 50);
    m_colorGrid->addWidget(new QLabel(tr("<b>Background</b>"), content), 0, 1, Qt::AlignHCenter);
    m_colorGrid->addWidget(new QLabel(tr("<b>Foreground</b>"), content), 0, 2, Qt::AlignHCenter);
    // Grid row 0 holds the two headings. Sections and colour rows each take one row from here on
    // and advance this counter.
    m_colorGridRow = 1;
    layout->addLayout(m_colorGrid);
    // The grid's widgets need their parent before the rows are added.
    page->setWidget(content);

    // Entries from an earlier build would point to that page's swatches, so the list starts
    // afresh.
    m_colorSwatches.clear();
    // Each entry stores the table index i, not its own position in m_colorSwatches. Section lines
    // use up an index without getting a swatch, so the two differ: the first swatch, UiBase, is at
    // position 0 but has index 1.
    for (int i = 0; i < int(std::size(kColorRows)); ++i) {
        const ColorRowSpec &row = kColorRows[i];
        if (row.use == ColorUse::Section) {
            addColorSection(tr(row.caption));
            continue;
        }
        const QColor current = row.field(o);
        // The calendar rows share their colour with what OK stores, so that it does
        // not depend on reading a swatch back.
        auto shared = isShared(row.use) ? std::make_shared<QColor>(current) : nullptr;
        QPushButton *swatch = addColorRow(tr(row.caption), current, row.background, shared);
        swatch->setObjectName(QLatin1String(row.key));
        m_colorSwatches.append({i, swatch, shared});
    }

    auto *resetRow = new QHBoxLayout;
    resetRow->addStretch();
    auto *reset = new QPushButton(tr("Reset All to Defaults"), content);
    reset->setFixedHeight(22);
    connect(reset, &QPushButton::clicked, this, [this] { resetColorsToDefaults(); });
    resetRow->addWidget(reset);
    resetRow->addStretch();
    layout->addLayout(resetRow);
    layout->addStretch(1);
    return page;
}

// Adds a bold title across the three columns. The title is escaped because it is placed in rich
// text: the ampersand in "Selection & Chrome" would otherwise be read as markup. The grid must
// already belong to the page's content widget, which becomes the label's parent.
void DialogOptions::addColorSection(const QString &title)
{
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), m_colorGrid->parentWidget());
    label->setContentsMargins(0, 6, 0, 2);
    m_colorGrid->addWidget(label, m_colorGridRow, 0, 1, 3);
    ++m_colorGridRow;
}

// Adds a caption and its swatch at the current grid row and returns the swatch, so that the caller
// can name and list it. For calendar rows shared points to the colour that applySharedColors()
// stores later; for other rows it is null and the swatch alone holds the pick.
QPushButton *DialogOptions::addColorRow(const QString &caption, const QColor &color, bool background,
                                        const std::shared_ptr<QColor> &shared)
{
    QWidget *content = m_colorGrid->parentWidget();
    auto *label = new QLabel(caption, content);
    // The tooltip repeats the caption in full, since the width limit can cut a long one off.
    label->setMaximumWidth(140);
    label->setToolTip(caption);
    m_colorGrid->addWidget(label, m_colorGridRow, 0);
    QPushButton *swatch = newSwatchButton(QSize(40, 16), content);
    setSwatchColor(swatch, color);
    m_colorGrid->addWidget(swatch, m_colorGridRow, background ? 1 : 2);
    ++m_colorGridRow;

    // The lambda holds its own copy of the shared pointer, so the colour lives as long as the
    // connection does. An invalid result from the picker means no choice and leaves both swatch
    // and shared colour alone.
    connect(swatch, &QPushButton::clicked, this, [swatch, shared] {
        const QColor chosen = pickOfficeColor(swatchColor(swatch), swatch->parentWidget(), tr("Choose Color"));
        if (!chosen.isValid())
            return;
        // Swatch and shared colour have to change together: the swatch is what the user sees, the
        // shared colour is what applySharedColors() stores.
        if (shared)
            *shared = chosen;
        setSwatchColor(swatch, chosen);
    });
    return swatch;
}

// Walks the swatches rather than the table, so section lines need no test here. The index in each
// entry leads back to its table row and reset colour.
void DialogOptions::resetColorsToDefaults()
{
    // Only the swatches and shared colours change; the options wait for OK.
    for (const ColorSwatch &entry : std::as_const(m_colorSwatches)) {
        const QColor reset = QColor::fromRgb(kColorRows[entry.row].reset);
        setSwatchColor(entry.swatch, reset);
        // Writes into the existing object instead of replacing the pointer, because the swatch's
        // click handler holds the same pointer and has to see the same colour.
        if (entry.shared)
            *entry.shared = reset;
    }
}

// Stores the swatches group by group and applies the result to the running program. The Holiday
// and CalendarDay rows are left out; applySharedColors() handles them. The order matters:
// Background comes before the palette and theme steps that use bgAltRow, and Theme before the copy
// of bgEditor.
void DialogOptions::applyColorSwatches()
{
    LarkOptions &o = m_host.options();
    // A swatch that cannot be read back leaves its option as it was.
    const auto store = [&](ColorUse use) {
        for (const ColorSwatch &entry : std::as_const(m_colorSwatches)) {
            const ColorRowSpec &row = kColorRows[entry.row];
            if (row.use != use)
                continue;
            const QColor color = swatchColor(entry.swatch);
            if (color.isValid())
                row.field(o) = color;
        }
    };

    store(ColorUse::Tab);
    store(ColorUse::Background);
    // QApplication::palette() returns a copy, so the changed palette has to be set again to take
    // effect. The brush needs the alternate row colour that the Background step has just stored.
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::AlternateBase, QBrush(o.bgAltRow));
    QApplication::setPalette(palette);

    store(ColorUse::Marker);

    store(ColorUse::Theme);
    // These two colours are stored outside the theme record, as bgAltRow and bgEditor. They are
    // copied in before applyTheme(), or the theme would be applied with their earlier values.
    o.theme.altRow = o.bgAltRow;
    o.theme.editorBg = o.bgEditor;
    applyTheme(o.theme);

    // The style sheet is applied last, when the theme and the selection and disabled-field colours
    // are already in the options.
    store(ColorUse::Chrome);
    m_host.applyStyleSheet();
}

// Stores one of the two calendar groups per call: true takes the three weekend and holiday
// colours, false the four day colours such as today and selected. It takes both calls to store the
// whole set, and the options change without any palette or style update here.
void DialogOptions::applySharedColors(bool holidayColors)
{
    // These rows are read from their shared colours, which every pick and the reset
    // keep in step with the swatches.
    LarkOptions &o = m_host.options();
    const ColorUse wanted = holidayColors ? ColorUse::Holiday : ColorUse::CalendarDay;
    for (const ColorSwatch &entry : std::as_const(m_colorSwatches)) {
        const ColorRowSpec &row = kColorRows[entry.row];
        // An invalid shared colour leaves the option as it was, the same rule applyColorSwatches()
        // follows for a swatch it cannot read.
        if (row.use == wanted && entry.shared && entry.shared->isValid())
            row.field(o) = *entry.shared;
    }
}
