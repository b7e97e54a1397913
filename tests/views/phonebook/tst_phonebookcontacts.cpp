// How the phone book names, indexes and orders contacts, on documents built
// in memory and, for the name order, on a real file.

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/phonebook/phonebookcontacts.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// The in-memory Book and the real files made by createNew both use this id for the phone book, so
// it cannot change for one kind of test alone.
constexpr LarkGid PhoneBook = 13;
constexpr LarkGid Title = 136;   // "Mr./Ms."
constexpr LarkGid Company = 117; // "Company"

// A document's folders with a "First Name" folder added to the phone book.
struct Book
{
    // Folders and contacts are put straight into this model with no document or file behind it, so
    // a test may change a node or a folder and ask again at once.
    LarkModel model;
    LarkGid firstName = 0;

    Book()
    {
        // Inserts a folder under a fixed id as a Text folder; the phone book itself is switched to
        // Check further down, because contacts are ticked in it and hold no text there.
        auto add = [this](LarkGid gid, const char *name, LarkGid parent) {
            LarkFolder f;
            f.gid = gid;
            f.name = QString::fromLatin1(name);
            f.par = parent;
            f.type = LarkFolder::Text;
            model.folders.insert(gid, f);
        };
        add(2, "Larkspan Folders", 0);
        add(PhoneBook, "PhoneBook", 2);
        add(Title, "Mr./Ms.", PhoneBook);
        add(Company, "Company", PhoneBook);
        add(140, "First Name", PhoneBook);
        model.folders[PhoneBook].type = LarkFolder::Check;
        model.rootFolderGid = 2;
        // Set above every folder id given by hand, of which 154 in phoneNumbers is the highest, so
        // that ids counted up from here cannot meet a folder's id.
        model.nextGid = 500;
        firstName = 140;
    }

    // Adds a top-level item, ticks it in the phone book, which is what makes it a contact, and
    // then sets the given folder values. An empty string in the list is still stored as a value;
    // leaving the pair out is the way to have no value at all.
    LarkGid contact(const QString &text, const QList<QPair<LarkGid, QString>> &values = {})
    {
        const LarkGid gid = model.appendTopLevelItem(text, 1);
        model.setFolderValue(gid, PhoneBook, true);
        for (const auto &v : values)
            model.setFolderValue(gid, v.first, v.second);
        return gid;
    }
};

} // namespace

// Each test builds its own Book or its own document in a temporary folder, so the tests share no
// state and can run alone or in another order. A slot ending in _data fills the table for the slot
// of the same name, which Qt Test then runs once for each row.
class TestPhonebookContacts : public QObject
{
    Q_OBJECT

private slots:
    void displayNames_data();
    void displayNames();
    void searchTextsLeaveOutNoName();
    void tabKeys_data();
    void tabKeys();
    void keyMatches_data();
    void keyMatches();
    void nameOrderIsWrittenOnce();
    void refusedNameOrderLeavesTheModel();
    void nameOrderRefusedWhenRowsWentBehindItsBack();
    void keptNamesSortLikeFreshOnes();
    void keptSearchTexts_data();
    void keptSearchTexts();
    void keptSearchTextsFollowEdits();
    void phoneNumbers_data();
    void phoneNumbers();
};

// The rows fix the order in which a contact gets its shown name: its own trimmed text, then first
// name, company and title, and an empty string when all fail. "No Name" counts as having no text,
// in either case of letters, and so does a text of blanks.
void TestPhonebookContacts::displayNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("shown");
    QTest::newRow("own text") << QStringLiteral("  Ann Lee ") << QStringLiteral("Bob") << QString() << QString()
                              << QStringLiteral("Ann Lee");
    QTest::newRow("first name over company") << QStringLiteral("no name") << QStringLiteral("Bob") << QString()
                                             << QStringLiteral("Acme") << QStringLiteral("Bob");
    QTest::newRow("company over title") << QStringLiteral("No Name") << QString() << QStringLiteral("Dr.")
                                        << QStringLiteral("Acme") << QStringLiteral("Acme");
    // The first name here is two blanks and not a null string, so the value is stored but must be
    // passed over: with no company either, the name falls through to "Dr.".
    QTest::newRow("title last") << QStringLiteral("No Name") << QStringLiteral("  ") << QStringLiteral("Dr.")
                                << QString() << QStringLiteral("Dr.");
    QTest::newRow("nothing") << QStringLiteral("No Name") << QString() << QString() << QString() << QString();
    QTest::newRow("blank text") << QStringLiteral("   ") << QString() << QString() << QStringLiteral("Acme")
                                << QStringLiteral("Acme");
}

