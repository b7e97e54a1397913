#include "printing/ui/dialogpagesetup.h"

#include "printing/inches.h"
#include "printing/pagesetup.h"
#include "printing/pagesetuptestpage.h"
#include "printing/ui/pagepreviewwidget.h"
#include "widgets/dialogmessage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

struct PaperSize
{
    const char *name;
    double width; // 0: no size ("Custom")
    double height;
};

// The envelopes give their long side as the width. Statement and Half Letter
// share a size: opening picks the last match, typing the first.
const PaperSize kPaperSizes[] = {
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Letter, 8.5 x 11 in."), 8.5, 11},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Legal, 8.5 x 14 in."), 8.5, 14},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Tabloid, 11 x 17 in."), 11, 17},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Ledger, 17 x 11 in."), 17, 11},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Statement, 5.5 x 8.5 in."), 5.5, 8.5},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Executive, 7.25 x 10.5 in."), 7.25, 10.5},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Half Letter, 5.5 x 8.5 in."), 5.5, 8.5},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "A3, 297 x 420 mm"), 11.693, 16.535},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "A4, 210 x 297 mm"), 8.268, 11.693},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "A5, 148 x 210 mm"), 5.827, 8.268},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "A6, 105 x 148 mm"), 4.134, 5.827},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "B4, 250 x 353 mm"), 9.843, 13.898},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "B5, 176 x 250 mm"), 6.929, 9.843},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "JIS B4, 257 x 364 mm"), 10.118, 14.331},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "JIS B5, 182 x 257 mm"), 7.165, 10.118},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Envelope #10, 4.125 x 9.5 in."), 9.5, 4.125},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Envelope #9, 3.875 x 8.875 in."), 8.875, 3.875},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Envelope DL, 110 x 220 mm"), 8.661, 4.331},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Envelope C5, 162 x 229 mm"), 9.016, 6.378},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Envelope Monarch, 3.875 x 7.5 in."), 7.5, 3.875},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Filofax Personal, 95 x 171 mm"), 3.74, 6.73},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Filofax Pocket, 81 x 120 mm"), 3.19, 4.72},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Filofax Mini, 67 x 105 mm"), 2.64, 4.13},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Folio, 8.5 x 13 in."), 8.5, 13},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Quarto, 8 x 10 in."), 8, 10},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Custom"), 0, 0},
};
constexpr int kPaperSizeCount = int(std::size(kPaperSizes));
constexpr int kCustomPaperSize = kPaperSizeCount - 1;

struct AreaPreset
{
    const char *name;
    int across; // 0: no preset ("Custom")
    int down;
    double spaceColumns;
    double spaceRows;
};

// The inch mark after a label size is the plain double quote.
const AreaPreset kAreaPresets[] = {
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Custom"), 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "1 x 1 (Full page)"), 1, 1, 0, 0},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "2 x 1 (2-up)"), 2, 1, 0, 0},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Avery 5160/5260 (1x2⅝\", 30/sht)"), 3, 10, 0.125, 0},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Avery 5161/5261 (1x4\", 20/sht)"), 2, 10, 0.125, 0},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Avery 5162/5262 (1⅓x4\", 14/sht)"), 2, 7, 0.125, 0},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Avery 5163 Shipping (2x4\", 10/sht)"), 2, 5, 0.125, 0},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Avery 5164 Shipping (3⅓x4\", 6/sht)"), 2, 3, 0.125, 0},
    {QT_TRANSLATE_NOOP("DialogPageSetup", "Avery 5267 Return (½x1¾\", 80/sht)"), 4, 20, 0.125, 0},
};

bool sameSize(const PaperSize &p, double width, double height)
{
    return p.width > 0 && std::abs(p.width - width) <= 0.01 && std::abs(p.height - height) <= 0.01;
}

// The entry of the paper-size list for a size: the first or the last match,
// else "Custom".
int paperSizeIndex(double width, double height, bool last)
{
    int found = kCustomPaperSize;
    for (int i = 0; i < kCustomPaperSize; ++i) {
        if (!sameSize(kPaperSizes[i], width, height))
            continue;
        found = i;
        if (!last)
            break;
    }
    return found;
}

