// Typing a whole outline with the keyboard: Enter makes the next item, Tab
// and Shift+Tab indent and outdent it, each as one undoable edit, and the
// file's links and levels follow the model after every step.

#include "model/larkmodel.h"
#include "model/treeintegrity.h"
#include "settings/uistrings.h"
#include "storage/datevalue.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/calendar/larkcalendarview.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include "storedlinks.h"

#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

namespace {

// Check-mark folders of every new document; a new document has no item in it.
constexpr LarkGid TypeOutlineCheckFolder = 34;

} // namespace

class TestTypeOutline : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;

    void build()
    {
        m_panel.reset();
        m_doc = std::make_unique<LarkDocument>();
        m_path = m_dir.filePath(QStringLiteral("typed.lkb"));
        QFile::remove(m_path);
        QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->resize(800, 700);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        m_panel->setViewFolders({TypeOutlineCheckFolder});
        m_panel->refreshAll();
    }
    LarkCellEditor *editor() const { return m_panel->cellEditor(); }
    QWidget *text() const { return editor()->richTextEditor(); }

    // Waits for the editor to open on a new item, after the event loop has turned.
    bool editorOnNewItem(LarkGid previous)
    {
        return QTest::qWaitFor([&] {
            return editor()->isEditing() && editor()->editedItem() != previous && text() && text()->hasFocus();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        initUiStrings(QStringLiteral("en"));
    }

    void fiftyItemsWithLevels()
    {
        build();
        QVERIFY(m_panel->mainView()->rowCount() == 0 || m_panel->mainView()->currentItem() == 0);
        emit m_panel->mainView()->requestInsertFirst();
        QVERIFY(editorOnNewItem(0));

        // Levels go up by one at most, as Tab can only take an item under the one above.
        QList<int> levels;
        int level = 1;
        for (int i = 0; i < 50; ++i) {
            levels.append(level);
            const int step = (i * 7 + 3) % 5;
            if (step == 0 && level < 4)
                ++level;
            else if (step == 1 && level > 1)
                --level;
            else if (step == 2 && level > 2)
                level -= 2;
        }
        for (int i = 0; i < 50; ++i) {
            QTest::keyClicks(text(), QStringLiteral("item %1").arg(i));
            if (i + 1 == 50) {
                QTest::keyClick(text(), Qt::Key_Escape);
                break;
            }
            if (i == 12 && qEnvironmentVariableIsSet("LARK_SHOT_DIR")) // to look at while typing
                m_panel->grab().save(qEnvironmentVariable("LARK_SHOT_DIR") + QStringLiteral("/typing.png"));
            const LarkGid typed = editor()->editedItem();
            QTest::keyClick(text(), Qt::Key_Return);
            QVERIFY2(editorOnNewItem(typed), qPrintable(QStringLiteral("after item %1").arg(i)));
            QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
            // Enter inserts after the last item, and moves into the blank row
            // below elsewhere; either way the next item starts at some level.
            const int startLevel = m_doc->model().item(editor()->editedItem())->lvl;
            for (int l = startLevel; l < levels.at(i + 1); ++l) {
                const LarkGid gid = editor()->editedItem();
                QTest::keyClick(text(), Qt::Key_Tab);
                QTRY_VERIFY(editor()->isEditing() && editor()->editedItem() == gid);
                QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
            }
            for (int l = startLevel; l > levels.at(i + 1); --l) {
                const LarkGid gid = editor()->editedItem();
                QTest::keyClick(text(), Qt::Key_Backtab, Qt::ShiftModifier);
                QTRY_VERIFY2(editor()->isEditing() && editor()->editedItem() == gid,
                             qPrintable(QStringLiteral("item %1: editing %2 on %3, level %4")
                                            .arg(i)
                                            .arg(editor()->isEditing())
                                            .arg(editor()->editedItem())
                                            .arg(m_doc->model().item(gid)->lvl)));
                QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
            }
        }
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));

        m_panel.reset();
        m_doc.reset();
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QString problem;
        QVERIFY2(checkTreeIntegrity(reopened.model(), &problem), qPrintable(problem));
        QStringList outline;
        // The new document's own items stand before the typed ones.
        for (LarkGid g : reopened.model().itemsInOutlineOrder(false)) {
            const LarkNode *n = reopened.model().item(g);
            if (n->text.startsWith(QStringLiteral("item ")))
                outline.append(QStringLiteral("%1:%2").arg(n->lvl).arg(n->text));
        }
        QStringList expected;
        for (int i = 0; i < 50; ++i)
            expected.append(QStringLiteral("%1:item %2").arg(levels.at(i)).arg(i));
        QCOMPARE(outline, expected);
    }

    // Enter, Tab and Shift+Tab alone type a three-level outline above the
    // notepad's blank rows: Enter makes a sibling at the level of the item it
    // ends, and the file holds exactly the typed tree.
    void tenItemsOfThreeLevels()
    {
        build();
        emit m_panel->mainView()->requestInsertFirst();
        QVERIFY(editorOnNewItem(0));
        // Each text, then the keys after it: > Enter, + Tab, - Shift+Tab.
        const std::pair<const char *, const char *> steps[] = {
            {"Packing", ">+"}, {"Clothes", ">+"}, {"Socks", ">"},  {"Shirts", ">-"}, {"Toiletries", ">"},
            {"Travel", ">+"},  {"Flights", ">"},  {"Hotel", ">-"}, {"Budget", ">"},  {"Notes", ""},
        };
        for (const auto &[typed, keys] : steps) {
            QTest::keyClicks(text(), QString::fromLatin1(typed));
            for (const char *k = keys; *k; ++k) {
                const LarkGid gid = editor()->editedItem();
                if (*k == '>') {
                    QTest::keyClick(text(), Qt::Key_Return);
                    QVERIFY2(editorOnNewItem(gid), typed);
                } else {
                    *k == '+' ? QTest::keyClick(text(), Qt::Key_Tab)
                              : QTest::keyClick(text(), Qt::Key_Backtab, Qt::ShiftModifier);
                    QTRY_VERIFY2(editor()->isEditing() && editor()->editedItem() == gid && text()->hasFocus(), typed);
                }
            }
        }
        QTest::keyClick(text(), Qt::Key_Escape);
        QTRY_VERIFY(!editor()->isEditing());

        // The tree as the file holds it.
        struct Row
        {
            LarkGid nex = 0, par = 0, sis = 0;
            int lvl = 0;
            QString text;
        };
        QHash<LarkGid, Row> rows;
        QHash<QString, LarkGid> byText;
        sqlite3_stmt *st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(LarkDocumentAccess::db(*m_doc).connection(), "SELECT gid,nex,par,sis,lvl,text FROM items", -1, &st, nullptr),
                 SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const LarkGid gid = LarkGid(sqlite3_column_int64(st, 0));
            Row row{LarkGid(sqlite3_column_int64(st, 1)), LarkGid(sqlite3_column_int64(st, 2)),
                    LarkGid(sqlite3_column_int64(st, 3)), sqlite3_column_int(st, 4),
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 5)))};
            rows.insert(gid, row);
            byText.insert(row.text, gid);
        }
        sqlite3_finalize(st);
        const auto children = [&](const char *parent) {
            const LarkGid p = byText.value(QString::fromLatin1(parent));
            QStringList names;
            for (LarkGid c = rows.value(p).nex; c != 0 && rows.value(c).par == p; c = rows.value(c).sis)
                names << QStringLiteral("%1:%2").arg(rows.value(c).lvl).arg(rows.value(c).text);
            return names.join(QLatin1Char(' '));
        };
        QCOMPARE(rows.value(byText.value(QStringLiteral("Packing"))).par, LarkGid(0));
        QCOMPARE(rows.value(byText.value(QStringLiteral("Packing"))).lvl, 1);
        QCOMPARE(children("Packing"), QStringLiteral("2:Clothes 2:Toiletries 2:Travel 2:Budget 2:Notes"));
        QCOMPARE(children("Clothes"), QStringLiteral("3:Socks 3:Shirts"));
        QCOMPARE(children("Travel"), QStringLiteral("3:Flights 3:Hotel"));
        for (const char *leaf : {"Socks", "Shirts", "Toiletries", "Flights", "Hotel", "Budget", "Notes"})
            QCOMPARE(children(leaf), QString());
        // No item with something in it hangs under a blank one.
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            if (!it->text.isEmpty() && it->par != 0)
                QVERIFY2(!rows.value(it->par).text.isEmpty(), qPrintable(it->text));
        QString problem;
        QVERIFY2(checkTreeIntegrity(m_doc->model(), &problem), qPrintable(problem));
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
    }

    void indentRules()
    {
        build();
        // A, B (B1), C in the folder; indenting C puts it after B1 under B.
        LarkGid a = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("A"));
        LarkGid b = m_doc->insertItem(a, LarkDocument::InsertPlace::After, QStringLiteral("B"));
        LarkGid b1 = m_doc->insertItem(b, LarkDocument::InsertPlace::FirstChild, QStringLiteral("B1"));
        LarkGid c = m_doc->insertItem(b, LarkDocument::InsertPlace::After, QStringLiteral("C"));
        for (LarkGid g : {a, b, c})
            QVERIFY(m_doc->setCheckMark(g, TypeOutlineCheckFolder, true));
        m_panel->refreshAll();
        LarkOutlineView *view = m_panel->mainView();

        // A first child has no sibling above it: nothing moves, the editor reopens.
        view->setCurrentItem(b1);
        QTRY_VERIFY(editor()->isEditing() && text()->hasFocus());
        const QStringList before = modelLinks(m_doc->model());
        QTest::keyClick(text(), Qt::Key_Tab);
        QCOMPARE(modelLinks(m_doc->model()), before);
        QTRY_VERIFY(editor()->isEditing() && editor()->editedItem() == b1);

        view->setCurrentItem(c);
        QTRY_VERIFY(editor()->editedItem() == c && text()->hasFocus());
        QTest::keyClick(text(), Qt::Key_Tab);
        QCOMPARE(m_doc->model().item(c)->par, b);
        QCOMPARE(m_doc->model().item(c)->lvl, quint8(2));
        QCOMPARE(m_doc->model().item(b1)->sis, c);
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
        // One undo step puts it back.
        QVERIFY(m_doc->performUndo());
        QCOMPARE(m_doc->model().item(c)->par, LarkGid(0));
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));

        // Enter on the last item of a nested level: the sibling goes after its subtree.
        m_panel->refreshAll();
        view->setCurrentItem(b1);
        QTRY_VERIFY(editor()->editedItem() == b1 && text()->hasFocus());
        emit view->requestInsertSibling(b);
        QTRY_VERIFY(editor()->isEditing() && editor()->editedItem() != b1);
        const LarkNode *made = m_doc->model().item(editor()->editedItem());
        QVERIFY(made);
        QCOMPARE(made->par, LarkGid(0));
        QCOMPARE(made->prv, b1);
        QCOMPARE(made->nex, c);
        QCOMPARE(made->lvl, quint8(1));
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));

        // Two inserts in one turn: the editor opens once, on the second.
        editor()->cancelEdit();
        // Blank rows the panel keeps below carry the blank flag; the typed items do not.
        const auto typedItems = [this] {
            qsizetype n = 0;
            for (auto it = m_doc->model().items.cbegin(); it != m_doc->model().items.cend(); ++it)
                n += it.value().skipLabel ? 0 : 1;
            return n;
        };
        const qsizetype itemsBefore = typedItems();
        emit view->requestInsertSibling(c);
        emit view->requestInsertSibling(c);
        QCOMPARE(typedItems(), itemsBefore + 2);
        const LarkGid second = m_doc->model().item(c)->nex;
        QTRY_VERIFY(editor()->isEditing());
        QCOMPARE(editor()->editedItem(), second);
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
    }

    // With no item left in the file, the first insert starts the outline at
    // the top level, in the file as in the model.
    void firstItemOfAnEmptyDocument()
    {
        build();
        QVERIFY(m_doc->deleteItems(m_doc->model().items.keys()));
        // Before the panel's refresh tops its blank rows up again.
        QVERIFY(m_doc->model().items.isEmpty());
        const LarkGid made = m_panel->insertItemInView(m_panel->mainView(), 0, 0, 0);
        QVERIFY(made != 0);
        const LarkNode *node = m_doc->model().item(made);
        QCOMPARE(node->lvl, quint8(1));
        QCOMPARE(node->par, LarkGid(0));
        QCOMPARE(m_doc->model().firstItemGid, made);
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
        QVERIFY(m_doc->model().isItemInFolder(made, TypeOutlineCheckFolder));
    }

    // Tab and Shift+Tab on a selection: a parent indented with its selected
    // children moves alone (they come along as its subtree), the previous
    // sibling of another folder's section is no place to indent under,
    // outdented siblings keep their order after their old parent, and a
    // phone-book line outdented to the top becomes a contact.
    void selectionRelevels()
    {
        build();
        constexpr LarkGid OtherFolder = 35;
        const auto add = [this](LarkGid at, LarkDocument::InsertPlace place, const char *text, LarkGid folder) {
            const LarkGid g = m_doc->insertItem(at, place, QString::fromLatin1(text));
            if (g && folder)
                m_doc->setCheckMark(g, folder, true);
            return g;
        };
        using Place = LarkDocument::InsertPlace;
        const LarkGid a = add(0, Place::After, "A", TypeOutlineCheckFolder);
        const LarkGid p = add(a, Place::After, "P", TypeOutlineCheckFolder);
        const LarkGid k1 = add(p, Place::FirstChild, "K1", 0);
        const LarkGid k2 = add(k1, Place::After, "K2", 0);
        const LarkGid k3 = add(k2, Place::After, "K3", 0);
        const LarkGid y = add(p, Place::After, "Y", OtherFolder);
        QVERIFY(a && p && k1 && k2 && k3 && y);
        m_panel->setViewFolders({TypeOutlineCheckFolder, OtherFolder});
        m_panel->refreshAll();
        LarkOutlineView *view = m_panel->mainView();

        view->selectItems({p, k1, k2}, p);
        emit view->requestIndent(p);
        QCOMPARE(m_doc->model().item(p)->par, a);
        for (LarkGid k : {k1, k2, k3}) {
            QCOMPARE(m_doc->model().item(k)->par, p);
            QCOMPARE(m_doc->model().item(k)->lvl, quint8(3));
        }
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
        QVERIFY(m_doc->performUndo());
        m_panel->refreshAll();

        // Y heads its own section: P above it belongs to another one.
        const QStringList beforeY = modelLinks(m_doc->model());
        view->selectItems({y}, y);
        emit view->requestIndent(y);
        QCOMPARE(modelLinks(m_doc->model()), beforeY);

        view->selectItems({k1, k2, k3}, k1);
        emit view->requestOutdent(k1);
        QCOMPARE(m_doc->model().item(p)->sis, k1);
        QCOMPARE(m_doc->model().item(k1)->sis, k2);
        QCOMPARE(m_doc->model().item(k2)->sis, k3);
        for (LarkGid k : {k1, k2, k3}) {
            QCOMPARE(m_doc->model().item(k)->par, LarkGid(0));
            QVERIFY(m_doc->model().isItemInFolder(k, TypeOutlineCheckFolder)); // still shown in P's section
        }
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
        editor()->cancelEdit();

        build();
        const LarkGid book = m_doc->model().phonebookFolderGid();
        const LarkGid ann = m_doc->insertItem(0, Place::After, QStringLiteral("Ann"));
        const LarkGid bob = m_doc->insertItem(ann, Place::FirstChild, QStringLiteral("Bob"));
        QVERIFY(book && ann && bob && m_doc->setFolderValueText(ann, book, QStringLiteral("1")));
        LarkOutlineView *phone = m_panel->mainView();
        phone->setOutlineMode(OutlinePhonebook);
        m_panel->setViewFolders({book});
        m_panel->refreshAll();
        QVERIFY(phone->rowOf(bob) >= 0);
        phone->selectItems({bob}, bob);
        emit phone->requestOutdent(bob);
        QCOMPARE(m_doc->model().item(bob)->par, LarkGid(0));
        QVERIFY(m_doc->model().isItemInFolder(bob, book));
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QCOMPARE(reopened.model().folderValue(bob, book).toBool(), true);
        QVERIFY(reopened.model().tliItems(book).contains(bob));
        editor()->cancelEdit();
    }

    // The first item typed into the calendar is dated on the day it shows, as
    // dates are stored; a line typed under a folded contact unfolds it and is
    // no contact of its own.
    void calendarAndPhoneBookInserts()
    {
        build();
        m_panel->setViewFolders({});
        m_panel->setPanelMode(PanelCalendar);
        const QList<LarkGid> before = m_doc->model().items.keys();
        emit m_panel->mainView()->requestInsertFirst();
        QList<LarkGid> made = m_doc->model().items.keys();
        for (LarkGid g : before)
            made.removeOne(g);
        QCOMPARE(made.size(), 1);
        const QString day = m_panel->calendarView()->currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(m_doc->model().folderValue(made.first(), 4).toString(), day);
        QVERIFY(m_doc->model().item(made.first())->nex == 0 || m_doc->model().item(made.first())->prv != 0
                || m_doc->model().firstItemGid == made.first()); // in the outline chain
        editor()->cancelEdit();

        build();
        const LarkGid book = m_doc->model().phonebookFolderGid();
        QVERIFY(book != 0);
        const LarkGid contact = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Ann"));
        QVERIFY(m_doc->setFolderValueText(contact, book, QStringLiteral("1")));
        LarkOutlineView *view = m_panel->mainView();
        view->setOutlineMode(OutlinePhonebook);
        m_panel->setViewFolders({book});
        LarkDocumentAccess::model(*m_doc).mutableItem(contact)->collapsed = true;
        emit view->requestInsertChild(contact);
        const LarkNode *line = m_doc->model().item(m_doc->model().item(contact)->nex);
        QVERIFY(line && line->par == contact);
        QVERIFY(!m_doc->model().item(contact)->collapsed);
        QVERIFY(!m_doc->model().item(line->gid)->folderValues.contains(book));
        QVERIFY(!m_doc->model().folderItems(book).contains(line->gid));
        editor()->cancelEdit();
    }

    // Enter on an appointment of a day's time slots makes the next one at the
    // same date and times, in the outline and in the day's list.
    void dayTimeSlotInsert()
    {
        build();
        constexpr LarkGid Appointments = 4;
        DateValue nine;
        nine.text = QStringLiteral("2026-06-05");
        nine.details.start_time = 109; // 09:00
        nine.details.end_time = 121;   // 10:00
        nine.hasDetails = true;
        const LarkGid meeting = m_doc->createDatedItem(QStringLiteral("Meeting"), Appointments, nine);
        QVERIFY(meeting);
        const LarkGid agenda = m_doc->insertItem(meeting, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Agenda"));
        QVERIFY(agenda);
        LarkOutlineView *view = m_panel->mainView();
        view->setOutlineMode(OutlineDay);
        m_panel->setViewFolders({Appointments});
        view->setViewDate(QDate(2026, 6, 5));
        m_panel->refreshAll();
        QVERIFY(view->rowOf(meeting) >= 0);

        emit view->requestInsertSibling(meeting);
        const LarkNode *next = m_doc->model().item(m_doc->model().item(agenda)->nex);
        QVERIFY(next && next->gid != meeting && next->par == 0 && next->lvl == 1);
        QCOMPARE(next->prv, agenda); // after the whole appointment, in the chain
        QCOMPARE(m_doc->model().folderValue(next->gid, Appointments).toString(),
                 QStringLiteral("2026-06-05 09:00-10:00"));
        QCOMPARE(m_doc->model().folderValueDetails(next->gid, Appointments).start_time, 109);
        QCOMPARE(storedLinks(*m_doc), modelLinks(m_doc->model()));
        QTRY_VERIFY(view->rowOf(next->gid) >= 0 && editor()->isEditing() && editor()->editedItem() == next->gid);
        editor()->cancelEdit();
        const LarkGid made = next->gid;
        QVERIFY(m_doc->performUndo());
        QVERIFY(!m_doc->model().item(made));

        // Under an appointment the new line stays a line of it, with no time.
        emit view->requestInsertSibling(agenda);
        const LarkNode *line = m_doc->model().item(m_doc->model().item(agenda)->sis);
        QVERIFY(line && line->par == meeting);
        QVERIFY(!line->folderValues.contains(Appointments));
        editor()->cancelEdit();
    }
};

QTEST_MAIN(TestTypeOutline)
#include "tst_typeoutline.moc"
