// Which rows an outline view keeps: the quick filter, the filter lines, the phone
// book's contact filter, the date filter of day and tickler views, and the day
// view's time slots and day sections.

#include "outlinefixture.h"
#include "model/foldervaluedetails.h"
#include "views/grid/larkoutlineview.h"

#include <QDate>
#include <QPair>
#include <QRect>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTime>
#include <QVariant>

namespace {

// The rows as text: "[F]" for a folder header, "[Jun 5]" for a day header,
// "@09:30" for a time-slot row, item texts otherwise ("_" for an empty one).
QString rowsText(const LarkOutlineView &view, const OutlineFixture &f, bool withSlots = true)
{
    // Walks the view row by row and turns each row id into one word or text, so a test can compare
    // a whole layout with a single string.
    QStringList out;
    for (int r = 0; r < view.rowCount(); ++r) {
        const LarkRowId id = view.rowId(r);
        // Folder headers and day headers share one row id, so only the row's kind tells them
        // apart. value(r) gives a default entry if the info list is shorter than the rows; at(r)
        // is reached only once the kind has proved the entry exists.
        if (id == kFolderHeaderRowId) {
            if (view.rowInfo().value(r).kind == RowKindDayHeader) {
                out.append(QStringLiteral("[%1]").arg(view.rowInfo().at(r).date.toString(QStringLiteral("MMM d"))));
                continue;
            }
            // value(r) yields a default id for a row without a folder, and a folder the model does
            // not know prints as "[?]" instead of being dereferenced.
            const LarkFolder *folder = f.model.folder(view.headerRowFolders().value(r));
            out.append(QStringLiteral("[%1]").arg(folder ? folder->name : QStringLiteral("?")));
        } else if (isSentinelRowId(id)) {
            // A slot's id is the base plus its minute of the day: base + 570 becomes 34200 seconds
            // after midnight, printed as "@09:30". With withSlots off the row adds nothing to the
            // text.
            if (withSlots)
                out.append(QStringLiteral("@") + QTime(0, 0).addSecs(int(id - kTimeSlotRowBase) * 60).toString("HH:mm"));
        } else if (const LarkNode *n = f.model.item(id)) {
            // Empty items print as "_" so that they stay visible in the joined text. An id the
            // model has no item for adds nothing at all.
            out.append(n->text.isEmpty() ? QStringLiteral("_") : n->text);
        }
    }
    // Rows are joined by one space, so a test can look for neighbouring rows with contains(), as
    // in "item child".
    return out.join(QLatin1Char(' '));
}

// "op|value|connector" lines joined by ";", each testing `folder` (0: the text).
QList<FilterLine> parseLines(const QString &spec, LarkGid folder, bool subItems = false)
{
    QList<FilterLine> lines;
    // Empty parts are dropped, so a stray ";" makes no line. A part such as "5|" is not empty and
    // does make one, with an empty value.
    for (const QString &part : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Empty fields are kept here, unlike above, because the position gives a field its
        // meaning. A value can hold neither "|" nor ";".
        const QStringList fields = part.split(QLatin1Char('|'));
        FilterLine line;
        line.folderGid = folder;
        line.op = fields.at(0).toInt();
        // value() tolerates missing fields: "0|x" has no third field, so the connector converts to
        // 0, which the tests use for "and"; 1 is "or".
        line.value = fields.value(1);
        line.connector = fields.value(2).toInt();
        line.extraFlag = subItems;
        lines.append(line);
    }
    return lines;
}

// Makes a fixture folder a date folder and returns its id. The name must be one given to the
// fixture, since the looked-up folder is written to without a check. Callers do this before they
// store values in the folder.
LarkGid dateFolder(OutlineFixture &f, const QString &name)
{
    const LarkGid g = f.folder.value(name);
    f.model.mutableFolder(g)->type = LarkFolder::Date;
    return g;
}

} // namespace

// Qt Test calls the private slots in the order declared here. A slot ending in _data fills the
// table for the test of the same name, which then runs once per table row. Each test builds its
// own fixture and views, so no state passes from one to the next.
class TestOutlineFilters : public QObject
{
    Q_OBJECT

private slots:
    void filterLine_data();
    void filterLine();
    void quickFilterKeepsFirstLetters();
    void notepadMatchKeepsAncestors();
    void phoneBookFiltersWholeContacts();
    void itemTimes_data();
    void itemTimes();
    void timeSlots();
    void dayRangeSections();
    void previousVisibleSibling();
    void dateFilter_data();
    void dateFilter();
    void timeRangeGesture_data();
    void timeRangeGesture();
    void keptTextsGiveTheFullBuildsRows_data();
    void keptTextsGiveTheFullBuildsRows();
    void keptTextsFollowEdits();
};

