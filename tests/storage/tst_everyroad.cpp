// Every road into a document, one row each: the rules of every edit run for
// it (a linked copy takes its source's new text, a folder rule files the item
// whose text matches), it announces once, one Undo gives back the file and the
// model exactly as they were and Redo the file after it; and a write the file
// refuses leaves the file, the model, the undo state and the record as they
// were.

#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardpaste.h"
#include "clipboard/clipboardstructured.h"
#include "documentfixture.h"
#include "find/replaceitems.h"
#include "interchange/modelimport.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larkrule.h"
#include "storage/larkedit.h"
#include "storage/linkedcopies.h"
#include "storage/wordreplacement.h"
#include "storage/larkdocumentaccess.h"

#include <QDataStream>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace fixture;

namespace {

// The word the folder rule files by, and texts around it.
const QString kMisspelt = QStringLiteral("Call the dentst");
const QString kRuleWord = QStringLiteral("dentist");

// Everything the file holds, every table in a stable order. The item lists'
// row keys are left out: a list written again keeps its order, not its keys.
// So is the gid counter (below).
QStringList everyRoadFile(LarkDocument &doc)
{
    QStringList all;
    const QStringList tables = rows(doc, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND "
                                                        "name NOT IN ('folder_items') ORDER BY name"));
    for (QString table : tables) {
        table = table.mid(1, table.size() - 2);
        QStringList content = dump(doc, table);
        // The gid counter never goes back, so a gid an undone edit handed
        // out is never handed out again.
        content.removeIf([](const QString &row) { return row.startsWith(QLatin1String("'next_gid'|")); });
        std::sort(content.begin(), content.end());
        all << QStringLiteral("== ") + table << content;
    }
    all << QStringLiteral("== folder_items")
        << rows(doc, QStringLiteral("SELECT folder_gid,item_gid FROM folder_items ORDER BY folder_gid,pk"));
    return all;
}

template <typename Values>
QString everyRoadValues(const Values &values)
{
    QStringList out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out << QStringLiteral("%1=%2").arg(it.key()).arg(it.value().toString());
    std::sort(out.begin(), out.end());
    return out.join(QLatin1Char(','));
}

// What the model holds that the file stores, in a stable order.
QStringList everyRoadModel(const LarkModel &m)
{
    QStringList out;
    QList<LarkGid> gids;
    for (auto it = m.items.cbegin(); it != m.items.cend(); ++it)
        gids << it.key();
    std::sort(gids.begin(), gids.end());
    for (LarkGid gid : std::as_const(gids)) {
        const LarkNode &n = *m.item(gid);
        out << QStringLiteral("item %1 n%2 p%3 u%4 s%5 l%6 [%7] d%8 f%9 h%10 k%11 r%12 a%13 {%14}")
                   .arg(gid)
                   .arg(n.nex)
                   .arg(n.prv)
                   .arg(n.par)
                   .arg(n.sis)
                   .arg(n.lvl)
                   .arg(n.text)
                   .arg(n.done)
                   .arg(n.format_flags)
                   .arg(n.home_folder)
                   .arg(n.linked_to)
                   .arg(n.formatRuns.size())
                   .arg(n.attachments.size())
                   .arg(everyRoadValues(n.folderValues));
    }
    QList<LarkGid> folders;
    for (auto it = m.folders.cbegin(); it != m.folders.cend(); ++it)
        folders << it.key();
    std::sort(folders.begin(), folders.end());
    for (LarkGid gid : std::as_const(folders)) {
        const LarkFolder &f = *m.folder(gid);
        out << QStringLiteral("folder %1 [%2] t%3 u%4 n%5").arg(gid).arg(f.name).arg(f.type).arg(f.par).arg(f.nex);
        QStringList list;
        for (LarkGid item : m.folderItems(gid))
            list << QString::number(item);
        out << QStringLiteral("list %1: %2").arg(gid).arg(list.join(QLatin1Char(' ')));
        QStringList top;
        for (LarkGid item : m.tliItems(gid))
            top << QString::number(item);
        out << QStringLiteral("top %1: %2").arg(gid).arg(top.join(QLatin1Char(' ')));
    }
    out << QStringLiteral("first %1").arg(m.firstItemGid);
    return out;
}

LarkGid everyRoadFolderOfType(const LarkModel &m, int type)
{
    LarkGid best = 0;
    for (auto it = m.folders.cbegin(); it != m.folders.cend(); ++it)
        if (it->effectiveType() == type && !it->system && (best == 0 || it.key() < best))
            best = it.key();
    return best;
}

