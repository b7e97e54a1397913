/*
 * Checks the phonebook rules of the model: which folder counts as the phonebook, which items
 * belong to it, which item stands for an entry, and how a display name is chosen from contact
 * fields. Tests that need items start from the small outline in withFolders() and mostly look gids
 * up by item text. The name classifiers are static and need no model.
 */
#include "outlinefixture.h"

#include <QTest>

namespace {

// The outline puts "child" below "a", which the entry tests rely on. Folders are of type Check by
// default, because membership is marked with a check value; tests that need text fields pass
// another type.
LarkModel withFolders(std::initializer_list<QPair<LarkGid, const char *>> list, quint8 type = LarkFolder::Check)
{
    LarkModel m = outline::build(QStringLiteral("first a(child) b c"));
    for (const auto &entry : list) {
        LarkFolder f;
        f.gid = entry.first;
        f.name = QString::fromLatin1(entry.second);
        f.type = type;
        m.folders.insert(f.gid, f);
    }
    return m;
}

} // namespace

class TestPhonebook : public QObject
{
    Q_OBJECT

private slots:
    void phonebookFolder_data();
    void phonebookFolder();
    void phonebookItems();
    void entryItem();
    void markMembers();
    void forms();
    void folderNameClasses_data();
    void folderNameClasses();
    void displayName();
    void noNameText_data();
    void noNameText();
};

void TestPhonebook::phonebookFolder_data()
{
    QTest::addColumn<LarkGid>("gid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isBook");
    // Gid 13 qualifies whatever its name is. The rows with gid 40 depend on the name alone,
    // compared without regard to case or spaces.
    QTest::newRow("13 with any name") << LarkGid(13) << "Contacts" << true;
    QTest::newRow("two words") << LarkGid(40) << "Phone Book" << true;
    QTest::newRow("lower case") << LarkGid(40) << "phonebook" << true;
    QTest::newRow("hyphen") << LarkGid(40) << "Phone-Book" << false;
    QTest::newRow("tab is no blank") << LarkGid(40) << "Phone\tBook" << false;
    QTest::newRow("other") << LarkGid(40) << "Phones" << false;
}

void TestPhonebook::phonebookFolder()
{
    QFETCH(LarkGid, gid);
    QFETCH(QString, name);
    QFETCH(bool, isBook);
    LarkModel m;
    LarkFolder f;
    f.gid = gid;
    f.name = name;
    m.folders.insert(gid, f);
    QCOMPARE(m.isPhonebookFolder(gid), isBook);
    // The model holds just this one folder, so the search must find it or return 0.
    QCOMPARE(m.phonebookFolderGid(), isBook ? gid : LarkGid(0));
    QVERIFY(!m.isPhonebookFolder(999));
}

void TestPhonebook::phonebookItems()
{
    LarkModel m = withFolders({{13, "PhoneBook"}});
    // The model is captured by reference, so each lookup sees its current state.
    const auto g = [&m](const char *t) { return outline::gidOf(m, QString::fromLatin1(t)); };
    // Membership can come from any of three sources, tried on one item each: the home folder for
    // "a", a folder value for "b" and the tli list for "c". "first" has none of them.
    m.mutableItem(g("a"))->home_folder = 13;
    QVERIFY(m.isPhonebookItem(g("a")));
    m.mutableItem(g("b"))->folderValues.insert(13, QStringLiteral("false"));
    QVERIFY(m.isPhonebookItem(g("b")));       // any text counts here
    QVERIFY(!m.isItemInFolder(g("b"), 13));   // but the check mark says no
    m.appendTliItem(13, g("c"));
    QVERIFY(m.isPhonebookItem(g("c")));
    QVERIFY(!m.isPhonebookItem(g("first")));
    QVERIFY(!m.isPhonebookItem(999));
    // No phonebook folder was added to this model, so no item can belong to one.
    LarkModel none = outline::build(QStringLiteral("a"));
    QVERIFY(!none.isPhonebookItem(1));
}

