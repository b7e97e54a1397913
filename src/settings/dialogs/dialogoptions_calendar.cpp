// The Calendar and PhoneBook pages of the options dialog, and the holiday preview.

#include "settings/dialogs/clockformattext.h"
#include "settings/dialogs/dialogoptions.h"
#include "settings/dialogs/optionshost.h"
#include "holidays/holidayengine.h"
#include "settings/options.h"
#include "settings/uistrings.h"
#include "widgets/larktabwidget.h"
#include "widgets/durationpicker.h"
#include "items/values/headerdateforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The picker kinds of the day-hours page.
constexpr int kTimeOfDayKind = 7;
constexpr int kDurationKind = 5;

// The religion boxes in the order the options and the engine's types name them.
const char *const kReligionTypes[] = {"christian", "orthodox", "jewish", "islamic", "hindu",
                                      "buddhist",  "chinese",  "shinto", "sikh"};

// Minutes since midnight, the number the day-hours pickers take: 17:30 becomes 17 * 60 + 30 =
// 1050, and seconds are dropped. An invalid time counts as midnight, because hour() and minute()
// return -1 for it and the sum would be -61.
int minutesOf(const QTime &time)
{
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

} // namespace

// Builds the three sub-pages in tab order. Each builder reads the options through m_host and
// leaves its controls in members for later use. The returned page has no parent, so the caller has
// to place it where it gets an owner.
QWidget *DialogOptions::buildCalendarPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *tabs = new LarkTabWidget(page);
    tabs->setObjectName(QStringLiteral("calendarTabs"));
    tabs->addTab(buildCalendarDisplayPage(), tr("Display"));
    tabs->addTab(buildDayHoursPage(), tr("Day Hours"));
    tabs->addTab(buildHolidaysPage(), tr("Holidays"));
    layout->addWidget(tabs, 1);
    return page;
}