void TestPhonebookContacts::displayNames()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, title);
    QFETCH(QString, company);
    QFETCH(QString, shown);
    Book book;
    QList<QPair<LarkGid, QString>> values;
    // Null and not empty is the test, so that a row can choose between a folder with no value,
    // written QString(), and a folder holding only blanks.
    if (!first.isNull())
        values.append({book.firstName, first});
    if (!title.isNull())
        values.append({Title, title});
    if (!company.isNull())
        values.append({Company, company});
    const LarkGid c = book.contact(text, values);
    QCOMPARE(contactDisplayName(&book.model, c), shown);
    QCOMPARE(contactCompanyName(&book.model, c), company.trimmed());
    // A missing model and an id that no item has must both give an empty name. The id 99999 is far
    // beyond what a model counting from 500 reaches with one contact.
    QCOMPARE(contactDisplayName(nullptr, c), QString());
    QCOMPARE(contactDisplayName(&book.model, 99999), QString());
}

// The texts must come back trimmed with the contact's own text first. The title of one blank must
// vanish altogether, neither kept as it is nor left behind as an empty string, and the "No Name"
// placeholder must not be findable.
void TestPhonebookContacts::searchTextsLeaveOutNoName()
{
    Book book;
    const LarkGid nameless = book.contact(QStringLiteral("No Name"));
    QVERIFY(!contactSearchTexts(&book.model, nameless).contains(QStringLiteral("No Name")));
    const LarkGid c = book.contact(QStringLiteral(" Ann "), {{Company, QStringLiteral(" Acme ")}, {Title, QStringLiteral(" ")}});
    const QStringList texts = contactSearchTexts(&book.model, c);
    QCOMPARE(texts.first(), QStringLiteral("Ann"));
    QVERIFY(texts.contains(QStringLiteral("Acme")));
    QVERIFY(!texts.contains(QString()));
    QVERIFY(!texts.contains(QStringLiteral(" ")));
}

// An empty result means that the tab filters nothing by key, which holds for "All" and for no tab.
// The "123" tab stands for all ten digits and not just the three it shows, while a letter stands
// for itself.
void TestPhonebookContacts::tabKeys_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("keys");
    QTest::newRow("All") << QStringLiteral("All") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("digits") << QStringLiteral("123") << QStringLiteral("0123456789");
    QTest::newRow("letter") << QStringLiteral("K") << QStringLiteral("K");
}

void TestPhonebookContacts::tabKeys()
{
    QFETCH(QString, tab);
    QFETCH(QString, keys);
    QCOMPARE(tabKeyCharacters(tab), keys);
}

// The last column lists the contacts that must match by their own text; all others must not. With
// key A, Stone matches through its company Acme, and Young joins in only when any field counts,
// through the title Ambassador.
void TestPhonebookContacts::keyMatches_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("searchBy");
    QTest::addColumn<QStringList>("matching");
    QTest::newRow("a letter, either case") << QStringLiteral("S") << int(PhoneSearchByName)
                                           << QStringList{QStringLiteral("smith"), QStringLiteral("Stone")};
    QTest::newRow("digits") << QStringLiteral("0123456789") << int(PhoneSearchByName)
                            << QStringList{QStringLiteral("3M")};
    // The contact without a company never matches a letter by its company.
    QTest::newRow("by company") << QStringLiteral("A") << int(PhoneSearchByCompany)
                                << QStringList{QStringLiteral("Stone")};
    QTest::newRow("any field") << QStringLiteral("A") << int(PhoneSearchByAnyField)
                               << QStringList{QStringLiteral("Stone"), QStringLiteral("Young")};
}

