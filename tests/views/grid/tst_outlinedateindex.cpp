// Day and tickler views build their rows from a kept index of dates. Whatever
// the dates, the edits since the last build and the outline's shape, the rows
// must be the ones a build that tests every item gives.

#include "outlinefixture.h"
#include "model/foldervaluedetails.h"
#include "views/grid/larkoutlineview.h"

#include <QtTest>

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

QTEST_MAIN(TestOutlineDateIndex)
#include "tst_outlinedateindex.moc"
