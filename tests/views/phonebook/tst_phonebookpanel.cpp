// The phone book panel on a real document: its layout, the index tabs, the
// search with its recent texts and wrap-around stepping, and "New...".

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "support/viewhoststub.h"
#include "model/larknotepad.h"
#include "model/phoneform.h"
#include "views/form/larkformview.h"
#include "views/grid/larkoutlineview.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/phonebook/phonebooksearchoptions.h"
#include "widgets/kwbuttonsbar.h"

#include "../calendar/modaldriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Creates lark documents in a temporary directory, fills them with contacts, and checks what a
// PhonebookPanel shows for them and what it writes back. Most tests start at makeFixture, which
// hands over a shown panel bound to its document, then act through the search box, the tab handler
// or real mouse clicks, and read the rows back by name. Where the panel may reuse rows or earlier
// search results, a second panel built on the same document gives the expected answer. Dialogs and
// menus block their caller, so the code that answers them is arranged before the call that opens
// them.
constexpr LarkGid PhoneBookPanelPhoneBook = 13;

} // namespace

class TestPhonebookPanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before each use, so that fixtures get files of their own (pb1.lkb, pb2.lkb and so on)
    // in the one shared directory. Data-driven tests build a fixture per row and would otherwise
    // meet the file of the row before.
    int m_fileNumber = 0;

    // One document with the panel that shows it. Members are destroyed in reverse order, so the
    // panel goes while the document it points to still exists; the document has to stay declared
    // first.
    struct Fixture
    {
        LarkDocument doc;
        PhonebookPanel panel;
        // Keyed by the name a contact was created with. A test that renames a contact still looks
        // it up by the old name, and two contacts of the same name would leave the later one here.
        QHash<QString, LarkGid> contacts;
        // What the panel told the user, one "title|text" string per message, in the order they
        // came.
        QStringList informed;
    };

    // Builds the document first and attaches the panel afterwards, so the panel meets a filled
    // phone book when it opens. The contacts stand in the outline in the order of the given names,
    // which need not be the order the panel lists them in.
    std::unique_ptr<Fixture> makeFixture(const QStringList &names)
    {
        // The fixture lives on the heap because the panel keeps the document's address and the
        // message callback keeps the fixture's; returning it moves the owning pointer and leaves
        // both addresses valid.
        auto f = std::make_unique<Fixture>();
        // QVERIFY cannot be used here: on failure it returns without a value, which a function
        // with a result does not allow. Without a document no later step would mean anything, so
        // the run stops.
        if (!f->doc.createNew(m_dir.filePath(QStringLiteral("pb%1.lkb").arg(++m_fileNumber)), QStringLiteral("en")))
            qFatal("cannot create a document");
        // The first contact has no neighbour and is inserted with 0 as its anchor; each later one
        // goes behind the contact just made.
        LarkGid after = 0;
        for (const QString &name : names) {
            after = f->doc.insertItem(after, LarkDocument::InsertPlace::After, name);
            // The check mark in the phone book folder is what turns a plain outline item into a
            // contact of the panel's list.
            f->doc.setCheckMark(after, PhoneBookPanelPhoneBook, true);
            f->contacts.insert(name, after);
        }
        // The callback holds a plain pointer, as the unique_ptr itself can't be copied into it.
        // The panel is a member of the same fixture, so the pointer is good for as long as the
        // panel can call it.
        f->panel.informUser = [raw = f.get()](const QString &title, const QString &text) {
            raw->informed << title + QLatin1Char('|') + text;
        };
        f->panel.resize(900, 500);
        f->panel.setDocument(&f->doc);
        f->panel.show();
        // A window that does not appear brings a warning and no failure, so the checks that need
        // no visible window still run.
        if (!QTest::qWaitForWindowExposed(&f->panel))
            qWarning("the panel was not shown");
        return f;
    }

    // The contacts the list shows, by name.
    static QStringList shownNames(const Fixture &f)
    {
        QStringList names;
        const LarkOutlineView *view = f.panel.view();
        // Names come in row order. A row whose id is no item of the model is passed over, so the
        // result can be shorter than the row count.
        for (int r = 0; r < view->rowCount(); ++r)
            if (const LarkNode *node = f.doc.model().item(LarkGid(view->rowId(r))))
                names << node->text;
        return names;
    }

    // Sets the text and starts the search directly, without key events, so the tests do not depend
    // on the keyboard focus.
    static void search(Fixture &f, const QString &text)
    {
        f.panel.searchCombo()->setEditText(text);
        f.panel.runSearch();
    }

private slots:
    // Qt Test runs this before the tests and skips them all if it fails, so a missing temporary
    // directory shows up once and not in each test.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void layout();
    void searchBeginsWithOrContains_data();
    void searchBeginsWithOrContains();
    void recentTextsKeepOneEntryAtTheTop();
    void stepsWrapAround();
    void noMatchShowsNoContact();
    void searchesSeeEditsSinceTheLastOne();
    void searchFallsBackToTheWholePhoneBook();
    void searchesFromAListShowingNoMatch();
    void keptSearchScopeFollowsEdits_data();
    void keptSearchScopeFollowsEdits();
    void indexTabs();
    void allAfterAFilterOrdersEveryContact();
    void allIsTheFirstTabWhateverItReads_data();
    void allIsTheFirstTabWhateverItReads();
    void opensInNameOrder();
    void rowsAfterAnEditMatchAFreshList_data();
    void rowsAfterAnEditMatchAFreshList();
    void rowsAfterANewContactMatchAFreshList_data();
    void rowsAfterANewContactMatchAFreshList();
    void newEndsASearchFirst();
    void clickIntoTheFocusedBoxSelectsAll();
    void searchOptionsDialog();
    void promptForSearchFields();
    void searchFieldsMenu();
    void showAllNamesEndsEveryFilter();
    void notepadColumnsAndTheFormPlace_data();
    void notepadColumnsAndTheFormPlace();
    void rightSidePhonebook();
    void appointmentsColumnWithTheCalendar_data();
    void appointmentsColumnWithTheCalendar();
    void contactPaneShowsTheActiveForm();
};

void TestPhonebookPanel::layout()
{
    auto f = makeFixture({QStringLiteral("Ann")});
    QCOMPARE(f->panel.searchBar()->height(), 26);
    QCOMPARE(f->panel.nextButton()->width(), 28);
    QCOMPARE(f->panel.previousButton()->text(), QStringLiteral("\u25C0"));
    QCOMPARE(f->panel.indexTabs()->width(), 31);
    QCOMPARE(f->panel.view()->maxPagedColumns(), 4);
    QCOMPARE(f->panel.splitter()->orientation(), Qt::Horizontal);
    const QList<int> sizes = f->panel.splitter()->sizes();
    // The list and the form share the width 35 to 65, compared crosswise to stay in whole numbers.
    // For a total of 900 the shares are 315 and 585, and both products are 20475. Moving the
    // handle one pixel makes the products differ by 100, which passes; two pixels make 200, which
    // is over the limit of 130.
    QVERIFY(std::abs(sizes[0] * 65 - sizes[1] * 35) <= 65 * 2);
    // isHidden asks about the button's own state, while isVisible would also be false for a button
    // whose window is not on screen.
    QVERIFY(f->panel.unQueryButton()->isHidden());
    f->panel.setFormOnRight(false);
    QCOMPARE(f->panel.splitter()->orientation(), Qt::Vertical);
    // The form shows the contact the list selected.
    QCOMPARE(f->panel.form()->currentItem(), f->contacts.value(QStringLiteral("Ann")));
    QVERIFY(f->panel.form()->isPhoneForm());
}

