// Archiving items into a file of their own, deleting them afterwards, and
// scrambling a document's texts: what is chosen, what the files hold, and that
// a failure leaves file and model as they were.

#include "interchange/maintenance/archive.h"
#include "interchange/maintenance/scramble.h"
#include "maintenancefixture.h"
#include "model/treeintegrity.h"
#include "storage/larkdocumentaccess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace maintenance;

namespace {

// The tests set values by these gids without looking the folders up, so they must match the
// folders that createNew puts into a document.
constexpr LarkGid kAppointments = 4;
constexpr LarkGid kStartDates = 11;

// Items with equal texts collapse into one entry, the last one visited, so tests look up only
// texts that occur once. Looking up a text that is not there gives gid 0.
QHash<QString, LarkGid> byText(const LarkModel &model)
{
    QHash<QString, LarkGid> gids;
    for (auto it = model.items.constBegin(); it != model.items.constEnd(); ++it)
        gids.insert(it.value().text, it.key());
    return gids;
}

// Old                 (Appointments 2024-01-01 09:00-10:00)
//   Kid
//     Grandkid
// Edge                (Start Dates 2024-06-01)
// Finished            (done)
// Texted              (a text column holding 2000-01-01)
// ""                  (done, Appointments 2000-01-01)
bool makeArchiveDocument(LarkDocument &d, const QString &path)
{
    if (!d.createNew(path, QStringLiteral("en")))
        return false;
    const LarkGid text = folderOfType(d, LarkFolder::Text, QStringLiteral("Notes text"));
    // Edge and the items after it are each placed behind the previous one at the top level, so the
    // document order is Old, Kid, Grandkid, Edge, Finished, Texted and the blank item. The
    // expected lists in the tests rely on this order.
    const LarkGid old = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Old"));
    const LarkGid kid = d.insertItem(old, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Kid"));
    const LarkGid grandkid = d.insertItem(kid, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Grandkid"));
    const LarkGid edge = d.insertItem(old, LarkDocument::InsertPlace::After, QStringLiteral("Edge"));
    const LarkGid finished = d.insertItem(edge, LarkDocument::InsertPlace::After, QStringLiteral("Finished"));
    const LarkGid texted = d.insertItem(finished, LarkDocument::InsertPlace::After, QStringLiteral("Texted"));
    const LarkGid blank = d.insertItem(texted, LarkDocument::InsertPlace::After, QString());
    if (!text || !grandkid || !blank)
        return false;
    LarkEdit edit(d);
    edit.setFolderValue(old, kAppointments, QStringLiteral("2024-01-01 09:00-10:00"));
    edit.setFolderValue(edge, kStartDates, QStringLiteral("2024-06-01"));
    edit.setItemFlag(finished, LarkEdit::Done, true);
    // This value looks like a very old date but sits in a text folder. Texted is missing from
    // every expected selection, which shows that only date folders count.
    edit.setFolderValue(texted, text, QStringLiteral("2000-01-01"));
    // The blank item is both done and dated 2000-01-01, so it meets either criterion. No selection
    // row expects it, so an item without text must be passed over.
    edit.setItemFlag(blank, LarkEdit::Done, true);
    edit.setFolderValue(blank, kAppointments, QStringLiteral("2000-01-01"));
    return edit.commit();
}

// Whether text is made like shape: 'A', 'a' and '0' in shape stand for any
// letter 'A'-'Z', 'a'-'z' or digit, every other character for itself.
bool hasShape(const QString &text, const QString &shape)
{
    // Equal lengths keep shape.at(i) in range below. Lengths count UTF-16 units, so an emoji takes
    // two places and each half is compared with itself.
    if (text.size() != shape.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar s = shape.at(i);
        // Only plain ASCII letters and digits satisfy the three placeholders; an Ω left in the
        // output fails against 'A'. A shape therefore cannot ask for a literal 'A', 'a' or '0'.
        const bool ok = s == QLatin1Char('A')   ? (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                        : s == QLatin1Char('a') ? (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                        : s == QLatin1Char('0') ? (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                                : c == s;
        if (!ok)
            return false;
    }
    return true;
}

QStringList textsOf(const LarkModel &model, const QList<LarkGid> &gids)
{
    QStringList texts;
    // A gid without an item yields "?" instead of being skipped, so a wrong gid shows up in the
    // comparison rather than shortening the list.
    for (LarkGid g : gids)
        texts.append(model.item(g) ? model.item(g)->text : QStringLiteral("?"));
    return texts;
}

} // namespace

// Each test builds its own document under a distinct name in the shared temporary folder, so none
// depends on what another one left. Qt Test runs the slots in the order declared and feeds each
// one the rows of its _data slot, if there is one. The failure tests take a snapshot of rows and
// model, force an error with a trigger or a cancel, and compare again.
class TestArchiveScramble : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void defaultPathAndDate_data();
    void defaultPathAndDate();
    void selection_data();
    void selection();
    void archiveFileOpensAsDocument();
    void cancelLeavesEarlierFile();
    void deletionKeepsUnarchivedSubitems();
    void failedDeletionDeletesNothing();

    void scrambleKeepsShape();
    void scrambleLeavesOtherCharacters_data();
    void scrambleLeavesOtherCharacters();
    void confirmationWord_data();
    void confirmationWord();
    void scrambleDocumentLeavesNoOriginalText();
    void failedScrambleChangesNothing();
};

void TestArchiveScramble::defaultPathAndDate_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QDate>("before");
    // Only the final .lkb gives way to the suffix, so the inner dot of plan.final stays. Three
    // months before 14 March 2026 also crosses into the previous year.
    QTest::newRow("two dots") << "/data/plan.final.lkb" << QDate(2026, 3, 14)
                              << "/data/plan.final_archive_20260314.lkb" << QDate(2025, 12, 14);
    // Three months before 31 May would be 31 February, so the day falls back to the last one of
    // the month: the 28th in 2026 and, in the next row, the 29th in 2024.
    QTest::newRow("end of May") << "/data/x.lkb" << QDate(2026, 5, 31) << "/data/x_archive_20260531.lkb"
                                << QDate(2026, 2, 28);
    QTest::newRow("leap year") << "/data/x.lkb" << QDate(2024, 5, 31) << "/data/x_archive_20240531.lkb"
                               << QDate(2024, 2, 29);
}

void TestArchiveScramble::defaultPathAndDate()
{
    QFETCH(QString, document);
    QFETCH(QDate, today);
    QFETCH(QString, path);
    QFETCH(QDate, before);
    QCOMPARE(defaultArchivePath(document, today), path);
    QCOMPARE(defaultArchiveBeforeDate(today), before);
}

void TestArchiveScramble::selection_data()
{
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<QDate>("before");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QStringList>("archived");
    // The limit is exclusive: Edge is dated exactly 2024-06-01 and stays out, and the next row
    // moves the limit by one day to take it in.
    QTest::newRow("dates") << true << QDate(2024, 6, 1) << false << QStringList{"Old"};
    QTest::newRow("a day later takes the equal date") << true << QDate(2024, 6, 2) << false
                                                      << QStringList{"Old", "Edge"};
    // With byDate off the date given here has no effect, or Old would be chosen as well.
    QTest::newRow("completed only") << false << QDate(2024, 6, 1) << true << QStringList{"Finished"};
    // The two criteria add up rather than narrow each other: Old is not done and Finished has no
    // date, yet both are chosen.
    QTest::newRow("both") << true << QDate(2024, 6, 1) << true << QStringList{"Old", "Finished"};
    // An invalid date switches off the date half alone; completed items are still found. With
    // nothing else asked for, as in the next row, the result is empty.
    QTest::newRow("invalid date, completed") << true << QDate() << true << QStringList{"Finished"};
    QTest::newRow("invalid date alone") << true << QDate() << false << QStringList{};
}

void TestArchiveScramble::selection()
{
    QFETCH(bool, byDate);
    QFETCH(QDate, before);
    QFETCH(bool, completed);
    QFETCH(QStringList, archived);
    LarkDocument d;
    // The row's tag goes into the file name, so each row starts from a fresh document.
    QVERIFY(makeArchiveDocument(d, m_dir.filePath(QStringLiteral("select-%1.lkb").arg(QTest::currentDataTag()))));
    const QList<LarkGid> chosen = selectArchiveItems(d.model(), ArchiveCriteria{byDate, before, completed});
    // Kid and Grandkid are absent although Old is chosen: each item is judged by its own values,
    // and subitems do not follow their parent. The comparison also fixes the order of the result.
    QCOMPARE(textsOf(d.model(), chosen), archived);
    // A value with a time range counts by its day, and one spanning several days by its first day.
    QCOMPARE(archiveValueDate(QStringLiteral("2024-01-01 09:00-10:00")), QDate(2024, 1, 1));
    QCOMPARE(archiveValueDate(QStringLiteral("2024-01-01 to 2024-01-03")), QDate(2024, 1, 1));
}

void TestArchiveScramble::archiveFileOpensAsDocument()
{
    LarkDocument d;
    QVERIFY(makeArchiveDocument(d, m_dir.filePath("source.lkb")));
    const LarkGid popup = folderOfType(d, LarkFolder::PopUp, QStringLiteral("Colour"));
    // The folder is copied, changed and handed back through updateFolder, so the new choices are
    // part of the document before the archive is written. The apostrophe in one choice checks that
    // quoting keeps it intact.
    LarkFolder colour = *d.model().folder(popup);
    colour.popupChoices = {QStringLiteral("Red"), QStringLiteral("Don't know")};
    QVERIFY(d.updateFolder(colour));
    const auto gid = byText(d.model());
    // The list is deliberately not in document order, and Grandkid comes without its parent Kid.
    // The link checks below expect the archive to follow the list and to lay the items out flat.
    const QList<LarkGid> items{gid["Finished"], gid["Old"], gid["Grandkid"]};
    const QString path = m_dir.filePath("source_archive.lkb");
    QCOMPARE(writeArchiveFile(d.model(), items, path), ArchiveOutcome::Written);

    LarkDocument archive;
    QVERIFY(archive.open(path));
    // All folders go into the archive, including those that none of the three items uses.
    QCOMPARE(archive.model().folders.size(), d.model().folders.size());
    QCOMPARE(archive.model().folder(popup)->popupChoices, colour.popupChoices);
    // The counter must not fall behind the source's, or an item added to the archive could get a
    // gid that the source already uses. The stored counter is checked for equality on the next
    // line, while the model's may be higher after opening.
    QVERIFY(archive.model().nextGid >= d.model().nextGid);
    QCOMPARE(LarkDocumentAccess::db(archive).getNextGid(), d.model().nextGid);
    // Just the three listed items are there; a new document's starter items must not turn up in an
    // archive.
    QCOMPARE(archive.model().items.size(), qsizetype(3));
    const LarkNode *a = archive.model().item(items[0]);
    const LarkNode *b = archive.model().item(items[1]);
    const LarkNode *c = archive.model().item(items[2]);
    // The pointers are checked first because links() follows them without a test.
    QVERIFY(a && b && c);
    const auto links = [](const LarkNode *n) { return QList<LarkGid>{n->nex, n->prv, n->sis, n->par, n->lvl}; };
    // In a flat chain nex and sis agree, par is 0 and lvl is 1. For Finished both lead to Old, for
    // Old both lead to Grandkid, and for Grandkid, which sat at level 3 in the source, both are 0.
    QCOMPARE(links(a), (QList<LarkGid>{b->gid, 0, b->gid, 0, 1}));
    QCOMPARE(links(b), (QList<LarkGid>{c->gid, a->gid, c->gid, 0, 1}));
    QCOMPARE(links(c), (QList<LarkGid>{0, b->gid, 0, 0, 1}));
    QVERIFY(checkTreeIntegrity(archive.model()));
    QVERIFY(a->done);
    QCOMPARE(b->folderValues.value(kAppointments).toString(), QStringLiteral("2024-01-01 09:00-10:00"));
    // Nothing but the file itself is left in the folder.
    for (const QString &name : listing(m_dir.path()))
        QVERIFY2(!name.endsWith(".tmp") && !name.contains(".tmp."), qPrintable(name));
}

void TestArchiveScramble::cancelLeavesEarlierFile()
{
    // A subfolder of its own keeps other tests' files out of the listings compared below.
    QDir(m_dir.path()).mkpath("cancel");
    LarkDocument d;
    QVERIFY(makeArchiveDocument(d, m_dir.filePath("cancel/source.lkb")));
    const auto gid = byText(d.model());
    const QString earlier = m_dir.filePath("cancel/earlier.lkb");
    const QString fresh = m_dir.filePath("cancel/fresh.lkb");
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an earlier archive");
    file.close();
    // Taken while the source document is open, so that any side files it keeps are in both
    // listings.
    const QStringList before = listing(m_dir.filePath("cancel"));
    // One target already exists and the other does not: the first must keep its bytes and the
    // second must not appear.
    for (const QString &path : {earlier, fresh}) {
        // The callback agrees to go on only while done is 0, so the cancel comes after work on the
        // two items has begun, not before the first.
        const ArchiveOutcome outcome =
            writeArchiveFile(d.model(), {gid["Old"], gid["Edge"]}, path, [](int done) { return done < 1; });
        QCOMPARE(outcome, ArchiveOutcome::Cancelled);
    }
    QCOMPARE(fileBytes(earlier), QByteArray("an earlier archive"));
    QCOMPARE(listing(m_dir.filePath("cancel")), before);

    // Written in full, the archive takes the earlier file's place.
    QCOMPARE(writeArchiveFile(d.model(), {gid["Old"]}, earlier), ArchiveOutcome::Written);
    LarkDocument archive;
    QVERIFY(archive.open(earlier));
    // One item means that the new archive replaced the old bytes and took nothing over from the
    // cancelled runs.
    QCOMPARE(archive.model().items.size(), qsizetype(1));
}

void TestArchiveScramble::deletionKeepsUnarchivedSubitems()
{
    const QString path = m_dir.filePath("delete.lkb");
    LarkDocument d;
    QVERIFY(makeArchiveDocument(d, path));
    auto gid = byText(d.model());
    const LarkGid old = gid["Old"];
    const LarkGid kid = gid["Kid"];
    const LarkGid grandkid = gid["Grandkid"];
    // This related date hangs on Old and must go with it; the count of zero further down checks
    // that.
    QVERIFY(LarkDocumentAccess::db(d).saveRelatedDate(77, old, QStringLiteral("call"), QStringLiteral("2024-01-02"), QString(), QString(),
                                 QString()));
    const QList<LarkGid> order = d.model().preorderChain();
    // Old's predecessor is remembered because Kid has to take over exactly that place in the
    // chain.
    const LarkGid beforeOld = d.model().item(old)->prv;
    // Old goes while its subitem Kid is not in the list, so Kid and Grandkid have to be moved up
    // instead of being deleted along with it.
    QVERIFY(deleteArchivedItems(d, {old, gid["Finished"]}));

    QVERIFY(!d.model().item(old));
    QString problem;
    QVERIFY2(checkTreeIntegrity(d.model(), &problem), qPrintable(problem));
    // Kid steps into Old's position: same predecessor, top level, and Edge, which followed Old, as
    // its next sibling. Grandkid stays under Kid and rises from level 3 to level 2.
    QCOMPARE(d.model().item(kid)->prv, beforeOld);
    QCOMPARE(d.model().item(kid)->par, LarkGid(0));
    QCOMPARE(d.model().item(kid)->lvl, quint8(1));
    QCOMPARE(d.model().item(kid)->sis, gid["Edge"]);
    QCOMPARE(d.model().item(grandkid)->lvl, quint8(2));
    QCOMPARE(d.model().item(grandkid)->par, kid);
    // Apart from the two deleted items, the order of the chain must not change.
    QList<LarkGid> expected = order;
    expected.removeAll(old);
    expected.removeAll(gid["Finished"]);
    QCOMPARE(d.model().preorderChain(), expected);
    QCOMPARE(d.loadRelatedDates().size(), qsizetype(0));
    // The model's per-folder list must have dropped the item too, not just the item table.
    QVERIFY(!d.model().tliItems(kAppointments).contains(old));

    // The file holds what the model holds.
    {
        LarkDocument reread;
        // The document is closed before the file is read again, so the checks below see what was
        // stored and not what is in memory. The inner block ends reread's life before d opens the
        // path once more.
        d.close();
        QVERIFY(reread.open(path));
        QCOMPARE(reread.model().preorderChain(), expected);
        QCOMPARE(reread.model().item(kid)->lvl, quint8(1));
        // Old held the only value starting with this date, so a count of 0 shows that its value
        // rows went with it.
        QCOMPARE(intQuery(path, "SELECT count(*) FROM item_folder_values WHERE value LIKE '2024-01-01%'"), 0);
        QVERIFY(reread.performUndo() == false); // a fresh open has nothing to undo
    }
    QVERIFY(d.open(path));
}

void TestArchiveScramble::failedDeletionDeletesNothing()
{
    const QString path = m_dir.filePath("refuse-delete.lkb");
    LarkDocument d;
    QVERIFY(makeArchiveDocument(d, path));
    const auto gid = byText(d.model());
    // Old has an alarm and a dependency, which the undo state keeps apart.
    ItemAlarm alarm;
    alarm.id = 1;
    alarm.itemGid = gid["Old"];
    alarm.trigger = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
    QVERIFY(d.saveItemAlarms({alarm}));
    QVERIFY(LarkDocumentAccess::db(d).insertDependency(gid["Edge"], gid["Old"]));
    const QList<LarkGid> order = d.model().preorderChain();
    // The snapshot is taken after the alarm and the dependency are in place, and through the
    // document's own connection. The trigger goes onto the same connection because a TEMP trigger
    // works only there; it is not stored in the file and does not alter the compared rows.
    const auto rows = tableContents(LarkDocumentAccess::db(d).connection());
    // The second item's rows are refused, after the first's have gone.
    QVERIFY(exec(LarkDocumentAccess::db(d).connection(),
                 QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON items WHEN old.gid = %1 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(gid["Finished"])
                     .toUtf8()));
    // RAISE(ABORT) takes back just the statement that failed. The rows already deleted for Old
    // return only if the whole deletion runs in one transaction that is rolled back, and the
    // comparisons below depend on that.
    QVERIFY(!deleteArchivedItems(d, {gid["Old"], gid["Finished"]}));
    QCOMPARE(d.model().preorderChain(), order);
    QVERIFY(d.model().item(gid["Old"]));
    QCOMPARE(tableContents(LarkDocumentAccess::db(d).connection()), rows);

    // Without the refusal the deletion goes through, and one undo brings the
    // items back.
    QVERIFY(exec(LarkDocumentAccess::db(d).connection(), "DROP TRIGGER temp.refuse"));
    QVERIFY(deleteArchivedItems(d, {gid["Old"], gid["Finished"]}));
    // Alarms and dependencies live in tables of their own, so both are counted to show that they
    // went with the item.
    QCOMPARE(intQuery(LarkDocumentAccess::db(d).connection(), "SELECT count(*) FROM item_alarms"), 0);
    QCOMPARE(intQuery(LarkDocumentAccess::db(d).connection(), "SELECT count(*) FROM item_dependencies"), 0);
    // A single undo has to bring back both items together with the alarm, the dependency and the
    // folder value.
    QVERIFY(d.performUndo());
    QCOMPARE(d.loadItemAlarms().size(), qsizetype(1));
    QCOMPARE(intQuery(LarkDocumentAccess::db(d).connection(), "SELECT count(*) FROM item_dependencies"), 1);
    QCOMPARE(d.model().preorderChain(), order);
    QCOMPARE(d.model().item(gid["Old"])->folderValues.value(kAppointments).toString(),
             QStringLiteral("2024-01-01 09:00-10:00"));
    // The checks on the model would pass even if undo restored memory alone; this one asks the
    // database.
    QCOMPARE(intQuery(LarkDocumentAccess::db(d).connection(), "SELECT count(*) FROM items WHERE text = 'Old'"), 1);
}

void TestArchiveScramble::scrambleKeepsShape()
{
    const QString text = QStringLiteral("Zoë 10:30, Room B-12");
    // The ë is a lower-case letter and may turn into any letter from a to z, while colons, comma,
    // hyphen and spaces stay where they are.
    const QString shape = QStringLiteral("Aaa 00:00, Aaaa A-00");
    QSet<QString> seen;
    for (int run = 0; run < 8; ++run) {
        const QString out = scrambleText(text);
        QVERIFY2(hasShape(out, shape), qPrintable(out));
        seen.insert(out);
    }
    // With eight letters and six digits drawn at random, eight equal results are practically
    // impossible, so a single distinct result means that nothing was randomised.
    QVERIFY(seen.size() > 1);
}

void TestArchiveScramble::scrambleLeavesOtherCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shape"); // A, a, 0 for a random character of that kind
    // Chinese and Hebrew letters have no case, so there is no kind of random letter to replace
    // them with and they stay as they are.
    QTest::newRow("Chinese") << QStringLiteral("会议记录") << QStringLiteral("会议记录");
    QTest::newRow("Hebrew") << QStringLiteral("שלום") << QStringLiteral("שלום");
    // A title-case letter and a modifier letter are neither upper nor lower case here, so they
    // stay as well.
    QTest::newRow("title case and modifier") << QStringLiteral("\u01C5\u02B0") << QStringLiteral("\u01C5\u02B0");
    // The emoji is a surrogate pair; both halves must survive while the x next to it is replaced.
    QTest::newRow("emoji") << QStringLiteral("\U0001F600x") << QStringLiteral("\U0001F600a");
    QTest::newRow("white space and symbols") << QStringLiteral("\t\n€ ©") << QStringLiteral("\t\n€ ©");
    // Cased letters of other scripts do change, but into Latin ones of the same case.
    QTest::newRow("Greek and Cyrillic") << QStringLiteral("Ωω Жж") << QStringLiteral("Aa Aa");
    // Digits of other scripts come back as ASCII digits, which hasShape requires for '0'.
    QTest::newRow("other digits") << QStringLiteral("\u0663\u0664") << QStringLiteral("00");
}

void TestArchiveScramble::scrambleLeavesOtherCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, shape);
    const QString out = scrambleText(text);
    QVERIFY2(hasShape(out, shape), qPrintable(out));
}

