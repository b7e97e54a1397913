/*
 * Lets the user pick a font family, style, size, effects and colour, with a live preview. The
 * lists depend on one another: the family decides the styles, and family and style decide the
 * sizes, so they are refilled in that order. Refills block the list's signals and then set the
 * matching edit field directly. chosenFont turns the current choices into a QFont, and both the
 * preview and characterFormat use it, so what is shown and what is returned agree.
 * setCharacterFormat loads a format into the controls, and characterFormat reads one back.
 */
#include "formatting/dialogs/dialogcharacterformat.h"

#include "widgets/dialogofficecolor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kMaxSize = 200;

// The row whose text equals text, ignoring case when asked; -1 when none.
int rowWithText(const QListWidget *list, const QString &text, Qt::CaseSensitivity cs)
{
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text().compare(text, cs) == 0)
            return r;
    return -1;
}

QString currentText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

} // namespace

DialogCharacterFormat::DialogCharacterFormat(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Character"));
    setMinimumSize(190, 190);

    auto *top = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    // The edit and list parameters are references to the member pointers, so each call creates the
    // widgets and fills in those members.
    const auto column = [&](const QString &caption, QLineEdit *&edit, QListWidget *&list, int stretch) {
        auto *box = new QVBoxLayout;
        auto *label = new QLabel(caption, this);
        edit = new QLineEdit(this);
        list = new QListWidget(this);
        label->setBuddy(edit);
        box->addWidget(label);
        box->addWidget(edit);
        box->addWidget(list);
        columns->addLayout(box, stretch);
    };
    column(tr("&Font:"), m_familyEdit, m_familyList, 3);
    column(tr("Font St&yle:"), m_styleEdit, m_styleList, 2);
    column(tr("&Size:"), m_sizeEdit, m_sizeList, 0);
    m_familyList->setMinimumWidth(30);
    m_styleList->setMinimumWidth(10);
    m_sizeEdit->setFixedWidth(60);
    m_sizeEdit->setValidator(new QIntValidator(1, kMaxSize, m_sizeEdit));
    m_sizeList->setFixedWidth(60);
    top->addLayout(columns);

    auto *systemRow = new QHBoxLayout;
    auto *systemLabel = new QLabel(tr("&Writing System:"), this);
    m_writingSystem = new QComboBox(this);
    systemLabel->setBuddy(m_writingSystem);
    // -1 stands for every writing system and is tested in populateFontList. The loop starts at 1
    // because 0 is Qt's own value for Any.
    m_writingSystem->addItem(tr("Any"), -1);
    for (int ws = 1; ws <= 33; ++ws) {
        const QString name = QFontDatabase::writingSystemName(QFontDatabase::WritingSystem(ws));
        if (!name.isEmpty())
            m_writingSystem->addItem(name, ws);
    }
    systemRow->addWidget(systemLabel);
    systemRow->addWidget(m_writingSystem, 1);
    top->addLayout(systemRow);

    auto *groups = new QHBoxLayout;
    auto *effects = new QGroupBox(tr("Effects"), this);
    effects->setMinimumWidth(170);
    auto *effectsBox = new QVBoxLayout(effects);
    m_underline = new QCheckBox(tr("&Underline"), effects);
    m_strikeOut = new QCheckBox(tr("Stri&keout"), effects);
    m_superscript = new QCheckBox(tr("Su&perscript"), effects);
    m_subscript = new QCheckBox(tr("Su&bscript"), effects);
    for (QCheckBox *box : {m_underline, m_strikeOut, m_superscript, m_subscript})
        effectsBox->addWidget(box);
    effectsBox->addSpacing(4);
    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(tr("Color:"), effects));
    m_colorButton = new QPushButton(effects);
    m_colorButton->setFixedSize(60, 20);
    m_colorButton->setFlat(true);
    m_colorButton->setAutoFillBackground(true);
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch();
    effectsBox->addLayout(colorRow);
    groups->addWidget(effects);

    auto *previewGroup = new QGroupBox(tr("Preview"), this);
    auto *previewBox = new QVBoxLayout(previewGroup);
    m_preview = new QLabel(tr("AaBbYyZz"), previewGroup);
    m_preview->setTextFormat(Qt::RichText);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumHeight(48);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setAutoFillBackground(true);
    // updatePreview later copies this palette and changes only the text colour, so the white
    // background stays.
    QPalette previewPalette = m_preview->palette();
    previewPalette.setColor(QPalette::Window, Qt::white);
    m_preview->setPalette(previewPalette);
    previewBox->addWidget(m_preview);
    groups->addWidget(previewGroup, 1);
    top->addLayout(groups);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("&OK"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Connected only now because the handlers reach into widgets all over the dialog, down to the
    // preview. It also keeps the first entry added to the writing system box from calling
    // onWritingSystemChanged during setup.
    connect(m_familyList, &QListWidget::currentRowChanged, this, [this] { onFamilyRowChanged(); });
    // textEdited fires for typing but not for setText, so filling the field from the list does not
    // start a search in the list.
    connect(m_familyEdit, &QLineEdit::textEdited, this, &DialogCharacterFormat::onFontTextEdited);
    connect(m_styleList, &QListWidget::currentRowChanged, this, [this] {
        m_styleEdit->setText(currentText(m_styleList));
        updatePreview();
    });
    connect(m_sizeList, &QListWidget::currentRowChanged, this, [this] {
        m_sizeEdit->setText(currentText(m_sizeList));
        updatePreview();
    });
    connect(m_sizeEdit, &QLineEdit::textEdited, this, &DialogCharacterFormat::updatePreview);
    connect(m_writingSystem, &QComboBox::currentIndexChanged, this, [this] { onWritingSystemChanged(); });
    connect(m_underline, &QCheckBox::toggled, this, &DialogCharacterFormat::updatePreview);
    connect(m_strikeOut, &QCheckBox::toggled, this, &DialogCharacterFormat::updatePreview);
    // Superscript and subscript exclude each other but may both be off. Unchecking the other box
    // calls its handler with false, which only refreshes the preview, so the two do not call each
    // other endlessly.
    connect(m_superscript, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_subscript->setChecked(false);
        updatePreview();
    });
    connect(m_subscript, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_superscript->setChecked(false);
        updatePreview();
    });
    connect(m_colorButton, &QPushButton::clicked, this, &DialogCharacterFormat::chooseColor);

    populateFontList();
    if (m_familyList->count() > 0)
        m_familyList->setCurrentRow(0);
    restyleColorButton();
    updatePreview();
    // Opens smaller than the layout's preferred size; the minimum size set above still applies.
    resize(sizeHint() - QSize(100, 50));
}

