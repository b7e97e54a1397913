/*
 * Builds the phone book panel, a contact list with index tabs and a search bar beside a form that
 * shows the chosen contact, and keeps both in step with the document. Nearly every action ends in
 * selectContact or showMatch, which set the list's current item and then the form's. Tabs,
 * searches and queries narrow the list through filters on the view, and the Un-Query button
 * follows that filter state. A search runs in stages: a quick test that may prove nothing matches,
 * then a full collection of matches, whose result is kept so that stepping can reuse it. The kept
 * data is trusted while it still shares storage with the model, so a write to the model is noticed
 * without comparing contents. Options and layout come from the host when there is one, and
 * setDocument has to run before the list shows contacts.
 */
#include "views/phonebook/phonebookpanel.h"
#include "commands/commandids.h"

#include "model/wellknownfolders.h"
#include "settings/uistrings.h"
#include "views/phonebook/phonebooksearchoptions.h"

#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/form/larkformview.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "views/window/notepadgrid.h"
#include "views/viewhost.h"
#include "widgets/kwbuttonsbar.h"

#include <QBitmap>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Both ids leave the panel through commandRequested; the constructor connects that signal to the
// host, so without a host these buttons run no command unless another receiver is connected.
constexpr int kNewNameCommand = CommandIds::PHN_NEW_NAME;
constexpr int kDialCommand = CommandIds::PHN_DIAL;

// A click into the focused search box with nothing selected selects the whole
// text, for quick replacement; the click that brings the focus only places the
// cursor.
class ClickSelectAllFilter : public QObject
{
public:
    // The box the edit belongs to takes the focus for it, so its focus-in counts too.
    ClickSelectAllFilter(QLineEdit *edit, QWidget *box) : QObject(edit), m_edit(edit), m_box(box)
    {
        // The edit is also this object's parent, so the filter lives exactly as long as the edit
        // and the caller need not keep a pointer to it.
        edit->installEventFilter(this);
        box->installEventFilter(this);
    }

protected:
    // Focus arrives before the mouse release of the same click. The first click therefore finds
    // m_focusJustArrived set, leaves the cursor where it fell and clears the flag; the second
    // click finds it clear and selects everything. The answer is false on each path, so the
    // widgets still handle their own events.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn)
            m_focusJustArrived = true;
        if (watched == m_edit) {
            if (event->type() == QEvent::FocusIn) {
                m_focusJustArrived = true;
            } else if (event->type() == QEvent::MouseButtonRelease) {
                // Text the user has just marked by dragging is left alone, because selecting
                // everything would destroy that selection.
                if (!m_focusJustArrived && !m_edit->hasSelectedText())
                    m_edit->selectAll();
                m_focusJustArrived = false;
            }
        }
        return false;
    }

private:
    QLineEdit *m_edit;
    QWidget *m_box;
    bool m_focusJustArrived = false;
};

// The strip belongs to parent and the layout to the strip; layoutOut is only a way for the caller
// to add widgets and must not be null.
QWidget *buttonStrip(QWidget *parent, QHBoxLayout **layoutOut)
{
    auto *strip = new QWidget(parent);
    strip->setFixedHeight(26);
    strip->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(strip);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    *layoutOut = layout;
    return strip;
}

// Cuts cell 8 out of a sheet of 16 by 16 cells, counting from 0 and row by row. A sheet 80 pixels
// wide has 5 cells a row, so the cell is at column 3, row 1, which is pixel (48, 16). Magenta
// pixels become transparent, and a sheet that does not load gives an empty icon.
QIcon phoneIcon()
{
    const QPixmap sheet(QStringLiteral(":/img/gfx_phone.bmp"));
    if (sheet.isNull())
        return QIcon();
    // At least one cell per row, so that a sheet narrower than 16 pixels does not lead to a
    // division by zero below.
    const int perRow = std::max(1, sheet.width() / 16);
    QPixmap cell = sheet.copy((8 % perRow) * 16, (8 / perRow) * 16, 16, 16);
    cell.setMask(cell.createMaskFromColor(QColor(255, 0, 255)));
    return QIcon(cell);
}

} // namespace

// Holds the list's rebuilds back while a change of several steps (filters
// off, name order) is made, so that the list is rebuilt once, when it ends.
class PhonebookPanel::RefreshBatch
{
public:
    explicit RefreshBatch(LarkOutlineView *view) : m_view(view) { m_view->beginUpdate(); }
    ~RefreshBatch() { end(); }
    RefreshBatch(const RefreshBatch &) = delete;
    RefreshBatch &operator=(const RefreshBatch &) = delete;
    void end()
    {
        // The pointer is cleared as it is read, so end() may be called early and again by the
        // destructor while endUpdate still runs once for the one beginUpdate.
        if (LarkOutlineView *view = std::exchange(m_view, nullptr))
            view->endUpdate();
    }

private:
    LarkOutlineView *m_view;
};

// Both panes must be built before the connections and settings that follow, since buildListPane
// creates m_tabs and m_view and buildDetailPane creates m_form and m_dialButton. The right-side
// place uses the same widgets but hides the tabs and the dial button.
PhonebookPanel::PhonebookPanel(QWidget *parent, Place place)
    : QWidget(parent)
    , m_place(place)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildListPane());
    m_splitter->addWidget(buildDetailPane());
    m_splitter->setStretchFactor(0, 35);
    m_splitter->setStretchFactor(1, 65);
    layout->addWidget(m_splitter, 1);
    connect(m_splitter, &QSplitter::splitterMoved, m_form, &LarkFormView::placeEditor);
    m_tabs->setCurrentButton(0);
    if (place == RightSidePhonebook) {
        m_tabs->hide();
        m_dialButton->hide();
        m_view->setProperty("larkRightSideOrganizer", true);
    }

    // The message and the search-by prompt are held as replaceable functions, and their callers
    // test them for being set before use.
    informUser = [this](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, this);
        box.addButton(tr("&OK"), QMessageBox::AcceptRole);
        box.exec();
    };
    promptSearchBy = [](QWidget *anchor) { return promptPhonebookSearchBy(anchor); };
    connect(this, &PhonebookPanel::commandRequested, this, [this](int id) {
        if (m_host)
            m_host->runCommand(id);
    });
}

