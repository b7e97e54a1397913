/*
 * Edits nine outline label levels in a table whose cell widgets hold the working state, with one
 * rich-text preview line per level. Each cell widget signals updatePreview(), which reads the
 * table through shownLevels(); levels() uses the same reader, so the preview and the returned
 * result agree. Combo boxes show display text, while the key lists supply the stored value at the
 * same index, so both must keep the same order. editOutlineLabelSet() wraps this in a modal run
 * that writes back only after OK.
 */
#include "formatting/dialogs/dialogoutlinelabels.h"

#include "formatting/outlinelabeltext.h"

#include <QBitmap>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kLevels = 9;
// Enforced twice: by the line edit while typing and again when shownLevels() reads the field.
constexpr int kTextMax = 20;
// The order must match the header labels set in the constructor. ColCount stays last, so that it
// equals the number of real columns.
enum Column { ColLevel, ColPrefix, ColText, ColLabel, ColSuffix, ColFontStyle, ColIndent, ColCumulative, ColCount };

// Ids count from 0 but names from 1: id 0 is named "Level 1" and id 8 "Level 9".
OutlineLabel defaultLevel(int id)
{
    OutlineLabel level;
    level.id = id;
    level.name = QCoreApplication::translate("DialogOutlineLabels", "Level %1").arg(id + 1);
    return level;
}

// Turns the selected index back into the stored key. QStringList::value() yields an empty string
// for an index out of range, so a combo with no selection (-1) gives an empty key, as does a null
// combo.
QString keyAt(const QStringList &keys, const QComboBox *combo)
{
    return combo ? keys.value(combo->currentIndex()) : QString();
}

