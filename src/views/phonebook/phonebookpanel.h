#pragma once

#include "model/larkgid.h"
#include "views/phonebook/phonebookcontacts.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class KwButtonsBar;
class LarkDocument;
class LarkFormView;
class LarkOutlineView;
class QComboBox;
class QPushButton;
class QSplitter;

// One phone book: a list pane (the search bar, the index tabs and the list of
// contacts) beside or above a detail pane (the "New...", "&Query...",
// "Un-Query" and dial buttons over the contact's form). The list shows the
// phone-book folder's contacts; a tab filters them by their first letter, a
// search by their names or fields, and "All" puts them in name order.
class PhonebookPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PhonebookPanel(QWidget *parent = nullptr);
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
    // Return in the search box: a new search for its text.
    void runSearch();
    // "▶" and "◀": the next or previous match, wrapping around.
    void stepSearch(bool backward);
    // Empties the search and shows every contact again.
    void clearSearch();
    // "New...": while a search or filter shows, it ends that and keeps the
    // contact; otherwise it asks for a new contact.
    void onNewClicked();
    // The gid when the item exists and has a row, else the first row's item.
    LarkGid shownItemOrFirst(LarkGid gid) const;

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
    void selectContact(LarkGid gid);
    void updateUnQuery();
    void sortByName();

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
};