PhonebookPanel::~PhonebookPanel() = default;

void PhonebookPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The list takes 35 parts and the form 65, once the splitter has a size.
    if (!m_splitterSized && m_splitter->width() > 0) {
        // The length is measured along the splitter's direction, so the shares hold for a form on
        // the right and for one below. The second size is the remainder rather than its own
        // percentage, so rounding loses no pixel: 333 gives 116 and 217.
        const int length = m_splitter->orientation() == Qt::Horizontal ? m_splitter->width() : m_splitter->height();
        m_splitter->setSizes({length * 35 / 100, length - length * 35 / 100});
        m_splitterSized = true;
    }
}

// Creates the search bar, the index tabs and the list, and connects them to the panel. Widgets are
// owned by their Qt parents; the members only point at them.
QWidget *PhonebookPanel::buildListPane()
{
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QHBoxLayout *bar = nullptr;
    m_searchBar = buttonStrip(pane, &bar);
    auto *label = new QLabel(tr("&Search for:"), m_searchBar);
    m_searchCombo = new QComboBox(m_searchBar);
    m_searchCombo->setEditable(true);
    // The combo must not add entries by itself, because runSearch keeps the history: it moves a
    // repeated text to the top instead of listing it twice.
    m_searchCombo->setInsertPolicy(QComboBox::NoInsert);
    m_searchCombo->setFocusPolicy(Qt::ClickFocus);
    m_searchCombo->lineEdit()->setFocusPolicy(Qt::ClickFocus);
    new ClickSelectAllFilter(m_searchCombo->lineEdit(), m_searchCombo);
    label->setBuddy(m_searchCombo);
    const auto smallButton = [this](const QString &text, const QString &tip) {
        auto *b = new QPushButton(text, m_searchBar);
        b->setFixedWidth(28);
        b->setToolTip(tip);
        return b;
    };
    m_optionsButton = smallButton(QStringLiteral("..."), tr("Search options"));
    m_previousButton = smallButton(QStringLiteral("\u25C0"), tr("Find previous"));
    m_nextButton = smallButton(QStringLiteral("\u25B6"), tr("Find next"));
    bar->addWidget(label);
    bar->addWidget(m_searchCombo, 1);
    bar->addWidget(m_optionsButton);
    bar->addWidget(m_previousButton);
    bar->addWidget(m_nextButton);
    bar->addStretch(1);
    layout->addWidget(m_searchBar, 0);

    auto *row = new QWidget(pane);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    m_tabs = new KwButtonsBar(row);
    m_tabs->setOrientation(1);
    m_tabs->setFixedWidth(31);
    m_view = new LarkOutlineView(row);
    m_view->setObjectName(QStringLiteral("phoneView"));
    // A narrow list beside the form pages through a few folder columns at a time.
    m_view->setMaxPagedColumns(4);
    m_view->setOutlineMode(OutlinePhonebook);
    // A click opens the contact's editor; a press below the contacts adds one.
    m_view->setAutoOpenEditor(true);
    m_view->setClickBelowRowsInserts(true);
    m_view->setHeaderTitle(notepadDisplayName(QStringLiteral("PhoneBook")));
    rowLayout->addWidget(m_tabs, 0);
    rowLayout->addWidget(m_view, 1);
    layout->addWidget(row, 1);

    connect(m_tabs, &KwButtonsBar::buttonClicked, this, &PhonebookPanel::onIndexTabClicked);
    connect(m_view, &LarkGridCore::editRefused, this,
            [this](const QString &reason) { emit statusMessage(reason, 3000); });
    connect(m_searchCombo->lineEdit(), &QLineEdit::returnPressed, this, [this] { runSearch(false); });
    connect(m_optionsButton, &QPushButton::clicked, this, &PhonebookPanel::showPhonebookSearchOptions);
    // textEdited comes from typing and not from setEditText, so code that empties the box has to
    // clear the highlight itself where it wants it gone.
    connect(m_searchCombo->lineEdit(), &QLineEdit::textEdited, m_view, &LarkGridCore::clearSearchHighlight);
    connect(m_nextButton, &QPushButton::clicked, this, [this] { stepSearch(false); });
    connect(m_previousButton, &QPushButton::clicked, this, [this] { stepSearch(true); });
    // A blank contact form asks for a contact to hold what the user types.
    connect(m_view, &LarkOutlineView::requestInsertFirst, this, [this] {
        // The view can ask for a first item for other reasons too; only a request marked as coming
        // from the blank form is answered here with a new contact.
        if (m_view->property("_lkInsertFromBlankPhoneForm").toBool())
            addContact();
    });
    return pane;
}

