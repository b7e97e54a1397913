/*
 * Checks how a document reads its notepads from the database, corrects and completes them, and
 * writes them back. QtTest runs init() and cleanup() around each test and each data row, so a case
 * starts with a new open document in its own temporary directory. Cases put raw rows into the
 * tables through the database access helper, call loadNotepads() and compare the returned list;
 * those about saving then read the tables again with SQL. Loading can itself write: when a
 * notepad's folders or label set have to be forced, the corrected notepads go back to the file, so
 * the tests look at both sides.
 */
#include "documentfixture.h"

#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fixture;

namespace {

QStringList namesOf(const QList<LarkNotepad> &notepads)
{
    QStringList names;
    for (const LarkNotepad &n : notepads)
        names << n.name;
    return names;
}

// QColor::name() gives lower-case #rrggbb, so expected lists must be written that way. An unset
// colour comes out as #000000, which no expected list here contains, so a missing default shows up
// as a mismatch.
QStringList colorNames(const QList<LarkNotepad> &notepads)
{
    QStringList names;
    for (const LarkNotepad &n : notepads)
        names << n.tabColor.name();
    return names;
}

// The pointer leads into the list passed in, so that list must stay alive and unchanged while it
// is used. The comparison is exact, letter case included, and gives null when nothing matches.
const LarkNotepad *byName(const QList<LarkNotepad> &notepads, const QString &name)
{
    for (const LarkNotepad &n : notepads) {
        if (n.name == name)
            return &n;
    }
    return nullptr;
}

} // namespace

// The class sits in a .cpp file and uses Q_OBJECT, so the moc output has to be included at the end
// of the file for it to link.
class TestNotepads : public QObject
{
    Q_OBJECT

private:
    // Declared before m_doc, so that even without cleanup() the document is destroyed first and
    // the directory it lives in afterwards.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LarkDocument> m_doc;

    // A stored notepad row; ids follow the list position unless given.
    void storeNotepad(int id, const QString &name, int seq, const QString &tabColor = QString(), int setId = -1)
    {
        // A failing QVERIFY in a helper marks the test as failed but returns just from the helper;
        // the calling test runs on. Fields that no caller varies get fixed values: empty colours
        // and a width of 0.
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepad(id, name, seq, 1, setId, tabColor, QString(), QString(), QString(),
                                        QString(), 0));
    }

    // Stores the built-in label sets up front, so that loading notepads has no
    // label set of its own to add.
    void settleLabelSets() { m_doc->loadOutlineLabelSets(); }

