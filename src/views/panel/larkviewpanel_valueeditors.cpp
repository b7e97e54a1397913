// Editing a folder value in its column: the editor the folder's type calls
// for, the dialog that stands in for it in a Gantt column, and a contact's web
// address opened instead of an editor.

#include "views/panel/larkviewpanel.h"

#include "model/foldervalueindex.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "items/valueedits.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/calendar/dialogaddappt.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/valueeditorsupport.h"
#include "views/grid/larkoutlineview.h"
#include "views/viewhost.h"
#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QFrame>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>

namespace {

// While a column editor opens (its dialogs included), a further request is
// dropped: the dialog's own events would otherwise ask again.
bool g_openingColumnEditor = false;

// The addresses a double click may hand to the browser or the mail program.
bool isLaunchableScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
}

// The date an entry of the time log was made on, from its stored text; today
// when the text holds none.
QDate timeLogDate(const QString &text)
{
    if (text.isEmpty())
        return QDate::currentDate();
    // The formats run from the most complete to the loosest, and the first that fits wins:
    // "3/4/2024 2:30 PM" is no ISO text, so the second attempt reads it.
    QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid())
        at = QDateTime::fromString(text, QStringLiteral("M/d/yyyy h:mm AP"));
    if (!at.isValid())
        at = QDateTime::fromString(text, QStringLiteral("M/d/yy"));
    if (at.isValid() && at.date().isValid())
        return at.date();
    // Only the first ten characters count here, so a date survives unreadable text after it:
    // "2024-03-04 late" fails as a date and time, but its first ten characters fit the last
    // format.
    for (const char *format : {"M/d/yyyy", "M/d/yy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text.left(10).trimmed(), QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return QDate::currentDate();
}

bool isDescendantOrSelf(const LarkModel &model, LarkGid gid, LarkGid root)
{
    // The item itself is compared outright, so the result for it does not depend on how
    // isInSubtree treats its own root.
    return gid == root || model.isInSubtree(gid, root);
}

} // namespace

// Runs the appointment dialog for one entry and stores the text and the details it yields in a
// single edit. Returns true only once that edit is committed; a cancelled dialog, a document gone
// by then and a failed save all give false. The caller must have checked m_document, which is used
// here before any test.
bool LarkViewPanel::editTimeLogEntry(LarkGid gid, LarkGid folder, LarkOutlineView *view)
{
    const LarkModel &model = m_document->model();
    const LarkCalendarView *calendar = m_calendarView;
    // A panel without a calendar, or one whose default length is zero or less, offers 60 minutes.
    const int duration = calendar && calendar->defaultAppointmentMinutes() > 0 ? calendar->defaultAppointmentMinutes()
                                                                              : 60;
    DialogAddAppt dialog(timeLogDate(model.folderValue(gid, folder).toString()), firstDayOfWeekFor(this),
                         calendar ? calendar->holidayWeekdayMask : 0, calendar ? calendar->startOfDayHour() : 8,
                         duration, this);
    // exec() runs its own event loop, in which the view may be destroyed; the guarded pointer
    // turns null then, where the plain one would dangle. The document is tested again for the same
    // reason.
    QPointer<LarkOutlineView> guardView(view);
    if (dialog.exec() != QDialog::Accepted || !m_document)
        return false;
    // The dialog is applied on top of the details already stored, so whatever applyTo leaves alone
    // is written back as it was.
    FolderValueDetails details = model.folderValueDetails(gid, folder);
    dialog.applyTo(details);
    const QString text = dialog.appointmentValue();
    LarkEdit edit(*m_document);
    if (!edit.setFolderValue(gid, folder, text, details) || !edit.commit()) {
        DialogMessage::warning(this, tr("Phone / Time Log"),
                               tr("Could not change the folder value. Nothing was changed."), DialogMessage::Ok);
        return false;
    }
    // The value is saved by now, so a view that has gone only means there is nothing to redraw.
    if (guardView) {
        guardView->refresh();
        guardView->update();
    }
    return true;
}

