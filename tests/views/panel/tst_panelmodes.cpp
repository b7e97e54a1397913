// What a view panel shows and keeps beside it: the surface of each mode with
// the folder window's marks, a deleted folder leaving the views, the numbering
// of built-in notepads, the status hint, the notepads opened on the right and
// the folder panel's width.

#include "model/larkfolder.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "storage/outlinelabelset.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larknotepadhost.h"
#include "views/panel/larkviewpanel.h"
#include "views/panel/outlinehelpers.h"
#include "views/window/larkfoldertree.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr LarkGid PanelModesCheckFolder = 34;
constexpr LarkGid OtherFolder = 35;

// The file window as a panel sees it: notepads, all of them open, and the
// panel inside it.
class FakeWindow : public QWidget, public LarkNotepadHost
{
public:
    QList<LarkNotepad> notepads;
    int current = 0;

    QList<LarkNotepad> &hostNotepads() override { return notepads; }
    int hostCurrentNotepadIndex() const override { return current; }
    LarkNotepad *hostOpenNotepad(int index) override
    {
        return index >= 0 && index < notepads.size() ? &notepads[index] : nullptr;
    }
    int saves = 0;
    bool hostSaveNotepads() override
    {
        ++saves;
        return true;
    }
};

LarkNotepad notepadOf(const QString &name, QList<quint64> folders)
{
    LarkNotepad n(name, QColor(Qt::yellow), -1);
    n.folderGids = std::move(folders);
    return n;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TestPanelModes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNumber = 0;
    QString m_path;
    std::unique_ptr<LarkDocument> m_doc;
    QList<LarkGid> m_items; // in outline order

    // Items One..texts in the check-mark folder, then as many blank ones.
    LarkDocument &newDocument(int texts = 4, int blanks = 0)
    {
        m_doc = std::make_unique<LarkDocument>();
        m_path = m_dir.filePath(QStringLiteral("modes%1.lkb").arg(++m_fileNumber));
        if (!m_doc->createNew(m_path, QStringLiteral("en")))
            qFatal("cannot create %s", qPrintable(m_path));
        m_items.clear();
        LarkGid after = 0;
        for (int i = 0; i < texts + blanks; ++i) {
            const QString text = i < texts ? QStringLiteral("Item %1").arg(i + 1) : QString();
            after = m_doc->insertItem(after, LarkDocument::InsertPlace::After, text);
            if (!after || !m_doc->setCheckMark(after, PanelModesCheckFolder, true))
                qFatal("cannot build the outline");
            m_items.append(after);
        }
        return *m_doc;
    }

    // A window with four notepads over the check-mark folder and a shown panel.
    struct Scene
    {
        std::unique_ptr<FakeWindow> window;
        LarkViewPanel *panel = nullptr;
    };
    Scene showScene()
    {
        Scene s;
        s.window = std::make_unique<FakeWindow>();
        for (const char *name : {"Work", "Home", "Ideas", "Garden"})
            s.window->notepads.append(notepadOf(QString::fromLatin1(name), {PanelModesCheckFolder}));
        s.panel = new LarkViewPanel(m_doc.get(), s.window.get());
        s.window->resize(1000, 600);
        s.panel->resize(1000, 600);
        s.window->show();
        s.panel->setViewFolders({PanelModesCheckFolder});
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        initUiStrings(QStringLiteral("en"));
    }

    // The folder window marks what the panel shows; one folder picked in the
    // folder window leaves the notepad's own list for the next mode switch.
    void modesMarkTheirFolders()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        LarkFolderTree *tree = panel.folderTree();
        panel.setViewFolders({PanelModesCheckFolder, OtherFolder, 0});
        QCOMPARE(tree->shownFolderMarks(), (QSet<LarkGid>{PanelModesCheckFolder, OtherFolder}));

        panel.setViewFolder(OtherFolder);
        QCOMPARE(panel.mainView()->viewFolders(), QList<LarkGid>{OtherFolder});
        QCOMPARE(panel.viewFolders(), (QList<LarkGid>{PanelModesCheckFolder, OtherFolder, 0}));
        QCOMPARE(tree->shownFolderMarks(), QSet<LarkGid>{OtherFolder});
        QCOMPARE(tree->currentFolder(), OtherFolder);

        // The calendar marks Appointments and the tickler folders, whatever
        // the notepad's folders are.
        panel.setPanelMode(PanelCalendar);
        QSet<LarkGid> calendar{4};
        for (LarkGid g : doc.model().ticklerFolderGids())
            calendar.insert(g);
        QCOMPARE(tree->shownFolderMarks(), calendar);
        panel.setPanelMode(PanelNotepad);
        QCOMPARE(tree->shownFolderMarks(), (QSet<LarkGid>{PanelModesCheckFolder, OtherFolder}));

        // The mode already current changes nothing, not even the hint.
        QSignalSpy hint(&panel, &LarkViewPanel::statusHintChanged);
        panel.setPanelMode(PanelNotepad);
        QCOMPARE(hint.count(), 0);
        panel.setPanelMode(PanelNotepadAlt);
        QCOMPARE(hint.count(), 1);
    }

    void hoistMarksOnlyWhileHoisted()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        LarkFolderTree *tree = panel.folderTree();
        panel.setViewFolders({PanelModesCheckFolder});
        panel.syncFolderTree();
        QVERIFY(tree->hoistedFolders.isEmpty());

        panel.mainView()->setHoistedItems({m_items.at(1)}, true);
        panel.syncFolderTree();
        QCOMPARE(tree->hoistedFolders, QSet<LarkGid>{PanelModesCheckFolder});
        // Neither the calendar nor the phone book repeats them.
        panel.setPanelMode(PanelCalendar);
        QVERIFY(tree->hoistedFolders.isEmpty());
        panel.setPanelMode(PanelPhonebook);
        QVERIFY(tree->hoistedFolders.isEmpty());
        panel.setPanelMode(PanelNotepad);
        QCOMPARE(tree->hoistedFolders, QSet<LarkGid>{PanelModesCheckFolder});
        // Leaving the hoist clears them at the next sync.
        panel.mainView()->setHoistedItems({}, false);
        panel.syncFolderTree();
        QVERIFY(tree->hoistedFolders.isEmpty());
    }

    // A deleted folder leaves the columns of the main view and of a notepad on
    // the right; a folder no view shows touches and repaints nothing.
    void deletedFolderLeavesEveryView()
    {
        newDocument();
        Scene s = showScene();
        LarkNotepad &work = s.window->notepads[0];
        for (LarkGid folder : {OtherFolder, PanelModesCheckFolder}) {
            NotepadColumn c;
            c.folderGid = folder;
            c.widthPx = 60;
            work.columns.append(c);
        }
        LarkViewPanel::applyNotepadColumns(s.panel->mainView(), work);
        s.panel->addRightNotepadPanel(0);
        LarkOutlineView *main = s.panel->mainView();
        LarkOutlineView *right = s.panel->rightNotepadViews().value(0);
        QVERIFY(right);
        main->setExpandedColumns({OtherFolder});
        QCOMPARE(main->columnCount(), 3);
        QCOMPARE(right->columnCount(), 3);
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        // The blank rows the panels made for their notepads are painted first.
        QTest::qWait(20);

        PaintCounter counter;
        main->installEventFilter(&counter);
        right->installEventFilter(&counter);
        s.panel->removeFolderFromViews(999999);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        QCOMPARE(main->columnCount(), 3);

        s.panel->removeFolderFromViews(OtherFolder);
        for (LarkOutlineView *view : {main, right}) {
            QCOMPARE(view->columnCount(), 2);
            QCOMPARE(view->columns().at(1).folderGid, qint64(PanelModesCheckFolder));
            QVERIFY(!view->expandedColumns().contains(OtherFolder));
        }
        QTRY_VERIFY(counter.paints >= 2);
    }

    void standardPresentation_data()
    {
        QTest::addColumn<bool>("folderColumns");
        QTest::newRow("item column only") << false;
        QTest::newRow("narrow folder column with a wrapping title") << true;
    }

    // A notepad view has one header line: no title band even when one is
    // asked for, one-line column titles, and the notepad's name with the search
    // box and its buttons in the item column's title; the first folder header
    // carries no buttons of its own and the rows start right below.
    void standardPresentation()
    {
        QFETCH(bool, folderColumns);
        LarkDocument &doc = newDocument();
        LarkFolder *check = LarkDocumentAccess::model(doc).mutableFolder(PanelModesCheckFolder);
        QVERIFY(check);
        check->name = QStringLiteral("A folder title long enough to wrap");
        Scene s = showScene();
        LarkOutlineView *view = s.panel->mainView();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        view->setHeaderTitle(QStringLiteral("Work"));
        if (folderColumns) {
            GridColumn item;
            item.folderGid = GridColumn::ItemColumn;
            item.width = 600;
            GridColumn folder;
            folder.folderGid = qint64(PanelModesCheckFolder);
            folder.width = 40;
            view->setColumns({item, folder});
            view->setExpandedColumns({PanelModesCheckFolder});
            view->setFolderColumnsShown(true);
            view->setWrapColumnTitles(true);
        }
        s.panel->refreshAll();
        view->repaint();

        QVERIFY(view->titleBandAlways());
        QVERIFY(view->compactHeader());
        QVERIFY(!view->headerButtonsShown());
        QCOMPARE(view->titleBandHeight(), 0);
        const int line = view->fontMetrics().height() + 6;
        QCOMPARE(view->columnTitleRowHeight(), line);
        QCOMPARE(view->headerHeight(), line);
        QCOMPARE(view->cellRect(0, 0).top(), line);

        QComboBox *search = view->searchCombo();
        QVERIFY(search);
        QVERIFY(search->isVisible());
        QVERIFY(search->geometry().top() < line);
        const int itemRight = view->columnX(0) + view->columnWidth(0);
        for (const QRect &button : {view->cancelButtonRect(), view->acceptButtonRect(), view->hiliteButtonRect(),
                                    view->filterButtonRect()}) {
            QVERIFY(button.isValid());
            QVERIFY(button.top() >= 0 && button.bottom() < line);
            QVERIFY(button.left() > search->geometry().right() && button.right() < itemRight);
        }
        QVERIFY(view->headerFilterButtonRect().isNull());

        // The band answers a click: Hilite off and on again.
        const bool hilite = view->isHiliteOn();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->hiliteButtonRect().center());
        QCOMPARE(view->isHiliteOn(), !hilite);

        const QImage shot = s.window->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("LARK_TEST_SHOTS"))
            shot.save(QStringLiteral("%1/presentation_%2.png")
                          .arg(qEnvironmentVariable("LARK_TEST_SHOTS"), folderColumns ? "columns" : "plain"));
    }

    // A notepad of two sections, the check folder's above the other folder's.
    Scene twoSectionScene()
    {
        newDocument();
        if (!m_doc->setCheckMark(m_items.first(), OtherFolder, true))
            qFatal("cannot tick the other folder");
        Scene s = showScene();
        s.window->notepads[0].folderGids = {PanelModesCheckFolder, OtherFolder};
        s.panel->setViewFolders({PanelModesCheckFolder, OtherFolder});
        return s;
    }

    // Drags the folder's section header by the mouse onto the other folder's
    // header, below its middle or above it, and lets go there.
    static bool dragHeader(LarkOutlineView *view, LarkGid folder, LarkGid onto, bool below)
    {
        const auto headerRect = [view](LarkGid f) {
            for (auto it = view->headerRowFolders().cbegin(); it != view->headerRowFolders().cend(); ++it)
                if (it.value() == f)
                    return view->cellRect(it.key(), 0);
            return QRect();
        };
        const QRect first = headerRect(folder);
        const QRect second = headerRect(onto);
        if (!first.isValid() || !second.isValid())
            return false;
        const QPoint from(first.right() - 10, first.center().y());
        const QPoint to(from.x(), second.center().y() + (below ? 2 : -2));
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        for (const QPoint &p : {from + QPoint(0, below ? 6 : -6), to}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(p), view->mapToGlobal(QPointF(p)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        return true;
    }

    // A folder header dragged below the middle of another one puts its
    // section after that one, and the notepad keeps the new order.
    void sectionDragSavesTheNotepad()
    {
        Scene s = twoSectionScene();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        LarkOutlineView *view = s.panel->mainView();
        const int saves = s.window->saves;
        QVERIFY(dragHeader(view, PanelModesCheckFolder, OtherFolder, true));
        QCOMPARE(view->viewFolders(), (QList<LarkGid>{OtherFolder, PanelModesCheckFolder}));
        QCOMPARE(s.window->notepads.at(0).folderGids, (QList<quint64>{OtherFolder, PanelModesCheckFolder}));
        QCOMPARE(s.window->saves, saves + 1);
        QCOMPARE(s.panel->viewFolders(), (QList<LarkGid>{OtherFolder, PanelModesCheckFolder}));
    }

    // The last section dragged above another leaves its trailing blank items
    // behind, and the section that now ends the view is topped up.
    void lastSectionDraggedUpHandsOverItsBlanks()
    {
        Scene s = twoSectionScene();
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        LarkDocument &doc = *m_doc;
        LarkOutlineView *view = s.panel->mainView();
        QVERIFY(s.panel->fillFolderSection(OtherFolder, 20, false));
        const QList<LarkGid> trailing = collectTrailingEmptyItems(&doc, view, OtherFolder);
        QCOMPARE(trailing.size(), 20);
        QVERIFY(dragHeader(view, OtherFolder, PanelModesCheckFolder, false));
        QCOMPARE(view->viewFolders(), (QList<LarkGid>{OtherFolder, PanelModesCheckFolder}));
        for (LarkGid gid : trailing)
            QVERIFY(!doc.model().item(gid));
        QCOMPARE(collectTrailingEmptyItems(&doc, view, OtherFolder).size(), 0);
        // The new last section was topped up already: a second top-up adds nothing.
        QVERIFY(!collectTrailingEmptyItems(&doc, view, PanelModesCheckFolder).isEmpty());
        QVERIFY(!s.panel->fillFolderSection(PanelModesCheckFolder, 20, false));
    }

    void notepadLabels_data()
    {
        QTest::addColumn<QString>("notepad");
        QTest::addColumn<int>("labelSetId");
        QTest::addColumn<QString>("firstScheme"); // empty: no numbering
        QTest::addColumn<int>("levels");
        QTest::newRow("own set") << QStringLiteral("Work") << 1 << QStringLiteral("I,II,III") << 1;
        // The phone book's own set has no numbering.
        QTest::newRow("phonebook in lower case is built-in") << QStringLiteral("phonebook") << 1 << QString() << 9;
        QTest::newRow("built-in takes its name's set") << QStringLiteral("tickler") << 1 << QStringLiteral("a,b,c") << 1;
        QTest::newRow("no set: the set of its name") << QStringLiteral("Tickler") << -1 << QStringLiteral("a,b,c") << 1;
        QTest::newRow("no set, no set of its name") << QStringLiteral("Misc") << -1 << QString() << 1;
        QTest::newRow("set that does not exist") << QStringLiteral("Work") << 7 << QString() << 1;
    }
    void notepadLabels()
    {
        QFETCH(QString, notepad);
        QFETCH(int, labelSetId);
        QFETCH(QString, firstScheme);
        QFETCH(int, levels);
        LarkDocument &doc = newDocument();
        const auto setOf = [](int id, const char *name, const char *scheme) {
            OutlineLabelSet set;
            set.id = id;
            set.name = QString::fromLatin1(name);
            OutlineLabel label;
            label.label = QString::fromLatin1(scheme);
            set.labels = {label};
            return set;
        };
        QVERIFY(doc.saveOutlineLabelSets({setOf(1, "Legal", "I,II,III"), setOf(2, "Tickler", "a,b,c")}));
        FakeWindow window;
        LarkNotepad record(notepad, QColor(Qt::yellow), labelSetId);
        record.labelBgColor = QColor(Qt::cyan);
        window.notepads = {record};
        auto *panel = new LarkViewPanel(&doc, &window);
        LarkOutlineView view;
        view.setLabelLineColor(Qt::green);
        panel->applyNotepadLabels(&view, notepad);
        QCOMPARE(view.outlineLabels().size(), levels);
        QCOMPARE(view.outlineLabels().first().label, firstScheme);
        QCOMPARE(view.labelBackgroundColor(), QColor(Qt::cyan));
        QVERIFY(!view.labelLineColor().isValid()); // the notepad sets none
    }

    void statusHint_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("current"); // index into the items, -1 for none
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("hint");
        QTest::newRow("count, hoisted, read-only") << int(PanelNotepad) << -1 << false
                                                   << QStringLiteral("10 items [Hoisted] [Read-Only]");
        QTest::newRow("locked item") << int(PanelNotepad) << 3 << true << QStringLiteral("[Locked]");
        QTest::newRow("unlocked item") << int(PanelNotepad) << 3 << false << QString();
        QTest::newRow("notepad 2 without item") << int(PanelNotepadAlt) << -1 << false << QStringLiteral("Notepad2");
        QTest::newRow("notepad 2 with item") << int(PanelNotepadAlt) << 3 << false << QStringLiteral("Item 4");
        QTest::newRow("calendar") << int(PanelCalendar) << -1 << false << QString();
    }
    void statusHint()
    {
        QFETCH(int, mode);
        QFETCH(int, current);
        QFETCH(bool, locked);
        QFETCH(QString, hint);
        LarkDocument &doc = newDocument(10, 2);
        LarkViewPanel panel(&doc);
        LarkOutlineView *view = panel.mainView();
        panel.setViewFolders({PanelModesCheckFolder});
        view->setHoistedItems(QSet<LarkGid>(m_items.cbegin(), m_items.cend()), true);
        view->setReadOnly(true);
        int itemRows = 0;
        for (int row = 0; row < view->rowCount(); ++row)
            if (!isSentinelRowId(view->rowId(row)) && doc.model().item(view->rowId(row)))
                ++itemRows;
        QCOMPARE(itemRows, 12);
        if (current >= 0) {
            LarkDocumentAccess::model(doc).mutableItem(m_items.at(current))->locked = locked;
            view->setCurrentItem(m_items.at(current));
        }
        panel.setPanelMode(mode);
        QSignalSpy spy(&panel, &LarkViewPanel::statusHintChanged);
        panel.updateStatusHint();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), hint);
        QCOMPARE(panel.statusHint(), hint);
    }

    // The count comes from the rows last built, and a new row build counts again.
    void statusHintCountFollowsRowBuilds()
    {
        LarkDocument &doc = newDocument(3, 0);
        LarkViewPanel panel(&doc);
        panel.setViewFolders({PanelModesCheckFolder});
        panel.updateStatusHint();
        QCOMPARE(panel.statusHint(), QStringLiteral("3 items"));
        const LarkGid added = doc.insertItem(m_items.last(), LarkDocument::InsertPlace::After, QStringLiteral("More"));
        QVERIFY(doc.setCheckMark(added, PanelModesCheckFolder, true));
        panel.mainView()->refresh();
        panel.updateStatusHint();
        QCOMPARE(panel.statusHint(), QStringLiteral("4 items"));
    }

    // Selecting an item in the main view updates the hint; a view on the right
    // does not.
    void selectionUpdatesTheHint()
    {
        LarkDocument &doc = newDocument();
        Scene s = showScene();
        LarkDocumentAccess::model(doc).mutableItem(m_items.at(2))->locked = true;
        QSignalSpy spy(s.panel, &LarkViewPanel::statusHintChanged);
        s.panel->mainView()->setCurrentItem(m_items.at(2));
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("[Locked]"));
        s.panel->addRightNotepadPanel(1);
        spy.clear();
        s.panel->rightNotepadViews().first()->setCurrentItem(m_items.at(0));
        QCOMPARE(spy.count(), 0);
    }

    void rightNotepadPanels()
    {
        newDocument();
        Scene s = showScene();
        LarkViewPanel *panel = s.panel;
        QVERIFY(!panel->rightPanelSplitter());
        // Outside the list, or outside a window with notepads: nothing.
        panel->addRightNotepadPanel(9);
        panel->addRightNotepadPanel(-1);
        QVERIFY(panel->rightNotepadPanels().isEmpty());
        LarkViewPanel lonely(m_doc.get());
        lonely.addRightNotepadPanel(0);
        QVERIFY(lonely.rightNotepadPanels().isEmpty());

        for (int index : {0, 1, 2})
            panel->addRightNotepadPanel(index);
        QCOMPARE(panel->rightNotepadIndexes(), (QList<int>{0, 1, 2}));
        QCOMPARE(panel->visiblePaneCount(), 3);
        // The same notepad again shows the panel it has.
        QWidget *second = panel->rightNotepadPanels().at(1);
        second->hide();
        panel->addRightNotepadPanel(1);
        QCOMPARE(panel->rightNotepadPanels().size(), 3);
        QCOMPARE(panel->rightNotepadPanels().at(1), second);
        QVERIFY(!second->isHidden());

        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        QSplitter *right = panel->rightPanelSplitter();
        QCOMPARE(right->orientation(), Qt::Vertical);
        QCOMPARE(right->parentWidget(), panel->addViewSplitter());
        const QList<int> heights = right->sizes();
        QCOMPARE(heights.size(), 3);
        for (int h : heights)
            QVERIFY2(qAbs(h - heights.first()) <= 1, "the panels on the right share the height equally");
        const QList<int> widths = panel->addViewSplitter()->sizes();
        QVERIFY(qAbs(widths.at(0) - widths.at(1)) <= 1);
        for (int k = 0; k < 3; ++k) {
            LarkOutlineView *view = panel->rightNotepadViews().at(k);
            QCOMPARE(view->property("larkNotepadIndex").toInt(), k);
            QVERIFY(view->property("larkRightSideOrganizer").toBool());
            QVERIFY(view->headerTitle().isEmpty());
            QCOMPARE(view->viewFolders(), QList<LarkGid>{PanelModesCheckFolder});
            QCOMPARE(view->rowCount(), panel->mainView()->rowCount());
        }

        // The second notepad was deleted: the first keeps its index, the third
        // takes the second's, the second's panel goes once control returns.
        QPointer<QWidget> gone = panel->rightNotepadPanels().at(1);
        const QHash<int, int> map{{0, 0}, {2, 1}};
        panel->remapRightNotepadPanels(&map);
        QCOMPARE(panel->rightNotepadIndexes(), (QList<int>{0, 1}));
        QCOMPARE(panel->rightNotepadViews().at(0)->property("larkNotepadIndex").toInt(), 0);
        QCOMPARE(panel->rightNotepadViews().at(1)->property("larkNotepadIndex").toInt(), 1);
        QVERIFY(gone);
        QVERIFY(gone->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QCOMPARE(right->count(), 2);

        panel->closeRightNotepadPanelAt(5);
        panel->closeRightNotepadPanelAt(-1);
        panel->closeRightNotepadPanelFor(3);
        QCOMPARE(panel->rightNotepadPanels().size(), 2);
        panel->closeLastRightNotepadPanel();
        QCOMPARE(panel->rightNotepadIndexes(), QList<int>{0});
        panel->remapRightNotepadPanels(nullptr);
        QVERIFY(panel->rightNotepadPanels().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(right->isHidden()); // an empty right side takes no room
    }

    // A notepad on the right answers a right click with the item menu, as
    // the notepad's own view does.
    void rightNotepadViewAsksForTheItemMenu()
    {
        newDocument();
        Scene s = showScene();
        s.panel->addRightNotepadPanel(1);
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        LarkOutlineView *view = s.panel->rightNotepadViews().value(0);
        QVERIFY(view);
        const int row = view->rowOf(m_items.first());
        QVERIFY(row >= 0);
        QSignalSpy menu(s.panel, &LarkViewPanel::outlineContextMenuRequested);
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, view->cellTextRect(row, 0).center());
        QCOMPARE(menu.count(), 1);
        QCOMPARE(view->currentItem(), m_items.first());
    }

    // The notepad named "Notebook" (exactly) shows every item without folders.
    void notebookShowsEverything()
    {
        LarkDocument &doc = newDocument();
        const LarkGid loose = doc.insertItem(m_items.last(), LarkDocument::InsertPlace::After, QStringLiteral("Loose"));
        QVERIFY(loose);
        Scene s = showScene();
        s.window->notepads[0] = notepadOf(QStringLiteral("Notebook"), {});
        s.window->notepads[1] = notepadOf(QStringLiteral("notebook"), {});
        s.panel->addRightNotepadPanel(0);
        s.panel->addRightNotepadPanel(1);
        QVERIFY(s.panel->rightNotepadViews().at(0)->rowOf(loose) >= 0);
        QVERIFY(s.panel->rightNotepadViews().at(1)->rowOf(loose) < 0);
    }

    // Closing a panel on the right while its cell is edited writes what was
    // typed and gives the editor back to the main view.
    void closingARightPanelKeepsTheTyping()
    {
        newDocument();
        Scene s = showScene();
        s.panel->addRightNotepadPanel(2);
        QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
        LarkOutlineView *right = s.panel->rightNotepadViews().first();
        right->setCurrentItem(m_items.at(1));
        LarkCellEditor *editor = s.panel->cellEditor();
        QVERIFY(editor->isEditing());
        QCOMPARE(editor->parentWidget(), right);
        QTRY_VERIFY(editor->richTextEditor() && editor->richTextEditor()->hasFocus());
        QTest::keyClicks(editor->richTextEditor(), QStringLiteral(" typed"));

        s.panel->closeRightNotepadPanelFor(2);
        QVERIFY(!editor->isEditing());
        QCOMPARE(editor->parentWidget(), s.panel->mainView());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!editor->isEditing()); // not opened again on the main view
        QCOMPARE(m_doc->model().item(m_items.at(1))->text, QStringLiteral("Item 2 typed"));
        s.window.reset();
        m_doc.reset();
        LarkDocument reopened;
        QVERIFY(reopened.open(m_path));
        QCOMPARE(reopened.model().item(m_items.at(1))->text, QStringLiteral("Item 2 typed"));
    }

    // The notes pane sits on the right with the notepads and is only hidden
    // when closed.
    void notesPaneSharesTheRightSide()
    {
        newDocument();
        Scene s = showScene();
        s.panel->addRightNotepadPanel(0);
        s.panel->showRightNotesPanel();
        QWidget *notes = s.panel->rightNotesPanel();
        QCOMPARE(notes->parentWidget(), s.panel->rightPanelSplitter());
        QCOMPARE(s.panel->visiblePaneCount(), 2);
        s.panel->closeRightNotesPanel();
        QVERIFY(notes->isHidden());
        QCOMPARE(s.panel->visiblePaneCount(), 1);
        s.panel->showRightNotesPanel();
        QCOMPARE(s.panel->rightNotesPanel(), notes);
        QVERIFY(!notes->isHidden());
    }

    void folderPanelWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected"); // in a 600-pixel panel
        QTest::newRow("capped at 60 percent") << 500 << 360;
        QTest::newRow("fits") << 200 << 200;
        QTest::newRow("zero: a quarter") << 0 << 150;
        QTest::newRow("wider than the panel: a quarter") << 700 << 150;
    }
    void folderPanelWidth()
    {
        QFETCH(int, width);
        QFETCH(int, expected);
        LarkViewPanel panel(nullptr);
        panel.resize(600, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setFolderPanelWidth(width);
        QCOMPARE(panel.mainSplitter()->sizes().at(0), expected);
        QCOMPARE(panel.pendingFolderPanelWidth(), 0);
    }
};

QTEST_MAIN(TestPanelModes)
#include "tst_panelmodes.moc"
