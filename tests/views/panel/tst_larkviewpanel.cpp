// The view panel of a notepad: its widget tree, the folder panel's header and
// splitter, the shown folders, the deferred refresh, the standard numbering
// and the folder lookups by name.

#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/dropdownbutton.h"
#include "views/panel/frame3dbutton.h"
#include "views/panel/larknotepadhost.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larknotepadbar.h"

#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A stand-in for the file window: a list of notepads, all of them open.
class FakeHost : public QWidget, public LarkNotepadHost
{
public:
    QList<LarkNotepad> notepads;
    int current = 0;
    int saves = 0;

    QList<LarkNotepad> &hostNotepads() override { return notepads; }
    int hostCurrentNotepadIndex() const override { return current; }
    LarkNotepad *hostOpenNotepad(int index) override
    {
        return index >= 0 && index < notepads.size() ? &notepads[index] : nullptr;
    }
    bool hostSaveNotepads() override
    {
        ++saves;
        return true;
    }
};

NotepadColumn column(quint64 folder, int width)
{
    NotepadColumn c;
    c.folderGid = folder;
    c.widthPx = width;
    return c;
}

// Check-mark folders of every new document.
constexpr LarkGid ViewPanelCheckFolder = 34;

} // namespace

class TestLarkViewPanel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNumber = 0;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path; // the file of m_doc

    // A new document whose check-mark folder holds a three-level outline:
    // Alpha (Beta (Gamma)), Delta.
    LarkDocument &newDocument()
    {
        m_doc = std::make_unique<LarkDocument>();
        const QString path = m_dir.filePath(QStringLiteral("panel%1.lkb").arg(++m_fileNumber));
        m_path = path;
        if (!m_doc->createNew(path, QStringLiteral("en")))
            qFatal("cannot create %s", qPrintable(path));
        const LarkGid alpha = m_doc->insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Alpha"));
        const LarkGid beta = m_doc->insertItem(alpha, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Beta"));
        const LarkGid gamma = m_doc->insertItem(beta, LarkDocument::InsertPlace::FirstChild, QStringLiteral("Gamma"));
        const LarkGid delta = m_doc->insertItem(alpha, LarkDocument::InsertPlace::After, QStringLiteral("Delta"));
        for (LarkGid g : {alpha, beta, gamma, delta})
            if (!g || !m_doc->setCheckMark(g, ViewPanelCheckFolder, true))
                qFatal("cannot build the outline");
        return *m_doc;
    }

    LarkGid gidOf(const QString &text) const
    {
        for (auto it = m_doc->model().items.constBegin(); it != m_doc->model().items.constEnd(); ++it)
            if (it->text == text)
                return it.key();
        return 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        initUiStrings(QStringLiteral("en"));
    }

    void headerStrip()
    {
        LarkViewPanel panel(nullptr);
        QCOMPARE(panel.folderPanelHeader()->height(), 22);
        QCOMPARE(panel.folderPanelHeader()->minimumHeight(), 22);
        QCOMPARE(panel.folderCloseButton()->minimumWidth(), 18);
        QCOMPARE(panel.folderCloseButton()->maximumWidth(), 18);
        QCOMPARE(panel.folderMenuButton()->text(), QStringLiteral("Folder"));
        QCOMPARE(panel.folderMenuButton()->menu, panel.folderMenu());
        // The header sits above the folder tree inside the folder panel.
        QCOMPARE(panel.folderPanelHeader()->parentWidget(), panel.folderPanel());
        QCOMPARE(panel.folderTree()->parentWidget(), panel.folderPanel());
        QCOMPARE(panel.viewStack()->currentWidget(), panel.mainView());
        QCOMPARE(panel.mainSplitter()->widget(0), panel.folderPanel());
        QCOMPARE(panel.mainSplitter()->handleWidth(), 5);
    }

    // The caption is measured without its '&' and the button is exactly as wide
    // as arrow, caption and margin.
    void dropDownButtonWidth_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("measured");
        QTest::newRow("plain") << QStringLiteral("Folder") << QStringLiteral("Folder");
        QTest::newRow("mnemonic") << QStringLiteral("&Folder") << QStringLiteral("Folder");
    }
    void dropDownButtonWidth()
    {
        QFETCH(QString, caption);
        QFETCH(QString, measured);
        DropDownButton button(caption);
        QVERIFY(button.arrowWidth() >= 14);
        QCOMPARE(button.width(), button.arrowWidth() + QFontMetrics(button.font()).horizontalAdvance(measured) + 18);
    }

    // A press opens the folder menu just below the button, which stays sunken
    // until the menu closes; the edit-mode strip stands in for the spacer while
    // the folder window edits folders.
    void folderMenuAndEditStrip()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        panel.resize(800, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        DropDownButton *button = panel.folderMenuButton();
        panel.folderMenu()->addAction(QStringLiteral("Entry"));
        bool pressedWhileOpen = false;
        QPoint menuAt;
        QTimer::singleShot(50, &panel, [&] {
            pressedWhileOpen = button->isPressed();
            menuAt = panel.folderMenu()->pos();
            panel.folderMenu()->close();
        });
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(pressedWhileOpen);
        QCOMPARE(menuAt, button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(!button->isPressed());

        QWidget *strip = nullptr;
        for (QWidget *w : panel.folderPanelHeader()->findChildren<QWidget *>())
            if (w->styleSheet().startsWith(QStringLiteral("background: #")))
                strip = w;
        QVERIFY(strip);
        QVERIFY(strip->isHidden());
        panel.folderTree()->setEditMode(true);
        QVERIFY(!strip->isHidden());
        panel.folderTree()->setEditMode(false);
        QVERIFY(strip->isHidden());
    }

    void splitterKeepsFolderWidthWhenGrowing()
    {
        LarkViewPanel panel(nullptr);
        panel.resize(805, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.mainSplitter()->sizes(), QList<int>({150, 650}));
        panel.resize(1205, 600);
        QTRY_COMPARE(panel.mainSplitter()->sizes(), QList<int>({150, 1050}));
    }

    void notchHidesFolderPanel()
    {
        LarkViewPanel panel(nullptr);
        panel.resize(800, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy closed(&panel, &LarkViewPanel::folderPanelClosed);
        QTest::mouseClick(panel.folderCloseButton(), Qt::RightButton);
        QVERIFY(panel.isFolderPanelVisible());
        QTest::mouseClick(panel.folderCloseButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!panel.isFolderPanelVisible());
        QVERIFY(!panel.folderPanel()->isVisible());
        panel.setFolderPanelVisible(true);
        QVERIFY(panel.folderPanel()->isVisible());
    }

    void panelWithoutDocumentIsEmpty()
    {
        LarkViewPanel panel(nullptr);
        panel.resize(800, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setViewFolders({ViewPanelCheckFolder});
        panel.refreshAll();
        QCOMPARE(panel.folderTree()->rowCount(), 0);
        QCOMPARE(panel.mainView()->rowCount(), 0);
        QVERIFY(!panel.mainView()->model());
        QCOMPARE(panel.folderByCompactName(QStringLiteral("PhoneBook"), 13), LarkGid(0));
        QVERIFY(panel.childFolders(2).isEmpty());
        const QImage shot = panel.grab().toImage();
        QVERIFY(!shot.isNull());
    }

    void showsTheGivenFolders()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        panel.resize(800, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.folderTree()->rowCount() > 0);
        panel.setViewFolders({ViewPanelCheckFolder});
        QCOMPARE(panel.viewFolders(), QList<LarkGid>({ViewPanelCheckFolder}));
        QCOMPARE(panel.mainView()->viewFolders(), QList<LarkGid>({ViewPanelCheckFolder}));
        QVERIFY(panel.mainView()->rowOf(gidOf(QStringLiteral("Gamma"))) >= 0);
        QVERIFY(panel.mainView()->rowOf(gidOf(QStringLiteral("Delta"))) >= 0);

        // One folder picked in the folder window: the notepad's list stays.
        panel.setViewFolder(22);
        QCOMPARE(panel.mainView()->viewFolders(), QList<LarkGid>({22}));
        QCOMPARE(panel.folderTree()->currentFolder(), LarkGid(22));
        QCOMPARE(panel.viewFolders(), QList<LarkGid>({ViewPanelCheckFolder}));
        QCOMPARE(panel.mainView()->rowOf(gidOf(QStringLiteral("Delta"))), -1);
    }

    // Top-level items 1., 2., children a., grandchildren i., with the spaces
    // around each label.
    void standardNumbering()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        panel.setViewFolders({ViewPanelCheckFolder});
        panel.refreshAll();
        LarkOutlineView *view = panel.mainView();
        QCOMPARE(view->outlineLabelFor(gidOf(QStringLiteral("Alpha"))), QStringLiteral(" 1. "));
        QCOMPARE(view->outlineLabelFor(gidOf(QStringLiteral("Beta"))), QStringLiteral(" a. "));
        QCOMPARE(view->outlineLabelFor(gidOf(QStringLiteral("Gamma"))), QStringLiteral(" i. "));
        QCOMPARE(view->outlineLabelFor(gidOf(QStringLiteral("Delta"))), QStringLiteral(" 2. "));
        // One stretching item column.
        QCOMPARE(view->columnCount(), 1);
        QCOMPARE(view->columns().at(0).width, 0);
        QCOMPARE(view->columns().at(0).textFlags, 129);
    }

    // A burst of changes costs one refresh; a hidden panel catches up once.
    void deferredRefresh()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        panel.resize(800, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setViewFolders({ViewPanelCheckFolder});
        // Rows are asked for by item: a refresh also tops up the blank rows below.
        const auto shown = [&panel](LarkGid gid) { return panel.mainView()->rowOf(gid) >= 0; };

        const LarkGid delta = gidOf(QStringLiteral("Delta"));
        const LarkGid epsilon = doc.insertItem(delta, LarkDocument::InsertPlace::After, QStringLiteral("Epsilon"));
        QVERIFY(doc.setCheckMark(epsilon, ViewPanelCheckFolder, true));
        QVERIFY(!shown(epsilon)); // nothing before the event loop turns
        QTRY_VERIFY(shown(epsilon));
        QVERIFY(!panel.takeRefreshPending());

        panel.hide();
        const LarkGid zeta = doc.insertItem(epsilon, LarkDocument::InsertPlace::After, QStringLiteral("Zeta"));
        QVERIFY(doc.setCheckMark(zeta, ViewPanelCheckFolder, true));
        QCoreApplication::processEvents();
        QVERIFY(!shown(zeta));
        QVERIFY(panel.takeRefreshPending());
        QVERIFY(!panel.takeRefreshPending()); // one shot

        // Shown again after a change while hidden: the refresh runs.
        const LarkGid eta = doc.insertItem(zeta, LarkDocument::InsertPlace::After, QStringLiteral("Eta"));
        QVERIFY(doc.setCheckMark(eta, ViewPanelCheckFolder, true));
        panel.show();
        QTRY_VERIFY(shown(zeta) && shown(eta));
    }

    // Edits reach the rows and their numbering whether the panel repaints the
    // edited rows only or rebuilds: a text edit in place, an item turning blank
    // (its number goes to the items after it), two edits in one turn, and a
    // model changed directly with no new edit record.
    void refreshFollowsEdits()
    {
        LarkDocument &doc = newDocument();
        const LarkGid delta = gidOf(QStringLiteral("Delta"));
        const LarkGid epsilon = doc.insertItem(delta, LarkDocument::InsertPlace::After, QStringLiteral("Epsilon"));
        const LarkGid zeta = doc.insertItem(epsilon, LarkDocument::InsertPlace::After, QStringLiteral("Zeta"));
        LarkViewPanel panel(&doc);
        panel.resize(800, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setShowAllWithoutFolder(true);
        panel.refreshAll();
        LarkOutlineView *view = panel.mainView();
        QCOMPARE(view->outlineLabelFor(zeta), QStringLiteral(" 4. "));

        QVERIFY(doc.setItemText(zeta, QStringLiteral("Zeta, longer")));
        QCoreApplication::processEvents();
        QCOMPARE(view->outlineLabelFor(zeta), QStringLiteral(" 4. "));

        QVERIFY(doc.setItemText(epsilon, QString()));
        QCoreApplication::processEvents();
        QCOMPARE(view->outlineLabelFor(epsilon), QString());
        QCOMPARE(view->outlineLabelFor(zeta), QStringLiteral(" 3. "));

        QVERIFY(doc.setItemText(epsilon, QStringLiteral("Epsilon")));
        QVERIFY(doc.setItemText(zeta, QStringLiteral("Zeta")));
        QCoreApplication::processEvents();
        QCOMPARE(view->outlineLabelFor(zeta), QStringLiteral(" 4. "));

        // Written behind the document's edits: only a rebuild shows it.
        panel.setShowAllWithoutFolder(false);
        panel.setViewFolders({ViewPanelCheckFolder});
        QVERIFY(view->rowOf(delta) >= 0);
        LarkDocumentAccess::model(doc).removeFolderItem(ViewPanelCheckFolder, delta);
        LarkDocumentAccess::model(doc).clearFolderValue(delta, ViewPanelCheckFolder);
        emit doc.dataChanged();
        QCoreApplication::processEvents();
        QCOMPARE(view->rowOf(delta), -1);
    }

    // The one tab bar of a file window moves into whichever panel is shown:
    // above or below its views, or as two strips at the ends of the view row.
    void notepadBarPlacement()
    {
        LarkViewPanel first(nullptr);
        LarkViewPanel second(nullptr);
        QWidget window; // the bar starts in its file window, as a shown child
        LarkNotepadBar &bar = *new LarkNotepadBar(&window);
        bar.setTabs({LarkNotepad(QStringLiteral("Notebook"), QColor(Qt::yellow), -1),
                     LarkNotepad(QStringLiteral("Scratch"), QColor(Qt::cyan), -1)});
        const auto placeIn = [&bar](LarkViewPanel &panel) {
            QLayout *column = bar.parentWidget() ? bar.parentWidget()->layout() : nullptr;
            const bool inPanel = bar.parentWidget() && panel.isAncestorOf(&bar);
            return inPanel && column ? column->indexOf(&bar) : -1;
        };

        // The tab names the notepad, so the view's header is one line.
        first.mainView()->setHeaderTitle(QStringLiteral("Notebook"));
        first.placeNotepadBar(&bar, true);
        QCOMPARE(placeIn(first), 0);
        QVERIFY(bar.atTop());
        QVERIFY(!bar.isHidden());
        QVERIFY(first.mainView()->compactHeader());
        QCOMPARE(first.mainView()->titleBandHeight(), 0);
        first.placeNotepadBar(&bar, false); // again in the same panel: moved, not doubled
        QCOMPARE(placeIn(first), bar.parentWidget()->layout()->count() - 1);
        QCOMPARE(bar.parentWidget()->layout()->count(), 2);
        QVERIFY(!bar.atTop());
        QVERIFY(first.mainView()->compactHeader());

        second.placeNotepadBar(&bar, true);
        QCOMPARE(placeIn(second), 0);
        QCOMPARE(placeIn(first), -1);

        bar.setSideMode(true);
        second.placeNotepadBar(&bar, true);
        QLayout *row = second.viewArea()->layout();
        QCOMPARE(row->indexOf(bar.leadingStrip()), 0);
        QCOMPARE(row->indexOf(bar.trailingStrip()), row->count() - 1);
        QCOMPARE(row->count(), 3);
        QVERIFY(!bar.leadingStrip()->isHidden());
        // Tabs at the sides leave the title and the header buttons to the view.
        QVERIFY(!second.mainView()->compactHeader());
        QVERIFY(second.mainView()->headerButtonsShown());
        first.placeNotepadBar(&bar, true);
        QCOMPARE(row->count(), 1);
        QCOMPARE(first.viewArea()->layout()->indexOf(bar.trailingStrip()), 2);
        first.placeNotepadBar(nullptr, true); // nothing to place
    }

    // A collapse the view made is in the file at once, once however often the
    // view was wired; a refused write puts the flag back and says so.
    void collapseIsWrittenAtOnce()
    {
        LarkDocument &doc = newDocument();
        const QString path = m_path;
        LarkViewPanel panel(&doc);
        panel.setViewFolders({ViewPanelCheckFolder});
        LarkOutlineView *view = panel.mainView();
        panel.wireCollapsePersistence(view); // wired by the panel already
        QSignalSpy changed(&doc, &LarkDocument::dataChanged);
        QSignalSpy message(&panel, &LarkViewPanel::statusMessage);

        const LarkGid alpha = gidOf(QStringLiteral("Alpha"));
        LarkNode *node = LarkDocumentAccess::model(doc).mutableItem(alpha);
        node->skipLabel = true; // another flag bit, kept by the write
        QVERIFY(LarkDocumentAccess::db(doc).updateItemExtFlags(alpha, node->extFlags()));
        node->collapsed = true;
        emit view->itemCollapseChanged(alpha, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(message.count(), 0);
        {
            LarkDocument reopened;
            doc.close();
            QVERIFY(reopened.open(path));
            QVERIFY(reopened.model().item(alpha)->collapsed);
            QVERIFY(reopened.model().item(alpha)->skipLabel);
        }
        QVERIFY(doc.open(path));

        // The file is gone from under the panel: the write fails.
        LarkDocumentAccess::db(doc).close();
        LarkDocumentAccess::model(doc).mutableItem(alpha)->collapsed = false;
        emit view->itemCollapseChanged(alpha, false);
        QVERIFY(doc.model().item(alpha)->collapsed);
        QCOMPARE(message.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    // Items dropped on a folder from another view join it; a child dropped with
    // its parent gets no value of its own.
    void itemsDroppedOnFolderJoinIt()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        panel.setViewFolders({35});
        const LarkGid alpha = gidOf(QStringLiteral("Alpha"));
        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        const LarkGid delta = gidOf(QStringLiteral("Delta"));
        QSignalSpy changed(&doc, &LarkDocument::dataChanged);
        panel.onItemsLinkedToFolder(panel.mainView(), 35, {beta, alpha, delta, 999999}, 0, ViewPanelCheckFolder);
        QCOMPARE(changed.count(), 1);
        QVERIFY(doc.model().isItemInFolder(alpha, 35));
        QVERIFY(doc.model().isItemInFolder(delta, 35));
        QVERIFY(!doc.model().isItemInFolder(beta, 35));
        QVERIFY(panel.mainView()->rowOf(alpha) >= 0);
        QCOMPARE(panel.mainView()->currentItem(), alpha);

        panel.onItemsLinkedToFolder(panel.mainView(), 0, {alpha}, 0, 0);
        panel.onItemsLinkedToFolder(panel.mainView(), 35, {}, 0, 0);
        QCOMPARE(changed.count(), 1);

        // Within one section nothing moves; between two the lists change.
        panel.onItemsMovedToFolder(panel.mainView(), 35, 35, {alpha}, 0);
        QCOMPARE(changed.count(), 1);
        panel.onItemsMovedToFolder(panel.mainView(), 35, 36, {delta}, 0);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!doc.model().isItemInFolder(delta, 35));
        QVERIFY(doc.model().isItemInFolder(delta, 36));
    }

    // The folder a command acts on and the notepad a view keeps its layout in.
    void actingViewAndContext()
    {
        LarkDocument &doc = newDocument();
        FakeHost host;
        for (const char *name : {"Notebook", "Scratch", "Ideas", "Work", "Home"})
            host.notepads.append(LarkNotepad(QString::fromLatin1(name), QColor(Qt::yellow), -1));
        host.current = 1;
        auto *panel = new LarkViewPanel(&doc, &host);
        LarkOutlineView *view = panel->mainView();
        panel->setViewFolders({ViewPanelCheckFolder});

        // Nothing current, nothing picked in the folder window.
        PanelEditContext context = panel->editContext(true);
        QCOMPARE(context.view, view);
        QCOMPARE(context.currentItem, LarkGid(0));
        QCOMPARE(panel->targetFolder(false, true, true), LarkGid(0));
        QCOMPARE(panel->targetFolder(true, true, true), ViewPanelCheckFolder);
        QVERIFY(!panel->hasCurrentItem(true));

        const LarkGid beta = gidOf(QStringLiteral("Beta"));
        view->setCurrentItem(beta);
        QVERIFY(panel->hasCurrentItem(false));
        QCOMPARE(panel->focusedView(), view); // the selection search finds it
        panel->folderTree()->setCurrentFolder(22);
        QCOMPARE(panel->targetFolder(false, false, false), LarkGid(22));

        QCOMPARE(panel->notepadIdentity(view), &host.notepads[1]);
        view->setProperty("larkNotepadIndex", 3);
        QCOMPARE(panel->notepadIdentity(view), &host.notepads[3]);
        view->setProperty("larkNotepadIndex", 7); // out of range: the current tab's
        QCOMPARE(panel->notepadIdentity(view), &host.notepads[1]);
        QCOMPARE(panel->notepadIdentity(nullptr), nullptr);
        host.current = -1;
        QCOMPARE(panel->notepadIdentity(view), nullptr);
    }

    void samePanelModeDoesNothing()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        panel.setViewFolders({ViewPanelCheckFolder});
        const int rows = panel.mainView()->rowCount();
        // Changed behind the view's back: only a refresh would show it.
        const LarkGid delta = gidOf(QStringLiteral("Delta"));
        LarkDocumentAccess::model(doc).removeFolderItem(ViewPanelCheckFolder, delta);
        LarkDocumentAccess::model(doc).clearFolderValue(delta, ViewPanelCheckFolder);
        panel.setPanelMode(PanelNotepad);
        QCOMPARE(panel.mainView()->rowCount(), rows);
        panel.setPanelMode(PanelNotepadAlt);
        QCOMPARE(panel.panelMode(), int(PanelNotepadAlt));
        QCOMPARE(panel.mainView()->rowCount(), rows - 1);
        QCOMPARE(panel.currentView(), panel.mainView());
        // Mode 2 acts on the phone book's own view.
        panel.setPanelMode(PanelPhonebook);
        QVERIFY(panel.phonebookPanel());
        QCOMPARE(panel.currentView(), panel.phonebookPanel()->view());
        QCOMPARE(panel.focusedView(), panel.currentView());
    }

    void folderPanelWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected"); // on a splitter 805 px wide (800 without the handle)
        QTest::newRow("fits") << 200 << 200;
        QTest::newRow("over 60 percent") << 700 << 483;
        QTest::newRow("zero") << 0 << 201;
        QTest::newRow("wider than the splitter") << 900 << 201;
    }
    void folderPanelWidth()
    {
        QFETCH(int, width);
        QFETCH(int, expected);
        LarkViewPanel panel(nullptr);
        panel.setFolderPanelWidth(width);
        // Kept until the splitter has a width, then applied on the first resize.
        QCOMPARE(panel.pendingFolderPanelWidth(), width);
        panel.resize(805, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        if (width > 0) {
            QCOMPARE(panel.pendingFolderPanelWidth(), 0);
            QCOMPARE(panel.mainSplitter()->sizes().at(0), expected);
        }
        panel.setFolderPanelWidth(width);
        QCOMPARE(panel.mainSplitter()->sizes().at(0), expected);
    }

    void splitterMoveReportsCappedWidth()
    {
        LarkViewPanel panel(nullptr);
        panel.resize(805, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy width(&panel, &LarkViewPanel::folderPanelWidthChanged);
        panel.mainSplitter()->setSizes({300, 500});
        panel.onSplitterMoved();
        QCOMPARE(width.takeFirst().at(0).toInt(), 300);
        panel.mainSplitter()->setSizes({700, 100});
        panel.onSplitterMoved();
        QCOMPARE(width.takeFirst().at(0).toInt(), 480);
    }

    void folderByCompactName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qulonglong>("fallback");
        QTest::addColumn<qulonglong>("expected");
        QTest::newRow("without spaces") << QStringLiteral("phonebook") << 0ull << 13ull;
        QTest::newRow("other spacing and case") << QStringLiteral("  PHONE  book ") << 0ull << 13ull;
        QTest::newRow("fallback exists") << QStringLiteral("no such folder") << 2ull << 2ull;
        QTest::newRow("fallback missing") << QStringLiteral("no such folder") << 999999ull << 0ull;
    }
    void folderByCompactName()
    {
        QFETCH(QString, name);
        QFETCH(qulonglong, fallback);
        QFETCH(qulonglong, expected);
        LarkDocument &doc = newDocument();
        LarkDocumentAccess::model(doc).mutableFolder(13)->name = QStringLiteral("Phone Book");
        LarkViewPanel panel(&doc);
        QCOMPARE(panel.folderByCompactName(name, fallback), LarkGid(expected));
    }

    void folderByNamePartAndChildren()
    {
        LarkDocument &doc = newDocument();
        LarkViewPanel panel(&doc);
        QCOMPARE(panel.folderByNamePart(QStringLiteral("time log"), 0), LarkGid(16));
        const QList<LarkGid> children = panel.childFolders(13);
        QVERIFY(children.contains(116));
        QVERIFY(!children.contains(13));
        for (LarkGid g : children)
            QCOMPARE(doc.model().folder(g)->par, LarkGid(13));
    }

    // Reordering or expanding columns in the view writes the notepad's record.
    void columnLayoutWritesTheNotepad()
    {
        LarkDocument &doc = newDocument();
        FakeHost host;
        LarkNotepad notepad(QStringLiteral("Notebook"), QColor(Qt::yellow), -1);
        notepad.folderGids = {ViewPanelCheckFolder};
        notepad.itemWidthPx = 300;
        notepad.columns = {column(22, 80), column(ViewPanelCheckFolder, 40)};
        host.notepads = {LarkNotepad(QStringLiteral("Scratch"), QColor(Qt::red), -1), notepad};
        host.current = 1;
        auto *panel = new LarkViewPanel(&doc, &host);
        LarkOutlineView *view = panel->mainView();
        QVERIFY(panel->findNotepadForView(view, QStringLiteral("notebook"), false, true, false));
        QCOMPARE(view->columnCount(), 3);
        QCOMPARE(view->columns().at(0).width, 300);
        QCOMPARE(view->columns().at(1).folderGid, qint64(22));

        QList<GridColumn> swapped = view->columns();
        swapped.swapItemsAt(1, 2);
        view->setColumns(swapped);
        emit view->columnOrderChanged({ViewPanelCheckFolder, 22});
        QCOMPARE(host.saves, 1);
        QCOMPARE(host.notepads.at(1).columns.at(0).folderGid, quint64(ViewPanelCheckFolder));
        QCOMPARE(host.notepads.at(1).columns.at(1).widthPx, 80);
        QCOMPARE(host.notepads.at(0).columns.size(), 0); // the other notepad is left alone

        view->setExpandedColumns({22}); // announces the change itself
        QCOMPARE(host.saves, 2);
        QVERIFY(host.notepads.at(1).columns.at(1).expanded);
        QVERIFY(!host.notepads.at(1).columns.at(0).expanded);

        // Outside any host nothing is written.
        LarkViewPanel lonely(&doc);
        QVERIFY(!lonely.findNotepadForView(lonely.mainView(), QStringLiteral("Notebook"), false, true, false));
        emit lonely.mainView()->columnOrderChanged({});
        QCOMPARE(host.saves, 2);
    }
};

QTEST_MAIN(TestLarkViewPanel)
#include "tst_larkviewpanel.moc"
