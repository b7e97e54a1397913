/*
 * Tests how a document stores what hangs on its items and folders: format runs, attachments and
 * the item lists of folders. The tests save through the document and read the rows back with SQL,
 * so saving is checked without the document's own loading code; some attachment tests also load
 * back into the model. Some saves take their data as arguments and need no such item in the model.
 * Others write what the model holds, which the tests first fill in through LarkDocumentAccess.
 */
#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

// Arguments left out stand for an unset font and colour: run(0, 1, 1) is stored with an empty
// family, size 0 and -1 for each colour part.
FormatRun run(int pos, int mask, int flags, const QString &family = QString(), int size = 0, int r = -1,
              int g = -1, int b = -1)
{
    FormatRun f;
    f.charPos = pos;
    f.styleMask = mask;
    f.styleFlags = flags;
    f.fontFamily = family;
    f.fontSize = size;
    f.colorR = r;
    f.colorG = g;
    f.colorB = b;
    return f;
}

Attachment image(int id, const QByteArray &data, int w = 16, int h = 16)
{
    Attachment a;
    a.id = id;
    a.data = data;
    a.width = w;
    a.height = h;
    return a;
}

} // namespace

class TestContent : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(openFile(*m_doc, m_dir->filePath(QStringLiteral("content.lkb"))));
    }

    void cleanup()
    {
        m_doc.reset();
        m_dir.reset();
    }

    void formatRunsReplaceTheItemsRuns()
    {
        // In the stored rows the flags come after the font size, so the second run reads
        // 5|8|'DejaVu Sans'|12|0 and then its colour 255|0|0.
        QVERIFY(m_doc->saveFormatRuns(140, {run(0, 1, 1), run(5, 8, 0, QStringLiteral("DejaVu Sans"), 12, 255, 0, 0)}));
        QVERIFY(m_doc->saveFormatRuns(141, {run(2, 2, 2)}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT * FROM format_runs WHERE item_gid=140 ORDER BY char_pos")),
                 (QStringList{"140|0|1|''|0|1|-1|-1|-1", "140|5|8|'DejaVu Sans'|12|0|255|0|0"}));

        QVERIFY(m_doc->saveFormatRuns(140, {run(3, 4, 4)}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT char_pos FROM format_runs WHERE item_gid=140")),
                 QStringList{"3"});
        QVERIFY(m_doc->saveFormatRuns(140, {}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT item_gid FROM format_runs")), QStringList{"141"});
    }

    void folderValueRunsReplaceOnlyTheirPair()
    {
        QVERIFY(m_doc->saveFolderValueRuns(140, 12, {run(0, 1, 1)}));
        QVERIFY(m_doc->saveFolderValueRuns(140, 15, {run(0, 2, 2), run(4, 2, 0)}));
        QVERIFY(m_doc->saveFolderValueRuns(141, 12, {run(1, 4, 4)}));
        // The second save for item 140 and folder 12 replaces position 0 by 6. The runs of folder
        // 15 on the same item and of folder 12 on item 141 have to stay.
        QVERIFY(m_doc->saveFolderValueRuns(140, 12, {run(6, 16, 16)}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT item_gid, folder_gid, char_pos FROM folder_value_format_runs "
                                             "ORDER BY item_gid, folder_gid, char_pos")),
                 (QStringList{"140|12|6", "140|15|0", "140|15|4", "141|12|1"}));
    }

    void allFormatRunsFollowTheModel()
    {
        QVERIFY(m_doc->saveFormatRuns(999, {run(0, 1, 1)})); // an item the model no longer has
        const LarkGid a = LarkDocumentAccess::model(*m_doc).newItem(QStringLiteral("bold start"), 1);
        const LarkGid b = LarkDocumentAccess::model(*m_doc).newItem(QStringLiteral("plain"), 1);
        LarkDocumentAccess::model(*m_doc).mutableItem(a)->formatRuns = {run(0, 1, 1), run(4, 1, 0)};
        QVERIFY(LarkDocumentAccess::model(*m_doc).mutableItem(b)->formatRuns.isEmpty());
        // Rewrites the table from the model: the run of 999 goes because no such item is there, b
        // adds no row as it has no runs, and a gives positions 0 and 4.
        QVERIFY(m_doc->saveAllFormatRuns());
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT item_gid, char_pos FROM format_runs ORDER BY char_pos")),
                 (QStringList{QStringLiteral("%1|0").arg(a), QStringLiteral("%1|4").arg(a)}));
    }

    void attachmentsKeepTheirBytes()
    {
        // The length is given because the data ends in two zero bytes; without it QByteArray would
        // stop at the first one and hold 8 bytes instead of 10.
        const QByteArray png("\x89PNG\r\n\x1a\n\0\0", 10);
        Attachment jpeg = image(2, QByteArray("\xff\xd8\xff", 3), 640, 480);
        jpeg.mimeType = QStringLiteral("image/jpeg");
        // The third image has no bytes and must still be stored as a blob of length 0, not as
        // NULL.
        QVERIFY(m_doc->saveAttachments(140, {image(1, png), jpeg, image(3, QByteArray())}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, mime_type, typeof(data), length(data), width, height "
                                             "FROM attachments ORDER BY id")),
                 (QStringList{"1|'image/png'|'blob'|10|16|16", "2|'image/jpeg'|'blob'|3|640|480",
                              "3|'image/png'|'blob'|0|16|16"}));

        const LarkGid item = LarkDocumentAccess::model(*m_doc).newItem(QStringLiteral("placeholder"), 1);
        QVERIFY(m_doc->saveAttachments(item, {image(1, png), jpeg}));
        // A stale entry is put in the model to show that loading replaces the list and doesn't add
        // to it.
        LarkDocumentAccess::model(*m_doc).mutableItem(item)->attachments = {image(9, QByteArray("stale"))};
        m_doc->loadAttachments(item);
        QCOMPARE(m_doc->model().item(item)->attachments, (QList<Attachment>{image(1, png), jpeg}));

        QVERIFY(m_doc->saveAttachments(140, {}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT COUNT(*) FROM attachments WHERE item_gid=140")),
                 QStringList{"0"});
    }

    void missingMediaTypeLoadsAsPng()
    {
        const LarkGid item = LarkDocumentAccess::model(*m_doc).newItem(QStringLiteral("picture"), 1);
        // Written by SQL to get a row whose media type is NULL, with no width or height given
        // either.
        QVERIFY(exec(*m_doc, QStringLiteral("INSERT INTO attachments (item_gid, id, mime_type, data) "
                                            "VALUES (%1, 1, NULL, x'00')")
                                 .arg(item)));
        m_doc->loadAttachments(item);
        QCOMPARE(m_doc->model().item(item)->attachments.size(), 1);
        QCOMPARE(m_doc->model().item(item)->attachments.first().mimeType, QStringLiteral("image/png"));
    }

    void loadAttachmentsOfUnknownItemDoesNothing()
    {
        // The row exists in the file, but the model has no item 555, and loading must not create
        // one.
        QVERIFY(m_doc->saveAttachments(555, {image(1, "x")}));
        m_doc->loadAttachments(555);
        QVERIFY(m_doc->model().items.isEmpty());
    }

    void nextAttachmentId()
    {
        QVERIFY(m_doc->saveAttachments(140, {image(1, "a"), image(2, "b"), image(5, "c")}));
        // The answer is the highest id plus one: ids 1, 2 and 5 give 6, not the 4 that counting
        // would give, and the gap at 3 isn't filled. An item without attachments starts at 1.
        QCOMPARE(m_doc->nextAttachmentId(140), 6);
        QCOMPARE(m_doc->nextAttachmentId(141), 1);

        // Without the file the model's list decides.
        m_doc->close();
        const LarkGid again = LarkDocumentAccess::model(*m_doc).newItem(QStringLiteral("two pictures"), 1);
        // The highest id is listed first, so going by the last entry would give 2 and not 4.
        LarkDocumentAccess::model(*m_doc).mutableItem(again)->attachments = {image(3, "x"), image(1, "y")};
        QCOMPARE(m_doc->nextAttachmentId(again), 4);
        LarkDocumentAccess::model(*m_doc).mutableItem(again)->attachments.clear();
        QCOMPARE(m_doc->nextAttachmentId(again), 1);
        QCOMPARE(m_doc->nextAttachmentId(12345), 1);
    }

    void folderItemListsAreWrittenInOrder()
    {
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertFolderItem(0, 99, 1)); // replaced wholesale
        LarkDocumentAccess::model(*m_doc).folderItemLists.insert(15, {7, 3});
        LarkDocumentAccess::model(*m_doc).folderItemLists.insert(12, {9});
        QVERIFY(m_doc->saveAllFolderItems());
        // The folders may come in either order; each one's rows are adjacent and
        // keep the list order.
        const QStringList stored =
            rows(*m_doc, QStringLiteral("SELECT folder_gid, item_gid FROM folder_items ORDER BY pk"));
        const QStringList fifteenFirst{"15|7", "15|3", "12|9"};
        const QStringList twelveFirst{"12|9", "15|7", "15|3"};
        QVERIFY2(stored == fifteenFirst || stored == twelveFirst, qPrintable(stored.join(' ')));
        // Row numbers run on across the folders instead of starting at 0 for each.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT pk FROM folder_items ORDER BY pk")),
                 (QStringList{"0", "1", "2"}));
    }

    void structureSaveAfterAWholeRewriteStartsFromTheFile()
    {
        LarkDocumentAccess::model(*m_doc).folderItemLists.insert(15, {7, 3});
        QVERIFY(LarkDocumentAccess::db(*m_doc).saveStructure(m_doc->model())); // the layer now knows the file's rows
        LarkDocumentAccess::model(*m_doc).folderItemLists.insert(15, {5});
        LarkDocumentAccess::model(*m_doc).folderItemLists.insert(12, {9, 8});
        QVERIFY(m_doc->saveAllFolderItems());
        // saveAllFolderItems has rewritten the rows since the last saveStructure, when folder 15
        // held 7 and 3 and folder 12 had no list. The next saveStructure must work from the rows
        // now in the file, or its changes would be applied to a state that is gone.
        LarkDocumentAccess::model(*m_doc).folderItemLists.insert(15, {5, 6});
        QVERIFY(LarkDocumentAccess::db(*m_doc).saveStructure(m_doc->model()));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT folder_gid, item_gid FROM folder_items "
                                             "ORDER BY folder_gid, pk")),
                 (QStringList{"12|9", "12|8", "15|5", "15|6"}));
    }

    void topLevelListOfAFolder()
    {
        LarkDocumentAccess::model(*m_doc).tliLists.insert(15, {30, 10, 20});
        QVERIFY(m_doc->saveTliItemsOfFolder(15));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT folder_gid, seq, item_gid FROM tli_items ORDER BY seq")),
                 (QStringList{"15|0|30", "15|1|10", "15|2|20"}));

        // Folder 0 is accepted but writes nothing, which the unchanged total shows.
        const int before = totalChanges(*m_doc);
        QVERIFY(m_doc->saveTliItemsOfFolder(0));
        QCOMPARE(totalChanges(*m_doc), before);

        // A folder without a list in the model loses its rows in the file.
        LarkDocumentAccess::model(*m_doc).tliLists.remove(15);
        QVERIFY(m_doc->saveTliItemsOfFolder(15));
        QVERIFY(dump(*m_doc, QStringLiteral("tli_items")).isEmpty());
    }

    void topLevelListsOfSeveralFolders()
    {
        LarkDocumentAccess::model(*m_doc).tliLists.insert(15, {1, 2});
        LarkDocumentAccess::model(*m_doc).tliLists.insert(12, {3});
        LarkDocumentAccess::model(*m_doc).tliLists.insert(11, {4});
        // Folder 11 has a list in the model but isn't asked for, so it gets no rows; 0 is passed
        // over here too.
        QVERIFY(m_doc->saveTliItemsOfFolders({15, 12, 0}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT folder_gid, seq, item_gid FROM tli_items "
                                             "ORDER BY folder_gid, seq")),
                 (QStringList{"12|0|3", "15|0|1", "15|1|2"}));
    }

    void closedDocumentWritesNoContent()
    {
        m_doc->close();
        QVERIFY(!m_doc->saveFormatRuns(1, {}));
        QVERIFY(!m_doc->saveFolderValueRuns(1, 2, {}));
        QVERIFY(!m_doc->saveAllFormatRuns());
        QVERIFY(!m_doc->saveAttachments(1, {}));
        QVERIFY(!m_doc->saveAllFolderItems());
        QVERIFY(!m_doc->saveTliItemsOfFolders({15}));
    }
};

QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