void TestOutlineFilters::filterLine_data()
{
    QTest::addColumn<int>("folderType"); // -1: the line tests the item's text
    // A QVariant column lets one table hold texts, numbers, booleans and, as an invalid variant,
    // no value at all.
    QTest::addColumn<QVariant>("value"); // the item's text, or its value in the folder
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("passes");

    QTest::newRow("contains, any case") << -1 << QVariant("aXb") << "0|x" << true;
    // Operator 42 never matches, so the pass can only come from the first line.
    QTest::newRow("or passes on the first line") << -1 << QVariant("aXb") << "0|x;42|x|1" << true;
    QTest::newRow("or tries the second") << -1 << QVariant("abc") << "0|zz;2|AB|1" << true;
    // Read strictly from left to right, (false and true) or true would pass. The expected result
    // is false: once an "and" line finds the result already false, the later "or" is not tried.
    QTest::newRow("false and fails at once, whatever or follows") << -1 << QVariant("abc")
                                                                  << "0|zz;0|a;0|b|1" << false;
    QTest::newRow("does not contain") << -1 << QVariant("abc") << "1|q" << true;
    QTest::newRow("equals") << -1 << QVariant("Abc") << "3|aBC" << true;
    QTest::newRow("not equal") << -1 << QVariant("Abc") << "4|abc" << false;
    QTest::newRow("is empty") << -1 << QVariant("") << "5|" << true;
    QTest::newRow("is not empty") << -1 << QVariant("") << "6|" << false;
    QTest::newRow("an unknown operator never matches") << -1 << QVariant("abc") << "42|abc" << false;
    // As text "10" sorts before "9", so this row and the next one fail if the values are compared
    // as strings.
    QTest::newRow("greater than compares numbers: 10 > 9") << int(LarkFolder::Number) << QVariant(10) << "7|9" << true;
    QTest::newRow("less than compares numbers") << int(LarkFolder::Number) << QVariant(10) << "8|9" << false;
    // "12.50" and "12.5" differ as text but are the same number.
    QTest::newRow("numbers equal as numbers") << int(LarkFolder::Number) << QVariant("12.50") << "3|12.5" << true;
    QTest::newRow("a value that is no number fails") << int(LarkFolder::Number) << QVariant("lots") << "7|5" << false;
    // "Not equal" would hold between the texts "10" and "ten". The expected failure shows that an
    // unreadable operand fails the line even under a negative operator.
    QTest::newRow("a typed value that is no number fails") << int(LarkFolder::Number) << QVariant(10) << "4|ten"
                                                           << false;
    QTest::newRow("dates compare as dates") << int(LarkFolder::Date) << QVariant("2026-06-05 09:00-10:00")
                                            << "7|2026-06-04" << true;
    // As text "2026-06-05" is greater than "2026-06", so a fallback to string comparison would
    // wrongly pass here.
    QTest::newRow("a date that does not read fails") << int(LarkFolder::Date) << QVariant("2026-06-05") << "7|2026-06"
                                                     << false;
    QTest::newRow("missing value is empty") << int(LarkFolder::Text) << QVariant() << "5|" << true;
    QTest::newRow("check true equals yes") << int(LarkFolder::Check) << QVariant(true) << "3|yes" << true;
    QTest::newRow("check 1") << int(LarkFolder::Check) << QVariant("1") << "3|yes" << true;
    QTest::newRow("check x") << int(LarkFolder::Check) << QVariant("x") << "3|yes" << true;
    QTest::newRow("check Checked") << int(LarkFolder::Check) << QVariant("Checked") << "3|yes" << true;
    QTest::newRow("check no") << int(LarkFolder::Check) << QVariant("no") << "3|yes" << false;
    QTest::newRow("check empty") << int(LarkFolder::Check) << QVariant() << "3|yes" << false;
    QTest::newRow("check not equal") << int(LarkFolder::Check) << QVariant(false) << "4|yes" << true;
    // The text "true" does contain a "t", so this row shows that a check value is not searched as
    // text.
    QTest::newRow("check contains never matches") << int(LarkFolder::Check) << QVariant(true) << "0|t" << false;
    QTest::newRow("check is not empty") << int(LarkFolder::Check) << QVariant("y") << "6|" << true;
}

void TestOutlineFilters::filterLine()
{
    QFETCH(int, folderType);
    QFETCH(QVariant, value);
    QFETCH(QString, lines);
    QFETCH(bool, passes);
    // "item" is not the first item, which a view leaves out while it is empty.
    OutlineFixture f("first\nitem\n", {"F"});
    const LarkGid folder = f.folder["F"];
    // The ids are looked up by the texts the fixture was built from. They must be fetched by those
    // names even though the item's text is replaced below.
    const LarkGid item = f.gid["item"];
    if (folderType < 0) {
        f.model.mutableItem(item)->text = value.toString();
    } else {
        f.model.mutableFolder(folder)->type = quint8(folderType);
        // An invalid variant leaves the folder value unset, which is how the "missing value" and
        // "check empty" rows get their case.
        if (value.isValid())
            f.model.setFolderValue(item, folder, value);
    }
    LarkOutlineView view;
    view.setModel(&f.model);
    // No view folders together with setShowAllWithoutFolder(true) shows the whole outline, so the
    // item can be missing only because the filter removed it.
    view.setViewFolders({});
    view.setShowAllWithoutFolder(true);
    view.setFilterCriteria(parseLines(lines, folderType < 0 ? 0 : folder), true);
    // The predicate and the built rows are checked separately: a line may be judged correctly and
    // still not be applied when the rows are built, or the other way round.
    QCOMPARE(view.matchesFilterLines(item), passes);
    bool shown = false;
    for (int r = 0; r < view.rowCount(); ++r)
        shown = shown || view.rowId(r) == item;
    QCOMPARE(shown, passes);
}

