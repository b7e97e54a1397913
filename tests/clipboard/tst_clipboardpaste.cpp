// Pasting items into a document without a window: where the items go and how deep,
// what becomes of their values, formats and images, the plain-text and column
// readers, blank items taken out, and what a failing or hostile paste leaves.

#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardfields.h"
#include "clipboard/clipboardpaste.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <sqlite3.h>

#include <QDataStream>
#include <QElapsedTimer>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A value of the current data row, inside an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

#include <memory>

namespace {

// Runs real pastes against a document file in a temporary directory and checks the result in the
// model and in the database. Each test makes its own Doc, builds clipboard data with blockOf and
// the mimeWith helpers, and passes a paste struct that carries the place in and the outcome back:
// firstNew, lastNew, created and skipped. Doc::make() must succeed before anything else is used.
// Many tests then call loadFromDB, so that later checks see what was stored rather than what the
// paste left in memory.
constexpr LarkGid kAppointments = 4; // a date folder of every new document

struct Rec
{
    // Not explicit, so lists such as {{"x", 0}, {"y", 1}} can be turned into records directly.
    Rec(const QString &t, int l = 0, quint8 f = 0, const QList<Attachment> &a = {})
        : text(t), level(l), flags(f), attachments(a)
    {
    }
    QString text;
    int level = 0;
    quint8 flags = 0;
    QList<Attachment> attachments;
};

// An item block written record by record, levels as given (negative ones too).
QByteArray blockOf(const QList<Rec> &records)
{
    QByteArray block;
    QDataStream stream(&block, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << kClipboardBlockMagic << quint16(kClipboardBlockVersion) << quint16(records.size());
    // Holds the byte offset at which each record starts. The level is the first field there, so
    // the offset is also where it gets patched.
    QList<qsizetype> levelAt;
    for (const Rec &r : records) {
        LarkNode node;
        node.text = r.text;
        node.format_flags = r.flags;
        node.attachments = r.attachments;
        // Must be taken before the record is written; the stream has no buffer of its own, so the
        // array's size is the next write position.
        levelAt << block.size();
        // Written with level 0 and no values. The real level goes in afterwards as raw bytes, so
        // the writer never has to accept an impossible one.
        writeClipboardItem(stream, node, 0, {});
    }
    // Levels as a foreign block may carry them, far outside the outline's range.
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Low byte first, like the rest of the block: -32767 is 0x8001 and becomes 01 80.
        const qint16 level = qint16(records.at(i).level);
        block[levelAt.at(i)] = char(level & 0xff);
        block[levelAt.at(i) + 1] = char((level >> 8) & 0xff);
    }
    return block;
}

std::unique_ptr<QMimeData> mimeWithBlock(const QByteArray &block, const QByteArray &fields = QByteArray())
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kClipboardItemBlockMime), block);
    if (!fields.isEmpty())
        data->setData(QString::fromLatin1(kClipboardFieldsMime), fields);
    // A decoy: a paste that used the text instead of the block would make an item with these
    // words. Even a block that holds only empty records must not fall back to it.
    data->setText(QStringLiteral("text beside the block"));
    return data;
}

