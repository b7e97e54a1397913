// Day and tickler views build their rows from a kept index of dates. Whatever
// the dates, the edits since the last build and the outline's shape, the rows
// must be the ones a build that tests every item gives.

#include "outlinefixture.h"
#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "views/grid/larkoutlineview.h"

#include <QDate>
#include <QTest>

namespace {

QStringList rowTexts(const LarkOutlineView &view, const LarkModel &model)
{
    QStringList out;
    for (int r = 0; r < view.rowCount(); ++r) {
        const LarkRowId id = view.rowId(r);
        if (id == kFolderHeaderRowId)
            out.append(QStringLiteral("[%1]").arg(view.headerRowFolders().value(r)));
        else if (isSentinelRowId(id))
            out.append(QStringLiteral("@%1").arg(id - kTimeSlotRowBase));
        else if (const LarkNode *n = model.item(id))
            out.append(n->text + (view.rowInfo().value(r).contextOnly ? QStringLiteral("~") : QString()));
    }
    return out;
}

struct DatedOutline
{
    OutlineFixture f{QStringLiteral("a\n  a1\n    a11\n  a2\nb\n  b1\nc\nd\n  d1\n    d11\ne\nplain\n  p1\n"),
                     {QStringLiteral("T1"), QStringLiteral("T2")}};
    LarkGid t1 = 0;
    LarkGid t2 = 0;

    DatedOutline()
    {
        t1 = f.folder.value("T1");
        t2 = f.folder.value("T2");
        for (LarkGid g : {t1, t2})
            f.model.mutableFolder(g)->type = LarkFolder::Date;
        date("a", t1, "2026-06-05");
        date("a1", t1, "2026-06-06 09:00-10:00");
        date("a2", t2, "2026-06-07"); // below an item of the other folder
        date("b", t2, "2026-06-10", [](FolderValueDetails &d) { d.advance_warning = 3; });
        date("b1", t1, "6/3/2026", [](FolderValueDetails &d) { d.carry_forward = 2; });
        date("c", t1, "2026-06-01", [](FolderValueDetails &d) {
            d.recurring_type = FolderValueDetails::Weekly;
            d.recurring_pattern = 1 << (QDate(2026, 6, 1).dayOfWeek() - 1);
        });
        date("d", t1, "2026-06-05", [](FolderValueDetails &d) { d.multi_days = 2; });
        date("d1", t1, "2026-06-06");
        date("e", t2, "2026-06-04", [](FolderValueDetails &d) {
            d.carry_forward = FolderValueDetails::CarryForwardUntilDone;
        });
        date("p1", t2, "not a date");
        f.model.mutableItem(f.gid["d"])->collapsed = true;
    }
    void date(const char *item, LarkGid folder, const QString &value,
              const std::function<void(FolderValueDetails &)> &details = {})
    {
        const LarkGid g = f.gid.value(QString::fromLatin1(item));
        f.model.setFolderValue(g, folder, value);
        FolderValueDetails d;
        if (details)
            details(d);
        f.model.setFolderValueDetails(g, folder, d);
    }
};

} // namespace

class TestOutlineDateIndex : public QObject
{
    Q_OBJECT

private slots:
    void sameRowsAsFullBuild_data();
    void sameRowsAsFullBuild();
    void equalTimesFollowTheFolderList();
};

void TestOutlineDateIndex::sameRowsAsFullBuild_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("bothFolders");
    QTest::newRow("day view") << int(OutlineDay) << false;
    QTest::newRow("tickler of one folder") << int(OutlineTickler) << false;
    QTest::newRow("tickler of two folders") << int(OutlineTickler) << true;
    QTest::newRow("day view of two folders") << int(OutlineDay) << true;
}

