// Replacing text in items: the text rule, the format runs that follow it, and a
// run over many items as one undoable edit that a refused write undoes whole.

#include "find/replaceitems.h"
#include "find/textreplace.h"
#include "model/formatrun.h"
#include "model/larkfolder.h"
#include "storage/datevalue.h"
#include "storage/documentfixture.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

// Replaces text in a single string, in chosen items and in a whole document, and checks the
// outcome in the model and in the rows of the file. replaceInText comes first, alone and then with
// the format runs that move along with the text. The tests of replaceInItems and replaceInDocument
// build on it and look at the count, at what is left alone, at undo and at a write that fails.
// They use m_doc, which is new for each test and data row, except for the comparison of the two
// functions, which builds two documents of its own.
FormatRun boldRun(int pos)
{
    FormatRun r;
    r.charPos = pos;
    r.styleMask = 4;
    r.styleFlags = 1;
    return r;
}

// Reduces runs to their positions, the only part a replacement is expected to move here; styles
// are not compared.
QList<int> runPositions(const QList<FormatRun> &runs)
{
    QList<int> out;
    for (const FormatRun &r : runs)
        out.append(r.charPos);
    return out;
}

// Also handed to replaceInText for plain finds, where the regex flag decides whether the pattern
// is used.
QRegularExpression caseBlind(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

ReplaceTarget itemTextTarget()
{
    ReplaceTarget target;
    target.itemText = true;
    return target;
}

} // namespace

