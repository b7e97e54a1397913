/*
 * Checks how a document dates items, creates appointments, and moves or adds items to folders,
 * comparing the model in memory with the rows in the file. A test builds a small outline through
 * the helpers, which write model and database directly and so leave no undo step, then calls one
 * document operation and inspects both sides. For refusals and failures it dumps the whole
 * database beforehand, often after a temporary trigger has been set to refuse a certain write, and
 * expects the same dump afterwards. Each test function and data row works on a new document in its
 * own temporary directory.
 */
#include "documentfixture.h"

#include "model/treeintegrity.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

// Folders every new document holds.
constexpr LarkGid appointments = 4; // date
constexpr LarkGid startDates = 11;  // date
constexpr LarkGid dueDates = 12;    // date
constexpr LarkGid phoneBook = 13;
constexpr LarkGid searchResults = 135; // check mark
constexpr LarkGid salutation = 136;    // text

// Gives the current local date in the form date folders store, for the tests where the document
// itself picks the date and so no fixed text can be expected.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

class TestDating : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and once more for each data row, so rows of one
    // table share no document. If a check in here fails, the test function is skipped.
    void init();
    void cleanup();

    void dateValue_data();
    void dateValue();
    void appointmentGoesLastInOutline();
    void appointmentInEmptyOutline();
    void appointmentsFollowTheEndThroughEdits_data();
    void appointmentsFollowTheEndThroughEdits();
    void failedAppointmentInsertChangesNothing();
    void dateWithoutTimeRemovesDetails();
    void datingContactLines_data();
    void datingContactLines();
    void setItemsDateRefusesNonDateFolder();
    void movingBetweenDateFolders();
    void failedDateMoveChangesNothing();
    void adjacentFolder_data();
    void adjacentFolder();
    void adjacentFolderAtTheEdge();
    void failedFolderMoveChangesNothing();
    void movedValueLeavesItsTimesBehind();
    void autoAssignedDateKeepsWhatTheModelHolds();
    void droppingOnCheckFolderMakesMembers();
    void topLevelItemIntoFolder_data();
    void topLevelItemIntoFolder();
    void itemContent_data();
    void itemContent();
    void failedItemContentKeepsOldText();

private:
    // A top-level item (parent 0) or a child; every item row is rewritten so
    // the file matches the model's links.
    LarkGid addItem(const QString &text, LarkGid parent = 0);
    // Returns false at the first statement the database refuses; the table may then be half
    // written, so callers treat it as a failed setup.
    bool writeAllItems();
    bool setValue(LarkGid item, LarkGid folder, const QString &value);
    bool setTli(LarkGid folder, const QList<LarkGid> &list);
    QStringList valueRows(LarkGid folder);
    QStringList tliRows(LarkGid folder);
    QStringList storedLinks();
    QStringList modelLinks() const;

    // Declared before the document, so that the document is destroyed first if the members go
    // without cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;
};

void TestDating::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_doc = std::make_unique<LarkDocument>();
    QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("dating.lkb")), QStringLiteral("en")));
}

// The document goes first because its file lies in the directory, which is deleted with its
// contents when the directory object goes.
void TestDating::cleanup()
{
    m_doc.reset();
    m_dir.reset();
}

LarkGid TestDating::addItem(const QString &text, LarkGid parent)
{
    // Parent 0 stands for the top level, so a gid of 0 can't be a real parent. The new item
    // becomes the last top-level one, at level 1, or a child of the given parent.
    const LarkGid gid = parent ? LarkDocumentAccess::model(*m_doc).createChildItem(parent, text) : LarkDocumentAccess::model(*m_doc).appendTopLevelItem(text, 1);
    // Returns 0 both when the model makes no item and when the file refuses the rows, which lets a
    // test check the whole setup with QVERIFY on the gid.
    return gid && writeAllItems() ? gid : 0;
}

bool TestDating::writeAllItems()
{
    // Empties the items table and inserts the outline again from the model, in preorder. A new
    // item also changes the links of its neighbours, and rewriting all rows saves working out
    // which ones. Only items reachable through the preorder chain are written.
    LarkDocument &d = *m_doc;
    if (!LarkDocumentAccess::db(d).clearItems())
        return false;
    for (LarkGid gid : d.model().preorderChain()) {
        // The extended flags go in through a second statement, since the insert does not carry
        // them; without it a collapsed or skip-label mark set in the model would be missing from
        // the file.
        const LarkNode *n = d.model().item(gid);
        if (!LarkDocumentAccess::db(d).insertItem(gid, n->nex, n->prv, n->par, n->sis, n->lvl, n->text, 0, 0, n->home_folder)
            || !LarkDocumentAccess::db(d).updateItemExtFlags(gid, n->extFlags()))
            return false;
    }
    // The gid counter is stored as well, so that the file and the model agree on the next gid when
    // a test compares them or reopens the file.
    return LarkDocumentAccess::db(d).setNextGid(d.model().nextGid);
}

bool TestDating::setValue(LarkGid item, LarkGid folder, const QString &value)
{
    // Sets the text in the model, then writes it and all folder membership lists. No times are
    // passed, and since this goes around the document's editing operations, undoAvailable stays as
    // it was.
    LarkDocumentAccess::model(*m_doc).setFolderValue(item, folder, value);
    return LarkDocumentAccess::db(*m_doc).saveFolderValueText(item, folder, value) && m_doc->saveAllFolderItems();
}

bool TestDating::setTli(LarkGid folder, const QList<LarkGid> &list)
{
    // Replaces the folder's whole ordered list in the model, then has the document write that
    // folder's rows. Gids in the list are not checked here.
    LarkDocumentAccess::model(*m_doc).tliLists.insert(folder, list);
    return m_doc->saveTliItemsOfFolder(folder);
}