// Builds the index on first use and then keeps it in step through dataChanged, so that later calls
// need not build it again. Call it with a document set: an index made without one gets a null
// model and no connection.
FolderValueIndex &LarkViewPanel::folderValueIndex()
{
    if (!m_folderValueIndex) {
        m_folderValueIndex = std::make_shared<FolderValueIndex>(m_document ? &m_document->model() : nullptr);
        if (m_document)
            connect(m_document, &LarkDocument::dataChanged, this, [this] {
                // The connection belongs to the panel and the document, not to the index, so both
                // pointers are tested on every change.
                if (m_folderValueIndex && m_document)
                    m_folderValueIndex->noteChange(m_document->lastChange());
            });
    }
    return *m_folderValueIndex;
}

QList<QString> LarkViewPanel::popupChoicesOf(LarkGid folder)
{
    if (!m_document)
        return {};
    return folderValueIndex().popupChoices(folder);
}

// Stores a day as year-month-day text, for example "2024-03-04". An invalid date is ignored, so
// this cannot be used to clear a value.
void LarkViewPanel::setDateFolderValue(LarkGid item, LarkGid folder, const QDate &date)
{
    if (!m_document || !date.isValid())
        return;
    LarkEdit edit(*m_document);
    if (!edit.setFolderValue(item, folder, date.toString(QStringLiteral("yyyy-MM-dd"))) || !edit.commit())
        emit statusMessage(tr("The date could not be saved; the document is unchanged."), 5000);
}

// Returns true when an address was found and dealt with, even if it could not be opened: the user
// has then seen the warning, and the caller must not open an editor on top of it. False means
// there was nothing to launch, and the double click may go on to editing.
bool LarkViewPanel::launchNetLocation(LarkDocument *document, LarkOutlineView *view, LarkGid gid)
{
    if (!document || !view || gid == 0 || view->outlineMode() != OutlinePhonebook)
        return false;
    const LarkModel &model = document->model();
    LarkGid netFolder = 0;
    // The folder is sought among the columns the view has, not in the whole model, so without such
    // a column there is no address to launch. The first match wins, whatever the case of its name.
    for (const GridColumn &column : view->columns()) {
        if (!column.isFolderColumn())
            continue;
        const LarkFolder *folder = model.folder(LarkGid(column.folderGid));
        if (folder && folder->name.compare(QLatin1String("Net Location"), Qt::CaseInsensitive) == 0) {
            netFolder = folder->gid;
            break;
        }
    }
    if (netFolder == 0)
        return false;
    const QString text = model.folderValue(model.resolveItemGid(gid, true), netFolder).toString().trimmed();
    if (text.isEmpty())
        return false;
    // fromUserInput completes what people type: a bare host name gains the http scheme and passes
    // the check below, while an absolute file path becomes a file address and is refused.
    const QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid())
        return false;
    // A stored address is outside input: only web and mail addresses are
    // handed on, never a file or a program.
    const bool opened = isLaunchableScheme(url)
        && (m_viewHost ? m_viewHost->openUrl(url) : QDesktopServices::openUrl(url));
    // A refused scheme and a failed launch both end here, because the scheme test stops the
    // expression before anything is opened.
    if (!opened)
        DialogMessage::warning(this, tr("Launch"), tr("Cannot launch:\n%1").arg(text), DialogMessage::Ok);
    return true;
}

// The view host gets the first chance, and the contact's address is tried only if it declines. A
// missing or locked item gives false; the double click then reaches openEditorFor, which turns
// locked items away itself.
bool LarkViewPanel::launchByDoubleClick(LarkGid gid, LarkOutlineView *view)
{
    if (!m_document || !view)
        return false;
    if (const LarkNode *node = m_document->model().item(gid); !node || node->locked)
        return false;
    return view->outlineMode() != OutlineDay
        && ((m_viewHost && m_viewHost->launchItem(m_document, gid)) || launchNetLocation(m_document, view, gid));
}

void LarkViewPanel::onItemDoubleClicked(LarkGid gid, int column)
{
    auto *view = qobject_cast<LarkOutlineView *>(sender());
    // sender() gives no outline view when the slot is called directly or by another kind of
    // object; the main view stands in.
    if (!view)
        view = m_mainView;
    if (!launchByDoubleClick(gid, view))
        openEditorFor(gid, column, view);
}

