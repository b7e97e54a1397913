/*
 * Asks which items to bill and at what default rate, then shows the resulting totals in a second
 * dialog. DialogTimeExpenses only collects choices: the caller reads them through the getters and
 * does the calculation. showCalculatedExpenses presents the sums and reports whether the user
 * wants to go back. updateEnabled keeps the filters usable only for the "Items matching" scope,
 * and Calculate stays disabled until the rate is above zero.
 */
#include "alarms/ui/dialogtimeexpenses.h"

#include "alarms/timelog.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes a date field without a parent; the dialog takes ownership through the layouts it is added
// to.
KwDateEdit *billingDateEdit(const QDate &date)
{
    auto *edit = new KwDateEdit;
    edit->setDate(date);
    edit->updateText();
    return edit;
}

// A pair of fixed-width buttons at the right: the default first.
QHBoxLayout *buttonRow(QPushButton *first, QPushButton *second, int width)
{
    auto *row = new QHBoxLayout;
    // The stretch takes index 0 and the buttons 1 and 2; showCalculatedExpenses relies on these
    // positions when it moves a button.
    row->addStretch(1);
    first->setDefault(true);
    first->setFixedWidth(width);
    second->setFixedWidth(width);
    row->addWidget(first);
    row->addWidget(second);
    return row;
}

} // namespace

DialogTimeExpenses::DialogTimeExpenses(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Calculate Time and Expense Billing"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(440, 435);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Calculate expense totals for:")));
    const QString scopes[] = {tr("All Items in view"), tr("Selected Items only"), tr("Items matching:")};
    // The position in this array is the scope number used by scope() and scopeButton(): 0 for all,
    // 1 for selected, 2 for matching. The radio buttons exclude one another because they share the
    // dialog as parent.
    for (int i = 0; i < 3; ++i) {
        m_scopes[i] = new QRadioButton(scopes[i]);
        layout->addWidget(m_scopes[i]);
        connect(m_scopes[i], &QRadioButton::toggled, this, &DialogTimeExpenses::updateEnabled);
    }
    // The toggled signal is already connected, so this calls updateEnabled before the filter
    // controls below are created; its null checks are there for that early call.
    m_scopes[0]->setChecked(true);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(20, 0, 0, 0);
    m_useDates = new QCheckBox(tr("Date Range:"));
    m_from = billingDateEdit(QDate::currentDate());
    m_to = billingDateEdit(QDate::currentDate());
    auto *range = new QHBoxLayout;
    range->addWidget(m_from);
    range->addWidget(new QLabel(tr("to")));
    range->addWidget(m_to);
    grid->addWidget(m_useDates, 0, 0);
    grid->addLayout(range, 0, 1, 1, 2);
    m_useCode = new QCheckBox(tr("Billing Code:"));
    m_code = new QLineEdit;
    grid->addWidget(m_useCode, 1, 0);
    grid->addWidget(m_code, 1, 1, 1, 2);
    m_useType = new QCheckBox(tr("Expense Type:"));
    m_type = new QComboBox;
    m_type->setEditable(true);
    grid->addWidget(m_useType, 2, 0);
    grid->addWidget(m_type, 2, 1, 1, 2);
    layout->addLayout(grid);
    for (QCheckBox *box : {m_useDates, m_useCode, m_useType})
        connect(box, &QCheckBox::toggled, this, &DialogTimeExpenses::updateEnabled);

    auto *rateRow = new QHBoxLayout;
    auto *rateLabel = new QLabel(tr("Default Hourly Rate: *"));
    QFont bold = rateLabel->font();
    bold.setBold(true);
    rateLabel->setFont(bold);
    rateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rate = new QLineEdit;
    m_rate->setFixedWidth(80);
    // Limits the rate to 0 through 9999999 with two decimals. Standard notation keeps out
    // exponents such as "1e3", and the C locale makes the dot the decimal sign, matching how
    // defaultHourlyRate reads the text on every system.
    auto *validator = new QDoubleValidator(0, 9999999, 2, m_rate);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    m_rate->setValidator(validator);
    rateRow->addWidget(rateLabel, 1);
    rateRow->addWidget(m_rate);
    layout->addLayout(rateRow);
    layout->addWidget(new QLabel(tr("(* required \u2014 used for any item that doesn't have a rate in the view)")));
    m_totals = new QCheckBox(tr("Add \"Totals\" line to view (e.g., for printing)"));
    m_totals->setChecked(true);
    layout->addWidget(m_totals);
    layout->addWidget(new QLabel(tr("(You may delete this item at any time)")));

    auto *help = new QGroupBox(tr("To enter expenses you can:"));
    auto *helpLines = new QVBoxLayout(help);
    for (const QString &line : {tr("- Enter them directly in this view;"),
                                tr("- Or, choose \"Expense\" from the Add New Item by Form command in the Tools menu;"),
                                tr("- Or, specify hourly expenses for any Phone Log or appointment by selecting it and "
                                   "choosing the View Item by Form command in the Tools menu.")}) {
        auto *label = new QLabel(line);
        label->setWordWrap(true);
        helpLines->addWidget(label);
    }
    layout->addWidget(help);

    m_calculate = new QPushButton(tr("Calculate"));
    auto *cancel = new QPushButton(tr("&Cancel"));
    layout->addLayout(buttonRow(m_calculate, cancel, 75));
    connect(m_calculate, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_calculate->setEnabled(false);
    // Checked on each change of the text: an empty field or "0" keeps Calculate disabled, while
    // "0.01" enables it. An accepted dialog therefore has a positive rate.
    connect(m_rate, &QLineEdit::textChanged, this, [this] { m_calculate->setEnabled(defaultHourlyRate() > 0); });
    // The early call stopped before reaching the fields, so this one sets their first real state.
    updateEnabled();
}