QStringList TestDating::valueRows(LarkGid folder)
{
    // A row comes back as one string with its columns joined by a bar and text in quotes, such as
    // 7|'2024-03-05'|0|0. Sorting by item keeps the expected lists independent of the order of
    // writing.
    return rows(*m_doc, QStringLiteral("SELECT item_gid,value,start_time,end_time FROM item_folder_values "
                                       "WHERE folder_gid=%1 ORDER BY item_gid")
                            .arg(folder));
}

QStringList TestDating::tliRows(LarkGid folder)
{
    // Sorted by seq, so a comparison with this result also checks the position of the items in the
    // list, not just which ones are there.
    QStringList result;
    for (const QString &row :
         rows(*m_doc, QStringLiteral("SELECT item_gid FROM tli_items WHERE folder_gid=%1 ORDER BY seq").arg(folder)))
        result << row;
    return result;
}

QStringList TestDating::storedLinks()
{
    // Column order and sorting must stay the same as in modelLinks(), as the two results are
    // compared string by string.
    return rows(*m_doc, QStringLiteral("SELECT gid,nex,prv,par,sis,lvl FROM items ORDER BY gid"));
}

QStringList TestDating::modelLinks() const
{
    QList<LarkGid> gids;
    for (auto it = m_doc->model().items.constBegin(); it != m_doc->model().items.constEnd(); ++it)
        gids.append(it.key());
    // Sorted by gid to match the ORDER BY of storedLinks(). Going through the item map instead of
    // the chain also shows items that the links no longer reach, which a walk along the chain
    // would miss.
    std::sort(gids.begin(), gids.end());
    QStringList result;
    for (LarkGid gid : gids) {
        const LarkNode *n = m_doc->model().item(gid);
        result << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(gid).arg(n->nex).arg(n->prv).arg(n->par).arg(n->sis).arg(n->lvl);
    }
    return result;
}

void TestDating::dateValue_data()
{
    // A slot is a five-minute step of the day counted from 1, with 0 kept for no time. 09:07 is
    // minute 547; 547 / 5 gives 109, plus 1 is 110. The end 09:37 is minute 577, which gives 116.
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("endSlot");

    QTest::newRow("half an hour") << QTime(9, 7) << 30 << "2024-03-05 09:07-09:37" << 110 << 116;
    // A length of zero or less counts as 60 minutes: 09:07 becomes 10:07, minute 607, slot 122.
    QTest::newRow("no length is an hour") << QTime(9, 7) << 0 << "2024-03-05 09:07-10:07" << 110 << 122;
    QTest::newRow("negative length is an hour") << QTime(9, 7) << -15 << "2024-03-05 09:07-10:07" << 110 << 122;
    // The first minute of the day is slot 1, which keeps midnight distinct from the 0 of a value
    // without a time.
    QTest::newRow("midnight") << QTime(0, 0) << 5 << "2024-03-05 00:00-00:05" << 1 << 2;
    // 23:30 plus 60 minutes would pass midnight, so the end is held at 23:55: minute 1435, slot
    // 288, the last of the day.
    QTest::newRow("held at the end of the day") << QTime(23, 30) << 60 << "2024-03-05 23:30-23:55" << 283 << 288;
    // The start keeps its own minute in the text while the end is still held at 23:55, so the text
    // ends before it starts. In slots both fall on 288, since minute 1438 / 5 is 287, plus 1.
    QTest::newRow("starting after the last slot") << QTime(23, 58) << 30 << "2024-03-05 23:58-23:55" << 288 << 288;
    // An invalid QTime means a date alone: the length is ignored and both slots are 0.
    QTest::newRow("no time") << QTime() << 30 << "2024-03-05" << 0 << 0;
}

void TestDating::dateValue()
{
    QFETCH(QTime, time);
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QFETCH(int, startSlot);
    QFETCH(int, endSlot);

    const DateValue v = makeDateValue(QDate(2024, 3, 5), time, minutes);
    QCOMPARE(v.text, text);
    QCOMPARE(v.details.start_time, startSlot);
    QCOMPARE(v.details.end_time, endSlot);
    // Details exist exactly when a time was given; the table's last row is the one without.
    QCOMPARE(v.hasDetails, time.isValid());
    QCOMPARE(v.details.multi_days, 0);
}