LarkGid everyRoadItemWithText(const LarkModel &m, const QString &text)
{
    for (auto it = m.items.cbegin(); it != m.items.cend(); ++it)
        if (it->text == text)
            return it.key();
    return 0;
}

std::unique_ptr<QMimeData> everyRoadBlock(const QString &text)
{
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << kClipboardBlockMagic << quint16(kClipboardBlockVersion) << quint16(2);
    LarkNode node;
    node.text = text;
    node.lvl = 1;
    writeClipboardItem(stream, node, 1, {});
    node.text = QStringLiteral("under it");
    node.lvl = 2;
    writeClipboardItem(stream, node, 1, {});
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kClipboardItemBlockMime), block);
    return data;
}

bool everyRoadWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestEveryRoad : public QObject
{
    Q_OBJECT

public:
    // One road: it runs on the document and says whether it held.
    using Road = std::function<bool(LarkDocument &, LarkGid source, const QString &dir)>;

private:
    QTemporaryDir m_dir;
    int m_serial = 0;
    LarkDocument *m_doc = nullptr;
    LarkGid m_source = 0;
    LarkGid m_copy = 0;
    LarkGid m_ruleFolder = 0;

    // A new document with a source item, its linked copy after it, and a rule
    // that files every item whose text holds the rule's word in a check folder.
    bool makeDocument(LarkDocument &doc)
    {
        const QString path = m_dir.filePath(QStringLiteral("road%1.lkb").arg(++m_serial));
        if (!doc.createNew(path, QStringLiteral("en")))
            return false;
        m_ruleFolder = everyRoadFolderOfType(doc.model(), LarkFolder::Check);
        if (m_ruleFolder == 0)
            return false;
        LarkRule rule;
        rule.folderGid = m_ruleFolder;
        rule.seq = 1;
        rule.script = kRuleWord;
        rule.triggerType = LarkRule::AutoAssign;
        rule.enabled = true;
        if (!LarkDocumentAccess::db(doc).saveFolderRule(rule.folderGid, rule.seq, rule.name, rule.script, rule.triggerType, 1))
            return false;
        LarkDocumentAccess::model(doc).folderRules.append(rule);
        LarkEdit edit(doc);
        m_source = edit.insertItem(0, LarkEdit::End, kMisspelt);
        m_copy = edit.insertItem(m_source, LarkEdit::After, QString());
        return m_source && m_copy && edit.setLinkedItem(m_copy, m_source)
               && edit.updateLinkedCopy(m_source, m_copy) && edit.commit();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
    }

    void everyRoad_data();
    void everyRoad();
    void failedRoadLeavesAll_data();
    void failedRoadLeavesAll();
    void linkRemovalComesBackBothWays();
};

