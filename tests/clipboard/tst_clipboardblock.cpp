// The item block and its fields document: the exact bytes, what a round trip keeps,
// what the reader refuses, damaged blocks, and which target folder each copied
// folder maps to.

#include "clipboard/clipboardblock.h"
#include "clipboard/clipboardfields.h"
#include "model/larkmodel.h"
#include "model/outlinefixture.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Checks the clipboard writer, the reader and the folder mapper on models held in memory, with no
// document file behind them. Writer tests build a LarkModel from a short outline string, write a
// block and read it back; reader tests feed bytes put together with BlockBytes, so they can claim
// what the writer would not produce. The fields document carries a hash of the block, so the
// mapper must be given the same block bytes as the document's builder. The slots share no state
// and can run alone.
LarkGid gidOf(const LarkModel &m, const QString &text)
{
    // Takes the first match in the container's own order, so a test that looks up an item must
    // give it a text no other item has.
    for (auto it = m.items.cbegin(); it != m.items.cend(); ++it)
        if (it->text == text)
            return it->gid;
    return 0;
}

// A block written by hand, field by field, for the reader's refusals.
struct BlockBytes
{
    // Must stay declared before the stream: members are initialised in this order, and the stream
    // is given this array's address.
    QByteArray bytes;
    // Writes go straight into the array, so a test can read the bytes while the stream is still
    // open.
    QDataStream out{&bytes, QIODevice::WriteOnly};
    // The count is written as claimed and not compared with what follows, which lets a test
    // promise two records and deliver one.
    BlockBytes(int version, int count)
    {
        // QDataStream writes big-endian by default, so without this the magic and every later
        // number would come out byte-reversed.
        out.setByteOrder(QDataStream::LittleEndian);
        // The header is 4 + 2 + 2 = 8 bytes; the casts fix those widths, since an int would be
        // written as four bytes.
        out << quint32(kClipboardBlockMagic) << quint16(version) << quint16(count);
    }
    void string(const QByteArray &s)
    {
        // A 16-bit byte count followed by the raw bytes. Streaming the QByteArray itself would put
        // Qt's own 32-bit length in front instead.
        out << quint16(s.size());
        out.writeRawData(s.constData(), int(s.size()));
    }
    // Level, flags, text and an empty run list.
    void itemHead(const QByteArray &text = "x")
    {
        // The caller must still append the value count and, from the versions that have it, the
        // attachment count. With the default text this part takes 2 + 1 + 2 + 1 + 2 = 8 bytes.
        out << qint16(0) << quint8(0);
        string(text);
        out << quint16(0);
    }
};

// Inserts straight into the folder map, replacing an entry with the same gid, and returns a
// reference to the stored folder rather than to the local copy. Callers use it at once to set what
// has no parameter here, such as popupChoices or system.
LarkFolder &folder(LarkModel &m, LarkGid gid, const QString &name, quint8 type, LarkGid parent = 0)
{
    LarkFolder f;
    f.gid = gid;
    f.name = name;
    f.type = type;
    f.par = parent;
    m.folders.insert(gid, f);
    return m.folders[gid];
}

} // namespace

class TestClipboardBlock : public QObject
{
    Q_OBJECT

private slots:
    void headerAndSmallestRecord();
    void roundTripKeepsEverything();
    void olderVersionsAndMissingColour();
    void refusals_data();
    void refusals();
    void damagedBlocksNeverCrash();
    void writerRefusesWhatDoesNotFit();
    void fieldsDocument();
    void folderMap_data();
    void folderMap();
};

void TestClipboardBlock::headerAndSmallestRecord()
{
    LarkModel m = outline::build("a b c");
    QByteArray block;
    QVERIFY(buildClipboardItemBlock(m, {1, 2, 3}, true, &block));
    // After the four magic bytes, 0500 is version 5 and 0300 is three records, both low byte
    // first.
    QCOMPARE(block.left(8), QByteArray::fromHex("324F434505000300"));

    LarkModel hi = outline::build("Hi");
    QVERIFY(buildClipboardItemBlock(hi, {1}, true, &block));
    // Header 8, then a fixed part of level 2, flags 1, text length 2, run count 2, value count 2
    // and attachment count 4, which makes 13, then the two letters.
    QCOMPARE(block.size(), 8 + 13 + 2);
    QCOMPARE(block.mid(8), QByteArray::fromHex("0000" "00" "0200") + "Hi" + QByteArray::fromHex("0000" "0000" "00000000"));
}