// Makes one check box per table row, checked from the current options; nothing is written back
// here. m_calDisplay keeps the boxes in table order, so code that reads them by position depends
// on that order, and a row inserted in the middle shifts those after it.
QWidget *DialogOptions::buildCalendarDisplayPage()
{
    const LarkOptions &o = m_host.options();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *group = new QGroupBox(tr("Display Options"), page);
    auto *groupLayout = new QVBoxLayout(group);
    const std::pair<QString, bool> boxes[] = {
        {tr("Show week numbers"), o.calShowWeekNumbers},   {tr("Show days/weeks/months left"), o.calShowDaysLeft},
        {tr("Show Zodiac signs"), o.calShowZodiac},         {tr("Show Chinese Calendar"), o.calShowChineseCal},
        {tr("Show Chinese Zodiac"), o.calShowChineseZodiac}, {tr("Show Islamic calendar"), o.calShowIslamicCal},
        {tr("Show Jewish calendar"), o.calShowJewishCal},   {tr("Show Japanese calendar"), o.calShowJapaneseCal},
    };
    for (const auto &[text, on] : boxes) {
        auto *box = new QCheckBox(text, group);
        box->setChecked(on);
        groupLayout->addWidget(box);
        // The test runs before the append, so the extra space follows the first box alone. This
        // relies on the list being empty when the page is built.
        if (m_calDisplay.isEmpty())
            groupLayout->addSpacing(4);
        m_calDisplay.append(box);
    }
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget *DialogOptions::buildDayHoursPage()
{
    const LarkOptions &o = m_host.options();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *dayGroup = new QGroupBox(tr("Start / End of Day"), page);
    auto *dayRow = new QHBoxLayout(dayGroup);
    dayRow->setSpacing(6);
    m_startOfDay = new DurationPicker(dayGroup, kTimeOfDayKind);
    m_startOfDay->setObjectName(QStringLiteral("startOfDay"));
    // The pickers get their values before their signals are connected, so filling them does not
    // run updateDayLengthLabel() while the end picker or the label is still missing.
    m_startOfDay->setDuration(minutesOf(o.startOfDay));
    m_endOfDay = new DurationPicker(dayGroup, kTimeOfDayKind);
    m_endOfDay->setObjectName(QStringLiteral("endOfDay"));
    m_endOfDay->setDuration(minutesOf(o.endOfDay));
    m_dayLength = new QLabel(dayGroup);
    m_dayLength->setObjectName(QStringLiteral("dayLength"));
    dayRow->addWidget(new QLabel(tr("Start Hour:"), dayGroup));
    dayRow->addWidget(m_startOfDay);
    dayRow->addSpacing(12);
    dayRow->addWidget(new QLabel(tr("End:"), dayGroup));
    dayRow->addWidget(m_endOfDay);
    dayRow->addStretch();
    dayRow->addWidget(m_dayLength);
    connect(m_startOfDay, &DurationPicker::durationChanged, this, [this] { updateDayLengthLabel(); });
    connect(m_endOfDay, &DurationPicker::durationChanged, this, [this] { updateDayLengthLabel(); });
    // Gives the label its first text; the connections above react to later changes only.
    updateDayLengthLabel();
    layout->addWidget(dayGroup);

    auto *apptGroup = new QGroupBox(uiText(7), page);
    auto *apptRow = new QHBoxLayout(apptGroup);
    apptRow->setSpacing(6);
    m_slotInterval = new QComboBox(apptGroup);
    m_slotInterval->setObjectName(QStringLiteral("slotInterval"));
    for (int minutes : {10, 15, 20, 30, 60})
        m_slotInterval->addItem(tr("%1 min").arg(minutes), minutes);
    // findData() returns -1 for an interval the list lacks, and qMax turns that into index 0. A
    // stored 30 selects index 3, while a stored 25 shows as 10 min.
    m_slotInterval->setCurrentIndex(qMax(0, m_slotInterval->findData(o.calSlotInterval)));
    m_apptDuration = new DurationPicker(apptGroup, kDurationKind);
    m_apptDuration->setObjectName(QStringLiteral("apptDuration"));
    m_apptDuration->setDuration(o.defaultApptDuration);
    apptRow->addWidget(new QLabel(tr("Time slot:"), apptGroup));
    apptRow->addWidget(m_slotInterval);
    apptRow->addStretch();
    apptRow->addWidget(new QLabel(tr("Time Duration:"), apptGroup));
    apptRow->addWidget(m_apptDuration);
    layout->addWidget(apptGroup);

    auto *weekGroup = new QGroupBox(tr("First Day of Week"), page);
    auto *weekRow = new QVBoxLayout(weekGroup);
    m_firstDayOfWeek = new QComboBox(weekGroup);
    m_firstDayOfWeek->setObjectName(QStringLiteral("firstDayOfWeek"));
    // The list starts with Monday but the numbers count from Sunday as 0, so a stored 0 selects
    // the last entry, index 6. Qt::DayOfWeek has Sunday as 7, so the two numberings must not be
    // mixed.
    const std::pair<QString, int> days[] = {{tr("Monday"), 1},   {tr("Tuesday"), 2},  {tr("Wednesday"), 3},
                                            {tr("Thursday"), 4}, {tr("Friday"), 5},   {tr("Saturday"), 6},
                                            {tr("Sunday"), 0}};
    for (const auto &[caption, number] : days)
        m_firstDayOfWeek->addItem(caption, number);
    m_firstDayOfWeek->setCurrentIndex(qMax(0, m_firstDayOfWeek->findData(o.firstDayOfWeek)));
    weekRow->addWidget(m_firstDayOfWeek);
    layout->addWidget(weekGroup);

    // Which weekdays are shaded as weekend, not which holidays are shown.
    auto *maskGroup = new QGroupBox(tr("Holiday Days (weekend highlighting)"), page);
    auto *grid = new QGridLayout(maskGroup);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // Names stand in bit order, Sunday first: bit d of holidayMask belongs to names[d] and
    // m_holidayDays[d]. A mask of 65, which is 1 + 64, checks Sun and Sat.
    const QString names[] = {tr("Sun"), tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat")};
    m_holidayDays.resize(7);
    for (int d = 0; d < 7; ++d) {
        auto *box = new QCheckBox(names[d], maskGroup);
        box->setChecked(o.holidayMask & (1 << d));
        m_holidayDays[d] = box;
        // Only the place in the grid starts with Monday; the stored index stays d. Sunday, d = 0,
        // gets position 6 and so row 1, column 2, while Monday gets position 0, the first cell.
        const int position = (d + 6) % 7; // Monday first
        grid->addWidget(box, position / 4, position % 4);
    }
    grid->setColumnStretch(4, 1);
    layout->addWidget(maskGroup);

    layout->addStretch();
    return page;
}

// Reads both pickers afresh, so it does not matter which one changed. Both pickers and the label
// must exist before the first call.
void DialogOptions::updateDayLengthLabel()
{
    m_dayLength->setText(dayLengthText(m_startOfDay->duration(), m_endOfDay->duration()));
}

// Builds the country list, the religion boxes and the preview controls from the options. The
// preview stays empty until Compute is clicked; computeHolidayPreview() then reads these controls
// directly.
QWidget *DialogOptions::buildHolidaysPage()
{
    const LarkOptions &o = m_host.options();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *countryRow = new QHBoxLayout;
    m_country = new QComboBox(page);
    m_country->setObjectName(QStringLiteral("holidayCountry"));
    m_country->addItem(tr("(None)"), QString());
    if (const HolidayEngine *engine = m_host.holidayEngine()) {
        // By display name; of two codes with one name the later one stays.
        QMap<QString, QString> byName;
        for (const QString &code : engine->countryCodes()) {
            const QString name = engine->countryName(code);
            // QMap sorts by key, so the loop below adds the countries in name order. A code
            // without a name is filed under the code itself and shows it twice, as in "XX (XX)".
            byName.insert(name.isEmpty() ? code : name, code);
        }
        for (auto it = byName.cbegin(); it != byName.cend(); ++it)
            m_country->addItem(QStringLiteral("%1 (%2)").arg(it.key(), it.value()), it.value());
    }
    // A stored country the list lacks gives -1 and shows as (None). An empty option is tested
    // separately, so it does not depend on how findData() matches an empty string.
    const int current = m_country->findData(o.holidayCountry);
    m_country->setCurrentIndex(o.holidayCountry.isEmpty() || current < 0 ? 0 : current);
    countryRow->addWidget(new QLabel(tr("Country:"), page));
    countryRow->addWidget(m_country, 1);
    layout->addLayout(countryRow);

    auto *religionGroup = new QGroupBox(tr("Religious Holidays"), page);
    auto *grid = new QGridLayout(religionGroup);
    const QString captions[] = {tr("Christian"), tr("Orthodox"), tr("Jewish"),  tr("Islamic"), tr("Hindu"),
                                tr("Buddhist"),  tr("Chinese"),  tr("Shinto"), tr("Sikh")};
    // Captions, states and cells run parallel to kReligionTypes, because computeHolidayPreview()
    // turns a box's index back into a type name. A new religion needs an entry at the same index
    // in all four arrays and a higher loop count.
    const bool on[] = {o.holShowChristian, o.holShowOrthodox, o.holShowJewish, o.holShowIslamic, o.holShowHindu,
                       o.holShowBuddhist,  o.holShowChinese,  o.holShowShinto, o.holShowSikh};
    // The first four and Sikh down the left column, the other four down the right.
    const QPoint cells[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 4}};
    for (int i = 0; i < 9; ++i) {
        auto *box = new QCheckBox(captions[i], religionGroup);
        box->setChecked(on[i]);
        // A cell holds the column in x and the row in y, while addWidget() takes the row first.
        // Hindu, index 4, has {1, 0} and lands in row 0, column 1; Sikh, {0, 4}, lands in row 4,
        // column 0.
        grid->addWidget(box, cells[i].y(), cells[i].x());
        m_religions.append(box);
    }
    layout->addWidget(religionGroup);

    auto *yearRow = new QHBoxLayout;
    m_previewYear = new QSpinBox(page);
    m_previewYear->setObjectName(QStringLiteral("previewYear"));
    m_previewYear->setRange(2020, 2050);
    m_previewYear->setValue(qBound(2020, QDate::currentDate().year(), 2050));
    auto *compute = new QPushButton(tr("Compute"), page);
    connect(compute, &QPushButton::clicked, this, [this] { computeHolidayPreview(); });
    yearRow->addWidget(new QLabel(tr("Year:"), page));
    yearRow->addWidget(m_previewYear);
    yearRow->addWidget(compute);
    yearRow->addStretch();
    layout->addLayout(yearRow);

    m_preview = new QPlainTextEdit(page);
    m_preview->setObjectName(QStringLiteral("holidayPreview"));
    m_preview->setReadOnly(true);
    m_preview->setFont(QFont(QStringLiteral("Consolas"), 8));
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_preview, 1);
    return page;
}

