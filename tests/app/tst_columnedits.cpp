// The Column menu's column edits in the main window: a new folder as a column, existing
// folders as columns, removing and moving a column and the persistent sort, each
// written as one undoable edit of the file, refused in a read-only view and put back
// whole when the file refuses it.

#include "app/columnplacement.h"
#include "app/dialoginsertcolumn.h"
#include "app/dialogmovecolumn.h"
#include "app/mainwindow.h"
#include "filevalue.h"
#include "nextmodal.h"
#include "commands/commandtable.h"
#include "model/larkfolder.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingspaths.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkfoldertree.h"
#include "views/window/larkstatusbar.h"
#include "widgets/inputdialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <sqlite3.h>

#include <memory>

namespace {

const QString kReadOnlyText = QStringLiteral("Read-only mode — editing is disabled");
constexpr int kNotebookId = 4;

void runColumnEdits(MainWindow &w, const char *name)
{
    w.dispatchCommand(commandIdByName(QLatin1String(name)));
}

// One field of a notepad's column rows (the Notebook's by default) in stored order,
// joined by commas.
QString notebookColumns(const QString &path, const char *field = "folder_gid", int notepad = kNotebookId)
{
    return columnOf(path, QStringLiteral("SELECT %1 FROM notepad_columns WHERE notepad_id=%2 ORDER BY pk")
                              .arg(QLatin1String(field))
                              .arg(notepad))
        .join(QLatin1Char(','));
}

QString joined(const QList<LarkGid> &gids)
{
    QStringList parts;
    for (LarkGid gid : gids)
        parts.append(QString::number(gid));
    return parts.join(QLatin1Char(','));
}

// The folders of the view's columns after the item column.
QList<LarkGid> viewFolders(const LarkGridCore *view)
{
    QList<LarkGid> gids;
    for (int c = 1; c < view->columnCount(); ++c)
        gids.append(LarkGid(view->columns().at(c).folderGid));
    return gids;
}

// Answers the header question with the text, typed, and Return.
std::function<void(QWidget *)> typeHeader(const QString &text)
{
    return [text](QWidget *modal) {
        auto *dialog = qobject_cast<DialogStringInput *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Column"));
        QTest::keyClicks(dialog->lineEdit(), text);
        QTest::keyClick(dialog->lineEdit(), Qt::Key_Return);
    };
}

void clickRow(LarkFolderTree *tree, LarkGid gid, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const int row = tree->rowOf(gid);
    QVERIFY(row >= 0);
    QTest::mouseClick(tree, Qt::LeftButton, mods, tree->rowTextRect(row).center());
}

} // namespace

class TestColumnEdits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertPosition_data();
    void insertPosition();
    void columnLayout_data();
    void columnLayout();
    void newColumnIsStoredAndUndone_data();
    void newColumnIsStoredAndUndone();
    void newColumnCancelledChangesNothing_data();
    void newColumnCancelledChangesNothing();
    void existingFoldersGoSideBySide();
    void doubleClickAcceptsTheSelection();
    void removeGivesTheItemColumnTheWidth_data();
    void removeGivesTheItemColumnTheWidth();
    void removeSkipsTheHomeFolderColumn();
    void moveColumnInViewAndFile();
    void moveInRightSideNotepadWritesThatNotepad();
    void persistentSortOneColumnAtATime();
    void readOnlyViewRefuses_data();
    void readOnlyViewRefuses();
    void refusedWriteChangesNothing_data();
    void refusedWriteChangesNothing();
    void newNumberColumnEndToEnd();

private:
    // A document with the text folders A, B, C and D and three items holding values
    // in B and C; the Notebook shows the given folders as columns of the given widths
    // and the item column with the given width.
    QString makeDocument(const QString &name, const QList<int> &columns, int itemWidth = 0,
                         const QList<int> &widths = {});
    LarkFileWindow *open(MainWindow &w, const QString &path);
    LarkGridCore *notebookView(LarkFileWindow *file) { return file->currentViewPanel()->currentView(); }
    // Makes view column column current on the first item.
    void pickColumn(LarkGridCore *view, int column) { view->setCurrentCell(m_items.first(), view->rowOf(m_items.first()), column); }
    static void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QList<LarkGid> m_folders; // A, B, C, D
    QList<LarkGid> m_items;
};