TestPagePrinterSource &testPrinterSource()
{
    static TestPagePrinterSource source;
    return source;
}

std::unique_ptr<QPrinter> systemTestPrinter()
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty())
        return nullptr;
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        info = printers.first();
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QLabel *rightAligned(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

void setTestPagePrinterSource(TestPagePrinterSource source)
{
    testPrinterSource() = std::move(source);
}

DialogPageSetup::DialogPageSetup(const PageSetup &setup, bool withEnvelopes, QWidget *parent)
    : QDialog(parent)
    , m_withEnvelopes(withEnvelopes)
{
    build();
    // Filled before the reactions are connected, so none of them runs now.
    fill(setup);
    connectReactions();
}

DialogPageSetup::~DialogPageSetup()
{
    // Hiding the dialog takes the focus from a field, which then reports its
    // editing finished: no reaction may run on a dialog half torn down.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
}

void DialogPageSetup::build()
{
    setWindowTitle(tr("Page Setup"));
    setFixedSize(480, 330);
    auto lengthField = [this](int width) {
        auto *field = new QLineEdit(this);
        if (width > 0)
            field->setFixedWidth(width);
        return field;
    };

    auto *main = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    m_name = new QLineEdit(this);
    m_test = new QPushButton(tr("Test"), this);
    m_test->setFixedWidth(65);
    m_test->setAutoDefault(false);
    top->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    top->addWidget(m_name, 0, 1);
    top->addWidget(m_test, 0, 2);
    main->addLayout(top);

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    main->addLayout(columns);

    // "Edit Settings For": which page of settings shows, and what the picture marks.
    auto *sectionBox = new QGroupBox(tr("Edit Settings For"), this);
    auto *sectionGrid = new QGridLayout(sectionBox);
    m_sections = new QButtonGroup(this);
    const char *const sectionNames[] = {QT_TR_NOOP("Page size"), QT_TR_NOOP("Page margins"),
                                        QT_TR_NOOP("Print areas"), QT_TR_NOOP("Envelope address positions")};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QRadioButton(tr(sectionNames[i]), sectionBox);
        m_sections->addButton(button, i);
        sectionGrid->addWidget(button, i / 2, i % 2);
    }
    m_sections->button(PageSizeSection)->setChecked(true);
    left->addWidget(sectionBox);

    auto *paperBox = new QGroupBox(tr("Paper"), this);
    auto *paperLayout = new QVBoxLayout(paperBox);
    paperLayout->setContentsMargins(2, 0, 2, 0);
    paperLayout->setSpacing(0);
    m_pages = new QStackedWidget(paperBox);
    paperLayout->addWidget(m_pages);
    left->addWidget(paperBox);
    left->addStretch(1);

    // Page 1: paper size.
    auto *sizePage = new QWidget(m_pages);
    auto *sizeGrid = new QGridLayout(sizePage);
    m_paperSize = new QComboBox(sizePage);
    for (const PaperSize &p : kPaperSizes)
        m_paperSize->addItem(tr(p.name));
    m_width = lengthField(0);
    m_height = lengthField(0);
    m_portrait = new QRadioButton(tr("Portrait"), sizePage);
    m_landscape = new QRadioButton(tr("Landscape"), sizePage);
    m_envelope = new QCheckBox(tr("Enable envelope addresses"), sizePage);
    sizeGrid->addWidget(rightAligned(tr("Size:"), sizePage), 0, 0);
    sizeGrid->addWidget(m_paperSize, 0, 1, 1, 3);
    sizeGrid->addWidget(rightAligned(tr("Width:"), sizePage), 1, 0);
    sizeGrid->addWidget(m_width, 1, 1);
    sizeGrid->addWidget(rightAligned(tr("Height:"), sizePage), 1, 2);
    sizeGrid->addWidget(m_height, 1, 3);
    sizeGrid->addWidget(rightAligned(tr("Orientation:"), sizePage), 2, 0);
    sizeGrid->addWidget(m_portrait, 2, 1);
    sizeGrid->addWidget(m_landscape, 2, 2, 1, 2);
    sizeGrid->addWidget(m_envelope, 3, 0, 1, 4);
    sizeGrid->setRowStretch(4, 1);
    m_pages->addWidget(sizePage);

    // Page 2: margins, laid out like the sheet.
    auto *marginPage = new QWidget(m_pages);
    auto *marginRow = new QHBoxLayout(marginPage);
    auto *marginGrid = new QGridLayout;
    marginGrid->setSpacing(8);
    m_marginTop = lengthField(70);
    m_marginBottom = lengthField(70);
    m_marginLeft = lengthField(70);
    m_marginRight = lengthField(70);
    marginGrid->addWidget(rightAligned(tr("Top:"), marginPage), 0, 1);
    marginGrid->addWidget(m_marginTop, 0, 2);
    marginGrid->addWidget(rightAligned(tr("Left:"), marginPage), 1, 0);
    marginGrid->addWidget(m_marginLeft, 1, 1);
    marginGrid->addItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    marginGrid->addWidget(rightAligned(tr("Right:"), marginPage), 1, 3);
    marginGrid->addWidget(m_marginRight, 1, 4);
    marginGrid->addWidget(rightAligned(tr("Bottom:"), marginPage), 2, 1);
    marginGrid->addWidget(m_marginBottom, 2, 2);
    marginGrid->setRowStretch(3, 1);
    marginRow->addStretch(1);
    marginRow->addLayout(marginGrid);
    marginRow->addStretch(1);
    m_pages->addWidget(marginPage);

    // Page 3: print areas.
    auto *areaPage = new QWidget(m_pages);
    auto *areaForm = new QFormLayout(areaPage);
    m_preset = new QComboBox(areaPage);
    for (const AreaPreset &p : kAreaPresets)
        m_preset->addItem(tr(p.name));
    m_preset->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    areaForm->addRow(tr("Preset:"), m_preset);
    auto *counts = new QHBoxLayout;
    m_across = new QSpinBox(areaPage);
    m_across->setRange(1, 5);
    m_across->setFixedWidth(50);
    m_down = new QSpinBox(areaPage);
    m_down->setRange(1, 20);
    m_down->setFixedWidth(50);
    counts->addWidget(new QLabel(tr("# Across:"), areaPage));
    counts->addWidget(m_across);
    counts->addSpacing(12);
    counts->addWidget(new QLabel(tr("# Down:"), areaPage));
    counts->addWidget(m_down);
    counts->addStretch(1);
    areaForm->addRow(counts);
    m_areaSize = new QLabel(areaPage);
    areaForm->addRow(m_areaSize);
    m_spaceColumns = lengthField(70);
    m_spaceRows = lengthField(70);
    areaForm->addRow(tr("Col. spacing:"), m_spaceColumns);
    areaForm->addRow(tr("Row spacing:"), m_spaceRows);
    m_pages->addWidget(areaPage);

    // Page 4: envelope address positions, measured from the sheet's corner.
    auto *envelopePage = new QWidget(m_pages);
    auto *envelopeForm = new QFormLayout(envelopePage);
    m_returnLeft = lengthField(70);
    m_returnTop = lengthField(70);
    m_mailLeft = lengthField(70);
    m_mailTop = lengthField(70);
    envelopeForm->addRow(new QLabel(tr("Return Address:"), envelopePage));
    envelopeForm->addRow(tr("    Offset from left:"), m_returnLeft);
    envelopeForm->addRow(tr("    Offset from top:"), m_returnTop);
    envelopeForm->addRow(new QLabel(tr("Mailing Address:"), envelopePage));
    envelopeForm->addRow(tr("    Offset from left:"), m_mailLeft);
    envelopeForm->addRow(tr("    Offset from top:"), m_mailTop);
    m_pages->addWidget(envelopePage);

    m_preview = new PagePreviewWidget(this);
    m_preview->setFixedWidth(170);
    m_preview->setMinimumHeight(100);
    m_preview->setMouseTracking(true);
    right->addWidget(m_preview, 1);
    right->addStretch(0);
    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("&OK"), this);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_ok->setFixedWidth(65);
    m_cancel->setFixedWidth(65);
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    right->addLayout(buttons);
}