void TestDating::appointmentGoesLastInOutline()
{
    // The outline is A with one child, so the two kinds of link differ: in preorder the new item
    // follows A.1, while its previous sibling is A. An outline without children could not tell the
    // two apart.
    LarkDocument &d = *m_doc;
    const LarkGid a = addItem(QStringLiteral("A"));
    const LarkGid child = addItem(QStringLiteral("A.1"), a);
    QVERIFY(a && child);
    // Taken before the call, because creating the item moves the counter on.
    const LarkGid expected = d.model().nextGid;
    QSignalSpy changed(&d, &LarkDocument::dataChanged);

    const LarkGid gid = d.createAppointmentItem(QDate(2024, 3, 5), QTime(9, 7), 30);
    QCOMPARE(gid, expected);
    // One signal for the whole creation, although it writes an item, a value and the links of two
    // neighbours.
    QCOMPARE(changed.count(), 1);
    QVERIFY(d.undoAvailable);

    // Last of the chain after the child, next top-level sibling of A.
    const LarkNode *n = d.model().item(gid);
    QVERIFY(n);
    QCOMPARE(n->prv, child);
    QCOMPARE(n->home_folder, appointments);
    QCOMPARE(d.model().item(child)->nex, gid);
    QCOMPARE(d.model().item(a)->sis, gid);
    QCOMPARE(d.model().folderValue(gid, appointments).toString(), QStringLiteral("2024-03-05 09:07-09:37"));
    QVERIFY(d.model().folderItems(appointments).contains(gid));

    // In the file the new row has no successor, parent or next sibling; it points back to the
    // child, sits at level 1 with empty text, and has the appointments folder, 4, as its home.
    QCOMPARE(rows(d, QStringLiteral("SELECT nex,prv,par,sis,lvl,text,home_folder FROM items WHERE gid=%1").arg(gid)),
             QStringList{QStringLiteral("0|%1|0|0|1|''|4").arg(child)});
    // The neighbours' rows must have been updated too: A.1 leads on to the new item, and A names
    // it as its next sibling.
    QCOMPARE(rows(d, QStringLiteral("SELECT nex FROM items WHERE gid=%1").arg(child)),
             QStringList{QString::number(gid)});
    QCOMPARE(rows(d, QStringLiteral("SELECT sis FROM items WHERE gid=%1").arg(a)), QStringList{QString::number(gid)});
    QCOMPARE(valueRows(appointments), QStringList{QStringLiteral("%1|'2024-03-05 09:07-09:37'|110|116").arg(gid)});
    // The stored counter has to move with the one in memory, or a reopened file could hand out
    // this gid again.
    QCOMPARE(LarkDocumentAccess::db(d).getNextGid(), d.model().nextGid);
    QVERIFY(d.model().nextGid > gid);
}

void TestDating::appointmentInEmptyOutline()
{
    LarkDocument &d = *m_doc;
    // File and model are emptied together, so both describe the same outline without items before
    // the call.
    QVERIFY(LarkDocumentAccess::db(d).clearItems());
    LarkDocumentAccess::model(d).items.clear();
    LarkDocumentAccess::model(d).firstItemGid = 0;

    const LarkGid gid = d.createAppointmentItem(QDate(2024, 3, 5), QTime(), 0);
    QVERIFY(gid != 0);
    // With no last item to attach to, the new one must become the head of the chain, with all its
    // links 0.
    QCOMPARE(d.model().firstItemGid, gid);
    QCOMPARE(rows(d, QStringLiteral("SELECT gid,nex,prv,par,sis FROM items")),
             QStringList{QStringLiteral("%1|0|0|0|0").arg(gid)});
    QCOMPARE(valueRows(appointments), QStringList{QStringLiteral("%1|'2024-03-05'|0|0").arg(gid)});
}

void TestDating::appointmentsFollowTheEndThroughEdits_data()
{
    // The test picks its branch by this string. A string that matches no branch would run the test
    // with no edit at all, so the two lists must be kept in step.
    QTest::addColumn<QString>("edit");

    QTest::newRow("an item typed after the end") << "type after";
    QTest::newRow("the end deleted") << "delete end";
    QTest::newRow("the last two top-level items deleted") << "delete last two";
    QTest::newRow("the end moved under the first item") << "move end up";
    QTest::newRow("the end indented") << "indent end";
    QTest::newRow("the first subtree moved to the end") << "move first down";
    QTest::newRow("the appointment undone") << "undo";
    QTest::newRow("undone and redone") << "undo redo";
    QTest::newRow("the file reloaded") << "reload";
    QTest::newRow("an appointment the file refused") << "refused";
}

