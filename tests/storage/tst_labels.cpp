/*
 * Checks how a document loads and saves its outline label sets and its outline level styles. Each
 * test starts with a new file, often writes rows or metadata straight into the database, and then
 * compares what the load calls return with what the tables hold. For label sets, loading completes
 * and corrects only the returned list, and the file changes when that list is passed to the save
 * call. Level styles are metadata keys, one per property and level, with a notepad prefix or
 * without one for the whole file.
 */
#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace fixture;

namespace {

// Names come in list order, whatever ids the labels have, so comparisons also check the order.
QStringList levelNames(const OutlineLabelSet &set)
{
    QStringList names;
    for (const OutlineLabel &l : set.labels)
        names << l.name;
    return names;
}

// The names a built-in set gets for levels that have none stored. "Level 1" belongs to id 0.
const QStringList NineLevels{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5",
                             "Level 6", "Level 7", "Level 8", "Level 9"};

// Tests the fixed shape of a built-in set: system flag, nine labels with ids equal to their
// positions, and no decoration at all. Names are not tested, because such a set may keep names
// from the file; the tests compare those through levelNames().
bool isPlainSystemSet(const OutlineLabelSet &set)
{
    if (!set.system || set.labels.size() != 9)
        return false;
    for (int i = 0; i < 9; ++i) {
        const OutlineLabel &l = set.labels.at(i);
        if (l.id != i || !l.label.isEmpty() || !l.prefix.isEmpty() || !l.suffix.isEmpty() || !l.text.isEmpty()
            || !l.fontStyle.isEmpty() || l.indentLevel != 0 || l.cumulative)
            return false;
    }
    return true;
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;

    // Writes a label row past the save code, always with label "1", suffix ".", indent 20 and
    // cumulative set. None of these fit a plain system set, so a set that loads as plain was
    // changed by loading. A failing QVERIFY here returns only from this helper; the failure is
    // recorded, but the calling test runs on.
    void storeLabel(int setId, int id, const QString &name, int seq, const QString &prefix = QString())
    {
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertOutlineLabel(setId, id, name, seq, QStringLiteral("1"), prefix, QStringLiteral("."),
                                             QString(), QString(), 20, 1));
    }

