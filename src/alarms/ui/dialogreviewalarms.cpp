/*
 * Lists the item alarms of several open files and lets the user edit, delete or jump to them.
 * build() copies the alarms into m_rows once, and fillRow turns each entry into table cells. Table
 * row n always stands for m_rows[n], so whatever removes one must remove the other, and the table
 * must not be sorted on its own. Edits and deletions go to the file first; m_rows and the table
 * follow only when that succeeds. Windows are held by QPointer, so one that is destroyed meanwhile
 * reads as null.
 */
#include "alarms/ui/dialogreviewalarms.h"

#include "alarms/alarmclock.h"
#include "alarms/alarmcreation.h"
#include "alarms/ui/dialogcreatealarm.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Columns after the file column.
enum Column { ItemColumn, TriggerColumn, StatusColumn, NamedColumn, NoteColumn, ColumnCount };

// The table takes ownership of the cell, and setItem deletes the cell it replaces, so fillRow can
// be run again on a filled row.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

DialogReviewAlarms::DialogReviewAlarms(const QList<LarkFileWindow *> &fileWindows, QWidget *parent)
    : QDialog(parent)
{
    for (LarkFileWindow *window : fileWindows)
        m_files.append(window);
    build();
}

// Runs once from the constructor: it gathers the rows and template names, settles the column
// layout, then fills the table. The order matters, since fillRow needs all three.
void DialogReviewAlarms::build()
{
    setWindowTitle(tr("Review Alarms"));
    resize(760, 400);

    for (const QPointer<LarkFileWindow> &file : std::as_const(m_files)) {
        // A window that is gone or has no open document adds no rows, but still counts towards the
        // File column below.
        LarkDocument *document = file ? file->document() : nullptr;
        if (!document || !document->isOpen())
            continue;
        document->forEachItemAlarmRow([&](int id, int namedAlarmId, LarkGid itemGid, const QString &trigger,
                                             int fired, const QString &note) {
            Row row;
            row.file = file;
            row.id = id;
            row.namedAlarmId = namedAlarmId;
            row.item = itemGid;
            parseAlarmTriggerText(trigger, &row.date, &row.time);
            row.fired = fired != 0;
            row.note = note;
            m_rows.append(row);
        });
        // Template names are kept per file, because the same id can mean different templates in
        // two files. If an id occurs twice in one file, the first name is kept.
        QHash<int, QString> &names = m_templateNames[file.data()];
        for (const NamedAlarm &templ : document->loadNamedAlarms())
            if (!names.contains(templ.id))
                names.insert(templ.id, templ.name);
    }

    // The File column appears only for two or more windows. With one window the item column is 0
    // and there are five columns; with two it is 1 and there are six.
    const bool withFiles = m_files.size() > 1;
    m_fileColumn = withFiles ? 0 : -1;
    m_itemColumn = withFiles ? 1 : 0;

    auto *layout = new QVBoxLayout(this);
    m_table = new QTableWidget(int(m_rows.size()), ColumnCount + (withFiles ? 1 : 0));
    QStringList headers;
    if (withFiles)
        headers << tr("File");
    headers << tr("Item") << tr("Trigger") << tr("Status") << tr("Named Alarm") << tr("Note");
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setAlternatingRowColors(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    // Repainting is held back while the cells are filled, which matters with many alarms.
    m_table->setUpdatesEnabled(false);
    for (int row = 0; row < m_rows.size(); ++row)
        fillRow(row, true);
    m_table->setUpdatesEnabled(true);
    // Fitted from a sample of rows, so that many alarms open quickly.
    m_table->horizontalHeader()->setResizeContentsPrecision(200);
    m_table->resizeColumnsToContents();
    layout->addWidget(m_table);

    auto *buttons = new QHBoxLayout;
    m_edit = new QPushButton(tr("&Edit..."));
    m_delete = new QPushButton(tr("&Delete"));
    m_goTo = new QPushButton(tr("&Go To Item"));
    auto *close = new QPushButton(tr("Close"));
    // Nothing is selected yet; updateButtons enables them once the selection changes.
    for (QPushButton *button : {m_edit, m_delete, m_goTo})
        button->setEnabled(false);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_goTo);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_table, &QTableWidget::itemSelectionChanged, this, &DialogReviewAlarms::updateButtons);
    connect(m_edit, &QPushButton::clicked, this, &DialogReviewAlarms::editCurrentAlarm);
    // A double click makes its cell current first, so the slot finds the right row through
    // currentRow and needs no arguments.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &DialogReviewAlarms::editCurrentAlarm);
    connect(m_delete, &QPushButton::clicked, this, &DialogReviewAlarms::deleteSelectedAlarms);
    connect(m_goTo, &QPushButton::clicked, this, &DialogReviewAlarms::goToCurrentItem);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Writes the cells of one row from m_rows. With whole false it leaves out the file and named alarm