// Creates the button strip and the form below it. m_form is set here, so connections to the form
// can be made only after this has run.
QWidget *PhonebookPanel::buildDetailPane()
{
    m_detailPane = new QWidget(this);
    auto *layout = new QVBoxLayout(m_detailPane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QHBoxLayout *bar = nullptr;
    QWidget *strip = buttonStrip(m_detailPane, &bar);
    m_newButton = new QPushButton(tr("New..."), strip);
    m_queryButton = new QPushButton(tr("&Query..."), strip);
    m_unQueryButton = new QPushButton(QStringLiteral("\u2715"), strip);
    m_unQueryButton->setToolTip(tr("Un-Query"));
    m_unQueryButton->setFixedSize(22, 22);
    m_unQueryButton->setFocusPolicy(Qt::NoFocus);
    m_unQueryButton->hide();
    m_dialButton = new QPushButton(strip);
    m_dialButton->setToolTip(tr("Dial Phone"));
    m_dialButton->setFixedSize(22, 22);
    m_dialButton->setFocusPolicy(Qt::NoFocus);
    m_dialButton->setIcon(phoneIcon());
    m_dialButton->setIconSize(QSize(16, 16));
    bar->addWidget(m_newButton);
    bar->addWidget(m_queryButton);
    bar->addWidget(m_unQueryButton);
    bar->addStretch(0);
    bar->addWidget(m_dialButton);
    layout->addWidget(strip, 0);
    m_form = new LarkFormView(m_detailPane);
    layout->addWidget(m_form, 1);

    connect(m_dialButton, &QPushButton::clicked, this, [this] { emit commandRequested(kDialCommand); });
    connect(m_newButton, &QPushButton::clicked, this, &PhonebookPanel::onNewClicked);
    // Clearing the filters comes first, so that the current contact is looked up among the
    // unfiltered rows and keeps its selection if it shows there; otherwise the first contact is
    // taken.
    connect(m_unQueryButton, &QPushButton::clicked, this, [this] {
        m_view->clearFilters();
        selectContact(shownItemOrFirst(m_view->currentItem()));
        updateUnQuery();
    });
    connect(m_form, &LarkFormView::statusMessage, this, &PhonebookPanel::statusMessage);
    return m_detailPane;
}

void PhonebookPanel::setFormOnRight(bool onRight)
{
    m_splitter->setOrientation(onRight ? Qt::Horizontal : Qt::Vertical);
}

// Moves the form and brings back the columns hidden for it. applyPhonebookColumns cuts the list to
// two columns when the form is on the right and keeps the whole set in m_keptColumns, so the
// longer of the two lists is the full one. With five kept and two showing, the five return; a
// single column means there is nothing to bring back.
void PhonebookPanel::applyFormPlace(bool onRight)
{
    const QList<GridColumn> current = m_view->columns();
    const QList<GridColumn> longer = m_keptColumns.size() >= current.size() ? m_keptColumns : current;
    if (longer.size() >= 2) {
        m_view->setColumns(longer);
        m_keptColumns = longer;
    }
    m_view->setFolderColumnsShown(true);
    // A list beside the form is narrow and pages four columns at a time; with the form below, the
    // limit is set high enough that it hardly matters.
    m_view->setMaxPagedColumns(onRight ? 4 : 99);
    setFormOnRight(onRight);
    m_view->refresh();
}

void PhonebookPanel::setFormVisible(bool visible)
{
    m_detailPane->setVisible(visible);
}

// The list and the form both get the document before preparePhonebook runs, because that reads
// rows from the list and selects in the form. A null document is accepted: the form folder becomes
// -1 and the list gets no folders.
void PhonebookPanel::setDocument(LarkDocument *document)
{
    m_document = document;
    m_view->setDocumentModel(document);
    m_form->setDocument(document);
    m_form->setFormFolder(document ? document->model().activePhoneFormId : -1);
    m_form->setFollowsActivePhoneForm(true);
    m_form->setGrid(m_view);
    preparePhonebook();
}

LarkGid PhonebookPanel::phonebookFolder() const
{
    if (!m_document)
        return 0;
    // The model already finds a folder named "PhoneBook" in any case; spaces
    // in the name ("Phone Book") are its business too.
    return m_document->model().phonebookFolderGid();
}

// Points the list at the phone-book folder, repairs missing check marks, sorts by name and selects
// a contact. With no document or no such folder, the list is given an empty folder set and the
// repair and the sort are skipped.
void PhonebookPanel::preparePhonebook()
{
    const LarkGid book = phonebookFolder();
    m_view->setViewFolders(book != 0 ? QList<LarkGid>{book} : QList<LarkGid>{});
    if (m_document && book != 0) {
        const LarkFolder *f = m_document->model().folder(book);
        if (f && f->effectiveType() == LarkFolder::Check) {
            // Contacts filed without their check mark get it, in one transaction.
            LarkEdit edit(*m_document, LarkEdit::KeepsUndo);
            const bool marked = edit.markPhonebookMembers();
            // A commit is tried only when something was marked, so a book already in order is not
            // written. The message appears if that commit fails or if the edit itself went wrong.
            if ((marked && !edit.commit()) || !edit.isOk())
                emit statusMessage(tr("The phone book's check marks could not be repaired: the file refused "
                                      "the change."),
                                   5000);
        }
    }
    // The rows must be current before the sort, which may read them in place of an empty top-level
    // list, and before a contact is looked up in them.
    m_view->refresh();
    // The book opens in name order, as its All tab shows it, not in the order
    // the contacts were filed; a file that cannot be written keeps its order.
    if (m_document && book != 0 && !m_document->isReadOnly())
        sortByName(nullptr);
    selectContact(shownItemOrFirst(m_view->currentItem()));
}

// Answers gid if it still exists and has a row, else the first row that stands for a real item,
// else 0. Sentinel rows are not items and are passed over, so callers can hand the result straight
// to selectContact.
LarkGid PhonebookPanel::shownItemOrFirst(LarkGid gid) const
{
    if (!m_document)
        return 0;
    const LarkModel &model = m_document->model();
    if (gid != 0 && model.item(gid) && m_view->rowOf(gid) >= 0)
        return gid;
    for (int r = 0; r < m_view->rowCount(); ++r) {
        const LarkRowId id = m_view->rowId(r);
        if (!isSentinelRowId(id) && model.item(LarkGid(id)))
            return LarkGid(id);
    }
    return 0;
}

// Selects a contact in the list and shows it in the form; 0 clears the selection and gives the
// form no item. The property is set around the change because a selection made by code must not
// open an editor the way a user's click does, and it is reset at once so that the next click
// works.
void PhonebookPanel::selectContact(LarkGid gid)
{
    m_view->setProperty("_lkSuppressNextSelectionAutoOpen", true);
    if (gid != 0)
        m_view->setCurrentItem(gid);
    else
        m_view->resetSelection();
    m_view->setProperty("_lkSuppressNextSelectionAutoOpen", false);
    // The form may already show this item while its values have changed, so the same item is
    // refreshed instead of being set again.
    if (gid == m_form->currentItem())
        m_form->refresh();
    else
        m_form->setCurrentItem(gid);
}

// The button belongs to the main phone book alone; in the right-side place it stays hidden even
// while a filter is active.
void PhonebookPanel::updateUnQuery()
{
    m_unQueryButton->setVisible(m_place == MainPhonebook && m_view->filterActive());
}

// Sorts the folder's top-level items and asks for a refresh only if the order moved. batch is the
// caller's open RefreshBatch, or null when none is open. m_nameKeys carries the sort names from
// one call to the next, so an unchanged contact need not be named again.
void PhonebookPanel::sortByName(RefreshBatch *batch)
{
    if (!m_document)
        return;
    const LarkModel &model = m_document->model();
    const LarkGid folder = m_view->primaryFolder();
    QList<LarkGid> rows;
    // The rows stand in for an empty top-level list only, as the list shows
    // them once the steps before are done.
    if (model.tliItems(folder != 0 ? folder : model.phonebookFolderGid()).isEmpty()) {
        // While the batch is open the view still holds its old rows, so it has to be ended before
        // they are read. The caller's later end() then does nothing.
        if (batch)
            batch->end();
        for (int r = 0; r < m_view->rowCount(); ++r)
            if (!isSentinelRowId(m_view->rowId(r)))
                rows.append(LarkGid(m_view->rowId(r)));
    }
    bool changed = false;
    QString error;
    if (!sortPhonebookByName(*m_document, folder, rows, &changed, &error, &m_nameKeys))
        emit statusMessage(error, 5000);
    else if (changed)
        m_view->requestRefresh();
}

// ---- index tabs ---------------------------------------------------------------------------

void PhonebookPanel::onIndexTabClicked(int index, const QString &text)
{
    // A tab replaces whatever search or filter was showing. The old filters are cleared first,
    // then either the tab's filter is set or, for All and for an empty caption, the book is sorted
    // by name.
    m_searchCombo->setEditText(QString());
    RefreshBatch batch(m_view);
    m_view->clearFilters();
    m_view->clearSearchHighlight();
    m_view->clearMatchList();
    m_unQueryButton->hide();
    // "All" is told by its place: its caption is translated and may read like
    // any letter or word.
    const QString keys = index == KwButtonsBar::AllButton ? QString() : tabKeyCharacters(text);
    if (!keys.isEmpty()) {
        const LarkModel *model = m_document ? &m_document->model() : nullptr;
        const QString upper = keys.toUpper();
        const int searchBy = searchOptions.searchBy;
        // The order is taken now: the filter tests every row of the view.
        auto order = std::make_shared<ContactFolderOrder>(model ? contactFolderOrder(*model) : ContactFolderOrder());
        // The predicate owns the folder order through the shared pointer, so the order lives as
        // long as the view holds the filter, well after this method has returned.
        m_view->setPredicateFilter([model, upper, searchBy, order](LarkGid gid) {
            return contactKeyMatches(model, upper, searchBy, gid, order.get());
        });
    } else {
        m_view->setQuickFilterText(QString());
        sortByName(&batch);
    }
    // Ended by hand and not left to the destructor, because the selection below needs the rebuilt
    // rows.
    batch.end();
    // Passing 0 asks for the first shown contact on purpose: a new tab starts at its top and does
    // not look for the earlier selection.
    selectContact(shownItemOrFirst(0));
}

// ---- search ---------------------------------------------------------------------------------

void PhonebookPanel::clearSearch()
{
    // Takes away the matches and the filters, each only if it is set, so that a list already
    // unfiltered is not rebuilt. The selection comes after them, since the current contact can
    // have a row again once the filters are gone.
    m_view->clearMatchList();
    if (m_view->filterActive())
        m_view->clearFilters();
    if (!m_view->quickFilterText().isEmpty())
        m_view->setQuickFilterText(QString());
    selectContact(shownItemOrFirst(m_view->currentItem()));
    m_tabs->setCurrentButton(0);
    m_unQueryButton->hide();
}

// Starts a search from the text in the box, or ends the current one when the box is blank.
// fromOptions is true when the options dialog repeats a search; the user has then just chosen the
// fields and is not asked again.
void PhonebookPanel::runSearch(bool fromOptions)
{
    const QString text = m_searchCombo->currentText().trimmed();
    // The order of the tests matters: syncSearchOptions must run before promptSearch is read,
    // because it fetches that value from the host. Without a host it returns false and no prompt
    // appears.
    if (!text.isEmpty() && !fromOptions && syncSearchOptions() && searchOptions.promptSearch && promptSearchBy) {
        const int by = promptSearchBy(m_searchCombo);
        // A negative answer means the prompt was cancelled, and the list, the filter and the
        // history stay as they were.
        if (by < 0)
            return;
        searchOptions.searchBy = by;
    }
    if (text.isEmpty()) {
        clearSearch();
        m_view->clearSearchHighlight();
    } else {
        m_view->clearSearchHighlight();
        // The comparison is exact and case-sensitive, so "Smith" and "smith" are two history
        // entries, while a repeated "Smith" moves to the top. Removing an entry can change the
        // text in the box, which is why text was copied beforehand and is made current again
        // below.
        const int existing = m_searchCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (existing >= 0)
            m_searchCombo->removeItem(existing);
        m_searchCombo->insertItem(0, text);
        m_searchCombo->setCurrentIndex(0);
        // A text that nothing holds ends where it started: no list of every
        // contact is shown in between.
        if (searchFindsNothing(text)) {
            showNoMatch(text);
        } else {
            // The old filter has to go before findMatch, which looks at the shown rows first and
            // would otherwise be held to the results of the last search.
            clearSearch();
            if (!findMatch(text, false))
                showNoMatch(text);
        }
    }
    // Button -1 lights no tab, since filtered results belong to none of them; with no filter left,
    // the All tab is lit.
    if (m_view->quickFilterText().isEmpty())
        m_tabs->setCurrentButton(m_view->filterActive() ? -1 : 0);
    updateUnQuery();
}

// Goes to the next or previous match. The kept result is tried first because it costs no search;
// if it is out of date, findMatch collects the matches again from the rows showing now. A blank
// box ends the search through runSearch.
void PhonebookPanel::stepSearch(bool backward)
{
    const QString text = m_searchCombo->currentText().trimmed();
    if (text.isEmpty()) {
        runSearch();
        return;
    }
    if (stepKeptMatches(text, backward))
        return;
    if (!findMatch(text, backward) && informUser)
        informUser(tr("Search"), tr("No more matches for \"%1\".").arg(text));
}

bool PhonebookPanel::stepKeptMatches(const QString &text, bool backward)
{
    // Only while nothing changed since the search: same text, same options,
    // the same document and the rows it filtered.
    if (!m_searchKept || !m_document || text != m_keptSearchText)
        return false;
    // The host's options may have changed since the search, so they are read before the comparison
    // with the kept ones.
    syncSearchOptions();
    const LarkModel &model = m_document->model();
    const QList<LarkGid> matches = m_view->matchList();
    // Sharing storage with the kept item table shows that no item was written since the search.
    // After a write the matches may be wrong, and the caller searches afresh.
    if (searchOptions != m_keptSearchOptions || !m_keptSearchItems.isSharedWith(model.items) || matches.isEmpty()
        || !m_view->filterActive())
        return false;
    const int n = int(matches.size());
    const LarkGid current = m_view->currentItem();
    int p = int(matches.indexOf(current));
    // The current row may be an item below a contact that is not itself a match; its contact then
    // gives the position to step from.
    if (p < 0 && current != 0)
        p = int(matches.indexOf(model.topLevelAncestor(current)));
    // With no position in the list, these values make the step land on the last match going
    // backward and on the first going forward.
    if (p < 0)
        p = backward ? n : -1;
    // The step wraps at both ends. With three matches, forward from 2 gives (3 + 3 % 3) % 3 = 0,
    // and backward from 0 gives (3 + -1 % 3) % 3 = 2. The added n is needed because % keeps the
    // sign of a negative number in C++.
    const LarkGid target = matches.at(backward ? (n + (p - 1) % n) % n : (n + (p + 1) % n) % n);
    if (m_view->rowOf(target) < 0)
        return false;
    showMatch(target, text);
    return true;
}

// Shows one match in the list and the form with its text highlighted. The text is escaped, so a
// search for "(555)" marks those characters and is not read as a pattern; case is ignored, as in
// the search itself.
void PhonebookPanel::showMatch(LarkGid target, const QString &text)
{
    m_view->setProperty("_lkSuppressNextSelectionAutoOpen", true);
    m_view->setCurrentItem(target);
    m_view->setSearchHighlight(target, QRegularExpression(QRegularExpression::escape(text),
                                                          QRegularExpression::CaseInsensitiveOption));
    m_view->setProperty("_lkSuppressNextSelectionAutoOpen", false);
    if (target == m_form->currentItem())
        m_form->refresh();
    else
        m_form->setCurrentItem(target);
}

void PhonebookPanel::showNoMatch(const QString &text)
{
    m_view->setProperty("_lkSuppressNextSelectionAutoOpen", true);
    // A list that shows no contact by this filter already stays as it is (a
    // contact edited in the form meanwhile shows despite it, and goes now).
    const bool shown = !m_noMatchFilter.expired() && m_view->filterActive() && m_view->hasRowPredicate()
                       && m_view->filterCriteria().isEmpty() && m_view->quickFilterText().isEmpty()
                       && shownItemOrFirst(0) == 0;
    if (!shown) {
        // The number is not read anywhere; the shared pointer serves as a mark whose lifetime
        // tells whether this filter is still in place.
        auto filter = std::make_shared<int>(0);
        m_noMatchFilter = filter;
        m_view->setPredicateFilter([filter](LarkGid) { return false; });
    }
    m_view->clearMatchList();
    selectContact(0);
    emit statusMessage(tr("No match found for \"%1\".").arg(text), 3000);
}

namespace {

// Visits the contact, then (with subItems) the items below it in outline
// order, while visit returns true.
template<typename Visit>
void forEachContactItem(const LarkModel &model, LarkGid contact, bool subItems, Visit visit)
{
    // A missing contact is not visited at all. visit returns false to end the walk, which lets a
    // caller stop at the first hit.
    const LarkNode *node = model.item(contact);
    if (!node || !visit(contact) || !subItems)
        return;
    // The walk follows the nex links, which run on into the next contact, so the last item of the
    // subtree has to be known to stop there.
    const LarkGid last = model.lastInSubtree(contact);
    // A damaged chain that loops ends after as many steps as there are items.
    qsizetype steps = 0;
    const qsizetype bound = model.items.size();
    for (LarkGid g = contact != last ? node->nex : 0; g != 0 && steps++ < bound;) {
        if (!visit(g) || g == last)
            break;
        const LarkNode *next = model.item(g);
        g = next ? next->nex : 0;
    }
}

} // namespace

// Tests a contact and, where the options call for it, the items below it. With a list in matches
// it appends every matching item; with null it stops at the first hit, which is enough for a yes
// or no.
bool PhonebookPanel::collectContactMatches(LarkGid contact, const QString &folded, const PhoneSearchOptions &options,
                                           QList<LarkGid> *matches)
{
    const LarkModel &model = m_document->model();
    // A company search without notes looks at the contact alone; each of the other combinations
    // goes through its sub-items as well.
    const bool searchSubItems =
        options.searchBy == PhoneSearchByName || options.searchBy == PhoneSearchByAnyField || options.searchNotes;
    bool found = false;
    forEachContactItem(model, contact, searchSubItems, [&](LarkGid g) {
        if (!m_searchIndex.matches(model, g, folded, options))
            return true;
        found = true;
        if (matches)
            matches->append(g);
        return matches != nullptr;
    });
    return found;
}

// Compares storage and not contents, so it costs the same for a long book as for a short one.
// False may only mean that an equal list was built anew; followItemEdits then compares the row and
// contact lists by value.
bool PhonebookPanel::SearchScope::describes(const LarkModel &model, const QList<LarkRowId> &shownRows,
                                            LarkGid phonebook, const QList<LarkGid> &bookList) const
{
    return valid && items.isSharedWith(model.items) && folders.isSharedWith(model.folders)
        && rootFolder == model.rootFolderGid && rows.isSharedWith(shownRows) && book == phonebook
        && contactList.isSharedWith(bookList);
}

// Unites the character sets of the contact and all items below it, whatever the search options
// are. The result can therefore hold more than a given search would look at, but not less, which
// is what allows a contact to be ruled out by it.
quint64 PhonebookPanel::contactCharacters(LarkGid contact)
{
    const LarkModel &model = m_document->model();
    quint64 characters = 0;
    forEachContactItem(model, contact, true, [&](LarkGid item) {
        characters |= m_searchIndex.characters(model, item);
        return true;
    });
    return characters;
}

// Brings a kept scope up to date after edits that changed items but not the outline, by working
// out the characters of the touched contacts again. False means the scope has to be rebuilt; the
// folders, the root, the book, the rows and the contact list must all be the same for it to be
// usable.
bool PhonebookPanel::followItemEdits(SearchScope &scope, const QList<LarkRowId> &rows, LarkGid book,
                                     const QList<LarkGid> &bookList)
{
    const LarkModel &model = m_document->model();
    if (!scope.valid || !scope.folders.isSharedWith(model.folders) || scope.rootFolder != model.rootFolderGid
        || scope.book != book || (!scope.rows.isSharedWith(rows) && scope.rows != rows)
        || (!scope.contactList.isSharedWith(bookList) && scope.contactList != bookList))
        return false;
    // Past a few written parts of the item table, building afresh costs less.
    constexpr int kMostWrittenShards = 32;
    int written = 0;
    QSet<LarkGid> edited;
    const bool inPlace = model.items.forEachChangedShard(scope.items, [&](const LarkItemTable::Shard &now,
                                                                          const LarkItemTable::Shard &was) {
        // A different size already shows that an item came or went. With equal sizes, finding each
        // present key in the old part proves that both hold the same items.
        if (++written > kMostWrittenShards || now.size() != was.size())
            return false;
        // An item that came, went or moved changes which contacts the scope
        // holds and which items each one has.
        for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
            const auto old = was.constFind(it.key());
            if (old == was.constEnd())
                return false;
            const LarkNode &a = it.value();
            const LarkNode &b = old.value();
            // These links and the level fix where an item stands in the outline; if one differs,
            // an item may have passed from one contact to another.
            if (a.nex != b.nex || a.prv != b.prv || a.par != b.par || a.sis != b.sis || a.lvl != b.lvl)
                return false;
            // Every item of a written part is taken as edited, without comparing its text or
            // values. That may renew a few contacts needlessly but misses none.
            edited.insert(it.key());
        }
        return true;
    });
    if (!inPlace)
        return false;
    QSet<LarkGid> contacts;
    for (LarkGid g : std::as_const(edited)) {
        const LarkGid top = model.topLevelAncestor(g);
        contacts.insert(top != 0 ? top : g);
    }
    // An edited item may lie outside the phone book; its contact is then absent from contactAt and
    // needs nothing.
    for (LarkGid contact : std::as_const(contacts)) {
        const auto at = scope.contactAt.constFind(contact);
        if (at != scope.contactAt.constEnd())
            scope.contacts[*at].second = contactCharacters(contact);
    }
    // The snapshots move forward only after the characters are renewed, so a scope that describes
    // the present model also has matching character sets.
    scope.items = model.items;
    scope.rows = rows;
    scope.contactList = bookList;
    return true;
}