void TestOutlineFilters::quickFilterKeepsFirstLetters()
{
    OutlineFixture f("apple\nBanana\ncherry\n_\ndate\n", {"F1", "F2"});
    // The blank item goes into neither folder, and F2 gets no items, so its header stands over an
    // empty section from the start.
    for (const char *t : {"apple", "Banana", "cherry", "date"})
        f.model.appendTliItem(f.folder["F1"], f.gid[QLatin1String(t)]);
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({f.folder["F1"], f.folder["F2"]});
    // Each letter stands for a possible first letter, so "abc" keeps apple, Banana and cherry,
    // though none of them contains "abc". The view hands the text back in upper case.
    view.setQuickFilterText(QStringLiteral("abc"));
    QCOMPARE(view.quickFilterText(), QStringLiteral("ABC"));
    // Headers stay, even over a section the filter emptied.
    QCOMPARE(rowsText(view, f), QString("[F1] apple Banana cherry [F2]"));
    view.setQuickFilterText(QString());
    QCOMPARE(rowsText(view, f), QString("[F1] apple Banana cherry date [F2]"));
}

void TestOutlineFilters::notepadMatchKeepsAncestors()
{
    OutlineFixture f("A\n  A1\n    A1a\n      x\n    A1b\nB\n  B1\n", {"F1", "F2"});
    // Only the two roots are put in folders. Their descendants appear because the view shows an
    // item's subtree below it.
    f.model.appendTliItem(f.folder["F1"], f.gid["A"]);
    f.model.appendTliItem(f.folder["F2"], f.gid["B"]);
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({f.folder["F1"], f.folder["F2"]});
    // Contains ignores case, so "a1A" matches just the item A1a. Its child x does not contain the
    // text, and a match does not bring its children along.
    view.setFilterCriteria(parseLines("0|a1A", 0), true);
    // The match brings its ancestors, not its children; F2 has no match and goes.
    QCOMPARE(rowsText(view, f), QString("[F1] A A1 A1a"));
    QVERIFY(view.filteredMark());
    view.clearFilters();
    QCOMPARE(rowsText(view, f), QString("[F1] A A1 A1a x A1b [F2] B B1"));
    // Match any: every line is joined by or.
    view.setFilterCriteria(parseLines("0|x;0|b1", 0), false);
    QCOMPARE(rowsText(view, f), QString("[F1] A A1 A1a x [F2] B B1"));
}

void TestOutlineFilters::phoneBookFiltersWholeContacts()
{
    OutlineFixture f("beta\n  beta phone\nAlpha\n  Alpha home\n  Alpha work\nalpha\nzed\n", {"Phone", "Notes", "Empty"});
    const LarkGid phone = f.folder["Phone"];
    // For beta and Alpha the number sits on a child, not on the contact itself, so the view has to
    // climb to the contact to list it. "Alpha work" has no number and can appear only as part of
    // its contact.
    for (const char *t : {"beta phone", "Alpha home", "alpha", "zed"})
        f.model.setFolderValue(f.gid[QLatin1String(t)], phone, QStringLiteral("555"));
    f.model.setFolderValue(f.gid["Alpha work"], f.folder["Notes"], QStringLiteral("the secret door"));
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlinePhonebook);
    view.setViewFolders({phone, f.folder["Empty"]});
    // "A" is also found in beta, so only zed drops out. "Alpha" and "alpha" are equal as sort keys
    // and keep their outline order.
    view.setFilterCriteria(parseLines("0|A", 0), true);
    // Regrouped by contact and sorted by the contact's text; equal keys keep
    // their order, and an empty section keeps its header.
    QCOMPARE(rowsText(view, f), QString("[Phone] Alpha Alpha home Alpha work alpha beta beta phone [Empty]"));

    // A contact that fails passes through its note when the line searches below it.
    view.setFilterCriteria(parseLines("0|secret", f.folder["Notes"], false), true);
    QCOMPARE(rowsText(view, f), QString("[Phone] [Empty]"));
    view.setFilterCriteria(parseLines("0|secret", f.folder["Notes"], true), true);
    QCOMPARE(rowsText(view, f), QString("[Phone] Alpha Alpha home Alpha work [Empty]"));

    // The matching contacts are kept until a filter setter clears them.
    f.model.mutableItem(f.gid["Alpha work"])->folderValues.clear();
    view.refresh();
    QCOMPARE(rowsText(view, f), QString("[Phone] Alpha Alpha home Alpha work [Empty]"));
    // Dropping the kept set makes the next refresh test the contacts again, and now none of them
    // has the note. Code that edits values under such a filter relies on this call for up-to-date
    // rows.
    view.invalidateMatchingContacts(false);
    view.refresh();
    QCOMPARE(rowsText(view, f), QString("[Phone] [Empty]"));

    // The index tabs' predicate is asked about contacts, not their rows.
    QSet<LarkGid> asked;
    view.setPredicateFilter([&](LarkGid g) {
        asked.insert(g);
        return f.model.item(g)->text.startsWith(QLatin1Char('z'));
    });
    QCOMPARE(rowsText(view, f), QString("[Phone] zed [Empty]"));
    QVERIFY(!asked.contains(f.gid["beta phone"]));
}