// Each new appointment goes after the last item of the outline as it is at
// that moment, whatever happened to the end since the one before, and its
// links are written as the model holds them; twice in a row, so the second
// starts from what the first left.
void TestDating::appointmentsFollowTheEndThroughEdits()
{
    QFETCH(QString, edit);
    LarkDocument &d = *m_doc;
    // Builds A with A.1, B with B.1 and B.1.1 below it, then C, and an appointment after C. The
    // depth under B matters when the items behind it are deleted and the last item is no longer a
    // top-level one.
    const LarkGid a = addItem(QStringLiteral("A"));
    QVERIFY(addItem(QStringLiteral("A.1"), a));
    const LarkGid b = addItem(QStringLiteral("B"));
    const LarkGid b1 = addItem(QStringLiteral("B.1"), b);
    QVERIFY(addItem(QStringLiteral("B.1.1"), b1));
    QVERIFY(addItem(QStringLiteral("C")));
    QVERIFY(d.createAppointmentItem(QDate(2024, 3, 5), QTime(9, 0), 30));
    const QString path = m_dir->filePath(QStringLiteral("dating.lkb"));

    for (int round = 0; round < 2; ++round) {
        // The end and its top-level ancestor are looked up afresh each round, since the edit and
        // the creation of the round before changed both.
        const LarkGid end = d.model().preorderChain().last();
        const LarkGid top = d.model().topLevelAncestor(end);
        if (edit == QLatin1String("type after")) {
            QVERIFY(d.insertItem(end, LarkDocument::InsertPlace::After, QStringLiteral("typed")));
        } else if (edit == QLatin1String("delete end")) {
            QVERIFY(d.deleteItems({end}));
        } else if (edit == QLatin1String("delete last two")) {
            // In the first round this removes C and the appointment. The outline then ends in
            // B.1.1 while the last top-level item is B, so the next appointment must get B.1.1 as
            // its predecessor and become the sibling of B.
            const QList<LarkGid> chain = d.model().preorderChain();
            QList<LarkGid> tops;
            for (LarkGid g : chain)
                if (d.model().item(g)->par == 0)
                    tops.append(g);
            QVERIFY(d.deleteItems(tops.mid(tops.size() - 2)));
        } else if (edit == QLatin1String("move end up")) {
            // With true the item goes below the target; with false, as in the branch for the first
            // subtree, it goes behind it.
            QVERIFY(d.moveItem(end, d.model().firstItemGid, true));
        } else if (edit == QLatin1String("indent end")) {
            // The appointment stays last in the chain but becomes a child of the item before it,
            // so the last item and the last top-level item differ from here on.
            QVERIFY(d.indentItem(end));
        } else if (edit == QLatin1String("move first down")) {
            QVERIFY(d.moveItem(d.model().firstItemGid, top, false));
        } else if (edit == QLatin1String("undo")) {
            // The helpers record no undo step, so what is undone is the creation of the latest
            // appointment, not the setup.
            QVERIFY(d.performUndo());
        } else if (edit == QLatin1String("undo redo")) {
            // The second call takes back the first, which restores the appointment.
            QVERIFY(d.performUndo());
            QVERIFY(d.performUndo());
        } else if (edit == QLatin1String("reload")) {
            // The links now come from the file alone, so anything the earlier edits failed to
            // store would show up here.
            d.close();
            QVERIFY(d.open(path));
        } else if (edit == QLatin1String("refused")) {
            // A temporary trigger belongs to the open connection and is not stored in the
            // document. It makes SQLite refuse each new item row, and the creation must then
            // return 0.
            QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER no_items BEFORE INSERT ON items "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
            QCOMPARE(d.createAppointmentItem(QDate(2024, 3, 6), QTime(10, 0), 30), LarkGid(0));
            // Dropped again, because the creation that follows in the same round has to succeed.
            QVERIFY(exec(d, QStringLiteral("DROP TRIGGER no_items")));
        }
        // Compared once before the next creation and once after it, so a mismatch can be put down
        // to either the edit or the creation.
        QCOMPARE(storedLinks(), modelLinks());

        // The expected place is read after the edit, not before it: the new item must follow
        // whatever is last now.
        const LarkGid last = d.model().preorderChain().last();
        const LarkGid lastTop = d.model().topLevelAncestor(last);
        const LarkGid gid = d.createAppointmentItem(QDate(2024, 3, 5), QTime(10, 0), 30);
        QVERIFY(gid != 0);
        QCOMPARE(d.model().item(gid)->prv, last);
        QCOMPARE(d.model().item(last)->nex, gid);
        QCOMPARE(d.model().item(lastTop)->sis, gid);
        QCOMPARE(d.model().preorderChain().last(), gid);
        QString problem;
        // The checks above cover only the neighbours of the new item; this one goes over the
        // model's tree and reports what it finds wrong.
        QVERIFY2(checkTreeIntegrity(d.model(), &problem), qPrintable(problem));
        QCOMPARE(storedLinks(), modelLinks());
    }
}

void TestDating::failedAppointmentInsertChangesNothing()
{
    LarkDocument &d = *m_doc;
    const LarkGid a = addItem(QStringLiteral("A"));
    QVERIFY(a);
    QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER no_items BEFORE INSERT ON items "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // Dumped after the trigger is in place, so that the trigger itself can't make the two dumps
    // differ.
    const QStringList before = dumpAll(LarkDocumentAccess::db(d).connection());
    const LarkGid nextGid = d.model().nextGid;
    QSignalSpy changed(&d, &LarkDocument::dataChanged);

    QCOMPARE(d.createAppointmentItem(QDate(2024, 3, 5), QTime(9, 0), 30), LarkGid(0));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), before);
    // The counter must be back at its old value too, and the gid the item would have had must lead
    // to nothing.
    QCOMPARE(d.model().nextGid, nextGid);
    QVERIFY(!d.model().item(nextGid));
    QCOMPARE(d.model().item(a)->nex, LarkGid(0));
    QCOMPARE(d.model().item(a)->sis, LarkGid(0));
    QVERIFY(!d.model().folderItems(appointments).contains(nextGid));
    QVERIFY(!d.undoAvailable);
    QCOMPARE(changed.count(), 0);
    // A savepoint left open would enclose all later writes on this connection, so the failed
    // creation must have closed its own.
    QCOMPARE(LarkDocumentAccess::db(d).savepointDepth(), 0);
}

void TestDating::dateWithoutTimeRemovesDetails()
{
    LarkDocument &d = *m_doc;
    const LarkGid a = addItem(QStringLiteral("A"));
    // The first dating leaves slots 110 and 116 in the row and in the model, giving the second one
    // something to remove.
    QVERIFY(d.setItemsDate(startDates, {a}, QDate(2024, 3, 5), QTime(9, 7), 30, false));
    QCOMPARE(valueRows(startDates), QStringList{QStringLiteral("%1|'2024-03-05 09:07-09:37'|110|116").arg(a)});
    QCOMPARE(d.model().folderValueDetails(a, startDates).start_time, 110);

    // The length of 30 is still passed but means nothing without a time. Both slots return to 0,
    // and the model drops its details entry altogether rather than keeping one with zeros.
    QVERIFY(d.setItemsDate(startDates, {a}, QDate(2024, 3, 6), QTime(), 30, false));
    QCOMPARE(valueRows(startDates), QStringList{QStringLiteral("%1|'2024-03-06'|0|0").arg(a)});
    QVERIFY(!d.model().item(a)->valueDetails.contains(startDates));
    // Dating an item that is already in the folder must not list it a second time.
    QCOMPARE(rows(d, QStringLiteral("SELECT item_gid FROM folder_items WHERE folder_gid=%1").arg(startDates)),
             QStringList{QString::number(a)});
}