// True means that no contact among the kept rows or in the phone book matches. False means either
// that one does or that it cannot be told, for instance when the view keeps no rows, so the caller
// must still run findMatch.
bool PhonebookPanel::searchFindsNothing(const QString &text)
{
    if (!m_document || text.trimmed().isEmpty())
        return false;
    m_form->refresh(); // an open field editor writes before anything is searched
    const QList<LarkRowId> *rows = m_view->keptPhonebookRows();
    if (!rows)
        return false;
    syncSearchOptions();
    const LarkModel &model = m_document->model();
    const PhoneSearchOptions options = searchOptions;
    const QString folded = text.trimmed().toCaseFolded();
    // The result kept for stepping ends here, since a new search is under way; findMatch sets the
    // flag again if it succeeds.
    m_searchKept = false;
    const LarkGid book = phonebookFolder();
    const QList<LarkGid> &tli = book != 0 ? model.tliItems(book) : QList<LarkGid>();
    const QList<LarkGid> bookList = tli.isEmpty() && book != 0 ? model.folderItems(book) : tli;
    // Every row a search could look at without the filters is among the kept
    // rows, so no match among their contacts and the whole phone book means
    // no match, whatever order the search would have tried them in. Those
    // contacts, each with the characters of all its texts, are kept while
    // the document stays as it was, so that the next search passes over
    // most contacts without looking at their items.
    SearchScope &scope = m_searchScope;
    // The cheapest test comes first: an unchanged scope is used as it is, an edited one is brought
    // up to date, and only if both fail is it built from nothing.
    if (!scope.describes(model, *rows, book, bookList) && !followItemEdits(scope, *rows, book, bookList)) {
        scope = SearchScope();
        scope.contactAt.reserve(bookList.size() + 1);
        // Adds the contact an item belongs to, once. An item without a top-level ancestor counts
        // as its own contact, and contactAt records the place in contacts so that followItemEdits
        // can renew a single entry.
        const auto add = [&](LarkGid g) {
            const LarkGid top = model.topLevelAncestor(g);
            const LarkGid contact = top != 0 ? top : g;
            if (contact == 0 || scope.contactAt.contains(contact))
                return;
            scope.contactAt.insert(contact, scope.contacts.size());
            scope.contacts.append({contact, contactCharacters(contact)});
        };
        for (LarkRowId id : *rows)
            if (id != 0 && !isSentinelRowId(id))
                add(LarkGid(id));
        for (LarkGid g : bookList)
            add(g);
        scope.items = model.items;
        scope.folders = model.folders;
        scope.rootFolder = model.rootFolderGid;
        scope.rows = *rows;
        scope.book = book;
        scope.contactList = bookList;
        scope.valid = true;
    }
    const quint64 wanted = PhoneSearchIndex::patternCharacters(folded);
    // A contact can match only if its set holds every bit of the pattern's. With wanted 0110 and
    // characters 0100, one bit is missing and its items are not looked at. Several characters can
    // share a bit, so passing this test proves nothing and the texts are then compared.
    for (const auto &[contact, characters] : std::as_const(scope.contacts))
        if ((characters & wanted) == wanted && collectContactMatches(contact, folded, options, nullptr))
            return false;
    return true;
}