void DialogPageSetup::fill(const PageSetup &setup)
{
    m_name->setText(setup.name);

    m_paperSize->setCurrentIndex(paperSizeIndex(setup.paperWidth, setup.paperHeight, true));
    // As many decimals as the stored value needs, so that opening and accepting
    // a setup never rounds it (A4's 8.268, a label sheet's 0.125 margins).
    m_width->setText(exactInchesText(setup.paperWidth, 1));
    m_height->setText(exactInchesText(setup.paperHeight, 1));
    (setup.landscape ? m_landscape : m_portrait)->setChecked(true);
    m_envelope->setChecked(setup.isEnvelope);
    m_envelope->setEnabled(m_withEnvelopes);

    m_marginTop->setText(exactInchesText(setup.marginTop, 1));
    m_marginBottom->setText(exactInchesText(setup.marginBottom, 1));
    m_marginLeft->setText(exactInchesText(setup.marginLeft, 1));
    m_marginRight->setText(exactInchesText(setup.marginRight, 1));

    int preset = 0;
    for (int i = 0; i < int(std::size(kAreaPresets)); ++i)
        if (kAreaPresets[i].across > 0 && kAreaPresets[i].across == setup.pagesAcross
            && kAreaPresets[i].down == setup.pagesDown)
            preset = i;
    m_preset->setCurrentIndex(preset);
    m_across->setValue(std::clamp(setup.pagesAcross, m_across->minimum(), m_across->maximum()));
    m_down->setValue(std::clamp(setup.pagesDown, m_down->minimum(), m_down->maximum()));
    // The size of one area as stored; a count below 1 from a hand edit counts as 1.
    m_areaSize->setText(tr("Width: %1 in    Height: %2 in")
                            .arg(QString::number(setup.paperWidth / std::max(setup.pagesAcross, 1), 'f', 2),
                                 QString::number(setup.paperHeight / std::max(setup.pagesDown, 1), 'f', 2)));
    m_spaceColumns->setText(exactInchesText(setup.spaceColumns, 1));
    m_spaceRows->setText(exactInchesText(setup.spaceRows, 1));
    m_spaceColumns->setEnabled(m_across->value() > 1);
    m_spaceRows->setEnabled(m_down->value() > 1);

    m_returnLeft->setText(exactInchesText(setup.returnOffLeft, 3));
    m_returnTop->setText(exactInchesText(setup.returnOffTop, 3));
    m_mailLeft->setText(exactInchesText(setup.mailOffLeft, 2));
    m_mailTop->setText(exactInchesText(setup.mailOffTop, 3));

    m_sections->button(PrintAreasSection)->setEnabled(m_withEnvelopes);
    m_sections->button(EnvelopeSection)->setEnabled(m_withEnvelopes && setup.isEnvelope);

    if (setup.paperWidth > 0 && setup.paperHeight > 0)
        m_preview->setPaperSize(setup.paperWidth, setup.paperHeight);
    PagePreviewWidget::Fields fields;
    fields.marginTop = m_marginTop;
    fields.marginBottom = m_marginBottom;
    fields.marginLeft = m_marginLeft;
    fields.marginRight = m_marginRight;
    fields.across = m_across;
    fields.down = m_down;
    fields.spaceColumns = m_spaceColumns;
    fields.spaceRows = m_spaceRows;
    fields.returnOffLeft = m_returnLeft;
    fields.returnOffTop = m_returnTop;
    fields.mailOffLeft = m_mailLeft;
    fields.mailOffTop = m_mailTop;
    m_preview->setFields(fields);
    onSectionChosen();
}

