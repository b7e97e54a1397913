/*
 * Shows the program's options on a set of tabbed pages and writes them back when the dialog is
 * accepted. Page builders read the host's options once and keep the controls in members;
 * applyChanges later reads those members, copies them into the same options object and tells the
 * host to put each group into effect. Because it reads controls from all over the dialog without
 * testing them for null, every page must be built up front, even one the user never opens. Edits
 * live only in the controls until then, except for the suppressed dialogs, which are restored
 * through the host at once.
 */
#include "settings/dialogs/dialogoptions.h"

#include "holidays/holidayengine.h"
#include "platform/settingspaths.h"
#include "settings/dialogs/clockformattext.h"
#include "settings/dialogs/optionshost.h"
#include "settings/options.h"
#include "widgets/larktabwidget.h"
#include "widgets/durationpicker.h"
#include "widgets/inputdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A combo box entry: the caption shown and the code stored.
struct CodeItem
{
    // The caption is kept untranslated, since these tables are filled before a translation can be
    // chosen; fillCodeCombo translates it in the "DialogOptions" context, which must match the one
    // in the tables.
    const char *caption;
    const char *code;
};

// The codes are what the options store, so renaming one would make an already stored choice
// unknown and show it as the first entry, English.
const CodeItem kLanguages[] = {{QT_TRANSLATE_NOOP("DialogOptions", "English"), "en"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "Chinese"), "cn"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "French"), "fr"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "German"), "de"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "Hebrew"), "he"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "Japanese"), "jp"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "Korean"), "ko"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "Portuguese"), "pt"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "Spanish"), "es"},
                               {QT_TRANSLATE_NOOP("DialogOptions", "Ukrainian"), "uk"}};

// Here "off" is a code like the others: it is stored as the spelling language and needs no flag of
// its own.
const CodeItem kDictionaries[] = {{QT_TRANSLATE_NOOP("DialogOptions", "English"), "en"},
                                  {QT_TRANSLATE_NOOP("DialogOptions", "German"), "de"},
                                  {QT_TRANSLATE_NOOP("DialogOptions", "Spanish"), "es"},
                                  {QT_TRANSLATE_NOOP("DialogOptions", "French"), "fr"},
                                  {QT_TRANSLATE_NOOP("DialogOptions", "Off (no dictionary)"), "off"}};

// Fills the combo box and selects the entry whose code is `current` exactly, else the
// first: an unknown stored code is replaced by that entry's on OK.
template<size_t N>
void fillCodeCombo(QComboBox *combo, const CodeItem (&items)[N], const QString &current)
{
    // The code travels as item data, so saving reads currentData and does not depend on the
    // translated caption or the position in the list.
    for (const CodeItem &item : items)
        combo->addItem(QCoreApplication::translate("DialogOptions", item.caption), QLatin1String(item.code));
    // findData gives -1 for an unknown code. Passed on as it is, that would leave nothing selected
    // and an empty code to store on OK.
    combo->setCurrentIndex(qMax(0, combo->findData(current)));
}

QLabel *smallNote(const QString &text, const char *styleSheet, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QLatin1String(styleSheet));
    return label;
}

QCheckBox *checkBox(const QString &text, bool checked, QWidget *parent)
{
    // The tick is set before a caller can connect to the box, so filling in the stored value sets
    // off no handler.
    auto *box = new QCheckBox(text, parent);
    box->setChecked(checked);
    return box;
}

// Spin boxes of the backup row take just the room their numbers need.
void fitSpinBox(QSpinBox *spin)
{
    // The size hint depends on the range and suffix, so call this after both are set. A hint of 58
    // gives a width of 48; a hint of 45 is held at 40.
    spin->setFixedWidth(qMax(40, spin->sizeHint().width() - 10));
}

} // namespace