// Collects the matches, filters the list to their contacts, and moves to the match after or before
// the current item. When nothing matches it returns false before it touches the filter, so the
// caller decides what to show.
bool PhonebookPanel::findMatch(const QString &text, bool backward)
{
    if (!m_document || text.trimmed().isEmpty())
        return false;
    m_form->refresh(); // an open field editor writes before the rows change
    syncSearchOptions();
    const LarkModel &model = m_document->model();
    const PhoneSearchOptions options = searchOptions;
    const QString folded = text.trimmed().toCaseFolded();
    m_searchKept = false;

    // Each contact is tested once, however many of its rows show and whether
    // or not the whole phone book is searched after the shown rows.
    QSet<LarkGid> examined;
    QSet<LarkGid> matched;
    QList<LarkGid> matches;
    const auto examine = [&](LarkGid contact) {
        if (contact == 0 || examined.contains(contact))
            return;
        examined.insert(contact);
        if (collectContactMatches(contact, folded, options, &matches))
            matched.insert(contact);
    };
    const auto contactOf = [&](LarkGid g) {
        const LarkGid top = model.topLevelAncestor(g);
        return top != 0 ? top : g;
    };
    for (int r = 0; r < m_view->rowCount(); ++r) {
        const LarkRowId id = m_view->rowId(r);
        if (id != 0 && !isSentinelRowId(id))
            examine(contactOf(LarkGid(id)));
    }
    // The wider search runs only when the shown rows hold no match, so stepping inside a filtered
    // list stays among its contacts. Contacts already examined are skipped.
    if (matches.isEmpty()) {
        // Nothing among the shown rows: the whole phone book.
        if (const LarkGid book = phonebookFolder()) {
            const QList<LarkGid> &tli = model.tliItems(book);
            for (LarkGid g : tli.isEmpty() ? model.folderItems(book) : tli)
                examine(contactOf(g));
        }
    }
    if (matches.isEmpty())
        return false;
    // Filtered rows are regrouped by contact, so the rows' order can change
    // once the search filters them; the same matches keep the order the user
    // has been stepping through.
    const QList<LarkGid> &stepped = m_view->matchList();
    if (stepped.size() == matches.size()
        && QSet<LarkGid>(stepped.cbegin(), stepped.cend()) == QSet<LarkGid>(matches.cbegin(), matches.cend()))
        matches = stepped;

    // The position and the wrapping follow the same rules as in stepKeptMatches, so both ways of
    // stepping reach the same match.
    const int n = int(matches.size());
    const LarkGid current = m_view->currentItem();
    int p = int(matches.indexOf(current));
    if (p < 0 && current != 0)
        p = int(matches.indexOf(contactOf(current)));
    if (p < 0)
        p = backward ? n : -1;
    const int target = backward ? (n + (p - 1) % n) % n : (n + (p + 1) % n) % n;
    const LarkGid targetGid = matches.at(target);

    // The match and its contact are shown open, as one edit that keeps the
    // undo. Only collapsed items are written: an open one left alone keeps
    // the model's storage shared.
    QList<LarkGid> toOpen;
    const auto open = [&model, &toOpen](LarkGid g) {
        const LarkNode *node = model.item(g);
        if (node && node->collapsed && !toOpen.contains(g))
            toOpen.append(g);
        return node;
    };
    // Climbs from the match to the top, since one collapsed ancestor is enough to hide it. The
    // match itself is covered by the loop below, which goes through each matched contact's whole
    // subtree.
    for (LarkGid g = model.item(targetGid)->par; g != 0;) {
        const LarkNode *node = open(g);
        if (!node)
            break;
        g = node->par;
    }
    for (LarkGid contact : std::as_const(matched)) {
        const LarkGid last = model.lastInSubtree(contact);
        for (LarkGid g = contact; g != 0;) {
            const LarkNode *node = open(g);
            if (!node || g == last)
                break;
            g = node->nex;
        }
    }
    if (!toOpen.isEmpty()) {
        LarkEdit edit(*m_document, LarkEdit::KeepsUndo);
        for (LarkGid g : std::as_const(toOpen))
            edit.setItemFlag(g, LarkEdit::Collapsed, false);
        // A refused write only leaves items collapsed; the message is shown and the search still
        // goes on to the match.
        if (!edit.isOk() || !edit.commit())
            emit statusMessage(tr("Could not save the collapse state. The item is shown as before."), 5000);
    }

    // Set before the filter as well, because filtering can move the selection and would otherwise
    // open an editor. showMatch resets it.
    m_view->setProperty("_lkSuppressNextSelectionAutoOpen", true);
    // The set holds contacts and not the sub-items that matched. It is captured by copy because
    // the view goes on using the filter after this method returns.
    m_view->setPredicateFilter([matched](LarkGid g) { return matched.contains(g); });
    showMatch(targetGid, text);
    m_view->setMatchList(matches, 0);
    m_keptSearchText = text;
    m_keptSearchOptions = options;
    // Taken after the items were opened, so that this method's own write does not make the kept
    // result look out of date at the next step.
    m_keptSearchItems = model.items;
    m_searchKept = true;
    return true;
}