void DialogPageSetup::connectReactions()
{
    connect(m_paperSize, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= kCustomPaperSize)
            return;
        m_width->setText(inchesText(kPaperSizes[index].width, 3));
        m_height->setText(inchesText(kPaperSizes[index].height, 3));
    });
    for (QLineEdit *side : {m_width, m_height}) {
        connect(side, &QLineEdit::textChanged, this, [this] {
            const double width = parseInches(m_width->text());
            const double height = parseInches(m_height->text());
            if (width > 0 && height > 0)
                m_preview->setPaperSize(width, height);
        });
        connect(side, &QLineEdit::editingFinished, this, &DialogPageSetup::onPaperSizeEdited);
    }
    connect(m_landscape, &QRadioButton::toggled, this, &DialogPageSetup::onOrientationToggled);
    connect(m_envelope, &QCheckBox::toggled, this, &DialogPageSetup::onEnvelopeToggled);
    connect(m_sections, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            onSectionChosen();
    });
    connect(m_preset, &QComboBox::currentIndexChanged, this, &DialogPageSetup::onPresetChosen);
    connect(m_across, &QSpinBox::valueChanged, this, [this](int value) {
        m_spaceColumns->setEnabled(value > 1);
        m_preview->update();
    });
    connect(m_down, &QSpinBox::valueChanged, this, [this](int value) {
        m_spaceRows->setEnabled(value > 1);
        m_preview->update();
    });
    for (QLineEdit *field : {m_marginTop, m_marginBottom, m_marginLeft, m_marginRight, m_spaceColumns, m_spaceRows,
                             m_returnLeft, m_returnTop, m_mailLeft, m_mailTop})
        connect(field, &QLineEdit::textChanged, m_preview, qOverload<>(&QWidget::update));
    connect(m_test, &QPushButton::clicked, this, &DialogPageSetup::printTestPage);
    connect(m_ok, &QPushButton::clicked, this, &DialogPageSetup::validateAndAccept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QRadioButton *DialogPageSetup::sectionButton(int section) const
{
    return qobject_cast<QRadioButton *>(m_sections->button(section));
}

int DialogPageSetup::currentSection() const
{
    return std::max(m_sections->checkedId(), 0);
}

void DialogPageSetup::onSectionChosen()
{
    const int section = currentSection();
    m_pages->setCurrentIndex(section);
    m_preview->setShowFlags(section == MarginsSection, section == PrintAreasSection, section == EnvelopeSection);
}

void DialogPageSetup::onPaperSizeEdited()
{
    const double width = parseInches(m_width->text());
    const double height = parseInches(m_height->text());
    if (!(width > 0 && height > 0))
        return;
    const QSignalBlocker block(m_paperSize);
    m_paperSize->setCurrentIndex(paperSizeIndex(width, height, false));
}

void DialogPageSetup::onOrientationToggled()
{
    const double width = parseInches(m_width->text());
    const double height = parseInches(m_height->text());
    if (!(width > 0 && height > 0))
        return;
    const double longer = std::max(width, height);
    const double shorter = std::min(width, height);
    if (m_landscape->isChecked())
        m_preview->setPaperSize(longer, shorter);
    else
        m_preview->setPaperSize(shorter, longer);
}

void DialogPageSetup::onEnvelopeToggled(bool checked)
{
    QAbstractButton *envelope = m_sections->button(EnvelopeSection);
    if (checked && m_withEnvelopes) {
        envelope->setEnabled(true);
        return;
    }
    // A disabled button may not stay the chosen one.
    if (!checked && envelope->isChecked())
        m_sections->button(PageSizeSection)->setChecked(true);
    envelope->setEnabled(false);
}

void DialogPageSetup::onPresetChosen(int index)
{
    if (index < 1 || index >= int(std::size(kAreaPresets)))
        return;
    const AreaPreset &p = kAreaPresets[index];
    m_across->setValue(p.across);
    m_down->setValue(p.down);
    m_spaceColumns->setText(inchesText(p.spaceColumns, 3));
    m_spaceRows->setText(inchesText(p.spaceRows, 3));
}

void DialogPageSetup::validateAndAccept()
{
    const double width = parseInches(m_width->text());
    const double height = parseInches(m_height->text());
    const double top = parseInches(m_marginTop->text());
    const double bottom = parseInches(m_marginBottom->text());
    const double left = parseInches(m_marginLeft->text());
    const double right = parseInches(m_marginRight->text());
    QString problem;
    if (!(width > 0) || !(height > 0))
        problem = tr("Paper width and height must be greater than zero.");
    else if (top < 0 || bottom < 0 || left < 0 || right < 0)
        problem = tr("Margins cannot be negative.");
    else if (!(width > left + right))
        problem = tr("Left + right margins must be less than the paper width.");
    else if (!(height > top + bottom))
        problem = tr("Top + bottom margins must be less than the paper height.");
    else if (parseInches(m_spaceColumns->text()) < 0 || parseInches(m_spaceRows->text()) < 0)
        problem = tr("Label spacing cannot be negative.");
    else if (m_name->text().trimmed().isEmpty())
        problem = tr("Please enter a name for the page setup.");
    if (!problem.isEmpty()) {
        DialogMessage::warning(this, tr("Page Setup"), problem, DialogMessage::Ok);
        return;
    }
    accept();
}

bool DialogPageSetup::applyTo(PageSetup &setup) const
{
    const QString name = m_name->text().trimmed();
    if (name.isEmpty())
        return false;
    setup.name = name;
    setup.landscape = m_landscape->isChecked();
    setup.isEnvelope = m_envelope->isChecked();
    setup.cutSheets = false;
    setup.paperWidth = parseInches(m_width->text());
    setup.paperHeight = parseInches(m_height->text());
    setup.marginTop = parseInches(m_marginTop->text());
    setup.marginBottom = parseInches(m_marginBottom->text());
    setup.marginLeft = parseInches(m_marginLeft->text());
    setup.marginRight = parseInches(m_marginRight->text());
    setup.pagesAcross = m_across->value();
    setup.pagesDown = m_down->value();
    setup.spaceColumns = parseInches(m_spaceColumns->text());
    setup.spaceRows = parseInches(m_spaceRows->text());
    setup.returnOffLeft = parseInches(m_returnLeft->text());
    setup.returnOffTop = parseInches(m_returnTop->text());
    setup.mailOffLeft = parseInches(m_mailLeft->text());
    setup.mailOffTop = parseInches(m_mailTop->text());
    return true;
}

void DialogPageSetup::printTestPage()
{
    const TestPagePrinterSource &source = testPrinterSource();
    std::unique_ptr<QPrinter> printer = source ? source() : systemTestPrinter();
    if (!printer) {
        DialogMessage::warning(this, tr("Page Setup"),
                               tr("No printer. Please set up a printer prior to printing a test page."),
                               DialogMessage::Ok);
        return;
    }
    // Device coordinates from the sheet's corner; the printer keeps its paper.
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);

    PageSetupTestPage page;
    page.name = m_name->text().trimmed();
    page.sizeName = m_paperSize->currentText();
    page.width = parseInches(m_width->text());
    page.height = parseInches(m_height->text());
    page.marginTop = parseInches(m_marginTop->text());
    page.marginBottom = parseInches(m_marginBottom->text());
    page.marginLeft = parseInches(m_marginLeft->text());
    page.marginRight = parseInches(m_marginRight->text());
    if (!(page.width > 0 && page.height > 0))
        return;
    page.section = PageSetupTestPage::Section(currentSection());
    page.across = m_across->value();
    page.down = m_down->value();
    page.spaceColumns = parseInches(m_spaceColumns->text());
    page.spaceRows = parseInches(m_spaceRows->text());
    page.returnOffLeft = parseInches(m_returnLeft->text());
    page.returnOffTop = parseInches(m_returnTop->text());
    page.mailOffLeft = parseInches(m_mailLeft->text());
    page.mailOffTop = parseInches(m_mailTop->text());

    QString printerName = printer->printerName();
    if (printerName.isEmpty())
        printerName = printer->outputFileName();
    QPainter painter;
    bool sent = painter.begin(printer.get());
    if (sent) {
        paintPageSetupTestPage(painter, printer->resolution(), page);
        sent = painter.end();
    }
    // Only a page that was painted and left the printer out of its error state
    // counts as sent.
    sent = sent && printer->printerState() != QPrinter::Error;
    if (sent)
        DialogMessage::information(this, tr("Page Setup"),
                                   tr("Test page sent to %1.").arg(DialogMessage::escaped(printerName)),
                                   DialogMessage::Ok);
    else
        DialogMessage::warning(this, tr("Page Setup"),
                               tr("Could not print the test page on %1.").arg(DialogMessage::escaped(printerName)),
                               DialogMessage::Ok);
}

bool execPageSetupDialog(QWidget *parent, PageSetup &setup, bool withEnvelopes)
{
    DialogPageSetup dialog(setup, withEnvelopes, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return dialog.applyTo(setup);
}
