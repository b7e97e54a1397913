// What the views of a document ask of the main window they lie in, tried in
// the running program: every view of a document reaches the same window, a
// contact's web or mail address leaves through the program's desktop service,
// and a document's close rules run through the window whichever way it closes.

#include "nextmodal.h"

#include "app/desktopservices.h"
#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/phonebook/phonebookpanel.h"

#include <sqlite3.h>

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

constexpr LarkGid kPhoneBookViewHost = 13;
constexpr LarkGid kNetLocation = 19;

QPushButton *buttonWithText(QWidget *box, const QString &text)
{
    for (QPushButton *b : box->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

class TestViewHost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyViewOfADocumentAsksItsWindow();
    void netLocationLeavesThroughTheProgram_data();
    void netLocationLeavesThroughTheProgram();
    void closeRulesRunInTheProgram_data();
    void closeRulesRunInTheProgram();

private:
    // A main window showing a document of one contact, Ann, in the phone book.
    LarkViewPanel *openPhonebook();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    LarkGid m_ann = 0;
};

void TestViewHost::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_viewhost"));
}

void TestViewHost::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    settingsFilePath() = m_dir->filePath(QStringLiteral("larkspan.ini"));
}

void TestViewHost::cleanup()
{
    m_window.reset();
    setExternalUrlHook({});
    settingsFilePath().clear();
    m_dir.reset();
}

LarkViewPanel *TestViewHost::openPhonebook()
{
    const QString path = m_dir->filePath(QStringLiteral("phone.lkb"));
    {
        LarkDocument document;
        if (!document.createNew(path, QStringLiteral("en")))
            return nullptr;
        m_ann = document.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Ann"));
        document.setCheckMark(m_ann, kPhoneBookViewHost, true);
    }
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1000, 700);
    m_window->show();
    m_window->openFile(path);
    LarkFileWindow *fileWindow = m_window->activeFileWindow();
    LarkViewPanel *panel = fileWindow ? fileWindow->currentViewPanel() : nullptr;
    if (panel)
        panel->setPanelMode(PanelPhonebook);
    return panel;
}

void TestViewHost::everyViewOfADocumentAsksItsWindow()
{
    LarkViewPanel *panel = openPhonebook();
    QVERIFY(panel);
    ViewHost *window = m_window.get();
    LarkFileWindow *fileWindow = m_window->activeFileWindow();
    QCOMPARE(fileWindow->viewHost(), window);
    // Panels made later, and the views a panel makes on first use, too.
    for (LarkViewPanel *each : fileWindow->panels())
        if (each)
            QCOMPARE(each->viewHost(), window);
    QVERIFY(panel->cellEditor());
    QCOMPARE(panel->cellEditor()->viewHost(), window);
    QVERIFY(panel->phonebookPanel());
    QCOMPARE(panel->phonebookPanel()->viewHost(), window);
    panel->addRightPhonePanel();
    const auto *side = panel->rightPhonebookPanel()->findChild<PhonebookPanel *>();
    QVERIFY(side);
    QCOMPARE(side->viewHost(), window);
    // The window's options are what the document window applies.
    QCOMPARE(window->programOptions(), &m_window->options());
}

void TestViewHost::netLocationLeavesThroughTheProgram_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened"); // empty: nothing leaves the program
    QTest::newRow("a plain host name") << "www.example.com"
                                       << "http://www.example.com";
    QTest::newRow("a web address") << "https://example.org/a?b=1"
                                   << "https://example.org/a?b=1";
    QTest::newRow("a mail address") << "mailto:ann@example.com"
                                    << "mailto:ann@example.com";
    QTest::newRow("no address: the editor opens") << ""
                                                  << "";
}

void TestViewHost::netLocationLeavesThroughTheProgram()
{
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    LarkViewPanel *panel = openPhonebook();
    QVERIFY(panel && panel->phonebookPanel());
    LarkDocument *doc = m_window->activeFileWindow()->document();
    if (!stored.isEmpty())
        QVERIFY(doc->setFolderValueText(m_ann, kNetLocation, stored));
    LarkOutlineView *view = panel->phonebookPanel()->view();
    GridColumn net;
    net.folderGid = kNetLocation;
    net.width = 160;
    view->setColumns({view->columns().value(0), net});
    view->refresh();
    QList<QUrl> urls;
    setExternalUrlHook([&urls](const QUrl &url) {
        urls.append(url);
        return true;
    });

    const int row = view->rowOf(m_ann);
    QVERIFY(row >= 0);
    QTest::mouseDClick(view, Qt::LeftButton, {}, view->cellTextRect(row, 0).center());
    QApplication::processEvents();

    if (opened.isEmpty()) {
        QVERIFY(urls.isEmpty());
        QVERIFY(panel->cellEditor()->isEditing());
        QCOMPARE(panel->cellEditor()->editedItem(), m_ann);
    } else {
        QCOMPARE(urls.size(), 1);
        QCOMPARE(urls.first().toString(), opened);
        QVERIFY(!panel->cellEditor()->isEditing());
    }
}

void TestViewHost::closeRulesRunInTheProgram_data()
{
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("File > Close") << false;
    QTest::newRow("closing the main window") << true;
}

void TestViewHost::closeRulesRunInTheProgram()
{
    QFETCH(bool, wholeWindow);
    const QString path = m_dir->filePath(QStringLiteral("rules.lkb"));
    {
        LarkDocument document;
        QVERIFY(document.createNew(path, QStringLiteral("en")));
    }
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const int written = sqlite3_exec(db,
                                     "INSERT INTO folder_rules (folder_gid, seq, name, script, trigger_type, enabled) "
                                     "VALUES (2, 0, 'bye', 'Log(\"closing \" .. 6 * 7)', 5, 1)",
                                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(written, SQLITE_OK);

    m_window = std::make_unique<MainWindow>();
    m_window->show();
    m_window->logPane()->timestampsBox()->setChecked(false);
    QVERIFY(answerNextModal(
        [&] {
            m_window->openFile(path);
            QTest::qWait(150);
        },
        [](QWidget *box) { QTest::mouseClick(buttonWithText(box, QStringLiteral("&Yes")), Qt::LeftButton); }));
    QCOMPARE(m_window->fileWindows().size(), 1);
    const auto logText = [this] { return m_window->logPane()->textArea()->toPlainText(); };
    QVERIFY(logText().isEmpty());

    if (wholeWindow)
        QVERIFY(m_window->close());
    else
        m_window->onClose();
    QApplication::processEvents();
    QVERIFY(m_window->fileWindows().isEmpty());
    QCOMPARE(logText(), QStringLiteral("closing 42"));
    QVERIFY(!LarkDocument::isDatabaseOpen(path));
}

QTEST_MAIN(TestViewHost)
#include "tst_viewhost.moc"