std::unique_ptr<QMimeData> mimeWithText(const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

int sqlCount(LarkDocument &doc, const QString &sql)
{
    sqlite3_stmt *s = nullptr;
    // Stays -1 when the statement fails to prepare or gives no row, so a broken query cannot pass
    // for a count of 0.
    int n = -1;
    if (sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK
        && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int(s, 0);
    // Also reached when the prepare failed; SQLite accepts a null statement here and does nothing.
    sqlite3_finalize(s);
    return n;
}

// The links and level of every item, in outline order: what the file must hold
// after a paste, compared with a model read back from it.
QStringList structureOf(const LarkModel &model)
{
    QStringList out;
    for (LarkGid gid : model.itemsInOutlineOrder(false)) {
        const LarkNode *n = model.item(gid);
        // Level and all four links go into one string, so a single wrong link makes the lists
        // differ and the failure shows the item's text.
        out << QStringLiteral("%1 %2 n%3 p%4 u%5 s%6").arg(n->text).arg(n->lvl).arg(n->nex).arg(n->prv).arg(n->par).arg(
                   n->sis);
    }
    return out;
}

// A new document with "Anchor" (with the child "Kid") and "After".
struct Doc
{
    // Declared before the document so that it is destroyed after it: the document goes first, then
    // the directory with its file.
    QTemporaryDir dir;
    LarkDocument doc;
    LarkGid anchor = 0, kid = 0, after = 0, notes = 0;

    bool make()
    {
        if (!doc.createNew(dir.filePath(QStringLiteral("p.lark")), QStringLiteral("en")))
            return false;
        anchor = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Anchor"));
        kid = doc.insertItem(anchor, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Kid"));
        // Inserting after Anchor passes its whole subtree, so the outline reads Anchor, Kid,
        // After, with After as a sibling of Anchor.
        after = doc.insertItem(anchor, LarkDocument::InsertPlace::After, QStringLiteral("After"));
        LarkEdit edit(doc);
        notes = edit.createFolder(QStringLiteral("Notes"), LarkFolder::Text);
        // The commit comes last in the chain, so it runs only when every gid before it is
        // non-zero.
        return anchor && kid && after && notes && edit.commit();
    }

    // The pasted items' levels relative to the anchor's level.
    QList<int> relativeLevels(const ItemPaste &paste) const
    {
        QList<int> out;
        const int base = doc.model().item(anchor)->lvl;
        // Switches on at the first pasted item and stays on, so the range is read in outline order
        // even where levels go up and down.
        bool in = false;
        for (LarkGid gid : doc.model().itemsInOutlineOrder(false)) {
            in = in || gid == paste.firstNew;
            // Leaves out the three starting items should one of them lie between the first and
            // last pasted item.
            if (in && gid != kid && gid != after && gid != anchor)
                out << int(doc.model().item(gid)->lvl) - base;
            // Checked after the append, so the last pasted item is part of the result.
            if (gid == paste.lastNew)
                break;
        }
        return out;
    }

    // Reads the file back into the model: whatever a check finds then is stored.
    QStringList reloaded()
    {
        // Returns the structure as it was before the reload. The caller compares it with
        // structureOf() taken afterwards; equal lists mean the file and the model agreed.
        const QStringList before = structureOf(doc.model());
        doc.loadFromDB();
        return before;
    }
};

} // namespace

class TestClipboardPaste : public QObject
{
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void formatsAndImages();
    void blockPlacement_data();
    void blockPlacement();
    void deepAnchor();
    void textPath_data();
    void textPath();
    void nothingKeepsUndo();
    void blanksLeaveNoRows();
    void anotherDocumentMapsByDescriptor();
    void columnRows_data();
    void columnRows();
    void oneItemBlock();
    void failedWriteKeepsEverything();
    void hostileBlocks();
};

void TestClipboardPaste::values_data()
{
    QTest::addColumn<bool>("dateFolder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("multiDays"); // details the copy carries
    QTest::addColumn<QDate>("dayView");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // Slots are five minutes long and count from 1: 540 / 5 + 1 = 109 and 630 / 5 + 1 = 127.
    QTest::newRow("time range") << true << "2024-03-05 09:00-10:30" << 0 << QDate() << "2024-03-05 09:00-10:30"
                                << 109 << 127;
    // Midnight is slot 1. 23:59 is minute 1439, and 1439 / 5 rounds down to 287, plus 1 gives 288,
    // the last slot of a day.
    QTest::newRow("first and last slot") << true << "2024-03-05 00:00-23:59" << 0 << QDate()
                                         << "2024-03-05 00:00-23:59" << 1 << 288;
    // The copy already carries details (multi_days is 2), so the text is not parsed and the slots
    // stay 0, although it holds a valid range.
    QTest::newRow("details kept unparsed") << true << "2024-03-05 09:00-10:30" << 2 << QDate()
                                           << "2024-03-05 09:00-10:30" << 0 << 0;
    // Only the date part changes to the viewed day; the times stay and still give their slots.
    QTest::newRow("day view takes its day") << true << "2024-03-05 09:00-10:30" << 0 << QDate(2024, 6, 1)
                                            << "2024-06-01 09:00-10:30" << 109 << 127;
    // Hour 25 does not exist, so the text is stored as it stands and neither end gets a slot.
    QTest::newRow("bad times stay text") << true << "2024-03-05 25:00-10:30" << 0 << QDate()
                                         << "2024-03-05 25:00-10:30" << 0 << 0;
    // Neither the viewed day nor the time parsing may touch a folder that is not a date folder,
    // even when the text looks like a date.
    QTest::newRow("text folder keeps its text") << false << "2024-03-05 09:00-10:30" << 0 << QDate(2024, 6, 1)
                                                << "2024-03-05 09:00-10:30" << 0 << 0;
}

void TestClipboardPaste::values()
{
    QFETCH(bool, dateFolder);
    QFETCH(QString, text);
    QFETCH(int, multiDays);
    QFETCH(QDate, dayView);
    Doc d;
    QVERIFY(d.make());
    const LarkGid folder = dateFolder ? kAppointments : d.notes;
    FolderValueDetails details;
    details.multi_days = multiDays;
    QList<FormatRun> runs;
    FormatRun bold;
    bold.charPos = 2;
    bold.styleMask = 4; // style flags set
    bold.styleFlags = 1;
    runs << bold;
    {
        LarkEdit edit(d.doc);
        QVERIFY(edit.setFolderValue(d.after, folder, text, details));
        // Runs are set only for the text folder; the date cases expect an empty list after the
        // reload.
        if (!dateFolder)
            QVERIFY(edit.setFolderValueRuns(d.after, folder, runs));
        QVERIFY(edit.commit());
    }
    QByteArray block;
    QVERIFY(buildClipboardItemBlock(d.doc.model(), {d.after}, true, &block));
    // Built from the same block bytes and the same document, so each value's folder maps to itself
    // and nothing is skipped.
    const auto data = mimeWithBlock(block, buildClipboardFieldsDocument(&d.doc, block));

    ItemPaste paste;
    paste.anchor = d.anchor;
    paste.homeFolder = folder;
    // An invalid QDate in the data row stands for a paste outside a day view.
    paste.dayView = dayView.isValid();
    paste.viewDate = dayView;
    QCOMPARE(pasteItems(d.doc, data.get(), paste), PasteResult::Pasted);
    QCOMPARE(paste.skipped, 0);
    const LarkGid made = paste.firstNew;
    QFETCH(QString, expectedText);
    QFETCH(int, start);
    QFETCH(int, end);
    QCOMPARE(d.doc.model().folderValue(made, folder).toString(), expectedText);
    const FolderValueDetails inModel = d.doc.model().folderValueDetails(made, folder);
    QCOMPARE(inModel.start_time, start);
    QCOMPARE(inModel.end_time, end);
    QCOMPARE(inModel.multi_days, multiDays);
    // The row holds the same.
    const QString row = QStringLiteral("SELECT count(*) FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2 "
                                       "AND value='%3' AND start_time=%4 AND end_time=%5 AND multi_days=%6")
                            .arg(made)
                            .arg(folder)
                            .arg(expectedText)
                            .arg(start)
                            .arg(end)
                            .arg(multiDays);
    // Exactly one: this also rules out a second row for the same item and folder.
    QCOMPARE(sqlCount(d.doc, row), 1);
    d.doc.loadFromDB();
    // Read after the reload, so the runs must have come from the file.
    QCOMPARE(d.doc.model().folderValueFormatRuns(made, folder), dateFolder ? QList<FormatRun>() : runs);
    QVERIFY(d.doc.model().folderItems(folder).contains(made));
}

void TestClipboardPaste::formatsAndImages()
{
    Doc d;
    QVERIFY(d.make());
    // U+FFFC is Unicode's object replacement character, the mark in a text where an embedded
    // object stands.
    Rec rec(QStringLiteral("Picture \uFFFC"), 0, LarkNode::Bold | LarkNode::Italic);
    // Deliberately unsorted. The width repeats the id, so the order can still be recognised after
    // the ids are replaced.
    for (qint32 id : {7, 9, 3}) {
        Attachment a;
        a.id = id;
        a.data = QByteArray(16, char('a' + id));
        a.width = id;
        rec.attachments << a;
    }
    const auto data = mimeWithBlock(blockOf({rec}));
    ItemPaste paste;
    paste.anchor = d.after;
    QCOMPARE(pasteItems(d.doc, data.get(), paste), PasteResult::Pasted);
    d.doc.loadFromDB();
    // The images are asked for item by item after the reload, before the list is read below.
    d.doc.loadAttachments(paste.firstNew);
    const LarkNode *made = d.doc.model().item(paste.firstNew);
    QVERIFY(made);
    QCOMPARE(made->format_flags, quint8(LarkNode::Bold | LarkNode::Italic));
    QCOMPARE(made->attachments.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Ids are given afresh from 1 in list order: 7, 9, 3 become 1, 2, 3 while the widths stay
        // 7, 9, 3, so nothing was sorted.
        QCOMPARE(made->attachments.at(i).id, i + 1);
        QCOMPARE(made->attachments.at(i).width, rec.attachments.at(i).width);
    }
}

void TestClipboardPaste::blockPlacement_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<int>>("expected"); // levels below the anchor's, in outline order
    QTest::addColumn<bool>("underAnchor");    // the first item is the anchor's last child

    QTest::newRow("level 1 becomes the last child") << QStringList{"a"} << QList<int>{1} << QList<int>{1} << true;
    // An item can be at most one level below the one before it, so 2 after 0 becomes 1.
    QTest::newRow("two deeper ends one deeper")
        << QStringList{"a", "b"} << QList<int>{0, 2} << QList<int>{0, 1} << false;
    // The empty record is dropped and b still hangs under a, so three records give two items.
    QTest::newRow("empty record adds nothing")
        << QStringList{"a", "", "b"} << QList<int>{0, 1, 1} << QList<int>{0, 1} << false;
    QTest::newRow("negative levels count as 0")
        << QStringList{"a", "b"} << QList<int>{-5, -32767} << QList<int>{0, 0} << false;
    // Going deeper is limited to one step at a time, but going back is not: d drops from 2 to 0 at
    // once.
    QTest::newRow("back out two levels")
        << QStringList{"a", "b", "c", "d"} << QList<int>{0, 1, 2, 0} << QList<int>{0, 1, 2, 0} << false;
    // 32767 is the largest level the 16-bit field can hold.
    QTest::newRow("huge level clamps to one deeper")
        << QStringList{"a", "b"} << QList<int>{0, 32767} << QList<int>{0, 1} << false;
}

void TestClipboardPaste::blockPlacement()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, levels);
    Doc d;
    QVERIFY(d.make());
    QList<Rec> recs;
    for (qsizetype i = 0; i < texts.size(); ++i)
        recs << Rec(texts.at(i), levels.at(i));
    const auto data = mimeWithBlock(blockOf(recs));
    ItemPaste paste;
    paste.anchor = d.anchor;
    QCOMPARE(pasteItems(d.doc, data.get(), paste), PasteResult::Pasted);
    QCOMPARE(d.relativeLevels(paste), FETCHED(QList<int>, expected));
    // Counts the items made, not the records read.
    QCOMPARE(paste.created, int(FETCHED(QList<int>, expected).size()));
    const LarkNode *first = d.doc.model().item(paste.firstNew);
    // The previous item is Kid in both cases, since prv follows the outline order across levels;
    // only the parent tells a last child from a next sibling.
    if (FETCHED(bool, underAnchor)) {
        QCOMPARE(first->par, d.anchor);
        QCOMPARE(first->prv, d.kid);
    } else {
        // After the anchor's whole subtree, as its next sibling.
        QCOMPARE(first->prv, d.kid);
        QCOMPARE(first->par, d.doc.model().item(d.anchor)->par);
    }
    QString problem;
    QVERIFY2(checkTreeIntegrity(d.doc.model(), &problem), qPrintable(problem));
    // The file holds exactly the structure the model has.
    const QStringList inModel = d.reloaded();
    QCOMPARE(structureOf(d.doc.model()), inModel);
}