    // Returns the result so that callers can wrap it in their own QVERIFY and stop at once when
    // the write fails.
    bool setMeta(const QString &key, const QString &value) { return LarkDocumentAccess::db(*m_doc).setMetadata(key, value); }

private slots:
    // Qt Test calls this before each test function and each data row, so no rows or keys carry
    // over from one to the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(openFile(*m_doc, m_dir->filePath(QStringLiteral("labels.lkb"))));
    }

    void cleanup()
    {
        // The document goes first, because destroying the QTemporaryDir deletes the directory that
        // holds its file.
        m_doc.reset();
        m_dir.reset();
    }

    // ---- label sets -------------------------------------------------------------

    void fileWithoutSetsGetsTheBuiltinOnes()
    {
        // Supplied in memory: reading a document writes nothing to it.
        const int unread = totalChanges(*m_doc);
        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        QCOMPARE(totalChanges(*m_doc), unread);
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT COUNT(*) FROM outline_label_sets")), QStringList{"0"});
        // With nothing stored, a second load must build the same ids, names and labels again, or
        // callers would see sets change between two loads.
        QCOMPARE(m_doc->loadOutlineLabelSets(), sets);
        QVERIFY(m_doc->saveOutlineLabelSets(sets));
        QCOMPARE(sets.size(), 3);
        const QStringList names{"PhoneBook", "Calendar", "Tickler"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sets.at(i).id, i);
            QCOMPARE(sets.at(i).name, names.at(i));
            QVERIFY(isPlainSystemSet(sets.at(i)));
            QCOMPARE(levelNames(sets.at(i)), NineLevels);
        }
        // After the save, seq is the position in the list, which for these three sets is also the
        // id.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, name, seq, system FROM outline_label_sets ORDER BY seq")),
                 (QStringList{"0|'PhoneBook'|0|1", "1|'Calendar'|1|1", "2|'Tickler'|2|1"}));
        // Ids 0 and 8 are the two ends of the nine levels, checked here in the last of the three
        // sets.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, name, seq, label, indent_level, cumulative "
                                             "FROM outline_labels WHERE set_id=2 AND id IN (0, 8) ORDER BY id")),
                 (QStringList{"0|'Level 1'|0|''|0|0", "8|'Level 9'|8|''|0|0"}));

        // Once stored, loading again writes nothing.
        const int before = totalChanges(*m_doc);
        QCOMPARE(m_doc->loadOutlineLabelSets(), sets);
        QCOMPARE(totalChanges(*m_doc), before);
    }

    void setsLoadInIdOrder()
    {
        // Set 5 has seq 0 and set 2 has seq 1, so sorting by seq would put 5 first. The test
        // expects 2 before 5.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertOutlineLabelSet(5, QStringLiteral("Legal"), 0, 0));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertOutlineLabelSet(2, QStringLiteral("Outline"), 1, 0));
        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        QCOMPARE(sets.at(0).id, 2);
        QCOMPARE(sets.at(1).id, 5);
        // The missing built-in sets follow the largest id.
        QCOMPARE(sets.at(2).name, QStringLiteral("PhoneBook"));
        QCOMPARE(sets.at(2).id, 6);
        QCOMPARE(sets.at(3).id, 7);
        QCOMPARE(sets.at(4).id, 8);
    }

    // A set numbered at the top of the range: the missing built-in sets take
    // the lowest free ids instead of a number past it.
    void setAtTheTopOfTheRange()
    {
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertOutlineLabelSet(std::numeric_limits<int>::max(), QStringLiteral("Last"), 0, 0));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertOutlineLabelSet(0, QStringLiteral("First"), 1, 0));
        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        QCOMPARE(sets.size(), 5);
        QList<int> ids;
        for (const OutlineLabelSet &set : sets)
            ids.append(set.id);
        // Stored sets come first in id order and the added ones follow, so the list as a whole is
        // not sorted. With 0 and the maximum taken, the lowest free ids are 1, 2 and 3.
        QCOMPARE(ids, (QList<int>{0, std::numeric_limits<int>::max(), 1, 2, 3}));
    }

    void builtinSetsAreBroughtToTheirFixedShape()
    {
        // Departs from the fixed shape in several ways: lower-case name, no system flag, twelve
        // labels instead of nine, ids from 30 to 41, a prefix on each label, and an empty name at
        // position 2.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertOutlineLabelSet(0, QStringLiteral("calendar"), 0, 0));
        for (int i = 0; i < 12; ++i)
            storeLabel(0, 30 + i, i == 2 ? QString() : QStringLiteral("Part %1").arg(i), i, QStringLiteral("("));
        // The opposite case, a system set with too few labels: one named "Top" is stored, and the
        // other eight must be filled in with their default names.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertOutlineLabelSet(1, QStringLiteral("PhoneBook"), 1, 1));
        storeLabel(1, 0, QStringLiteral("Top"), 0);

        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        const OutlineLabelSet &calendar = sets.at(0);
        QCOMPARE(calendar.name, QStringLiteral("calendar"));
        QVERIFY(isPlainSystemSet(calendar));
        QCOMPARE(calendar.labels.at(0).name, QStringLiteral("Part 0")); // names are kept
        QCOMPARE(calendar.labels.at(2).name, QStringLiteral("Level 3"));  // empty names filled
        const OutlineLabelSet &phoneBook = sets.at(1);
        QVERIFY(isPlainSystemSet(phoneBook));
        QCOMPARE(levelNames(phoneBook).mid(0, 2), (QStringList{"Top", "Level 2"}));

        // Reading corrects only what it returns; the file is written when the
        // user saves the sets.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT system FROM outline_label_sets WHERE id=0")), QStringList{"0"});
        // Three sets were returned, as Tickler was missing and got added, yet the file still holds
        // the two inserted above.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT COUNT(*) FROM outline_label_sets")), QStringList{"2"});
        QVERIFY(m_doc->saveOutlineLabelSets(sets));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT system FROM outline_label_sets WHERE id=0")), QStringList{"1"});
        // Saving replaces the set's labels and leaves no old rows behind: nine remain of twelve,
        // the highest id is 8 instead of 41, and an empty MAX(prefix) means that no label kept its
        // "(".
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT COUNT(*), MAX(id), MAX(prefix) FROM outline_labels "
                                             "WHERE set_id=0")),
                 QStringList{"9|8|''"});
        QCOMPARE(m_doc->loadOutlineLabelSets(), sets);
    }

    void userTicklerSetKeepsItsLabels()
    {
        // Tickler is treated differently from the other two names: a stored set called that, in
        // any case, stays a user set with its own two labels, and is not filled up to nine. It
        // still counts as present, so one stored set plus two added ones makes three.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertOutlineLabelSet(4, QStringLiteral("TICKLER"), 0, 0));
        storeLabel(4, 0, QStringLiteral("Week"), 0, QStringLiteral("W"));
        storeLabel(4, 1, QStringLiteral("Day"), 1);
        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        QCOMPARE(sets.size(), 3); // PhoneBook and Calendar added, no second Tickler
        const OutlineLabelSet &tickler = sets.first();
        QVERIFY(!tickler.system);
        QCOMPARE(levelNames(tickler), (QStringList{"Week", "Day"}));
        QCOMPARE(tickler.labels.first().prefix, QStringLiteral("W"));
        QCOMPARE(tickler.labels.first().indentLevel, 20);
        QVERIFY(tickler.labels.first().cumulative);
    }

    void labelsWithoutTheirSetAreKept()
    {
        // Stores a label for set 9 without any row for the set itself. Loading makes up a set with
        // that id so that the label is not lost.
        storeLabel(9, 0, QStringLiteral("Chapter"), 0);
        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        QCOMPARE(sets.first().id, 9);
        QCOMPARE(sets.first().name, QStringLiteral("Unnamed"));
        QVERIFY(!sets.first().system);
        QCOMPARE(levelNames(sets.first()), QStringList{"Chapter"});
        // Nothing is written by reading: the stand-in set reaches the file with
        // the next save of the sets.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, name FROM outline_label_sets WHERE id=9")), QStringList{});
        QVERIFY(m_doc->saveOutlineLabelSets(sets));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, name FROM outline_label_sets WHERE id=9")),
                 QStringList{"9|'Unnamed'"});
    }

    void saveKeepsListAndLabelOrder()
    {
        OutlineLabelSet legal{12, QStringLiteral("Legal"), false, {}};
        for (int i = 0; i < 3; ++i) {
            OutlineLabel l;
            // Gives ids 2, 1, 0 at positions 0, 1, 2, so code that sorted by id or renumbered the
            // labels would fail the checks below.
            l.id = 2 - i; // ids need not follow positions in a user set
            l.name = QStringLiteral("L%1").arg(i);
            l.label = QStringLiteral("I");
            l.prefix = QStringLiteral("§");
            l.suffix = QStringLiteral(")");
            l.text = QStringLiteral("Art.");
            l.fontStyle = QStringLiteral("bold");
            l.indentLevel = 10 * i;
            l.cumulative = i == 1;
            legal.labels << l;
        }
        QVERIFY(m_doc->saveOutlineLabelSets({legal}));
        // seq comes from the position and id from the label: the first label is stored with id 2
        // and seq 0. Only the middle one is cumulative, as set in the loop.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT set_id, id, seq, prefix, indent_level, cumulative "
                                             "FROM outline_labels ORDER BY seq")),
                 (QStringList{"12|2|0|'§'|0|0", "12|1|1|'§'|10|1", "12|0|2|'§'|20|0"}));
        // Only Legal was saved, so this load adds the built-in sets again behind it, and the saved
        // one is the first.
        QCOMPARE(m_doc->loadOutlineLabelSets().first(), legal);
    }

    void closedDocumentStillReturnsTheBuiltinSets()
    {
        // Loading needs no open file to return the built-in sets, but saving must report failure
        // when there is nowhere to write.
        m_doc->close();
        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        QCOMPARE(sets.size(), 3);
        QVERIFY(!m_doc->saveOutlineLabelSets(sets));
    }

    // ---- level styles -------------------------------------------------------------

    void fileWideStylesServeEveryNotepad()
    {
        // The number in the key counts from 0 and is the index in the returned list, so these keys
        // fill styles.at(1).
        QVERIFY(setMeta(QStringLiteral("outline_style_1_font"), QStringLiteral("DejaVu Sans")));
        QVERIFY(setMeta(QStringLiteral("outline_style_1_size"), QStringLiteral("11")));
        QVERIFY(setMeta(QStringLiteral("outline_style_1_bold"), QStringLiteral("1")));
        // Notepad 7 has no keys of its own and falls back to the file-wide ones; 0 and -1 stand
        // for the whole file.
        for (int notepad : {7, 0, -1}) {
            const QList<OutlineLevelStyle> styles = m_doc->loadOutlineStyles(notepad);
            QCOMPARE(styles.size(), 9);
            QCOMPARE(styles.at(1).font, QStringLiteral("DejaVu Sans"));
            QCOMPARE(styles.at(1).size, 11);
            QVERIFY(styles.at(1).bold);
            QCOMPARE(styles.at(0), OutlineLevelStyle{});
        }
    }

    void oneNotepadKeyReplacesTheFileWideStyles()
    {
        QVERIFY(setMeta(QStringLiteral("outline_style_0_bold"), QStringLiteral("1")));
        QVERIFY(setMeta(QStringLiteral("outline_style_3_size"), QStringLiteral("16")));
        // One key with the notepad's prefix is enough to switch notepad 7 to its own styles.
        // Nothing is merged per level or per property: its level 3 has size 0 and not the
        // file-wide 16, and its level 0 is not bold.
        QVERIFY(setMeta(QStringLiteral("notepad_7_outline_style_3_font"), QStringLiteral("DejaVu Serif")));
        const QList<OutlineLevelStyle> own = m_doc->loadOutlineStyles(7);
        QCOMPARE(own.at(3).font, QStringLiteral("DejaVu Serif"));
        QCOMPARE(own.at(3).size, 0);
        QVERIFY(!own.at(0).bold);
        for (int level = 0; level < 9; ++level)
            QCOMPARE(own.at(level).level, level);
        // Another notepad still gets the file-wide ones.
        QVERIFY(m_doc->loadOutlineStyles(8).at(0).bold);
        // Notepad 70 is not notepad 7.
        QVERIFY(m_doc->loadOutlineStyles(70).at(0).bold);
    }

    void unreadableStyleValuesLoadAsZero_data()
    {
        // A size counts only if the whole text is an integer that fits in 32 bits. "12pt" gives 0
        // and not 12, and "10.5" gives 0 and not 10, while a negative number is kept as it is.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("size");
        QTest::addRow("unit") << "12pt" << 0;
        QTest::addRow("too large for 32 bits") << "99999999999" << 0;
        QTest::addRow("decimal point") << "10.5" << 0;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("negative") << "-3" << -3;
        QTest::addRow("plain") << "9" << 9;
    }

    void unreadableStyleValuesLoadAsZero()
    {
        QFETCH(QString, stored);
        QVERIFY(setMeta(QStringLiteral("outline_style_4_size"), stored));
        // The same text is stored for a yes/no property, which is read by the same rule and is
        // true for any number but 0: "-3" gives true, "12pt" gives false.
        QVERIFY(setMeta(QStringLiteral("outline_style_4_italic"), stored));
        const OutlineLevelStyle style = m_doc->loadOutlineStyles(0).at(4);
        QTEST(style.size, "size");
        QCOMPARE(style.italic, style.size != 0);
    }

    void noStylesGiveNineDefaults()
    {
        const QList<OutlineLevelStyle> styles = m_doc->loadOutlineStyles(3);
        QCOMPARE(styles.size(), 9);
        // Even without any key, each entry carries its own level number, so a plain
        // default-constructed style would match only the first.
        for (int level = 0; level < 9; ++level) {
            OutlineLevelStyle expected;
            expected.level = level;
            QCOMPARE(styles.at(level), expected);
        }
        // A closed document gives no styles at all, unlike the label sets, which are still
        // returned then.
        m_doc->close();
        QVERIFY(m_doc->loadOutlineStyles(3).isEmpty());
        QVERIFY(!m_doc->saveOutlineStyles(styles, 3));
    }

    void savedStylesUseTheirKeys_data()
    {
        // The prefix column is what the keys in metadata must start with. Only a positive id gets
        // one.
        QTest::addColumn<int>("notepadId");
        QTest::addColumn<QString>("prefix");
        QTest::addRow("notepad") << 7 << "notepad_7_";
        QTest::addRow("file-wide") << 0 << "";
        QTest::addRow("negative id is file-wide") << -2 << "";
    }

    void savedStylesUseTheirKeys()
    {
        QFETCH(int, notepadId);
        QFETCH(QString, prefix);
        // Level 5 is not among the styles saved below, so this key must survive: saving writes the
        // levels it is given and does not clear the others.
        QVERIFY(setMeta(prefix + QStringLiteral("outline_style_5_font"), QStringLiteral("untouched")));
        OutlineLevelStyle heading;
        heading.level = 2;
        heading.font = QStringLiteral("DejaVu Sans Mono");
        heading.size = 13;
        heading.bold = true;
        heading.underline = true;
        heading.colorR = 200;
        heading.colorG = 0;
        heading.colorB = 17;
        // A style with nothing but defaults is written as well, so its font key exists with an
        // empty value instead of being left out.
        OutlineLevelStyle plain;
        plain.level = 0;
        QVERIFY(m_doc->saveOutlineStyles({heading, plain}, notepadId));

        const QString key = prefix + QStringLiteral("outline_style_2_");
        // arg() replaces only %1 and leaves both percent signs, which LIKE matches like a single
        // one. The pattern is tied to the start of the key, so the file-wide row does not pick up
        // keys with a notepad prefix.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT key, value FROM metadata WHERE key LIKE '%1%%' ORDER BY key")
                                  .arg(key)),
                 (QStringList{"'" + key + "bold'|'1'", "'" + key + "colorB'|'17'", "'" + key + "colorG'|'0'",
                              "'" + key + "colorR'|'200'", "'" + key + "font'|'DejaVu Sans Mono'",
                              "'" + key + "italic'|'0'", "'" + key + "size'|'13'", "'" + key + "underline'|'1'"}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT value FROM metadata WHERE key='%1outline_style_0_font'")
                                  .arg(prefix)),
                 QStringList{"''"});
        const QList<OutlineLevelStyle> loaded = m_doc->loadOutlineStyles(notepadId);
        // heading was first in the saved list but comes back at index 2: the level field decides
        // the key, not the position in the list.
        QCOMPARE(loaded.at(2), heading);
        QCOMPARE(loaded.at(5).font, QStringLiteral("untouched"));
    }
};

QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