void TestPhonebookPanel::searchBeginsWithOrContains_data()
{
    QTest::addColumn<bool>("beginsWith");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("begins with") << true << QStringList{QStringLiteral("smith"), QStringLiteral("SMITH JONES")};
    // The text searched for stands inside "Blacksmith" and not at its start, so this name is what
    // tells the two modes apart.
    QTest::newRow("contains") << false
                              << QStringList{QStringLiteral("Blacksmith"), QStringLiteral("smith"),
                                             QStringLiteral("SMITH JONES")};
}

void TestPhonebookPanel::searchBeginsWithOrContains()
{
    QFETCH(bool, beginsWith);
    QFETCH(QStringList, found);
    auto f = makeFixture({QStringLiteral("Blacksmith"), QStringLiteral("smith"), QStringLiteral("SMITH JONES"),
                          QStringLiteral("Young")});
    f->panel.searchOptions.beginsWith = beginsWith;
    // Neither the spaces around the text nor its capital may count: if either did, "smith" would
    // not be found for " Sm ".
    search(*f, QStringLiteral(" Sm "));
    QStringList shown = shownNames(*f);
    // Both sides are sorted because this test is about which contacts are found; the order of the
    // rows has tests of its own.
    shown.sort(Qt::CaseInsensitive);
    found.sort(Qt::CaseInsensitive);
    QCOMPARE(shown, found);
    // Which match becomes current is left open. It has to be one of those found, and the form has
    // to show the same contact.
    QVERIFY(found.contains(f->doc.model().item(f->panel.view()->currentItem())->text));
    QCOMPARE(f->panel.form()->currentItem(), f->panel.view()->currentItem());
    // -1 stands for no pressed tab: a search result belongs to no letter.
    QCOMPARE(f->panel.indexTabs()->currentButton(), -1);
    QVERIFY(f->panel.unQueryButton()->isVisible());

    // Un-Query shows everyone again.
    QTest::mouseClick(f->panel.unQueryButton(), Qt::LeftButton);
    // All four contacts are back, including "Young", which matches in neither mode.
    QCOMPARE(shownNames(*f).size(), 4);
    QVERIFY(f->panel.unQueryButton()->isHidden());
}

void TestPhonebookPanel::recentTextsKeepOneEntryAtTheTop()
{
    auto f = makeFixture({QStringLiteral("smith"), QStringLiteral("jones")});
    // The third search repeats the first text. It moves the entry to the top and adds none: smith,
    // then jones above smith, then smith above jones, which leaves a count of 2.
    search(*f, QStringLiteral("smith"));
    search(*f, QStringLiteral("jones"));
    search(*f, QStringLiteral("smith"));
    QComboBox *combo = f->panel.searchCombo();
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("smith"));
    QCOMPARE(combo->itemText(1), QStringLiteral("jones"));
}

void TestPhonebookPanel::stepsWrapAround()
{
    auto f = makeFixture({QStringLiteral("Lee One"), QStringLiteral("Lee Two"), QStringLiteral("Lee Three"),
                          QStringLiteral("Other")});
    // From a contact that does not match, the search starts at the first match.
    f->panel.view()->setCurrentItem(f->contacts.value(QStringLiteral("Other")));
    search(*f, QStringLiteral("lee"));
    // The expected steps are read from the panel's own match list. The panel lists contacts by
    // name, so the order in which they were created would be the wrong thing to compare with.
    const QList<LarkGid> matches = f->panel.view()->matchList();
    QCOMPARE(matches.size(), 3);
    QCOMPARE(f->panel.view()->currentItem(), matches[0]);
    QTest::mouseClick(f->panel.nextButton(), Qt::LeftButton);
    QCOMPARE(f->panel.view()->currentItem(), matches[1]);
    QTest::mouseClick(f->panel.nextButton(), Qt::LeftButton);
    QCOMPARE(f->panel.view()->currentItem(), matches[2]);
    // The third step starts at the last match and has to come round to the first.
    QTest::mouseClick(f->panel.nextButton(), Qt::LeftButton);
    QCOMPARE(f->panel.view()->currentItem(), matches[0]);
    // Stepping back from the first match comes round to the last one, the same wrap in the other
    // direction.
    QTest::mouseClick(f->panel.previousButton(), Qt::LeftButton);
    QCOMPARE(f->panel.view()->currentItem(), matches[2]);
    QCOMPARE(f->panel.form()->currentItem(), matches[2]);
    // As long as there are matches, passing the end of the list is no reason for a message.
    QVERIFY(f->informed.isEmpty());
}

void TestPhonebookPanel::noMatchShowsNoContact()
{
    auto f = makeFixture({QStringLiteral("smith"), QStringLiteral("jones")});
    QSignalSpy messages(&f->panel, &PhonebookPanel::statusMessage);
    // A search without a match empties the list and the form, where item 0 means no contact, and
    // reports through the status signal, whose second argument is a time of 3000.
    search(*f, QStringLiteral("xyz"));
    QVERIFY(shownNames(*f).isEmpty());
    QCOMPARE(f->panel.form()->currentItem(), LarkGid(0));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("No match found for \"xyz\"."));
    QCOMPARE(messages.first().at(1).toInt(), 3000);
    // Stepping without matches takes another way than the search: it calls informUser, whose title
    // and text the fixture joins with a bar.
    QTest::mouseClick(f->panel.nextButton(), Qt::LeftButton);
    QCOMPARE(f->informed, QStringList{QStringLiteral("Search|No more matches for \"xyz\".")});
}