void TestClipboardPaste::deepAnchor()
{
    Doc d;
    QVERIFY(d.make());
    LarkGid deep = d.kid;
    {
        LarkEdit edit(d.doc);
        // Each round puts a child under the last item and goes one level deeper, until an item at
        // level 254 is reached.
        while (d.doc.model().item(deep)->lvl < 254)
            deep = edit.insertItem(deep, LarkEdit::FirstChild, QStringLiteral("deeper"));
        QVERIFY(edit.commit());
    }
    const auto data = mimeWithBlock(blockOf({{"x", 0}, {"y", 1}, {"z", 2}}));
    ItemPaste paste;
    paste.anchor = deep;
    QCOMPARE(pasteItems(d.doc, data.get(), paste), PasteResult::Pasted);
    QList<int> levels;
    // Follows nex from the first new item and sets g to 0 after the last one, which ends the loop
    // before it can run into older items.
    for (LarkGid g = paste.firstNew; g; g = g == paste.lastNew ? 0 : d.doc.model().item(g)->nex)
        levels << d.doc.model().item(g)->lvl;
    // x is a sibling of the anchor at 254 and y its child at 255. z asks for 256, which the 8-bit
    // level cannot hold, so it stays at 255 beside y.
    QCOMPARE(levels, (QList<int>{254, 255, 255}));
    QString problem;
    QVERIFY2(checkTreeIntegrity(d.doc.model(), &problem), qPrintable(problem));
}