void TestPhonebookContacts::keyMatches()
{
    QFETCH(QString, keys);
    QFETCH(int, searchBy);
    QFETCH(QStringList, matching);
    Book book;
    const LarkGid smith = book.contact(QStringLiteral("smith"));
    const LarkGid stone = book.contact(QStringLiteral("Stone"), {{Company, QStringLiteral("Acme")}});
    const LarkGid three = book.contact(QStringLiteral("3M"));
    const LarkGid young = book.contact(QStringLiteral("Young"), {{Title, QStringLiteral("Ambassador")}});
    // The text starts with "a" on purpose: in the row for S the line must match all the same,
    // because Stone, the contact above it, is what gets compared.
    const LarkGid line = book.model.createChildItem(stone, QStringLiteral("a note under Stone"));
    const QHash<LarkGid, QString> names{{smith, QStringLiteral("smith")}, {stone, QStringLiteral("Stone")},
                                        {three, QStringLiteral("3M")}, {young, QStringLiteral("Young")}};
    // The folder order is worked out once and lent to each call in the loop. The calls after the
    // loop leave it out, so both ways of calling are covered.
    const ContactFolderOrder order = contactFolderOrder(book.model);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        QCOMPARE(contactKeyMatches(&book.model, keys, searchBy, it.key(), &order), matching.contains(it.value()));
    // A line of a contact is indexed as its contact.
    QCOMPARE(contactKeyMatches(&book.model, keys, searchBy, line), matching.contains(QStringLiteral("Stone")));
    QVERIFY(!contactKeyMatches(nullptr, keys, searchBy, smith));
}

// Sorts a real file twice. The first sort must store the new order, and the second, finding the
// order already right, must succeed without touching the database.
void TestPhonebookContacts::nameOrderIsWrittenOnce()
{
    QTemporaryDir dir;
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("book.lkb")), QStringLiteral("en")));
    QList<LarkGid> contacts;
    for (const char *name : {"zeta", "No Name", "Alpha", "beta", "alpha"}) {
        const LarkGid g = doc.insertItem(0, LarkDocument::InsertPlace::After, QString::fromLatin1(name));
        QVERIFY(doc.setCheckMark(g, PhoneBook, true));
        contacts << g;
    }
    // The list is set by hand and saved so that the sort starts from a known order: zeta, No Name,
    // Alpha, beta, alpha. Sorted, that gives indexes 2, 4, 3, 0 and 1, with the nameless contact
    // last.
    LarkDocumentAccess::model(doc).tliLists[PhoneBook] = contacts;
    QVERIFY(doc.saveTliItemsOfFolder(PhoneBook));

    bool changed = false;
    QVERIFY(sortPhonebookByName(doc, PhoneBook, {}, &changed));
    QVERIFY(changed);
    // Lower-cased names compare equal for "Alpha" and "alpha": they keep their order.
    const QList<LarkGid> expected{contacts[2], contacts[4], contacts[3], contacts[0], contacts[1]};
    QCOMPARE(doc.model().tliItems(PhoneBook), expected);
    // SQLite counts here every row changed through this connection since it was opened, so an
    // equal count after the second sort shows that no row was written, not even with the same
    // values.
    const int writes = sqlite3_total_changes(LarkDocumentAccess::db(doc).connection());
    QVERIFY(sortPhonebookByName(doc, PhoneBook, {}, &changed));
    QVERIFY(!changed);
    QCOMPARE(sqlite3_total_changes(LarkDocumentAccess::db(doc).connection()), writes);

    // A second document reads the order from the file, which shows that it was stored and not
    // merely changed in the first document's model.
    LarkDocument again;
    QVERIFY(again.open(dir.filePath(QStringLiteral("book.lkb"))));
    QCOMPARE(again.model().tliItems(PhoneBook), expected);
}

// When the database refuses the write, the sort must return false, fill in the error and leave no
// half-made list in the model. The rows come in as b, a, so there is an order to change and a
// write to refuse.
void TestPhonebookContacts::refusedNameOrderLeavesTheModel()
{
    QTemporaryDir dir;
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("book.lkb")), QStringLiteral("en")));
    QList<LarkGid> rows;
    for (const char *name : {"b", "a"}) {
        const LarkGid g = doc.insertItem(0, LarkDocument::InsertPlace::After, QString::fromLatin1(name));
        QVERIFY(doc.setCheckMark(g, PhoneBook, true));
        rows << g;
    }
    LarkDocumentAccess::model(doc).tliLists.remove(PhoneBook); // built from the view's rows
    // The trigger makes any insert into tli_items fail. Being temporary, it belongs to this
    // connection, so it has to be created on the document's own one, and it is gone when that
    // closes.
    QVERIFY(sqlite3_exec(LarkDocumentAccess::db(doc).connection(),
                         "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tli_items BEGIN SELECT RAISE(ABORT, 'no'); END",
                         nullptr, nullptr, nullptr)
            == SQLITE_OK);
    // Starts as true so that the check after the call proves the refused sort sets it to false;
    // starting from false, a sort that left it alone would pass too. The next test does the same.
    bool changed = true;
    QString error;
    QVERIFY(!sortPhonebookByName(doc, 0, rows, &changed, &error));
    QVERIFY(!changed);
    QVERIFY(!error.isEmpty());
    QVERIFY(!doc.model().tliLists.contains(PhoneBook));
}