// Gives null for a number outside 0 to 2.
QRadioButton *DialogTimeExpenses::scopeButton(int scope) const
{
    return scope >= 0 && scope < 3 ? m_scopes[scope] : nullptr;
}

// A filter field needs two things: the matching scope and its own tick. Its tick box needs only
// the scope. Changing the scope does not clear ticks or texts, so they are back in use when the
// user returns to matching.
void DialogTimeExpenses::updateEnabled()
{
    const bool matching = m_scopes[2] && m_scopes[2]->isChecked();
    for (QCheckBox *box : {m_useDates, m_useCode, m_useType})
        if (box)
            box->setEnabled(matching);
    // Stops here while the dialog is still being built, as the fields below may not exist yet.
    if (!m_useDates || !m_useCode || !m_useType)
        return;
    m_from->setEnabled(matching && m_useDates->isChecked());
    m_to->setEnabled(matching && m_useDates->isChecked());
    m_code->setEnabled(matching && m_useCode->isChecked());
    m_type->setEnabled(matching && m_useType->isChecked());
}

// Falls back to 0, all items in view, when neither of the other two buttons is checked.
int DialogTimeExpenses::scope() const
{
    return m_scopes[1]->isChecked() ? 1 : m_scopes[2]->isChecked() ? 2 : 0;
}

// Reports the tick even while the box is disabled, so it has meaning only when scope() is 2. The
// same goes for useBillingCode and useExpenseType.
bool DialogTimeExpenses::useDateRange() const
{
    return m_useDates->isChecked();
}

QDate DialogTimeExpenses::fromDate() const
{
    return m_from->date();
}

QDate DialogTimeExpenses::toDate() const
{
    return m_to->date();
}

bool DialogTimeExpenses::useBillingCode() const
{
    return m_useCode->isChecked();
}

QString DialogTimeExpenses::billingCode() const
{
    return m_code->text();
}

bool DialogTimeExpenses::useExpenseType() const
{
    return m_useType->isChecked();
}

// The box is editable, so this may be typed text that is not in the list.
QString DialogTimeExpenses::expenseType() const
{
    return m_type->currentText();
}

double DialogTimeExpenses::defaultHourlyRate() const
{
    bool ok = false;
    const double rate = m_rate->text().trimmed().toDouble(&ok);
    return ok ? rate : 0;
}

bool DialogTimeExpenses::addTotalsLine() const
{
    return m_totals->isChecked();
}

// Replaces the earlier choices. Filling the emptied box selects its first entry, so a list that is
// not empty leaves its first type showing.
void DialogTimeExpenses::setExpenseTypes(const QStringList &types)
{
    m_type->clear();
    m_type->addItems(types);
}

// Shows the two sums, their total and the item count, and waits for an answer. Back returns 1;
// Done, Escape or closing the window returns 0.
int showCalculatedExpenses(QWidget *parent, double hourly, double other, int counted)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Calculated Expenses"));
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setMinimumSize(320, 170);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    // The fields are read-only rather than disabled, so the amounts can still be selected and
    // copied.
    const auto amount = [](double value) {
        auto *edit = new QLineEdit(twoDecimals(value));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(120);
        return edit;
    };
    form->addRow(QObject::tr("Total &Hourly Expenses:"), amount(hourly));
    form->addRow(QObject::tr("Total &Other Expenses:"), amount(other));
    // The total is added from the unformatted values, not from the two texts above: 120.5 and
    // 30.25 make 150.75.
    form->addRow(QObject::tr("&Total Expenses:"), amount(hourly + other));
    form->addRow(QObject::tr("Items counted:"), new QLabel(QString::number(counted)));
    layout->addLayout(form);
    auto *done = new QPushButton(QObject::tr("&Done"));
    auto *back = new QPushButton(QObject::tr("&Back"));
    auto *buttons = buttonRow(done, back, 75);
    // Back stands left of Done.
    buttons->removeWidget(back);
    // Index 0 is the stretch, so inserting at 1 gives stretch, Back, Done. Done stays the default
    // button, because buttonRow set that before the move.
    buttons->insertWidget(1, back);
    layout->addLayout(buttons);
    int answer = 0;
    // Both buttons accept the dialog, so the result of exec() cannot tell them apart; answer does.
    // Capturing it by reference works because exec() returns before this function ends.
    QObject::connect(back, &QPushButton::clicked, &dialog, [&] {
        answer = 1;
        dialog.accept();
    });
    QObject::connect(done, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.exec();
    return answer;
}
