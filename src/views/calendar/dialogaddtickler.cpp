/*
 * Asks for the date, text, display periods and target folder of a tickler item. The constructor
 * fills the two period lists from fixed tables and the folder list from the model, with each entry
 * carrying its value as item data; getters and setters work on that data and not on the visible,
 * translated text. A caller may preset fields through the setters and switch the wording with
 * setEditMode() before showing the dialog, then read the getters. OK depends only on the text not
 * being blank.
 */
#include "views/calendar/dialogaddtickler.h"

#include "items/values/datetext.h"

#include "model/larkmodel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// One entry of a period list: the untranslated label and the number of days stored with it.
struct PeriodChoice
{
    const char *text;
    int days;
};

// QT_TRANSLATE_NOOP only marks the labels for translation; periodBox() translates them at run
// time. The context named here must stay the class whose tr() is used there, or the lookup finds
// nothing.
const PeriodChoice kAdvanceChoices[] = {
    {QT_TRANSLATE_NOOP("DialogAddTickler", "None"), 0},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "1 day before"), 1},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "2 days before"), 2},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "3 days before"), 3},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "5 days before"), 5},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "1 week before"), 7},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "2 weeks before"), 14},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "3 weeks before"), 21},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "30 days before"), 30},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "60 days before"), 60},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "90 days before"), 90},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "120 days before"), 120},
};

// 31 is a marker and not a count of days, so no other entry may use it: "30 days after" is 30, and
// the next longer period is 60. A second 31 would make the two entries indistinguishable to
// findData().
const PeriodChoice kCarryChoices[] = {
    {QT_TRANSLATE_NOOP("DialogAddTickler", "None"), 0},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "Until marked Done"), 31},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "1 day after"), 1},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "2 days after"), 2},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "3 days after"), 3},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "5 days after"), 5},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "1 week after"), 7},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "2 weeks after"), 14},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "3 weeks after"), 21},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "30 days after"), 30},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "60 days after"), 60},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "90 days after"), 90},
    {QT_TRANSLATE_NOOP("DialogAddTickler", "120 days after"), 120},
};

// Taking the table by reference lets the compiler deduce its length N, so a table can grow without
// a count to maintain.
template<std::size_t N>
QComboBox *periodBox(const PeriodChoice (&choices)[N], QWidget *parent)
{
    auto *box = new QComboBox(parent);
    for (const PeriodChoice &choice : choices)
        box->addItem(DialogAddTickler::tr(choice.text), choice.days);
    return box;
}

bool isToDoName(const QString &name)
{
    return name.contains(QLatin1String("To-Do"), Qt::CaseInsensitive);
}

