// A read-only view and a locked item in the running program: what the user tries
// from the keyboard, the mouse and the menus changes nothing, the status bar says
// why, and the file stays byte for byte as it was. With the view writable and the
// item unlocked the same keys work as before.

#include "app/mainwindow.h"
#include "commands/commandids.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QFile>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kReadOnlyView = QStringLiteral("This view is read-only.");
const QString kLockedItem = QStringLiteral("The item is locked.");
const QString kReadOnlyGateReadOnlyViews = QStringLiteral("Read-only mode — editing is disabled");
const QString kLockGateReadOnlyViews = QStringLiteral("An affected item is locked — unlock it first");

enum class Attempt { DeleteItems, Typing, Enter, Tab, Drop, FolderValue, Undo };

QByteArray fileBytes(const QString &path)
{
    QByteArray bytes;
    for (const QString &name : {path, path + QStringLiteral("-wal")}) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
        bytes += '|';
    }
    return bytes;
}

} // namespace

class TestReadOnlyViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refusedAttemptsChangeNothing_data();
    void refusedAttemptsChangeNothing();
    void writableViewWorksAsBefore();

private:
    void attempt(Attempt what);

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<MainWindow> m_window;
    LarkGridCore *m_view = nullptr;
    LarkDocument *m_document = nullptr;
    LarkGid m_first = 0;
    LarkGid m_second = 0;
    int m_checkColumn = -1;
};

void TestReadOnlyViews::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanReadOnlyViewsTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestReadOnlyViews::init()
{
    QFile::remove(MainWindow::settingsIniPath());
    constexpr LarkGid notepadFolder = 34;
    m_path = m_dir.filePath(QStringLiteral("%1.lkb").arg(QLatin1String(QTest::currentDataTag())));
    QFile::remove(m_path);
    {
        LarkDocument document;
        QVERIFY(document.createNew(m_path, QStringLiteral("en")));
        m_first = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("first"));
        m_second = document.insertItem(m_first, LarkDocument::InsertPlace::After, QStringLiteral("second"));
        QVERIFY(m_first && m_second);
        QVERIFY(document.setCheckMark(m_first, notepadFolder, true));
        QVERIFY(document.setCheckMark(m_second, notepadFolder, true));
    }
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->openFile(m_path);
    LarkFileWindow *file = m_window->activeFileWindow();
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Plain"), notepadFolder, QColor(Qt::yellow), -1);
    QCoreApplication::processEvents();
    m_document = file->document();
    m_view = file->currentViewPanel()->currentView();
    QVERIFY(m_view);

    // A check-mark column of another folder, for the folder value cell.
    const LarkModel &model = m_document->model();
    LarkGid checkFolder = 0;
    for (LarkGid gid : model.foldersInOutlineOrder())
        if (const LarkFolder *f = model.folder(gid); f && f->type == LarkFolder::Check && gid != notepadFolder) {
            checkFolder = gid;
            break;
        }
    QVERIFY(checkFolder);
    QList<GridColumn> columns = m_view->columns();
    GridColumn check;
    check.folderGid = qint64(checkFolder);
    check.width = 60;
    columns.append(check);
    m_view->setColumns(columns);
    m_checkColumn = int(columns.size()) - 1;
    m_view->refresh();

    // One edit made in this run, so that Undo has something to take back.
    {
        LarkEdit edit(*m_document);
        QVERIFY(edit.setItemText(m_second, QStringLiteral("second, edited")));
        QVERIFY(edit.commit());
    }
    QVERIFY(m_document->undoAvailable);
    m_view->refresh();
    m_view->setCurrentItem(m_first);
    m_view->setFocus();
    QCoreApplication::processEvents();
}

void TestReadOnlyViews::cleanup()
{
    m_window.reset();
    QCoreApplication::processEvents();
    QFile::remove(MainWindow::settingsIniPath());
}