private slots:
    // The directory has to exist before the document can place its file in it. A new file per data
    // row keeps rows stored by one case from reaching the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(openFile(*m_doc, m_dir->filePath(QStringLiteral("notepads.lkb"))));
    }

    void cleanup()
    {
        // The document goes first so that its file is closed when the QTemporaryDir destructor
        // deletes the directory; some platforms refuse to delete an open file.
        m_doc.reset();
        m_dir.reset();
    }

    void builtinNotepadsComeFirst_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("loaded");
        // Rows are stored with seq 0 to 3 as listed. Calendar has the highest seq and still comes
        // first, PhoneBook second, and the other two keep their order.
        QTest::addRow("calendar and phone book")
            << QStringList{"Notebook", "PhoneBook", "Scratch", "Calendar"}
            << QStringList{"Calendar", "PhoneBook", "Notebook", "Scratch"};
        // With ids 10 to 15 in stored order, the expected result is 14, 13, 11, 12, 10, 15:
        // calendar, appointments, tickler and phone book in that fixed rank, then the rest by seq.
        // Names are matched without case but returned as stored.
        QTest::addRow("letter case ignored")
            << QStringList{"Notebook", "tickler", "PhoneBook", "APPOINTMENTS", "Calendar", "Scratch"}
            << QStringList{"Calendar", "APPOINTMENTS", "tickler", "PhoneBook", "Notebook", "Scratch"};
        QTest::addRow("no built-in notepads keep their order")
            << QStringList{"Work", "Home", "Archive"} << QStringList{"Work", "Home", "Archive"};
        QTest::addRow("empty file") << QStringList{} << QStringList{};
    }

    void builtinNotepadsComeFirst()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, loaded);
        // Ids start at 10 so that none is 2, an id that loading treats as the calendar whatever
        // the name. The order can then come from names and seq alone.
        for (int i = 0; i < stored.size(); ++i)
            storeNotepad(10 + i, stored.at(i), i);
        QCOMPARE(namesOf(m_doc->loadNotepads()), loaded);
    }

    // Two names that differ just in case both count as the calendar. The expected order 12, 10, 11
    // is what moving each match to the front in stored order gives.
    void lastOfTwoSameNamedNotepadsLeads()
    {
        storeNotepad(10, QStringLiteral("Calendar"), 0);
        storeNotepad(11, QStringLiteral("Notebook"), 1);
        storeNotepad(12, QStringLiteral("calendar"), 2);
        const QList<LarkNotepad> notepads = m_doc->loadNotepads();
        QCOMPARE(notepads.at(0).id, 12);
        QCOMPARE(notepads.at(1).id, 10);
        QCOMPARE(notepads.at(2).id, 11);
    }

    // The expected colours are listed in loaded order, which differs from the stored order once a
    // built-in notepad is moved to the front.
    void defaultTabColors_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("storedColors"); // "" = none
        QTest::addColumn<bool>("callerCycle");
        QTest::addColumn<QStringList>("colors");
        // The cycle has four colours, so the fifth notepad gets the first one again.
        QTest::addRow("built-in cycle wraps")
            << QStringList{"A", "B", "C", "D", "E"} << QStringList{"", "", "", "", ""} << false
            << QStringList{"#00ff00", "#ffff00", "#dbf4fd", "#ff0000", "#00ff00"};
        // B keeps #123456 and does not advance the cycle, so C gets the second colour rather than
        // the third.
        QTest::addRow("a set colour does not use up the cycle")
            << QStringList{"A", "B", "C"} << QStringList{"", "#123456", ""} << false
            << QStringList{"#00ff00", "#123456", "#ffff00"};
        // Loaded as Calendar, PhoneBook, Notebook, Scratch. The first two have fixed defaults
        // outside the cycle, so Notebook still starts it with #00ff00 and Scratch follows with
        // #ffff00.
        QTest::addRow("calendar and phone book have their own")
            << QStringList{"Notebook", "Calendar", "PhoneBook", "Scratch"} << QStringList{"", "", "", ""} << false
            << QStringList{"#ffff80", "#dbf4fd", "#00ff00", "#ffff00"};
        QTest::addRow("caller's cycle")
            << QStringList{"A", "B", "C", "D", "E"} << QStringList{"", "", "", "", ""} << true
            << QStringList{"#010101", "#020202", "#030303", "#040404", "#010101"};
        // The stored text does not parse as a colour, so A takes a cycle colour and B gets the
        // next one.
        QTest::addRow("unreadable colour counts as none")
            << QStringList{"A", "B"} << QStringList{"not a colour", ""} << false
            << QStringList{"#00ff00", "#ffff00"};
    }

    void defaultTabColors()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, storedColors);
        QFETCH(bool, callerCycle);
        QFETCH(QStringList, colors);
        for (int i = 0; i < names.size(); ++i)
            storeNotepad(20 + i, names.at(i), i, storedColors.at(i));
        // Passed as a bare pointer without a length, so the array must hold the four entries a
        // cycle has. A null pointer selects the built-in colours.
        const QColor cycle[4] = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3), QColor(4, 4, 4)};
        QCOMPARE(colorNames(m_doc->loadNotepads(callerCycle ? cycle : nullptr)), colors);
    }

    // The calendar notepad may list folder 4 alone. A stored extra folder is dropped from the
    // loaded list and from the table as well.
    void calendarFoldersAreForcedAndWrittenBack()
    {
        settleLabelSets();
        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        const int calendarSet = sets.at(1).id;
        QCOMPARE(sets.at(1).name, QStringLiteral("Calendar"));
        // Label set and tab colour already have their expected values, which leaves the extra
        // folder row as the one thing for the load to correct.
        storeNotepad(2, QStringLiteral("Calendar"), 0, QStringLiteral("#ffff80"), calendarSet);
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadFolder(0, 2, 4));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadFolder(1, 2, 7));

        QCOMPARE(m_doc->loadNotepads().first().folderGids, QList<quint64>{4});
        // The load on the line before has already written the correction; no save is called here.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT pk, notepad_id, folder_gid FROM notepad_folders")),
                 QStringList{"0|2|4"});
    }

    // Loading must not touch a file that needs no correction, otherwise merely opening a document
    // would modify it.
    void correctNotepadsCauseNoWrite()
    {
        settleLabelSets();
        const QList<OutlineLabelSet> sets = m_doc->loadOutlineLabelSets();
        storeNotepad(2, QStringLiteral("Calendar"), 0, QString(), sets.at(1).id);
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadFolder(0, 2, 4));
        storeNotepad(3, QStringLiteral("PhoneBook"), 1, QString(), sets.at(0).id);
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadFolder(1, 3, 13));
        storeNotepad(5, QStringLiteral("Notebook"), 2); // no tab colour: filled in memory only

        // Taken after all the inserts and after the label sets are stored, so that any later
        // increase can come from loadNotepads() alone.
        const int before = totalChanges(*m_doc);
        const QStringList stored = dump(*m_doc, QStringLiteral("notepads"));
        const QList<LarkNotepad> notepads = m_doc->loadNotepads();
        QCOMPARE(totalChanges(*m_doc), before);
        QCOMPARE(dump(*m_doc, QStringLiteral("notepads")), stored);
        QVERIFY(notepads.at(2).tabColor.isValid());
    }

    // Set 7 is wrong for the phone book and is replaced by set 0. One wrong notepad is enough to
    // have the whole list rewritten, which is why notepad 4 gains stored colours although nothing
    // was wrong with it.
    void phoneBookTakesTheSetNamedPhoneBook()
    {
        settleLabelSets(); // PhoneBook is set 0
        storeNotepad(3, QStringLiteral("PhoneBook"), 0, QString(), 7);
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadFolder(0, 3, 13));
        storeNotepad(4, QStringLiteral("Notebook"), 1);

        const QList<LarkNotepad> notepads = m_doc->loadNotepads();
        QCOMPARE(notepads.first().outlineLabelSetId, 0);
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, outline_label_set_id, seq FROM notepads ORDER BY id")),
                 (QStringList{"3|0|0", "4|-1|1"}));
        // The rewrite stores the colours that loading filled in as well.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT tab_color, bg_color FROM notepads WHERE id=4")),
                 QStringList{"'#00ff00'|'#ffffe0'"});
    }

    // Id 2 decides the forced folder and label set, while the name decides position and default
    // colour. Diary therefore gets folder 4 and set 1, but stays behind Notebook and takes the
    // second cycle colour.
    void notepadTwoIsTheCalendarWhateverItsName()
    {
        settleLabelSets();
        storeNotepad(9, QStringLiteral("Notebook"), 0);
        storeNotepad(2, QStringLiteral("Diary"), 1);
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadFolder(0, 2, 15));
        const QList<LarkNotepad> notepads = m_doc->loadNotepads();
        QCOMPARE(namesOf(notepads), (QStringList{"Notebook", "Diary"}));
        QCOMPARE(notepads.at(1).folderGids, QList<quint64>{4});
        QCOMPARE(notepads.at(1).outlineLabelSetId, 1);
        QCOMPARE(notepads.at(1).tabColor, QColor(255, 255, 0)); // the cycle's, not the Calendar's
    }

    // If no column of a notepad is expanded there would be nothing to show, so 0, 0 loads as true,
    // true. As soon as one is non-zero the flags are taken as stored: 7, 0 gives true, false.
    void columnsLoadWithTheirFlags_data()
    {
        QTest::addColumn<QList<int>>("storedExpanded");
        QTest::addColumn<QList<bool>>("loadedExpanded");
        QTest::addRow("all collapsed read as all expanded") << QList<int>{0, 0} << QList<bool>{true, true};
        QTest::addRow("one expanded kept as stored") << QList<int>{0, 1} << QList<bool>{false, true};
        QTest::addRow("any non-zero is true") << QList<int>{7, 0} << QList<bool>{true, false};
    }

    void columnsLoadWithTheirFlags()
    {
        QFETCH(QList<int>, storedExpanded);
        QFETCH(QList<bool>, loadedExpanded);
        storeNotepad(5, QStringLiteral("Notebook"), 0);
        // The flag is the one value that matters; the columns differ otherwise in key and folder
        // gid alone.
        for (int i = 0; i < storedExpanded.size(); ++i) {
            QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadColumn(i, 5, 100 + i, 80, storedExpanded.at(i), 0, 0, 0, 0, 0, QString(),
                                                  QString(), QString()));
        }
        const LarkNotepad notepad = m_doc->loadNotepads().first();
        QList<bool> expanded;
        for (const NotepadColumn &c : notepad.columns)
            expanded << c.expanded;
        QCOMPARE(expanded, loadedExpanded);
    }

    // Notepad 99 is not stored, so its column and folder rows belong to nothing. Loading skips
    // them without failing and keeps the column of notepad 5.
    void rowsOfMissingNotepadsAreDropped()
    {
        storeNotepad(5, QStringLiteral("Notebook"), 0);
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadColumn(0, 99, 100, 80, 1, 0, 0, 0, 0, 0, QString(), QString(), QString()));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadColumn(1, 5, 101, 80, 1, 0, 0, 0, 0, 0, QString(), QString(), QString()));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadFolder(0, 99, 15));
        const QList<LarkNotepad> notepads = m_doc->loadNotepads();
        QCOMPARE(notepads.size(), 1);
        QCOMPARE(notepads.first().columns.size(), 1);
        QCOMPARE(notepads.first().columns.first().folderGid, quint64(101));
        QVERIFY(notepads.first().folderGids.isEmpty());

        // Saving replaces the table contents with the list it is given, so the rows that loading
        // skipped are gone from the file afterwards.
        QVERIFY(m_doc->saveNotepads(notepads));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT notepad_id, folder_gid FROM notepad_columns")),
                 QStringList{"5|101"});
        QVERIFY(dump(*m_doc, QStringLiteral("notepad_folders")).isEmpty());
    }

    void unreadableGanttDatesLoadUnsetAndSaveEmpty_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addRow("no such day") << "2024-02-30";
        QTest::addRow("a word") << "soon";
        QTest::addRow("empty") << "";
    }

    // A start date that cannot be read becomes an invalid QDate and is saved as an empty text, so
    // the original text is lost on save. The valid end date beside it must come through unchanged.
    void unreadableGanttDatesLoadUnsetAndSaveEmpty()
    {
        QFETCH(QString, stored);
        storeNotepad(5, QStringLiteral("Work"), 0);
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadColumn(0, 5, 100, 80, 1, 0, 0, 0, 0, 0, stored, QStringLiteral("2024-03-01"),
                                              QString()));
        const QList<LarkNotepad> notepads = m_doc->loadNotepads();
        QVERIFY(!notepads.first().columns.first().ganttChartStart.isValid());
        QCOMPARE(notepads.first().columns.first().ganttChartEnd, QDate(2024, 3, 1));
        QVERIFY(m_doc->saveNotepads(notepads));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT gantt_chart_start, gantt_chart_end FROM notepad_columns")),
                 QStringList{"''|'2024-03-01'"});
    }

    void saveAndLoadRoundTrip()
    {
        // The fields get distinct values so that two columns swapped in the save or the load would
        // show. The names and ids are not those of built-in notepads, so loading has nothing to
        // force.
        LarkNotepad work(QStringLiteral("Work"), QColor(0x12, 0xab, 0xef), 4);
        work.id = 7;
        work.itemWidthPx = 320;
        work.gridColor = QColor(1, 2, 3);
        work.labelBgColor = QColor(4, 5, 6);
        work.labelLineColor = QColor(7, 8, 9);
        work.visible = false;
        work.folderGids = {15, 11, 12};
        for (int i = 0; i < 3; ++i) {
            NotepadColumn c;
            c.folderGid = 11 + i;
            c.widthPx = 60 + i;
            // Columns 0 and 2 are expanded and 1 is not, a mix that the load takes as stored.
            c.expanded = i != 1;
            c.displayMode = i;
            c.sortMode = 2 - i;
            c.wordWrap = i == 2;
            c.ganttStartFolder = 11;
            c.ganttEndFolder = 12;
            c.ganttChartStart = QDate(2025, 1, 6);
            c.ganttChartEnd = QDate(2025, 12, 19);
            c.ganttBarColor = QColor(200, 100, 0);
            work.columns << c;
        }
        LarkNotepad home(QStringLiteral("Home"), QColor(), -1);
        home.id = 8;
        // A newly constructed notepad already has a paper colour: Work sets none and is saved with
        // #ffffe0. It has to be cleared here to test an unset one.
        home.bgColor = QColor(); // paper colour left unset
        home.columns = {NotepadColumn{}, NotepadColumn{}};
        home.columns[0].folderGid = 15;
        // At least one column must be expanded, because a notepad with all columns collapsed would
        // load with all of them expanded and differ from what was saved.
        home.columns[0].expanded = true;
        home.columns[1].folderGid = 1;
        home.folderGids = {1};
        // Without a tab colour the load would fill in one from the cycle and the final comparison
        // would fail.
        home.tabColor = QColor(9, 9, 9);

        QVERIFY(m_doc->saveNotepads({work, home}));
        // Keys run on across notepads: Work's three columns take 0 to 2 and Home's two take 3 and
        // 4. Folder rows are numbered the same way, in list order and not sorted by gid.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT pk, notepad_id FROM notepad_columns ORDER BY pk")),
                 (QStringList{"0|7", "1|7", "2|7", "3|8", "4|8"}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT pk, notepad_id, folder_gid FROM notepad_folders ORDER BY pk")),
                 (QStringList{"0|7|15", "1|7|11", "2|7|12", "3|8|1"}));
        // The seq comes from the position in the saved list. Unset colours are stored as empty
        // text, not as NULL or black.
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT id, seq, visible, tab_color, bg_color, grid_color, "
                                             "label_bg_color, label_line_color, item_width_px FROM notepads "
                                             "ORDER BY seq")),
                 (QStringList{"7|0|0|'#12abef'|'#ffffe0'|'#010203'|'#040506'|'#070809'|320",
                              "8|1|1|'#090909'|''|''|''|''|0"}));
        QCOMPARE(rows(*m_doc, QStringLiteral("SELECT gantt_chart_start, gantt_bar_color FROM notepad_columns "
                                             "WHERE pk=0")),
                 QStringList{"'2025-01-06'|'#c86400'"});

        QCOMPARE(m_doc->loadNotepads(), (QList<LarkNotepad>{work, home}));
    }

    // Saving an empty list is a valid request to remove everything, child rows included, not a
    // call to be ignored.
    void emptyListEmptiesTheTables()
    {
        storeNotepad(5, QStringLiteral("Notebook"), 0);
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadColumn(0, 5, 100, 80, 1, 0, 0, 0, 0, 0, QString(), QString(), QString()));
        QVERIFY(LarkDocumentAccess::db(*m_doc).insertNotepadFolder(0, 5, 15));
        QVERIFY(m_doc->saveNotepads({}));
        for (const char *table : {"notepads", "notepad_columns", "notepad_folders"})
            QVERIFY2(dump(*m_doc, QLatin1String(table)).isEmpty(), table);
    }

    // Without an open file, saving reports failure and loading returns an empty list; neither may
    // crash.
    void closedDocumentSavesNothing()
    {
        m_doc->close();
        QVERIFY(!m_doc->saveNotepads({LarkNotepad(QStringLiteral("Notebook"), QColor(), -1)}));
        QVERIFY(m_doc->loadNotepads().isEmpty());
    }

    // The notebook default fills the paper colour just when it is unset. The phone book does the
    // same for its paper and also gets grey grid and label lines, even when its paper was chosen
    // by the user.
    void builtinPaperColors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("bg");
        QTest::addColumn<QColor>("expectedBg");
        QTest::addColumn<QColor>("expectedGrid");
        QTest::addColumn<QColor>("expectedLabelLine");
        const QColor unset;
        QTest::addRow("notebook") << "Notebook" << unset << QColor(255, 255, 224) << unset << unset;
        QTest::addRow("notebook, other case") << "NOTEBOOK" << unset << QColor(255, 255, 224) << unset << unset;
        QTest::addRow("notebook keeps its colour")
            << "Notebook" << QColor(1, 2, 3) << QColor(1, 2, 3) << unset << unset;
        QTest::addRow("phone book") << "phonebook" << unset << QColor(219, 244, 253) << QColor(165, 165, 165)
                                    << QColor(165, 165, 165);
        QTest::addRow("phone book keeps its paper")
            << "PhoneBook" << QColor(1, 2, 3) << QColor(1, 2, 3) << QColor(165, 165, 165) << QColor(165, 165, 165);
        QTest::addRow("ordinary notepad") << "Notes" << unset << unset << unset << unset;
    }

    // Works on a bare notepad object, so it tests the colour rules without the database. QTEST
    // compares with the data column of the given name.
    void builtinPaperColors()
    {
        QFETCH(QString, name);
        QFETCH(QColor, bg);
        LarkNotepad notepad;
        notepad.name = name;
        notepad.bgColor = bg;
        notepad.labelBgColor = QColor();
        notepad.applyBuiltinColors();
        QTEST(notepad.bgColor, "expectedBg");
        QTEST(notepad.gridColor, "expectedGrid");
        QTEST(notepad.labelLineColor, "expectedLabelLine");
        QVERIFY(!notepad.labelBgColor.isValid());
    }

    // The same defaults must arrive through loadNotepads() when the stored colours are empty.
    // Notepads are looked up by name because loading moves PhoneBook ahead of Notebook.
    void builtinPaperColorsAfterLoad()
    {
        storeNotepad(5, QStringLiteral("Notebook"), 0);
        storeNotepad(3, QStringLiteral("PhoneBook"), 1);
        const QList<LarkNotepad> notepads = m_doc->loadNotepads();
        QCOMPARE(byName(notepads, QStringLiteral("Notebook"))->bgColor, QColor(255, 255, 224));
        QCOMPARE(byName(notepads, QStringLiteral("PhoneBook"))->gridColor, QColor(165, 165, 165));
    }
};

// QColor works without a GUI application object, so the test needs no display.
QTEST_GUILESS_MAIN(TestNotepads)
#include "tst_notepads.moc"