void TestColumnEdits::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_columnedits"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestColumnEdits::init()
{
    for (const QString &path : {MainWindow::settingsIniPath(), MainWindow::mruIniPath(), MainWindow::toolbarIniPath()})
        QFile::remove(path);
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestColumnEdits::cleanup()
{
    setFileDialogRunner({});
    m_dir.reset();
}

QString TestColumnEdits::makeDocument(const QString &name, const QList<int> &columns, int itemWidth,
                                      const QList<int> &widths)
{
    const QString path = m_dir->filePath(name);
    LarkDocument document;
    if (!document.createNew(path, QStringLiteral("en")))
        return QString();
    m_folders.clear();
    m_items.clear();
    for (const char *folderName : {"A", "B", "C", "D"}) {
        const LarkGid gid = LarkDocumentAccess::model(document).createFolder(QLatin1String(folderName), LarkFolder::Text);
        if (!persistNewFolder(&document, gid))
            return QString();
        m_folders.append(gid);
    }
    const QStringList b{QStringLiteral("beta"), QStringLiteral("alpha"), QStringLiteral("gamma")};
    const QStringList c{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")};
    for (int k = 0; k < 3; ++k) {
        const LarkGid item = document.insertItem(m_items.isEmpty() ? 0 : m_items.last(), LarkDocument::InsertPlace::After,
                                                 QStringLiteral("row %1").arg(k + 1));
        if (!item || !document.setFolderValueText(item, m_folders.at(1), b.at(k))
            || !document.setFolderValueText(item, m_folders.at(2), c.at(k)))
            return QString();
        m_items.append(item);
    }
    QList<LarkNotepad> notepads = document.loadNotepads();
    for (LarkNotepad &notepad : notepads) {
        if (notepad.id != kNotebookId)
            continue;
        notepad.itemWidthPx = itemWidth;
        for (int k = 0; k < columns.size(); ++k)
            notepad.insertColumn(k, m_folders.at(columns.at(k)), widths.value(k, 100), true, 0, 0, false, 0, 0, {}, {},
                                 {});
    }
    if (!document.saveNotepads(notepads))
        return QString();
    document.clearUndoSnapshot();
    document.close();
    return path;
}

LarkFileWindow *TestColumnEdits::open(MainWindow &w, const QString &path)
{
    w.openFile(path);
    settle();
    LarkFileWindow *file = w.activeFileWindow();
    return file && file->notepadName(file->currentNotepadIndex()) == QLatin1String("Notebook") ? file : nullptr;
}

void TestColumnEdits::insertPosition_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("position");
    QTest::newRow("item column current: first") << 0 << 3 << 0;
    QTest::newRow("third folder column: its place") << 3 << 3 << 2;
    QTest::newRow("beyond the notepad's columns: the end") << 5 << 1 << 1;
}

void TestColumnEdits::insertPosition()
{
    QFETCH(int, current);
    QFETCH(int, columns);
    QFETCH(int, position);
    QCOMPARE(columnInsertPosition(current, columns), position);
}

void TestColumnEdits::columnLayout_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<bool>>("expanded");
    QTest::addColumn<QList<int>>("modes"); // display modes and sort modes alike
    QTest::addColumn<int>("itemWidth");
    QTest::addColumn<QList<int>>("shownWidths");
    QTest::addColumn<QList<LarkGid>>("shownExpanded");
    QTest::addColumn<QList<int>>("shownModes");
    const QList<LarkGid> all{11, 12, 13};
    QTest::newRow("two widths for three folders") << QList<int>{50, 60} << QList<bool>{true, false, true}
                                                  << QList<int>{} << 0 << QList<int>{100, 100, 100}
                                                  << QList<LarkGid>{11, 13} << QList<int>{0, 0, 0};
    QTest::newRow("no expanded flags, a width of 0")
        << QList<int>{0, 70, -5} << QList<bool>{} << QList<int>{1, 0, 2} << 250 << QList<int>{100, 70, 100} << all
        << QList<int>{1, 0, 2};
    QTest::newRow("a missing flag counts as expanded") << QList<int>{80, 90, 95} << QList<bool>{false}
                                                       << QList<int>{0, 1} << -3 << QList<int>{80, 90, 95}
                                                       << QList<LarkGid>{12, 13} << QList<int>{0, 0, 0};
}

