// The blank-item helpers and the two row tests of the move commands, on small
// documents with two or three text folders, with and without a view.

#include "model/blankitem.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "views/panel/outlinehelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

qint64 countIn(const QString &path, const QString &sqlText)
{
    qint64 n = -1;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = sqlText.toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

QString gidList(const QList<LarkGid> &gids)
{
    QStringList parts;
    for (LarkGid g : gids)
        parts.append(QString::number(g));
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestOutlineHelpers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNumber = 0;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path;
    QList<LarkGid> m_folders; // three text folders A, B, C
    LarkGid m_last = 0;       // the last top-level item added

    // A new document with three text folders of its own.
    LarkDocument &newDocument()
    {
        m_doc = std::make_unique<LarkDocument>();
        m_path = m_dir.filePath(QStringLiteral("helpers%1.lkb").arg(++m_fileNumber));
        if (!m_doc->createNew(m_path, QStringLiteral("en")))
            qFatal("cannot create %s", qPrintable(m_path));
        m_folders.clear();
        m_last = 0;
        for (const char *name : {"A", "B", "C"}) {
            const LarkGid folder = LarkDocumentAccess::model(*m_doc).createFolder(QLatin1String(name), LarkFolder::Text);
            if (!persistNewFolder(m_doc.get(), folder))
                qFatal("cannot store folder %s", name);
            m_folders.append(folder);
        }
        return *m_doc;
    }

    // A top-level item at the end of the outline, filed in the folder.
    LarkGid add(int folder, const QString &text)
    {
        const LarkGid gid = m_doc->insertItem(m_last, LarkDocument::InsertPlace::After, text);
        if (!gid || !m_doc->addTopLevelItemToFolder(gid, m_folders.at(folder)))
            qFatal("cannot add an item");
        m_last = gid;
        return gid;
    }

    // A view of the listed folders, its rows built.
    std::unique_ptr<LarkOutlineView> viewOf(const QList<int> &folders)
    {
        auto view = std::make_unique<LarkOutlineView>();
        view->setModel(&m_doc->model());
        QList<LarkGid> gids;
        for (int f : folders)
            gids.append(m_folders.at(f));
        view->setViewFolders(gids);
        view->refresh();
        return view;
    }

private slots:
    void blankItemPredicate()
    {
        LarkDocument &doc = newDocument();
        const LarkGid blank = add(0, QString());
        const LarkGid space = add(0, QStringLiteral(" "));
        const LarkGid dated = add(0, QString());
        QVERIFY(doc.setFolderValueText(dated, 4, QStringLiteral("2026-03-01")));
        const LarkGid parent = add(0, QString());
        QVERIFY(doc.insertItem(parent, LarkDocument::InsertPlace::FirstChild, QString()));
        QVERIFY(isBlankItem(doc.model(), blank));
        QVERIFY(!isBlankItem(doc.model(), space)); // white space is text
        QVERIFY(!isBlankItem(doc.model(), dated));  // a date alone is content
        QVERIFY(!isBlankItem(doc.model(), parent)); // children are content
        QVERIFY(!isBlankItem(doc.model(), LarkGid(999999)));
        LarkDocumentAccess::model(doc).mutableItem(blank)->locked = true;
        QVERIFY(!isBlankItem(doc.model(), blank));
    }

    void trailingBlanksWithoutView()
    {
        newDocument();
        add(0, QStringLiteral("first"));
        const LarkGid b1 = add(0, QString());
        const LarkGid b2 = add(0, QString());
        QCOMPARE(collectTrailingEmptyItems(m_doc.get(), nullptr, m_folders.at(0)), (QList<LarkGid>{b2, b1}));
        // A real item last: the walk stops at once, blanks before it stay.
        add(0, QStringLiteral("last"));
        QVERIFY(collectTrailingEmptyItems(m_doc.get(), nullptr, m_folders.at(0)).isEmpty());
        QVERIFY(collectTrailingEmptyItems(nullptr, nullptr, m_folders.at(0)).isEmpty());
        QVERIFY(collectTrailingEmptyItems(m_doc.get(), nullptr, 0).isEmpty());
    }

    void trailingBlanksInAView()
    {
        LarkDocument &doc = newDocument();
        add(0, QStringLiteral("real A"));
        const LarkGid a1 = add(0, QString());
        const LarkGid a2 = add(0, QString());
        add(1, QStringLiteral("real B"));
        const LarkGid bBlank = add(1, QString());
        auto view = viewOf({0, 1});
        QVERIFY(view->rowOf(a2) >= 0);

        // Only the first section's tail, last row first.
        QCOMPARE(collectTrailingEmptyItems(&doc, view.get(), m_folders.at(0)), (QList<LarkGid>{a2, a1}));
        QCOMPARE(collectTrailingEmptyItems(&doc, view.get(), m_folders.at(1)), QList<LarkGid>{bBlank});
        QCOMPARE(collectTrailingEmptyItemsOfFolders(&doc, view.get(), {m_folders.at(0)}), (QList<LarkGid>{a1, a2}));
        QCOMPARE(collectTrailingEmptyItemsOfFolders(&doc, view.get(), m_folders, 1), (QList<LarkGid>{a1, a2}));
        QVERIFY(collectTrailingEmptyItemsOfFolders(&doc, view.get(), m_folders, 0).isEmpty());
        const QList<LarkGid> both = collectTrailingEmptyItemsOfFolders(&doc, view.get(), m_folders);
        QCOMPARE(both.size(), 3);
        QVERIFY(both.contains(bBlank));

        // A protected item, or one holding an attachment, ends the run.
        view->setItemFullText(a2, true);
        QVERIFY(collectTrailingEmptyItems(&doc, view.get(), m_folders.at(0)).isEmpty());
        view->setItemFullText(a2, false);
        Attachment image;
        LarkDocumentAccess::model(doc).mutableItem(a2)->attachments.append(image);
        QVERIFY(collectTrailingEmptyItems(&doc, view.get(), m_folders.at(0)).isEmpty());
    }

    void countFoldersUpToLastContent_data()
    {
        QTest::addColumn<int>("contentIn"); // -1: no folder has content
        QTest::addColumn<bool>("withView");
        QTest::addColumn<int>("count");
        for (bool withView : {false, true}) {
            const char *how = withView ? "view" : "top-level lists";
            QTest::addRow("B, %s", how) << 1 << withView << 2;
            QTest::addRow("none, %s", how) << -1 << withView << 0;
            QTest::addRow("C, %s", how) << 2 << withView << 3;
        }
    }

    void countFoldersUpToLastContent()
    {
        QFETCH(int, contentIn);
        QFETCH(bool, withView);
        QFETCH(int, count);
        newDocument();
        for (int f = 0; f < 3; ++f)
            add(f, f == contentIn ? QStringLiteral("content") : QString());
        auto view = withView ? viewOf({0, 1, 2}) : nullptr;
        QCOMPARE(::countFoldersUpToLastContent(m_doc.get(), view.get(), m_folders), count);
    }

    void deleteItemsWithValuesRemovesEveryRow()
    {
        LarkDocument &doc = newDocument();
        const LarkGid real = add(0, QStringLiteral("real"));
        const QList<LarkGid> blanks = {add(0, QString()), add(0, QString()), add(0, QString())};
        const LarkGid dated = add(0, QString());
        QVERIFY(doc.setFolderValueText(dated, 4, QStringLiteral("2026-03-01")));
        // The dated item is content: the run of blanks ends above it.
        QVERIFY(collectTrailingEmptyItems(&doc, nullptr, m_folders.at(0)).isEmpty());
        QVERIFY(!deleteItemsWithValues(&doc, {}));
        QVERIFY(!deleteItemsWithValues(nullptr, blanks));

        QVERIFY(deleteItemsWithValues(&doc, blanks));
        for (LarkGid gid : blanks)
            QVERIFY(!doc.model().item(gid));
        QCOMPARE(doc.model().item(real)->nex, dated);
        doc.close();
        const QString in = gidList(blanks);
        for (const QString &sql :
             {QStringLiteral("SELECT count(*) FROM items WHERE gid IN (%1)"),
              QStringLiteral("SELECT count(*) FROM item_folder_values WHERE item_gid IN (%1)"),
              QStringLiteral("SELECT count(*) FROM folder_items WHERE item_gid IN (%1)"),
              QStringLiteral("SELECT count(*) FROM tli_items WHERE item_gid IN (%1)"),
              QStringLiteral("SELECT count(*) FROM format_runs WHERE item_gid IN (%1)"),
              QStringLiteral("SELECT count(*) FROM items WHERE nex IN (%1) OR prv IN (%1) OR par IN (%1) OR sis IN (%1)")})
            QVERIFY2(countIn(m_path, sql.arg(in)) == 0, qPrintable(sql));

    }

    void deleteItemsWithValuesUndoAndFailure()
    {
        LarkDocument &doc = newDocument();
        add(0, QStringLiteral("real"));
        const QList<LarkGid> blanks = {add(0, QString()), add(0, QString())};
        QVERIFY(deleteItemsWithValues(&doc, blanks));
        QVERIFY(doc.performUndo());
        for (LarkGid gid : blanks)
            QVERIFY(doc.model().item(gid));
        QCOMPARE(countIn(m_path, QStringLiteral("SELECT count(*) FROM items WHERE gid IN (%1)").arg(gidList(blanks))),
                 qint64(2));

        // The file refuses the delete: file and model stay.
        QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(doc).connection(),
                              "CREATE TEMP TRIGGER refuse BEFORE DELETE ON items BEGIN SELECT RAISE(ABORT, 'no'); END",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(!deleteItemsWithValues(&doc, blanks));
        for (LarkGid gid : blanks)
            QVERIFY(doc.model().item(gid));
        QCOMPARE(countIn(m_path, QStringLiteral("SELECT count(*) FROM items WHERE gid IN (%1)").arg(gidList(blanks))),
                 qint64(2));
    }

    // The blank delete takes the items out of every folder's lists in one
    // walk; it must leave exactly the model that removing them one by one
    // leaves, write that to the file, keep the undo of the last edit, and
    // leave the lists that held none of them shared with the model before.
    void blankDeleteMatchesItemByItemRemoval()
    {
        LarkDocument &doc = newDocument();
        add(0, QStringLiteral("real A"));
        const LarkGid a1 = add(0, QString());
        const LarkGid a2 = add(0, QString());
        add(1, QStringLiteral("real B"));
        const LarkGid b1 = add(1, QString());
        add(2, QStringLiteral("real C"));
        // One blank listed by two folders, and one listed twice in a list.
        QVERIFY(doc.addTopLevelItemToFolder(a2, m_folders.at(1)));
        LarkDocumentAccess::model(doc).appendTliItem(m_folders.at(0), a1);
        QVERIFY(LarkDocumentAccess::db(doc).saveStructure(doc.model()));
        QVERIFY(doc.setItemText(doc.model().firstItemGid, QStringLiteral("edited")));
        QVERIFY(doc.undoAvailable);

        const QList<LarkGid> blanks{a2, b1, a1, a2};
        LarkModel expected = doc.model();
        for (LarkGid gid : blanks) {
            if (!expected.item(gid))
                continue;
            QList<LarkGid> block;
            QVERIFY(expected.cutSubtree(gid, &block));
            for (LarkGid member : std::as_const(block)) {
                expected.removeItemLinks(member);
                expected.removeItem(member);
            }
        }
        const LarkModel before = doc.model();
        QVERIFY(deleteBlankItemsKeepingUndo(&doc, blanks));
        QVERIFY(doc.undoAvailable);
        QCOMPARE(doc.model().tliLists, expected.tliLists);
        QCOMPARE(doc.model().folderItemLists, expected.folderItemLists);
        QCOMPARE(doc.model().items.keys(), expected.items.keys());
        QCOMPARE(doc.model().firstItemGid, expected.firstItemGid);
        for (LarkGid gid : {a1, a2, b1})
            QVERIFY(!doc.model().item(gid));
        // Folder C listed none of them.
        QVERIFY(doc.model().tliLists.value(m_folders.at(2)).isSharedWith(before.tliLists.value(m_folders.at(2))));
        QVERIFY(doc.model().folderItemLists.value(m_folders.at(2))
                    .isSharedWith(before.folderItemLists.value(m_folders.at(2))));
        QVERIFY(!deleteBlankItemsKeepingUndo(&doc, {a1, b1}));

        // The file holds what the model holds.
        const LarkModel shown = doc.model();
        doc.close();
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        for (LarkGid folder : m_folders) {
            QCOMPARE(reopened.model().tliItems(folder), shown.tliItems(folder));
            QCOMPARE(reopened.model().folderItems(folder), shown.folderItems(folder));
        }
        QCOMPARE(countIn(m_path, QStringLiteral("SELECT count(*) FROM items WHERE gid IN (%1)").arg(gidList(blanks))),
                 qint64(0));
    }

    void rowTests()
    {
        LarkDocument &doc = newDocument();
        const LarkGid a1 = add(0, QStringLiteral("a1"));
        const LarkGid a2 = add(0, QStringLiteral("a2"));
        const LarkGid b1 = add(1, QStringLiteral("b1"));
        const LarkGid child = doc.insertItem(b1, LarkDocument::InsertPlace::FirstChild, QStringLiteral("child"));
        QVERIFY(child);
        auto view = viewOf({0, 1});
        QVERIFY(view->rowOf(child) > view->rowOf(b1));

        // The last item of a section followed by another folder's header, and the
        // last item of the last section.
        QVERIFY(adjoinsOtherFolderSection(view.get(), a2, false));
        QVERIFY(!adjoinsOtherFolderSection(view.get(), a1, false));
        QVERIFY(!adjoinsOtherFolderSection(view.get(), child, false));
        // Up from the first item of a section meets its own header.
        QVERIFY(!adjoinsOtherFolderSection(view.get(), b1, true));
        // The first item under its own folder's header has no item above it.
        QVERIFY(!hasItemAbove(&doc, view.get(), a1));
        QVERIFY(hasItemAbove(&doc, view.get(), a2));
        QVERIFY(!hasItemAbove(&doc, view.get(), b1));
        QVERIFY(!hasItemAbove(&doc, view.get(), LarkGid(999999)));
    }
};

QTEST_MAIN(TestOutlineHelpers)
#include "tst_outlinehelpers.moc"