void TestOutlineDateIndex::sameRowsAsFullBuild()
{
    QFETCH(int, mode);
    QFETCH(bool, bothFolders);
    DatedOutline o;
    LarkModel &model = o.f.model;
    const QList<LarkGid> folders = bothFolders ? QList<LarkGid>{o.t1, o.t2} : QList<LarkGid>{o.t1};
    const auto makeView = [&](LarkOutlineView &view, bool indexed) {
        view.setDateIndexUsed(indexed);
        view.setModel(&model);
        view.setOutlineMode(LarkOutlineMode(mode));
        view.setViewFolders(folders);
    };
    // The indexed view lives through every date and edit, so its index is
    // renewed from what changed; the other one tests every item each time.
    LarkOutlineView indexed;
    makeView(indexed, true);
    const auto compareOverJune = [&](const char *stage) {
        for (int day = 1; day <= 16; ++day) {
            const QDate date(2026, 6, day);
            LarkOutlineView full;
            makeView(full, false);
            full.setViewDate(date);
            full.refresh();
            indexed.setViewDate(date);
            indexed.refresh();
            QCOMPARE(rowTexts(indexed, model), rowTexts(full, model));
            if (day == 7)
                QVERIFY2(rowTexts(indexed, model).size() > 1, stage);
        }
    };
    compareOverJune("as built");

    // A moved date, a new dated item, a Done date, a collapse and a removal.
    o.date("b1", o.t1, "2026-06-12");
    const LarkGid added = model.appendTopLevelItem(QStringLiteral("added"), 1);
    o.f.gid.insert(QStringLiteral("added"), added);
    o.date("added", o.t1, "2026-06-07 14:00");
    model.setFolderValue(o.f.gid["e"], 1, QStringLiteral("2026-06-09"));
    model.mutableItem(o.f.gid["a1"])->collapsed = true;
    compareOverJune("after edits");
    model.removeItem(o.f.gid["d1"]);
    model.mutableItem(o.f.gid["a1"])->collapsed = false;
    model.mutableItem(o.f.gid["d"])->collapsed = false;
    compareOverJune("after a removal");
}

// Items of the day at the same minute keep the order of the folder's
// top-level list, read from the list the index keeps while it is the
// model's, and from the model's once the list was written.
void TestOutlineDateIndex::equalTimesFollowTheFolderList()
{
    OutlineFixture f(QStringLiteral("x\ny\nz\nw\n"), {QStringLiteral("T1"), QStringLiteral("T2")});
    const LarkGid t1 = f.folder.value("T1");
    const LarkGid t2 = f.folder.value("T2");
    for (LarkGid folder : {t1, t2})
        f.model.mutableFolder(folder)->type = LarkFolder::Date;
    for (const char *item : {"x", "y", "z"})
        f.model.setFolderValue(f.gid[QLatin1String(item)], t1, QStringLiteral("2026-06-05 09:00"));
    f.model.setFolderValue(f.gid["w"], t2, QStringLiteral("2026-06-05 09:00"));
    f.model.tliLists[t1] = f.gids({"z", "x", "y"});
    f.model.tliLists[t2] = f.gids({"w"});
    const auto build = [&](LarkOutlineView &view, bool indexed) {
        view.setDateIndexUsed(indexed);
        view.setModel(&f.model);
        view.setOutlineMode(OutlineDay);
        view.setViewFolders({t1, t2});
        view.setViewDate(QDate(2026, 6, 5));
        view.refresh();
    };
    const auto items = [&](const LarkOutlineView &view) {
        QStringList out;
        for (const QString &t : rowTexts(view, f.model))
            if (!t.startsWith(QLatin1Char('@')))
                out.append(t);
        return out;
    };
    LarkOutlineView indexed;
    build(indexed, true);
    const QString h1 = QStringLiteral("[%1]").arg(t1);
    const QString h2 = QStringLiteral("[%1]").arg(t2);
    QCOMPARE(items(indexed), QStringList({h1, "z", "x", "y", h2, "w"}));
    // A new order of the list; the index of dates reads it again.
    f.model.tliLists[t1] = f.gids({"y", "z", "x"});
    indexed.refresh();
    LarkOutlineView full;
    build(full, false);
    QCOMPARE(items(indexed), QStringList({h1, "y", "z", "x", h2, "w"}));
    QCOMPARE(rowTexts(indexed, f.model), rowTexts(full, f.model));
    // A quick filter takes the full build, which leaves the index as it was;
    // a list written meanwhile is read from the model.
    indexed.setQuickFilterText(QStringLiteral("XYZW"));
    f.model.tliLists[t1] = f.gids({"x", "y", "z"});
    indexed.refresh();
    QCOMPARE(items(indexed), QStringList({h1, "x", "y", "z", h2, "w"}));
}

QTEST_MAIN(TestOutlineDateIndex)
#include "tst_outlinedateindex.moc"