void TestClipboardPaste::textPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("levels");

    // The first line's single tab becomes level 0. B with three tabs is one level below it, and C
    // with two is still deeper than A, so it lands at 1 as well.
    QTest::newRow("tabs give levels") << "\tA\n\t\t\tB\n\t\tC" << QStringList{"A", "B", "C"} << QList<int>{0, 1, 1};
    // The first field is compared trimmed and without regard to case, and the whole header line
    // goes. Only leading tabs count as depth, so the tab inside A and B stays in the text.
    QTest::newRow("header dropped, later tabs kept")
        << "  itemtext  \tX\r\nA\tB\r\n\tC" << QStringList{"A\tB", "C"} << QList<int>{0, 1};
    // A lone carriage return ends a line just as CR LF does; empty lines and a line of tabs alone
    // make no item.
    QTest::newRow("carriage returns and blank lines")
        << "a\r\rb\r\n\r\n\tc\n\t\t\n" << QStringList{"a", "b", "c"} << QList<int>{0, 0, 1};
    // Nothing can go above the level of the first line, so b stays at 0 although it has fewer
    // tabs.
    QTest::newRow("shallower than the first") << "\t\ta\nb" << QStringList{"a", "b"} << QList<int>{0, 0};
    // Two tabs a level: equal indents stay siblings, an outdent finds the line
    // it belongs under.
    QTest::newRow("two tabs a level")
        << "Packing\n\t\tClothes\n\t\t\t\tSocks\n\t\t\t\tJacket\n\t\tDocuments\nCities"
        << QStringList{"Packing", "Clothes", "Socks", "Jacket", "Documents", "Cities"}
        << QList<int>{0, 1, 2, 2, 1, 0};
    // d has one tab, fewer than b's three but more than a's none, so it belongs under a, at b's
    // level.
    QTest::newRow("outdent between two indents")
        << "a\n\t\t\tb\n\t\t\tc\n\td" << QStringList{"a", "b", "c", "d"} << QList<int>{0, 1, 1, 1};
}