// cells, which an edit here cannot change.
void DialogReviewAlarms::fillRow(int row, bool whole)
{
    const Row &alarm = m_rows.at(row);
    LarkFileWindow *file = alarm.file.data();
    LarkDocument *document = file ? file->document() : nullptr;
    if (whole && m_fileColumn >= 0) {
        const QString name = file ? QFileInfo(file->filePath()).fileName() : QString();
        m_table->setItem(row, m_fileColumn, cell(name.isEmpty() ? tr("(unnamed)") : name));
    }
    // The item's text is looked up in the model each time, so a refreshed row shows the current
    // text. An item that is not found is shown by its number.
    const LarkNode *item = document ? document->model().item(alarm.item) : nullptr;
    m_table->setItem(row, m_itemColumn + ItemColumn,
                     cell(item ? item->text : tr("(unknown item %1)").arg(alarm.item)));
    // Both parts must be valid; a date without a time, or the reverse, is shown as "(none)".
    const bool timed = alarm.date.isValid() && alarm.time.isValid();
    m_table->setItem(row, m_itemColumn + TriggerColumn,
                     cell(timed ? alarm.date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
                                      + alarm.time.toString(QStringLiteral("hh:mm"))
                                : tr("(none)")));
    m_table->setItem(row, m_itemColumn + StatusColumn, cell(alarm.fired ? tr("Fired") : tr("Pending")));
    if (whole) {
        QString named = tr("(custom)");
        // An id of 0 or less marks an alarm without a template, shown as "(custom)". A positive id
        // with no name in this file, say 7 when only 1 to 3 were loaded, is shown as "(deleted)".
        if (alarm.namedAlarmId > 0) {
            const QHash<int, QString> names = m_templateNames.value(file);
            const auto it = names.constFind(alarm.namedAlarmId);
            named = it == names.constEnd() ? tr("(deleted)") : *it;
        }
        m_table->setItem(row, m_itemColumn + NamedColumn, cell(named));
    }
    m_table->setItem(row, m_itemColumn + NoteColumn, cell(alarm.note));
}