void TestClipboardBlock::roundTripKeepsEverything()
{
    LarkModel m = outline::build("top(mid(parent(child)))");
    const LarkGid parent = gidOf(m, "parent"), child = gidOf(m, "child");
    // Pins the starting depth: the item sits at level 3 but must come back as level 0 and its
    // child as 1, so the block holds levels relative to the copy.
    QCOMPARE(m.item(parent)->lvl, quint8(3));
    LarkNode *p = m.mutableItem(parent);
    p->format_flags = LarkNode::Italic;
    FormatRun run;
    // Bit 1 brings the font family, 2 the size and 8 the colour, so all three must survive the
    // trip.
    run.styleMask = 1 | 2 | 8;
    run.fontFamily = QStringLiteral("Arial");
    run.fontSize = 12;
    run.colorR = 255;
    run.colorG = 0;
    run.colorB = 0;
    run.styleFlags = 1;
    p->formatRuns = {run};
    Attachment image;
    image.id = 7;
    image.mimeType = QStringLiteral("image/png");
    image.data = QByteArray("\x01\x02\x03", 3);
    image.width = 4;
    image.height = 5;
    p->attachments = {image};
    folder(m, 40, QStringLiteral("Due"), LarkFolder::Date);
    m.setFolderValue(child, 40, QStringLiteral("2024-03-05 09:00-10:30"));
    FolderValueDetails d;
    // Times are five-minute slots counted from 1: 09:00 is 540 / 5 + 1 = 109 and 10:30 is 630 / 5
    // + 1 = 127.
    d.start_time = 109;
    d.end_time = 127;
    d.multi_days = 2;
    d.carry_forward = 31;
    d.advance_warning = 3;
    d.recurring_type = FolderValueDetails::Weekly;
    d.recurring_interval = 2;
    d.recurring_end = QStringLiteral("2024-12-31");
    d.recurring_pattern = 1 | 4;
    d.tickler_color = 6;
    d.show_in_tickler = true;
    m.setFolderValueDetails(child, 40, d);
    m.setFolderValueFormatRuns(child, 40, {run});
    // A value whose text is empty is not carried.
    folder(m, 41, QStringLiteral("Note"), LarkFolder::Text);
    m.setFolderValue(child, 41, QString());

    QByteArray block;
    QVERIFY(buildClipboardItemBlock(m, {parent, child}, true, &block));
    QList<ClipboardRecord> records;
    QCOMPARE(readClipboardItemBlock(block, &records), ClipboardBlockRead::Read);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].level, 0);
    QCOMPARE(records[1].level, 1);
    QCOMPARE(records[0].text, QStringLiteral("parent"));
    QCOMPARE(records[0].formatFlags, quint8(LarkNode::Italic));
    QCOMPARE(records[0].runs, QList<FormatRun>{run});
    QCOMPARE(records[0].attachments.size(), 1);
    // The block does not carry attachment ids: the source had 7 and the reader leaves 0, so the
    // expected copy is cleared before the two are compared.
    image.id = 0;
    QCOMPARE(records[0].attachments.first(), image);
    QCOMPARE(records[1].values.size(), 1);
    const ClipboardValue v = records[1].values.first();
    // The value still names the source document's folder; turning that gid into a target folder is
    // the work of mapClipboardFolders.
    QCOMPARE(v.folderGid, LarkGid(40));
    QCOMPARE(v.text, QStringLiteral("2024-03-05 09:00-10:30"));
    QCOMPARE(v.details, d);
    QCOMPARE(v.runs, QList<FormatRun>{run});

    // Without values (the single-item copy) the record carries none.
    QVERIFY(buildClipboardItemBlock(m, {child}, false, &block));
    QCOMPARE(readClipboardItemBlock(block, &records), ClipboardBlockRead::Read);
    QVERIFY(records.first().values.isEmpty());
}