void TestOutlineFilters::itemTimes_data()
{
    // Times are minutes after midnight: 09:30 is 9 * 60 + 30 = 570 and 10:15 is 615. A missing
    // start or end is -1, while the sort value becomes 99999, above any real minute, so untimed
    // items sort last.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("sort");
    QTest::newRow("date, start and end") << "2026-03-05 09:30-10:15" << 0 << 570 << 615 << 570;
    QTest::newRow("date only") << "2026-03-05" << 0 << -1 << -1 << 99999;
    QTest::newRow("T between date and time") << "2026-03-05T07:05" << 0 << 425 << -1 << 425;
    // A start slot in the details wins over the text: slot 1 gives minute 0 although the text says
    // 09:30. Slots count from 1, so 0 can mean that none is set.
    QTest::newRow("details slot 1 is midnight") << "2026-03-05 09:30" << 1 << 0 << -1 << 0;
    // A slot beyond the day is passed over, and the 09:30 in the text counts again.
    QTest::newRow("details slot past the day") << "2026-03-05 09:30" << 289 << 570 << -1 << 570;
    // PM adds twelve hours: 14 * 60 + 30 = 870. The row with 12:15 AM checks the opposite case,
    // where 12 must count as hour 0 and give 15.
    QTest::newRow("month/day/year afternoon") << "3/5/2026 2:30 PM" << 0 << 870 << -1 << 870;
    QTest::newRow("two-digit hour in the evening") << "10/15/2026 10:30 PM" << 0 << 1350 << -1 << 1350;
    QTest::newRow("a quarter past midnight") << "12/01/2026 12:15 AM" << 0 << 15 << -1 << 15;
    QTest::newRow("no time in a long text") << "2026-03-05 lunch" << 0 << -1 << -1 << 99999;
    QTest::newRow("no date at all") << "sometime" << 0 << -1 << -1 << 99999;
}

void TestOutlineFilters::itemTimes()
{
    QFETCH(QString, value);
    QFETCH(int, startSlot);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, sort);
    OutlineFixture f("appointment\nother\n", {"Day"});
    const LarkGid day = dateFolder(f, "Day");
    const LarkGid item = f.gid["appointment"];
    f.model.setFolderValue(item, day, value);
    // Details are stored only for rows that name a slot, so the other rows test the text alone.
    if (startSlot) {
        FolderValueDetails details;
        details.start_time = startSlot;
        f.model.setFolderValueDetails(item, day, details);
    }
    LarkOutlineView view;
    view.setModel(&f.model);
    // The folder is passed to each call, so the view needs no view folders or built rows for these
    // answers.
    QCOMPARE(view.itemStartMinute(item, day), start);
    QCOMPARE(view.itemEndMinute(item, day), end);
    QCOMPARE(view.itemSortMinute(item, day), sort);
    // An item with no value in the folder sorts like an untimed one.
    QCOMPARE(view.itemSortMinute(f.gid["other"], day), 99999);
}

