/*
 * Edits the font, size, effects and colour of nine outline levels in a table above a read-only
 * sample text. The cell widgets hold everything but the colours, which live in m_levelColors
 * because a button can only display one. Changes call updatePreview(), which draws from styles(),
 * the same function that gives the caller the result. Unset values have their own forms
 * throughout: an empty family, size 0 and an invalid QColor.
 */
#include "formatting/dialogs/dialogoutlinestyles.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kLevels = 9;
enum Column { ColLevel, ColFont, ColSize, ColBold, ColItalic, ColUnderline, ColColor, ColCount };

// A point size of 8 to 72, or 0 shown as "(default)"; the arrows move between
// the two directly and never stop on 1 to 7.
class FontSizeSpinBox : public QSpinBox
{
public:
    explicit FontSizeSpinBox(QWidget *parent)
        : QSpinBox(parent)
    {
        // The minimum has to be 0, because Qt shows the special value text only at the minimum.
        setRange(0, 72);
        setSpecialValueText(QCoreApplication::translate("DialogOutlineStyles", "(default)"));
    }

    // 1 to 7 count as unfinished rather than wrong, so that "1" can be typed on the way to "12".
    // Rejecting them would block such sizes. Text that is not a number, "(default)" included, goes
    // to the base class.
    QValidator::State validate(QString &input, int &pos) const override
    {
        bool ok = false;
        const int value = input.toInt(&ok);
        if (ok && value >= 1 && value <= 7)
            return QValidator::Intermediate;
        return QSpinBox::validate(input, pos);
    }

    // Qt calls this when editing ends on input that is not yet acceptable: a leftover "5" becomes
    // "8".
    void fixup(QString &input) const override
    {
        bool ok = false;
        const int value = input.toInt(&ok);
        if (ok && value >= 1 && value <= 7) {
            input = QStringLiteral("8");
            return;
        }
        QSpinBox::fixup(input);
    }

    // Bridges the gap in both directions: up from 0 lands on 8 whatever the step count, and down
    // from 8 lands on 0. Other positions step as usual.
    void stepBy(int steps) override
    {
        if (value() == 0 && steps > 0)
            setValue(8);
        else if (value() == 8 && steps < 0)
            setValue(0);
        else
            QSpinBox::stepBy(steps);
    }
};

// A colour is taken over only if all three parts pass this test, so a single -1 leaves the level
// without a colour.
bool inByteRange(int c)
{
    return c >= 0 && c <= 255;
}

// The macro only marks the strings for translation; tr() looks them up when the preview is drawn,
// so the context given here must match the class name. There must be one entry per level, since a
// missing one would be a null pointer.
const char *const kSamples[kLevels] = {
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1. Project Kickoff"),
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1.1. Goals and success metrics"),
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1.1.1. Revenue target by Q4"),
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1.1.1.1. Regional breakdown"),
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1.1.1.1.1. North America"),
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1.1.1.1.1.1. United States"),
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1.1.1.1.1.1.1. West coast"),
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1.1.1.1.1.1.1.1. San Francisco office"),
    QT_TRANSLATE_NOOP("DialogOutlineStyles", "1.1.1.1.1.1.1.1.1. Team leads"),
};

// Null when the cell holds no check box; styles() reads that as unchecked.
QCheckBox *checkAt(const QTableWidget *table, int row, int column)
{
    return qobject_cast<QCheckBox *>(table->cellWidget(row, column));
}

} // namespace