void TestPhonebookContacts::nameOrderRefusedWhenRowsWentBehindItsBack()
{
    // A row that another connection took away behind the document's back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.lkb"));
    LarkDocument doc;
    QVERIFY(doc.createNew(path, QStringLiteral("en")));
    // The names run backwards from d to a, so sorting would move every contact and an unchanged
    // order afterwards cannot be luck.
    QList<LarkGid> contacts;
    for (const char *name : {"d", "c", "b", "a"}) {
        const LarkGid g = doc.insertItem(0, LarkDocument::InsertPlace::After, QString::fromLatin1(name));
        QVERIFY(doc.setCheckMark(g, PhoneBook, true));
        contacts << g;
    }
    LarkDocumentAccess::model(doc).tliLists[PhoneBook] = contacts;
    QVERIFY(doc.saveTliItemsOfFolder(PhoneBook));
    // A plain SQLite connection of its own, so that neither the document nor its model hears of
    // the deletion.
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    // The rows are numbered from 0, so seq 1 is the second contact, "c". The model still lists
    // four contacts while the file is left with three.
    const QByteArray gone = QByteArray("DELETE FROM tli_items WHERE folder_gid=") + QByteArray::number(PhoneBook)
                            + " AND seq=1";
    QCOMPARE(sqlite3_exec(other, gone.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // The write finds fewer rows than it knows of and is refused whole: the
    // model keeps its order, the file the rows it had, and the caller is told.
    bool changed = true;
    QString error;
    QVERIFY(!sortPhonebookByName(doc, PhoneBook, {}, &changed, &error));
    QVERIFY(!changed);
    QVERIFY(!error.isEmpty());
    QCOMPARE(doc.model().tliItems(PhoneBook), contacts);
    // Read through a new connection, which sees what is committed in the file and not what the
    // document's connection may still hold open.
    sqlite3 *reader = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &reader), SQLITE_OK);
    sqlite3_stmt *rows = nullptr;
    const QByteArray query = QByteArray("SELECT seq,item_gid FROM tli_items WHERE folder_gid=")
                             + QByteArray::number(PhoneBook) + " ORDER BY seq";
    QCOMPARE(sqlite3_prepare_v2(reader, query.constData(), -1, &rows, nullptr), SQLITE_OK);
    QList<QPair<int, LarkGid>> inFile;
    while (sqlite3_step(rows) == SQLITE_ROW)
        inFile.append({sqlite3_column_int(rows, 0), LarkGid(sqlite3_column_int64(rows, 1))});
    sqlite3_finalize(rows);
    sqlite3_close(reader);
    // The gap at 1 must still be there: had the sort written part of its order or renumbered the
    // rows, the sequence or the ids would differ.
    const QList<QPair<int, LarkGid>> kept{{0, contacts[0]}, {2, contacts[2]}, {3, contacts[3]}};
    QCOMPARE(inFile, kept);
}