void TestReadOnlyViews::attempt(Attempt what)
{
    m_window->showStatusMessage(QString(), 0);
    m_view->setFocus();
    switch (what) {
    case Attempt::DeleteItems:
        m_window->commandAction(CommandIds::ED_DELETE)->trigger();
        break;
    case Attempt::Typing:
        QTest::keyClicks(m_view, QStringLiteral("x"));
        break;
    case Attempt::Enter:
        QTest::keyClick(m_view, Qt::Key_Return);
        break;
    case Attempt::Tab:
        m_view->setCurrentItem(m_second);
        QTest::keyClick(m_view, Qt::Key_Tab);
        break;
    case Attempt::Drop: {
        // Items of another view dropped on this one.
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-larkspan-items"), QByteArray::number(m_second));
        const QPoint at = m_view->cellRect(m_view->rowOf(m_first), 0).center();
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Straight to the view's handler: the application routes drops only while a
        // platform drag runs.
        static_cast<QObject *>(m_view)->event(&drop);
        break;
    }
    case Attempt::FolderValue:
        QTest::mouseClick(m_view, Qt::LeftButton, {}, m_view->cellRect(m_view->rowOf(m_first), m_checkColumn).center());
        break;
    case Attempt::Undo:
        m_window->commandAction(CommandIds::ED_UNDO)->trigger();
        break;
    }
    QCoreApplication::processEvents();
}

void TestReadOnlyViews::refusedAttemptsChangeNothing_data()
{
    QTest::addColumn<bool>("readOnly"); // else the first item is locked
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("message");
    const std::pair<const char *, Attempt> attempts[] = {
        {"delete items", Attempt::DeleteItems}, {"typing", Attempt::Typing}, {"enter", Attempt::Enter},
        {"tab", Attempt::Tab}, {"drop", Attempt::Drop}, {"folder value", Attempt::FolderValue},
        {"undo", Attempt::Undo}};
    for (const auto &[name, what] : attempts) {
        const QString message = what == Attempt::DeleteItems ? kReadOnlyGateReadOnlyViews : kReadOnlyView;
        QTest::addRow("read-only view, %s", name) << true << int(what) << message;
    }
    // A lock holds for its item: the commands and keys at it, not Undo or a drop
    // of other items.
    for (const auto &[name, what] : attempts) {
        if (what == Attempt::Undo || what == Attempt::Drop)
            continue;
        const QString message = what == Attempt::DeleteItems ? kLockGateReadOnlyViews : kLockedItem;
        QTest::addRow("locked item, %s", name) << false << int(what) << message;
    }
}

void TestReadOnlyViews::refusedAttemptsChangeNothing()
{
    QFETCH(bool, readOnly);
    QFETCH(int, what);
    QFETCH(QString, message);

    if (readOnly) {
        // View > Read Only, as the user sets it.
        m_window->commandAction(CommandIds::VI_READONLY)->trigger();
        QVERIFY(m_view->isReadOnly());
    } else {
        // Both items locked in one edit (the second for Tab, which indents it).
        LarkEdit edit(*m_document);
        QVERIFY(edit.setItemFlag(m_first, LarkEdit::Locked, true));
        QVERIFY(edit.setItemFlag(m_second, LarkEdit::Locked, true));
        QVERIFY(edit.commit());
        QVERIFY(m_document->model().item(m_first)->locked);
        m_view->refresh();
        m_view->setCurrentItem(m_first);
    }
    const QByteArray before = fileBytes(m_path);
    const qsizetype items = m_document->model().items.size();

    attempt(Attempt(what));

    QCOMPARE(m_window->statusBarWidget()->currentMessage(), message);
    QCOMPARE(m_document->model().items.size(), items);
    QCOMPARE(m_document->model().item(m_second)->text, QStringLiteral("second, edited"));
    QCOMPARE(m_document->model().item(m_first)->par, LarkGid(0));
    QCOMPARE(m_document->model().item(m_second)->par, LarkGid(0));
    QCOMPARE(fileBytes(m_path), before);
}

void TestReadOnlyViews::writableViewWorksAsBefore()
{
    // Tab indents the second item under the first; Undo takes it back; Enter adds one.
    m_view->setCurrentItem(m_second);
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Tab);
    QTRY_COMPARE(m_document->model().item(m_second)->par, m_first);
    m_window->commandAction(CommandIds::ED_UNDO)->trigger();
    QTRY_COMPARE(m_document->model().item(m_second)->par, LarkGid(0));
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), QStringLiteral("Undo"));

    // Enter puts a new item between the two.
    m_view->setCurrentItem(m_first);
    m_view->setFocus();
    m_window->showStatusMessage(QString(), 0);
    QTest::keyClick(m_view, Qt::Key_Return);
    QTRY_VERIFY(m_document->model().item(m_first)->sis != m_second);
    QVERIFY(m_document->model().item(m_document->model().item(m_first)->sis));
    QCOMPARE(m_window->statusBarWidget()->currentMessage(), QString());
}

QTEST_MAIN(TestReadOnlyViews)
#include "tst_readonlyviews.moc"