// Filters the engine's rules by type and country, evaluates the rest for the chosen year and
// gathers them in a map by date. The map's key order puts the text in calendar order whatever the
// order of the rules. A run replaces the previous text completely.
void DialogOptions::computeHolidayPreview()
{
    const HolidayEngine *engine = m_host.holidayEngine();
    if (!engine) {
        m_preview->setPlainText(tr("No holiday engine."));
        return;
    }
    // The boxes as they stand, not the stored options: the preview tries a choice out.
    QSet<QString> types{QStringLiteral("public"), QStringLiteral("bank"), QStringLiteral("observance")};
    for (int i = 0; i < m_religions.size(); ++i)
        if (m_religions.at(i)->isChecked())
            types.insert(QLatin1String(kReligionTypes[i]));
    // (None) carries an empty code, so with it chosen the country test below drops civil rules
    // that name a country.
    const QString country = m_country->currentData().toString();
    const int year = m_previewYear->value();

    QMap<QDate, QStringList> byDate;
    int total = 0;
    for (const HolidayRule &rule : engine->rules()) {
        if (!types.contains(rule.type))
            continue;
        // Civil holidays belong to their country; religious ones are shown for any.
        if (HolidayEngine::isCivilType(rule.type) && rule.country != country)
            continue;
        const QDate date = engine->evaluateHolidayRule(rule.rule, year);
        // A rule without a valid date in this year is left out of the list and of the total.
        if (!date.isValid())
            continue;
        // The first rule on a date creates its list, and later ones are appended in rule order.
        // The total counts entries, not dates: two holidays on one day add 2.
        byDate[date].append(QStringLiteral("%1 [%2]").arg(rule.name, holidayTypeText(rule.type)));
        ++total;
    }

    const QString countryText = country.isEmpty()
        ? tr("(no country)")
        : QStringLiteral("%1 (%2)").arg(engine->countryName(country), country);
    QString text = tr("Holidays for %1 — %2\n").arg(year).arg(countryText);
    text += QString(50, QChar(0x2500)) + QLatin1Char('\n');
    // Weekday, day and month as the interface language writes them; English
    // keeps its column of "Thu Jan 01".
    const QLocale locale;
    const bool english = locale.language() == QLocale::C || locale.language() == QLocale::English;
    const QString dayMonth = english ? QStringLiteral("MMM dd") : HeaderDateForms::dayMonth(locale, true);
    const QLocale names = english ? QLocale(QLocale::English) : locale;
    for (auto it = byDate.cbegin(); it != byDate.cend(); ++it) {
        // leftJustified() pads but does not cut. "Thu Jan 01" has 10 characters and gets 4 spaces;
        // a date longer than 14 keeps its full length and pushes its entry to the right.
        const QString day = (names.dayName(it.key().dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ')
                             + names.toString(it.key(), dayMonth))
                                .leftJustified(14);
        for (const QString &entry : it.value())
            text += QStringLiteral("%1  %2\n").arg(day, entry);
    }
    text += total > 0 ? tr("\n%1 holidays total.\n").arg(total) : tr("(no holidays found)\n");
    m_preview->setPlainText(text);
}

// The comparison is exact and case-sensitive. A type outside the table comes back unchanged, so it
// still appears in the preview, untranslated.
QString DialogOptions::holidayTypeText(const QString &type)
{
    // QT_TR_NOOP marks the words for the translation tools, which cannot collect anything from
    // tr(kind) with a variable. The words are also the type identifiers, so changing one breaks
    // the match.
    static const char *const kinds[] = {
        QT_TR_NOOP("public"),   QT_TR_NOOP("bank"),     QT_TR_NOOP("observance"), QT_TR_NOOP("christian"),
        QT_TR_NOOP("orthodox"), QT_TR_NOOP("jewish"),   QT_TR_NOOP("islamic"),    QT_TR_NOOP("hindu"),
        QT_TR_NOOP("buddhist"), QT_TR_NOOP("chinese"),  QT_TR_NOOP("shinto"),     QT_TR_NOOP("sikh"),
        QT_TR_NOOP("custom")};
    for (const char *kind : kinds)
        if (type == QLatin1String(kind))
            return tr(kind);
    return type;
}

// This page has no controls and stores nothing; its two notes point to where the options are
// found. The notes are HTML inside tr(), so translations have to keep the tags and the escaped
// characters.
QWidget *DialogOptions::buildPhoneBookPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    const QString notes[] = {
        tr("<i>PhoneBook search options have been moved to<br><b>PhoneBook Search</b> (the Options button beside "
           "Search for).</i>"),
        tr("<i>PhoneBook printing options have been moved to<br><b>File &gt; Print</b> (when printing a PhoneBook "
           "view).</i>")};
    for (const QString &note : notes) {
        auto *label = new QLabel(note, page);
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch();
    return page;
}
