#pragma once

#include "model/larkgid.h"
#include "views/grid/gridcolumn.h"
#include "views/grid/larkrowid.h"
#include "views/phonebook/phonebookcontacts.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class KwButtonsBar;
class LarkDocument;
class LarkFormView;
class LarkOutlineView;
struct LarkNotepad;
class QComboBox;
class QPushButton;
class QSplitter;
class ViewHost;

// One phone book: a list pane (the search bar, the index tabs and the list of
// contacts) beside or above a detail pane (the "New...", "&Query...",
// "Un-Query" and dial buttons over the contact's form). The list shows the
// phone-book folder's contacts; a tab filters them by their first letter, a
// search by their names or fields, and "All" puts them in name order.
class PhonebookPanel : public QWidget
{
    Q_OBJECT

public:
    // The phone book of a panel's phone-book mode, or the one beside another
    // notepad on the right, which has no index tabs, Un-Query or dial button.
    enum Place { MainPhonebook, RightSidePhonebook };
    explicit PhonebookPanel(QWidget *parent = nullptr, Place place = MainPhonebook);
    ~PhonebookPanel() override;

    // Shows the document's phone book; null empties the panel.
    void setDocument(LarkDocument *document);
    // The phone book folder: the model's, else a folder named "PhoneBook" in
    // any case and spacing; 0 when the document has none.
    LarkGid phonebookFolder() const;
    // Makes the list show the phone-book folder and ticks the phone-book check
    // of every top-level contact that lacks it (written in one checked
    // transaction), then refreshes and selects a contact.
    void preparePhonebook();
    // The form beside the list, or below it.
    void setFormOnRight(bool onRight);
    // The form's place as the program's commands set it: the longer of the
    // kept and the current columns (the kept ones when equally long), when
    // two or more, become both; every folder column shows; the form goes to
    // the right of the list or below it.
    void applyFormPlace(bool onRight);
    void setFormVisible(bool visible);
    Place place() const { return m_place; }
    // The list's columns from the "PhoneBook" notepad (null: the item column
    // alone). With the form beside the list a list of several columns shows
    // the item and its first folder column (100 px when the notepad keeps no
    // width); below it, all of them. The full list is kept for the switch.
    void applyPhonebookColumns(const LarkNotepad *notepad, bool formOnRight);
    const QList<GridColumn> &keptColumns() const { return m_keptColumns; }

    LarkOutlineView *view() const { return m_view; }
    LarkFormView *form() const { return m_form; }
    KwButtonsBar *indexTabs() const { return m_tabs; }
    QComboBox *searchCombo() const { return m_searchCombo; }
    QPushButton *optionsButton() const { return m_optionsButton; }
    QPushButton *previousButton() const { return m_previousButton; }
    QPushButton *nextButton() const { return m_nextButton; }
    QPushButton *newButton() const { return m_newButton; }
    QPushButton *queryButton() const { return m_queryButton; }
    QPushButton *unQueryButton() const { return m_unQueryButton; }
    QPushButton *dialButton() const { return m_dialButton; }
    QSplitter *splitter() const { return m_splitter; }
    QWidget *searchBar() const { return m_searchBar; }

    // What a search looks at; the main window keeps them with its options.
    PhoneSearchOptions searchOptions;

    // ---- what the user does ----------------------------------------------------------------
    void onIndexTabClicked(int index, const QString &text);
    // Return in the search box: a new search for its text. Unless it runs
    // after the options dialog, a program set to ask for the fields each time
    // asks first; dismissing that menu leaves the last search as it was.
    void runSearch(bool fromOptions = false);
    // "▶" and "◀": the next or previous match, wrapping around.
    void stepSearch(bool backward);
    // Empties the search and shows every contact again.
    void clearSearch();
    // "New...": while a search or filter shows, it ends that and keeps the
    // contact; otherwise it asks for a new contact.
    void onNewClicked();
    // The gid when the item exists and has a row, else the first row's item.
    LarkGid shownItemOrFirst(LarkGid gid) const;
    // "...": the "PhoneBook Search" dialog; accepted, the program keeps the
    // options and a text in the box is searched again with them.
    bool showPhonebookSearchOptions();
    // Every contact again, in name order: the search, the tab and any query end.
    void showAllNames();
    // Neither a quick filter nor a search, tab or query filter is on.
    bool isShowingAllNames() const;
    // A new, empty contact at the end of the phone book, made current; 0 when
    // the document refused it (the status bar says so).
    LarkGid addContact();
    // After the query dialog: accepted, the search box empties and the list's
    // current contact stays; cancelled, the contact current before is again.
    void afterQuery(bool accepted, LarkGid previous);