void TestClipboardBlock::olderVersionsAndMissingColour()
{
    // A run without the colour bit reads as no colour at all.
    BlockBytes b(5, 1);
    b.out << qint16(0) << quint8(0);
    b.string("ab");
    // One run at character 1 with mask 2, so a size follows (9) but no family string and no colour
    // bytes.
    b.out << quint16(1) << quint16(1) << quint8(2) << quint8(1) << quint16(9);
    // No values and no attachments, which completes the version 5 record.
    b.out << quint16(0) << qint32(0);
    QList<ClipboardRecord> records;
    QCOMPARE(readClipboardItemBlock(b.bytes, &records), ClipboardBlockRead::Read);
    const FormatRun r = records.first().runs.first();
    QCOMPARE(r.charPos, 1);
    QCOMPARE(r.fontSize, 9);
    QCOMPARE(r.fontFamily, QString());
    // Unset channels are -1, because 0 in all three is a real colour, black.
    QCOMPARE(QList<int>({r.colorR, r.colorG, r.colorB}), QList<int>({-1, -1, -1}));

    // Version 2: values with gid and text only, no attachment count.
    BlockBytes v2(2, 1);
    v2.itemHead();
    // The value ends right after its text. A reader that looked for the version 5 details here
    // would run off the end, so it has to branch on the version in the header.
    v2.out << quint16(1) << qint64(40);
    v2.string("2024-01-01");
    QCOMPARE(readClipboardItemBlock(v2.bytes, &records), ClipboardBlockRead::Read);
    QCOMPARE(records.first().values.first().text, QStringLiteral("2024-01-01"));
    QCOMPARE(records.first().values.first().details, FolderValueDetails());
    QVERIFY(records.first().values.first().runs.isEmpty());
}

void TestClipboardBlock::refusals_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("expected");
    // Damaged is for a good header with bad records behind it, NotABlock for a wrong magic or
    // version. They are kept as ints so the column and the comparison use a plain type.
    const int damaged = int(ClipboardBlockRead::Damaged), notABlock = int(ClipboardBlockRead::NotABlock);
    {
        BlockBytes b(5, 1);
        // The text claims 10 bytes and only 3 follow.
        b.out << qint16(0) << quint8(0) << quint16(10);
        b.out.writeRawData("abc", 3);
        QTest::newRow("text count beyond the bytes left") << b.bytes << damaged;
    }
    {
        BlockBytes b(5, 1);
        b.itemHead();
        // One more than the 1024 attachments that writerRefusesWhatDoesNotFit shows to be
        // accepted.
        b.out << quint16(0) << qint32(1025);
        QTest::newRow("1025 attachments") << b.bytes << damaged;
    }
    {
        BlockBytes b(5, 1);
        b.itemHead();
        b.out << quint16(0) << qint32(1);
        b.string(QByteArray(257, 'm'));
        // Width, height and a data length of 0 complete the attachment, so only the length of its
        // type is out of range.
        b.out << qint32(1) << qint32(1) << qint32(0);
        QTest::newRow("257-byte MIME type") << b.bytes << damaged;
    }
    {
        BlockBytes b(5, 1);
        b.itemHead();
        b.out << quint16(0) << qint32(1);
        b.string("image/png");
        // 100 MiB is 100 * 1024 * 1024 = 104857600, so this claims one byte more, and no data
        // follows it.
        b.out << qint32(1) << qint32(1) << qint32(104857601);
        QTest::newRow("data length past 100 MiB") << b.bytes << damaged;
    }
    {
        BlockBytes b(5, 1);
        b.itemHead();
        b.out << quint16(1) << qint64(40);
        b.string("2024-01-01");
        // Seven 32-bit details stand between the value's text and its recurrence end. Three more
        // come after it, then the run count and the attachment count, so the record is complete
        // apart from the overlong string.
        for (int i = 0; i < 7; ++i)
            b.out << qint32(0);
        b.string(QByteArray(4097, '1'));
        b.out << qint32(0) << qint32(0) << qint32(0) << quint16(0) << qint32(0);
        QTest::newRow("recurrence end of 4097 bytes") << b.bytes << damaged;
    }
    {
        // The one record present is whole. It still must not be handed out, because the count
        // promised a second.
        BlockBytes b(5, 2);
        b.itemHead();
        b.out << quint16(0) << qint32(0);
        QTest::newRow("fewer records than counted") << b.bytes << damaged;
    }
    {
        // The header alone decides this: a later version is turned away before any record is read
        // by the wrong layout.
        BlockBytes b(6, 0);
        QTest::newRow("version 6") << b.bytes << notABlock;
    }
    // Only the fourth byte differs from the right magic, 46 instead of 45; version 5 and a count
    // of 0 would otherwise pass.
    QTest::newRow("wrong magic") << QByteArray::fromHex("324F434605000000") << notABlock;
}