void TestDating::datingContactLines_data()
{
    QTest::addColumn<bool>("keepSubItems");
    QTest::addColumn<bool>("withContact");
    QTest::addColumn<bool>("contactDated");
    QTest::addColumn<bool>("lineDated");

    // Unless sub-items are to be kept, the date goes to the contact above the line. If the contact
    // is selected as well, both lead to the same item, which must be dated only once.
    QTest::newRow("a line dates its contact") << false << false << true << false;
    QTest::newRow("line and contact together: once") << false << true << true << false;
    QTest::newRow("keeping sub-items dates the line") << true << false << false << true;
}

void TestDating::datingContactLines()
{
    QFETCH(bool, keepSubItems);
    QFETCH(bool, withContact);
    QFETCH(bool, contactDated);
    QFETCH(bool, lineDated);

    LarkDocument &d = *m_doc;
    const LarkGid contact = addItem(QStringLiteral("Ann Lee"));
    const LarkGid line = addItem(QStringLiteral("met at the fair"), contact);
    const LarkGid deeper = addItem(QStringLiteral("stand 4"), line);
    // The value in the phone book is what makes the top item a contact. The dated line lies two
    // levels below it, so looking only at the direct parent would not find it.
    QVERIFY(deeper && setValue(contact, phoneBook, QStringLiteral("Ann Lee")));

    QList<LarkGid> items{deeper};
    if (withContact)
        items << contact;
    QVERIFY(d.setItemsDate(dueDates, items, QDate(2024, 3, 5), QTime(), 0, keepSubItems));
    QStringList expected;
    if (contactDated)
        expected << QStringLiteral("%1|'2024-03-05'|0|0").arg(contact);
    if (lineDated)
        expected << QStringLiteral("%1|'2024-03-05'|0|0").arg(deeper);
    QCOMPARE(valueRows(dueDates), expected);
    // Counts the entries instead of asking whether there is one, so a contact listed twice is
    // noticed.
    QCOMPARE(d.model().folderItems(dueDates).count(contact), contactDated ? 1 : 0);
    QCOMPARE(d.model().folderValue(deeper, dueDates).isNull(), !lineDated);
}

void TestDating::setItemsDateRefusesNonDateFolder()
{
    LarkDocument &d = *m_doc;
    const LarkGid a = addItem(QStringLiteral("A"));
    const QStringList before = dumpAll(LarkDocumentAccess::db(d).connection());
    // Three separate reasons to refuse: a folder that holds text, an invalid date, and a gid with
    // no item. One dump at the end covers all three calls.
    QVERIFY(!d.setItemsDate(salutation, {a}, QDate(2024, 3, 5), QTime(), 0, false));
    QVERIFY(!d.setItemsDate(startDates, {a}, QDate(), QTime(), 0, false));
    QVERIFY(!d.setItemsDate(startDates, {9999}, QDate(2024, 3, 5), QTime(), 0, false));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), before);
    QVERIFY(!d.undoAvailable);
}

void TestDating::movingBetweenDateFolders()
{
    LarkDocument &d = *m_doc;
    const LarkGid a = addItem(QStringLiteral("A"));
    const LarkGid b = addItem(QStringLiteral("B"));
    const LarkGid c = addItem(QStringLiteral("C"));
    QVERIFY(c);
    // The items start with a time of day so that the move, which passes none, has times to get rid
    // of.
    QVERIFY(d.setItemsDate(startDates, {a, b}, QDate(2024, 3, 1), QTime(8, 0), 30, false));
    QVERIFY(setValue(c, dueDates, QStringLiteral("2024-03-09")));
    QVERIFY(setTli(startDates, {a, b}));
    QVERIFY(setTli(dueDates, {c}));

    QVERIFY(d.moveItemsToDateFolder(startDates, dueDates, {a, b}, QDate(2024, 3, 5), QTime(), 0));
    // The moved items come before those already there and in reverse, as if each in turn were put
    // in front: a gives a, c, and then b gives b, a, c.
    QCOMPARE(d.model().tliItems(dueDates), (QList<LarkGid>{b, a, c}));
    QVERIFY(d.model().tliItems(startDates).isEmpty());
    QCOMPARE(tliRows(dueDates), (QStringList{QString::number(b), QString::number(a), QString::number(c)}));
    QVERIFY(tliRows(startDates).isEmpty());

    // The old folder must let go of the items in each place that records them: the stored value,
    // the value and details in the model, and the membership in both.
    QVERIFY(valueRows(startDates).isEmpty());
    QVERIFY(d.model().folderValue(a, startDates).isNull());
    QVERIFY(!d.model().item(a)->valueDetails.contains(startDates));
    QVERIFY(!d.model().folderItems(startDates).contains(a));
    QVERIFY(rows(d, QStringLiteral("SELECT item_gid FROM folder_items WHERE folder_gid=%1").arg(startDates))
                .isEmpty());
    // C was in the target already and keeps its own date; only the moved items take the new one.
    QCOMPARE(valueRows(dueDates), (QStringList{QStringLiteral("%1|'2024-03-05'|0|0").arg(a),
                                               QStringLiteral("%1|'2024-03-05'|0|0").arg(b),
                                               QStringLiteral("%1|'2024-03-09'|0|0").arg(c)}));

    // Undo brings both folders back.
    QVERIFY(d.performUndo());
    QCOMPARE(d.model().tliItems(startDates), (QList<LarkGid>{a, b}));
    QCOMPARE(valueRows(startDates).size(), 2);
}