void TestClipboardPaste::textPath()
{
    QFETCH(QStringList, texts);
    Doc d;
    QVERIFY(d.make());
    const auto data = mimeWithText(FETCHED(QString, text));
    ItemPaste paste;
    paste.anchor = d.anchor;
    QCOMPARE(pasteItems(d.doc, data.get(), paste), PasteResult::Pasted);
    QStringList made;
    for (LarkGid g = paste.firstNew; g; g = g == paste.lastNew ? 0 : d.doc.model().item(g)->nex)
        made << d.doc.model().item(g)->text;
    QCOMPARE(made, texts);
    QCOMPARE(d.relativeLevels(paste), FETCHED(QList<int>, levels));
}

void TestClipboardPaste::nothingKeepsUndo()
{
    Doc d;
    QVERIFY(d.make());
    QVERIFY(d.doc.setItemText(d.after, QStringLiteral("Renamed")));
    // Taken by const reference because a unique_ptr in an initializer list cannot be copied out.
    // The three inputs are no text, blank lines only, and a block of empty records.
    for (const auto &data : {mimeWithText(QString()), mimeWithText(QStringLiteral("\n\t\n")),
                             mimeWithBlock(blockOf({{"", 0}, {"", 1}}))}) {
        ItemPaste paste;
        paste.anchor = d.anchor;
        // Names an item to be taken out by the paste. With nothing to put in its place, it has to
        // stay.
        paste.replace = {d.after};
        QCOMPARE(pasteItems(d.doc, data.get(), paste), PasteResult::Nothing);
    }
    QVERIFY(d.doc.model().item(d.after));
    // Undo must reach the rename, so a paste that adds nothing may not leave a step of its own or
    // clear the older ones.
    QVERIFY(d.doc.performUndo());
    QCOMPARE(d.doc.model().item(d.after)->text, QStringLiteral("After"));
}