void TestArchiveScramble::confirmationWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirms");
    QTest::newRow("upper") << "YES" << true;
    QTest::newRow("lower") << "yes" << true;
    // Case and outer spaces are forgiven; the rows that follow show that a full stop or spaces
    // between the letters are not.
    QTest::newRow("spaces around") << " YES " << true;
    QTest::newRow("full stop") << "YES." << false;
    QTest::newRow("spaced letters") << "Y E S" << false;
    QTest::newRow("empty") << "" << false;
}

void TestArchiveScramble::confirmationWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, confirms);
    QCOMPARE(isScrambleConfirmation(typed), confirms);
}

void TestArchiveScramble::scrambleDocumentLeavesNoOriginalText()
{
    const QString path = m_dir.filePath("scramble.lkb");
    LarkDocument d;
    QVERIFY(d.createNew(path, QStringLiteral("en")));
    const LarkGid text = folderOfType(d, LarkFolder::Text, QStringLiteral("Remarks"));
    const LarkGid popup = folderOfType(d, LarkFolder::PopUp, QStringLiteral("Mood"));
    const LarkGid number = folderOfType(d, LarkFolder::Number, QStringLiteral("Amount"));
    // The made-up words cannot occur in the file by chance, so finding one later means that
    // original text was left behind.
    const LarkGid first = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Quokkaberry Meeting"));
    const LarkGid second = d.insertItem(first, LarkDocument::InsertPlace::After, QStringLiteral("Zanzibarite 42"));
    const LarkGid blank = d.insertItem(second, LarkDocument::InsertPlace::After, QString());
    QVERIFY(text && popup && number && blank);
    {
        LarkEdit edit(d);
        edit.setFolderValue(first, text, QStringLiteral("Xylophonics remark"));
        edit.setFolderValue(second, popup, QStringLiteral("Jubilantish"));
        edit.setFolderValue(first, number, 12.5);
        edit.setFolderValue(first, kAppointments, QStringLiteral("2024-03-05 10:00-11:00"));
        QVERIFY(edit.commit());
    }
    // An undo state must exist first, or its absence after scrambling would prove nothing.
    QVERIFY(d.undoAvailable);
    // A new document brings texts of its own (the phone book's, say).
    int texts = 0;
    int values = 0;
    for (auto it = d.model().items.constBegin(); it != d.model().items.constEnd(); ++it) {
        texts += it.value().text.isEmpty() ? 0 : 1;
        for (auto v = it.value().folderValues.constBegin(); v != it.value().folderValues.constEnd(); ++v) {
            const LarkFolder *folder = d.model().folder(v.key());
            // Only non-empty text and pop-up values are expected to be scrambled; the number and
            // the appointment are left out of the count.
            values += folder && (folder->type == LarkFolder::Text || folder->type == LarkFolder::PopUp)
                              && !v.value().toString().isEmpty()
                          ? 1
                          : 0;
        }
    }
    ScrambleResult result;
    QVERIFY2(scrambleDocument(d, result), qPrintable(result.error));
    QCOMPARE(result.items, texts);
    QCOMPARE(result.values, values);
    // The remark and the mood set above guarantee at least two, so equal counts cannot both be
    // zero.
    QVERIFY(values >= 2);
    // Undo data would still hold the original texts, so scrambling has to discard it.
    QVERIFY(!d.undoAvailable);
    QVERIFY(!d.performUndo());

    const LarkNode *one = d.model().item(first);
    QCOMPARE(one->text.size(), QStringLiteral("Quokkaberry Meeting").size());
    QVERIFY(one->text != QStringLiteral("Quokkaberry Meeting"));
    // "Quokkaberry" fills positions 0 to 10, so the space belongs at 11.
    QCOMPARE(one->text.at(11), QLatin1Char(' '));
    QCOMPARE(one->folderValues.value(kAppointments).toString(), QStringLiteral("2024-03-05 10:00-11:00"));
    QCOMPARE(one->folderValues.value(number).toDouble(), 12.5);
    QVERIFY(QRegularExpression(" \\d\\d$").match(d.model().item(second)->text).hasMatch());
    QCOMPARE(d.model().item(blank)->text, QString());

    // The file says what the model says, and nothing of the old texts is left
    // in it anywhere.
    QCOMPARE(LarkDocumentAccess::db(d).getMetadata("next_gid").isNull(), false);
    // The file is read while the document is still open, together with its write-ahead log, since
    // old texts could remain in either. If there is no log, the marker text from fileBytes
    // contains none of the words.
    const QByteArray bytes = fileBytes(path) + fileBytes(path + "-wal");
    for (const char *original : {"Quokkaberry", "Zanzibarite", "Xylophonics", "Jubilantish"})
        QVERIFY2(!bytes.contains(original), original);
    // The text is copied because one points into the model, which the close takes down.
    const QString scrambled = one->text;
    d.close();
    LarkDocument reread;
    QVERIFY(reread.open(path));
    QCOMPARE(reread.model().item(first)->text, scrambled);
}