void TestDating::failedDateMoveChangesNothing()
{
    LarkDocument &d = *m_doc;
    const LarkGid a = addItem(QStringLiteral("A"));
    QVERIFY(d.setItemsDate(startDates, {a}, QDate(2024, 3, 1), QTime(8, 0), 30, false));
    QVERIFY(setTli(startDates, {a}));
    // Set up after setTli(), which has to insert into the same table itself.
    QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER no_tli BEFORE INSERT ON tli_items "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QStringList before = dumpAll(LarkDocumentAccess::db(d).connection());
    // Copies, not references, so they keep the state from before the move for the comparison
    // below.
    const auto tliBefore = d.model().tliLists;
    const auto folderItemsBefore = d.model().folderItemLists;

    QVERIFY(!d.moveItemsToDateFolder(startDates, dueDates, {a}, QDate(2024, 3, 5), QTime(), 0));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), before);
    QCOMPARE(d.model().tliLists, tliBefore);
    QCOMPARE(d.model().folderItemLists, folderItemsBefore);
    // 97 is the slot of 08:00: minute 480 / 5 is 96, plus 1. The times in memory must survive the
    // failure along with the lists.
    QCOMPARE(d.model().folderValueDetails(a, startDates).start_time, 97);
    QVERIFY(d.model().folderValue(a, dueDates).isNull());
}

void TestDating::adjacentFolder_data()
{
    QTest::addColumn<LarkGid>("target");
    QTest::addColumn<bool>("up");
    // The value a moved item receives depends on the kind of folder it enters: true for a check
    // mark, today's date for a date folder, and empty text for a text folder.
    QTest::addColumn<QString>("stored");

    QTest::newRow("down into a check-mark folder") << searchResults << false << "'true'";
    QTest::newRow("up into a check-mark folder") << searchResults << true << "'true'";
    QTest::newRow("down into a date folder") << dueDates << false << QStringLiteral("'%1'").arg(today());
    QTest::newRow("up into a text folder") << salutation << true << "''";
}

void TestDating::adjacentFolder()
{
    QFETCH(LarkGid, target);
    QFETCH(bool, up);
    QFETCH(QString, stored);

    LarkDocument &d = *m_doc;
    const LarkGid x = addItem(QStringLiteral("X"));
    const LarkGid y = addItem(QStringLiteral("Y"));
    const LarkGid e = addItem(QStringLiteral("E"));
    QVERIFY(e);
    constexpr LarkGid anchor = startDates;
    QVERIFY(setValue(x, anchor, QStringLiteral("2024-03-01")) && setValue(y, anchor, QStringLiteral("2024-03-02")));
    // This text is neither a date nor a check mark, so if the move rewrote values of items already
    // in the target, it would show.
    QVERIFY(setValue(e, target, QStringLiteral("kept")));
    QVERIFY(setTli(anchor, {x, y}) && setTli(target, {e}));
    // The folders in display order, with the target above or below the anchor. The move finds its
    // target from this list and the direction.
    const QList<LarkGid> order = up ? QList<LarkGid>{target, anchor} : QList<LarkGid>{anchor, target};

    QVERIFY(d.moveItemsToAdjacentFolder(anchor, order, {x, y}, up));
    // The moved items land at the end of the target nearest to where they came from: after E when
    // going up, before it when going down. Here x and y keep their order, unlike in a move between
    // date folders with a given date.
    const QList<LarkGid> expected = up ? QList<LarkGid>{e, x, y} : QList<LarkGid>{x, y, e};
    QCOMPARE(d.model().tliItems(target), expected);
    QStringList expectedRows;
    for (LarkGid g : expected)
        expectedRows << QString::number(g);
    QCOMPARE(tliRows(target), expectedRows);
    QVERIFY(tliRows(anchor).isEmpty());
    QVERIFY(valueRows(anchor).isEmpty());
    QVERIFY(d.model().folderValue(x, anchor).isNull());
    QCOMPARE(rows(d, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                         .arg(x)
                         .arg(target)),
             QStringList{stored});
    QCOMPARE(rows(d, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                         .arg(e)
                         .arg(target)),
             QStringList{QStringLiteral("'kept'")});
    // Items without a home folder now live in the target.
    QCOMPARE(rows(d, QStringLiteral("SELECT home_folder FROM items WHERE gid=%1").arg(y)),
             QStringList{QString::number(target)});
    QVERIFY(d.model().folderItems(target).contains(x));
    QVERIFY(!d.model().folderItems(anchor).contains(x));
    QCOMPARE(rows(d, QStringLiteral("SELECT folder_gid FROM folder_items WHERE item_gid=%1").arg(x)),
             QStringList{QString::number(target)});
}

void TestDating::adjacentFolderAtTheEdge()
{
    LarkDocument &d = *m_doc;
    const LarkGid x = addItem(QStringLiteral("X"));
    QVERIFY(setValue(x, startDates, QStringLiteral("2024-03-01")));
    const QStringList before = dumpAll(LarkDocumentAccess::db(d).connection());
    // In turn: nothing above the first folder, nothing below the last, an anchor missing from the
    // order, and an unknown item. Each must be refused without a write.
    QVERIFY(!d.moveItemsToAdjacentFolder(startDates, {startDates, dueDates}, {x}, true));
    QVERIFY(!d.moveItemsToAdjacentFolder(startDates, {dueDates, startDates}, {x}, false));
    QVERIFY(!d.moveItemsToAdjacentFolder(startDates, {dueDates}, {x}, false));
    QVERIFY(!d.moveItemsToAdjacentFolder(startDates, {startDates, dueDates}, {9999}, false));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), before);
    QVERIFY(!d.undoAvailable);
}