void LarkViewPanel::onEditRequested(LarkGid gid, int column)
{
    auto *view = qobject_cast<LarkOutlineView *>(sender());
    openEditorFor(gid, column, view ? view : m_mainView);
}

void LarkViewPanel::openEditorFor(LarkGid gid, int column, LarkOutlineView *view)
{
    if (!m_document || !view)
        return;
    if (const LarkNode *node = m_document->model().item(gid); node && node->locked)
        return;
    // Column 0 and negative numbers both mean the item's own text, so openColumnEditor gets only
    // columns from 1 up from here.
    if (column <= 0)
        openEditorOnItem(gid, view);
    else
        openColumnEditor(gid, column, view);
}

// Asks for both ends of a bar in one small dialog and saves them together. The caller has to make
// sure that the document is there and that the column names both a start and an end folder.
bool LarkViewPanel::editGanttBar(LarkGid gid, const GridColumn &column, LarkOutlineView *view)
{
    const LarkModel &model = m_document->model();
    QDate start = parseGanttDate(model.folderValue(gid, column.ganttStartFolder).toString());
    QDate end = parseGanttDate(model.folderValue(gid, column.ganttEndFolder).toString());
    // A missing start falls back to the first day of the chart, then to today. A missing end is
    // set a week after the start: a bar starting on 1 March is offered 8 March.
    if (!start.isValid())
        start = column.ganttChartStart.isValid() ? column.ganttChartStart : QDate::currentDate();
    if (!end.isValid())
        end = start.addDays(7);

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Gantt Bar Dates"));
    auto *form = new QFormLayout(&dialog);
    const int firstDay = firstDayOfWeekFor(this);
    const auto makeEdit = [&](const QDate &date) {
        auto *edit = new KwDateEdit(&dialog);
        edit->firstDayOfWeek = firstDay;
        edit->setDate(date);
        edit->updateText();
        return edit;
    };
    KwDateEdit *startEdit = makeEdit(start);
    KwDateEdit *endEdit = makeEdit(end);
    startEdit->setObjectName(QStringLiteral("ganttStart"));
    endEdit->setObjectName(QStringLiteral("ganttEnd"));
    form->addRow(tr("Start:"), startEdit);
    form->addRow(tr("End:"), endEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QPointer<LarkOutlineView> guardView(view);
    if (dialog.exec() != QDialog::Accepted || !m_document)
        return false;
    // Text still being typed in a field has to be committed before date() is read, or the dates
    // saved could be the earlier ones.
    startEdit->commitText();
    endEdit->commitText();
    start = startEdit->date();
    end = endEdit->date();
    // Dates entered the wrong way round are exchanged: 10 May to 3 May is saved as 3 May to 10
    // May. With either date invalid there is no order to check.
    if (start.isValid() && end.isValid() && end < start)
        std::swap(start, end);
    // Only the dates move: a value's times and recurrence stay with it.
    LarkEdit edit(*m_document);
    // Both moves share one edit, so they are committed together; if the first fails, neither the
    // second nor the commit is tried.
    if (!moveDateKeepingTimes(edit, gid, column.ganttStartFolder, start)
        || !moveDateKeepingTimes(edit, gid, column.ganttEndFolder, end) || !edit.commit()) {
        DialogMessage::warning(this, tr("Gantt Bar Dates"),
                               tr("Could not save the dates. The previously saved dates were kept."),
                               DialogMessage::Ok);
        return false;
    }
    if (guardView) {
        guardView->refresh();
        guardView->update();
    }
    return true;
}

// Sorts a request by the kind of column: Gantt bars and the time log get dialogs, the item column
// gets the item editor, check marks get none, and the other folder columns share m_cellEditor. The
// value, the choices and the candidates are gathered first, and the editor is placed last.
void LarkViewPanel::openColumnEditor(LarkGid gid, int column, LarkOutlineView *ov)
{
    if (!m_document || g_openingColumnEditor)
        return;
    g_openingColumnEditor = true;
    // The guard clears the flag on each way out, early returns included; left set, it would block
    // column editing in every panel.
    const auto clearFlag = qScopeGuard([] { g_openingColumnEditor = false; });
    LarkOutlineView *view = ov ? ov : qobject_cast<LarkOutlineView *>(currentView());
    if (!view || column < 0 || column >= view->columnCount())
        return;
    const LarkModel &model = m_document->model();
    const LarkNode *node = model.item(gid);
    if (node && node->locked)
        return;
    // A copy, not a reference: the Gantt dialog may run for long, and the view's columns can be
    // replaced meanwhile.
    const GridColumn col = view->columns().at(column);

    if (col.folderGid == GridColumn::GanttColumn) {
        if (col.ganttStartFolder != 0 && col.ganttEndFolder != 0 && node)
            editGanttBar(gid, col, view);
        return;
    }
    if (col.folderGid == GridColumn::ItemColumn) {
        // The flag is dropped before the item editor opens, so a column request made from there is
        // not refused. The guard clearing it again does no harm.
        g_openingColumnEditor = false;
        openEditorOnItem(gid, view);
        return;
    }
    if (!col.isFolderColumn())
        return;
    const LarkGid folderGid = LarkGid(col.folderGid);
    const LarkFolder *folder = model.folder(folderGid);
    if (!folder)
        return;
    const LarkEditorKind kind = LarkEditorKind(folder->effectiveType());
    if (kind == LarkFolder::Check)
        return;
    const LarkGid target = model.resolveItemGid(gid, view->outlineMode() == OutlinePhonebook);
    QVariant value = target ? model.folderValue(target, folderGid) : QVariant();
    // The time log takes its entries through the appointment dialog.
    if (kind == LarkFolder::Date && folder->name.compare(QLatin1String("Phone / Time Log"), Qt::CaseInsensitive) == 0) {
        editTimeLogEntry(target ? target : gid, folderGid, view);
        return;
    }
    QList<QString> choices;
    QList<std::pair<LarkGid, QString>> candidates;
    int relationMode = 0;
    if (kind == LarkFolder::PopUp)
        choices = popupChoicesOf(folderGid);
    if (kind == LarkFolder::Lookup) {
        relationMode = folder->effectiveRelMode();
        if (folder->source_folder_gid != 0)
            for (const LarkModel::Entry &entry : model.folderItemEntries(folder->source_folder_gid))
                candidates.append({entry.first, entry.second});
        if (relationMode == LarkFolder::LinkedItems) {
            // Links travel to the editor as one text with the gids in ascending order: links to 42
            // and 7 become "link:7,42", and no links leave just "link:".
            QList<LarkGid> linked = model.links(folderGid, target);
            std::sort(linked.begin(), linked.end());
            QStringList parts;
            for (LarkGid g : linked)
                parts.append(QString::number(g));
            value = QStringLiteral("link:") + parts.join(QLatin1Char(','));
        }
        // An item may not be placed under itself or its own descendants, as that would close a
        // loop. If item 5 has child 8, candidates 3, 5 and 8 shrink to 3.
        if (relationMode == LarkFolder::ParentChild)
            candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                            [&](const auto &c) { return isDescendantOrSelf(model, c.first, gid); }),
                             candidates.end());
    }

    // The current row is preferred when it shows the item, so the editor opens where the user is
    // even if rowOf would name another row.
    int row = view->rowId(view->currentRow()) == gid ? view->currentRow() : view->rowOf(gid);
    if (row < 0)
        return;
    // One cell editor serves several views. An edit still open in the old view is committed before
    // the move, and since that may change the rows, the row is looked up again afterwards.
    if (m_cellEditor->parentWidget() != view) {
        if (m_cellEditor->isEditing())
            m_cellEditor->commit(true);
        m_cellEditor->setParent(view);
        m_cellEditor->hide();
        row = view->rowOf(gid);
        if (row < 0)
            return;
    }
    const QRect rect = view->cellTextRect(row, column);
    const int hint = view->takeEditorOpenHint();
    // The click position is taken and discarded: a folder value opens with the cursor at a text
    // edge at most, not at the clicked character.
    view->takeEditorClickPosition();
    m_cellEditor->beginEdit(gid, folderGid, kind, value, rect, choices, candidates, relationMode);
    // The sign of the hint picks the edge of the text; zero leaves the cursor where beginEdit put
    // it.
    if (hint != 0 && kind == LarkFolder::Text)
        m_cellEditor->moveCursorToTextEdge(hint > 0);
}