DialogOptions::DialogOptions(OptionsHost &host, int tabIndex, int subTabIndex, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
{
    setWindowTitle(tr("Options"));
    resize(640, 480);
    // The pages were laid out for Segoe UI at 8 points; without it Arial comes
    // closest, and Qt substitutes what it has when neither is installed.
    QFont dialogFont(QStringLiteral("Segoe UI"), 8);
    if (!dialogFont.exactMatch())
        dialogFont = QFont(QStringLiteral("Arial"), 8);
    setFont(dialogFont);

    // Build the pages before the dialog can be accepted: applyChanges reads the controls they
    // create.
    buildPages(tabIndex, subTabIndex);
    // Only acceptance is connected. Rejecting the dialog never reaches applyChanges, so the edits
    // vanish with the controls.
    connect(this, &QDialog::accepted, this, [this] { applyChanges(); });
}

DialogOptions::~DialogOptions() = default;

bool DialogOptions::isPortableMode()
{
    return isPortableApplicationDir(QCoreApplication::applicationDirPath());
}

void DialogOptions::buildPages(int tabIndex, int subTabIndex)
{
    // The Calendar page always opens on its first sub-page.
    Q_UNUSED(subTabIndex);
    auto *outer = new QVBoxLayout(this);
    m_tabs = new LarkTabWidget(this);
    outer->addWidget(m_tabs, 1);

    // Pages are looked up by their number and not by tab position, so the tabs can be reordered by
    // moving these calls without touching any caller. A title is only shown and identifies
    // nothing.
    const auto add = [this](int number, QWidget *page, const QString &title) {
        m_pages.insert(number, page);
        m_tabs->addTab(page, title);
    };
    add(General, buildGeneralPage(), tr("General"));
    add(Backup, buildBackupPage(), tr("Backup"));
    add(Display, buildDisplayPage(), tr("Display"));
    add(Tooltips, buildTooltipsPage(), tr("Tooltips"));
    // The Scripting page is built first but sits after Spelling.
    QWidget *scripting = buildScriptingPage();
    add(Spelling, buildSpellingPage(), tr("Spelling"));
    add(Scripting, scripting, tr("Scripting"));
    add(Colors, buildColorsPage(), tr("Colors"));
    add(Calendar, buildCalendarPage(), tr("Calendar"));
    add(PhoneBook, buildPhoneBookPage(), tr("PhoneBook"));

    // Callers name pages by number; a number without a page leaves the first one open.
    if (QWidget *wanted = m_pages.value(tabIndex))
        m_tabs->setCurrentWidget(wanted);

    addOkCancelButtons(this, outer);
}

QWidget *DialogOptions::buildGeneralPage()
{
    // The reference is read only while the page is built; the controls do not follow later changes
    // to the options.
    const LarkOptions &o = m_host.options();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *languageGroup = new QGroupBox(tr("Language *"), page);
    auto *languageRow = new QHBoxLayout(languageGroup);
    m_language = new QComboBox(languageGroup);
    m_language->setObjectName(QStringLiteral("languageCombo"));
    fillCodeCombo(m_language, kLanguages, o.language);
    languageRow->addWidget(m_language, 1);
    layout->addWidget(languageGroup);

    auto *startupGroup = new QGroupBox(tr("On Startup *"), page);
    auto *startupRow = new QVBoxLayout(startupGroup);
    m_startMinimized = checkBox(tr("Start minimized *"), o.startupMinimized, startupGroup);
    startupRow->addWidget(m_startMinimized);
    layout->addWidget(startupGroup);

    auto *trayGroup = new QGroupBox(tr("System Tray"), page);
    auto *trayRow = new QHBoxLayout(trayGroup);
    m_showTray = checkBox(tr("Show tray icon"), o.showTrayIcon, trayGroup);
    m_minimizeToTray = checkBox(tr("Minimize to tray"), o.minimizeToTray, trayGroup);
    m_closeToTray = checkBox(tr("Close to tray"), o.closeToTray, trayGroup);
    // Without the icon the two behaviours cannot apply; their ticks stay for when it
    // comes back, but they are stored as off.
    m_minimizeToTray->setEnabled(o.showTrayIcon);
    m_closeToTray->setEnabled(o.showTrayIcon);
    // The toggled signal comes only when the tick changes, so the starting state had to be set by
    // hand above.
    connect(m_showTray, &QCheckBox::toggled, m_minimizeToTray, &QWidget::setEnabled);
    connect(m_showTray, &QCheckBox::toggled, m_closeToTray, &QWidget::setEnabled);
    trayRow->addWidget(m_showTray);
    trayRow->addWidget(m_minimizeToTray);
    trayRow->addWidget(m_closeToTray);
    trayRow->addStretch();
    layout->addWidget(trayGroup);

    // Where the options really lie: beside the program when its marker file is there,
    // else in the per-user folder.
    const bool portable = isPortableMode();
    // The heading, the note and the folder all follow from this one test, so they cannot
    // contradict each other. The storage group only informs, and applyChanges takes nothing from
    // it.
    const QString folder = portable ? QCoreApplication::applicationDirPath() : settingsDirectory();
    auto *storageGroup = new QGroupBox(portable ? tr("USB Mode") : tr("Installed Mode"), page);
    storageGroup->setObjectName(QStringLiteral("storageGroup"));
    auto *storageLayout = new QVBoxLayout(storageGroup);
    storageLayout->addWidget(portable ? smallNote(tr("larkspan.ini detected in the application folder"),
                                                  "color: green; font-size: 10px; font-weight: bold;", storageGroup)
                                      : smallNote(tr("Settings are stored in:"), "color: gray; font-size: 10px;",
                                                  storageGroup));
    auto *folderRow = new QHBoxLayout;
    auto *folderEdit = new QLineEdit(QDir::toNativeSeparators(folder), storageGroup);
    folderEdit->setObjectName(QStringLiteral("storageFolder"));
    folderEdit->setReadOnly(true);
    // A line edit puts its cursor at the end of the text it is given; moving it to 0 shows the
    // start of a long path.
    folderEdit->setCursorPosition(0);
    folderEdit->setMinimumWidth(120);
    // A long path scrolls inside the field instead of widening the dialog.
    folderEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    folderRow->addWidget(folderEdit, 1);
    auto *openFolder = new QPushButton(storageGroup);
    openFolder->setObjectName(QStringLiteral("openStorageFolder"));
    openFolder->setIcon(QIcon(QStringLiteral(":/img/fileopen.png")));
    openFolder->setToolTip(tr("Open folder in Explorer"));
    openFolder->setFixedWidth(36);
    // The folder is captured by value because the local variable is gone by the time the button is
    // clicked.
    connect(openFolder, &QPushButton::clicked, this,
            [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    folderRow->addWidget(openFolder);
    storageLayout->addLayout(folderRow);
    layout->addWidget(storageGroup);

    layout->addStretch();
    layout->addWidget(smallNote(tr("* requires restart"), "color: gray; font-size: 10px;", page));
    return page;
}

QWidget *DialogOptions::buildBackupPage()
{
    // One stored number drives two controls here: an interval of 0 means no automatic backup, and
    // a positive one is the number of minutes. applyChanges joins the tick and the minutes into
    // that number again.
    const LarkOptions &o = m_host.options();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *group = new QGroupBox(tr("Backup"), page);
    auto *groupLayout = new QVBoxLayout(group);

    m_backupOnClose = checkBox(tr("Backup on file close"), o.backupOnClose, group);
    groupLayout->addWidget(m_backupOnClose);

    auto *row = new QHBoxLayout;
    m_autoBackup = checkBox(tr("Auto-backup every"), o.backupInterval > 0, group);
    m_autoBackup->setToolTip(tr("Auto-backup all files every …"));
    m_backupMinutes = new QSpinBox(group);
    m_backupMinutes->setObjectName(QStringLiteral("backupMinutes"));
    // The range must come before the value. A new spin box stops at 99, so a stored 110 would be
    // cut down if it were set first.
    m_backupMinutes->setRange(1, 120);
    m_backupMinutes->setSuffix(tr(" min"));
    // With automatic backup off, 15 is offered as the starting value, and ticking the box and
    // pressing OK stores it. A stored 200 is shown as 120 and is saved as 120 on OK.
    m_backupMinutes->setValue(o.backupInterval > 0 ? o.backupInterval : 15);
    m_backupMinutes->setEnabled(o.backupInterval > 0);
    fitSpinBox(m_backupMinutes);
    connect(m_autoBackup, &QCheckBox::toggled, m_backupMinutes, &QWidget::setEnabled);
    m_backupKeep = new QSpinBox(group);
    m_backupKeep->setObjectName(QStringLiteral("backupKeep"));
    m_backupKeep->setRange(1, 20);
    m_backupKeep->setValue(o.backupKeepCount); // clamped into the range by the box
    fitSpinBox(m_backupKeep);
    row->addWidget(m_autoBackup);
    row->addWidget(m_backupMinutes);
    row->addSpacing(12);
    row->addWidget(new QLabel(tr("Keep"), group));
    row->addWidget(m_backupKeep);
    row->addWidget(new QLabel(tr("backup(s)"), group));
    row->addStretch();
    groupLayout->addLayout(row);

    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget *DialogOptions::buildDisplayPage()
{
    // The clock text field is the one source for the stored format. The presets menu and the two
    // am/pm boxes only rewrite its text, and applyChanges reads nothing but the field.
    const LarkOptions &o = m_host.options();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *statusGroup = new QGroupBox(tr("Status Bar"), page);
    auto *statusForm = new QFormLayout(statusGroup);
    auto *clockRow = new QHBoxLayout;
    m_clockFormat = new QLineEdit(o.clockFormat, statusGroup);
    m_clockFormat->setObjectName(QStringLiteral("clockFormat"));
    m_clockFormat->setPlaceholderText(tr("The language's own date and time"));
    clockRow->addWidget(m_clockFormat, 1);
    auto *presetsButton = new QPushButton(QStringLiteral("..."), statusGroup);
    presetsButton->setObjectName(QStringLiteral("clockFormatPresets"));
    presetsButton->setFixedWidth(24);
    clockRow->addWidget(presetsButton);
    statusForm->addRow(tr("Status bar date/time:"), clockRow);

    // Each format is shown with how it renders now, so the user sees what it means.
    auto *presets = new QMenu(presetsButton);
    presets->setObjectName(QStringLiteral("clockFormatMenu"));
    // The time is taken once, so all samples in the menu show the same moment, the one at which
    // the dialog was built.
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &format : clockFormatPresets()) {
        QAction *choice = presets->addAction(QStringLiteral("%1   (%2)").arg(format, now.toString(format)));
        // The caption also carries the sample in brackets, so the bare format is kept as data; the
        // handler below must use the data and not the caption.
        choice->setData(format);
    }
    connect(presets, &QMenu::triggered, this,
            [this](QAction *choice) { m_clockFormat->setText(choice->data().toString()); });
    // The menu belongs to the button, so both pointers captured here live and die together.
    connect(presetsButton, &QPushButton::clicked, this, [presetsButton, presets] {
        presets->popup(presetsButton->mapToGlobal(presetsButton->rect().bottomLeft()));
    });

    // These two boxes are not members, as their ticks are never stored: they are worked out from
    // the format each time the dialog is built.
    auto *lowercase = checkBox(tr("Lowercase (am/pm)"), clockFormatIsLowercase(o.clockFormat), statusGroup);
    auto *singleLetter = checkBox(tr("Single letter (A/P)"), clockFormatIsSingleLetter(o.clockFormat), statusGroup);
    connect(lowercase, &QCheckBox::toggled, this,
            [this](bool on) { m_clockFormat->setText(clockFormatWithLowercase(m_clockFormat->text(), on)); });
    // The lowercase box is asked at the moment of the click, since its state decides which marker
    // is looked for. With it ticked, "h:mm ap" becomes "h:mm a" on ticking and "h:mm ap" again on
    // unticking.
    connect(singleLetter, &QCheckBox::toggled, this, [this, lowercase](bool on) {
        m_clockFormat->setText(clockFormatWithSingleLetter(m_clockFormat->text(), on, lowercase->isChecked()));
    });
    statusForm->addRow(QString(), lowercase);
    statusForm->addRow(QString(), singleLetter);
    layout->addWidget(statusGroup);

    auto *fontGroup = new QGroupBox(tr("Font Menu"), page);
    auto *fontForm = new QFormLayout(fontGroup);
    // parseDefaultFontList splits at the commas and trims the blanks, so an untouched field gives
    // back the same list, as long as no family name holds a comma.
    m_defaultFonts = new QLineEdit(o.standardFonts.join(QStringLiteral(", ")), fontGroup);
    m_defaultFonts->setObjectName(QStringLiteral("defaultFonts"));
    m_defaultFonts->setPlaceholderText(tr("Arial, Times New Roman, Courier New"));
    fontForm->addRow(tr("Default fonts:"), m_defaultFonts);
    layout->addWidget(fontGroup);

    auto *dialogsGroup = new QGroupBox(tr("Dialogs"), page);
    auto *dialogsRow = new QHBoxLayout(dialogsGroup);
    m_suppressedLabel = new QLabel(dialogsGroup);
    m_suppressedLabel->setObjectName(QStringLiteral("suppressedDialogs"));
    m_restoreAll = new QPushButton(tr("Restore All"), dialogsGroup);
    dialogsRow->addWidget(m_suppressedLabel, 1);
    dialogsRow->addWidget(m_restoreAll);
    // Acts at once and is saved at once: a later Cancel does not suppress them again.
    connect(m_restoreAll, &QPushButton::clicked, this, [this] {
        // Restore first, then count again: the label and button show what the host reports after
        // the change.
        m_host.restoreSuppressedDialogs();
        showSuppressedCount();
    });
    // Needs the label and the button, so it comes after both have been created.
    showSuppressedCount();
    layout->addWidget(dialogsGroup);

    layout->addStretch();
    return page;
}

void DialogOptions::showSuppressedCount()
{
    // The number is asked of the host each time and not kept here, so it cannot go stale. At 0 the
    // button is disabled, as there is nothing left to restore.
    const int count = m_host.suppressedDialogCount();
    m_suppressedLabel->setText(count > 0 ? tr("%1 dialog(s) suppressed").arg(count) : tr("No suppressed dialogs"));
    m_restoreAll->setEnabled(count > 0);
}

QWidget *DialogOptions::buildTooltipsPage()
{
    const LarkOptions &o = m_host.options();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *tips = new QGroupBox(tr("Tooltips"), page);
    auto *tipsLayout = new QVBoxLayout(tips);
    // These four and the two suffix boxes below are independent of each other: none enables or
    // disables another, and applyChanges copies all six before a single push to the views.
    m_tipFolder = checkBox(tr("Folder Tooltip"), o.tipFolder, tips);
    m_tipNotepad = checkBox(tr("Notepad Tooltip"), o.tipNotepad, tips);
    m_tipFollowCursor = checkBox(tr("Follow Cursor Tooltip"), o.tipFollowCursor, tips);
    m_tipCalendar = checkBox(tr("Calendar Tooltip"), o.tipCalendar, tips);
    for (QCheckBox *box : {m_tipFolder, m_tipNotepad, m_tipFollowCursor, m_tipCalendar})
        tipsLayout->addWidget(box);
    layout->addWidget(tips);

    auto *suffix = new QGroupBox(tr("Suffix"), page);
    auto *suffixLayout = new QVBoxLayout(suffix);
    m_tipFolderType = checkBox(tr("Folder Type"), o.tipFolderType, suffix);
    m_tipItemCount = checkBox(tr("Folder Item Count"), o.tipItemCount, suffix);
    suffixLayout->addWidget(m_tipFolderType);
    suffixLayout->addWidget(m_tipItemCount);
    layout->addWidget(suffix);

    layout->addStretch();
    return page;
}

QWidget *DialogOptions::buildSpellingPage()
{
    const LarkOptions &o = m_host.options();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    m_spellEnabled = checkBox(tr("Check spelling as you type"), o.spellEnabled, page);
    layout->addWidget(m_spellEnabled);

    auto *dictionary = new QGroupBox(tr("Dictionary"), page);
    auto *row = new QHBoxLayout(dictionary);
    row->addWidget(new QLabel(tr("Language:"), dictionary));
    m_spellLanguage = new QComboBox(dictionary);
    m_spellLanguage->setObjectName(QStringLiteral("spellLanguageCombo"));
    fillCodeCombo(m_spellLanguage, kDictionaries, o.spellLanguage);
    // Disabling the list only blocks input. Its selection is still read on OK, so the chosen
    // dictionary is remembered while spell checking is off.
    m_spellLanguage->setEnabled(o.spellEnabled);
    connect(m_spellEnabled, &QCheckBox::toggled, m_spellLanguage, &QWidget::setEnabled);
    row->addWidget(m_spellLanguage, 1);
    layout->addWidget(dictionary);

    auto *note = new QLabel(tr("No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or "
                               "Chinese. Spell checking is turned off for those."),
                            page);
    note->setWordWrap(true);
    // A disabled label is drawn greyed, which sets the note apart from the settings; it has no
    // input to lose.
    note->setEnabled(false);
    layout->addWidget(note);

    layout->addStretch();
    return page;
}

QWidget *DialogOptions::buildScriptingPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *group = new QGroupBox(tr("Script Security"), page);
    auto *groupLayout = new QVBoxLayout(group);
    // The tick has no effect while the dialog is open; scripts are governed by the stored option,
    // which is written on OK.
    m_allowProcessLaunch = checkBox(tr("Allow scripts to launch external programs (lk.start)"),
                                    m_host.options().allowScriptProcessLaunch, group);
    groupLayout->addWidget(m_allowProcessLaunch);
    auto *note = new QLabel(tr("<i>When off, scripts that try to run a process via <b>lk.start(\"cmd\")</b> are "
                               "blocked. Web links (http/https/mailto) and, when this is on, programs open only after you "
                               "confirm each one.<br>Leave this <b>off</b> "
                               "unless you trust every script in every file you open.</i>"),
                            group);
    // The format is fixed so that the markup in the text, and in its translations, is rendered
    // without relying on Qt to detect it.
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(true);
    groupLayout->addWidget(note);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

void DialogOptions::applyChanges()
{
    // Every control goes back into its option, and each change takes effect in a
    // fixed order: what a later step reads has been written by then.
    LarkOptions &o = m_host.options();

    // From here on the host's own options object is being changed, not a copy. A new option must
    // therefore be written above the host call that makes use of it, and above saveOptions in any
    // case.
    o.startupMinimized = m_startMinimized->isChecked();
    o.spellEnabled = m_spellEnabled->isChecked();
    o.spellLanguage = m_spellLanguage->currentData().toString();
    // Called once both spelling values are written, so the host finds the switch and the language
    // in step.
    m_host.applySpellSettings();

    o.showTrayIcon = m_showTray->isChecked();
    // The tray option must already hold its new value here. With the icon unticked, a ticked
    // "Minimize to tray" is stored as false, and the same goes for closing.
    o.minimizeToTray = m_minimizeToTray->isChecked() && o.showTrayIcon;
    o.closeToTray = m_closeToTray->isChecked() && o.showTrayIcon;

    // An emptied field, or one with only commas and blanks, stores an empty list.
    o.standardFonts = parseDefaultFontList(m_defaultFonts->text());

    applyColorSwatches();

    // An emptied field gives the clock back the language's own date and time
    // form; the clock never goes blank.
    o.clockFormat = m_clockFormat->text().trimmed();

    // Each day has the bit of its number, with Sunday as bit 0. Sunday and Saturday ticked give 1
    // + 64 = 65; no day ticked gives 0.
    int mask = 0;
    for (int d = 0; d < m_holidayDays.size(); ++d)
        if (m_holidayDays.at(d)->isChecked())
            mask |= 1 << d;
    o.holidayMask = mask;
    applySharedColors(true);

    o.holidayCountry = m_country->currentData().toString();
    // The host may have no engine; the country is then only stored. Otherwise the cache is cleared
    // after the country is set, so that what is computed next is based on the new one.
    if (HolidayEngine *engine = m_host.holidayEngine()) {
        engine->setCountry(o.holidayCountry);
        engine->clearCache();
    }
    // Box and option are paired by position alone. The table must keep the order in which
    // m_religions was filled and have an entry for each box, or a tick would land in the wrong
    // option or outside the table.
    bool *const religions[] = {&o.holShowChristian, &o.holShowOrthodox, &o.holShowJewish,
                               &o.holShowIslamic,   &o.holShowHindu,    &o.holShowBuddhist,
                               &o.holShowChinese,   &o.holShowShinto,   &o.holShowSikh};
    for (int i = 0; i < m_religions.size(); ++i)
        *religions[i] = m_religions.at(i)->isChecked();
    // Runs after the loop, when all the religion flags have their new values.
    m_host.applyHolidayTypes();
    applySharedColors(false);

    // Paired by position like the table above, this time with m_calDisplay in page order. A new
    // display box needs its option added at the same place here.
    bool *const display[] = {&o.calShowWeekNumbers,  &o.calShowDaysLeft,   &o.calShowZodiac,
                             &o.calShowChineseCal,   &o.calShowChineseZodiac, &o.calShowIslamicCal,
                             &o.calShowJewishCal,    &o.calShowJapaneseCal};
    for (int i = 0; i < m_calDisplay.size(); ++i)
        *display[i] = m_calDisplay.at(i)->isChecked();

    // The number is held as item data; the caption is only its wording for the user.
    o.calSlotInterval = m_slotInterval->currentData().toInt();
    o.defaultApptDuration = m_apptDuration->duration();
    o.firstDayOfWeek = m_firstDayOfWeek->currentData().toInt();

    // Turns minutes after midnight into a time of day. 510 becomes 08:30; 1440 is held at 1439, or
    // 23:59, because QTime has no 24:00 and would be invalid.
    const auto timeOf = [](int minutes) {
        minutes = qBound(0, minutes, 1439);
        return QTime(minutes / 60, minutes % 60);
    };
    // The pickers deliver a duration, used here as the distance from midnight. Both times are
    // stored before they are compared.
    o.startOfDay = timeOf(m_startOfDay->duration());
    o.endOfDay = timeOf(m_endOfDay->duration());
    // A day must end after it starts; an end at or before the start becomes an hour
    // after it, past midnight if need be.
    if (o.endOfDay <= o.startOfDay)
        o.endOfDay = o.startOfDay.addSecs(3600);

    o.allowScriptProcessLaunch = m_allowProcessLaunch->isChecked();

    o.tipFolder = m_tipFolder->isChecked();
    o.tipFolderType = m_tipFolderType->isChecked();
    o.tipItemCount = m_tipItemCount->isChecked();
    o.tipNotepad = m_tipNotepad->isChecked();
    o.tipFollowCursor = m_tipFollowCursor->isChecked();
    o.tipCalendar = m_tipCalendar->isChecked();
    // One push after all six flags, so the views do not see a half-updated set.
    m_host.pushTooltipPrefsToViews();

    o.backupOnClose = m_backupOnClose->isChecked();
    // Unticking stores 0, which the Backup page reads as off. The minutes are not kept in that
    // case, so the next dialog offers 15 again.
    o.backupInterval = m_autoBackup->isChecked() ? m_backupMinutes->value() : 0;
    o.backupKeepCount = m_backupKeep->value();
    // Follows the interval, which the timer update has to find already changed.
    m_host.updateAutoBackupTimer();

    // The new language is not written to the options here but handed to the host as a request.
    // Choosing the current language asks for nothing. If the stored code was unknown, the list
    // shows English, so OK requests "en".
    const QString language = m_language->currentData().toString();
    if (!language.isEmpty() && language != o.language)
        m_host.requestLanguageChange(language);

    // These pushes stand after the last assignment, so the views, open documents, tray and status
    // bar are all updated from the finished options.
    m_host.pushCalendarOptionsToViews();
    m_host.pushViewOptionsToOpenDocuments();
    m_host.applyTrayOptions();
    m_host.applyStatusBarOptions();
    // Saving comes last, so changes the host makes to the options during the steps above are saved
    // too.
    m_host.saveOptions();
}