// Packs the ball picture into a data URI, so that the preview's HTML can embed it without a
// resource lookup. Gives an empty string when the picture cannot be loaded.
QString ballDataUri()
{
    QPixmap ball(QStringLiteral(":/img/ball.bmp"));
    if (ball.isNull())
        return QString();
    // Magenta pixels become transparent, and PNG is used below because it keeps that transparency.
    ball.setMask(ball.createMaskFromColor(QColor(255, 0, 255)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ball.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

} // namespace

// Builds the preview labels, the table and the name row in that order, then fills the preview
// once. Widgets get their initial values before their signals are connected, so loading a level
// does not trigger refreshes on a half-built table.
DialogOutlineLabels::DialogOutlineLabels(const QString &name, const QList<OutlineLabel> &levels, int id,
                                         bool nameLocked, QWidget *parent)
    : QDialog(parent)
    , m_ballDataUri(ballDataUri())
    , m_schemeKeys(outlinelabeltext::schemeKeys())
    , m_prefixes(outlinelabeltext::prefixes())
    , m_suffixes(outlinelabeltext::suffixes())
{
    setWindowTitle(tr("Edit Outline Labels"));
    resize(920, 360);

    auto *preview = new QGroupBox(tr("Preview"), this);
    preview->setStyleSheet(QStringLiteral("QGroupBox { background: palette(window); }"));
    preview->setMinimumWidth(50);
    auto *previewBox = new QVBoxLayout(preview);
    previewBox->setContentsMargins(6, 6, 6, 6);
    previewBox->setSpacing(1);
    for (int i = 0; i < kLevels; ++i) {
        auto *line = new QLabel(preview);
        line->setTextFormat(Qt::RichText);
        m_previewLabels.append(line);
        previewBox->addWidget(line);
    }
    previewBox->addStretch();

    m_table = new QTableWidget(kLevels, ColCount, this);
    m_table->setHorizontalHeaderLabels({tr("Level"), tr("Prefix"), tr("Text"), tr("Label"), tr("Suffix"),
                                        tr("Font Style"), tr("Indent"), tr("Cumulative")});
    const QStringList prefixTexts = [this] {
        QStringList t = m_prefixes;
        t[0] = tr("<none>");
        return t;
    }();
    const QStringList suffixTexts = [this] {
        QStringList t = m_suffixes;
        t[0] = tr("<none>");
        return t;
    }();
    QStringList styleTexts = outlinelabeltext::fontStyles();
    styleTexts[0] = tr("<none>");
    // indexOf() gives -1 for a value that is not in the list, and that selects entry 0.
    const auto combo = [this](const QStringList &texts, int index) {
        auto *box = new QComboBox(m_table);
        box->addItems(texts);
        box->setCurrentIndex(index >= 0 ? index : 0);
        connect(box, &QComboBox::currentIndexChanged, this, &DialogOutlineLabels::updatePreview);
        return box;
    };
    for (int i = 0; i < kLevels; ++i) {
        // A list shorter than nine is filled up with default levels, for display as well as for
        // the result.
        const OutlineLabel level = i < levels.size() ? levels.at(i) : defaultLevel(i);
        auto *caption = new QTableWidgetItem(level.name);
        caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(i, ColLevel, caption);
        m_table->setCellWidget(i, ColPrefix, combo(prefixTexts, int(m_prefixes.indexOf(level.prefix))));
        auto *text = new QLineEdit(level.text, m_table);
        // Also cuts text that was loaded longer than the limit, not just typed text.
        text->setMaxLength(kTextMax);
        connect(text, &QLineEdit::textChanged, this, &DialogOutlineLabels::updatePreview);
        m_table->setCellWidget(i, ColText, text);
        QComboBox *scheme = combo(outlinelabeltext::schemeTexts(), int(m_schemeKeys.indexOf(level.label)));
        scheme->setMaxVisibleItems(20);
        m_table->setCellWidget(i, ColLabel, scheme);
        m_table->setCellWidget(i, ColSuffix, combo(suffixTexts, int(m_suffixes.indexOf(level.suffix))));
        int styleIndex = 0;
        for (int s = 1; s < styleTexts.size() && !level.fontStyle.isEmpty(); ++s)
            if (styleTexts.at(s).compare(level.fontStyle, Qt::CaseInsensitive) == 0)
                styleIndex = s;
        m_table->setCellWidget(i, ColFontStyle, combo(styleTexts, styleIndex));
        // This spin box sits in a hidden column and only carries the loaded indent to
        // shownLevels(). Its range limits the value to 0 to 200.
        auto *indent = new QSpinBox(m_table);
        indent->setRange(0, 200);
        indent->setSuffix(QStringLiteral(" px"));
        indent->setValue(level.indentLevel);
        connect(indent, &QSpinBox::valueChanged, this, &DialogOutlineLabels::updatePreview);
        m_table->setCellWidget(i, ColIndent, indent);
        // The holder is there to centre the check box. The cell widget is therefore the holder,
        // and readers must look for the box with findChild() instead of casting the cell widget.
        auto *holder = new QWidget(m_table);
        auto *holderBox = new QHBoxLayout(holder);
        holderBox->setContentsMargins(0, 0, 0, 0);
        holderBox->setAlignment(Qt::AlignCenter);
        auto *cumulative = new QCheckBox(holder);
        cumulative->setChecked(level.cumulative);
        holderBox->addWidget(cumulative);
        connect(cumulative, &QCheckBox::toggled, this, &DialogOutlineLabels::updatePreview);
        m_table->setCellWidget(i, ColCumulative, holder);
    }
    m_table->resizeColumnsToContents();
    // Fixed widths replace the content-based ones for each column except the indent, which is
    // hidden below.
    const std::pair<int, int> widths[] = {{ColLevel, 57},  {ColPrefix, 75},    {ColText, 75},
                                          {ColLabel, 85},  {ColSuffix, 55},    {ColFontStyle, 85},
                                          {ColCumulative, 80}};
    for (const auto &[column, width] : widths)
        m_table->setColumnWidth(column, width);
    // The indentation travels through unchanged; it is not edited here.
    m_table->setColumnHidden(ColIndent, true);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &DialogOutlineLabels::showContextMenu);

    auto *bottom = new QHBoxLayout;
    // With a negative id m_idField stays null, so callers of idField() must allow for that.
    if (id >= 0) {
        bottom->addWidget(new QLabel(tr("ID:"), this));
        m_idField = new QLineEdit(QString::number(id), this);
        m_idField->setReadOnly(true);
        m_idField->setFixedWidth(40);
        QPalette p = m_idField->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        m_idField->setPalette(p);
        bottom->addWidget(m_idField);
        bottom->addSpacing(8);
    }
    bottom->addWidget(new QLabel(tr("Name:"), this));
    m_nameEdit = new QLineEdit(name, this);
    bottom->addWidget(m_nameEdit, 1);
    bottom->addSpacing(12);
    m_ok = new QPushButton(tr("&OK"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    m_ok->setDefault(true);
    m_ok->setFixedWidth(75);
    cancel->setFixedWidth(75);
    bottom->addWidget(m_ok);
    bottom->addWidget(cancel);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // OK needs a name that is more than blanks. The rule runs once for the initial name, locked or
    // not; it follows later changes only when the name can be edited.
    const auto nameRule = [this] { m_ok->setEnabled(!m_nameEdit->text().trimmed().isEmpty()); };
    nameRule();
    if (nameLocked)
        m_nameEdit->setReadOnly(true);
    else
        connect(m_nameEdit, &QLineEdit::textChanged, this, nameRule);

    auto *top = new QVBoxLayout(this);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_table, 3);
    middle->addWidget(preview, 2);
    top->addLayout(middle);
    top->addLayout(bottom);

    // Must come after m_nameEdit is created, because updatePreview() returns early without it.
    updatePreview();
}

DialogOutlineLabels::~DialogOutlineLabels() = default;

// Rebuilds the levels from the widgets. The id is the row number, not the id that was loaded, and
// a missing widget leaves an empty, zero or false value instead of failing.
QList<OutlineLabel> DialogOutlineLabels::shownLevels() const
{
    QList<OutlineLabel> out;
    for (int i = 0; i < kLevels; ++i) {
        OutlineLabel level;
        level.id = i;
        const QTableWidgetItem *caption = m_table->item(i, ColLevel);
        level.name = caption ? caption->text().trimmed() : QString();
        level.prefix = keyAt(m_prefixes, qobject_cast<QComboBox *>(m_table->cellWidget(i, ColPrefix)));
        level.label = keyAt(m_schemeKeys, qobject_cast<QComboBox *>(m_table->cellWidget(i, ColLabel)));
        level.suffix = keyAt(m_suffixes, qobject_cast<QComboBox *>(m_table->cellWidget(i, ColSuffix)));
        if (auto *text = qobject_cast<QLineEdit *>(m_table->cellWidget(i, ColText)))
            level.text = text->text().left(kTextMax);
        if (auto *style = qobject_cast<QComboBox *>(m_table->cellWidget(i, ColFontStyle)))
            level.fontStyle = style->currentIndex() >= 1 ? style->currentText() : QString();
        auto *indent = qobject_cast<QSpinBox *>(m_table->cellWidget(i, ColIndent));
        level.indentLevel = indent ? indent->value() : 0;
        const QWidget *holder = m_table->cellWidget(i, ColCumulative);
        const QCheckBox *box = holder ? holder->findChild<QCheckBox *>() : nullptr;
        level.cumulative = box && box->isChecked();
        out.append(level);
    }
    return out;
}

QList<OutlineLabel> DialogOutlineLabels::levels() const
{
    return shownLevels();
}

QString DialogOutlineLabels::name() const
{
    return m_nameEdit->text().trimmed();
}

void DialogOutlineLabels::updatePreview()
{
    // shownLevels() and the label loop need the finished dialog, so a call before construction is
    // complete does nothing.
    if (m_previewLabels.size() < kLevels || !m_nameEdit)
        return;
    const QList<OutlineLabel> levels = shownLevels();
    const QString picture = QStringLiteral("<img src='%1' style='vertical-align:middle;'>").arg(m_ballDataUri);
    const QString sampleText = tr("Sample item text").toHtmlEscaped();
    for (int i = 0; i < kLevels; ++i) {
        const OutlineLabel &level = levels.at(i);
        // The label can contain typed text and goes into rich text, so it is escaped: a typed
        // "<b>" appears literally and does not turn the line bold.
        const QString label = outlinelabeltext::levelLabelText(levels, i).toHtmlEscaped();
        QString style;
        // The three tests are independent, so a style such as "Bold Italic" sets both weight and
        // slant.
        if (level.fontStyle.contains(QLatin1String("Bold"), Qt::CaseInsensitive))
            style += QStringLiteral("font-weight:bold;");
        if (level.fontStyle.contains(QLatin1String("Italic"), Qt::CaseInsensitive))
            style += QStringLiteral("font-style:italic;");
        if (level.fontStyle.contains(QLatin1String("Underline"), Qt::CaseInsensitive))
            style += QStringLiteral("text-decoration:underline;");
        // Passing both values to one arg() call replaces them in a single pass, so a "%1" inside
        // the translated sample would not be substituted.
        const QString sample = QStringLiteral("<span style='%1'>%2</span>").arg(style, sampleText);
        QString line;
        // A right-to-left scheme mirrors the line: sample, ball, label instead of label, ball,
        // sample. An empty label drops its separating space too.
        if (outlinelabeltext::isRightToLeftScheme(level.label)) {
            line = sample + QLatin1Char(' ') + picture;
            if (!label.isEmpty())
                line += QLatin1Char(' ') + label;
        } else {
            if (!label.isEmpty())
                line = label + QLatin1Char(' ');
            line += picture + QLatin1Char(' ') + sample;
        }
        // Each level is indented 16 pixels more than the one above, from 0 for the first to 128
        // for the ninth. The hidden indent value plays no part.
        m_previewLabels.at(i)->setContentsMargins(16 * i, 0, 0, 0);
        m_previewLabels.at(i)->setText(line);
    }
}

void DialogOutlineLabels::showContextMenu(const QPoint &pos)
{
    // The position is relative to the table's viewport, which is why the viewport also maps it to
    // the screen below.
    const QModelIndex index = m_table->indexAt(pos);
    if (!index.isValid() || index.column() != ColLevel)
        return;
    QMenu menu(this);
    QAction *apply = menu.addAction(tr("Apply this row to all levels"));
    // exec() returns null when the menu is dismissed, which cannot equal the action.
    if (menu.exec(m_table->viewport()->mapToGlobal(pos)) == apply)
        applyRowToAllLevels(index.row());
}

// Copies prefix, text, scheme, suffix, font style and cumulative flag to the other eight rows. The
// level name and the hidden indent stay as they are.
void DialogOutlineLabels::applyRowToAllLevels(int row)
{
    if (row < 0 || row >= kLevels)
        return;
    // Copying the index is enough, because the combos of one column are filled from the same list
    // in each row.
    for (int column : {int(ColPrefix), int(ColLabel), int(ColSuffix), int(ColFontStyle)}) {
        const auto *source = qobject_cast<QComboBox *>(m_table->cellWidget(row, column));
        for (int r = 0; source && r < kLevels; ++r)
            if (auto *target = qobject_cast<QComboBox *>(m_table->cellWidget(r, column)); target && r != row)
                target->setCurrentIndex(source->currentIndex());
    }
    const auto *text = qobject_cast<QLineEdit *>(m_table->cellWidget(row, ColText));
    const QWidget *holder = m_table->cellWidget(row, ColCumulative);
    const QCheckBox *cumulative = holder ? holder->findChild<QCheckBox *>() : nullptr;
    for (int r = 0; r < kLevels; ++r) {
        if (r == row)
            continue;
        if (auto *target = qobject_cast<QLineEdit *>(m_table->cellWidget(r, ColText)); target && text)
            target->setText(text->text());
        const QWidget *other = m_table->cellWidget(r, ColCumulative);
        if (auto *box = other ? other->findChild<QCheckBox *>() : nullptr; box && cumulative)
            box->setChecked(cumulative->isChecked());
    }
    updatePreview();
}

bool editOutlineLabelSet(QWidget *parent, QString &name, QList<OutlineLabel> &levels, int id, bool nameLocked)
{
    // The size is read anew on each pass, so new ids continue the row numbers: a list of three
    // gains ids 3 to 8, named "Level 4" to "Level 9".
    while (levels.size() < kLevels)
        levels.append(defaultLevel(int(levels.size())));
    DialogOutlineLabels dialog(name, levels, id, nameLocked, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Both outputs are written only here, after OK.
    name = dialog.name();
    levels = dialog.levels();
    return true;
}