// Turns any text into a size from 1 to 200: "12" gives 12, "0" and "-5" give 1, "250" gives 200.
// Text that is not a whole number, such as an empty field or "12.5", gives 8.
int DialogCharacterFormat::parseFontSize(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return 8;
    if (value < 2)
        return 1;
    return std::min(value, kMaxSize);
}

void DialogCharacterFormat::populateFontList()
{
    // Read before the list is cleared, so the same family can be selected again if the new writing
    // system still offers it.
    const QString remembered = currentText(m_familyList);
    const int ws = m_writingSystem->currentData().toInt();
    {
        // Keeps clearing and refilling from running onFamilyRowChanged for rows that are current
        // only in passing.
        const QSignalBlocker block(m_familyList);
        m_familyList->clear();
        m_familyList->addItems(ws < 0 ? QFontDatabase::families()
                                      : QFontDatabase::families(QFontDatabase::WritingSystem(ws)));
        const int row = rowWithText(m_familyList, remembered, Qt::CaseInsensitive);
        m_familyList->setCurrentRow(row >= 0 ? row : 0);
    }
    // With no families at all there is no current item, and the family field keeps its text.
    if (m_familyList->currentItem()) {
        m_settingFamilyField = true;
        m_familyEdit->setText(currentText(m_familyList));
        m_settingFamilyField = false;
    }
}

void DialogCharacterFormat::populateStyleList()
{
    const QString family = currentText(m_familyList);
    if (!m_familyList->currentItem())
        return;
    // The style is remembered from the field, so it carries over from one family to the next.
    const QString remembered = m_styleEdit->text();
    {
        const QSignalBlocker block(m_styleList);
        m_styleList->clear();
        m_styleList->addItems(QFontDatabase::styles(family));
        // Tries the remembered style, then "Regular", then "Normal", then the first row. Going
        // from "Bold Italic" to a family that has only "Regular" and "Bold" therefore selects
        // "Regular".
        int row = rowWithText(m_styleList, remembered, Qt::CaseSensitive);
        if (row < 0)
            row = rowWithText(m_styleList, QStringLiteral("Regular"), Qt::CaseSensitive);
        if (row < 0)
            row = rowWithText(m_styleList, QStringLiteral("Normal"), Qt::CaseSensitive);
        m_styleList->setCurrentRow(row >= 0 ? row : 0);
    }
    m_styleEdit->setText(currentText(m_styleList));
}