// The selection model reports every selected cell, so two rows of five columns give ten indexes;
// the set reduces them to two row numbers. Sorting puts them in table order, which
// deleteSelectedAlarms uses for its order of files.
QList<int> DialogReviewAlarms::selectedRows() const
{
    QSet<int> rows;
    // The range check matters during a delete: m_rows shrinks just before the table does, and a
    // selection change in between can bring updateButtons here.
    for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes())
        if (index.row() >= 0 && index.row() < m_rows.size())
            rows.insert(index.row());
    QList<int> sorted(rows.cbegin(), rows.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Edit and Go To act on a single alarm and need exactly one selected row; Delete takes one or
// more.
void DialogReviewAlarms::updateButtons()
{
    const qsizetype count = selectedRows().size();
    m_edit->setEnabled(count == 1);
    m_goTo->setEnabled(count == 1);
    m_delete->setEnabled(count >= 1);
}

void DialogReviewAlarms::editCurrentAlarm()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    // Edits go into a copy, so cancelling or a failed save leaves the listed row as it was.
    Row edited = m_rows.at(row);
    LarkDocument *document = edited.file ? edited.file->document() : nullptr;

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Edit Alarm"));
    auto *grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(tr("Note:")), 0, 0);
    auto *note = new QLineEdit(edited.note);
    grid->addWidget(note, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Trigger:")), 1, 0);
    // An alarm without a valid trigger starts the editor at the present time instead of an invalid
    // date.
    const QDateTime stored(edited.date, edited.time);
    auto *trigger = new QDateTimeEdit(stored.isValid() ? stored : alarmNow());
    trigger->setCalendarPopup(true);
    trigger->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm AP"));
    // Works only after setCalendarPopup(true) and with a date in the display format; otherwise
    // calendarWidget() returns null.
    trigger->calendarWidget()->setFirstDayOfWeek(Qt::DayOfWeek(alarmFirstDayOfWeek(this)));
    grid->addWidget(trigger, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Status:")), 2, 0);
    auto *status = new QComboBox;
    // The order counts: index 0 is pending and index 1 is fired, as setCurrentIndex below assumes.
    // The value is read back from the item data, not from the translated text.
    status->addItem(tr("Pending"), false);
    status->addItem(tr("Fired"), true);
    status->setCurrentIndex(edited.fired ? 1 : 0);
    grid->addWidget(status, 2, 1, 1, 2);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    grid->addWidget(box, 3, 0, 1, 3);
    connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return;

    edited.note = note->text().trimmed();
    const QDateTime chosen = trigger->dateTime();
    edited.date = chosen.date();
    // Drops the milliseconds, which a start value taken from the clock may carry: 09:30:15.250
    // becomes 09:30:15.
    edited.time = QTime(chosen.time().hour(), chosen.time().minute(), chosen.time().second());
    edited.fired = status->currentData().toBool();

    // Only this alarm is written: the others keep what the file holds now.
    ItemAlarm alarm;
    // The alarm is loaded again just before saving, so fields that the row does not hold keep
    // their stored values. The chain stops at the first failure, and the lambda's assignments run
    // only after a successful load.
    const bool saved = document && document->isOpen() && document->loadItemAlarm(edited.id, &alarm) && [&] {
        alarm.namedAlarmId = edited.namedAlarmId;
        alarm.itemGid = edited.item;
        alarm.trigger = QDateTime(edited.date, edited.time);
        alarm.fired = edited.fired;
        alarm.note = edited.note;
        return document->saveItemAlarm(alarm);
    }();
    if (!saved) {
        DialogMessage::warning(this, tr("Edit Alarm"), tr("Could not save the alarm."));
        return;
    }
    // Reached only after the file accepted the change, so the list does not show an edit that was
    // not saved.
    m_rows[row] = edited;
    fillRow(row, false);
}

void DialogReviewAlarms::deleteSelectedAlarms()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const QString question =
        rows.size() == 1 ? tr("Delete this alarm?") : tr("Delete %1 alarms?").arg(rows.size());
    DialogMessage ask(DialogMessage::Question, tr("Delete Alarm"), question, DialogMessage::Yes | DialogMessage::No,
                      this);
    ask.exec();
    // Closing the question without choosing Yes counts as No.
    if (ask.clickedButton() != DialogMessage::Yes)
        return;

    // File by file, in the order the files are listed; each file all or nothing.
    QList<LarkFileWindow *> order;
    // A hash has no fixed order, so order remembers when each file first came up. Selected rows
    // from files A, A and B give the order A, B, with two ids for A and one for B.
    QHash<LarkFileWindow *, QList<int>> idsOf;
    for (int row : rows) {
        LarkFileWindow *file = m_rows.at(row).file.data();
        if (!idsOf.contains(file))
            order.append(file);
        idsOf[file].append(m_rows.at(row).id);
    }
    m_table->setUpdatesEnabled(false);
    for (LarkFileWindow *file : std::as_const(order)) {
        // Rows whose window is gone share the null key; they are skipped here and stay listed.
        LarkDocument *document = file ? file->document() : nullptr;
        if (!document || !document->isOpen())
            continue;
        const QList<int> ids = idsOf.value(file);
        if (!deleteItemAlarms(*document, ids)) {
            // Painting is turned back on while the warning is open, so the table behind it can
            // redraw, and off again for the remaining files.
            m_table->setUpdatesEnabled(true);
            DialogMessage::warning(this, tr("Delete Alarm"), tr("Could not delete alarms from this file."));
            m_table->setUpdatesEnabled(false);
            continue;
        }
        const QSet<int> gone(ids.cbegin(), ids.cend());
        // Goes from the last row up, so a removal shifts only rows already checked: after removing
        // row 5, the old row 6 moves to 5 and row 4 is next. A row must match in both file and id,
        // since alarms in different files can have the same id.
        for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
            if (m_rows.at(row).file == file && gone.contains(m_rows.at(row).id)) {
                m_rows.removeAt(row);
                m_table->removeRow(row);
            }
        }
    }
    m_table->setUpdatesEnabled(true);
    // Brings the buttons in line with what is still selected, including rows whose files were
    // skipped or failed.
    updateButtons();
}

// Item and window are copied out before the dialog closes, and the signals go out after accept().
// Both signals are sent for one click, the second naming the window as well. That window is null
// if it was destroyed in the meantime, so receivers must allow for it.
void DialogReviewAlarms::goToCurrentItem()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    const LarkGid gid = m_rows.at(row).item;
    const QPointer<LarkFileWindow> file = m_rows.at(row).file;
    accept();
    emit navigateToItem(gid);
    emit navigateToItemInFile(file.data(), gid);
}