// A value with times moved to another folder's section: the times go with
// the row in the file and in memory, so a plain date typed into the old folder
// later has none, and the new folder's fresh value has none either.
void TestDating::movedValueLeavesItsTimesBehind()
{
    LarkDocument &d = *m_doc;
    const LarkGid x = addItem(QStringLiteral("X"));
    QVERIFY(x);
    // 109 and 121 are the slots of 09:00 and 10:00. The value and its times are put into both the
    // model and the file, so the move starts from a state in which the two agree.
    FolderValueDetails times;
    times.start_time = 109;
    times.end_time = 121;
    LarkDocumentAccess::model(d).setFolderValue(x, startDates, QStringLiteral("2024-03-01 09:00-10:00"));
    LarkDocumentAccess::model(d).setFolderValueDetails(x, startDates, times);
    QVERIFY(LarkDocumentAccess::db(d).saveFolderValue(x, startDates, QStringLiteral("2024-03-01 09:00-10:00"), times));
    QVERIFY(d.moveItemsToFolder(startDates, dueDates, {x}, 0));
    QVERIFY(d.model().folderValueDetails(x, startDates).isEmpty());
    QVERIFY(d.model().folderValueDetails(x, dueDates).isEmpty());
    QCOMPARE(valueRows(dueDates), QStringList{QStringLiteral("%1|'%2'|0|0").arg(x).arg(today())});
    // If the model still held the old times, this plain date would be saved together with them.
    QVERIFY(d.setFolderValueText(x, startDates, QStringLiteral("2024-04-01")));
    QCOMPARE(valueRows(startDates), QStringList{QStringLiteral("%1|'2024-04-01'|0|0").arg(x)});
}

// Dating by a rule writes the value as the model holds it, times included, so
// the next open shows what this session showed.
void TestDating::autoAssignedDateKeepsWhatTheModelHolds()
{
    LarkDocument &d = *m_doc;
    const LarkGid x = addItem(QStringLiteral("X"));
    QVERIFY(x);
    FolderValueDetails times;
    times.start_time = 109;
    times.end_time = 121;
    // Set in the model only. The assigned value below has no times of its own, so the 109 and 121
    // found in the row can only have come from the model.
    LarkDocumentAccess::model(d).setFolderValue(x, dueDates, QStringLiteral("2024-05-01"));
    LarkDocumentAccess::model(d).setFolderValueDetails(x, dueDates, times);
    LarkModel::AutoAssignedValue value;
    value.folder = dueDates;
    value.value = QStringLiteral("2024-05-01");
    value.newlyListed = true;
    QVERIFY(d.writeAutoAssignedValues(x, {value}));
    QCOMPARE(valueRows(dueDates), QStringList{QStringLiteral("%1|'2024-05-01'|109|121").arg(x)});
}

void TestDating::failedFolderMoveChangesNothing()
{
    LarkDocument &d = *m_doc;
    const LarkGid x = addItem(QStringLiteral("X"));
    QVERIFY(setValue(x, startDates, QStringLiteral("2024-03-01")) && setTli(startDates, {x}));
    // The last write of each item, its new home folder, is refused.
    QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER no_home BEFORE UPDATE OF home_folder ON items "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QStringList before = dumpAll(LarkDocumentAccess::db(d).connection());
    const auto tliBefore = d.model().tliLists;
    const auto folderItemsBefore = d.model().folderItemLists;

    // Because the refused write is the last one for the item, the earlier writes for its value,
    // membership and list position must all be taken back.
    QVERIFY(!d.moveItemsToFolder(startDates, searchResults, {x}, 0));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), before);
    QCOMPARE(d.model().tliLists, tliBefore);
    QCOMPARE(d.model().folderItemLists, folderItemsBefore);
    QCOMPARE(d.model().folderValue(x, startDates).toString(), QStringLiteral("2024-03-01"));
    QVERIFY(d.model().folderValue(x, searchResults).isNull());
    QCOMPARE(d.model().item(x)->home_folder, LarkGid(0));
    QVERIFY(!d.undoAvailable);
}

void TestDating::droppingOnCheckFolderMakesMembers()
{
    LarkDocument &d = *m_doc;
    const LarkGid x = addItem(QStringLiteral("X"));
    const LarkGid y = addItem(QStringLiteral("Y"));
    // Y is in the folder's list but has no value there yet, so it needs the value without a second
    // entry in the list.
    QVERIFY(setTli(searchResults, {y}));

    QVERIFY(d.assignItemsToFolder(searchResults, {x, y}, true));
    QVERIFY(d.model().isItemInFolder(x, searchResults));
    QVERIFY(d.model().isItemInFolder(y, searchResults));
    QCOMPARE(valueRows(searchResults), (QStringList{QStringLiteral("%1|'true'|0|0").arg(x),
                                                    QStringLiteral("%1|'true'|0|0").arg(y)}));
    // Y keeps its place and only X is added, at the end.
    QCOMPARE(tliRows(searchResults), (QStringList{QString::number(y), QString::number(x)}));
    QVERIFY(d.undoAvailable);

    // Nothing left to do: refused, nothing written.
    const QStringList before = dumpAll(LarkDocumentAccess::db(d).connection());
    QVERIFY(!d.assignItemsToFolder(searchResults, {x, y}, false));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), before);
}

void TestDating::topLevelItemIntoFolder_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<LarkGid>("folder");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("top-level into a text folder") << "top" << salutation << true;
    // A date folder takes the new item at the front of its list, other folders at the end. The
    // refused rows cover a child item, an item that has a value there already, and gid 0, which
    // names no folder.
    QTest::newRow("top-level into a date folder goes first") << "top" << dueDates << true;
    QTest::newRow("a child item") << "child" << salutation << false;
    QTest::newRow("an item with a value there") << "valued" << salutation << false;
    QTest::newRow("an unknown folder gid 0") << "top" << LarkGid(0) << false;
}