void TestArchiveScramble::failedScrambleChangesNothing()
{
    const QString path = m_dir.filePath("scramble-refused.lkb");
    LarkDocument d;
    QVERIFY(d.createNew(path, QStringLiteral("en")));
    const LarkGid text = folderOfType(d, LarkFolder::Text, QStringLiteral("Remarks"));
    const LarkGid first = d.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Keep me"));
    QVERIFY(d.setFolderValueText(first, text, QStringLiteral("And me")));
    const auto rows = tableContents(LarkDocumentAccess::db(d).connection());
    // Item texts are written first; the values are refused after them.
    QVERIFY(exec(LarkDocumentAccess::db(d).connection(), "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON item_folder_values "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ScrambleResult result;
    // Item texts have already been written when the trigger refuses the first value, so only a
    // rollback of the whole run can restore the rows compared below.
    QVERIFY(!scrambleDocument(d, result));
    // The trigger's own message must reach the caller, which also proves that the run failed for
    // the intended reason.
    QVERIFY2(result.error.contains("refused"), qPrintable(result.error));
    QCOMPARE(d.model().item(first)->text, QStringLiteral("Keep me"));
    QCOMPARE(d.model().item(first)->folderValues.value(text).toString(), QStringLiteral("And me"));
    QCOMPARE(tableContents(LarkDocumentAccess::db(d).connection()), rows);
    // The earlier edit must still be undoable: the undo state may be dropped only once scrambling
    // has succeeded.
    QVERIFY(d.undoAvailable);
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestArchiveScramble)
#include "tst_archivescramble.moc"