void TestPhonebookContacts::keptNamesSortLikeFreshOnes()
{
    // The names kept from the last sort must follow every edit since: after
    // each round a sort without kept names finds nothing left to move.
    QTemporaryDir dir;
    LarkDocument doc;
    QVERIFY(doc.createNew(dir.filePath(QStringLiteral("book.lkb")), QStringLiteral("en")));
    // The test changes folder values and folder names through this reference, past the document's
    // own calls, so the kept names have to notice edits that nobody reports to them.
    LarkModel &model = LarkDocumentAccess::model(doc);
    // The two folders supply names through what they are called, as the renaming to "Birthday"
    // further down shows, so these texts matter to the sort.
    const LarkGid first = model.createSubFolder(PhoneBook, QStringLiteral("First Name"), LarkFolder::Text);
    const LarkGid firm = model.createSubFolder(PhoneBook, QStringLiteral("Company"), LarkFolder::Text);
    QVERIFY(first != 0 && firm != 0);
    QList<LarkGid> contacts;
    for (const char *name : {"mia", "No Name", "Carl", "bea", "No Name", "alf"}) {
        const LarkGid g = doc.insertItem(0, LarkDocument::InsertPlace::After, QString::fromLatin1(name));
        QVERIFY(doc.setCheckMark(g, PhoneBook, true));
        contacts << g;
    }
    // The two nameless contacts now sort by these values. The first round gives Acme, alf, bea,
    // Carl, mia, Zoe, which is indexes 4, 5, 3, 2, 0, 1.
    model.setFolderValue(contacts[1], first, QStringLiteral("Zoe"));
    model.setFolderValue(contacts[4], firm, QStringLiteral("Acme"));
    model.tliLists[PhoneBook] = contacts;

    PhoneNameKeys keys;
    bool changed = false;
    // Sorts with the kept names first and then without them. The second sort works every name out
    // afresh, so it finds something to move if a kept name was out of date. Only the first sort
    // writes to changed, so the checks after each round speak of the sort with kept names.
    const auto sortsAsFresh = [&] {
        if (!sortPhonebookByName(doc, PhoneBook, {}, &changed, nullptr, &keys))
            return false;
        bool moved = true;
        return sortPhonebookByName(doc, PhoneBook, {}, &moved) && !moved;
    };
    QVERIFY(sortsAsFresh());
    QVERIFY(changed);
    QCOMPARE(model.tliItems(PhoneBook).first(), contacts[4]); // "Acme"

    // A renamed contact, a nameless one whose first name changes, a new one.
    QVERIFY(doc.setItemText(contacts[5], QStringLiteral("Zed")));
    // The contact's own text stays "No Name" and only the value behind its shown name changes, so
    // comparing item texts alone would miss this edit. The round ends as Abe, Acme, bea, Bob,
    // Carl, mia, Zed.
    model.setFolderValue(contacts[1], first, QStringLiteral("Abe"));
    const LarkGid added = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Bob"));
    QVERIFY(doc.setCheckMark(added, PhoneBook, true));
    model.tliLists[PhoneBook].append(added);
    QVERIFY(sortsAsFresh());
    QVERIFY(changed);
    QCOMPARE(model.tliItems(PhoneBook).first(), contacts[1]); // "Abe"
    QCOMPARE(model.tliItems(PhoneBook).last(), contacts[5]);  // "Zed"

    // A second edit of the same contacts, and a folder that no longer names.
    QVERIFY(doc.setItemText(contacts[5], QStringLiteral("Aaron")));
    // No contact is touched here, yet the name "Abe" is lost because its folder no longer counts
    // as a first name. The kept names must therefore depend on the folders as well as on the
    // items.
    model.folders[first].name = QStringLiteral("Birthday");
    QVERIFY(sortsAsFresh());
    QCOMPARE(model.tliItems(PhoneBook).first(), contacts[5]);
    QCOMPARE(model.tliItems(PhoneBook).last(), contacts[1]); // no name left: last

    // Nothing changed: the kept names give the same order and no write.
    const int writes = sqlite3_total_changes(LarkDocumentAccess::db(doc).connection());
    QVERIFY(sortPhonebookByName(doc, PhoneBook, {}, &changed, nullptr, &keys));
    QVERIFY(!changed);
    QCOMPARE(sqlite3_total_changes(LarkDocumentAccess::db(doc).connection()), writes);
}

namespace {

// What a search of every field must find, by the plain compare of each text.
bool plainMatches(const LarkModel &model, LarkGid item, const QString &pattern, bool beginsWith)
{
    const LarkNode *node = model.item(item);
    if (!node)
        return false;
    // The pattern goes in as typed, since phoneTextMatches trims it and folds its case itself,
    // whereas PhoneSearchIndex::matches is handed a pattern already trimmed and folded by its
    // callers here.
    if (phoneTextMatches(node->text, pattern, beginsWith))
        return true;
    for (auto it = node->folderValues.cbegin(); it != node->folderValues.cend(); ++it)
        if (phoneTextMatches(phoneValueSearchText(model, it.key(), it.value()), pattern, beginsWith))
            return true;
    return false;
}

// Asks for any field and for notes together, so that the search covers the same ground as
// plainMatches, which reads an item's own text and all its folder values, whether the item is a
// contact or a line under one.
PhoneSearchOptions everyField(bool beginsWith)
{
    PhoneSearchOptions options;
    options.searchBy = PhoneSearchByAnyField;
    options.searchNotes = true;
    options.beginsWith = beginsWith;
    return options;
}

} // namespace