void DialogCharacterFormat::populateSizeList()
{
    if (!m_familyList->currentItem())
        return;
    const QString family = currentText(m_familyList);
    const QString sizeText = QString::number(parseFontSize(m_sizeEdit->text()));
    {
        const QSignalBlocker block(m_sizeList);
        m_sizeList->clear();
        // Uses the style list's current row, which is why populateStyleList has to run first. A
        // family that reports no sizes gets Qt's standard ones.
        QList<int> sizes = QFontDatabase::pointSizes(family, currentText(m_styleList));
        if (sizes.isEmpty())
            sizes = QFontDatabase::standardSizes();
        for (int size : std::as_const(sizes))
            if (size >= 1 && size <= kMaxSize)
                m_sizeList->addItem(QString::number(size));
        const int row = rowWithText(m_sizeList, sizeText, Qt::CaseSensitive);
        m_sizeList->setCurrentRow(row >= 0 ? row : 0);
    }
    // Selecting a row was silent, so the field is set by hand. When no size passed the range
    // check, the field keeps the parsed number.
    m_sizeEdit->setText(m_sizeList->currentItem() ? currentText(m_sizeList) : sizeText);
}

void DialogCharacterFormat::onFamilyRowChanged()
{
    // While the user types, the field is left alone; otherwise typing "cour" would be replaced at
    // once by the full name of the matching family.
    if (!m_typingFamily) {
        m_settingFamilyField = true;
        m_familyEdit->setText(currentText(m_familyList));
        m_settingFamilyField = false;
    }
    // Styles come before sizes, because the sizes are looked up for the selected style.
    populateStyleList();
    populateSizeList();
    updatePreview();
}

void DialogCharacterFormat::onFontTextEdited(const QString &text)
{
    if (m_settingFamilyField)
        return;
    m_typingFamily = true;
    // An exact match wins over a prefix: with "Arial Black" listed before "Arial", typing "arial"
    // selects "Arial". Otherwise the first family starting with the text is taken, so "cour" can
    // select "Courier". With no match the list keeps its row, and that row, not the typed text, is
    // the family returned.
    int row = rowWithText(m_familyList, text, Qt::CaseInsensitive);
    for (int r = 0; row < 0 && r < m_familyList->count(); ++r)
        if (m_familyList->item(r)->text().startsWith(text, Qt::CaseInsensitive))
            row = r;
    if (row >= 0) {
        m_familyList->setCurrentRow(row);
        m_familyList->scrollToItem(m_familyList->item(row), QAbstractItemView::PositionAtTop);
    }
    m_typingFamily = false;
}

void DialogCharacterFormat::onWritingSystemChanged()
{
    // Read first because populateFontList overwrites the family field.
    const QString remembered = m_familyEdit->text();
    populateFontList();
    const int row = rowWithText(m_familyList, remembered, Qt::CaseInsensitive);
    m_familyList->setCurrentRow(row >= 0 ? row : 0);
}

void DialogCharacterFormat::chooseColor()
{
    const QColor chosen = pickOfficeColor(m_color, this, tr("Font Color"));
    // An invalid colour means that none was picked, and the present one stays.
    if (!chosen.isValid())
        return;
    m_color = chosen;
    restyleColorButton();
    updatePreview();
}

void DialogCharacterFormat::restyleColorButton()
{
    // An invalid m_color is named "#000000" by Qt, so "no colour" looks black on the button while
    // m_color itself stays invalid and is returned that way.
    m_colorButton->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray;").arg(m_color.name(QColor::HexRgb)));
}