void TestOutlineFilters::timeSlots()
{
    OutlineFixture f("early\nlate\nnine\n_\n_\nnoon\n  detail\nuntimed\n", {"Day"});
    const LarkGid day = dateFolder(f, "Day");
    // Runs parallel to the values below: entry i of one list belongs to entry i of the other.
    const QStringList texts = {"early", "late", "nine", "noon", "untimed"};
    const QStringList values = {"2026-06-05 07:15", "2026-06-05 08:40", "2026-06-05 09:00", "2026-06-05 12:00",
                                "2026-06-05"};
    for (int i = 0; i < texts.size(); ++i)
        f.model.setFolderValue(f.gid[texts.at(i)], day, values.at(i));
    QList<LarkGid> blankItems;
    // The fixture's keys for blank items begin with "_". Sorting the ids makes first() and last()
    // name fixed items, whatever order the map is walked in.
    for (auto it = f.gid.cbegin(); it != f.gid.cend(); ++it)
        if (it.key().startsWith(QLatin1Char('_')))
            blankItems.append(it.value());
    std::sort(blankItems.begin(), blankItems.end());
    for (LarkGid g : blankItems)
        f.model.setFolderValue(g, day, QStringLiteral("2026-06-05 09:00"));

    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlineDay);
    // The slots run from 08:00 in steps of 30 minutes up to 23:30. An item takes the place of the
    // slot its start falls in, so 08:40 replaces the one at 08:30.
    view.setStartOfDayHour(8);
    view.setSlotMinutes(30);
    view.setViewFolders({day});
    view.setViewDate(QDate(2026, 6, 5));
    const QString rows = rowsText(view, f);
    // 07:15 comes before the first slot; 08:40 takes the 08:30 slot's place; of
    // the blanks at 09:00 none stays beside an item with text.
    QVERIFY2(rows.startsWith("[Day] early @08:00 late nine @09:30 @10:00"), qPrintable(rows));
    // The child follows its timed parent directly, and the slots go on after both.
    QVERIFY2(rows.contains("@11:30 noon detail @12:30"), qPrintable(rows));
    QVERIFY2(rows.endsWith("@23:30 untimed"), qPrintable(rows));
    QVERIFY(!rows.contains("_"));
    QVERIFY(!rows.contains("@08:30") && !rows.contains("@12:00"));

    // The one the user works with stays.
    view.setCurrentItem(blankItems.first());
    view.refresh();
    QVERIFY2(rowsText(view, f).contains("late nine _ @09:30"), qPrintable(rowsText(view, f)));
    // Building rows changes nothing in the model.
    QCOMPARE(f.model.item(blankItems.last())->text, QString());
    QVERIFY(f.model.item(blankItems.last()));
}

void TestOutlineFilters::dayRangeSections()
{
    OutlineFixture f("before\n  child\nmiddle\nafter\n", {"Day"});
    const LarkGid day = dateFolder(f, "Day");
    f.model.setFolderValue(f.gid["before"], day, QStringLiteral("2026-06-04"));
    FolderValueDetails threeDays;
    // The count is of extra days after the first: June 4 with 2 covers June 4, 5 and 6. Seen from
    // June 5 on, the item shows on the first two days of the range.
    threeDays.multi_days = 2;
    f.model.setFolderValueDetails(f.gid["before"], day, threeDays);
    // The child has a date of its own inside the range, so it could be listed twice on June 5,
    // once by itself and once under its parent. The expected rows have it once.
    f.model.setFolderValue(f.gid["child"], day, QStringLiteral("2026-06-05"));
    f.model.setFolderValue(f.gid["middle"], day, QStringLiteral("2026-06-06 10:00"));
    f.model.setFolderValue(f.gid["after"], day, QStringLiteral("2026-06-09"));
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(OutlineDay);
    view.setViewFolders({day});
    // The range includes both ends. "after", on June 9, lies outside it. No slot rows appear in
    // the expected text although slots are printed, so a range of days is shown without them.
    view.setViewDateRange(QDate(2026, 6, 5), QDate(2026, 6, 7));
    // A header per day, empty days included; the child shows under its parent.
    // Timed items come first on their day.
    QCOMPARE(rowsText(view, f), QString("[Jun 5] before child [Jun 6] middle before child [Jun 7]"));
    QCOMPARE(view.rowKind(0), int(RowKindDayHeader));
}

void TestOutlineFilters::previousVisibleSibling()
{
    OutlineFixture f("A\n  A1\n    A1a\n  A2\nB\n");
    // The list is written by hand in the shape a view would have, with a header at index 0, so the
    // search is tested without a view.
    const QList<LarkRowId> rows = {kFolderHeaderRowId, f.gid["A"], f.gid["A1"], f.gid["A1a"], f.gid["A2"], f.gid["B"]};
    RowNeighbour n = findVisiblePreviousSibling(rows, f.gid["A1"], &f.model);
    QCOMPARE(n.relation, int(RowNeighbour::Parent));
    QCOMPARE(n.gid, f.gid["A"]);
    // The row is that of the item asked about, not of the neighbour found: A1 is at index 2, its
    // parent A at index 1.
    QCOMPARE(n.row, 2);
    n = findVisiblePreviousSibling(rows, f.gid["A2"], &f.model); // passes over the deeper A1a
    QCOMPARE(n.relation, int(RowNeighbour::PreviousSibling));
    QCOMPARE(n.gid, f.gid["A1"]);
    n = findVisiblePreviousSibling(rows, f.gid["A"], &f.model); // the header stops the walk
    QCOMPARE(n.relation, int(RowNeighbour::None));
    // An id that is not in the list gives row -1.
    QCOMPARE(findVisiblePreviousSibling(rows, 9999, &f.model).row, -1);
}