    // The program around the panel: the saved search options (which fields a
    // search looks in stays the panel's own), the form's layout and the
    // commands its buttons stand for. Without a host the panel keeps to its
    // own options.
    void setViewHost(ViewHost *host) { m_host = host; }
    ViewHost *viewHost() const { return m_host; }
    // The search-fields menu; a test can answer it without a pop-up. It
    // returns the chosen PhoneSearchBy or -1.
    std::function<int(QWidget *anchor)> promptSearchBy;

    // How the panel tells the user something that needs an answer ("Search",
    // "No more matches..."); a message box unless a test puts its own.
    std::function<void(const QString &title, const QString &text)> informUser;

signals:
    // A short result for the status bar.
    void statusMessage(const QString &text, int timeoutMs);
    // A command the main window runs (a new contact, dialling).
    void commandRequested(int commandId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildListPane();
    QWidget *buildDetailPane();
    bool findMatch(const QString &text, bool backward);
    // Takes the program's saved options over the panel's; true when there is a program.
    bool syncSearchOptions();
public:
    // The program's form placement, true and true without a program.
    void programLayout(bool *formOnRight, bool *formVisible) const;
    // The program's "PhnUseCalendar", false without a program.
    bool programUsesCalendar() const;
private:
    ViewHost *m_host = nullptr;
    void selectContact(LarkGid gid);
    void updateUnQuery();
    class RefreshBatch;
    // Name order; within a batch the list is rebuilt when the batch ends.
    void sortByName(RefreshBatch *batch = nullptr);

    LarkDocument *m_document = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_searchBar = nullptr;
    QComboBox *m_searchCombo = nullptr;
    QPushButton *m_optionsButton = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    KwButtonsBar *m_tabs = nullptr;
    LarkOutlineView *m_view = nullptr;
    QWidget *m_detailPane = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_queryButton = nullptr;
    QPushButton *m_unQueryButton = nullptr;
    QPushButton *m_dialButton = nullptr;
    LarkFormView *m_form = nullptr;
    bool m_splitterSized = false;
    Place m_place = MainPhonebook;
    QList<GridColumn> m_keptColumns;
    // Searching: the folded texts kept between searches, and what the last
    // search found, so that a step moves through its matches while the
    // document, the text and the options stay as they were.
    bool stepKeptMatches(const QString &text, bool backward);
    void showMatch(LarkGid target, const QString &text);
    // Appends the contact's matches (itself, then the items below it in
    // outline order) and tells whether there were any; matches may be null.
    bool collectContactMatches(LarkGid contact, const QString &folded, const PhoneSearchOptions &options,
                               QList<LarkGid> *matches);
    // True when no contact the list can show without a filter, nor any of the
    // whole phone book, matches: the search then needs no list of every
    // contact. False when it does not know.
    bool searchFindsNothing(const QString &text);
    void showNoMatch(const QString &text);
    // The contacts a search that finds nothing looks at, each with every
    // character of its texts and its items' texts, and what they were
    // found from.
    struct SearchScope
    {
        LarkItemTable items;
        QHash<LarkGid, LarkFolder> folders;
        LarkGid rootFolder = 0;
        QList<LarkRowId> rows;
        LarkGid book = 0;
        QList<LarkGid> contactList;
        QList<QPair<LarkGid, quint64>> contacts;
        QHash<LarkGid, qsizetype> contactAt; // index in contacts
        bool valid = false;
        bool describes(const LarkModel &model, const QList<LarkRowId> &shownRows, LarkGid phonebook,
                       const QList<LarkGid> &bookList) const;
    };
    // Brings a kept scope up to date with edits that left every item where
    // it was (texts and values written): only the contacts holding an item
    // written since get their characters again. False when the scope must be
    // built afresh.
    bool followItemEdits(SearchScope &scope, const QList<LarkRowId> &rows, LarkGid book,
                         const QList<LarkGid> &bookList);
    quint64 contactCharacters(LarkGid contact);
    SearchScope m_searchScope;
    PhoneSearchIndex m_searchIndex;
    PhoneNameKeys m_nameKeys;
    // Alive while the list holds the filter that shows no contact.
    std::weak_ptr<int> m_noMatchFilter;
    QString m_keptSearchText;
    PhoneSearchOptions m_keptSearchOptions;
    LarkItemTable m_keptSearchItems;
    bool m_searchKept = false;
};