void PhonebookPanel::onNewClicked()
{
    // A search or a filter showing: end it and stay with the current contact.
    if (m_document) {
        const LarkModel &model = m_document->model();
        // The current item may lie below a contact, so the contact is looked up; with no ancestor,
        // the item stands for itself.
        LarkGid contact = model.topLevelAncestor(m_view->currentItem());
        if (contact == 0)
            contact = m_view->currentItem();
        const LarkNode *node = model.item(contact);
        // Only a contact with text turns the click into leaving the filter. With a blank or
        // missing one, or with no filter showing, the click asks for a new name below.
        if (node && !node->text.trimmed().isEmpty()
            && (m_view->filterActive() || !m_view->quickFilterText().isEmpty())) {
            m_searchCombo->setEditText(QString());
            m_tabs->setCurrentButton(0);
            m_unQueryButton->hide();
            m_view->setProperty("_lkSuppressNextSelectionAutoOpen", true);
            if (m_view->filterActive())
                m_view->clearFilters();
            if (!m_view->quickFilterText().isEmpty())
                m_view->setQuickFilterText(QString());
            selectContact(contact);
            return;
        }
    }
    emit commandRequested(kNewNameCommand);
}

// Appends an empty contact, files it in the phone book and selects it. Returns its id, or 0 when
// there is no document or no phone-book folder or when the file refused the change.
LarkGid PhonebookPanel::addContact()
{
    if (!m_document)
        return 0;
    const LarkGid book = phonebookFolder();
    if (book == 0) {
        emit statusMessage(tr("The document has no phone book folder for a new contact."), 5000);
        return 0;
    }
    // Anchor 0 appends: the new contact is the outline's last top-level item.
    const LarkGid contact = m_document->insertItem(0, LarkDocument::InsertPlace::After, QString());
    // The insertion and the check mark are two separate changes, so if the second fails the first
    // has to be undone. The check mark is not tried at all when the insertion gave 0.
    if (contact == 0 || !m_document->setCheckMark(contact, book, true)) {
        if (contact != 0)
            m_document->performUndo(); // a contact outside the phone book would be lost to it
        emit statusMessage(tr("A new contact could not be added: the file refused the change."), 5000);
        return 0;
    }
    // The new row must exist before it can be selected.
    m_view->refresh();
    selectContact(contact);
    return contact;
}