void TestClipboardPaste::blanksLeaveNoRows()
{
    Doc d;
    QVERIFY(d.make());
    // Two kinds of blank: one holds only spaces, the other no text at all.
    const LarkGid blank1 = d.doc.insertItem(d.after, LarkDocument::InsertPlace::After, QStringLiteral("  "));
    const LarkGid blank2 = d.doc.insertItem(blank1, LarkDocument::InsertPlace::After, QString());
    // A folder value, an alarm and a related date are attached so that removal has rows in other
    // tables to clear, not only the items themselves.
    QVERIFY(d.doc.setFolderValueText(blank1, kAppointments, QStringLiteral("2024-01-01")));
    QVERIFY(LarkDocumentAccess::db(d.doc).insertItemAlarm(1, 0, blank1, QStringLiteral("2024-01-01T09:00:00"), 0, QString()));
    QVERIFY(LarkDocumentAccess::db(d.doc).saveRelatedDate(1, blank2, QStringLiteral("d"), QStringLiteral("2024-01-02"), QString(),
                                     QString(), QString()));
    const auto data = mimeWithText(QStringLiteral("New"));
    ItemPaste paste;
    // The place is given by an item that is itself removed, yet the new one must still end up
    // right after After.
    paste.beforeItem = blank1;
    paste.replace = {blank1, blank2};
    QCOMPARE(pasteItems(d.doc, data.get(), paste), PasteResult::Pasted);
    QCOMPARE(d.doc.model().item(paste.firstNew)->prv, d.after);
    QVERIFY(!d.doc.model().item(blank1));
    QVERIFY(!d.doc.model().item(blank2));
    for (LarkGid gid : {blank1, blank2}) {
        const QString g = QString::number(gid);
        // The last query looks for links in other items that still point to the removed gid; the
        // others look for rows the item has left behind.
        for (const QString &sql :
             {QStringLiteral("SELECT count(*) FROM items WHERE gid=%1"),
              QStringLiteral("SELECT count(*) FROM item_folder_values WHERE item_gid=%1"),
              QStringLiteral("SELECT count(*) FROM folder_items WHERE item_gid=%1"),
              QStringLiteral("SELECT count(*) FROM tli_items WHERE item_gid=%1"),
              QStringLiteral("SELECT count(*) FROM item_alarms WHERE item_gid=%1"),
              QStringLiteral("SELECT count(*) FROM related_dates WHERE parent_item_gid=%1"),
              QStringLiteral("SELECT count(*) FROM items WHERE nex=%1 OR prv=%1 OR par=%1 OR sis=%1")})
            QVERIFY2(sqlCount(d.doc, sql.arg(g)) == 0, qPrintable(sql.arg(g)));
    }
    QString problem;
    QVERIFY2(checkTreeIntegrity(d.doc.model(), &problem), qPrintable(problem));
}

void TestClipboardPaste::anotherDocumentMapsByDescriptor()
{
    Doc source, target;
    QVERIFY(source.make());
    QVERIFY(target.make());
    LarkGid renamed = 0;
    {
        LarkEdit edit(source.doc);
        // The target gets a folder called Telephone instead. Both documents are built by the same
        // steps, so gids may well coincide, and only the descriptor shows that the folders differ.
        renamed = edit.createFolder(QStringLiteral("Phone"), LarkFolder::Text);
        QVERIFY(edit.setFolderValue(source.after, source.notes, QStringLiteral("note")));
        QVERIFY(edit.setFolderValue(source.after, renamed, QStringLiteral("555")));
        QVERIFY(edit.commit());
    }
    {
        LarkEdit edit(target.doc);
        QVERIFY(edit.createFolder(QStringLiteral("Telephone"), LarkFolder::Text));
        QVERIFY(edit.commit());
    }
    QByteArray block;
    QVERIFY(buildClipboardItemBlock(source.doc.model(), {source.after}, true, &block));
    const auto data = mimeWithBlock(block, buildClipboardFieldsDocument(&source.doc, block));
    ItemPaste paste;
    paste.anchor = target.after;
    QCOMPARE(pasteItems(target.doc, data.get(), paste), PasteResult::Pasted);
    // The value in Phone finds no folder and is counted here, while Notes exists in both documents
    // and takes its value.
    QCOMPARE(paste.skipped, 1);
    QCOMPARE(target.doc.model().folderValue(paste.firstNew, target.notes).toString(), QStringLiteral("note"));
    QCOMPARE(target.doc.model().item(paste.firstNew)->folderValues.size(), 1);

    // Without its fields document every value is skipped, and the items still come.
    const auto bare = mimeWithBlock(block);
    ItemPaste again;
    again.anchor = target.after;
    QCOMPARE(pasteItems(target.doc, bare.get(), again), PasteResult::Pasted);
    // Nothing ties the block's gids to this document now, so the value in Notes is skipped too,
    // making two.
    QCOMPARE(again.skipped, 2);
    QCOMPARE(again.created, 1);
}