void TestColumnEdits::columnLayout()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<bool>, expanded);
    QFETCH(QList<int>, modes);
    QFETCH(int, itemWidth);
    QFETCH(QList<int>, shownWidths);
    QFETCH(QList<LarkGid>, shownExpanded);
    QFETCH(QList<int>, shownModes);
    LarkOutlineView view;
    QList<bool> wraps;
    for (int mode : modes)
        wraps.append(mode != 0);
    view.applyColumnLayout({11, 12, 13}, widths, expanded, modes, modes, itemWidth, wraps);

    const QList<GridColumn> &columns = view.columns();
    QCOMPARE(columns.size(), 4);
    QCOMPARE(columns.first().folderGid, GridColumn::ItemColumn);
    QCOMPARE(columns.first().width, itemWidth); // taken as it is
    for (int k = 0; k < 3; ++k) {
        const GridColumn &c = columns.at(k + 1);
        QCOMPARE(c.folderGid, qint64(11 + k));
        QCOMPARE(c.width, shownWidths.at(k));
        QCOMPARE(c.textFlags, 129);
        QCOMPARE(c.displayMode, shownModes.at(k) == 1 ? 1 : 0);
        QCOMPARE(c.sortMode, shownModes.at(k));
        QCOMPARE(c.wordWrap, shownModes.at(k) != 0);
    }
    QCOMPARE(view.expandedColumns(), QSet<LarkGid>(shownExpanded.cbegin(), shownExpanded.cend()));
}

void TestColumnEdits::newColumnIsStoredAndUndone_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("index");
    QTest::newRow("text, in the current column's place") << "CO_INS_TEXT" << 3 << 2 << 1;
    QTest::newRow("pop-up, first from the item column") << "CO_INS_POPUP" << 4 << 0 << 0;
    QTest::newRow("check mark, at the end") << "CO_INS_CHECK" << 0 << 3 << 2;
}