void TestOutlineFilters::dateFilter_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("details"); // "multi=2,advance=3,carry=31,weekly"
    QTest::addColumn<QString>("done");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to"); // invalid: a single day
    QTest::addColumn<bool>("shown");
    const QDate jun5(2026, 6, 5);
    const int day = OutlineDay, tickler = OutlineTickler;
    // June 3 plus 2 extra days reaches June 5; the next row, with 1, ends on June 4.
    QTest::newRow("span reaches the day") << day << "2026-06-03" << "multi=2" << "" << jun5 << QDate() << true;
    QTest::newRow("span ends before it") << day << "2026-06-03" << "multi=1" << "" << jun5 << QDate() << false;
    QTest::newRow("month/day/year") << day << "6/5/2026" << "" << "" << jun5 << QDate() << true;
    QTest::newRow("with leading zeros") << day << "06/05/2026" << "" << "" << jun5 << QDate() << true;
    QTest::newRow("date and times") << day << "2026-06-05 09:00-10:00" << "" << "" << jun5 << QDate() << true;
    QTest::newRow("no date") << day << "next week" << "" << "" << jun5 << QDate() << false;
    // June 1 and June 8, 2026 are both Mondays, so the weekly rule brings the item back a week
    // later. The next row asks for a range starting on that same Monday and gets nothing: repeats
    // count only for a single day.
    QTest::newRow("weekly on a later week") << day << "2026-06-01" << "weekly" << "" << QDate(2026, 6, 8) << QDate()
                                            << true;
    QTest::newRow("weekly, not in a range") << day << "2026-06-01" << "weekly" << "" << QDate(2026, 6, 8)
                                            << QDate(2026, 6, 9) << false;
    QTest::newRow("range holds the date") << day << "2026-06-09" << "" << "" << QDate(2026, 6, 8)
                                          << QDate(2026, 6, 9) << true;
    // The warning opens 3 days early: 10 - 3 = June 7 is the first day shown, June 6 is too soon.
    QTest::newRow("advance warning from") << tickler << "2026-06-10" << "advance=3" << "" << QDate(2026, 6, 7)
                                          << QDate() << true;
    QTest::newRow("advance warning not before") << tickler << "2026-06-10" << "advance=3" << ""
                                                << QDate(2026, 6, 6) << QDate() << false;
    // Carrying adds days after the date: 10 + 2 = June 12 is the last day shown.
    QTest::newRow("carried forward") << tickler << "2026-06-10" << "carry=2" << "" << QDate(2026, 6, 12) << QDate()
                                     << true;
    QTest::newRow("carried no further") << tickler << "2026-06-10" << "carry=2" << "" << QDate(2026, 6, 13)
                                        << QDate() << false;
    // A carry of 31 is not counted in days: the item still shows on September 30, long past July
    // 11, because nothing marks it done.
    QTest::newRow("until done, not done") << tickler << "2026-06-10" << "carry=31,advance=3" << ""
                                          << QDate(2026, 9, 30) << QDate() << true;
    QTest::newRow("until done, from the warning") << tickler << "2026-06-10" << "carry=31,advance=3" << ""
                                                  << QDate(2026, 6, 7) << QDate() << true;
    QTest::newRow("until done, before the warning") << tickler << "2026-06-10" << "carry=31,advance=3" << ""
                                                    << QDate(2026, 6, 6) << QDate() << false;
    // The done date ends the carrying and is itself excluded: done on June 20, the item last shows
    // on June 19.
    QTest::newRow("done: up to the day before") << tickler << "2026-06-10" << "carry=31" << "2026-06-20"
                                                << QDate(2026, 6, 19) << QDate() << true;
    QTest::newRow("done: not on the day") << tickler << "2026-06-10" << "carry=31" << "2026-06-20"
                                          << QDate(2026, 6, 20) << QDate() << false;
    // A done value that cannot be read as a date does not end the carrying.
    QTest::newRow("done that is no date") << tickler << "2026-06-10" << "carry=31" << "soon" << QDate(2026, 7, 1)
                                          << QDate() << true;
}

void TestOutlineFilters::dateFilter()
{
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(QString, details);
    QFETCH(QString, done);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, shown);
    OutlineFixture f("parent\n  item\n    child\n", {"Due"});
    const LarkGid due = dateFolder(f, "Due");
    const LarkGid item = f.gid["item"];
    f.model.setFolderValue(item, due, value);
    FolderValueDetails d;
    // Takes the details column apart, so "carry=31,advance=3" sets two fields. "weekly" has no
    // "=", so its branch must not read a second part.
    for (const QString &part : details.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList kv = part.split(QLatin1Char('='));
        if (kv.at(0) == "multi")
            d.multi_days = kv.at(1).toInt();
        else if (kv.at(0) == "advance")
            d.advance_warning = kv.at(1).toInt();
        else if (kv.at(0) == "carry")
            d.carry_forward = kv.at(1).toInt();
        else if (kv.at(0) == "weekly") {
            d.recurring_type = FolderValueDetails::Weekly;
            // The pattern has one bit per weekday, Monday lowest. dayOfWeek() gives 1 for Monday,
            // June 1, so the bit is 1 << 0.
            d.recurring_pattern = 1 << (QDate(2026, 6, 1).dayOfWeek() - 1);
        }
    }
    f.model.setFolderValueDetails(item, due, d);
    if (!done.isEmpty())
        f.model.setFolderValue(item, 1, done); // the Done folder
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setOutlineMode(LarkOutlineMode(mode));
    view.setViewFolders({due});
    // An invalid end date selects the single-day view, which follows other rules than a range, as
    // the weekly rows show.
    if (to.isValid())
        view.setViewDateRange(from, to);
    else
        view.setViewDate(from);
    const QString rows = rowsText(view, f, false);
    // A match brings its subtree; its parent, undated, stays out.
    QVERIFY2(rows.contains("item child") == shown, qPrintable(rows));
    QVERIFY2(!rows.contains("parent"), qPrintable(rows));
}