void DialogCharacterFormat::setCharacterFormat(const CharacterFormat &format)
{
    const int row = rowWithText(m_familyList, format.font.family(), Qt::CaseInsensitive);
    // A family that is not in the list leaves the present selection as it is.
    if (row >= 0) {
        m_familyList->setCurrentRow(row);
        m_familyList->scrollToItem(m_familyList->item(row), QAbstractItemView::PositionAtCenter);
    }
    // Called even after a row change has already refilled the styles, because selecting the row
    // that was current emits no signal.
    populateStyleList();
    const QString style = format.bold && format.italic ? QStringLiteral("Bold Italic")
        : format.bold                                  ? QStringLiteral("Bold")
        : format.italic                                ? QStringLiteral("Italic")
                                                       : QStringLiteral("Regular");
    int styleRow = rowWithText(m_styleList, style, Qt::CaseInsensitive);
    // A family whose styles are named otherwise ("Book", "Oblique"): the
    // style of the asked weight and slant.
    const QString family = m_familyList->currentItem() ? currentText(m_familyList) : QString();
    // The font database calls an oblique style upright: the name tells.
    const auto slanted = [&family](const QString &name) {
        return QFontDatabase::italic(family, name) || name.contains(QLatin1String("Italic"), Qt::CaseInsensitive)
            || name.contains(QLatin1String("Oblique"), Qt::CaseInsensitive);
    };
    const auto heavy = [&family](const QString &name) {
        return QFontDatabase::bold(family, name) || name.contains(QLatin1String("Bold"), Qt::CaseInsensitive);
    };
    // Names for an upright style of ordinary weight, tried in this order and only when neither
    // bold nor italic is asked for.
    for (const char *plain : {"Book", "Roman", "Medium"})
        if (styleRow < 0 && !format.bold && !format.italic)
            styleRow = rowWithText(m_styleList, QLatin1String(plain), Qt::CaseInsensitive);
    // Takes the first style whose weight and slant both match. For italic without bold, "Bold
    // Oblique" is passed over because it is heavy, and "Oblique" is chosen. If nothing matches,
    // the style that populateStyleList selected remains.
    for (int i = 0; styleRow < 0 && i < m_styleList->count(); ++i) {
        const QString name = m_styleList->item(i)->text();
        if (heavy(name) == format.bold && slanted(name) == format.italic)
            styleRow = i;
    }
    if (styleRow >= 0) {
        m_styleList->setCurrentRow(styleRow);
        m_styleEdit->setText(currentText(m_styleList));
    }
    // Must follow the style choice, and must precede writing the size, because it replaces the
    // field's text with a size from the list.
    populateSizeList();
    int size = format.font.pointSize();
    // pointSize() is -1 for a font sized in pixels, so the size of the font actually used is asked
    // for. If that gives none either, 10 is taken; 300 would become 200.
    if (size <= 0)
        size = QFontInfo(format.font).pointSize();
    size = size <= 0 ? 10 : std::clamp(size, 1, kMaxSize);
    m_sizeEdit->setText(QString::number(size));
    const int sizeRow = rowWithText(m_sizeList, QString::number(size), Qt::CaseSensitive);
    // A size missing from the list, such as 13, still stands in the field, which is what
    // chosenFont reads; the list then keeps its previous row.
    if (sizeRow >= 0) {
        const QSignalBlocker block(m_sizeList);
        m_sizeList->setCurrentRow(sizeRow);
    }
    m_underline->setChecked(format.underline);
    m_strikeOut->setChecked(format.strikeOut);
    m_superscript->setChecked(format.superscript);
    // Set after superscript, so if a format carries both flags, checking subscript unchecks
    // superscript and subscript wins.
    m_subscript->setChecked(format.subscript);
    m_color = format.color;
    restyleColorButton();
    updatePreview();
}

QFont DialogCharacterFormat::chosenFont(QString *style) const
{
    // Family and style come from the lists and the size from its field. The names used when a list
    // has no current row keep the result usable with empty lists. The style argument is always
    // written and must not be null.
    const QString family = m_familyList->currentItem() ? currentText(m_familyList) : QStringLiteral("Arial");
    *style = m_styleList->currentItem() ? currentText(m_styleList) : QStringLiteral("Regular");
    QFont font(family);
    font.setPointSize(parseFontSize(m_sizeEdit->text()));
    // The weight is read from the style's name and is either bold or normal: "Bold Oblique" gives
    // bold and italic, while "Light" and "Medium" both give normal.
    font.setWeight(style->contains(QLatin1String("Bold"), Qt::CaseInsensitive) ? QFont::Bold : QFont::Normal);
    font.setItalic(style->contains(QLatin1String("Italic"), Qt::CaseInsensitive)
                   || style->contains(QLatin1String("Oblique"), Qt::CaseInsensitive));
    font.setUnderline(m_underline->isChecked());
    font.setStrikeOut(m_strikeOut->isChecked());
    return font;
}

CharacterFormat DialogCharacterFormat::characterFormat() const
{
    CharacterFormat format;
    QString style;
    format.font = chosenFont(&style);
    // Taken from the finished font, so the flags cannot disagree with it. Superscript and
    // subscript are returned only as flags, since QFont has no such settings.
    format.bold = format.font.bold();
    format.italic = format.font.italic();
    format.underline = m_underline->isChecked();
    format.strikeOut = m_strikeOut->isChecked();
    format.superscript = m_superscript->isChecked();
    format.subscript = m_subscript->isChecked();
    format.color = m_color;
    return format;
}

void DialogCharacterFormat::updatePreview()
{
    QString style;
    m_preview->setFont(chosenFont(&style));
    const QString sample = tr("AaBbYyZz").toHtmlEscaped();
    // The zero-width space puts a character of normal size on the line, against which the sample
    // is raised or lowered.
    if (m_superscript->isChecked())
        m_preview->setText(QStringLiteral("&#8203;<sup>%1</sup>").arg(sample));
    else if (m_subscript->isChecked())
        m_preview->setText(QStringLiteral("&#8203;<sub>%1</sub>").arg(sample));
    else
        m_preview->setText(sample);
    // Starts from the label's present palette so that only the text colour changes.
    QPalette palette = m_preview->palette();
    palette.setBrush(QPalette::WindowText, QBrush(m_color));
    m_preview->setPalette(palette);
}
