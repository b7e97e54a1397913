// The blank rows a notepad keeps below its last section: topped up to twenty
// rows, pruned back to twenty spare ones, never made while a filter narrows the
// view, never in the calendar's folder, and never at the cost of the undo of
// the user's last edit.

#include "model/blankitem.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "views/panel/larkviewpanel.h"

#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

constexpr LarkGid TrailingBlanksAppointmentsFolder = 4;

qint64 countInTrailingBlanks(LarkDocument &doc, const char *sql)
{
    qint64 n = -1;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

} // namespace

class TestTrailingBlanks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNumber = 0;
    std::unique_ptr<LarkViewPanel> m_panel;
    std::unique_ptr<LarkDocument> m_doc;
    LarkGid m_folder = 0;
    LarkGid m_last = 0;

    // A new document with a text folder "Ideas", shown alone in a panel.
    void build()
    {
        m_panel.reset();
        m_doc = std::make_unique<LarkDocument>();
        const QString path = m_dir.filePath(QStringLiteral("blanks%1.lkb").arg(++m_fileNumber));
        QVERIFY(m_doc->createNew(path, QStringLiteral("en")));
        m_folder = LarkDocumentAccess::model(*m_doc).createFolder(QStringLiteral("Ideas"), LarkFolder::Text);
        QVERIFY(persistNewFolder(m_doc.get(), m_folder));
        m_last = 0;
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->resize(600, 500);
    }
    LarkGid add(const QString &text)
    {
        const LarkGid gid = m_doc->insertItem(m_last, LarkDocument::InsertPlace::After, text);
        if (!gid || !m_doc->addTopLevelItemToFolder(gid, m_folder))
            qFatal("cannot add an item");
        m_last = gid;
        return gid;
    }
    // The blank item rows after the last item with something in it.
    int trailingBlankRows() const
    {
        const LarkOutlineView *view = m_panel->mainView();
        int blanks = 0;
        for (int row = 0; row < view->rowCount(); ++row) {
            const LarkRowId id = view->rowId(row);
            if (isSentinelRowId(id) || !m_doc->model().item(id))
                continue;
            blanks = isBlankItem(m_doc->model(), LarkGid(id)) ? blanks + 1 : 0;
        }
        return blanks;
    }
    // The rows of the file's lists of the folder: its item list, its values
    // and its own order.
    QList<qint64> folderRowCounts(LarkGid folder)
    {
        QList<qint64> counts;
        for (const char *table : {"folder_items", "item_folder_values", "tli_items"})
            counts << countInTrailingBlanks(*m_doc, QStringLiteral("SELECT count(*) FROM %1 WHERE folder_gid=%2")
                                          .arg(QLatin1String(table))
                                          .arg(folder)
                                          .toUtf8()
                                          .constData());
        return counts;
    }
    // The panel's rows, however it came to them, are those of a view of the
    // same folders built afresh.
    void compareWithFreshBuild(const QList<LarkGid> &folders)
    {
        LarkOutlineView fresh;
        fresh.setViewFolders(folders);
        fresh.setModel(&m_doc->model());
        const LarkOutlineView *shown = m_panel->mainView();
        QCOMPARE(shown->rowCount(), fresh.rowCount());
        for (int row = 0; row < fresh.rowCount(); ++row) {
            QCOMPARE(shown->rowId(row), fresh.rowId(row));
            QCOMPARE(shown->folderOfRow(row), fresh.folderOfRow(row));
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void topUpAndPrune_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("expected");
        QTest::newRow("five items are padded to twenty rows") << 5 << 0 << 15;
        QTest::newRow("thirty spare rows are pruned to twenty") << 25 << 30 << 20;
        QTest::newRow("a long section keeps its three") << 25 << 3 << 3;
        QTest::newRow("an empty section gets twenty") << 0 << 0 << 20;
    }
    void topUpAndPrune()
    {
        QFETCH(int, items);
        QFETCH(int, blanks);
        QFETCH(int, expected);
        build();
        for (int i = 0; i < items; ++i)
            add(QStringLiteral("item %1").arg(i));
        for (int i = 0; i < blanks; ++i)
            add(QString());
        // The last real edit stays undoable whatever the pass does.
        const LarkGid edited = m_doc->model().firstItemGid;
        const QString oldText = m_doc->model().item(edited)->text;
        QVERIFY(m_doc->setItemText(edited, QStringLiteral("edited")));
        const qint64 flaggedBefore = countInTrailingBlanks(*m_doc, "SELECT count(*) FROM items WHERE ext_flags & 1");

        m_panel->setViewFolders({m_folder});
        m_panel->refreshAll();
        QCOMPARE(trailingBlankRows(), expected);
        const qint64 made = qMax(0, expected - blanks);
        QCOMPARE(countInTrailingBlanks(*m_doc, "SELECT count(*) FROM items WHERE ext_flags & 1"), flaggedBefore + made);
        QCOMPARE(countInTrailingBlanks(*m_doc, "SELECT count(*) FROM items"), qint64(m_doc->model().items.size()));

        // A second refresh finds nothing to do.
        const qsizetype count = m_doc->model().items.size();
        m_panel->refreshAll();
        QCOMPARE(m_doc->model().items.size(), count);

        QVERIFY(m_doc->undoAvailable);
        QVERIFY(m_doc->performUndo());
        QCOMPARE(m_doc->model().item(edited)->text, oldText);
    }

    // Showing one folder tops its rows up at once, without a refresh of the
    // panel; a list of two leaves the choice of section to the tab change.
    void showingFoldersTopsUp_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("setViewFolders with one folder") << QStringLiteral("folders") << 15;
        QTest::newRow("setViewFolder") << QStringLiteral("folder") << 15;
        QTest::newRow("setViewFolders with two folders") << QStringLiteral("two") << 0;
    }
    void showingFoldersTopsUp()
    {
        QFETCH(QString, how);
        QFETCH(int, expected);
        build();
        for (int i = 0; i < 5; ++i)
            add(QStringLiteral("item %1").arg(i));
        const qsizetype before = m_doc->model().items.size();
        if (how == QLatin1String("folders"))
            m_panel->setViewFolders({m_folder});
        else if (how == QLatin1String("folder"))
            m_panel->setViewFolder(m_folder);
        else
            m_panel->setViewFolders({m_folder, 34}); // and Quick Notes, a check-mark folder
        QCOMPARE(m_doc->model().items.size() - before, qsizetype(expected));
        if (how != QLatin1String("two"))
            QCOMPARE(trailingBlankRows(), expected);
        QCOMPARE(countInTrailingBlanks(*m_doc, "SELECT count(*) FROM items"), qint64(m_doc->model().items.size()));
    }

    // The pass counts what is in the section, not what a filter lets through.
    void narrowedViewsGetNone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("quick filter") << QStringLiteral("quick");
        QTest::newRow("filter") << QStringLiteral("filter");
        QTest::newRow("appointments") << QStringLiteral("appointments");
    }
    void narrowedViewsGetNone()
    {
        QFETCH(QString, how);
        build();
        for (int i = 0; i < 3; ++i)
            add(QStringLiteral("item %1").arg(i));
        LarkOutlineView *view = m_panel->mainView();
        if (how == QLatin1String("appointments")) {
            m_panel->setViewFolders({TrailingBlanksAppointmentsFolder});
        } else {
            m_panel->setViewFolders({m_folder});
            if (how == QLatin1String("quick"))
                view->setQuickFilterText(QStringLiteral("item 1"));
            else
                view->setPredicateFilter([](LarkGid) { return true; });
        }
        const qsizetype count = m_doc->model().items.size();
        for (int i = 0; i < 3; ++i)
            m_panel->refreshAll();
        QCOMPARE(m_doc->model().items.size(), count);
    }

    void refusedWriteChangesNothing()
    {
        build();
        add(QStringLiteral("only"));
        char *error = nullptr;
        QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*m_doc).connection(),
                              "CREATE TEMP TRIGGER refuse BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT, 'no'); END",
                              nullptr, nullptr, &error),
                 SQLITE_OK);
        const qsizetype count = m_doc->model().items.size();
        const LarkGid next = m_doc->model().nextGid;
        m_panel->setViewFolders({m_folder});
        m_panel->refreshAll();
        QCOMPARE(m_doc->model().items.size(), count);
        QCOMPARE(m_doc->model().tliItems(m_folder).size(), 1);
        QCOMPARE(m_doc->model().item(m_last)->sis, LarkGid(0));
        QCOMPARE(m_doc->model().nextGid, next);
        QCOMPARE(countInTrailingBlanks(*m_doc, "SELECT count(*) FROM items"), qint64(count));
    }

    // In a view of the whole outline a blank item indented under another goes
    // back to the top level after the last item with text.
    void strayBlankReturnsToTopLevel()
    {
        build();
        const LarkGid a = add(QStringLiteral("A"));
        const LarkGid b = add(QStringLiteral("B"));
        const LarkGid stray = m_doc->insertItem(b, LarkDocument::InsertPlace::FirstChild, QString());
        QVERIFY(stray);
        m_panel->setViewFolders({});
        m_panel->setShowAllWithoutFolder(true);
        m_panel->refreshAll();
        const LarkNode *node = m_doc->model().item(stray);
        QCOMPARE(node->par, LarkGid(0));
        QCOMPARE(node->lvl, quint8(1));
        QCOMPARE(m_doc->model().item(b)->sis, stray);
        QCOMPARE(m_doc->model().item(a)->sis, b);
        QCOMPARE(countInTrailingBlanks(*m_doc, QStringLiteral("SELECT par FROM items WHERE gid=%1").arg(stray).toUtf8().constData()),
                 0);
    }

    // After an insert after the last item of a section that is not the last
    // shown one, no blank rows appear.
    void insertInInnerSectionAddsNoBlanks()
    {
        build();
        const LarkGid second = LarkDocumentAccess::model(*m_doc).createFolder(QStringLiteral("Plans"), LarkFolder::Text);
        QVERIFY(persistNewFolder(m_doc.get(), second));
        const LarkGid idea = add(QStringLiteral("idea"));
        m_panel->setViewFolders({m_folder, second});
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->refreshAll();
        const qsizetype count = m_doc->model().items.size();
        emit m_panel->mainView()->requestInsertSibling(idea);
        QCOMPARE(m_doc->model().items.size(), count + 1);
        QCoreApplication::processEvents();
        QCOMPARE(m_doc->model().items.size(), count + 1);
        QVERIFY(!m_panel->property("_lkSuppressNextRefreshTrailingEmpties").toBool());
    }

    // Edits that waited for the panel are shown together: blank items made at
    // the end of the outline but listed in the first of two sections follow
    // that section's last row, and the long last section still counts every
    // one of its items, so it gets no blank rows of its own.
    void editsShownTogetherKeepTheLastSectionCounted()
    {
        build();
        const LarkGid second = LarkDocumentAccess::model(*m_doc).createFolder(QStringLiteral("Plans"), LarkFolder::Text);
        QVERIFY(persistNewFolder(m_doc.get(), second));
        for (int i = 0; i < 3; ++i)
            add(QStringLiteral("idea %1").arg(i));
        const LarkGid ideas = m_folder;
        m_folder = second;
        for (int i = 0; i < 25; ++i)
            add(QStringLiteral("plan %1").arg(i));
        m_panel->setViewFolders({ideas, second});
        m_panel->refreshAll();
        const qsizetype before = m_doc->model().items.size();

        for (int i = 0; i < 3; ++i) {
            const LarkGid gid = m_doc->insertItem(m_last, LarkDocument::InsertPlace::After, QString());
            QVERIFY(gid && m_doc->addTopLevelItemToFolder(gid, ideas));
            m_last = gid;
        }
        m_panel->refreshAll();
        QCOMPARE(m_doc->model().items.size(), before + 3);
        QCOMPARE(trailingBlankRows(), 0);

        compareWithFreshBuild({ideas, second});
    }

    // Blank rows are rows of the section and nothing of the folder: the file
    // lists only the items with content. Typing into one makes it a member
    // where it stands, in the folder's own order too, and leaves the other
    // blank rows out of every list. Alone or below another section, the rows
    // updated in place are those of a fresh build.
    void typedBlankRowJoinsTheFolderAlone_data()
    {
        QTest::addColumn<bool>("twoSections");
        QTest::newRow("one section") << false;
        QTest::newRow("below another section") << true;
    }
    void typedBlankRowJoinsTheFolderAlone()
    {
        QFETCH(bool, twoSections);
        build();
        QList<LarkGid> items;
        for (int i = 0; i < 5; ++i)
            items << add(QStringLiteral("item %1").arg(i));
        const QList<qint64> listed{5, 5, 5};
        QCOMPARE(folderRowCounts(m_folder), listed);
        QList<LarkGid> folders{m_folder};
        if (twoSections) {
            const LarkGid plans = LarkDocumentAccess::model(*m_doc).createFolder(QStringLiteral("Plans"), LarkFolder::Text);
            QVERIFY(persistNewFolder(m_doc.get(), plans));
            const LarkGid plan = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("plan"));
            QVERIFY(plan && m_doc->addTopLevelItemToFolder(plan, plans));
            folders.prepend(plans);
        }
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->setViewFolders(folders);
        m_panel->refreshAll();
        QCOMPARE(trailingBlankRows(), 15);
        QCOMPARE(folderRowCounts(m_folder), listed);
        QCOMPARE(m_doc->model().tliItems(m_folder), items);
        compareWithFreshBuild(folders);

        LarkOutlineView *view = m_panel->mainView();
        const LarkGid typed = LarkGid(view->rowId(view->rowOf(items.last()) + 1));
        QVERIFY(isBlankRowOf(*m_doc->model().item(typed), m_folder));
        view->setCurrentItem(typed);
        LarkCellEditor *editor = m_panel->cellEditor();
        QTRY_VERIFY(editor->isEditing() && editor->editedItem() == typed && editor->richTextEditor());
        QTest::keyClicks(editor->richTextEditor(), QStringLiteral("typed"));
        QTest::keyClick(editor->richTextEditor(), Qt::Key_Escape);
        QTRY_VERIFY(!editor->isEditing());

        QCOMPARE(m_doc->model().tliItems(m_folder), items + QList<LarkGid>{typed});
        QCOMPARE(folderRowCounts(m_folder), QList<qint64>({6, 6, 6}));
        QCOMPARE(view->rowOf(typed), view->rowOf(items.last()) + 1);
        QCOMPARE(trailingBlankRows(), 14);
        compareWithFreshBuild(folders);
    }

    // Files of earlier versions list their blank rows in the folder: those
    // stay members, show once, and count towards the twenty rows.
    void listedBlankRowsOfOlderFilesStay()
    {
        build();
        for (int i = 0; i < 3; ++i)
            add(QStringLiteral("item %1").arg(i));
        QList<LarkGid> listedBlanks;
        for (int i = 0; i < 4; ++i)
            listedBlanks << add(QString());
        {
            LarkEdit edit(*m_doc);
            for (LarkGid gid : std::as_const(listedBlanks))
                QVERIFY(edit.setItemFlag(gid, LarkEdit::SkipLabel, true) && edit.setHomeFolder(gid, m_folder));
            QVERIFY(edit.commit());
        }
        const QList<qint64> listed = folderRowCounts(m_folder);
        QCOMPARE(listed, QList<qint64>({7, 7, 7}));
        m_panel->setViewFolders({m_folder});
        m_panel->refreshAll();
        QCOMPARE(trailingBlankRows(), 17);
        QCOMPARE(folderRowCounts(m_folder), listed);
        const LarkOutlineView *view = m_panel->mainView();
        QSet<LarkRowId> seen;
        for (int row = 0; row < view->rowCount(); ++row) {
            QVERIFY(!seen.contains(view->rowId(row)));
            seen.insert(view->rowId(row));
        }
        for (LarkGid gid : std::as_const(listedBlanks))
            QVERIFY(m_doc->model().tliItems(m_folder).contains(gid) && view->rowOf(gid) >= 0);
        compareWithFreshBuild({m_folder});
    }
};

QTEST_MAIN(TestTrailingBlanks)
#include "tst_trailingblanks.moc"