void TestEveryRoad::everyRoad_data()
{
    QTest::addColumn<Road>("road");
    // The road changes the source item's text (its linked copy follows), or it
    // makes a new item with the text (the rule files it).
    QTest::addColumn<bool>("changesSource");
    QTest::addColumn<QString>("newText");

    const QString fixed = QStringLiteral("Call the dentist");
    const QString made = QStringLiteral("See the dentist");

    QTest::newRow("edit operation") << Road([](LarkDocument &doc, LarkGid source, const QString &) {
        LarkEdit edit(doc);
        return edit.setItemText(source, QStringLiteral("Call the dentist")) && edit.commit();
    }) << true << fixed;
    QTest::newRow("cell commit") << Road([](LarkDocument &doc, LarkGid source, const QString &) {
        // What a cell's editor writes when it commits: the text with its runs.
        FormatRun bold;
        bold.charPos = 0;
        bold.styleMask = 1;
        bold.styleFlags = 1;
        LarkEdit edit(doc);
        return edit.setItemContent(source, QStringLiteral("Call the dentist"), {bold}, {}) && edit.commit();
    }) << true << fixed;
    QTest::newRow("find and replace") << Road([](LarkDocument &doc, LarkGid source, const QString &) {
        ReplaceTarget target;
        target.itemText = true;
        const ReplaceOutcome outcome =
            replaceInItems(doc, {source}, target, QStringLiteral("dentst"), QStringLiteral("dentist"), {});
        return outcome.ok && outcome.count == 1;
    }) << true << fixed;
    QTest::newRow("spelling correction") << Road([](LarkDocument &doc, LarkGid source, const QString &) {
        return replaceItemWord(doc, source, 9, 15, QStringLiteral("dentst"), QStringLiteral("dentist"))
               == WordReplacement::Replaced;
    }) << true << fixed;
    QTest::newRow("paste of items") << Road([](LarkDocument &doc, LarkGid source, const QString &) {
        const auto data = everyRoadBlock(QStringLiteral("See the dentist"));
        ItemPaste paste;
        paste.anchor = source;
        return pasteItems(doc, data.get(), paste) == PasteResult::Pasted && paste.created == 2;
    }) << false << made;
    QTest::newRow("paste of plain text") << Road([](LarkDocument &doc, LarkGid source, const QString &) {
        QMimeData data;
        data.setText(QStringLiteral("See the dentist\n\tunder it\n"));
        ItemPaste paste;
        paste.anchor = source;
        return pasteItems(doc, &data, paste) == PasteResult::Pasted && paste.created == 2;
    }) << false << made;
    QTest::newRow("markdown paste") << Road([](LarkDocument &doc, LarkGid source, const QString &) {
        int count = 0;
        return pasteStructuredItems(doc, source, parseMarkdownItems(QStringLiteral("- See the dentist\n  - under it\n"), true),
                                    0, {}, &count)
               && count == 2;
    }) << false << made;
    QTest::newRow("opml paste") << Road([](LarkDocument &doc, LarkGid source, const QString &) {
        QList<StructuredPasteItem> items;
        if (readOpmlItems(QStringLiteral("<opml><body><outline text=\"See the dentist\"><outline text=\"under it\"/>"
                                         "</outline></body></opml>"),
                          true, &items)
            != OpmlRead::Read)
            return false;
        int count = 0;
        return pasteStructuredItems(doc, source, items, 0, {}, &count) && count == 2;
    }) << false << made;
    QTest::newRow("opml import") << Road([](LarkDocument &doc, LarkGid, const QString &dir) {
        const QString path = dir + QStringLiteral("/in.opml");
        LarkFragment fragment;
        return everyRoadWrite(path, "<opml version=\"2.0\"><body><outline text=\"See the dentist\">"
                                    "<outline text=\"under it\"/></outline></body></opml>")
               && readOpmlFragment(path, &fragment) == 2 && importFragment(&doc, fragment) == 2;
    }) << false << made;
    QTest::newRow("mind map import") << Road([](LarkDocument &doc, LarkGid, const QString &dir) {
        const QString path = dir + QStringLiteral("/in.mm");
        LarkFragment fragment;
        return everyRoadWrite(path, "<map version=\"1.0.1\"><node TEXT=\"See the dentist\">"
                                    "<node TEXT=\"under it\"/></node></map>")
               && readFreeMindFragment(path, &fragment) == 2 && importFragment(&doc, fragment) == 2;
    }) << false << made;
    QTest::newRow("csv import") << Road([](LarkDocument &doc, LarkGid, const QString &) {
        const LarkFragment fragment = csvFragment({QStringLiteral("Name"), QStringLiteral("Where")},
                                                  {{QStringLiteral("See the dentist"), QStringLiteral("town")},
                                                   {QStringLiteral("under it"), QString()}});
        return importFragment(&doc, fragment) == 2;
    }) << false << made;
}

void TestEveryRoad::everyRoad()
{
    QFETCH(Road, road);
    QFETCH(bool, changesSource);
    QFETCH(QString, newText);
    LarkDocument doc;
    QVERIFY(makeDocument(doc));
    const QStringList fileBefore = everyRoadFile(doc);
    const QStringList modelBefore = everyRoadModel(doc.model());
    QVERIFY(!doc.model().isItemInFolder(m_source, m_ruleFolder));

    QSignalSpy announced(&doc, &LarkDocument::dataChanged);
    QVERIFY(road(doc, m_source, m_dir.path()));
    QCOMPARE(announced.count(), 1);

    const LarkGid changed = changesSource ? m_source : everyRoadItemWithText(doc.model(), newText);
    QVERIFY(changed != 0);
    QCOMPARE(doc.model().item(changed)->text, newText);
    // The folder rule filed the item whose text now holds its word, in the
    // model and in the file.
    QVERIFY(doc.model().isItemInFolder(changed, m_ruleFolder));
    QCOMPARE(rows(doc, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                           .arg(changed)
                           .arg(m_ruleFolder)),
             QStringList{QStringLiteral("'true'")});
    if (changesSource) {
        // The linked copy took the new text, in the model and in the file.
        const ItemContent expected = linkedCopyContent(doc.model(), m_source, m_copy);
        QVERIFY(expected.text.contains(kRuleWord));
        QCOMPARE(doc.model().item(m_copy)->text, expected.text);
        QCOMPARE(rows(doc, QStringLiteral("SELECT text FROM items WHERE gid=%1").arg(m_copy)),
                 QStringList{QStringLiteral("'%1'").arg(expected.text)});
    } else {
        QCOMPARE(doc.model().item(m_source)->text, kMisspelt);
    }
    const QStringList fileAfter = everyRoadFile(doc);
    const QStringList modelAfter = everyRoadModel(doc.model());

    announced.clear();
    QVERIFY(doc.performUndo());
    QCOMPARE(announced.count(), 1);
    QCOMPARE(everyRoadFile(doc), fileBefore);
    QCOMPARE(everyRoadModel(doc.model()), modelBefore);

    // Undoing the undo is the redo: the file and the model after the road.
    QVERIFY(doc.performUndo());
    QCOMPARE(everyRoadFile(doc), fileAfter);
    QCOMPARE(everyRoadModel(doc.model()), modelAfter);

    // And the file holds what the model holds: a fresh open reads the same.
    LarkDocument again;
    QVERIFY(again.open(LarkDocumentAccess::db(doc).path()));
    QCOMPARE(everyRoadModel(again.model()), modelAfter);
}

