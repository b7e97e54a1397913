// Every command of the table, dispatched in the running main window: its gates as
// the dispatcher must apply them in a read-only view and on a locked item, and its
// enabled state, without a document as the menu table's DocAction column says, and
// unchanged by read-only and locks (a refused command stays reachable and says why).

#include "app/mainwindow.h"
#include "commands/commandids.h"
#include "model/larkmodel.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kReadOnlyRefusal = QStringLiteral("Read-only mode — editing is disabled");
const QString kLockRefusal = QStringLiteral("An affected item is locked — unlock it first");

bool inRange(int id, int first, int last)
{
    return id >= first && id <= last;
}

bool isExtendedPasteId(int id)
{
    return QSet<int>{5031, 5038, 5039, 5040, 5043, 5044, 5045, 5046}.contains(id);
}

// The two sets as the dispatcher's description gives them, by number.
bool expectReadOnlyRefusal(int id)
{
    return QSet<int>{1152, 1154, 1157, 1180, 1329, 1330}.contains(id) || inRange(id, 1301, 1305)
        || inRange(id, 1312, 1319) || inRange(id, 2521, 2550) || isExtendedPasteId(id);
}

bool expectLockRefusal(int id)
{
    return inRange(id, 1301, 1319) || QSet<int>{1329, 1330, 1152, 1157, 1154, 1180}.contains(id)
        || isExtendedPasteId(id);
}

// The DocAction column of the English menu table: true for a command whose rows all
// say "1", false for one with a "0" row; commands no row offers are left out.
QHash<QString, bool> docActionColumn()
{
    QHash<QString, bool> column;
    QFile file(QStringLiteral(":/data/menu_en.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return column;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.trimmed().split(QLatin1Char(','));
        if (fields.size() < 9 || fields.at(0).trimmed() != QLatin1String("ACTION"))
            continue;
        const QString name = fields.at(2).trimmed();
        if (name.isEmpty())
            continue;
        const bool doc = fields.at(7).trimmed() == QLatin1String("1");
        column.insert(name, column.value(name, true) && doc);
    }
    return column;
}

} // namespace

class TestCommandRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyRow_data();
    void everyRow();

private:
    void setReadOnly(bool on);
    void setLocked(bool on);
    bool enabledNow(int id);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    QHash<QString, bool> m_docAction;
    QHash<int, bool> m_enabledWithoutDocument;
    QHash<int, bool> m_hasRowAtStart;
    LarkGridCore *m_view = nullptr;
    LarkDocument *m_document = nullptr;
    LarkGid m_item = 0;
};

void TestCommandRows::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanCommandRowsTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
    QFile::remove(MainWindow::settingsIniPath());
    m_docAction = docActionColumn();
    QVERIFY(m_docAction.value(QStringLiteral("ED_DELETE")));
    QVERIFY(!m_docAction.value(QStringLiteral("FI_NEW"), true));

    m_window = std::make_unique<MainWindow>();
    for (const CommandTableEntry &entry : CommandIds::Table)
        if (QAction *action = m_window->commandAction(entry.id)) {
            m_enabledWithoutDocument.insert(entry.id, action->isEnabled());
            m_hasRowAtStart.insert(entry.id, m_window->commandHasRow(entry.id));
        }

    constexpr LarkGid checkFolder = 34;
    const QString path = m_dir.filePath(QStringLiteral("rows.lkb"));
    {
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
        m_item = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("an item"));
        QVERIFY(m_item && document.setCheckMark(m_item, checkFolder, true));
    }
    m_window->openFile(path);
    LarkFileWindow *file = m_window->activeFileWindow();
    QVERIFY(file);
    file->addNotepad(QStringLiteral("Plain"), checkFolder, QColor(Qt::yellow), -1);
    QCoreApplication::processEvents();
    m_document = file->document();
    m_view = file->currentViewPanel()->currentView();
    m_view->refresh();
    m_view->setCurrentItem(m_item);
    QCOMPARE(m_window->commandContext().view, m_view);
    QCOMPARE(m_window->commandContext().current, m_item);
}

void TestCommandRows::cleanupTestCase()
{
    m_window.reset();
    QFile::remove(MainWindow::settingsIniPath());
}

void TestCommandRows::setReadOnly(bool on)
{
    m_view->setReadOnly(on);
}

void TestCommandRows::setLocked(bool on)
{
    LarkDocumentAccess::model(*m_document).mutableItem(m_item)->locked = on;
}

bool TestCommandRows::enabledNow(int id)
{
    m_window->refreshMenuStates();
    QAction *action = m_window->commandAction(id);
    return action && action->isEnabled();
}

void TestCommandRows::everyRow_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    for (const CommandTableEntry &entry : CommandIds::Table)
        QTest::newRow(entry.name) << entry.id << QString::fromLatin1(entry.name);
    QTest::newRow("paste special") << CommandIds::PASTE_SPECIAL << QString();
    QTest::newRow("notes pane") << CommandIds::TOGGLE_NOTES_PANE << QString();
    QTest::newRow("character format alias") << CommandIds::CHARACTER_FORMAT_ALIAS << QString();
}

void TestCommandRows::everyRow()
{
    QFETCH(int, id);
    QFETCH(QString, name);

    // Without a document: the document commands are off, the others on when they run
    // something.
    if (m_enabledWithoutDocument.contains(id) && m_docAction.contains(name)) {
        const bool expected = !m_docAction.value(name) && m_hasRowAtStart.value(id);
        QCOMPARE(m_enabledWithoutDocument.value(id), expected);
    }

    // Read-only and locks leave the entry as it was, so that choosing it says why.
    const bool enabled = enabledNow(id);
    setReadOnly(true);
    QCOMPARE(enabledNow(id), enabled);
    setReadOnly(false);
    setLocked(true);
    QCOMPARE(enabledNow(id), enabled);
    setLocked(false);

    // The gates, with a row that only records its runs in place of the real one (and
    // of the phone book's, for the Tools menu's form commands).
    int runs = 0;
    const auto record = [&runs] { ++runs; };
    m_window->registerCommandRow(id, record);
    if (id == CommandIds::TL_FORM_NEW || id == CommandIds::TL_FORM_MGR)
        m_window->registerCommandRow(
            id == CommandIds::TL_FORM_NEW ? CommandIds::PHN_FORM_NEW : CommandIds::PHN_FORM_MANAGE, record);
    const auto dispatchOnce = [this, id] {
        m_window->showStatusMessage(QString(), 0);
        m_window->dispatchCommand(id);
        return m_window->statusBarWidget()->currentMessage();
    };

    setReadOnly(true);
    const QString readOnlyMessage = dispatchOnce();
    setReadOnly(false);
    const bool refusedReadOnly = expectReadOnlyRefusal(id);
    QCOMPARE(runs, refusedReadOnly ? 0 : 1);
    QCOMPARE(readOnlyMessage, refusedReadOnly ? kReadOnlyRefusal : QString());

    runs = 0;
    setLocked(true);
    const QString lockMessage = dispatchOnce();
    setLocked(false);
    const bool refusedLocked = expectLockRefusal(id);
    QCOMPARE(runs, refusedLocked ? 0 : 1);
    QCOMPARE(lockMessage, refusedLocked ? kLockRefusal : QString());

    runs = 0;
    QCOMPARE(dispatchOnce(), QString());
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestCommandRows)
#include "tst_commandrows.moc"