void TestColumnEdits::newColumnIsStoredAndUndone()
{
    QFETCH(QString, command);
    QFETCH(int, type);
    QFETCH(int, current);
    QFETCH(int, index);
    const QString path = makeDocument(QStringLiteral("new.lkb"), {0, 1});
    QVERIFY(!path.isEmpty());
    const qint64 nextGidBefore = fileValue(path, QStringLiteral("SELECT value FROM metadata WHERE key='next_gid'")).toLongLong();

    // A menu table with a Folder menu, so that its folder list shows too.
    QFile shipped(QStringLiteral(":/data/menu_en.csv"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray table = shipped.readAll();
    if (!table.endsWith('\n'))
        table += '\n';
    table += "MENU,Folder,,,,F&older,,0,0\n";
    const QString tablePath = m_dir->filePath(QStringLiteral("menu_folder.csv"));
    QFile custom(tablePath);
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.write(table);
    custom.close();
    MainWindow w;
    w.createMenusFrom(tablePath);
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    // A second tab, so that a panel other than the current one lists the folder too.
    file->addNotepad(QStringLiteral("Other"), m_folders.at(3), QColor(Qt::yellow), -1);
    settle();
    for (int k = 0; k < file->openNotepads().size(); ++k)
        if (file->notepadName(k) == QLatin1String("Notebook"))
            file->setCurrentNotepadIndex(k);
    settle();
    LarkGridCore *view = notebookView(file);
    QCOMPARE(viewFolders(view), (QList<LarkGid>{m_folders.at(0), m_folders.at(1)}));
    pickColumn(view, current);

    QVERIFY(answerNextModal([&] { runColumnEdits(w, qPrintable(command)); }, typeHeader(QStringLiteral("  Cost  "))));

    const LarkModel &model = file->document()->model();
    LarkGid cost = 0;
    for (LarkGid gid : model.foldersInOutlineOrder())
        if (model.folder(gid)->name == QLatin1String("Cost"))
            cost = gid;
    QVERIFY(cost != 0);
    const auto stored = [&](const char *field) {
        return fileValue(path, QStringLiteral("SELECT %1 FROM folders WHERE gid=%2").arg(QLatin1String(field)).arg(cost));
    };
    QCOMPARE(stored("name"), QStringLiteral("Cost"));
    QCOMPARE(stored("type"), QString::number(type));
    QCOMPARE(stored("par"), QStringLiteral("115"));
    QCOMPARE(stored("system"), QStringLiteral("0"));
    QCOMPARE(stored("column_name"), QString());
    QCOMPARE(fileValue(path, QStringLiteral("SELECT count(*) FROM popup_choices WHERE folder_gid=%1").arg(cost)),
             QStringLiteral("0"));
    // The last child of "New Columns".
    LarkGid lastChild = 0;
    for (LarkGid gid : model.foldersInOutlineOrder())
        if (model.folder(gid)->par == 115)
            lastChild = gid;
    QCOMPARE(lastChild, cost);
    const qint64 nextGidAfter = fileValue(path, QStringLiteral("SELECT value FROM metadata WHERE key='next_gid'")).toLongLong();
    QVERIFY(nextGidAfter > nextGidBefore && nextGidAfter > qint64(cost));

    // The column, in the view and in the file at the computed place.
    QList<LarkGid> expected{m_folders.at(0), m_folders.at(1)};
    expected.insert(index, cost);
    QCOMPARE(viewFolders(view), expected);
    QCOMPARE(notebookColumns(path), joined(expected));
    for (const auto &[field, value] : {std::pair{"width_px", "100"}, {"expanded", "1"}, {"display_mode", "0"},
                                       {"sort_mode", "0"}, {"word_wrap", "0"}})
        QCOMPARE(notebookColumns(path, field).split(QLatin1Char(',')).at(index), QLatin1String(value));

    // Every panel's folder tree and the Folder menu list the folder.
    for (LarkViewPanel *panel : file->panels()) {
        if (!panel)
            continue;
        QVERIFY(panel->folderTree()->rowOf(cost) >= 0);
    }
    bool listed = false;
    for (QAction *entry : w.folderMenu()->actions())
        listed = listed || entry->text().contains(QLatin1String("Cost"));
    QVERIFY(listed);

    // One Undo takes folder and column back.
    runColumnEdits(w, "ED_UNDO");
    settle();
    view = notebookView(file);
    QVERIFY(!file->document()->model().folder(cost));
    QVERIFY(stored("name").isEmpty());
    QCOMPARE(viewFolders(view), (QList<LarkGid>{m_folders.at(0), m_folders.at(1)}));
    QCOMPARE(notebookColumns(path), joined({m_folders.at(0), m_folders.at(1)}));
}

void TestColumnEdits::newColumnCancelledChangesNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancel") << true;
    QTest::newRow("a header of blanks") << false;
}

void TestColumnEdits::newColumnCancelledChangesNothing()
{
    QFETCH(bool, cancel);
    const QString path = makeDocument(QStringLiteral("cancel.lkb"), {0});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    const QStringList before = dumpTables(path);
    const int folders = int(file->document()->model().folders.size());
    QVERIFY(answerNextModal([&] { runColumnEdits(w, "CO_INS_NUMBER"); },
                            cancel ? std::function<void(QWidget *)>([](QWidget *modal) {
                                qobject_cast<QDialog *>(modal)->reject();
                            })
                                   : typeHeader(QStringLiteral("   "))));
    QCOMPARE(dumpTables(path), before);
    QCOMPARE(int(file->document()->model().folders.size()), folders);
    QCOMPARE(viewFolders(notebookView(file)), QList<LarkGid>{m_folders.at(0)});
}

void TestColumnEdits::existingFoldersGoSideBySide()
{
    const QString path = makeDocument(QStringLiteral("existing.lkb"), {3, 0});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkGridCore *view = notebookView(file);
    pickColumn(view, 2); // A
    const LarkGid a = m_folders.at(0), b = m_folders.at(1), c = m_folders.at(2), d = m_folders.at(3);
    QList<quint64> chosen;

    QVERIFY(answerNextModal([&] { runColumnEdits(w, "CO_INS_EXIST"); }, [&](QWidget *modal) {
        auto *dialog = qobject_cast<DialogInsertColumn *>(modal);
        QVERIFY(dialog);
        LarkFolderTree *tree = dialog->folderTree();
        QVERIFY(!dialog->okButton()->isEnabled());
        // The root folder is never a column.
        clickRow(tree, file->document()->model().rootFolderGid);
        QVERIFY(!dialog->okButton()->isEnabled());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Insert Column"));
        clickRow(tree, c);
        QVERIFY(dialog->okButton()->isEnabled());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Insert Column"));
        clickRow(tree, a, Qt::ControlModifier);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Insert Column (2 selected)"));
        clickRow(tree, b, Qt::ControlModifier);
        chosen = dialog->selectedFolders();
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    QCOMPARE(chosen.first(), quint64(c));
    QCOMPARE(QSet<quint64>(chosen.cbegin(), chosen.cend()), (QSet<quint64>{a, b, c}));
    // C and B where A was, in the order chosen, A pushed right; A is not shown twice.
    QList<LarkGid> expected{d};
    for (quint64 gid : std::as_const(chosen))
        if (gid != a)
            expected.append(gid);
    expected.append(a);
    QCOMPARE(viewFolders(view), expected);
    QCOMPARE(notebookColumns(path), joined(expected));

    runColumnEdits(w, "ED_UNDO");
    settle();
    QCOMPARE(notebookColumns(path), joined({d, a}));
    QCOMPARE(viewFolders(notebookView(file)), (QList<LarkGid>{d, a}));
}

void TestColumnEdits::doubleClickAcceptsTheSelection()
{
    const QString path = makeDocument(QStringLiteral("double.lkb"), {});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    const LarkGid a = m_folders.at(0), b = m_folders.at(1), c = m_folders.at(2);
    const auto chosenByDoubleClick = [&](LarkGid target) {
        DialogInsertColumn dialog(file, &w);
        dialog.show();
        LarkFolderTree *tree = dialog.folderTree();
        clickRow(tree, b);
        clickRow(tree, c, Qt::ControlModifier);
        // A double-click of its own, not the end of the clicks before it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // A double-click is a click, then the second press.
        const QPoint at = tree->rowTextRect(tree->rowOf(target)).center();
        QTest::mouseClick(tree, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree, Qt::LeftButton, Qt::NoModifier, at);
        return std::pair{dialog.result(), QSet<quint64>(dialog.selectedFolders().cbegin(), dialog.selectedFolders().cend())};
    };
    const auto inSelection = chosenByDoubleClick(c);
    QCOMPARE(inSelection.first, int(QDialog::Accepted));
    QCOMPARE(inSelection.second, (QSet<quint64>{b, c}));
    const auto elsewhere = chosenByDoubleClick(a);
    QCOMPARE(elsewhere.first, int(QDialog::Accepted));
    QCOMPARE(elsewhere.second, QSet<quint64>{a});
}

void TestColumnEdits::removeGivesTheItemColumnTheWidth_data()
{
    QTest::addColumn<int>("itemWidth");
    QTest::addColumn<int>("widthAfter");
    QTest::newRow("stored item width") << 300 << 360;
    QTest::newRow("item column filling the rest") << 0 << 0;
}

void TestColumnEdits::removeGivesTheItemColumnTheWidth()
{
    QFETCH(int, itemWidth);
    QFETCH(int, widthAfter);
    const QString path = makeDocument(QStringLiteral("remove.lkb"), {0, 1, 2}, itemWidth, {90, 60, 80});
    MainWindow w;
    // The width taken is the one the view shows.
    w.resize(1000, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkGridCore *view = notebookView(file);
    const LarkGid a = m_folders.at(0), b = m_folders.at(1), c = m_folders.at(2);
    const QStringList values = dumpTables(path, QStringLiteral("item_folder_values"));
    pickColumn(view, 2);

    runColumnEdits(w, "CO_DELETE");
    QCOMPARE(viewFolders(view), (QList<LarkGid>{a, c}));
    QCOMPARE(view->columns().first().width, widthAfter);
    QCOMPARE(fileValue(path, QStringLiteral("SELECT item_width_px FROM notepads WHERE id=%1").arg(kNotebookId)),
             QString::number(widthAfter));
    QCOMPARE(notebookColumns(path), joined({a, c}));
    // The folder and its values stay.
    QCOMPARE(dumpTables(path, QStringLiteral("item_folder_values")), values);
    QVERIFY(file->document()->model().folder(b));

    runColumnEdits(w, "ED_UNDO");
    settle();
    view = notebookView(file);
    QCOMPARE(viewFolders(view), (QList<LarkGid>{a, b, c}));
    QCOMPARE(view->columns().at(2).width, 60);
    QCOMPARE(notebookColumns(path), joined({a, b, c}));
    QCOMPARE(notebookColumns(path, "width_px"), QStringLiteral("90,60,80"));
}

void TestColumnEdits::removeSkipsTheHomeFolderColumn()
{
    const QString path = makeDocument(QStringLiteral("home.lkb"), {0});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkGridCore *view = notebookView(file);
    QList<GridColumn> columns = view->columns();
    GridColumn home;
    home.folderGid = GridColumn::HomeFolderColumn;
    GridColumn gantt;
    gantt.folderGid = GridColumn::GanttColumn;
    columns << home << gantt;
    view->setColumns(columns);

    pickColumn(view, 2);
    runColumnEdits(w, "CO_DELETE");
    QCOMPARE(view->columns(), columns);
    pickColumn(view, 3);
    runColumnEdits(w, "CO_DELETE");
    QCOMPARE(view->columnCount(), 3);
    QCOMPARE(view->columns().at(2).folderGid, GridColumn::HomeFolderColumn);
    QVERIFY(!notebookColumns(path).split(QLatin1Char(',')).contains(QStringLiteral("-4")));
}

void TestColumnEdits::moveColumnInViewAndFile()
{
    const QString path = makeDocument(QStringLiteral("move.lkb"), {0, 1, 2});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkGridCore *view = notebookView(file);
    const LarkGid a = m_folders.at(0), b = m_folders.at(1), c = m_folders.at(2);

    // At either end the way out is closed.
    pickColumn(view, 3);
    QVERIFY(answerNextModal([&] { runColumnEdits(w, "CO_MOVECOL"); }, [](QWidget *modal) {
        auto *dialog = qobject_cast<DialogMoveColumn *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Move Column"));
        QVERIFY(dialog->leftButton()->isEnabled());
        QVERIFY(!dialog->rightButton()->isEnabled());
        // No caption is cut off.
        QVERIFY(dialog->width() >= 320 && dialog->height() >= 140);
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            QVERIFY(button->width() >= button->sizeHint().width());
        dialog->reject();
    }));
    QCOMPARE(notebookColumns(path), joined({a, b, c}));

    pickColumn(view, 1);
    QVERIFY(answerNextModal([&] { runColumnEdits(w, "CO_MOVECOL"); }, [](QWidget *modal) {
        auto *dialog = qobject_cast<DialogMoveColumn *>(modal);
        QVERIFY(dialog);
        QVERIFY(!dialog->leftButton()->isEnabled());
        QTest::mouseClick(dialog->rightButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->rightButton(), Qt::LeftButton);
        QVERIFY(!dialog->rightButton()->isEnabled());
        QCOMPARE(dialog->position(), 3);
        dialog->accept();
    }));
    QCOMPARE(viewFolders(view), (QList<LarkGid>{b, c, a}));
    QCOMPARE(notebookColumns(path), joined({b, c, a}));

    runColumnEdits(w, "ED_UNDO");
    settle();
    QCOMPARE(notebookColumns(path), joined({a, b, c}));
}

void TestColumnEdits::moveInRightSideNotepadWritesThatNotepad()
{
    const QString path = makeDocument(QStringLiteral("side.lkb"), {0, 1});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    const int notebook = file->currentNotepadIndex();
    const LarkGid a = m_folders.at(0), b = m_folders.at(1), c = m_folders.at(2);
    file->addNotepad(QStringLiteral("Side"), a, QColor(Qt::yellow), -1);
    settle();
    const int side = int(file->openNotepads().size()) - 1;
    LarkNotepad *sideNotepad = file->openNotepadAt(side);
    const int sideId = sideNotepad->id;
    for (int k = 0; k < 3; ++k)
        sideNotepad->insertColumn(k, m_folders.at(k), 100, true, 0, 0, false, 0, 0, {}, {}, {});
    QVERIFY(file->saveNotepads());
    file->setCurrentNotepadIndex(notebook);
    settle();
    LarkViewPanel *panel = file->currentViewPanel();
    panel->addRightNotepadPanel(side);
    settle();
    QCOMPARE(panel->rightNotepadViews().size(), 1);
    LarkOutlineView *right = panel->rightNotepadViews().first();
    QCOMPARE(viewFolders(right), (QList<LarkGid>{a, b, c}));
    const QString notebookBefore = notebookColumns(path);

    // The right-clicked title of the side view's first folder column.
    w.popupColumnMenu(right, 1, QPoint(10, 10));
    QVERIFY(answerNextModal([&] { runColumnEdits(w, "CO_MOVECOL"); }, [](QWidget *modal) {
        auto *dialog = qobject_cast<DialogMoveColumn *>(modal);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->rightButton(), Qt::LeftButton);
        dialog->accept();
    }));
    w.menuByPath(QStringLiteral("Column"))->hide();
    settle();
    QCOMPARE(viewFolders(right), (QList<LarkGid>{b, a, c}));
    QCOMPARE(notebookColumns(path, "folder_gid", sideId), joined({b, a, c}));
    QCOMPARE(notebookColumns(path), notebookBefore);
    QCOMPARE(viewFolders(notebookView(file)), (QList<LarkGid>{a, b}));
}

void TestColumnEdits::persistentSortOneColumnAtATime()
{
    const QString path = makeDocument(QStringLiteral("sort.lkb"), {0, 1, 2});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    auto *view = qobject_cast<LarkOutlineView *>(notebookView(file));
    QVERIFY(view);
    QMenu *sort = w.persistentSortMenu();
    QVERIFY(sort);
    const auto choice = [&](int mode) {
        for (QAction *action : sort->actions())
            if (action->data().toInt() == mode)
                return action;
        return static_cast<QAction *>(nullptr);
    };
    const auto checkedMode = [&](int column) {
        pickColumn(view, column);
        Q_EMIT w.menuByPath(QStringLiteral("Column"))->aboutToShow();
        for (QAction *action : sort->actions())
            if (action->isChecked())
                return action->data().toInt();
        return -1;
    };
    const LarkGid b = m_folders.at(1), c = m_folders.at(2);

    pickColumn(view, 2);
    QCOMPARE(choice(1)->text(), QStringLiteral("Sort &Up"));
    choice(1)->trigger();
    QCOMPARE(notebookColumns(path, "sort_mode"), QStringLiteral("0,1,0"));
    QCOMPARE(view->sortFolder(), b);
    QCOMPARE(view->sortMode(), 1);
    QCOMPARE(checkedMode(2), 1);
    QCOMPARE(checkedMode(3), 0);

    // Another column's sort ends B's.
    pickColumn(view, 3);
    choice(2)->trigger();
    QCOMPARE(notebookColumns(path, "sort_mode"), QStringLiteral("0,0,2"));
    QCOMPARE(view->sortFolder(), c);
    QCOMPARE(view->columns().at(2).sortMode, 0);
    QCOMPARE(view->columns().at(3).sortMode, 2);
    QCOMPARE(checkedMode(3), 2);

    // A mode out of range is no sort.
    pickColumn(view, 3);
    w.onPersistentColumnSort(5);
    QCOMPARE(notebookColumns(path, "sort_mode"), QStringLiteral("0,0,0"));
    QCOMPARE(view->sortMode(), 0);
    QCOMPARE(checkedMode(3), 0);
}

void TestColumnEdits::readOnlyViewRefuses_data()
{
    QTest::addColumn<QString>("command"); // empty: Persistent Sort > Sort Up
    QTest::newRow("new column") << "CO_INS_TEXT";
    QTest::newRow("existing column") << "CO_INS_EXIST";
    QTest::newRow("remove") << "CO_DELETE";
    QTest::newRow("move") << "CO_MOVECOL";
    QTest::newRow("sort") << "";
}

void TestColumnEdits::readOnlyViewRefuses()
{
    QFETCH(QString, command);
    const QString path = makeDocument(QStringLiteral("readonly.lkb"), {0, 1});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkGridCore *view = notebookView(file);
    pickColumn(view, 1);
    runColumnEdits(w, "VI_READONLY");
    QVERIFY(view->isReadOnly());
    const QStringList before = dumpTables(path);
    const QList<GridColumn> columns = view->columns();

    const bool asked = answerNextModal(
        [&] {
            if (command.isEmpty())
                w.onPersistentColumnSort(1);
            else
                runColumnEdits(w, qPrintable(command));
        },
        [](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); });
    QVERIFY(!asked);
    QCOMPARE(w.statusBarWidget()->currentMessage(), kReadOnlyText);
    QCOMPARE(dumpTables(path), before);
    QCOMPARE(view->columns(), columns);
}

void TestColumnEdits::refusedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("command"); // empty: Persistent Sort > Sort Up
    QTest::newRow("new column") << "CO_INS_TEXT";
    QTest::newRow("remove") << "CO_DELETE";
    QTest::newRow("sort") << "";
}

void TestColumnEdits::refusedWriteChangesNothing()
{
    QFETCH(QString, command);
    const QString path = makeDocument(QStringLiteral("refused.lkb"), {0, 1});
    MainWindow w;
    LarkFileWindow *file = open(w, path);
    QVERIFY(file);
    LarkDocument *document = file->document();
    // An edit before, which Undo must still take back afterwards.
    QVERIFY(document->setItemText(m_items.first(), QStringLiteral("edited")));
    settle();
    LarkGridCore *view = notebookView(file);
    pickColumn(view, 1);
    const QStringList before = dumpTables(path);
    const QList<GridColumn> columns = view->columns();
    const QList<LarkNotepad> notepads = file->openNotepads();
    const int folders = int(document->model().folders.size());
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document).connection(),
                          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON notepad_columns BEGIN SELECT RAISE(ABORT, 'no'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);

    if (command.isEmpty())
        w.onPersistentColumnSort(1);
    else if (command == QLatin1String("CO_INS_TEXT"))
        QVERIFY(answerNextModal([&] { runColumnEdits(w, "CO_INS_TEXT"); }, typeHeader(QStringLiteral("Cost"))));
    else
        runColumnEdits(w, qPrintable(command));
    settle();

    QCOMPARE(w.statusBarWidget()->currentMessage(), MainWindow::columnChangeFailedText());
    QCOMPARE(dumpTables(path), before);
    QCOMPARE(view->columns(), columns);
    QCOMPARE(file->openNotepads(), notepads);
    QCOMPARE(int(document->model().folders.size()), folders);
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*document).connection(), "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    runColumnEdits(w, "ED_UNDO");
    QCOMPARE(document->model().item(m_items.first())->text, QStringLiteral("row 1"));
}