// findData() returns -1 for a value that no entry carries. The box is left alone then, because
// setting index -1 would clear the selection. Asking the advance list for 4 days, for example,
// changes nothing.
void selectByData(QComboBox *box, const QVariant &value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

DialogAddTickler::DialogAddTickler(const QDate &date, const LarkModel &model, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add Tickler Item"));
    setMinimumWidth(280);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);

    m_date = new QDateEdit(this);
    m_date->setCalendarPopup(true);
    // The language's short form, with the whole year: a spin field steps a
    // two-digit year within one century only.
    QString pattern = dateTextPattern();
    // The test must come first: replacing "yy" in a pattern that already has "yyyy" would double
    // it to eight letters. "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    m_date->setDisplayFormat(pattern);
    // An invalid date is not passed on, so the field keeps its own default.
    if (date.isValid())
        m_date->setDate(date);
    m_dateLabel = new QLabel(tr("Add Tickler For:"), this);
    form->addRow(m_dateLabel, m_date);

    form->addRow(new QLabel(tr("Tickler Text"), this));
    m_text = new QPlainTextEdit(this);
    // Tab goes on to the next control, as in every dialog.
    m_text->setTabChangesFocus(true);
    m_text->setMinimumHeight(40);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    form->addRow(m_text);

    m_advance = periodBox(kAdvanceChoices, this);
    form->addRow(tr("Advance Warning:"), m_advance);
    auto *note = new QLabel(tr("(Begin showing in Calendar)"), this);
    note->setStyleSheet(QStringLiteral("color: gray;"));
    form->addRow(new QLabel(this), note);
    m_carry = periodBox(kCarryChoices, this);
    // A new item is carried forward until it is done, unless the user or setCarryForward() chooses
    // otherwise.
    selectByData(m_carry, 31);
    form->addRow(tr("Carry Forward:"), m_carry);

    // To-Do folders lead; the others follow by name. Among several To-Do
    // folders the names decide as well, so the list never depends on how the
    // folders happen to be stored.
    QList<std::pair<LarkGid, QString>> folders;
    // Only folders whose effective type is Date are offered as targets.
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        if (it->effectiveType() == LarkFolder::Date)
            folders.append({it.key(), it->name});
    // To-Do folders sort first, then names compare, and the id breaks a tie between equal names.
    // Without that last step folders of the same name would have no defined order among
    // themselves, as std::sort is not stable.
    std::sort(folders.begin(), folders.end(), [](const auto &a, const auto &b) {
        const bool aToDo = isToDoName(a.second);
        const bool bToDo = isToDoName(b.second);
        if (aToDo != bToDo)
            return aToDo;
        if (a.second != b.second)
            return a.second < b.second;
        return a.first < b.first;
    });
    m_folders = new QComboBox(this);
    int selected = folders.isEmpty() ? -1 : 0;
    // Each To-Do folder overwrites the selection, so the last one in the list is preselected: with
    // "A To-Do", "B To-Do" and "Work" it is index 1. Without a To-Do folder the first entry stays
    // selected, and an empty list gives -1.
    for (qsizetype i = 0; i < folders.size(); ++i) {
        m_folders->addItem(folders.at(i).second, folders.at(i).first);
        if (isToDoName(folders.at(i).second))
            selected = int(i);
    }
    m_folders->setCurrentIndex(selected);
    form->addRow(tr("Type of Tickler (Add to which Folder ):"), m_folders);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The signal also fires when setText() fills the field, so a preset text enables OK without
    // typing.
    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this] { m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!text().isEmpty()); });

    // adjustSize() has to run first, since the height reduced by 80 pixels is the one it computes
    // from the finished layout.
    adjustSize();
    resize(width(), height() - 80);
}

void DialogAddTickler::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The focus is set at each showing, so typing goes to the text although the date field comes
    // first in the form.
    m_text->setFocus();
}

QDate DialogAddTickler::date() const
{
    return m_date->date();
}

QString DialogAddTickler::text() const
{
    return m_text->toPlainText().trimmed();
}

int DialogAddTickler::advanceWarning() const
{
    return m_advance->currentData().toInt();
}

int DialogAddTickler::carryForward() const
{
    return m_carry->currentData().toInt();
}

LarkGid DialogAddTickler::targetFolderGid() const
{
    // Without a current entry there is no data to read, and 0 stands for no folder.
    return m_folders->currentIndex() < 0 ? 0 : m_folders->currentData().value<LarkGid>();
}

void DialogAddTickler::setDate(const QDate &date)
{
    if (date.isValid())
        m_date->setDate(date);
}

void DialogAddTickler::setText(const QString &text)
{
    m_text->setPlainText(text);
}

void DialogAddTickler::setAdvanceWarning(int days)
{
    selectByData(m_advance, days);
}

void DialogAddTickler::setCarryForward(int days)
{
    selectByData(m_carry, days);
}

void DialogAddTickler::setTargetFolderGid(LarkGid gid)
{
    // 0 means that no folder is asked for, so the preselected one stays.
    if (gid != 0)
        selectByData(m_folders, QVariant::fromValue(gid));
}

// Changes the wording only. The fields, their values and the rule for OK are the same in both
// modes.
void DialogAddTickler::setEditMode(bool edit)
{
    setWindowTitle(edit ? tr("Item's Calendar Tickler Options") : tr("Add Tickler Item"));
    m_dateLabel->setText(edit ? tr("Tickler Date:") : tr("Add Tickler For:"));
}