void TestClipboardPaste::columnRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items"); // "text|phone|email"

    // Header names find their folders whatever the case: phone picks Phone.
    QTest::newRow("header picks folders") << "ItemText\tphone\temail\nBob\t555\tb@x" << QStringList{"Bob|555|b@x"};
    // No folder is called nothing, so 555 is dropped while the third field still goes to Email.
    QTest::newRow("unknown header skips its column")
        << "itemtext\tnothing\temail\nBob\t555\tb@x" << QStringList{"Bob||b@x"};
    // The row with 555 has no item text, so no item is made and its value goes with it.
    QTest::newRow("blank first field skips the row")
        << "ItemText\tphone\n  \t555\nAnn\t1" << QStringList{"Ann|1|"};
    // The header names two columns, so b@x does not slip into Email and the fourth field is
    // dropped too. The phone field holds only spaces and leaves no value.
    QTest::newRow("spaces store nothing, extra fields dropped")
        << "ItemText\tphone\nAnn\t   \tb@x\textra" << QStringList{"Ann||"};
    // The first line is data here, so the columns passed to planColumnPaste decide. The empty line
    // is skipped, and the missing third field of Di leaves Email empty.
    QTest::newRow("no header: the view's columns")
        << "Cy\t7\tc@x\n\nDi\t8" << QStringList{"Cy|7|c@x", "Di|8|"};
}

void TestClipboardPaste::columnRows()
{
    Doc d;
    QVERIFY(d.make());
    LarkGid phone = 0, email = 0;
    {
        LarkEdit edit(d.doc);
        phone = edit.createFolder(QStringLiteral("Phone"), LarkFolder::Text);
        email = edit.createFolder(QStringLiteral("Email"), LarkFolder::Text);
        QVERIFY(edit.commit());
    }
    // 0 stands for the item text column, followed by a folder gid for each further column. The
    // folders are created first because header names are looked up in the document.
    ColumnPaste paste = planColumnPaste(d.doc, FETCHED(QString, text), {0, phone, email});
    paste.anchor = d.after;
    QCOMPARE(pasteColumns(d.doc, paste), PasteResult::Pasted);
    d.doc.loadFromDB();
    QStringList made;
    // After was the last item in the outline, so everything behind it came from the paste.
    for (LarkGid g = d.doc.model().item(d.after)->nex; g; g = d.doc.model().item(g)->nex) {
        const LarkNode *n = d.doc.model().item(g);
        made << n->text + '|' + n->folderValues.value(phone).toString() + '|' + n->folderValues.value(email).toString();
        QCOMPARE(int(n->lvl), int(d.doc.model().item(d.after)->lvl));
    }
    QCOMPARE(made, FETCHED(QStringList, items));
    // pasteColumns moves the anchor on to the last row it made, so the struct tells the caller
    // where the pasted rows end.
    QCOMPARE(paste.anchor, d.doc.model().lastChainItem());
}

void TestClipboardPaste::oneItemBlock()
{
    Doc d;
    QVERIFY(d.make());
    // Space and line breaks at both ends go, those between the words stay, and all three lines
    // become one item.
    const LarkGid made = pasteTextAsOneItem(d.doc, QStringLiteral("\n one\ntwo\nthree \n"), d.anchor, 0, {});
    QVERIFY(made);
    d.doc.loadFromDB();
    QCOMPARE(d.doc.model().item(made)->text, QStringLiteral("one\ntwo\nthree"));
    QCOMPARE(d.doc.model().item(made)->prv, d.kid);
}

void TestClipboardPaste::failedWriteKeepsEverything()
{
    Doc d;
    QVERIFY(d.make());
    QVERIFY(d.doc.setItemText(d.after, QStringLiteral("Renamed")));
    // A temporary trigger lives only in this connection and is not stored in the file. It aborts
    // each insert into items, so every paste below fails at its first new row.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(d.doc).connection(),
                          "CREATE TEMP TRIGGER no_items BEFORE INSERT ON items BEGIN SELECT RAISE(ABORT,'no'); END;",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const QStringList before = structureOf(d.doc.model());
    // Kept for a one-sided check: the counter may move on after a failure but must not fall back,
    // or a gid could be given out twice.
    const LarkGid next = d.doc.model().nextGid;
    const auto block = mimeWithBlock(blockOf({{"a", 0}, {"b", 1}}));
    const auto text = mimeWithText(QStringLiteral("a\n\tb"));
    // Plain pointers let both kinds of data share one loop; block and text above keep the
    // ownership.
    for (const QMimeData *data : QList<const QMimeData *>{block.get(), text.get()}) {
        ItemPaste paste;
        paste.anchor = d.anchor;
        QCOMPARE(pasteItems(d.doc, data, paste), PasteResult::Failed);
        QCOMPARE(paste.created, 0);
        QCOMPARE(structureOf(d.doc.model()), before);
    }
    ColumnPaste columns = planColumnPaste(d.doc, QStringLiteral("x\t1"), {0, kAppointments});
    columns.anchor = d.anchor;
    QCOMPARE(pasteColumns(d.doc, columns), PasteResult::Failed);
    // Gid 0 is how this call reports failure, as it returns no PasteResult.
    QCOMPARE(pasteTextAsOneItem(d.doc, QStringLiteral("x"), d.anchor, 0, {}), LarkGid(0));
    QCOMPARE(structureOf(d.doc.model()), before);
    QVERIFY(d.doc.model().nextGid >= next);
    // The same comparison again on what the file holds, in case a failed paste left the model
    // right but rows behind.
    d.doc.loadFromDB();
    QCOMPARE(structureOf(d.doc.model()), before);
    // The edit before the failures is still the one Undo takes back.
    QVERIFY(d.doc.performUndo());
    QCOMPARE(d.doc.model().item(d.after)->text, QStringLiteral("After"));
}