class TestReplaceItems : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after the directory that holds its file, so it is destroyed before it.
    std::unique_ptr<LarkDocument> m_doc;

    LarkGid addItem(const QString &text, const QList<int> &runs = {})
    {
        const LarkGid gid = m_doc->insertItem(0, LarkDocument::InsertPlace::After, text);
        QList<FormatRun> list;
        for (int pos : runs)
            list.append(boldRun(pos));
        // QVERIFY leaves its function with a bare return, which a function returning a gid can't
        // have; the lambda gives it one that returns nothing. A failure is recorded, but addItem
        // still goes on and returns the gid.
        if (!list.isEmpty())
            [&] { QVERIFY(m_doc->saveItemContent(gid, text, list, {})); }();
        return gid;
    }
    // The pointer from item() is used unchecked, so the gid has to belong to an item of the
    // document.
    QString textOf(LarkGid gid) const { return m_doc->model().item(gid)->text; }
    // The three tables that hold texts, runs and values, read from the file, so that a model and a
    // file that disagree are noticed.
    QStringList fileDump() { return dump(*m_doc, QStringLiteral("items")) + dump(*m_doc, QStringLiteral("format_runs")) + dump(*m_doc, QStringLiteral("item_folder_values")); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir->filePath(QStringLiteral("replace.lkb")), QStringLiteral("en")));
    }

    void cleanup()
    {
        // The document has to let go of its file before the directory is removed; Windows doesn't
        // delete a file that is open.
        m_doc.reset();
        m_dir.reset();
    }

    void textRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("changed");
        // The replacement goes in as written: the capital of "Cat" is not carried over to "dog".
        QTest::newRow("every occurrence, any case") << "Cat and cat" << "CAT" << "dog" << false << "dog and dog" << true;
        // Group 1 is "ab" and group 2 is "cd", so \2-\1 gives "cd-ab".
        QTest::newRow("groups swapped") << "ab-cd" << "(\\w+)-(\\w+)" << "\\2-\\1" << true << "cd-ab" << true;
        QTest::newRow("group past the last stays as written") << "ab-cd" << "(\\w+)-(\\w+)" << "\\3" << true << "\\3"
                                                             << true;
        QTest::newRow("empty text") << "" << "a" << "b" << false << "" << false;
        // The pattern could match an empty text, yet such a text is left as it is and reported as
        // unchanged.
        QTest::newRow("empty text, pattern") << "" << ".*" << "b" << true << "" << false;
        QTest::newRow("no occurrence") << "Cat and cat" << "dog" << "cow" << false << "Cat and cat" << false;
        QTest::newRow("no match") << "Cat and cat" << "d.g" << "cow" << true << "Cat and cat" << false;
        // There is an occurrence, but the result equals the text; the return value speaks of a
        // change, not of a match.
        QTest::newRow("the same text again") << "Cat" << "cat" << "Cat" << false << "Cat" << false;
        // "abc" stays although caseBlind builds a pattern from the same string that would match
        // it.
        QTest::newRow("pattern text taken as it is") << "a.c abc" << "a.c" << "x" << false << "x abc" << true;
    }

    void textRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, regex);
        QFETCH(QString, after);
        QFETCH(bool, changed);
        // Rewrites text in place and returns whether it differs, so both are checked.
        QCOMPARE(replaceInText(text, find, replacement, regex, caseBlind(find)), changed);
        QCOMPARE(text, after);
    }

    void runsFollowTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("runs");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("runsAfter");
        // Each word grows by 2. The run at 8 starts the second word, so only the growth of the
        // first one moves it, to 10.
        QTest::newRow("run after both words") << "Cat and cat" << QList<int>{0, 8} << "CAT" << "doggy" << false
                                              << "doggy and doggy" << QList<int>{0, 10};
        // 8 + round(1 * 5 / 3) inside the second word, then 2 more for the first.
        QTest::newRow("run inside a word") << "Cat and cat" << QList<int>{9} << "CAT" << "doggy" << false
                                           << "doggy and doggy" << QList<int>{12};
        // 2 and 3 both land on 1; the first of them stays.
        QTest::newRow("shorter, two runs meet") << "abcd x" << QList<int>{1, 2, 3, 5} << "abcd" << "z" << false
                                                << "z x" << QList<int>{0, 1, 2};
        // Each match's own expanded length: "ab-cd" becomes "cd-ab-cd" (3 more).
        QTest::newRow("expanded groups") << "ab-cd x" << QList<int>{6} << "(\\w+)-(\\w+)" << "\\2-\\1-\\2" << true
                                         << "cd-ab-cd x" << QList<int>{9};
    }

    void runsFollowTheText()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, runs);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, regex);
        QFETCH(QString, after);
        QFETCH(QList<int>, runsAfter);
        QList<FormatRun> list;
        for (int pos : runs)
            list.append(boldRun(pos));
        // The runs are an optional last argument, changed in place together with the text.
        QVERIFY(replaceInText(text, find, replacement, regex, caseBlind(find), &list));
        QCOMPARE(text, after);
        QCOMPARE(runPositions(list), runsAfter);
    }

    void runCountsTextsAndSkipsLocked()
    {
        const LarkGid three = addItem(QStringLiteral("cat cat cat"), {4});
        const LarkGid locked = addItem(QStringLiteral("a cat"));
        const LarkGid none = addItem(QStringLiteral("dog"));
        // The lock is committed as an edit of its own before the replacement starts.
        LarkEdit lock(*m_doc);
        QVERIFY(lock.setItemFlag(locked, LarkEdit::Locked, true));
        QVERIFY(lock.commit());
        const ReplaceOutcome outcome = replaceInItems(*m_doc, {three, locked, none}, itemTextTarget(),
                                                      QStringLiteral("cat"), QStringLiteral("cow"), {});
        QVERIFY(outcome.ok);
        // Counts changed texts, not occurrences: three in one item make 1, and the locked item and
        // the one without a match add nothing.
        QCOMPARE(outcome.count, 1);
        QCOMPARE(textOf(three), QStringLiteral("cow cow cow"));
        // "cow" is as long as "cat", so the run at the start of the second word stays at 4.
        QCOMPARE(runPositions(m_doc->model().item(three)->formatRuns), QList<int>{4});
        QCOMPARE(textOf(locked), QStringLiteral("a cat"));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(three)),
                 QStringList{"'cow cow cow'"});
    }

    void valuesKeepTheirDetailsAndRuns()
    {
        const LarkGid dates = LarkDocumentAccess::model(*m_doc).createFolder(QStringLiteral("Due"), LarkFolder::Date);
        // The folder was created in the model; this call takes it to the file, which the test
        // opens again at the end.
        QVERIFY(persistNewFolder(m_doc.get(), dates));
        const LarkGid notes = LarkDocumentAccess::model(*m_doc).createFolder(QStringLiteral("Notes"), LarkFolder::Text);
        QVERIFY(persistNewFolder(m_doc.get(), notes));
        const LarkGid item = addItem(QStringLiteral("Meeting"));
        // Nine o'clock and a length of 60, which reads as 09:00-10:00 below.
        DateValue due = makeDateValue(QDate(2024, 3, 5), QTime(9, 0), 60);
        due.details.recurring_type = FolderValueDetails::Weekly;
        due.details.recurring_interval = 1;
        due.details.recurring_pattern = 2;
        {
            LarkEdit edit(*m_doc);
            QVERIFY(edit.setDateValue(item, dates, due));
            QVERIFY(edit.setFolderValue(item, notes, QStringLiteral("ask Ann, then Ann")));
            // Position 11 lies in "then", between the two names. "Bob" is as long as "Ann", so the
            // run must still be at 11 afterwards.
            QVERIFY(edit.setFolderValueRuns(item, notes, {boldRun(11)}));
            QVERIFY(edit.commit());
        }
        ReplaceTarget target;
        target.allColumns = true;
        const ReplaceOutcome outcome = replaceInItems(*m_doc, {item}, target, QStringLiteral("2024"),
                                                      QStringLiteral("2025"), {dates, notes});
        QVERIFY(outcome.ok);
        // Both folders are searched, but only the date holds "2024".
        QCOMPARE(outcome.count, 1);
        // Now a single folder, named by folderGid, with an empty list of folders.
        target.allColumns = false;
        target.folderGid = notes;
        // Two occurrences in one value count as 1, as they do in an item's text.
        QCOMPARE(replaceInItems(*m_doc, {item}, target, QStringLiteral("ann"), QStringLiteral("Bob"), {}).count, 1);

        // What a reopened file holds.
        const QString path = m_dir->filePath(QStringLiteral("replace.lkb"));
        // The assignment destroys the old document, so the answers below can only come from the
        // file.
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->open(path));
        // Only the year has changed. The times and the weekly recurrence are kept in the value's
        // details, which a replacement in the date's text must not reset.
        QCOMPARE(m_doc->model().folderValue(item, dates).toString(), QStringLiteral("2025-03-05 09:00-10:00"));
        const FolderValueDetails kept = m_doc->model().folderValueDetails(item, dates);
        QCOMPARE(kept.start_time, due.details.start_time);
        QCOMPARE(kept.end_time, due.details.end_time);
        QCOMPARE(kept.recurring_type, qint32(FolderValueDetails::Weekly));
        QCOMPARE(kept.recurring_pattern, 2);
        QCOMPARE(m_doc->model().folderValue(item, notes).toString(), QStringLiteral("ask Bob, then Bob"));
        QCOMPARE(runPositions(m_doc->model().folderValueFormatRuns(item, notes)), QList<int>{11});
    }

    // Replace All over the whole file reads every text but writes only those
    // that hold a match: what it leaves in the file, its count and its undo
    // are those of the run that hands every item of the outline to the edit.
    // Texts outside plain ASCII take the full case folding (the Kelvin sign
    // and the long s fold to k and s).
    void wholeDocumentIsTheRunOverEveryItem_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<bool>("values");
        QTest::newRow("ascii word in any case") << "CAT" << "dog" << false << false;
        QTest::newRow("first letter everywhere") << "a" << "A" << false << false;
        // The find begins with characters that have no case and runs across a space into the next
        // word.
        QTest::newRow("digit first") << "7 c" << "seven c" << false << false;
        QTest::newRow("kelvin sign folds to k") << "kilo" << "mega" << false << false;
        QTest::newRow("long s folds to s") << "sun" << "moon" << false << false;
        QTest::newRow("non-ascii find") << "CAFÉ" << "bar" << false << false;
        // Nothing is written in this row: the count is 0 and the undo part of the test is passed
        // over.
        QTest::newRow("no match anywhere") << "zebra" << "okapi" << false << false;
        QTest::newRow("pattern") << "c[a-z]t" << "x" << true << false;
        // No item text contains "ann", so any change comes from the values in Notes.
        QTest::newRow("values of the columns") << "ann" << "Bob" << false << true;
    }
    void wholeDocumentIsTheRunOverEveryItem()
    {
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, regex);
        QFETCH(bool, values);
        ReplaceTarget target = itemTextTarget();
        target.regex = regex;
        target.pattern = caseBlind(find);
        target.allColumns = values;
        // Run once for each document, with the same steps in the same order, so that gids and rows
        // come out alike. The folder is handed back through a pointer because QVERIFY needs a
        // lambda that returns nothing.
        const auto build = [&](LarkDocument &doc, const QString &name, LarkGid *notes) {
            QVERIFY(doc.createNew(m_dir->filePath(name), QStringLiteral("en")));
            *notes = LarkDocumentAccess::model(doc).createFolder(QStringLiteral("Notes"), LarkFolder::Text);
            QVERIFY(persistNewFolder(&doc, *notes));
            const QStringList texts{QStringLiteral("a cat sat"), QStringLiteral("Item 7 cat"),
                                    QStringLiteral("\u212Alo and kilo"), QStringLiteral("\u017Fun"),
                                    QStringLiteral("Caf\u00E9 au lait"), QStringLiteral("plain dog"),
                                    QStringLiteral("locked cat"), QString()};
            LarkEdit edit(doc);
            LarkGid after = 0;
            for (const QString &text : texts) {
                // Each item goes after the one before it, which gives both documents the same
                // outline; a gid of 0 means the insertion failed.
                after = edit.insertItem(after, LarkEdit::After, text);
                QVERIFY(after);
                if (text.startsWith(QLatin1String("locked")))
                    QVERIFY(edit.setItemFlag(after, LarkEdit::Locked, true));
                // Three items get a value, the locked one among them.
                if (text.contains(QLatin1String("cat")))
                    QVERIFY(edit.setFolderValue(after, *notes, QStringLiteral("ask Ann")));
            }
            QVERIFY(edit.commit());
        };
        LarkDocument whole;
        LarkDocument each;
        LarkGid notesWhole = 0;
        LarkGid notesEach = 0;
        build(whole, QStringLiteral("whole.lkb"), &notesWhole);
        build(each, QStringLiteral("each.lkb"), &notesEach);
        // With different folder gids the two dumps could differ for reasons that have nothing to
        // do with the replacement.
        QCOMPARE(notesWhole, notesEach);
        const auto dumpOf = [](LarkDocument &doc) {
            return dump(doc, QStringLiteral("items")) + dump(doc, QStringLiteral("format_runs"))
                + dump(doc, QStringLiteral("item_folder_values"));
        };
        const QStringList before = dumpOf(whole);
        QCOMPARE(dumpOf(each), before);
        const ReplaceOutcome a = replaceInDocument(whole, target, find, replacement, {notesWhole});
        const ReplaceOutcome b =
            replaceInItems(each, each.model().itemsInOutlineOrder(false), target, find, replacement, {notesEach});
        QVERIFY(a.ok && b.ok);
        QCOMPARE(a.count, b.count);
        QCOMPARE(dumpOf(whole), dumpOf(each));
        if (a.count > 0) {
            // Two runs that both did nothing would also agree, so a counted change has to show in
            // the file.
            QVERIFY(dumpOf(whole) != before);
            QVERIFY(whole.performUndo());
            QVERIFY(each.performUndo());
            QCOMPARE(dumpOf(whole), before);
            QCOMPARE(dumpOf(each), before);
        }
    }

    void oneUndoTakesBackTheWholeRun()
    {
        QList<LarkGid> items;
        // Every fifth item has runs, at 0 and 12. "cat" starts at 14 in "item 5 of the cat list"
        // and later with longer numbers, so both runs lie before it and must not move.
        for (int i = 0; i < 500; ++i)
            items.append(addItem(QStringLiteral("item %1 of the cat list").arg(i), i % 5 == 0 ? QList<int>{0, 12} : QList<int>{}));
        const QStringList before = fileDump();
        const ReplaceOutcome outcome =
            replaceInItems(*m_doc, items, itemTextTarget(), QStringLiteral("cat"), QStringLiteral("doggy"), {});
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.count, 500);
        const QStringList after = fileDump();
        QVERIFY(after != before);
        // A single call has to take back all 500 texts.
        QVERIFY(m_doc->performUndo());
        QCOMPARE(fileDump(), before);
        // Item 5 is one of those with runs, so the model is checked for text and runs alike.
        QCOMPARE(textOf(items.at(5)), QStringLiteral("item 5 of the cat list"));
        QCOMPARE(runPositions(m_doc->model().item(items.at(5))->formatRuns), (QList<int>{0, 12}));
        // Undoing again takes back the undo itself, which brings the replacement back.
        QVERIFY(m_doc->performUndo());
        QCOMPARE(fileDump(), after);
        QCOMPARE(textOf(items.at(5)), QStringLiteral("item 5 of the doggy list"));
        QCOMPARE(runPositions(m_doc->model().item(items.at(5))->formatRuns), (QList<int>{0, 12}));
    }

    void refusedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("trigger");
        // The space after 7 limits this to item 7, the eighth of twelve, so others may already
        // have been written when it is refused. In SQLite ABORT takes back only the statement that
        // failed; the earlier ones have to be undone by the run itself.
        QTest::newRow("a text half-way") << "CREATE TEMP TRIGGER no_text BEFORE UPDATE ON items "
                                            "WHEN NEW.text LIKE 'item 7 %' BEGIN SELECT RAISE(ABORT, 'refused'); END";
        // Here the texts are accepted and the failure comes only with the runs.
        QTest::newRow("runs") << "CREATE TEMP TRIGGER no_runs BEFORE INSERT ON format_runs "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    }

    void refusedWriteChangesNothing()
    {
        QFETCH(QString, trigger);
        QList<LarkGid> items;
        // Position 9 is inside "cat", which starts at 7, so the longer word moves the run to 7 +
        // round(2 * 5 / 3) = 10 and the runs have to be written anew.
        for (int i = 0; i < 12; ++i)
            items.append(addItem(QStringLiteral("item %1 cat").arg(i), i % 3 == 0 ? QList<int>{9} : QList<int>{}));
        const QStringList before = fileDump();
        // Set up only after the items exist, since it would refuse the runs addItem saves. A TEMP
        // trigger belongs to one connection, so it is created through the document itself.
        QVERIFY(exec(*m_doc, trigger));
        const ReplaceOutcome outcome =
            replaceInItems(*m_doc, items, itemTextTarget(), QStringLiteral("cat"), QStringLiteral("doggy"), {});
        QVERIFY(!outcome.ok);
        QCOMPARE(fileDump(), before);
        // The model must go back as well, or it would show texts the file doesn't have.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(textOf(items.at(i)), QStringLiteral("item %1 cat").arg(i));
    }
};

QTEST_GUILESS_MAIN(TestReplaceItems)
#include "tst_replaceitems.moc"