void TestPhonebookPanel::searchesSeeEditsSinceTheLastOne()
{
    // Texts are kept between searches and matches between steps: an edit in
    // between must still be found.
    auto f = makeFixture({QStringLiteral("Lee One"), QStringLiteral("Lee Two"), QStringLiteral("Other")});
    search(*f, QStringLiteral("lee"));
    QCOMPARE(f->panel.view()->matchList().size(), 2);
    const LarkGid first = f->panel.view()->currentItem();
    // Picks whichever of the two matches is not current: index 1 if the current one stands at 0,
    // else index 0. This way the test does not rely on where the search began.
    const LarkGid other = f->panel.view()->matchList().value(first == f->panel.view()->matchList().value(0) ? 1 : 0);
    // The document is changed without refreshing the list by hand. The next step has to match the
    // texts again: with the old matches it would move to the renamed contact, while now one match
    // is left and the step comes round to it.
    QVERIFY(f->doc.setItemText(other, QStringLiteral("Zed Two")));
    QTest::mouseClick(f->panel.nextButton(), Qt::LeftButton);
    QCOMPARE(f->panel.view()->matchList(), QList<LarkGid>{first});
    QCOMPARE(f->panel.view()->currentItem(), first);

    search(*f, QStringLiteral("zed"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Zed Two")});
    QVERIFY(f->doc.setItemText(f->contacts.value(QStringLiteral("Other")), QStringLiteral("Zed Three")));
    // The same text as in the search before. An answer kept from that search would give one
    // contact; with the renamed "Other" there are two.
    search(*f, QStringLiteral("zed"));
    QCOMPARE(shownNames(*f).size(), 2);
    QVERIFY(shownNames(*f).contains(QStringLiteral("Zed Three")));
}

void TestPhonebookPanel::searchFallsBackToTheWholePhoneBook()
{
    auto f = makeFixture({QStringLiteral("Baker"), QStringLiteral("smith")});
    f->panel.onIndexTabClicked(2, QStringLiteral("B"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Baker")});
    // The list shows Baker alone at this point, so looking through the shown rows gives nothing.
    // The search has to widen to the contacts the tab left out, and drop the tab's filter to show
    // what it finds.
    search(*f, QStringLiteral("smith"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("smith")});
}

void TestPhonebookPanel::searchesFromAListShowingNoMatch()
{
    // Once the list shows no match, a search for another text nobody holds
    // leaves it as it is; what it shows must still be what a search from the
    // whole list gives.
    auto f = makeFixture({QStringLiteral("smith"), QStringLiteral("jones")});
    const LarkGid jones = f->contacts.value(QStringLiteral("jones"));
    // The line is created in the model directly, past the document's own editing calls, so the
    // view is refreshed by hand afterwards.
    const LarkGid line = LarkDocumentAccess::model(f->doc).createChildItem(jones, QStringLiteral("call about the xyzzy order"));
    f->panel.view()->refresh();
    // The text looked for later stands in the middle of the line, where a search by beginnings
    // would miss it.
    f->panel.searchOptions.beginsWith = false;
    QSignalSpy messages(&f->panel, &PhonebookPanel::statusMessage);
    // Checks the whole state of an empty result: rows, form, current item, matches, tabs, Un-Query
    // button and the last message. A failing check leaves the lambda and not the test, so the
    // failure is recorded while the steps after it still run.
    const auto showsNothing = [&](const QString &text) {
        QVERIFY(shownNames(*f).isEmpty());
        QCOMPARE(f->panel.form()->currentItem(), LarkGid(0));
        QCOMPARE(f->panel.view()->currentItem(), LarkGid(0));
        QVERIFY(f->panel.view()->matchList().isEmpty());
        QCOMPARE(f->panel.indexTabs()->currentButton(), -1);
        QVERIFY(f->panel.unQueryButton()->isVisible());
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("No match found for \"%1\".").arg(text));
    };
    search(*f, QStringLiteral("qqq"));
    showsNothing(QStringLiteral("qqq"));
    // This search starts from a list that is already empty. Its outcome looks the same as the one
    // before, yet it has to report its own text, hence the two messages counted below.
    search(*f, QStringLiteral("zzz"));
    showsNothing(QStringLiteral("zzz"));
    QCOMPARE(messages.count(), 2);

    // Only a line under a contact holds it.
    search(*f, QStringLiteral("xyzzy"));

    // The contact is shown along with its line to give the line its place, but the line alone is
    // the match and becomes the current item.
    QCOMPARE(shownNames(*f), (QStringList{QStringLiteral("jones"), QStringLiteral("call about the xyzzy order")}));
    QCOMPARE(f->panel.view()->currentItem(), line);
    QCOMPARE(f->panel.view()->matchList(), QList<LarkGid>{line});

    // A contact that shows despite the filter (as one edited in the form
    // does) goes with the next search that finds nothing.
    search(*f, QStringLiteral("qqq"));
    // Lets smith through the filter although it does not hold "qqq". The refresh is what brings it
    // into the rows.
    f->panel.view()->addQuickFilterMatch(f->contacts.value(QStringLiteral("smith")));
    f->panel.view()->refresh();
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("smith")});
    search(*f, QStringLiteral("zzz"));
    showsNothing(QStringLiteral("zzz"));

    // An edit since: the text is found now.
    QVERIFY(f->doc.setItemText(f->contacts.value(QStringLiteral("smith")), QStringLiteral("smith zzz")));
    // This very text was searched for just before without success, so that result must not outlive
    // the edit.
    search(*f, QStringLiteral("zzz"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("smith zzz")});
    search(*f, QStringLiteral("qqq"));
    showsNothing(QStringLiteral("qqq"));
    // Stepping finds nothing more.
    QTest::mouseClick(f->panel.nextButton(), Qt::LeftButton);
    QCOMPARE(f->informed.last(), QStringLiteral("Search|No more matches for \"qqq\"."));
}

void TestPhonebookPanel::keptSearchScopeFollowsEdits_data()
{
    // The number selects the case in both switches of the test: the one that makes the edit and
    // the one that takes it back. A new row needs a case in each.
    QTest::addColumn<int>("edit");
    QTest::newRow("a line below a contact") << 0;
    QTest::newRow("a line below a collapsed line") << 1;
    QTest::newRow("a new contact") << 2;
    QTest::newRow("an item written in the model alone") << 3;
    QTest::newRow("the contact's own name") << 4;
    QTest::newRow("a line that moves to the other contact") << 5;
}

void TestPhonebookPanel::keptSearchScopeFollowsEdits()
{
    // A search that finds nothing keeps the contacts it looked at, with the
    // characters of their texts, for the next one. After each edit, and after
    // the edit taken back, the panel must find what a fresh panel finds.
    QFETCH(int, edit);
    auto f = makeFixture({QStringLiteral("smith"), QStringLiteral("jones")});
    // Writing through the model goes past the document's editing calls. Some of the edits below do
    // that, so that a kept search scope is tested against changes of both kinds.
    LarkModel &model = LarkDocumentAccess::model(f->doc);
    const LarkGid jones = f->contacts.value(QStringLiteral("jones"));
    const LarkGid line = model.createChildItem(jones, QStringLiteral("call about the order"));
    const LarkGid folded = model.createChildItem(jones, QStringLiteral("old calls"));
    const LarkGid deep = model.createChildItem(folded, QStringLiteral("called"));
    // A collapsed line keeps its children out of the rows. The text below it must still be
    // searched, which the second data row checks.
    model.mutableItem(folded)->collapsed = true;
    f->panel.view()->refresh();
    // Both options matter here: the text turns up in lines below a contact as well as in names,
    // and in the middle of texts as well as at their start.
    f->panel.searchOptions.searchBy = PhoneSearchByAnyField;
    f->panel.searchOptions.beginsWith = false;
    const QString text = QStringLiteral("qz");

    // Takes a panel where shownNames takes a fixture, so that the fresh panel, which belongs to no
    // fixture, can be read in the same way.
    const auto shown = [&](const PhonebookPanel &panel) {
        QStringList names;
        for (int r = 0; r < panel.view()->rowCount(); ++r)
            if (const LarkNode *node = model.item(LarkGid(panel.view()->rowId(r))))
                names << node->text;
        return names;
    };
    // Runs the same search in the fixture's panel, which may use what it kept, and in a new panel
    // that has nothing to keep, then compares rows and matches. A failed comparison leaves the
    // lambda alone; the test goes on to its next check.
    const auto sameAsFresh = [&] {
        // As the list does when the document tells it of the edit.
        f->panel.view()->refresh();
        search(*f, text);
        PhonebookPanel fresh;
        fresh.informUser = [](const QString &, const QString &) {};
        fresh.setDocument(&f->doc);
        // The new panel has to search the same fields in the same way, or the two results could
        // differ for reasons that have nothing to do with the edit.
        fresh.searchOptions = f->panel.searchOptions;
        fresh.searchCombo()->setEditText(text);
        fresh.runSearch();
        QCOMPARE(shown(f->panel), shown(fresh));
        QCOMPARE(f->panel.view()->matchList(), fresh.view()->matchList());
    };
    // This first run finds nothing and so leaves behind the kept scope that the edit is then tried
    // against.
    sameAsFresh();
    QVERIFY(shown(f->panel).isEmpty());

    LarkGid added = 0;
    switch (edit) {
    // Each case brings "qz" into the phone book at another place: a line, a line below a collapsed
    // one, a contact made after the scope was kept, or a name.
    case 0: QVERIFY(f->doc.setItemText(line, QStringLiteral("call about the qz order"))); break;
    case 1: QVERIFY(f->doc.setItemText(deep, QStringLiteral("called qz"))); break;
    case 2:
        added = f->doc.insertItem(jones, LarkDocument::InsertPlace::After, QStringLiteral("Qz Ltd"));
        QVERIFY(f->doc.setCheckMark(added, PhoneBookPanelPhoneBook, true));
        break;
    case 3: model.mutableItem(line)->text = QStringLiteral("qz"); break;
    case 4: QVERIFY(f->doc.setItemText(jones, QStringLiteral("jones qz"))); break;
    case 5:
        // Written in the model alone, as one edit: the line goes below smith
        // (its first line) and takes the text, so the contact that now holds
        // it is smith.
        QVERIFY(model.moveItem(line, f->contacts.value(QStringLiteral("smith")), true));
        model.mutableItem(line)->text = QStringLiteral("qz");
        break;
    }
    sameAsFresh();
    // Agreement with the fresh panel is not enough: two empty results would agree as well. The
    // edit has to be found.
    QVERIFY(!f->panel.view()->matchList().isEmpty());

    // Takes "qz" out again without restoring everything: the added contact stays under the name
    // "Ltd", and the moved line stays below smith. So the scope has to follow a text that goes
    // away too.
    switch (edit) {
    case 0: QVERIFY(f->doc.setItemText(line, QStringLiteral("call about the order"))); break;
    case 1: QVERIFY(f->doc.setItemText(deep, QStringLiteral("called"))); break;
    case 2: QVERIFY(f->doc.setItemText(added, QStringLiteral("Ltd"))); break;
    case 3: model.mutableItem(line)->text = QStringLiteral("call"); break;
    case 4: QVERIFY(f->doc.setItemText(jones, QStringLiteral("jones"))); break;
    case 5: model.mutableItem(line)->text = QStringLiteral("call"); break;
    }
    sameAsFresh();
    QVERIFY(shown(f->panel).isEmpty());
}

void TestPhonebookPanel::indexTabs()
{
    auto f = makeFixture({QStringLiteral("zeta"), QStringLiteral("3M"), QStringLiteral("alpha"),
                          QStringLiteral("Beta")});
    // The digits tab gathers names that begin with a number; of the four contacts this is 3M.
    f->panel.onIndexTabClicked(1, QStringLiteral("123"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("3M")});
    QCOMPARE(f->panel.form()->currentItem(), f->contacts.value(QStringLiteral("3M")));
    f->panel.onIndexTabClicked(3, QStringLiteral("B"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Beta")});

    // "All" shows everyone, in name order, written once.
    f->panel.onIndexTabClicked(0, QStringLiteral("All"));
    const QList<LarkGid> expected{f->contacts.value(QStringLiteral("3M")), f->contacts.value(QStringLiteral("alpha")),
                                  f->contacts.value(QStringLiteral("Beta")), f->contacts.value(QStringLiteral("zeta"))};
    // The order is read from the document, so "All" has stored it and not just displayed it. Case
    // does not count: by character codes Beta would stand before alpha.
    QCOMPARE(f->doc.model().tliItems(PhoneBookPanelPhoneBook), expected);
    QCOMPARE(shownNames(*f).size(), 4);
    // SQLite counts the rows changed over the life of a connection. An equal count after a second
    // click on "All" proves that an order already in place is not written again.
    const int writes = sqlite3_total_changes(LarkDocumentAccess::db(f->doc).connection());
    f->panel.onIndexTabClicked(0, QStringLiteral("All"));
    QCOMPARE(sqlite3_total_changes(LarkDocumentAccess::db(f->doc).connection()), writes);
}

void TestPhonebookPanel::allAfterAFilterOrdersEveryContact()
{
    // Without a top-level list the rows give the contacts, as the list shows
    // them once every filter is off, not the few a tab showed.
    auto f = makeFixture({QStringLiteral("zeta"), QStringLiteral("Beta"), QStringLiteral("alpha")});
    // Takes away the stored order, so that "All" has to work it out from the rows.
    LarkDocumentAccess::model(f->doc).tliLists.remove(PhoneBookPanelPhoneBook);
    f->panel.onIndexTabClicked(3, QStringLiteral("B"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Beta")});
    f->panel.onIndexTabClicked(0, QStringLiteral("All"));
    const QStringList ordered{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("zeta")};
    QCOMPARE(shownNames(*f), ordered);
    QList<LarkGid> expected;
    for (const QString &name : ordered)
        expected << f->contacts.value(name);
    // All three contacts have to be in the stored list. Reading the rows before the tab's filter
    // was lifted would have stored Beta alone.
    QCOMPARE(f->doc.model().tliItems(PhoneBookPanelPhoneBook), expected);
    QCOMPARE(f->panel.form()->currentItem(), expected.first());

    // From a search, and with names edited since the last "All".
    search(*f, QStringLiteral("zeta"));
    // The name changes while a search narrows the list. The order has to go by the present name,
    // which moves this contact from last place to first.
    QVERIFY(f->doc.setItemText(f->contacts.value(QStringLiteral("zeta")), QStringLiteral("Aaron")));
    f->panel.showAllNames();
    QCOMPARE(shownNames(*f), (QStringList{QStringLiteral("Aaron"), QStringLiteral("alpha"), QStringLiteral("Beta")}));
    // The lookup still uses "zeta", the name the contact was created with. As Zack it has to go
    // back from the first place to the last.
    QVERIFY(f->doc.setItemText(f->contacts.value(QStringLiteral("zeta")), QStringLiteral("Zack")));
    f->panel.onIndexTabClicked(0, QStringLiteral("All"));
    QCOMPARE(shownNames(*f), (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Zack")}));
    QVERIFY(f->panel.view()->matchList().isEmpty());
}

void TestPhonebookPanel::allIsTheFirstTabWhateverItReads_data()
{
    // The first tab's caption is in the interface language; read as letters
    // it would filter by them.
    QTest::addColumn<QString>("caption");
    // Each caption is passed with the index of the first tab. Taken as a filter, "Z" would leave
    // zeta and "123" would leave 3M, so a panel that reads the caption fails visibly.
    QTest::newRow("English") << QStringLiteral("All");
    QTest::newRow("German, letters of other tabs") << QStringLiteral("Alle");
    QTest::newRow("Chinese") << QStringLiteral("全部");
    QTest::newRow("Korean") << QStringLiteral("전체");
    QTest::newRow("one letter") << QStringLiteral("Z");
    QTest::newRow("the digits tab's caption") << QStringLiteral("123");
}

void TestPhonebookPanel::allIsTheFirstTabWhateverItReads()
{
    QFETCH(QString, caption);
    // The last contact bears the Chinese caption as its name. If that caption were used as a
    // filter, this one contact would be shown in place of all five.
    auto f = makeFixture({QStringLiteral("zeta"), QStringLiteral("3M"), QStringLiteral("alpha"),
                          QStringLiteral("Beta"), QStringLiteral("全部")});
    // Filters first, so that "All" has something to undo; on a full list a click that did nothing
    // would pass as well.
    f->panel.onIndexTabClicked(3, QStringLiteral("B"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Beta")});
    f->panel.onIndexTabClicked(KwButtonsBar::AllButton, caption);
    QCOMPARE(shownNames(*f), (QStringList{QStringLiteral("3M"), QStringLiteral("alpha"), QStringLiteral("Beta"),
                                          QStringLiteral("zeta"), QStringLiteral("全部")}));
    // A letter tab still filters by its caption, in any place.
    f->panel.onIndexTabClicked(5, QStringLiteral("Z"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("zeta")});
}

void TestPhonebookPanel::opensInNameOrder()
{
    // Filed newest last, shown by name from the first look, and kept so in the file.
    auto f = makeFixture({QStringLiteral("zeta"), QStringLiteral("alpha"), QStringLiteral("Beta")});
    QCOMPARE(shownNames(*f), (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("zeta")}));
    // The folder is asked from the model here. Its stored list has to have the order of the rows
    // although no tab has been clicked: opening the panel is enough.
    QCOMPARE(f->doc.model().tliItems(f->doc.model().phonebookFolderGid()),
             (QList<LarkGid>{f->contacts.value(QStringLiteral("alpha")), f->contacts.value(QStringLiteral("Beta")),
                             f->contacts.value(QStringLiteral("zeta"))}));
}

// The list read again after an edit shows what a list built afresh shows:
// an edit of values alone keeps the rows it had, and only then; a contact
// leaving the phone book or a new note under one builds them anew.
void TestPhonebookPanel::rowsAfterAnEditMatchAFreshList_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a value of another folder") << "value";
    QTest::newRow("leaving the phone book") << "leave";
    QTest::newRow("a note under a contact") << "child";
}
void TestPhonebookPanel::rowsAfterAnEditMatchAFreshList()
{
    QFETCH(QString, edit);
    auto f = makeFixture({QStringLiteral("delta"), QStringLiteral("alpha"), QStringLiteral("charlie"),
                          QStringLiteral("bravo")});
    const LarkGid notes = f->doc.model().findFolderByName(QStringLiteral("Quick Notes"));
    QVERIFY(notes);
    QCOMPARE(shownNames(*f).size(), 4);
    const LarkGid alpha = f->contacts.value(QStringLiteral("alpha"));
    {
        // The edit has a block of its own, so it is committed and gone before the panel is asked
        // about the document's last change.
        LarkEdit change(f->doc);
        if (edit == QLatin1String("value"))
            QVERIFY(change.setFolderValue(alpha, notes, QStringLiteral("call back")));
        else if (edit == QLatin1String("leave"))
            QVERIFY(change.setCheckMark(alpha, PhoneBookPanelPhoneBook, false));
        else
            QVERIFY(change.insertItem(alpha, LarkEdit::FirstChild, QStringLiteral("met at the fair")));
        QVERIFY(change.commit());
    }
    // Row ids are compared and not names, so that rows holding the same text, or rows that are no
    // item, can't pass for one another.
    const auto rowsOf = [](const LarkOutlineView *view) {
        QList<LarkRowId> rows;
        for (int r = 0; r < view->rowCount(); ++r)
            rows.append(view->rowId(r));
        return rows;
    };
    // As Apply Form does: the kept rows where they hold, else a new list.
    const bool kept = f->panel.view()->refreshKeptPhonebookRows(f->doc.lastChange());
    // Checked before any refresh. In the "value" case no refresh follows, so the comparison with
    // the fresh panel is made on the very rows that were kept.
    QCOMPARE(kept, edit == QLatin1String("value"));
    if (!kept)
        f->panel.view()->refresh();
    const QList<LarkRowId> rows = rowsOf(f->panel.view());
    PhonebookPanel fresh;
    fresh.resize(900, 500);
    fresh.setDocument(&f->doc);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(rows, rowsOf(fresh.view()));
}

// A contact added to the phone book joins the rows the panel keeps where it
// can; wherever it lands in the outline and in the folder's list, the rows
// are those of a list built afresh.
void TestPhonebookPanel::rowsAfterANewContactMatchAFreshList_data()
{
    // The place in the list is the name's, as the list built afresh sorts
    // the phone book by name first.
    QTest::addColumn<QString>("name");
    // An empty anchor is in no fixture's contacts, so the lookup yields 0, which goes with the
    // place at the end of the outline.
    QTest::addColumn<QString>("anchor");
    // Carried as a plain int in the data table and cast back to LarkEdit::Place in the test.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("listPlace"); // -1: not in the phone book
    QTest::addColumn<bool>("withNote");
    QTest::newRow("first in the list, at the end of the outline")
        << "aaron" << "" << int(LarkEdit::End) << 0 << false;
    // The contacts sort as alpha, bravo, charlie, delta with indexes 0 to 3. "brown" follows bravo
    // and takes index 2; in the same way "baker" takes 1, "cole" and "david" take 3, and "zed"
    // takes 4, the end of the list.
    QTest::newRow("after a contact with notes, in the middle of the list")
        << "brown" << "bravo" << int(LarkEdit::After) << 2 << false;
    QTest::newRow("before a contact with notes") << "baker" << "bravo" << int(LarkEdit::Before) << 1 << false;
    QTest::newRow("first in the outline") << "david" << "delta" << int(LarkEdit::Before) << 3 << false;
    QTest::newRow("last in the list") << "zed" << "alpha" << int(LarkEdit::After) << 4 << false;
    QTest::newRow("with a note of its own") << "cole" << "charlie" << int(LarkEdit::After) << 3 << true;
    QTest::newRow("outside the phone book") << "cole" << "charlie" << int(LarkEdit::After) << -1 << false;
}

void TestPhonebookPanel::rowsAfterANewContactMatchAFreshList()
{
    QFETCH(QString, name);
    QFETCH(QString, anchor);
    QFETCH(int, place);
    QFETCH(int, listPlace);
    QFETCH(bool, withNote);
    auto f = makeFixture({QStringLiteral("delta"), QStringLiteral("alpha"), QStringLiteral("charlie"),
                          QStringLiteral("bravo")});
    const LarkGid bravo = f->contacts.value(QStringLiteral("bravo"));
    {
        LarkEdit notes(f->doc);
        const LarkGid note = notes.insertItem(bravo, LarkEdit::FirstChild, QStringLiteral("met at the fair"));
        QVERIFY(note);
        QVERIFY(notes.insertItem(note, LarkEdit::After, QStringLiteral("call in May")));
        QVERIFY(notes.commit());
    }
    QCoreApplication::processEvents();
    f->panel.view()->refresh();
    // Four contacts and the two notes under bravo, which count as rows of their own. This is the
    // base for the counts after the edit.
    QCOMPARE(shownNames(*f).size(), 6);
    {
        LarkEdit change(f->doc);
        // The place in the outline is set here and the place in the folder's list further down.
        // The two are independent, and the rows have to come out right for each pairing in the
        // table.
        const LarkGid made = change.insertItem(f->contacts.value(anchor), LarkEdit::Place(place), name);
        QVERIFY(made);
        if (withNote)
            QVERIFY(change.insertItem(made, LarkEdit::FirstChild, QStringLiteral("a note")));
        if (listPlace >= 0) {
            QVERIFY(change.setCheckMark(made, PhoneBookPanelPhoneBook, true));
            QList<LarkGid> list = change.model().tliItems(PhoneBookPanelPhoneBook);
            // Setting the check mark may already have put the contact into the list. Taking it out
            // first keeps it from standing there twice and makes the index count among the other
            // four.
            list.removeAll(made);
            list.insert(listPlace, made);
            QVERIFY(change.setTopLevelItems(PhoneBookPanelPhoneBook, list));
        }
        QVERIFY(change.commit());
    }
    // Whatever the commit left waiting in the event queue is delivered before the rows are read
    // again.
    QCoreApplication::processEvents();
    f->panel.view()->refresh();
    const auto rowsOf = [](const LarkOutlineView *view) {
        QList<LarkRowId> rows;
        for (int r = 0; r < view->rowCount(); ++r)
            rows.append(view->rowId(r));
        return rows;
    };
    const QList<LarkRowId> rows = rowsOf(f->panel.view());
    // Six rows as before if the contact stays outside the phone book, seven with the contact,
    // eight if it brings a note.
    QCOMPARE(shownNames(*f).size(), listPlace < 0 ? 6 : withNote ? 8 : 7);
    PhonebookPanel fresh;
    fresh.resize(900, 500);
    fresh.setDocument(&f->doc);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(rows, rowsOf(fresh.view()));
}

void TestPhonebookPanel::newEndsASearchFirst()
{
    auto f = makeFixture({QStringLiteral("smith"), QStringLiteral("jones")});
    QSignalSpy commands(&f->panel, &PhonebookPanel::commandRequested);
    search(*f, QStringLiteral("jones"));
    const LarkGid jones = f->contacts.value(QStringLiteral("jones"));
    QCOMPARE(f->panel.view()->currentItem(), jones);
    // During a search the first click on "New..." just ends the search: no command goes out,
    // everyone is shown again, the box is emptied and the contact found stays current.
    QTest::mouseClick(f->panel.newButton(), Qt::LeftButton);
    QCOMPARE(commands.count(), 0);
    QCOMPARE(shownNames(*f).size(), 2);
    QCOMPARE(f->panel.view()->currentItem(), jones);
    QVERIFY(f->panel.searchCombo()->currentText().isEmpty());
    // With no search left to end, the same button now asks for the command, and the signal carries
    // its number.
    QTest::mouseClick(f->panel.newButton(), Qt::LeftButton);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.first().at(0).toInt(), 4121);
}

void TestPhonebookPanel::clickIntoTheFocusedBoxSelectsAll()
{
    auto f = makeFixture({QStringLiteral("smith")});
    QLineEdit *edit = f->panel.searchCombo()->lineEdit();
    edit->setText(QStringLiteral("smith"));
    edit->deselect();
    // A widget gets the keyboard focus when its window is active, so the window is activated and
    // waited for before the click.
    QApplication::setActiveWindow(&f->panel);
    QVERIFY(QTest::qWaitForWindowActive(&f->panel));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    // The focus can arrive after the click has returned, hence the check that waits.
    QTRY_VERIFY(edit->hasFocus());
    QVERIFY(!edit->hasSelectedText()); // the click that brought the focus
    // This click finds the box already focused, which is what makes it select the whole text.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    QCOMPARE(edit->selectedText(), QStringLiteral("smith"));
}

namespace {

// The program's saved search options, as a main window would keep them.
struct ProgramStore
{
    PhoneSearchOptions options;
    int saves = 0;
    ViewHostStub host;
    PhonebookPanel &panel;

    // Both callbacks hold this object's address, so it has to stay where it was made. They read
    // and write the options member, so a test can change the options at any time and see what the
    // panel saved.
    explicit ProgramStore(PhonebookPanel &shown) : panel(shown)
    {
        host.readSearchOptions = [this](PhoneSearchOptions *o) {
            *o = options;
            return true;
        };
        host.saveSearchOptions = [this](const PhoneSearchOptions &o) {
            options = o;
            ++saves;
        };
        panel.setViewHost(&host);
    }
    // Detaches the panel before the host member is destroyed. A test has to declare the store
    // after its fixture, so that the panel still exists at this point.
    ~ProgramStore() { panel.setViewHost(nullptr); }
};

// Has to be called before the click that opens the dialog, since that click does not return until
// the dialog closes. The title is written through the pointer at that later time, so the string
// must still exist then.
void answerOptions(bool accept, const char *searchBy, bool notes, bool beginsWith, QString *title = nullptr)
{
    whenModal<QDialog>([=](QDialog *dialog) {
        if (title)
            *title = dialog->windowTitle();
        // A picture is saved if the environment variable names a directory and the caller asked
        // for the title; ordinary runs write nothing.
        if (title && !qEnvironmentVariableIsEmpty("LARK_TEST_SHOTS"))
            dialog->grab().save(qEnvironmentVariable("LARK_TEST_SHOTS") + QStringLiteral("/phonebook-search.png"));
        // The widgets are found by their object names, so a renamed one in the dialog needs the
        // same change here.
        dialog->findChild<QRadioButton *>(QLatin1String(searchBy))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("searchNotes"))->setChecked(notes);
        dialog->findChild<QRadioButton *>(beginsWith ? QStringLiteral("searchBegins") : QStringLiteral("searchContains"))
            ->setChecked(true);
        auto *box = dialog->findChild<QDialogButtonBox *>();
        box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

} // namespace

void TestPhonebookPanel::searchOptionsDialog()
{
    auto f = makeFixture({QStringLiteral("Ann"), QStringLiteral("Smith")});
    // The company is a folder value and the name is "Ann", so a search by name does not find this
    // contact. "smith" stands inside the value and needs the "contains" mode as well.
    QVERIFY(f->doc.setFolderValueText(f->contacts.value(QStringLiteral("Ann")), 117, QStringLiteral("Blacksmith Ltd")));
    ProgramStore store(f->panel);
    search(*f, QStringLiteral("smith"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Smith")});

    // Cancel keeps the options and the search.
    QString title;
    // The dialog is filled with choices that differ from the present ones and then cancelled, so
    // any of them leaking through would show in the checks below.
    answerOptions(false, "searchByCompany", false, false, &title);
    QTest::mouseClick(f->panel.optionsButton(), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("PhoneBook Search"));
    QCOMPARE(store.saves, 0);
    QCOMPARE(f->panel.searchOptions.searchBy, int(PhoneSearchByName));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Smith")});

    // OK keeps them in the program, and the text in the box is searched again.
    answerOptions(true, "searchByCompany", false, false);
    QTest::mouseClick(f->panel.optionsButton(), Qt::LeftButton);
    // One save for the one accepted dialog. The text was not typed again: that Ann appears shows
    // that the panel repeated the search itself.
    QCOMPARE(store.saves, 1);
    QVERIFY(!store.options.searchNotes);
    QVERIFY(!store.options.beginsWith);
    QCOMPARE(f->panel.searchOptions.searchBy, int(PhoneSearchByCompany));
    // A contact's own name always counts; the company now does too.
    QStringList shown = shownNames(*f);
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Ann"), QStringLiteral("Smith")}));
}

void TestPhonebookPanel::promptForSearchFields()
{
    auto f = makeFixture({QStringLiteral("Smith"), QStringLiteral("Jones")});
    QVERIFY(f->doc.setFolderValueText(f->contacts.value(QStringLiteral("Jones")), 117, QStringLiteral("Smith & Co")));
    ProgramStore store(f->panel);
    // Set after the store was attached to the panel, so the panel has to read the program's
    // options when it searches.
    store.options.promptSearch = true;
    int answer = PhoneSearchByName;
    int asked = 0;
    f->panel.promptSearchBy = [&](QWidget *anchor) {
        ++asked;
        // QCOMPARE returns without a value when it fails, which a lambda returning int can't do;
        // the inner lambda gives it a function without a result to leave.
        [&] { QCOMPARE(anchor, f->panel.searchCombo()); }();
        return answer;
    };
    search(*f, QStringLiteral("smith"));
    QCOMPARE(asked, 1);
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Smith")});
    QCOMPARE(f->panel.indexTabs()->currentButton(), -1);

    // Dismissed: the last search stays as it was.
    answer = -1;
    // A dismissed prompt stops the search before it changes anything, so the rows of the search
    // before stay and the text does not join the recent ones.
    search(*f, QStringLiteral("jones"));
    QCOMPARE(shownNames(*f), QStringList{QStringLiteral("Smith")});
    QCOMPARE(f->panel.searchCombo()->findText(QStringLiteral("jones")), -1);
    QCOMPARE(f->panel.indexTabs()->currentButton(), -1);

    // With the company counted, Jones is found through "Smith & Co", and Smith still through the
    // name.
    answer = PhoneSearchByCompany;
    search(*f, QStringLiteral("smith"));
    QStringList shown = shownNames(*f);
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Jones"), QStringLiteral("Smith")}));

    // Stepping and a search run after the options dialog never ask.
    QTest::mouseClick(f->panel.nextButton(), Qt::LeftButton);
    // One question for each of the three searches, the dismissed one included; the step in between
    // added none.
    QCOMPARE(asked, 3);
}

void TestPhonebookPanel::searchFieldsMenu()
{
    QWidget anchor;
    anchor.resize(120, 20);
    anchor.show();
    const auto pick = [&anchor](int downs) {
        // The call below does not return while the menu is open, so the keys come from a timer
        // that fires in the menu's own event loop.
        QTimer::singleShot(50, [downs] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // A negative count stands for leaving the menu by Escape, for which the function
            // returns -1.
            if (downs < 0) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            // Each key press moves the highlight one entry further, so two presses reach the
            // company and three reach any field.
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        return promptPhonebookSearchBy(&anchor);
    };
    QCOMPARE(pick(2), int(PhoneSearchByCompany));
    QCOMPARE(pick(3), int(PhoneSearchByAnyField));
    QCOMPARE(pick(-1), -1);
}

// Calls the method where other tests click a tab or Un-Query. It has to end the search, press the
// first tab, clear the matches and store the order by name, so that nothing of the filter is left.
void TestPhonebookPanel::showAllNamesEndsEveryFilter()
{
    auto f = makeFixture({QStringLiteral("zeta"), QStringLiteral("alpha"), QStringLiteral("beta")});
    search(*f, QStringLiteral("alpha"));
    QVERIFY(!f->panel.isShowingAllNames());
    f->panel.showAllNames();
    QVERIFY(f->panel.isShowingAllNames());
    QCOMPARE(shownNames(*f).size(), 3);
    QCOMPARE(f->panel.indexTabs()->currentButton(), 0);
    QVERIFY(f->panel.unQueryButton()->isHidden());
    QVERIFY(f->panel.view()->matchList().isEmpty());
    const QList<LarkGid> order{f->contacts.value(QStringLiteral("alpha")), f->contacts.value(QStringLiteral("beta")),
                               f->contacts.value(QStringLiteral("zeta"))};
    QCOMPARE(f->doc.model().tliItems(PhoneBookPanelPhoneBook), order);
}

void TestPhonebookPanel::notepadColumnsAndTheFormPlace_data()
{
    // The folder lists start with 0, the item column. The first width is a filler, as the test
    // compares widths from the second column on.
    QTest::addColumn<bool>("formOnRight");
    QTest::addColumn<QList<qint64>>("folders");
    QTest::addColumn<QList<int>>("widths");
    // The form beside the list leaves room for one folder column only.
    QTest::newRow("form on the right") << true << QList<qint64>{0, 117} << QList<int>{0, 100};
    QTest::newRow("form below") << false << QList<qint64>{0, 117, 123} << QList<int>{0, 100, 80};
}

void TestPhonebookPanel::notepadColumnsAndTheFormPlace()
{
    QFETCH(bool, formOnRight);
    QFETCH(QList<qint64>, folders);
    QFETCH(QList<int>, widths);
    auto f = makeFixture({QStringLiteral("Ann")});
    LarkNotepad notepad(QStringLiteral("PhoneBook"), QColor(), -1);
    // Folder 117 is given without a width and has to come out at 100, while 123 keeps its 80. One
    // notepad thus covers both the default and a given width.
    for (const auto &[folder, width] : {std::pair{117, 0}, {123, 80}}) {
        NotepadColumn c;
        c.folderGid = quint64(folder);
        c.widthPx = width;
        notepad.columns.append(c);
    }
    f->panel.applyPhonebookColumns(&notepad, formOnRight);
    QList<qint64> shownFolders;
    QList<int> shownWidths;
    for (const GridColumn &c : f->panel.view()->columns()) {
        shownFolders << c.folderGid;
        shownWidths << c.width;
    }
    QCOMPARE(shownFolders, folders);
    QCOMPARE(shownWidths.mid(1), widths.mid(1));
    // Three columns are kept even where two are shown: the form's place limits what is displayed
    // and not what is remembered.
    QCOMPARE(f->panel.keptColumns().size(), 3);
    QCOMPARE(f->panel.splitter()->orientation(), formOnRight ? Qt::Horizontal : Qt::Vertical);

    // Moving the form brings back every kept column, whichever place it
    // takes, and hiding the form hides its pane.
    f->panel.applyFormPlace(!formOnRight);
    // Moving the form to the right after the fact also shows all three columns, unlike preparing
    // them with the form there, which shows two.
    QCOMPARE(f->panel.view()->columnCount(), 3);
    // Below the list the whole width pages folder columns; beside it, four at a time.
    QCOMPARE(f->panel.view()->maxPagedColumns(), formOnRight ? 99 : 4);
    QCOMPARE(f->panel.keptColumns().size(), 3);
    QCOMPARE(f->panel.splitter()->orientation(), formOnRight ? Qt::Vertical : Qt::Horizontal);
    f->panel.setFormVisible(false);
    QVERIFY(!f->panel.form()->parentWidget()->isVisible());

    // Without a notepad the list is the item column alone.
    f->panel.applyPhonebookColumns(nullptr, formOnRight);
    // The item column is the one that needs no notepad.
    QCOMPARE(f->panel.view()->columnCount(), 1);
}

void TestPhonebookPanel::appointmentsColumnWithTheCalendar_data()
{
    QTest::addColumn<bool>("useCalendar");
    QTest::addColumn<bool>("notepadHasIt");
    // Here folder 4 is the appointments column. It is expected last where the panel adds it and
    // first where the notepad already has it, so the position tells the two apart.
    QTest::addColumn<QList<qint64>>("kept");
    QTest::newRow("calendar beside: appended") << true << false << QList<qint64>{0, 117, 4};
    QTest::newRow("calendar beside, notepad has it: not twice") << true << true << QList<qint64>{0, 4, 117};
    QTest::newRow("PhnUseCalendar unchecked: none") << false << false << QList<qint64>{0, 117};
    QTest::newRow("unchecked keeps the notepad's own") << false << true << QList<qint64>{0, 4, 117};
}

void TestPhonebookPanel::appointmentsColumnWithTheCalendar()
{
    QFETCH(bool, useCalendar);
    QFETCH(bool, notepadHasIt);
    QFETCH(QList<qint64>, kept);
    // Declared before the fixture and so destroyed after it: the panel's host still exists even if
    // a failed check leaves the test early.
    ViewHostStub host;
    host.useCalendar = [useCalendar] { return useCalendar; };
    auto f = makeFixture({QStringLiteral("Ann")});
    f->panel.setViewHost(&host);
    LarkNotepad notepad(QStringLiteral("PhoneBook"), QColor(), -1);
    for (qint64 folder : notepadHasIt ? QList<qint64>{4, 117} : QList<qint64>{117}) {
        NotepadColumn c;
        c.folderGid = quint64(folder);
        c.widthPx = 60;
        notepad.columns.append(c);
    }
    // Prepared twice, as each return to the phone book does.
    for (int round = 0; round < 2; ++round) {
        // The second round starts from columns that already include the added one; it must not be
        // added again, neither to the shown columns nor to the kept ones.
        f->panel.applyPhonebookColumns(&notepad, false);
        QList<qint64> folders;
        for (const GridColumn &c : f->panel.view()->columns())
            folders << c.folderGid;
        QCOMPARE(folders, kept);
        QCOMPARE(f->panel.keptColumns().size(), kept.size());
    }
    const QList<GridColumn> columns = f->panel.view()->columns();
    // The notepad's columns are 60 wide, so a width of 100 shows that the added column brings its
    // own.
    if (useCalendar && !notepadHasIt)
        QCOMPARE(columns.last().width, 100);
    f->panel.setViewHost(nullptr);
}

// Builds its panel by hand, since makeFixture makes the ordinary kind. The document is declared
// first so that it outlives the panel.
void TestPhonebookPanel::rightSidePhonebook()
{
    LarkDocument doc;
    QVERIFY(doc.createNew(m_dir.filePath(QStringLiteral("right.lkb")), QStringLiteral("en")));
    for (const char *name : {"smith", "jones"}) {
        const LarkGid gid = doc.insertItem(0, LarkDocument::InsertPlace::After, QLatin1String(name));
        QVERIFY(doc.setCheckMark(gid, PhoneBookPanelPhoneBook, true));
    }
    PhonebookPanel panel(nullptr, PhonebookPanel::RightSidePhonebook);
    panel.resize(600, 400);
    panel.setDocument(&doc);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(!panel.indexTabs()->isVisible());
    QVERIFY(!panel.dialButton()->isVisible());
    QVERIFY(panel.view()->property("larkRightSideOrganizer").toBool());
    panel.searchCombo()->setEditText(QStringLiteral("smith"));
    panel.runSearch();
    QCOMPARE(panel.view()->matchList().size(), 1);
    // In this role the button stays out of sight even while a search is in force; in the ordinary
    // panel it would appear now.
    QVERIFY(!panel.unQueryButton()->isVisible());
}

// The contact pane builds its fields from the phone form the user chose and
// follows another choice at once.
void TestPhonebookPanel::contactPaneShowsTheActiveForm()
{
    auto f = makeFixture({QStringLiteral("Lee, Ann")});
    const LarkGid ann = f->contacts.value(QStringLiteral("Lee, Ann"));
    f->panel.view()->setCurrentItem(ann);
    // Sent by hand, as a selection by the user would be, so the test does not rely on
    // setCurrentItem announcing the change.
    emit f->panel.view()->itemSelected(ann);
    // Lists the folders behind the form's rows in their order. Rows with folder 0 stand for no
    // folder and are left out.
    const auto fields = [&f] {
        QList<LarkGid> gids;
        for (const FormRow &row : f->panel.form()->rows())
            if (row.folderGid != 0)
                gids << row.folderGid;
        return gids;
    };
    const QList<LarkGid> standard = fields();
    QVERIFY(standard.size() > 2);

    // Writes the list of forms and the active id in one edit, so the two can't be seen out of
    // step. The result is false if either the change or the commit fails.
    const auto choose = [&f](const QList<PhoneForm> &forms, qint32 active) {
        LarkEdit edit(f->doc, LarkEdit::KeepsUndo);
        return edit.setPhoneForms(forms, active) && edit.commit();
    };
    QList<PhoneForm> forms = f->doc.model().phoneForms;
    const qint32 standardId = f->doc.model().activePhoneFormId;
    PhoneForm two;
    two.id = 7;
    two.name = QStringLiteral("Two Phones");
    // The folders stand in falling order, so a form that sorted its fields by number would fail
    // the comparison below.
    two.folderGids = {124, 123};
    forms << two;
    QVERIFY(choose(forms, two.id));
    QCOMPARE(fields(), (QList<LarkGid>{124, 123}));
    // Choosing the first form again has to give exactly the fields from the start, with nothing
    // left over from the two-field form.
    QVERIFY(choose(forms, standardId));
    QCOMPARE(fields(), standard);
}

// Supplies main() with a QApplication and runs the slots. The class is declared in this source
// file, so its moc output has to be included here as well, or the meta-object code would be
// missing at link time.
QTEST_MAIN(TestPhonebookPanel)
#include "tst_phonebookpanel.moc"