void TestEveryRoad::failedRoadLeavesAll_data()
{
    everyRoad_data();
}

void TestEveryRoad::failedRoadLeavesAll()
{
    QFETCH(Road, road);
    LarkDocument doc;
    QVERIFY(makeDocument(doc));
    const QStringList fileBefore = everyRoadFile(doc);
    const QStringList modelBefore = everyRoadModel(doc.model());
    const LarkChange recordBefore = doc.lastChange();
    const quint64 serialBefore = doc.changeSerial();
    QVERIFY(doc.undoAvailable);
    // The file refuses every new item and every change of an item's text.
    QVERIFY(exec(doc, QStringLiteral("CREATE TEMP TRIGGER refuse_insert BEFORE INSERT ON items "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVERIFY(exec(doc, QStringLiteral("CREATE TEMP TRIGGER refuse_text BEFORE UPDATE OF text ON items "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    QSignalSpy announced(&doc, &LarkDocument::dataChanged);
    QVERIFY(!road(doc, m_source, m_dir.path()));
    QCOMPARE(announced.count(), 0);
    QCOMPARE(everyRoadFile(doc), fileBefore);
    QCOMPARE(everyRoadModel(doc.model()), modelBefore);
    QCOMPARE(doc.lastChange(), recordBefore);
    QCOMPARE(doc.changeSerial(), serialBefore);

    // The undo of the edit before it is still there and still whole.
    QVERIFY(exec(doc, QStringLiteral("DROP TRIGGER refuse_insert")));
    QVERIFY(exec(doc, QStringLiteral("DROP TRIGGER refuse_text")));
    QVERIFY(doc.undoAvailable);
    QVERIFY(doc.performUndo());
    QVERIFY(!doc.model().item(m_source));
    QVERIFY(!doc.model().item(m_copy));
    QCOMPARE(rows(doc, QStringLiteral("SELECT count(*) FROM items WHERE gid IN (%1,%2)").arg(m_source).arg(m_copy)),
             QStringList{QStringLiteral("0")});
}

// A link taken out comes back as the pair of rows every edit writes, one from
// each of its items, and its redo takes both out again.
void TestEveryRoad::linkRemovalComesBackBothWays()
{
    LarkDocument doc;
    QVERIFY(makeDocument(doc));
    LarkGid folder = 0;
    {
        LarkEdit edit(doc, LarkEdit::UndoableWithFolders);
        folder = edit.createFolder(QStringLiteral("Related"), LarkFolder::Lookup);
        QVERIFY(folder != 0);
        LarkFolder related = *edit.model().folder(folder);
        related.rel_mode = LarkFolder::LinkedItems;
        QVERIFY(edit.updateFolder(related));
        QVERIFY(edit.addLink(folder, m_source, m_copy));
        QVERIFY(edit.commit());
    }
    const QString pairs = QStringLiteral("SELECT count(*) FROM item_dependencies WHERE folder_gid=%1").arg(folder);
    const QStringList linked = rows(doc, pairs);
    QVERIFY(linked != QStringList{QStringLiteral("0")});
    const QStringList file = everyRoadFile(doc);
    {
        LarkEdit edit(doc);
        QVERIFY(edit.removeLink(folder, m_source, m_copy));
        QVERIFY(edit.commit());
    }
    QCOMPARE(rows(doc, pairs), QStringList{QStringLiteral("0")});
    const QStringList removed = everyRoadFile(doc);
    QVERIFY(doc.performUndo());
    QCOMPARE(rows(doc, pairs), linked);
    QCOMPARE(everyRoadFile(doc), file);
    QVERIFY(doc.model().hasLink(folder, m_source, m_copy));
    QVERIFY(doc.performUndo());
    QCOMPARE(everyRoadFile(doc), removed);
}

QTEST_GUILESS_MAIN(TestEveryRoad)
#include "tst_everyroad.moc"