void TestOutlineFilters::timeRangeGesture_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // -1: a single slot
    QTest::newRow("click") << 540 << 540 << 540 << -1;
    // The end is the end of the last slot touched, not its start: 600 + 30 = 630.
    QTest::newRow("drag over three slots") << 540 << 600 << 540 << 630;
    // 1410 + 30 would be 1440, which is already the next day, so the end is held at 1439, or
    // 23:59.
    QTest::newRow("drag onto the last slot") << 540 << 1410 << 540 << 1439;
}

void TestOutlineFilters::timeRangeGesture()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, start);
    QFETCH(int, end);
    OutlineFixture f("meeting\n", {"Day"});
    const LarkGid day = dateFolder(f, "Day");
    // The item has no time, so it takes no slot's place and every slot the table names keeps its
    // own row.
    f.model.setFolderValue(f.gid["meeting"], day, QStringLiteral("2026-06-05"));
    LarkOutlineView view;
    // Tall enough to show the 32 slots from 08:00 to 23:30 at once. slotPoint() looks only inside
    // the widget and does not scroll.
    view.resize(400, 3000);
    view.setModel(&f.model);
    view.setOutlineMode(OutlineDay);
    view.setStartOfDayHour(8);
    view.setSlotMinutes(30);
    view.setViewFolders({day});
    view.setViewDate(QDate(2026, 6, 5));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Where the user sees the slot's row.
    const auto slotPoint = [&view](int minute) {
        // Scans down to the first pixel whose row is the wanted slot, then goes 2 pixels further
        // so that the press lands inside the row and not on its edge. The point (-1, -1) means no
        // such row was found, which the test checks before it presses.
        for (int y = 0; y < view.height(); ++y) {
            const int r = view.rowAt(y);
            if (r >= 0 && view.rowId(r) == timeSlotRowId(minute))
                return QPoint(view.width() / 2, y + 2);
        }
        return QPoint(-1, -1);
    };
    // Saves a picture of the view only when the environment names a folder; a normal run writes
    // nothing.
    if (const QString folder = qEnvironmentVariable("LARK_SHOT_DIR"); !folder.isEmpty())
        view.grab(QRect(0, 0, 400, 700)).save(folder + QStringLiteral("/dayview-slots.png"));
    const QPoint a = slotPoint(from), b = slotPoint(to);
    QVERIFY(a.y() >= 0 && b.y() >= 0);
    // The spies must be connected before the press, or signals sent during the gesture would be
    // missed.
    QSignalSpy single(&view, &LarkOutlineView::requestInsertAtTimeSlot);
    QSignalSpy range(&view, &LarkOutlineView::requestInsertAtTimeRange);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, a);
    if (b != a) {
        // Built by hand so that the move reports the left button as held, which makes it a drag.
        // sendEvent() delivers it at once, before the release below.
        QMouseEvent move(QEvent::MouseMove, QPointF(b), QPointF(view.mapToGlobal(b)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, b);
    // A press and release on one slot must ask for a single insertion and must not also send a
    // range.
    if (end < 0) {
        QCOMPARE(single.count(), 1);
        QCOMPARE(single.first().at(0).toInt(), start);
        QCOMPARE(range.count(), 0);
    } else {
        QCOMPARE(range.count(), 1);
        QCOMPARE(range.first().at(0).toInt(), start);
        QCOMPARE(range.first().at(1).toInt(), end);
    }
}

namespace {

// The rows of a view of the whole outline under the lines, built both ways.
QPair<QString, QString> bothWays(OutlineFixture &f, const QList<FilterLine> &lines, bool matchAll)
{
    // Builds the same filtered rows in two fresh views: first uses the kept texts, second does
    // without them. Any difference between the two strings is an error in one of the ways, not in
    // the data.
    QPair<QString, QString> out;
    for (bool kept : {true, false}) {
        LarkOutlineView view;
        // The way of building is chosen before the view gets a model or a filter, so no rows are
        // built the other way first.
        view.setFilterTextsUsed(kept);
        view.setModel(&f.model);
        view.setViewFolders({});
        view.setShowAllWithoutFolder(true);
        view.setFilterCriteria(lines, matchAll);
        (kept ? out.first : out.second) = rowsText(view, f);
    }
    return out;
}

} // namespace

void TestOutlineFilters::keptTextsGiveTheFullBuildsRows_data()
{
    QTest::addColumn<QString>("collapsed"); // an item shown collapsed, or none
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("matchAll");
    QTest::addColumn<QString>("rows");

    QTest::newRow("a deep match keeps its ancestors") << "" << "0|A1A" << true << "A A1 A1a";
    // A1, A1a, "x a1" and A1b all match. A and A1 are ancestors of several matches, yet each is
    // listed once, in outline order.
    QTest::newRow("matches under one parent list it once") << "" << "0|a1" << true << "A A1 A1a x a1 A1b";
    // The only match lies below the collapsed A1. Since it cannot be shown, it does not bring its
    // ancestors either, and the result is empty.
    QTest::newRow("a collapsed item hides a match below it") << "A1" << "0|x a1" << true << "";
    // Here A1 itself matches, so it shows with its parent A, while the matches below it stay
    // hidden.
    QTest::newRow("a collapsed match still shows") << "A1" << "0|a1" << true << "A A1";
    QTest::newRow("false and fails at once, whatever or follows") << "" << "0|zz;0|a;0|b|1" << true << "";
    QTest::newRow("or adds matches") << "" << "0|x a;0|b1" << false << "A A1 A1a x a1 B B1";
    QTest::newRow("and narrows") << "" << "0|a;0|1b" << true << "A A1 A1b";
    QTest::newRow("does not contain") << "" << "1|a" << true << "first B B1 \u00e9t\u00e9";
    QTest::newRow("begins with") << "" << "2|b" << true << "B B1";
    QTest::newRow("is empty matches nothing here") << "" << "5|" << true << "";
    // Case is ignored, so "B" equals "b" and is not greater; it shows only as the parent of B1. "x
    // a1" is greater and brings A, A1 and A1a, while A1b sorts before "b" and is the one row of
    // that branch left out.
    QTest::newRow("greater compares text") << "" << "7|b" << true << "first A A1 A1a x a1 B B1 \u00e9t\u00e9";
    QTest::newRow("an unknown operator never matches") << "" << "42|a" << true << "";
    QTest::newRow("an empty contains keeps all") << "" << "0|" << true << "first A A1 A1a x a1 A1b B B1 \u00e9t\u00e9";
    // Needs Unicode case rules: folding only A to Z would leave the accented letters unequal.
    QTest::newRow("upper case past ASCII") << "" << "0|\u00c9T\u00c9" << true << "B B1 \u00e9t\u00e9";
}

void TestOutlineFilters::keptTextsGiveTheFullBuildsRows()
{
    QFETCH(QString, collapsed);
    QFETCH(QString, lines);
    QFETCH(bool, matchAll);
    QFETCH(QString, rows);
    OutlineFixture f(QString::fromUtf8("first\nA\n  A1\n    A1a\n      x a1\n    A1b\nB\n  B1\n    \u00e9t\u00e9\n"));
    // The flag is set before the views are built, so both of them start from the collapsed
    // outline.
    if (!collapsed.isEmpty())
        f.model.mutableItem(f.gid[collapsed])->collapsed = true;
    const auto [kept, full] = bothWays(f, parseLines(lines, 0), matchAll);
    // The full build is compared first. If it fails, the expected rows or the filter rules are in
    // question; if only the second check fails, the kept texts are.
    QCOMPARE(full, rows);
    QCOMPARE(kept, rows);
}

void TestOutlineFilters::keptTextsFollowEdits()
{
    // One view filtered all along, checked after each edit against a view
    // built afresh the long way.
    OutlineFixture f("first\nalpha\n  beta\n  gamma\ndelta\n");
    const QList<FilterLine> lines = parseLines("0|ta", 0);
    LarkOutlineView view;
    view.setModel(&f.model);
    view.setViewFolders({});
    view.setShowAllWithoutFolder(true);
    // "ta" is in beta and delta; alpha shows only as the parent of beta.
    view.setFilterCriteria(lines, true);
    QCOMPARE(rowsText(view, f), QString("alpha beta delta"));

    // A text written: only its shard of the table changed.
    f.model.mutableItem(f.gid["gamma"])->text = QStringLiteral("GAMMA TAIL");
    f.model.mutableItem(f.gid["delta"])->text = QStringLiteral("d");
    // The texts were written straight into the model, so the view is told which items changed
    // before its rows are read.
    view.refreshItems({f.gid["gamma"], f.gid["delta"]});
    QCOMPARE(rowsText(view, f), QString("alpha beta GAMMA TAIL"));
    QCOMPARE(rowsText(view, f), bothWays(f, lines, true).second);

    // An item added: the outline's positions move.
    const LarkGid added = f.model.createChildItem(f.gid["delta"], QStringLiteral("vista"));
    view.refreshItems({added, f.gid["delta"]});
    QCOMPARE(rowsText(view, f), QString("alpha beta GAMMA TAIL d vista"));
    QCOMPARE(rowsText(view, f), bothWays(f, lines, true).second);

    // Switched off: the whole outline again.
    view.clearFilters();
    QCOMPARE(rowsText(view, f), QString("first alpha beta GAMMA TAIL d vista"));
}

// Supplies main() with an application object, which the widgets here need. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestOutlineFilters)
#include "tst_outlinefilters.moc"
