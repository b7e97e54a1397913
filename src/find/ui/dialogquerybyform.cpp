/*
 * Collects one search text per phone form row, plus one for every field, and turns them into
 * filter lines on a grid view. The document must be set before applyForm, which labels the rows
 * from its model, and the view before onSearch, which otherwise rejects the dialog. Keys pressed
 * in the table pass through eventFilter to the shared value-table functions, which track the open
 * editor in m_valueEditor. onSearch commits that editor first, then reads the rows and either sets
 * criteria on the view or clears its filters.
 */
#include "find/ui/dialogquerybyform.h"

#include "find/formentry.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/savedfilter.h"
#include "views/grid/larkoutlineview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

DialogQueryByForm::DialogQueryByForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Query By Form"));
    setModal(true);
    setMinimumSize(400, 300);
    resize(420, 380);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    m_searchEveryField = new QLineEdit(this);
    m_searchEveryField->setObjectName(QStringLiteral("searchEveryField"));
    m_searchEveryField->setPlaceholderText(tr("Search every field for..."));
    left->addWidget(m_searchEveryField);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("valueTable"));
    left->addWidget(m_table, 1);
    layout->addLayout(left, 1);
    setupValueTable(m_table, tr("Folder"), tr("Value"), QAbstractItemView::AllEditTriggers);
    // Both callbacks are empty, so no row is barred from editing and a click goes straight to
    // opening the editor.
    wireValueTable(this, m_table, &m_valueEditor, {}, {});
    // Set only once the table is wired; until then eventFilter passes events to the base class.
    m_tableReady = true;

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    m_search = new QPushButton(tr("&Search"), this);
    // Return in the search line therefore starts the search, while Return inside the table is
    // taken by eventFilter and moves between rows.
    m_search->setDefault(true);
    m_search->setFixedWidth(100);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setFixedWidth(100);
    m_cancel->setAutoDefault(false);
    right->addWidget(m_search);
    right->addWidget(m_cancel);
    right->addSpacing(8);
    // Adding a widget to the box's layout makes the box its parent. Radio buttons exclude each
    // other per parent, so each pair must be grouped before the next one is created, or checking
    // Begins With would uncheck Every Field.
    const auto group = [this, right](const QString &title, QWidget *first, QWidget *second) {
        auto *box = new QGroupBox(title, this);
        auto *stack = new QVBoxLayout(box);
        stack->addWidget(first);
        stack->addWidget(second);
        right->addWidget(box);
    };
    m_everyField = new QRadioButton(tr("&Every Field"), this);
    m_anyField = new QRadioButton(tr("A&ny Field"), this);
    m_everyField->setChecked(true);
    group(tr("Must Match:"), m_everyField, m_anyField);
    m_beginsWith = new QRadioButton(tr("&Begins With"), this);
    m_contains = new QRadioButton(tr("&Contains"), this);
    m_beginsWith->setChecked(true);
    group(tr("Text"), m_beginsWith, m_contains);
    m_firstName = new QCheckBox(tr("&First Name"), this);
    m_notes = new QCheckBox(tr("&Notes"), this);
    group(tr("Last name and..."), m_firstName, m_notes);
    right->addStretch(1);
    layout->addLayout(right);

    connect(m_search, &QPushButton::clicked, this, &DialogQueryByForm::onSearch);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_table->setFocus(Qt::OtherFocusReason);
}

DialogQueryByForm::~DialogQueryByForm() = default;

void DialogQueryByForm::setDocument(LarkDocument *document)
{
    m_document = document;
}

void DialogQueryByForm::setView(LarkGridCore *view)
{
    m_view = view;
}

// The empty value item is needed: beginValueEdit ignores a row without one, and onSearch skips it.
void DialogQueryByForm::addFormRow(const QString &label, LarkGid folder)
{
    const int row = m_table->rowCount();
    m_table->setRowCount(row + 1);
    setFormFolderCell(m_table, row, label, folder);
    m_table->setItem(row, 1, new QTableWidgetItem);
}

void DialogQueryByForm::applyForm(const PhoneForm &form)
{
    m_form = form;
    m_table->clearContents();
    m_table->setRowCount(0);
    if (!m_document)
        return;
    // Gid 0 marks the row for the item's own text. A form with folders 12 and 15 gives three rows,
    // with gids 0, 12 and 15.
    addFormRow(tr("Name (Last, First)"), 0);
    for (LarkGid folder : form.folderGids)
        addFormRow(formFolderLabel(&m_document->model(), folder), folder);
    m_table->setColumnWidth(0, 160);
}

void DialogQueryByForm::setSearchOptions(bool beginsWith, bool firstName, bool notes)
{
    (beginsWith ? m_beginsWith : m_contains)->setChecked(true);
    m_firstName->setChecked(firstName);
    m_notes->setChecked(notes);
}

void DialogQueryByForm::onSearch()
{
    if (!m_view) {
        reject();
        return;
    }
    // Text still in an open editor is not in its cell yet, so it has to be committed before the
    // rows are read.
    commitValueEditor(m_table, &m_valueEditor);
    QList<QPair<LarkGid, QString>> rows;
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (m_table->item(row, 0) && m_table->item(row, 1))
            rows.append({rowFolderGid(m_table, row), m_table->item(row, 1)->text()});
    const QList<FilterLine> lines =
        queryLinesFromForm(rows, m_searchEveryField->text(), m_beginsWith->isChecked(), m_notes->isChecked());
    if (lines.isEmpty()) {
        m_view->clearFilters();
    } else {
        // The phone book's letter tabs and its search filter the list by a
        // predicate or a quick-filter text; the query takes their place.
        auto *outline = qobject_cast<LarkOutlineView *>(m_view.data());
        // Worked out before the quick-filter text is cleared, because clearing it would change the
        // answer and the signal could be missed.
        const bool letterOrSearch =
            outline && (!outline->quickFilterText().isEmpty() || outline->hasRowPredicate());
        if (outline && !outline->quickFilterText().isEmpty())
            outline->setQuickFilterText(QString());
        if (letterOrSearch)
            emit phoneLetterFilterCleared();
        m_view->setFilterCriteria(lines, m_everyField->isChecked());
    }
    accept();
}

bool DialogQueryByForm::eventFilter(QObject *watched, QEvent *event)
{
    if (m_tableReady && handleValueTableKey(this, m_table, &m_valueEditor, {}, watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}