void TestClipboardBlock::refusals()
{
    QFETCH(QByteArray, block);
    QFETCH(int, expected);
    QList<ClipboardRecord> records;
    QCOMPARE(int(readClipboardItemBlock(block, &records)), expected);
    // A refusal is all or nothing: records read before the bad spot must not reach the caller.
    QVERIFY(records.isEmpty());
}

void TestClipboardBlock::damagedBlocksNeverCrash()
{
    LarkModel m = outline::build("a(b(c) d) e");
    LarkNode *a = m.mutableItem(1);
    FormatRun run;
    // A family and a colour give the run both a counted string and fixed bytes, so mutations have
    // more than one kind of field to hit.
    run.styleMask = 1 | 8;
    run.fontFamily = QStringLiteral("Serif");
    run.colorR = run.colorG = run.colorB = 9;
    a->formatRuns = {run};
    Attachment image;
    image.data = QByteArray(40, 'p');
    a->attachments = {image};
    folder(m, 40, QStringLiteral("Due"), LarkFolder::Date);
    m.setFolderValue(2, 40, QStringLiteral("2024-03-05"));
    QByteArray block;
    // Gids 1 to 5 are all the items, so the base block holds runs, an image and a value at once.
    QVERIFY(buildClipboardItemBlock(m, {1, 2, 3, 4, 5}, true, &block));

    // Fixed seeds: every run sees the same blocks. Each mutation flips, truncates or
    // overwrites a 16- or 32-bit field with a large count; the reader must end either
    // way without reading past the bytes it has (ASAN builds catch the rest).
    for (quint32 seed = 1; seed <= 400; ++seed) {
        // A new generator for each seed means the number in a failure message is enough to rebuild
        // that one block.
        QRandomGenerator rng(seed);
        QByteArray mutated = block;
        const int edits = 1 + int(rng.bounded(4));
        for (int e = 0; e < edits; ++e) {
            // Starts at 8 to leave the header alone. Otherwise many mutations would end at the
            // magic or version check and never reach the records.
            const int at = 8 + int(rng.bounded(quint32(qMax<qsizetype>(1, mutated.size() - 8))));
            switch (rng.bounded(4)) {
            case 0: mutated[at] = char(rng.bounded(256)); break;
            case 1: mutated.truncate(at); break;
            case 2:
                // The size checks here and below keep the overwrite inside the array after an
                // earlier edit has shortened it.
                if (at + 2 <= mutated.size())
                    mutated[at] = mutated[at + 1] = char(0xFF);
                break;
            // Low byte first, FFFFFF7F is 2147483647, the largest positive 32-bit count, so a
            // check for negative numbers alone would not stop it.
            default:
                if (at + 4 <= mutated.size())
                    mutated.replace(at, 4, QByteArray::fromHex("FFFFFF7F"));
            }
        }
        QList<ClipboardRecord> records;
        const ClipboardBlockRead result = readClipboardItemBlock(mutated, &records);
        // Read is also a fair outcome, since a changed letter or colour still makes a well-formed
        // block.
        if (result != ClipboardBlockRead::Read)
            QVERIFY2(records.isEmpty(), qPrintable(QString::number(seed)));
        // Image bytes can only come out of the block, so their total may not exceed its size. A
        // buffer sized from a claimed length would break this.
        qsizetype held = 0;
        for (const ClipboardRecord &r : std::as_const(records))
            for (const Attachment &att : r.attachments)
                held += att.data.size();
        QVERIFY2(held <= mutated.size(), qPrintable(QString::number(seed)));
    }
}

