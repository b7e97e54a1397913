#include "printing/ui/dialogprint.h"

#include "platform/settingspaths.h"
#include "printing/pagesetup.h"
#include "printing/ui/dialogheaderfooter.h"
#include "printing/ui/printsubdialogs.h"
#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const kModeGroups[] = {"Notepad", "Calendar", "Phone"};

QLabel *rightAligned(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace

DialogPrint::DialogPrint(LarkDocument *document, int mode, QWidget *parent, const Host *host)
    : QDialog(parent)
    , m_document(document)
    , m_mode(mode == CalendarMode || mode == PhoneBookMode ? mode : NotepadMode)
{
    const char *const titles[] = {QT_TR_NOOP("Print Notepad"), QT_TR_NOOP("Print Calendar View"),
                                  QT_TR_NOOP("Print PhoneBook View")};
    setWindowTitle(tr(titles[m_mode]));
    setMinimumSize(370, 440);
    if (host) {
        m_host = *host;
        m_hasHost = true;
        m_phone = host->phoneOptions;
    }
    buildCommon();
    loadSettings();
    connect(this, &QDialog::accepted, this, &DialogPrint::saveSettings);
}

DialogPrint::~DialogPrint() = default;

QString DialogPrint::settingsPath()
{
    return settingsFileInConfigFolder(QStringLiteral("_print.ini"));
}

void DialogPrint::buildCommon()
{
    setStyleSheet(QStringLiteral(
        "QGroupBox { padding: 2px; margin-top: 12px; }QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
    auto *main = new QVBoxLayout(this);
    main->setSpacing(4);

    auto *grid = new QGridLayout;
    m_printer = new QComboBox(this);
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    m_printersAvailable = !printers.isEmpty();
    if (m_printersAvailable) {
        const QString defaultName = QPrinterInfo::defaultPrinterName();
        for (const QPrinterInfo &p : printers)
            m_printer->addItem(p.printerName());
        const int index = m_printer->findText(defaultName, Qt::MatchExactly);
        if (index >= 0)
            m_printer->setCurrentIndex(index);
    } else {
        m_printer->addItem(tr("<no printers available>"));
    }
    grid->addWidget(rightAligned(tr("Printer:"), this), 0, 0);
    grid->addWidget(m_printer, 0, 1, 1, 2);

    m_page = new QComboBox(this);
    m_setupButton = new QPushButton(tr("Setup..."), this);
    m_setupButton->setAutoDefault(false);
    fillPageList();
    grid->addWidget(rightAligned(tr("Page:"), this), 1, 0);
    grid->addWidget(m_page, 1, 1);
    grid->addWidget(m_setupButton, 1, 2);
    connect(m_setupButton, &QPushButton::clicked, this, &DialogPrint::onPageSetup);

    if (m_mode == CalendarMode) {
        m_format = new QComboBox(this);
        m_format->addItems({tr("Day at a Glance"), tr("Week at a Glance"), tr("Month at a Glance"),
                            tr("Year at a Glance")});
        grid->addWidget(rightAligned(tr("Format:"), this), 2, 0);
        grid->addWidget(m_format, 2, 1, 1, 2);
    }
    grid->setColumnStretch(1, 1);
    main->addLayout(grid);

    auto *tools = new QHBoxLayout;
    tools->addStretch(1);
    auto *headerFooter = new QPushButton(tr("Header/Footer..."), this);
    auto *fontButton = new QPushButton(tr("Font..."), this);
    for (QPushButton *b : {headerFooter, fontButton}) {
        b->setAutoDefault(false);
        tools->addWidget(b);
    }
    connect(headerFooter, &QPushButton::clicked, this, &DialogPrint::onHeaderFooter);
    connect(fontButton, &QPushButton::clicked, this, &DialogPrint::onFontSelect);
    if (m_mode != PhoneBookMode) {
        m_notesColumnsButton = new QPushButton(tr("Notes/Columns..."), this);
        m_notesColumnsButton->setAutoDefault(false);
        tools->addWidget(m_notesColumnsButton);
        connect(m_notesColumnsButton, &QPushButton::clicked, this, &DialogPrint::onNotesColumns);
    }
    main->addLayout(tools);

    auto *page = new QVBoxLayout;
    if (m_mode == CalendarMode)
        buildCalendarPage(page);
    else if (m_mode == PhoneBookMode)
        buildPhonePage(page);
    else
        buildNotepadPage(page);
    main->addLayout(page, 1);

    auto *copiesRow = new QHBoxLayout;
    m_copies = new QSpinBox(this);
    m_copies->setRange(1, 99);
    m_copies->setValue(1);
    m_copies->setFixedWidth(50);
    m_twoSided = new QCheckBox(tr("2-Sided"), this);
    m_reverse = new QCheckBox(tr("Reverse"), this);
    m_multiCopy = new QCheckBox(tr("Multi-Copy"), this);
    copiesRow->addWidget(new QLabel(tr("Copies:"), this));
    copiesRow->addWidget(m_copies);
    copiesRow->addWidget(m_twoSided);
    copiesRow->addWidget(m_reverse);
    copiesRow->addWidget(m_multiCopy);
    copiesRow->addStretch(1);
    main->addLayout(copiesRow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_previewButton = new QPushButton(QIcon(QStringLiteral(":/img/docprintpreview.png")), tr("Pre&view..."), this);
    m_printButton = new QPushButton(QIcon(QStringLiteral(":/img/docprint.png")), tr("&Print..."), this);
    m_pdfButton = new QPushButton(QIcon(QStringLiteral(":/img/docpdf.png")), tr("Export &PDF..."), this);
    m_cancelButton = new QPushButton(tr("&Cancel"), this);
    for (QPushButton *b : {m_previewButton, m_printButton, m_pdfButton, m_cancelButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    m_printButton->setDefault(true);
    m_printButton->setEnabled(m_printersAvailable);
    connect(m_previewButton, &QPushButton::clicked, this, &DialogPrint::onPreview);
    connect(m_printButton, &QPushButton::clicked, this, [this] { finish(Print); });
    connect(m_pdfButton, &QPushButton::clicked, this, [this] { finish(ExportPdf); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    main->addLayout(buttons);
}

void DialogPrint::buildCalendarPage(QVBoxLayout *layout)
{
    auto *range = new QGroupBox(tr("Date Range"), this);
    auto *rangeRow = new QHBoxLayout(range);
    m_from = new KwDateEdit;
    m_to = new KwDateEdit;
    m_from->setDate(QDate::currentDate());
    m_to->setDate(QDate::currentDate());
    rangeRow->addWidget(new QLabel(tr("From:"), range));
    rangeRow->addWidget(m_from);
    rangeRow->addWidget(new QLabel(tr("To:"), range));
    rangeRow->addWidget(m_to);
    layout->addWidget(range);

    auto *sections = new QGroupBox(tr("Sections"), this);
    auto *sectionsColumn = new QVBoxLayout(sections);
    m_bothSections = new QRadioButton(tr("Appointments && Ticklers"), sections);
    m_appointmentsOnly = new QRadioButton(tr("Appointments"), sections);
    m_ticklersOnly = new QRadioButton(tr("Ticklers"), sections);
    m_bothSections->setChecked(true);
    for (QRadioButton *b : {m_bothSections, m_appointmentsOnly, m_ticklersOnly})
        sectionsColumn->addWidget(b);
    layout->addWidget(sections);

    auto *options = new QGroupBox(tr("Options"), this);
    auto *optionsColumn = new QVBoxLayout(options);
    m_groupSummary = new QCheckBox(tr("Print Group Calendar In Summary"), options);
    optionsColumn->addWidget(m_groupSummary);
    layout->addWidget(options);
    layout->addStretch(1);
    connect(m_format, &QComboBox::currentIndexChanged, this, &DialogPrint::updateDateRange);
}

void DialogPrint::buildNotepadPage(QVBoxLayout *layout)
{
    auto *range = new QGroupBox(tr("Range:"), this);
    auto *rangeColumn = new QVBoxLayout(range);
    m_allItems = new QRadioButton(tr("Print All Items"), range);
    m_selectedItems = new QRadioButton(tr("Print Selected Items && Subs Only"), range);
    m_allItems->setChecked(true);
    rangeColumn->addWidget(m_allItems);
    rangeColumn->addWidget(m_selectedItems);
    layout->addWidget(range);

    auto *items = new QGroupBox(tr("Item Options:"), this);
    auto *itemGrid = new QGridLayout(items);
    m_toLevel = new QCheckBox(tr("Print Items Only to Level:"), items);
    m_level = new QSpinBox(items);
    m_level->setRange(1, 9);
    m_level->setValue(1);
    m_level->setEnabled(false);
    m_skipHidden = new QCheckBox(tr("Skip Hidden Sub Items"), items);
    m_printIcons = new QCheckBox(tr("Print Item Icons"), items);
    m_printIcons->setChecked(true);
    itemGrid->addWidget(m_toLevel, 0, 0);
    itemGrid->addWidget(m_level, 0, 1);
    itemGrid->addWidget(m_skipHidden, 1, 0);
    itemGrid->addWidget(m_printIcons, 1, 1);
    connect(m_toLevel, &QCheckBox::toggled, m_level, &QWidget::setEnabled);
    layout->addWidget(items);

    auto *columns = new QGroupBox(tr("Columns:"), this);
    auto *columnGrid = new QGridLayout(columns);
    m_printColumns = new QCheckBox(tr("Print Columns"), columns);
    m_skipMinimized = new QCheckBox(tr("Skip Minimized Columns"), columns);
    m_skipMinimized->setChecked(true);
    m_customColumns = new QCheckBox(tr("Custom Columns:"), columns);
    m_columnsButton = new QPushButton(tr("Columns..."), columns);
    m_columnsButton->setAutoDefault(false);
    m_columnsButton->setEnabled(false);
    columnGrid->addWidget(m_printColumns, 0, 0);
    columnGrid->addWidget(m_skipMinimized, 0, 1);
    columnGrid->addWidget(m_customColumns, 1, 0);
    columnGrid->addWidget(m_columnsButton, 1, 1);
    connect(m_customColumns, &QCheckBox::toggled, m_columnsButton, &QWidget::setEnabled);
    connect(m_columnsButton, &QPushButton::clicked, this, &DialogPrint::onNotesColumns);
    layout->addWidget(columns);
    layout->addStretch(1);
}

void DialogPrint::buildPhonePage(QVBoxLayout *layout)
{
    layout->setSpacing(4);
    auto *range = new QGroupBox(tr("Range"), this);
    auto *rangeColumn = new QVBoxLayout(range);
    m_phoneEntire = new QRadioButton(tr("Entire PhoneBook"), range);
    m_phoneInView = new QRadioButton(tr("All Items Currently In This View"), range);
    m_phoneSelected = new QRadioButton(tr("Selected Items Only"), range);
    m_phoneInView->setChecked(true);
    for (QRadioButton *b : {m_phoneEntire, m_phoneInView, m_phoneSelected})
        rangeColumn->addWidget(b);
    layout->addWidget(range);

    auto *sortRow = new QHBoxLayout;
    m_phoneSort = new QComboBox(this);
    m_phoneSort->addItems({tr("View's Sort"), tr("Name"), tr("Zip Code")});
    sortRow->addWidget(new QLabel(tr("Sort:"), this));
    sortRow->addWidget(m_phoneSort, 1);
    layout->addLayout(sortRow);

    m_oneNamePerArea = new QCheckBox(tr("One Name Per Print Area"), this);
    layout->addWidget(m_oneNamePerArea);

    auto *styleRow = new QHBoxLayout;
    m_phoneStyle = new QComboBox(this);
    m_phoneStyle->addItems({tr("Names and Addresses Only"), tr("All Fields"), tr("Custom...")});
    styleRow->addWidget(new QLabel(tr("Style:"), this));
    styleRow->addWidget(m_phoneStyle, 1);
    layout->addLayout(styleRow);

    auto *address = new QGroupBox(tr("Address Printing"), this);
    auto *addressColumn = new QVBoxLayout(address);
    m_newPagePerLetter = new QCheckBox(tr("New page at start of each letter"), address);
    m_swapNames = new QCheckBox(tr("Switch \"Lastname, Firstname\" to \"Firstname Lastname\""), address);
    m_bothAddresses = new QCheckBox(tr("Print both Home and Business addresses"), address);
    for (QCheckBox *b : {m_newPagePerLetter, m_swapNames, m_bothAddresses})
        addressColumn->addWidget(b);
    layout->addWidget(address);

    auto *notes = new QGroupBox(tr("Print Outline Notes"), this);
    auto *notesColumn = new QVBoxLayout(notes);
    auto *levelRow = new QHBoxLayout;
    m_phoneLimit = new QCheckBox(tr("Print Items Only to Level:"), notes);
    m_phoneLevel = new QSpinBox(notes);
    m_phoneLevel->setRange(1, 9);
    m_phoneLevel->setFixedWidth(40);
    levelRow->addWidget(m_phoneLimit);
    levelRow->addWidget(m_phoneLevel);
    levelRow->addStretch(1);
    notesColumn->addLayout(levelRow);
    m_phoneSkipHidden = new QCheckBox(tr("Skip Hidden Sub Items"), notes);
    m_phonePrintIcons = new QCheckBox(tr("Print Item Icons"), notes);
    notesColumn->addWidget(m_phoneSkipHidden);
    notesColumn->addWidget(m_phonePrintIcons);
    connect(m_phoneLimit, &QCheckBox::toggled, m_phoneLevel, &QWidget::setEnabled);
    layout->addWidget(notes);

    auto *buttonRow = new QHBoxLayout;
    auto *labels = new QPushButton(tr("Manage Custom Labels..."), this);
    auto *returnAddress = new QPushButton(tr("Return Address..."), this);
    for (QPushButton *b : {labels, returnAddress}) {
        b->setAutoDefault(false);
        buttonRow->addWidget(b);
    }
    buttonRow->addStretch(1);
    connect(labels, &QPushButton::clicked, this, &DialogPrint::onManageLabels);
    connect(returnAddress, &QPushButton::clicked, this, &DialogPrint::onReturnAddress);
    layout->addLayout(buttonRow);

    // The controls show the options as they are now; loading may change them.
    m_newPagePerLetter->setChecked(m_phone.newPagePerLetter);
    m_swapNames->setChecked(m_phone.swapNames);
    m_bothAddresses->setChecked(m_phone.bothAddresses);
    m_phoneLimit->setChecked(m_phone.limitLevel);
    m_phoneLevel->setValue(m_phone.maxLevel);
    m_phoneLevel->setEnabled(m_phone.limitLevel);
    m_phoneSkipHidden->setChecked(m_phone.skipHidden);
    m_phonePrintIcons->setChecked(m_phone.printIcons);
}

void DialogPrint::fillPageList()
{
    m_page->clear();
    const QList<PageSetup> setups = m_hasHost && m_host.pageSetups ? m_host.pageSetups() : QList<PageSetup>();
    for (const PageSetup &s : setups)
        m_page->addItem(s.name);
    if (setups.isEmpty())
        m_page->addItem(tr("Letter, 8.5 x 11 in."));
}

void DialogPrint::loadSettings()
{
    QSettings file(settingsPath(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Common"));
    const QString printer = file.value(QStringLiteral("Printer")).toString();
    if (!printer.isEmpty() && m_printersAvailable) {
        const int index = m_printer->findText(printer, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_printer->setCurrentIndex(index);
    }
    const QString pageName = file.value(QStringLiteral("PageSetup")).toString();
    const int byName = pageName.isEmpty() ? -1 : m_page->findText(pageName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (byName >= 0) {
        m_page->setCurrentIndex(byName);
    } else {
        const int index = file.value(QStringLiteral("PageSetupIndex"), m_page->currentIndex()).toInt();
        if (index >= 0 && index < m_page->count())
            m_page->setCurrentIndex(index);
    }
    m_copies->setValue(std::clamp(file.value(QStringLiteral("Copies"), m_copies->value()).toInt(), 1, 99));
    m_twoSided->setChecked(file.value(QStringLiteral("TwoSided"), false).toBool());
    m_reverse->setChecked(file.value(QStringLiteral("ReverseOrder"), false).toBool());
    m_multiCopy->setChecked(file.value(QStringLiteral("MultipleCopiesOnPage"), false).toBool());
    const QString fontText = file.value(QStringLiteral("PrintFont")).toString();
    if (!fontText.isEmpty()) {
        QFont f = font();
        if (f.fromString(fontText))
            setFont(f);
    }
    file.endGroup();

    file.beginGroup(QStringLiteral("HeaderFooter"));
    HeaderFooterSettings &hf = m_headerFooter;
    hf.headerText = file.value(QStringLiteral("HeaderText"), hf.headerText).toString();
    hf.headerFontFamily = file.value(QStringLiteral("HeaderFontFamily"), hf.headerFontFamily).toString();
    hf.headerFontSize = file.value(QStringLiteral("HeaderFontSize"), hf.headerFontSize).toInt();
    hf.footerText = file.value(QStringLiteral("FooterText"), hf.footerText).toString();
    hf.footerFontFamily = file.value(QStringLiteral("FooterFontFamily"), hf.footerFontFamily).toString();
    hf.footerFontSize = file.value(QStringLiteral("FooterFontSize"), hf.footerFontSize).toInt();
    hf.footerPrintDate = file.value(QStringLiteral("FooterPrintDate"), hf.footerPrintDate).toBool();
    hf.footerPageNumber = file.value(QStringLiteral("FooterPageNumber"), hf.footerPageNumber).toBool();
    file.endGroup();

    file.beginGroup(QLatin1String(kModeGroups[m_mode]));
    if (m_mode == CalendarMode) {
        const int format = file.value(QStringLiteral("Format"), m_format->currentIndex()).toInt();
        if (format >= 0 && format < 4)
            m_format->setCurrentIndex(format);
        const QDate from = QDate::fromString(file.value(QStringLiteral("FromDate")).toString(), Qt::ISODate);
        const QDate to = QDate::fromString(file.value(QStringLiteral("ToDate")).toString(), Qt::ISODate);
        if (from.isValid())
            m_from->setDate(from);
        if (to.isValid())
            m_to->setDate(to);
        const int sections = file.value(QStringLiteral("Sections"), 0).toInt();
        (sections == 1 ? m_appointmentsOnly : sections == 2 ? m_ticklersOnly : m_bothSections)->setChecked(true);
    } else if (m_mode == PhoneBookMode) {
        PhonePrintOptions &p = m_phone;
        p.newPagePerLetter = file.value(QStringLiteral("NewPagePerLetter"), p.newPagePerLetter).toBool();
        p.swapNames = file.value(QStringLiteral("SwapNames"), p.swapNames).toBool();
        p.bothAddresses = file.value(QStringLiteral("BothAddresses"), p.bothAddresses).toBool();
        p.limitLevel = file.value(QStringLiteral("LimitLevel"), p.limitLevel).toBool();
        p.maxLevel = file.value(QStringLiteral("MaxLevel"), p.maxLevel).toInt();
        p.skipHidden = file.value(QStringLiteral("SkipHidden"), p.skipHidden).toBool();
        p.printIcons = file.value(QStringLiteral("PrintIcons"), p.printIcons).toBool();
        m_newPagePerLetter->setChecked(p.newPagePerLetter);
        m_swapNames->setChecked(p.swapNames);
        m_bothAddresses->setChecked(p.bothAddresses);
        m_phoneLimit->setChecked(p.limitLevel);
        m_phoneLevel->setValue(p.maxLevel);
        m_phoneLevel->setEnabled(p.limitLevel);
        m_phoneSkipHidden->setChecked(p.skipHidden);
        m_phonePrintIcons->setChecked(p.printIcons);
        const int style = file.value(QStringLiteral("Style"), m_phoneStyle->currentIndex()).toInt();
        if (style >= 0 && style < 3)
            m_phoneStyle->setCurrentIndex(style);
        m_returnAddress = file.value(QStringLiteral("ReturnAddress"), m_returnAddress).toString();
    } else {
        const std::pair<const char *, QCheckBox *> checks[] = {
            {"PrintColumns", m_printColumns},       {"SkipMinimizedColumns", m_skipMinimized},
            {"CustomColumns", m_customColumns},     {"PrintItemIcons", m_printIcons},
            {"ItemsOnlyToLevel", m_toLevel},        {"SkipHiddenSubs", m_skipHidden},
        };
        m_allItems->setChecked(file.value(QStringLiteral("PrintAllItems"), m_allItems->isChecked()).toBool());
        if (!m_allItems->isChecked())
            m_selectedItems->setChecked(true);
        for (const auto &[key, box] : checks)
            box->setChecked(file.value(QLatin1String(key), box->isChecked()).toBool());
        m_level->setValue(file.value(QStringLiteral("MaxLevel"), m_level->value()).toInt());
    }
    file.endGroup();
}

void DialogPrint::saveSettings()
{
    QSettings file(settingsPath(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Common"));
    file.setValue(QStringLiteral("Printer"), printerName());
    file.setValue(QStringLiteral("PageSetup"), m_page->currentText());
    file.setValue(QStringLiteral("PageSetupIndex"), m_page->currentIndex());
    file.setValue(QStringLiteral("Copies"), m_copies->value());
    file.setValue(QStringLiteral("TwoSided"), m_twoSided->isChecked());
    file.setValue(QStringLiteral("ReverseOrder"), m_reverse->isChecked());
    file.setValue(QStringLiteral("MultipleCopiesOnPage"), m_multiCopy->isChecked());
    file.setValue(QStringLiteral("PrintFont"), font().toString());
    file.endGroup();

    file.beginGroup(QStringLiteral("HeaderFooter"));
    const HeaderFooterSettings &hf = m_headerFooter;
    file.setValue(QStringLiteral("HeaderText"), hf.headerText);
    file.setValue(QStringLiteral("HeaderFontFamily"), hf.headerFontFamily);
    file.setValue(QStringLiteral("HeaderFontSize"), hf.headerFontSize);
    file.setValue(QStringLiteral("FooterText"), hf.footerText);
    file.setValue(QStringLiteral("FooterFontFamily"), hf.footerFontFamily);
    file.setValue(QStringLiteral("FooterFontSize"), hf.footerFontSize);
    file.setValue(QStringLiteral("FooterPrintDate"), hf.footerPrintDate);
    file.setValue(QStringLiteral("FooterPageNumber"), hf.footerPageNumber);
    file.endGroup();

    file.beginGroup(QLatin1String(kModeGroups[m_mode]));
    if (m_mode == CalendarMode) {
        file.setValue(QStringLiteral("Format"), m_format->currentIndex());
        file.setValue(QStringLiteral("FromDate"), dateText(m_from->date()));
        file.setValue(QStringLiteral("ToDate"), dateText(m_to->date()));
        file.setValue(QStringLiteral("Sections"), calendarSections());
    } else if (m_mode == PhoneBookMode) {
        file.setValue(QStringLiteral("NewPagePerLetter"), m_newPagePerLetter->isChecked());
        file.setValue(QStringLiteral("SwapNames"), m_swapNames->isChecked());
        file.setValue(QStringLiteral("BothAddresses"), m_bothAddresses->isChecked());
        file.setValue(QStringLiteral("LimitLevel"), m_phoneLimit->isChecked());
        file.setValue(QStringLiteral("MaxLevel"), m_phoneLevel->value());
        file.setValue(QStringLiteral("SkipHidden"), m_phoneSkipHidden->isChecked());
        file.setValue(QStringLiteral("PrintIcons"), m_phonePrintIcons->isChecked());
        file.setValue(QStringLiteral("Style"), m_phoneStyle->currentIndex());
        file.setValue(QStringLiteral("ReturnAddress"), m_returnAddress);
    } else {
        file.setValue(QStringLiteral("PrintAllItems"), m_allItems->isChecked());
        file.setValue(QStringLiteral("PrintColumns"), m_printColumns->isChecked());
        file.setValue(QStringLiteral("SkipMinimizedColumns"), m_skipMinimized->isChecked());
        file.setValue(QStringLiteral("CustomColumns"), m_customColumns->isChecked());
        file.setValue(QStringLiteral("PrintItemIcons"), m_printIcons->isChecked());
        file.setValue(QStringLiteral("ItemsOnlyToLevel"), m_toLevel->isChecked());
        file.setValue(QStringLiteral("MaxLevel"), m_level->value());
        file.setValue(QStringLiteral("SkipHiddenSubs"), m_skipHidden->isChecked());
    }
    file.endGroup();
    file.sync();
    // The print goes on either way; the user learns that the choices are not kept.
    if (file.status() != QSettings::NoError)
        DialogMessage::warning(this, windowTitle(),
                               tr("Could not save the print settings to %1.")
                                   .arg(DialogMessage::escaped(QDir::toNativeSeparators(settingsPath()))),
                               DialogMessage::Ok);
}

void DialogPrint::finish(Result result)
{
    m_result = result;
    accept();
}

void DialogPrint::setCalendarAnchor(const QDate &anchor, int format)
{
    if (!anchor.isValid())
        return;
    m_calendarAnchor = anchor;
    m_anchorSet = true;
    if (m_format && format >= 0 && format < m_format->count())
        m_format->setCurrentIndex(format);
    updateDateRange();
}

void DialogPrint::updateDateRange()
{
    if (!m_anchorSet || !m_calendarAnchor.isValid() || !m_format || !m_from || !m_to)
        return;
    const QDate a = m_calendarAnchor;
    QDate from = a;
    QDate to = a;
    switch (std::max(m_format->currentIndex(), 0)) {
    case 1:
        from = a.addDays(1 - a.dayOfWeek());
        to = a.addDays(7 - a.dayOfWeek());
        break;
    case 2:
        from = QDate(a.year(), a.month(), 1);
        to = QDate(a.year(), a.month(), a.daysInMonth());
        break;
    case 3:
        from = QDate(a.year(), 1, 1);
        to = QDate(a.year(), 12, 31);
        break;
    default: break;
    }
    m_from->setDate(from);
    m_to->setDate(to);
}

void DialogPrint::onPreview()
{
    emit previewRequested();
}

void DialogPrint::onPageSetup()
{
    const int index = m_page->currentIndex();
    if (index < 0 || !m_hasHost || !m_host.editPageSetup)
        return;
    if (!m_host.editPageSetup(index, this, m_mode == PhoneBookMode))
        return;
    fillPageList();
    if (index < m_page->count())
        m_page->setCurrentIndex(index);
}

void DialogPrint::onHeaderFooter()
{
    DialogHeaderFooter dialog(m_headerFooter, this);
    if (dialog.exec() == QDialog::Accepted)
        m_headerFooter = dialog.settings();
}

void DialogPrint::onFontSelect()
{
    QFont chosen;
    if (choosePrintFont(this, font(), &chosen))
        setFont(chosen);
}

void DialogPrint::onNotesColumns()
{
    if (m_document)
        showPrintColumnsDialog(this, m_document);
}

void DialogPrint::onManageLabels()
{
    showCustomLabelsDialog(this);
}

void DialogPrint::onReturnAddress()
{
    QString text = m_returnAddress;
    if (editReturnAddress(this, &text))
        m_returnAddress = text;
}

// ---- accessors ------------------------------------------------------------------------

QString DialogPrint::printerName() const
{
    return m_printersAvailable ? m_printer->currentText() : QString();
}

int DialogPrint::pageSetupIndex() const
{
    return m_page ? m_page->currentIndex() : -1;
}

int DialogPrint::copies() const
{
    return m_copies->value();
}

int DialogPrint::calendarFormat() const
{
    return m_format ? std::max(m_format->currentIndex(), 0) : 0;
}

QDate DialogPrint::fromDate() const
{
    return m_from ? m_from->date() : QDate();
}

QDate DialogPrint::toDate() const
{
    return m_to ? m_to->date() : QDate();
}

int DialogPrint::calendarSections() const
{
    if (m_appointmentsOnly && m_appointmentsOnly->isChecked())
        return 1;
    if (m_ticklersOnly && m_ticklersOnly->isChecked())
        return 2;
    return 0;
}

bool DialogPrint::printAllItems() const
{
    return !m_allItems || m_allItems->isChecked();
}

bool DialogPrint::itemsOnlyToLevel() const
{
    return m_toLevel && m_toLevel->isChecked();
}

int DialogPrint::maxLevel() const
{
    return m_level ? m_level->value() : 1;
}

bool DialogPrint::skipHiddenSubs() const
{
    return m_skipHidden && m_skipHidden->isChecked();
}

bool DialogPrint::printItemIcons() const
{
    return !m_printIcons || m_printIcons->isChecked();
}

bool DialogPrint::printColumns() const
{
    return m_printColumns && m_printColumns->isChecked();
}

int DialogPrint::phoneStyle() const
{
    return m_phoneStyle ? std::max(m_phoneStyle->currentIndex(), 0) : 0;
}

bool DialogPrint::newPagePerLetter() const
{
    return m_newPagePerLetter ? m_newPagePerLetter->isChecked() : m_phone.newPagePerLetter;
}

bool DialogPrint::phoneLimitLevel() const
{
    return m_phoneLimit ? m_phoneLimit->isChecked() : m_phone.limitLevel;
}

int DialogPrint::phoneMaxLevel() const
{
    return m_phoneLevel ? m_phoneLevel->value() : m_phone.maxLevel;
}

bool DialogPrint::phonePrintIcons() const
{
    return m_phonePrintIcons ? m_phonePrintIcons->isChecked() : m_phone.printIcons;
}

bool DialogPrint::twoSided() const
{
    return m_twoSided->isChecked();
}

bool DialogPrint::reverseOrder() const
{
    return m_reverse->isChecked();
}

bool DialogPrint::multipleCopiesOnPage() const
{
    return m_multiCopy->isChecked();
}

bool DialogPrint::customColumns() const
{
    return m_customColumns && m_customColumns->isChecked();
}

bool DialogPrint::skipMinimizedColumns() const
{
    return m_skipMinimized && m_skipMinimized->isChecked();
}

bool DialogPrint::swapNames() const
{
    return m_swapNames ? m_swapNames->isChecked() : m_phone.swapNames;
}

bool DialogPrint::bothAddresses() const
{
    return m_bothAddresses ? m_bothAddresses->isChecked() : m_phone.bothAddresses;
}

bool DialogPrint::phoneSkipHidden() const
{
    return m_phoneSkipHidden ? m_phoneSkipHidden->isChecked() : m_phone.skipHidden;
}