void TestPhonebook::entryItem()
{
    LarkModel m = withFolders({{13, "PhoneBook"}});
    const auto g = [&m](const char *t) { return outline::gidOf(m, QString::fromLatin1(t)); };
    QCOMPARE(m.phonebookEntryItem(0), LarkGid(0));
    // Only "a" is marked. Asking for "child" has to climb to its parent to find the entry.
    m.setFolderValue(g("a"), 13, true);
    QCOMPARE(m.phonebookEntryItem(g("child")), g("a")); // the parent is the entry
    QCOMPARE(m.phonebookEntryItem(g("a")), g("a"));
    // With the mark gone, nothing on the chain belongs to the phonebook, and the topmost ancestor
    // is used instead. The answer is again "a", but reached by the fallback.
    m.clearFolderValue(g("a"), 13);
    QCOMPARE(m.phonebookEntryItem(g("child")), g("a")); // else the top of its chain
    QCOMPARE(m.phonebookEntryItem(g("b")), g("b"));
}

void TestPhonebook::markMembers()
{
    LarkModel m = withFolders({{13, "PhoneBook"}});
    const auto g = [&m](const char *t) { return outline::gidOf(m, QString::fromLatin1(t)); };
    // The candidates cover the rule and its exceptions: "first", "child" and "b" have the
    // phonebook as home folder, and "c" is in the tli list but already has a value. Only "b" may
    // be marked.
    m.mutableItem(g("first"))->home_folder = 13;
    m.mutableItem(g("child"))->home_folder = 13;
    m.mutableItem(g("b"))->home_folder = 13;
    m.appendTliItem(13, g("c"));
    m.setFolderValue(g("c"), 13, QStringLiteral("yes")); // already marked
    QList<LarkGid> marked = m.markPhonebookMembers();
    QCOMPARE(marked, QList<LarkGid>{g("b")}); // never the first item, never a child
    // Marking stores a true value and also enters the item in the folder's list.
    QCOMPARE(m.folderValue(g("b"), 13), QVariant(true));
    QVERIFY(m.folderItems(13).contains(g("b")));
    // A second run finds nothing left to mark, so the call can be repeated.
    QVERIFY(m.markPhonebookMembers().isEmpty());

    // A phonebook folder of type Text takes no check marks, even though an item has it as home
    // folder.
    LarkModel text = withFolders({{13, "PhoneBook"}}, LarkFolder::Text);
    text.mutableItem(2)->home_folder = 13;
    QVERIFY(text.markPhonebookMembers().isEmpty());
}

void TestPhonebook::forms()
{
    LarkModel m;
    // Without forms there is nothing to fall back on, so the result is a null pointer; callers
    // must test it.
    QVERIFY(!m.activePhoneForm());
    m.phoneForms = {{3, QStringLiteral("Business"), {20, 21}}, {5, QStringLiteral("Home"), {22}}};
    m.activePhoneFormId = 5;
    QCOMPARE(m.activePhoneForm()->name, QStringLiteral("Home"));
    // No form has id 7, so the active form falls back to the first in the list. phoneFormById()
    // below has no such fallback and returns null for the same id.
    m.activePhoneFormId = 7;
    QCOMPARE(m.activePhoneForm()->name, QStringLiteral("Business"));
    QCOMPARE(m.phoneFormById(5)->folderGids, QList<LarkGid>{22});
    QVERIFY(!m.phoneFormById(7));
}