void TestClipboardBlock::writerRefusesWhatDoesNotFit()
{
    LarkModel m = outline::build("a b");
    // A text length is stored in 16 bits, so 65535 bytes is the most it can state and 70000 cannot
    // be written.
    m.mutableItem(2)->text = QString(70000, QLatin1Char('x'));
    QByteArray block("untouched");
    QVERIFY(!buildClipboardItemBlock(m, {1, 2}, true, &block));
    // The output is left alone on failure, although the first item would have fitted.
    QCOMPARE(block, QByteArray("untouched"));

    // Puts the short text back, so the next refusal can only be due to the number of attachments.
    m.mutableItem(2)->text = QStringLiteral("b");
    m.mutableItem(2)->attachments = QList<Attachment>(1025);
    QVERIFY(!buildClipboardItemBlock(m, {1, 2}, true, &block));
    m.mutableItem(2)->attachments = QList<Attachment>(1024);
    QVERIFY(buildClipboardItemBlock(m, {1, 2}, true, &block));
    QList<ClipboardRecord> records;
    QCOMPARE(readClipboardItemBlock(block, &records), ClipboardBlockRead::Read);
    QCOMPARE(records.last().attachments.size(), 1024);
}

void TestClipboardBlock::fieldsDocument()
{
    LarkModel m = outline::build("a");
    folder(m, 10, QStringLiteral("Projects"), LarkFolder::Text);
    // Works because folder() returns the stored entry; choices set on a copy would not reach the
    // document.
    folder(m, 11, QStringLiteral("Phase"), LarkFolder::PopUp, 10).popupChoices = {QStringLiteral("One"),
                                                                                     QStringLiteral("Two")};
    LarkFolder &sys = folder(m, 4, QStringLiteral("Appointments"), LarkFolder::Date);
    sys.system = true;
    // A damaged tree whose parents loop ends the descriptor at the repeat.
    folder(m, 20, QStringLiteral("Loop A"), LarkFolder::Text, 21);
    folder(m, 21, QStringLiteral("Loop B"), LarkFolder::Text, 20);

    // The builder is given these bytes to hash, so they need not form a real item block.
    const QByteArray block("some block bytes");
    const QJsonObject doc =
        QJsonDocument::fromJson(buildClipboardFieldsDocument(m, QStringLiteral("{id}"), block)).object();
    QCOMPARE(doc.value("sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash(block, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(doc.value("document").toString(), QStringLiteral("{id}"));
    const QJsonObject fields = doc.value("fields").toObject();
    // The array runs from the folder itself up to its root, Phase and then Projects. QJsonObject
    // keeps its keys sorted, which makes an exact text comparison possible. Type 4 is PopUp and 3
    // is Text.
    QCOMPARE(QJsonDocument(fields.value("11").toArray()).toJson(QJsonDocument::Compact),
             QByteArray(R"([{"choices":["One","Two"],"name":"Phase","system":false,"type":4},)"
                        R"({"choices":[],"name":"Projects","system":false,"type":3}])"));
    // The descriptor of a system folder also holds its gid, as a string; the ordinary folders
    // above have no such key.
    QCOMPARE(fields.value("4").toArray().first().toObject().value("gid").toString(), QStringLiteral("4"));
    // 20 leads to 21 and 21 back to 20, where the walk stops with two entries.
    QCOMPARE(fields.value("20").toArray().size(), 2);
    const QByteArray compact = buildClipboardFieldsDocument(m, QStringLiteral("{id}"), block);
    // The comma check relies on no folder name in this test holding a comma and a space.
    QVERIFY(!compact.contains('\n') && !compact.contains("\": ") && !compact.contains(", "));
}

void TestClipboardBlock::folderMap_data()
{
    // Selects the change folderMap() makes to the target: 1 renames folder 11, 3 adds a second
    // equal folder, 4 turns the match into a lookup folder, while 0 and 2 change nothing.
    QTest::addColumn<int>("targetCase");
    QTest::addColumn<bool>("sameDocument");
    QTest::addColumn<bool>("upperCaseHash");
    QTest::addColumn<bool>("otherBlock");
    QTest::addColumn<qint64>("expected"); // target of source folder 11, 0 for none
    QTest::newRow("same document") << 0 << true << false << false << qint64(11);
    // Gid 11 still exists, but its name no longer agrees with the descriptor, so the gid alone is
    // not enough even within one document.
    QTest::newRow("same document, renamed since") << 1 << true << false << false << qint64(0);
    QTest::newRow("other document, one equal folder") << 2 << false << false << false << qint64(77);
    // Two candidates fit equally well, and the mapper gives none rather than picking one.
    QTest::newRow("other document, two equal folders") << 3 << false << false << false << qint64(0);
    QTest::newRow("other document, only a lookup folder") << 4 << false << false << false << qint64(0);
    // The hash is compared as text, so the same digits in capitals count as a mismatch and nothing
    // is mapped.
    QTest::newRow("upper-case hash") << 0 << true << true << false << qint64(0);
    QTest::newRow("fields of another copy") << 0 << true << false << true << qint64(0);
}

void TestClipboardBlock::folderMap()
{
    QFETCH(int, targetCase);
    QFETCH(bool, sameDocument);
    QFETCH(bool, upperCaseHash);
    QFETCH(bool, otherBlock);
    QFETCH(qint64, expected);

    LarkModel source = outline::build("a");
    folder(source, 10, QStringLiteral("Projects"), LarkFolder::Text);
    folder(source, 11, QStringLiteral("Phone"), LarkFolder::Text, 10);
    const QByteArray block("block");
    QByteArray fields = buildClipboardFieldsDocument(source, QStringLiteral("{src}"), block);
    if (upperCaseHash) {
        // Finds its place because clipboardBlockHash gives the same lower-case hex that the
        // document holds.
        const QByteArray hash = clipboardBlockHash(block);
        fields.replace(hash, hash.toUpper());
    }

    LarkModel target = source;
    QString targetId = QStringLiteral("{src}");
    if (!sameDocument) {
        targetId = QStringLiteral("{other}");
        // Removes gids 10 and 11, so a match can come only from the names, types and parents in
        // the descriptor.
        target.folders.clear();
        folder(target, 60, QStringLiteral("Projects"), LarkFolder::Text);
        folder(target, 77, QStringLiteral("Phone"), LarkFolder::Text, 60);
        folder(target, 78, QStringLiteral("Phone"), LarkFolder::Text); // another place in the tree
    }
    if (targetCase == 1)
        target.folders[11].name = QStringLiteral("Mobile");
    if (targetCase == 3)
        folder(target, 79, QStringLiteral("Phone"), LarkFolder::Text, 60);
    if (targetCase == 4)
        target.folders[77].type = LarkFolder::Lookup;

    // Passing other bytes as the block makes its hash differ from the one in the fields document,
    // as when two copies get mixed.
    const FolderMap map = mapClipboardFolders(target, targetId, fields, otherBlock ? QByteArray("other") : block);
    QCOMPARE(qint64(map.value(11, 0)), expected);
    // Projects maps to 10 in the same document and to 60 in the other, whatever became of Phone.
    // With a wrong hash even this one is absent.
    if (!upperCaseHash && !otherBlock)
        QVERIFY(map.contains(10)); // the parent folder itself always matches here
}

// Starts a QCoreApplication without the GUI part, so the tests need no display.
QTEST_GUILESS_MAIN(TestClipboardBlock)
#include "tst_clipboardblock.moc"
