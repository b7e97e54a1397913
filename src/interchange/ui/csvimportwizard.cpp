/*
 * Reads the whole file once, in the constructor, and turns its lines into rows and headers as the
 * user moves through three pages. A delimiter leads from page 0 straight to the preview on page 2;
 * fixed width goes by way of the ruler on page 1. Parsing happens in next(), on leaving page 0 or
 * page 1, and buildPreview() must follow it because the table shows what the parse left behind.
 * Both parsers overwrite the same rows and headers, which the caller reads once the dialog is
 * accepted. Going back only changes the page, so a changed choice takes effect at the following
 * Next.
 */
#include "interchange/ui/csvimportwizard.h"

#include "interchange/csvimport.h"
#include "interchange/ui/csvbreakwidget.h"
#include "widgets/kwbreakwidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewLines = 5;
constexpr int kPreviewLineLength = 120;
// Limits the preview table only; rows keeps every record for the import.
constexpr int kPreviewRows = 50;
constexpr int kButtonWidth = 70;

QVBoxLayout *pageLayout(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// m_lines is filled before the body runs, which buildPages() relies on: the file preview and the
// ruler both take their text from it.
CsvImportWizard::CsvImportWizard(const QString &path, QWidget *parent)
    : QDialog(parent)
    , m_lines(readCsvLines(path))
{
    setWindowTitle(tr("Import Wizard"));
    buildPages();
    resize(540, 380);
    showPage(0);
}

void CsvImportWizard::buildPages()
{
    m_pages = new QStackedWidget(this);

    // Page 0: the delimiter, the header box and the first lines of the file.
    auto *page0 = new QWidget;
    QVBoxLayout *l0 = pageLayout(page0);
    l0->addWidget(new QLabel(tr("<b>Choose the delimiter that separates your fields.</b>")));
    auto *group = new QGroupBox(tr("Delimiter"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setSpacing(2);
    auto *exclusive = new QButtonGroup(this);
    // The order must match the Delimiter enum, since chosenDelimiter() casts a button's position
    // to it and delimiterButton() uses the enum as an index: the third button, position 2, is
    // Semicolon.
    for (const QString &text : {tr("Comma  ,"), tr("Tab"), tr("Semicolon  ;"), tr("Pipe  |"),
                                tr("Fixed Width — set column breaks on next page")}) {
        auto *button = new QRadioButton(text);
        exclusive->addButton(button);
        groupLayout->addWidget(button);
        m_delimiters.append(button);
    }
    m_delimiters.at(Comma)->setChecked(true);
    l0->addWidget(group);
    m_headerBox = new QCheckBox(tr("First row contains column headers"));
    m_headerBox->setChecked(true);
    l0->addWidget(m_headerBox);
    l0->addWidget(new QLabel(tr("File preview:")));
    m_filePreview = new QLabel;
    m_filePreview->setFont(fixedPitchFont(9));
    m_filePreview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_filePreview->setWordWrap(false);
    // Without this the label would guess the format, and a file with markup in its first lines
    // would be shown rendered instead of as it is.
    m_filePreview->setTextFormat(Qt::PlainText);
    m_filePreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_filePreview->setAutoFillBackground(true);
    QPalette white = m_filePreview->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_filePreview->setPalette(white);
    QStringList shown;
    // A file with fewer than five lines shows what it has, and an empty one leaves the label
    // blank. Longer lines are cut for display only.
    for (qsizetype i = 0; i < std::min<qsizetype>(kPreviewLines, m_lines.size()); ++i)
        shown.append(m_lines.at(i).left(kPreviewLineLength));
    m_filePreview->setText(shown.join(QLatin1Char('\n')));
    l0->addWidget(m_filePreview, 1);
    m_pages->addWidget(page0);

    // Page 1: the ruler for fixed-width columns.
    auto *page1 = new QWidget;
    QVBoxLayout *l1 = pageLayout(page1);
    m_hint = new QLabel(tr("Click to add break, double-click to delete, drag to move.  Right-click for auto-detect."));
    m_hint->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_hint->setAutoFillBackground(true);
    QPalette yellow = m_hint->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 224));
    m_hint->setPalette(yellow);
    l1->addWidget(m_hint);
    m_ruler = new CsvBreakWidget;
    // The ruler gets its lines only here; moving between the pages does not set them again.
    m_ruler->setLines(m_lines);
    l1->addWidget(m_ruler, 1);
    m_pages->addWidget(page1);

    // Page 2: the columns as they will be imported.
    auto *page2 = new QWidget;
    QVBoxLayout *l2 = pageLayout(page2);
    l2->addWidget(new QLabel(tr("<b>Preview — verify your columns look correct.</b>")));
    m_table = new QTableWidget;
    m_table->setAlternatingRowColors(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    l2->addWidget(m_table, 1);
    m_pages->addWidget(page2);

    m_back = new QPushButton(tr("< &Back"));
    m_next = new QPushButton(tr("&Next >"));
    m_cancel = new QPushButton(tr("&Cancel"));
    for (QPushButton *b : {m_back, m_next, m_cancel})
        b->setFixedWidth(kButtonWidth);
    m_next->setDefault(true);
    connect(m_next, &QPushButton::clicked, this, &CsvImportWizard::next);
    connect(m_back, &QPushButton::clicked, this, &CsvImportWizard::back);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(12);
    buttons->addWidget(m_cancel);
    auto *main = new QVBoxLayout(this);
    main->setSpacing(4);
    main->setContentsMargins(6, 6, 6, 6);
    main->addWidget(m_pages, 1);
    main->addLayout(buttons);
}

bool CsvImportWizard::hasHeaderRow() const
{
    return m_headerBox->isChecked();
}

void CsvImportWizard::setAlternateRowColor(const QColor &color)
{
    // Changes one colour in a copy of the table's palette, so the other colours stay as they are.
    QPalette p = m_table->palette();
    p.setColor(QPalette::AlternateBase, color);
    m_table->setPalette(p);
}

void CsvImportWizard::showPage(int page)
{
    m_page = page;
    m_pages->setCurrentIndex(page);
    m_back->setEnabled(page > 0);
    // Only the caption changes: the button stays connected to next(), which accepts the dialog on
    // page 2.
    m_next->setText(page == 2 ? tr("&Finish") : tr("&Next >"));
}

CsvImportWizard::Delimiter CsvImportWizard::chosenDelimiter() const
{
    for (qsizetype i = 0; i < m_delimiters.size(); ++i)
        if (m_delimiters.at(i)->isChecked())
            return Delimiter(i);
    // Comma is also the button checked at the start.
    return Comma;
}

void CsvImportWizard::next()
{
    switch (m_page) {
    case 0:
        // Nothing is parsed yet, because the lines cannot be split before the breaks are set; that
        // waits for Next on page 1.
        if (chosenDelimiter() == FixedWidth) {
            showPage(1);
            return;
        }
        parseDelimited();
        buildPreview();
        showPage(2);
        return;
    case 1:
        parseFixedWidth();
        buildPreview();
        showPage(2);
        return;
    // On page 2 rows and headers already hold the parse the preview shows, so nothing is read
    // again.
    default:
        accept();
    }
}

void CsvImportWizard::back()
{
    // Retraces the way forward, so the ruler page appears only for fixed width. rows and headers
    // keep the last parse until another one replaces them.
    if (m_page == 2)
        showPage(chosenDelimiter() == FixedWidth ? 1 : 0);
    else if (m_page == 1)
        showPage(0);
}

void CsvImportWizard::parseDelimited()
{
    const Delimiter chosen = chosenDelimiter();
    // next() sends fixed width to the other parser, so the last branch stands for the comma here.
    const QChar delimiter = chosen == Tab         ? QChar(u'\t')
                            : chosen == Semicolon ? QChar(u';')
                            : chosen == Pipe      ? QChar(u'|')
                                                  : QChar(u',');
    // Needed when the user comes back and unticks the header box: the titles of the earlier parse
    // would otherwise remain.
    headers.clear();
    // A quoted cell may hold line breaks: records, not lines, become rows.
    rows = parseCsvRecords(m_lines, delimiter);
    // The header record is moved out of rows, so ten records with a header leave nine rows.
    // takeFirst() must not be called on an empty list, hence the second test.
    if (hasHeaderRow() && !rows.isEmpty())
        headers = rows.takeFirst();
}

void CsvImportWizard::parseFixedWidth()
{
    rows.clear();
    headers.clear();
    const bool header = hasHeaderRow();
    rows.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // One line is always one row here, as quotes have no meaning to this parser.
        QStringList cells = m_ruler->splitLine(m_lines.at(i));
        // Removes the padding that fills a fixed-width column, at both ends of the cell.
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (i == 0 && header)
            headers = std::move(cells);
        else
            rows.append(std::move(cells));
    }
}

void CsvImportWizard::buildPreview()
{
    // The widest record sets the column count. With three headers and one row of five cells the
    // table gets five columns, the last two titled "Column 4" and "Column 5".
    qsizetype columns = headers.size();
    for (const QStringList &row : std::as_const(rows))
        columns = std::max(columns, row.size());
    const int shownRows = int(std::min<qsizetype>(rows.size(), kPreviewRows));
    // A wide file makes thousands of cells: the table lays itself out once,
    // at the end, instead of after each.
    m_table->setUpdatesEnabled(false);
    // Drops the cells of an earlier parse, which would otherwise show through wherever a new row
    // is shorter.
    m_table->clear();
    m_table->setColumnCount(int(columns));
    m_table->setRowCount(shownRows);
    QStringList titles;
    titles.reserve(columns);
    // Made-up titles go to the table only; headers keeps its empty or absent entries for the
    // caller.
    for (qsizetype c = 0; c < columns; ++c)
        titles.append(c < headers.size() && !headers.at(c).isEmpty() ? headers.at(c)
                                                                      : tr("Column %1").arg(c + 1));
    m_table->setHorizontalHeaderLabels(titles);
    for (int r = 0; r < shownRows; ++r) {
        const QStringList &row = rows.at(r);
        // Runs to the row's own length, so a short row leaves its remaining cells without an item.
        // The table takes ownership of each item.
        for (qsizetype c = 0; c < row.size(); ++c)
            m_table->setItem(r, int(c), new QTableWidgetItem(row.at(c)));
    }
    m_table->resizeColumnsToContents();
    // A cell with line breaks shows all its lines.
    m_table->resizeRowsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setUpdatesEnabled(true);
}