void TestDating::topLevelItemIntoFolder()
{
    QFETCH(QString, which);
    QFETCH(LarkGid, folder);
    QFETCH(bool, accepted);

    LarkDocument &d = *m_doc;
    const LarkGid top = addItem(QStringLiteral("T"));
    const LarkGid child = addItem(QStringLiteral("C"), top);
    const LarkGid valued = addItem(QStringLiteral("V"));
    const LarkGid other = addItem(QStringLiteral("O"));
    QVERIFY(other && setValue(valued, salutation, QStringLiteral("Dr.")));
    // Gid 0 has no list to fill, so that row skips this step.
    if (folder)
        QVERIFY(setTli(folder, {other}));
    const LarkGid item = which == QLatin1String("top") ? top : which == QLatin1String("child") ? child : valued;
    const QStringList before = dumpAll(LarkDocumentAccess::db(d).connection());

    QCOMPARE(d.addTopLevelItemToFolder(item, folder), accepted);
    // Holds for accepted calls as well: this operation records no undo step of its own.
    QVERIFY(!d.undoAvailable);
    if (!accepted) {
        QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), before);
        return;
    }
    // The value is empty text even in a date folder; no date is filled in, in contrast to a move
    // from a neighbouring folder.
    QCOMPARE(rows(d, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                         .arg(item)
                         .arg(folder)),
             QStringList{QStringLiteral("''")});
    const QList<LarkGid> expected =
        folder == dueDates ? QList<LarkGid>{item, other} : QList<LarkGid>{other, item};
    QCOMPARE(d.model().tliItems(folder), expected);
    QCOMPARE(tliRows(folder), (QStringList{QString::number(expected.at(0)), QString::number(expected.at(1))}));
}

void TestDating::itemContent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<int>("extFlags");

    // In the flags, 1 is the skip-label mark and 4 the collapsed state, so both together give 5.
    // Text made up only of spaces counts as blank and keeps the mark; any other text clears it and
    // leaves the collapsed state alone.
    QTest::newRow("blank keeps the skip-label mark") << "  " << false << 1;
    QTest::newRow("text clears it") << "x" << false << 0;
    QTest::newRow("text clears it, collapse stays") << " x " << true << 4;
    QTest::newRow("empty keeps it with collapse") << "" << true << 5;
}

void TestDating::itemContent()
{
    QFETCH(QString, text);
    QFETCH(bool, collapsed);
    QFETCH(int, extFlags);

    LarkDocument &d = *m_doc;
    const LarkGid a = addItem(QString());
    QVERIFY(addItem(QStringLiteral("child"), a));
    // Set directly in the model and then written out, so that the file also holds the flags before
    // the text is saved.
    LarkDocumentAccess::model(d).mutableItem(a)->skipLabel = true;
    LarkDocumentAccess::model(d).mutableItem(a)->collapsed = collapsed;
    QVERIFY(writeAllItems());

    FormatRun run;
    run.charPos = 0;
    run.styleMask = 1;
    run.styleFlags = 1;
    QVERIFY(d.saveItemContent(a, text, {run}, {}));
    // The text is kept as typed, with its spaces; blankness only decides about the mark.
    QCOMPARE(d.model().item(a)->text, text);
    QCOMPARE(d.model().item(a)->skipLabel, (extFlags & 1) != 0);
    QCOMPARE(d.model().item(a)->formatRuns.size(), 1);
    QCOMPARE(rows(d, QStringLiteral("SELECT text,ext_flags FROM items WHERE gid=%1").arg(a)),
             QStringList{QStringLiteral("'%1'|%2").arg(text).arg(extFlags)});
    QCOMPARE(rows(d, QStringLiteral("SELECT char_pos,style_mask,style_flags FROM format_runs WHERE item_gid=%1").arg(a)),
             QStringList{QStringLiteral("0|1|1")});
    QVERIFY(d.undoAvailable);
    // Undo has to bring back the skip-label mark together with the empty text, also in the rows
    // where saving had cleared it.
    QVERIFY(d.performUndo());
    QCOMPARE(d.model().item(a)->text, QString());
    QVERIFY(d.model().item(a)->skipLabel);
}

void TestDating::failedItemContentKeepsOldText()
{
    LarkDocument &d = *m_doc;
    const LarkGid a = addItem(QStringLiteral("old"));
    QVERIFY(exec(d, QStringLiteral("CREATE TEMP TRIGGER no_runs BEFORE INSERT ON format_runs "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QStringList before = dumpAll(LarkDocumentAccess::db(d).connection());
    FormatRun run;
    // The run is needed for the failure: without one nothing would be inserted into format_runs
    // and the trigger would never fire.
    run.styleMask = 1;
    QVERIFY(!d.saveItemContent(a, QStringLiteral("new"), {run}, {}));
    QCOMPARE(dumpAll(LarkDocumentAccess::db(d).connection()), before);
    QCOMPARE(d.model().item(a)->text, QStringLiteral("old"));
    QVERIFY(d.model().item(a)->formatRuns.isEmpty());
    QVERIFY(!d.undoAvailable);
    // No runs are passed here, so the refusal comes from the unknown gid and not from the trigger,
    // which is still in place.
    QVERIFY(!d.saveItemContent(9999, QStringLiteral("x"), {}, {}));
}

// Makes a main() with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestDating)
#include "tst_dating.moc"