void TestClipboardPaste::hostileBlocks()
{
    Doc d;
    QVERIFY(d.make());
    // Stands in the middle of the records, so a wrong image length also shifts everything read
    // after it.
    Rec pic(QStringLiteral("pic"), 1, 1);
    Attachment a;
    a.data = QByteArray(40, 'x');
    pic.attachments << a;
    const QByteArray good = blockOf({{"a", 0}, {"b", 1}, pic, {"c", 3}, {"d", 0}});
    // A fixed seed, so every run sees the same 300 blocks.
    QRandomGenerator random(20241217);
    // All rounds paste into one document, 60 for each kind of damage, so a broken link left by one
    // round is still there for the later checks.
    for (int round = 0; round < 300; ++round) {
        QByteArray block = good;
        switch (round % 5) {
        case 0: // cut short
            // Leaves 0 to size - 1 bytes, so the cut can also fall inside the header or leave
            // nothing.
            block.truncate(random.bounded(int(block.size())));
            break;
        case 1: { // a count or length claimed anywhere
            // At most size - 2, so both bytes of the number fit. This may hit the header as well
            // as the records.
            const int at = random.bounded(int(block.size()) - 1);
            const quint16 v = random.bounded(2) ? 65535 : quint16(random.bounded(65536));
            block[at] = char(v & 0xff);
            block[at + 1] = char(v >> 8);
            break;
        }
        case 2: { // a record's level
            // Half the time one of the two extremes, otherwise a value from -300 to 299, which
            // lies on both sides of the 255 an item can have.
            const qint16 level = qint16(random.bounded(2) ? (random.bounded(2) ? 32767 : -32767)
                                                          : random.bounded(-300, 300));
            // Right behind the 8-byte header, where the first record's level stands.
            const int at = 8;
            block[at] = char(level & 0xff);
            block[at + 1] = char((level >> 8) & 0xff);
            break;
        }
        case 3: { // an attachment length at or past what is there
            // The image is the only run of forty x, and its 32-bit length is the four bytes before
            // it.
            const int at = int(block.indexOf(QByteArray(40, 'x'))) - 4;
            // One time in three exactly 100 MiB, otherwise 39 to 42 for the 40 bytes there are:
            // one short, right, or one or two into the next record.
            const qint32 length = random.bounded(3) == 0 ? 104857600 : 40 + random.bounded(-1, 3);
            for (int i = 0; i < 4; ++i)
                block[at + i] = char((length >> (8 * i)) & 0xff);
            break;
        }
        // Up to four bytes change, since the same place can be picked twice.
        default: // random bytes
            for (int i = 0; i < 4; ++i)
                block[random.bounded(int(block.size()))] = char(random.bounded(256));
            break;
        }
        const QStringList before = structureOf(d.doc.model());
        const auto data = mimeWithBlock(block);
        ItemPaste paste;
        paste.anchor = d.anchor;
        QElapsedTimer clock;
        clock.start();
        const PasteResult result = pasteItems(d.doc, data.get(), paste);
        // Far more than a block this small needs; work or memory driven by a claimed count or
        // length would go past it.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(round)));
        // Pasted and Nothing are also fair outcomes, as some damage still leaves readable records.
        // Only a failure has to leave the outline as it was.
        if (result == PasteResult::Failed)
            QCOMPARE(structureOf(d.doc.model()), before);
        QString problem;
        QVERIFY2(checkTreeIntegrity(d.doc.model(), &problem), qPrintable(QString::number(round) + ' ' + problem));
    }
    // After all rounds the file must hold the same outline as the model, so no round may have
    // changed one without the other.
    const QStringList inModel = d.reloaded();
    QCOMPARE(structureOf(d.doc.model()), inModel);
}

// The paste code gets no window or GUI application here, so it has to work from the QMimeData it
// is given and not from the system clipboard.
QTEST_GUILESS_MAIN(TestClipboardPaste)
#include "tst_clipboardpaste.moc"