// Reads the host's saved options into a copy, so that a failed read leaves searchOptions
// untouched. Returns whether there was something to read, which callers take as running inside the
// program.
bool PhonebookPanel::syncSearchOptions()
{
    PhoneSearchOptions saved = searchOptions;
    if (!m_host || !m_host->readPhoneSearchOptions(&saved))
        return false;
    saved.searchBy = searchOptions.searchBy; // the panel's own choice
    searchOptions = saved;
    return true;
}

// Returns false if the dialog was cancelled. Accepted options are saved to the host only if they
// could be read from it, and a text in the search box is searched again at once under the new
// options.
bool PhonebookPanel::showPhonebookSearchOptions()
{
    const bool inProgram = syncSearchOptions();
    PhoneSearchOptions options = searchOptions;
    if (!runPhonebookSearchOptions(this, &options))
        return false;
    searchOptions = options;
    if (inProgram)
        m_host->savePhoneSearchOptions(options);
    if (!m_searchCombo->currentText().trimmed().isEmpty())
        runSearch(true);
    return true;
}

// Does the work of the All tab but stays with the current contact if it has a row, and leaves the
// text in the search box. As in onIndexTabClicked, the batch is ended before the rows are used for
// the selection.
void PhonebookPanel::showAllNames()
{
    RefreshBatch batch(m_view);
    m_view->clearSearchHighlight();
    m_view->clearMatchList();
    m_view->setQuickFilterText(QString());
    m_view->clearFilters();
    sortByName(&batch);
    batch.end();
    if (m_view->quickFilterText().isEmpty())
        m_tabs->setCurrentButton(m_view->filterActive() ? -1 : 0);
    updateUnQuery();
    selectContact(shownItemOrFirst(m_view->currentItem()));
}