void TestPhonebookContacts::keptSearchTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("beginsWith");
    QTest::addColumn<bool>("found");
    QTest::newRow("inside") << "Blacksmith" << "" << "SM" << false << true;
    QTest::newRow("not at the start") << "Blacksmith" << "" << "sm" << true << false;
    QTest::newRow("a letter the text lacks") << "smith" << "" << "smz" << false << false;
    // Every letter of "mst" occurs in "smith", so checking for letters is not enough to accept a
    // text: they must also stand in a row. In the row before, the missing z alone rules the text
    // out.
    QTest::newRow("letters all there, not in a row") << "smith" << "" << "mst" << false << false;
    QTest::newRow("trimmed pattern") << "Ann Lee" << "" << "  lee " << false << true;
    // Capital sigma and the final small sigma both fold to the ordinary small sigma. Lower-casing
    // would leave the final form as it is, and the two words would not meet.
    QTest::newRow("final sigma folds") << "\u039A\u039F\u03A3" << "" << "\u03BA\u03BF\u03C2" << true << true;
    // The emoji takes two UTF-16 units in a QString, so a search that goes unit by unit has to
    // keep the pair together with the blank and the letter after it.
    QTest::newRow("outside the first plane") << "Ann \U0001F600 Lee" << "" << "\U0001F600 l" << false << true;
    QTest::newRow("in a value") << "Ann" << "Firm 12" << "FIRM 1" << true << true;
    // The pattern has eight characters against texts of three and four. It would match only if the
    // name and the company were joined into one text, which must not happen.
    QTest::newRow("longer than every text") << "Ann" << "Acme" << "Ann Acme" << false << false;
    // The contact has no company, so the match comes from its tick in the phone book, whose search
    // text begins with "check".
    QTest::newRow("the ticked check mark") << "Ann" << "" << "check" << true << true;
}

void TestPhonebookContacts::keptSearchTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, company);
    QFETCH(QString, pattern);
    QFETCH(bool, beginsWith);
    QFETCH(bool, found);
    Book book;
    const LarkGid c = company.isEmpty() ? book.contact(text) : book.contact(text, {{Company, company}});
    PhoneSearchIndex index;
    const PhoneSearchOptions options = everyField(beginsWith);
    // The expected answer is checked three ways: by the plain compare, by the direct search and by
    // the index. The plain compare comes first because the random test below relies on it as its
    // measure.
    QCOMPARE(plainMatches(book.model, c, pattern, beginsWith), found);
    QCOMPARE(phoneContactMatches(book.model, c, pattern, options), found);
    QCOMPARE(index.matches(book.model, c, pattern.trimmed().toCaseFolded(), options), found);
    // Asked again, from the kept texts.
    QCOMPARE(index.matches(book.model, c, pattern.trimmed().toCaseFolded(), options), found);
}