void TestPhonebook::folderNameClasses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<bool>("company");
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("salutation");
    QTest::newRow("First Name") << "First Name" << true << false << false << false;
    // Case is ignored, and "LAST" is enough without the word "Name".
    QTest::newRow("LAST") << "LAST" << true << false << false << false;
    QTest::newRow("Individual") << "Individual" << true << false << false << false;
    QTest::newRow("Contact") << "Contact" << true << false << false << false;
    QTest::newRow("Company") << "Company" << false << true << false << false;
    // The classes aren't exclusive: this name counts both as a contact name and as a company. Code
    // that picks a field must therefore decide which class it asks first.
    QTest::newRow("Company Name") << "Company Name" << true << true << false << false;
    QTest::newRow("Notes") << "Notes" << false << false << true << false;
    QTest::newRow("Mr./Ms.") << "Mr./Ms." << false << false << false << true;
    QTest::newRow("Job Title") << "Job Title" << false << false << false << false;
}

void TestPhonebook::folderNameClasses()
{
    QFETCH(QString, name);
    QFETCH(bool, contact);
    QFETCH(bool, company);
    QFETCH(bool, note);
    QFETCH(bool, salutation);
    QCOMPARE(LarkModel::isContactNameFolderName(name), contact);
    QCOMPARE(LarkModel::isCompanyFolderName(name), company);
    QCOMPARE(LarkModel::isNoteFolderName(name), note);
    QCOMPARE(LarkModel::isSalutationFolderName(name), salutation);
}

void TestPhonebook::displayName()
{
    LarkModel m = withFolders({{20, "Company"}, {21, "First Name"}, {22, "Last Name"}, {23, "Mr./Ms."}, {24, "Job Title"}},
                              LarkFolder::Text);
    using Fields = QList<QPair<LarkGid, QString>>;
    // The first name holds only blanks and is passed over, so the company is used, with its
    // padding trimmed.
    QCOMPARE(m.contactDisplayName(Fields{{20, QStringLiteral(" Acme ")}, {21, QStringLiteral("  ")}}),
             QStringLiteral("Acme"));
    // A contact name wins over the company even though the company comes first in the list. The
    // empty first name is skipped in favour of the last name.
    QCOMPARE(m.contactDisplayName(Fields{{20, QStringLiteral("Acme")}, {21, QString()}, {22, QStringLiteral("Smith")}}),
             QStringLiteral("Smith"));
    // With neither a name nor a company, the salutation is used. The job title belongs to no class
    // and is never shown.
    QCOMPARE(m.contactDisplayName(Fields{{23, QStringLiteral("Dr.")}, {24, QStringLiteral("Chief")}}),
             QStringLiteral("Dr."));
    // Folder 99 doesn't exist, so it has no name to classify, and a job title alone gives no
    // display name.
    QCOMPARE(m.contactDisplayName(Fields{{99, QStringLiteral("Nobody")}, {24, QStringLiteral("Chief")}}), QString());

    // The same preference must hold when the fields are read from an item's stored values: "Jones"
    // wins over the company.
    const LarkGid person = outline::gidOf(m, QStringLiteral("b"));
    m.setFolderValue(person, 20, QStringLiteral("Acme"));
    m.setFolderValue(person, 22, QStringLiteral("Jones"));
    QCOMPARE(m.contactDisplayNameOfItem(person), QStringLiteral("Jones"));
    QCOMPARE(m.contactDisplayNameOfItem(999), QString());
}

void TestPhonebook::noNameText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noName");
    // The text is trimmed and compared without regard to case, but it must match as a whole: "  No
    // Name " counts, "No Names" doesn't. Text with nothing left after trimming counts too.
    QTest::newRow("lower case") << "no name" << true;
    QTest::newRow("padded") << "  No Name " << true;
    QTest::newRow("blanks") << "   " << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("letter after") << "No Names" << false;
    QTest::newRow("a name") << "Ann" << false;
}

void TestPhonebook::noNameText()
{
    QFETCH(QString, text);
    QFETCH(bool, noName);
    QCOMPARE(LarkModel::isNoNameText(text), noName);
}

// The macro defines main(), so this source has to be built as a test program of its own.
QTEST_GUILESS_MAIN(TestPhonebook)
#include "tst_phonebook.moc"