// Puts the panel in order once a query is over. An accepted query replaces the search, so its text
// is emptied; otherwise the contact that was current before is selected again if it still shows.
void PhonebookPanel::afterQuery(bool accepted, LarkGid previous)
{
    if (accepted)
        m_searchCombo->setEditText(QString());
    selectContact(shownItemOrFirst(accepted ? m_view->currentItem() : previous));
    updateUnQuery();
}

bool PhonebookPanel::isShowingAllNames() const
{
    return m_view->quickFilterText().isEmpty() && !m_view->filterActive();
}

bool PhonebookPanel::programUsesCalendar() const
{
    return m_host && m_host->phoneUsesCalendar();
}

// The form is on the right and visible unless the host says otherwise. Both pointers are written
// without a test and must not be null.
void PhonebookPanel::programLayout(bool *formOnRight, bool *formVisible) const
{
    *formOnRight = true;
    *formVisible = true;
    if (m_host)
        m_host->readPhoneLayout(formOnRight, formVisible);
}

// Sets the list's columns from the notepad, or the single default column if it has none, adds the
// appointments column when the calendar is in use, and trims the result when the form is on the
// right.
void PhonebookPanel::applyPhonebookColumns(const LarkNotepad *notepad, bool formOnRight)
{
    if (notepad && !notepad->columns.isEmpty())
        applyNotepadColumns(m_view, *notepad);
    else
        m_view->setColumns({GridColumn()});
    // With the calendar beside it the list shows each contact's appointments,
    // once, whatever the notepad holds and however often this runs.
    if (programUsesCalendar()) {
        QList<GridColumn> withAppointments = m_view->columns();
        // Looking for the column first keeps a notepad that already lists appointments, or a
        // second call, from adding it twice.
        const bool present = std::any_of(withAppointments.cbegin(), withAppointments.cend(),
                                         [](const GridColumn &c) { return c.folderGid == LarkFolders::Appointments; });
        if (!present) {
            GridColumn appointments;
            appointments.folderGid = LarkFolders::Appointments;
            appointments.width = 100;
            withAppointments.append(appointments);
            m_view->setColumns(withAppointments);
        }
    }
    const QList<GridColumn> columns = m_view->columns();
    if (columns.size() > 1) {
        // The full set is kept before the trimming, for applyFormPlace to bring back. With four
        // columns and the form on the right, the list shows the default column and the second one
        // while all four stay in m_keptColumns.
        m_keptColumns = columns;
        if (formOnRight) {
            GridColumn second = columns.at(1);
            // The column may have no width of its own, and it would then not be visible beside the
            // form.
            if (second.width <= 0)
                second.width = 100;
            m_view->setColumns({GridColumn(), second});
        }
    }
    m_view->setFolderColumnsShown(true);
    setFormOnRight(formOnRight);
    m_view->refresh();
}