void TestColumnEdits::newNumberColumnEndToEnd()
{
    // A new user's document: File > New, a number column, a value stored in it; the
    // column and the value survive closing; removing the column can be undone.
    const QString path = m_dir->filePath(QStringLiteral("Hours.lkb"));
    LarkGid hours = 0;
    LarkGid item = 0;
    {
        MainWindow w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        setFileDialogRunner([&](QFileDialog &dialog) {
            dialog.setDirectory(m_dir->path());
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->clear();
            QTest::keyClicks(name, QStringLiteral("Hours"));
            static_cast<QDialog &>(dialog).accept();
            return dialog.result();
        });
        runColumnEdits(w, "FI_NEW");
        LarkFileWindow *file = w.activeFileWindow();
        QVERIFY(file);
        LarkGridCore *view = file->currentViewPanel()->currentView();
        QTRY_VERIFY(view->rowCount() >= 20);
        // The first line gets a text, so that the row is an item.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->cellRect(0, 0).center());
        QTRY_VERIFY(qobject_cast<QTextEdit *>(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Call"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        const LarkModel &model = file->document()->model();
        for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
            if (it.value().text == QLatin1String("Call"))
                item = it.key();
        QVERIFY(item != 0);
        view->setCurrentCell(item, view->rowOf(item), 0);

        QVERIFY(answerNextModal([&] { runColumnEdits(w, "CO_INS_NUMBER"); }, typeHeader(QStringLiteral("Hours"))));
        QCOMPARE(view->columnCount(), 2);
        hours = LarkGid(view->columns().at(1).folderGid);
        QCOMPARE(int(file->document()->model().folder(hours)->type), int(LarkFolder::Number));

        // The value as the cell editor stores it.
        QVERIFY(file->document()->setFolderValueText(item, hours, QStringLiteral("3.5")));
        QTRY_COMPARE(fileValue(path, QStringLiteral("SELECT value FROM item_folder_values WHERE item_gid=%1 AND folder_gid=%2")
                                         .arg(item)
                                         .arg(hours)),
                     QStringLiteral("3.5"));
        keepPicture(&w, QStringLiteral("columnedits-number"));
        w.close();
    }
    {
        MainWindow w;
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        LarkFileWindow *file = open(w, path);
        QVERIFY(file);
        LarkGridCore *view = notebookView(file);
        QCOMPARE(viewFolders(view), QList<LarkGid>{hours});
        QCOMPARE(file->document()->model().folderValue(item, hours).toString(), QStringLiteral("3.5"));

        view->setCurrentCell(item, view->rowOf(item), 1);
        runColumnEdits(w, "CO_DELETE");
        QCOMPARE(view->columnCount(), 1);
        runColumnEdits(w, "ED_UNDO");
        settle();
        view = notebookView(file);
        QCOMPARE(viewFolders(view), QList<LarkGid>{hours});
        QCOMPARE(notebookColumns(path), QString::number(hours));
        keepPicture(&w, QStringLiteral("columnedits-undone"));
    }
}

QTEST_MAIN(TestColumnEdits)
#include "tst_columnedits.moc"