void TestPhonebookContacts::keptSearchTextsFollowEdits()
{
    // Random texts over a small alphabet, so that patterns often hold, and
    // edits between the searches: the kept texts must answer as the plain
    // compare of the model's texts does, round after round.
    const QStringList pieces{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("\u03A3"),
                             QStringLiteral("\u03C2"), QStringLiteral(" "), QStringLiteral("7"),
                             QStringLiteral("\U0001F600"), QStringLiteral("\u00C9")};
    // A fixed seed gives the same random numbers on each run, so a failure can be repeated.
    QRandomGenerator rng(39);
    // Joins between none and longest pieces; the upper bound of bounded() is exclusive, hence the
    // one added. Empty texts do occur and are wanted as values, while blank patterns are skipped
    // in the loop.
    const auto randomText = [&](int longest) {
        QString t;
        for (int n = int(rng.bounded(longest + 1)); n > 0; --n)
            t += pieces.at(int(rng.bounded(pieces.size())));
        return t;
    };
    Book book;
    QList<LarkGid> items;
    for (int i = 0; i < 30; ++i) {
        const LarkGid c = book.contact(randomText(6), {{Company, randomText(5)}, {book.firstName, randomText(4)}});
        items << c << book.model.createChildItem(c, randomText(6));
    }
    // One index lives through all the rounds. Made anew inside the loop, it would have no old
    // texts to get wrong and the test would prove nothing.
    PhoneSearchIndex index;
    for (int round = 0; round < 6; ++round) {
        for (int k = 0; k < 40; ++k) {
            const QString pattern = randomText(3);
            if (pattern.trimmed().isEmpty())
                continue;
            const bool beginsWith = k % 2 == 0;
            for (LarkGid g : std::as_const(items)) {
                const bool kept = index.matches(book.model, g, pattern.trimmed().toCaseFolded(), everyField(beginsWith));
                if (kept != plainMatches(book.model, g, pattern, beginsWith))
                    QFAIL(qPrintable(QStringLiteral("round %1, item %2, pattern \"%3\"").arg(round).arg(g).arg(pattern)));
            }
        }
        // Texts and values change, one is taken away, a contact is added.
        for (int e = 0; e < 5; ++e) {
            const LarkGid g = items.at(int(rng.bounded(items.size())));
            // The text is written straight into the node and the index is not told, so it must
            // find out by itself at the next search. The item may be a contact or a line under
            // one.
            book.model.mutableItem(g)->text = randomText(6);
            book.model.setFolderValue(g, Company, randomText(5));
        }
        // The item picked may have no first name, in which case the removal does nothing;
        // otherwise the index must forget a text that no longer has a value behind it.
        book.model.mutableItem(items.at(int(rng.bounded(items.size()))))->folderValues.remove(book.firstName);
        items << book.contact(randomText(6), {{Company, randomText(5)}});
    }
}

void TestPhonebookContacts::phoneNumbers_data()
{
    // Values as "folder=text"; the folders are added below.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("dialled");
    QTest::addColumn<QString>("work");
    // The two answers differ on purpose: the number to dial is the home number 111, while the work
    // phone is the business number 222. With only one of the two present, as in the next row, both
    // answers fall back to it.
    QTest::newRow("business number names the appointment")
        << QStringList{QStringLiteral("150=111"), QStringLiteral("151=222")} << "111" << "222";
    QTest::newRow("only a home number") << QStringList{QStringLiteral("150=111")} << "111" << "111";
    QTest::newRow("no number") << QStringList{} << "" << "";
    QTest::newRow("blank business number skipped")
        << QStringList{QStringLiteral("151=  "), QStringLiteral("150=111")} << "111" << "111";
    QTest::newRow("fax dialled, not a phone") << QStringList{QStringLiteral("153=333")} << "333" << "";
    // An address is refused for dialling, yet contactWorkPhone still returns it when there is
    // nothing better.
    QTest::newRow("mail never dialled") << QStringList{QStringLiteral("152=a@b.example")} << "" << "a@b.example";
    // The folder has "Phone" in its name, but it is a Date folder and its value must not be taken
    // for a number by either function.
    QTest::newRow("date folder is no number") << QStringList{QStringLiteral("154=2026-01-02")} << "" << "";
}

void TestPhonebookContacts::phoneNumbers()
{
    QFETCH(QStringList, values);
    QFETCH(QString, dialled);
    QFETCH(QString, work);
    Book book;
    const std::pair<LarkGid, const char *> folders[] = {
        {150, "Home Phone"}, {151, "Business Phone"}, {152, "E-Mail Phone"}, {153, "Fax #"}, {154, "Phone Date"}};
    for (const auto &[gid, name] : folders) {
        LarkFolder f;
        f.gid = gid;
        f.name = QString::fromLatin1(name);
        f.par = PhoneBook;
        f.type = gid == 154 ? LarkFolder::Date : LarkFolder::Text;
        book.model.folders.insert(gid, f);
    }
    QList<QPair<LarkGid, QString>> pairs;
    // Splits at the first equals sign: the part before it is the folder id and all the rest is the
    // value. "151=  " thus keeps its two blanks, which the row about the blank business number
    // depends on.
    for (const QString &v : values)
        pairs.append({LarkGid(v.section(QLatin1Char('='), 0, 0).toULongLong()), v.section(QLatin1Char('='), 1)});
    const LarkGid contact = book.contact(QStringLiteral("Ann Lee"), pairs);
    QCOMPARE(contactDialNumber(book.model, contact), dialled);
    QCOMPARE(contactWorkPhone(book.model, contact), work);
}

// Supplies main(), which runs the slots above. The .moc file is included after it because a class
// with Q_OBJECT that is defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestPhonebookContacts)
#include "tst_phonebookcontacts.moc"