DialogOutlineStyles::DialogOutlineStyles(const QList<OutlineLevelStyle> &styles, QWidget *parent)
    : QDialog(parent)
{
    // The nine invalid colours must exist before the row loop, which assigns to them by index and
    // reads them in restyleButton().
    for (int i = 0; i < kLevels; ++i)
        m_levelColors.append(QColor());
    setWindowTitle(tr("Outline Styles"));
    resize(760, 560);

    m_table = new QTableWidget(kLevels, ColCount, this);
    m_table->setHorizontalHeaderLabels(
        {tr("Level"), tr("Font"), tr("Size"), tr("Bold"), tr("Italic"), tr("Underline"), tr("Color")});
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QStringList families = QFontDatabase::families();
    for (int w = 0; w < kLevels; ++w) {
        // Rows beyond the end of the given list keep the struct's defaults, with only the level
        // number set.
        OutlineLevelStyle style;
        style.level = w;
        if (w < styles.size())
            style = styles.at(w);
        if (inByteRange(style.colorR) && inByteRange(style.colorG) && inByteRange(style.colorB))
            m_levelColors[w] = QColor(style.colorR, style.colorG, style.colorB);
        auto *level = new QTableWidgetItem(QString::number(w + 1));
        level->setFlags(level->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(w, ColLevel, level);

        auto *font = new QComboBox(m_table);
        font->setEditable(true);
        font->addItem(tr("(default)"));
        font->addItems(families);
        // A family that is not installed is put in as edit text, so its name still comes back from
        // styles(). An empty name leaves the first entry, "(default)", selected.
        if (!style.font.isEmpty()) {
            const int index = font->findText(style.font, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                font->setCurrentIndex(index);
            else
                font->setEditText(style.font);
        }
        connect(font, &QComboBox::currentTextChanged, this, &DialogOutlineStyles::updatePreview);
        m_table->setCellWidget(w, ColFont, font);

        auto *size = new FontSizeSpinBox(m_table);
        // Set before the connection is made, so that loading does not start a preview refresh.
        size->setValue(style.size);
        connect(size, &QSpinBox::valueChanged, this, &DialogOutlineStyles::updatePreview);
        m_table->setCellWidget(w, ColSize, size);

        const std::pair<int, bool> checks[] = {
            {ColBold, style.bold}, {ColItalic, style.italic}, {ColUnderline, style.underline}};
        for (const auto &[column, on] : checks) {
            auto *box = new QCheckBox(m_table);
            box->setChecked(on);
            connect(box, &QCheckBox::toggled, this, &DialogOutlineStyles::updatePreview);
            m_table->setCellWidget(w, column, box);
        }

        auto *color = new QPushButton(m_table);
        color->setFixedSize(28, 22);
        // The row is captured by value because the loop variable is gone by the time of a click.
        connect(color, &QPushButton::clicked, this, [this, w] { pickLevelColor(w); });
        m_table->setCellWidget(w, ColColor, color);
        restyleButton(w);
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto *previewGroup = new QGroupBox(tr("Preview"), this);
    auto *previewBox = new QVBoxLayout(previewGroup);
    previewBox->setContentsMargins(6, 6, 6, 6);
    m_preview = new QTextEdit(previewGroup);
    m_preview->setReadOnly(true);
    m_preview->setMinimumHeight(170);
    previewBox->addWidget(m_preview);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_table);
    splitter->addWidget(previewGroup);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *top = new QVBoxLayout(this);
    top->addWidget(splitter);
    top->addWidget(buttons);

    // The first fill comes last, when the table and the preview both exist.
    updatePreview();
}

DialogOutlineStyles::~DialogOutlineStyles() = default;

// Black stands in for an unset colour on the button only; m_levelColors keeps the invalid value,
// so styles() still treats the level as having none.
void DialogOutlineStyles::restyleButton(int row)
{
    const QColor shown = m_levelColors.at(row).isValid() ? m_levelColors.at(row) : QColor(Qt::black);
    if (auto *button = qobject_cast<QPushButton *>(m_table->cellWidget(row, ColColor)))
        button->setStyleSheet(QStringLiteral("background-color: %1").arg(shown.name(QColor::HexRgb)));
}

void DialogOutlineStyles::pickLevelColor(int row)
{
    if (row < 0 || row >= kLevels)
        return;
    // The dialog returns an invalid colour when cancelled, and the old colour is then kept.
    const QColor chosen = QColorDialog::getColor(m_levelColors.at(row), this, tr("Level %1 Color").arg(row + 1));
    if (!chosen.isValid())
        return;
    // Stored first, because the button and the preview both read their colour from this list.
    m_levelColors[row] = chosen;
    restyleButton(row);
    updatePreview();
}

QList<OutlineLevelStyle> DialogOutlineStyles::styles() const
{
    QList<OutlineLevelStyle> out;
    // Must be the same translated text as the combo's first entry, since the comparison below is
    // what turns that entry back into an empty family.
    const QString none = tr("(default)");
    for (int i = 0; i < kLevels; ++i) {
        OutlineLevelStyle style;
        style.level = i;
        if (auto *font = qobject_cast<QComboBox *>(m_table->cellWidget(i, ColFont)))
            style.font = font->currentText() == none ? QString() : font->currentText();
        if (auto *size = qobject_cast<QSpinBox *>(m_table->cellWidget(i, ColSize)))
            style.size = size->value();
        const QCheckBox *bold = checkAt(m_table, i, ColBold);
        const QCheckBox *italic = checkAt(m_table, i, ColItalic);
        const QCheckBox *underline = checkAt(m_table, i, ColUnderline);
        style.bold = bold && bold->isChecked();
        style.italic = italic && italic->isChecked();
        style.underline = underline && underline->isChecked();
        const QColor color = m_levelColors.at(i);
        // Without a chosen colour the three parts keep the defaults of OutlineLevelStyle.
        if (color.isValid()) {
            style.colorR = color.red();
            style.colorG = color.green();
            style.colorB = color.blue();
        }
        out.append(style);
    }
    return out;
}

void DialogOutlineStyles::updatePreview()
{
    // m_preview is created after the table, so there may be nothing to draw into yet.
    if (!m_preview)
        return;
    const QList<OutlineLevelStyle> levels = styles();
    m_preview->clear();
    QTextCursor cursor(m_preview->document());
    cursor.movePosition(QTextCursor::Start);
    for (int i = 0; i < kLevels; ++i) {
        const OutlineLevelStyle &s = levels.at(i);
        QTextCharFormat format;
        // Starting from the preview's own font lets an empty family or a size of 0 fall back to
        // it.
        QFont font = m_preview->font();
        if (!s.font.isEmpty())
            font.setFamily(s.font);
        if (s.size > 0)
            font.setPointSize(s.size);
        font.setWeight(s.bold ? QFont::Bold : QFont::Normal);
        font.setItalic(s.italic);
        font.setUnderline(s.underline);
        format.setFont(font);
        QColor color(s.colorR, s.colorG, s.colorB);
        const bool plain = s.font.isEmpty() && s.size == 0 && !s.bold && !s.italic && !s.underline;
        // A plain level follows the palette, a dark one included.
        if (plain && color == QColor(Qt::black))
            color = m_preview->palette().color(QPalette::Text);
        format.setForeground(QBrush(color));
        // Has to precede insertText(), which uses the cursor's current format.
        cursor.setCharFormat(format);
        // Four spaces per level, so the third level (i = 2) starts after eight. They are inserted
        // in the level's own font and widen with its size.
        cursor.insertText(QString(4 * i, QLatin1Char(' ')) + tr(kSamples[i]));
        // No block follows the last sample, which avoids an empty line at the end.
        if (i < kLevels - 1)
            cursor.insertBlock();
    }
}
