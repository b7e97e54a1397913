#include "app/mainwindow.h"
#include "cloudsync/ui/dialoggoogleoauth.h"
#include "nextmodal.h"
#include "platform/secretstore.h"
#include "platform/settingspaths.h"
#include "views/window/larkstatusbar.h"
#include "widgets/dialogmessage.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

namespace {

constexpr int kOAuthLogins = 9100;

QByteArray apisText()
{
    QFile file(MainWindow::apisIniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types into a field of the login dialog, replacing what it holds.
void typeInto(QWidget *dialog, const char *field, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY2(edit, field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void pressOk(QWidget *dialog)
{
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Runs the menu command; `drive` gets the login dialog. Any message box that follows is
// read into `followingMessage` and closed.
void runOAuthLogins(MainWindow &w, const std::function<void(QWidget *)> &drive, QString *followingMessage = nullptr)
{
    QAction *action = w.commandAction(kOAuthLogins);
    QVERIFY(action && action->isEnabled());
    QString message;
    // The box that may follow the dialog, answered as it comes.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&watch, &message] {
        if (auto *box = qobject_cast<DialogMessage *>(QApplication::activeModalWidget())) {
            message = box->findChild<QTextBrowser *>()->toPlainText();
            watch.stop();
            box->accept();
        }
    });
    const bool shown = answerNextModal([action] { action->trigger(); },
                                       [&](QWidget *modal) {
                                           QVERIFY(qobject_cast<DialogGoogleOAuth *>(modal));
                                           watch.start(10);
                                           drive(modal);
                                       });
    QVERIFY(shown);
    if (followingMessage)
        *followingMessage = message;
}

} // namespace

class TestCloudSyncCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void theCommandIsInTheMagicMenu();
    void okSavesTheLoginsWithTheSecretInTheKeyring();
    void cancelChangesNothing();
    void withoutAKeyringTheUserIsToldOnce();
    void aPlainSecretOfAnOlderFileIsLoaded();

private:
    MemorySecretStore *m_keyring = nullptr;
};

void TestCloudSyncCommand::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanCloudSyncCommandTest"));
    settingsFilePath() = MainWindow::settingsIniPath();
}

void TestCloudSyncCommand::init()
{
    QFile::remove(MainWindow::settingsIniPath());
    QFile::remove(MainWindow::apisIniPath());
    auto keyring = std::make_unique<MemorySecretStore>();
    m_keyring = keyring.get();
    installSecretStore(std::move(keyring));
}

void TestCloudSyncCommand::theCommandIsInTheMagicMenu()
{
    MainWindow w;
    QAction *action = w.commandAction(kOAuthLogins);
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("&OAuth Logins..."));
    QMenu *menu = w.menuByPath(QStringLiteral("Magic/Online APIs"));
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(action));
    QVERIFY(action->isEnabled()); // no document needed
}

void TestCloudSyncCommand::okSavesTheLoginsWithTheSecretInTheKeyring()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString after;
    runOAuthLogins(w, [](QWidget *dialog) {
        typeInto(dialog, "googleClientId", QStringLiteral(" 123.apps.example "));
        typeInto(dialog, "googleClientSecret", QStringLiteral("GOCSPX-secret"));
        keepPicture(dialog, QStringLiteral("calendar-login-settings"));
        pressOk(dialog);
    }, &after);
    QCOMPARE(after, QString()); // the keyring took the secret: nothing to tell
    QCOMPARE(w.statusBarWidget()->currentMessage(), QStringLiteral("Calendar login settings saved"));
    QCOMPARE(w.calendarSyncSettings().googleClientId, QStringLiteral("123.apps.example"));

    const QSettings file(MainWindow::apisIniPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Google/OAuthClientId")).toString(), QStringLiteral("123.apps.example"));
    QVERIFY(!file.contains(QStringLiteral("Google/OAuthClientSecret")));
    QVERIFY(!apisText().contains("GOCSPX"));
    QCOMPARE(m_keyring->entries().value(QStringLiteral("Google/OAuthClientSecret")), QStringLiteral("GOCSPX-secret"));

    // The next start reads the secret back and shows it masked.
    MainWindow again;
    runOAuthLogins(again, [](QWidget *dialog) {
        auto *secret = dialog->findChild<QLineEdit *>(QStringLiteral("googleClientSecret"));
        QCOMPARE(secret->text(), QStringLiteral("GOCSPX-secret"));
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("office365Redirect"))->text(),
                 QStringLiteral("http://127.0.0.1:6101"));
    });
}

void TestCloudSyncCommand::cancelChangesNothing()
{
    {
        QSettings file(MainWindow::apisIniPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Google/OAuthClientId"), QStringLiteral("kept"));
        file.setValue(QStringLiteral("Google/ApiKey"), QStringLiteral("old"));
    }
    const QByteArray before = apisText();
    MainWindow w;
    const CalendarSyncSettings loaded = w.calendarSyncSettings();
    runOAuthLogins(w, [](QWidget *dialog) {
        typeInto(dialog, "googleClientId", QStringLiteral("changed"));
        typeInto(dialog, "icloudAppPassword", QStringLiteral("typed"));
        qobject_cast<QDialog *>(dialog)->reject();
    });
    QCOMPARE(w.calendarSyncSettings(), loaded);
    QCOMPARE(apisText(), before);
    QVERIFY(m_keyring->entries().isEmpty());
    QCOMPARE(w.statusBarWidget()->currentMessage(), QString());
}

void TestCloudSyncCommand::withoutAKeyringTheUserIsToldOnce()
{
    auto failing = std::make_unique<MemorySecretStore>();
    failing->setAvailable(false);
    installSecretStore(std::move(failing));
    MainWindow w;
    QString told;
    runOAuthLogins(w, [](QWidget *dialog) {
        typeInto(dialog, "office365ClientId", QStringLiteral("app-id"));
        typeInto(dialog, "office365ClientSecret", QStringLiteral("o365-secret"));
        pressOk(dialog);
    }, &told);
    QCOMPARE(told, QStringLiteral("No system keyring is available, so Larkspan keeps the calendar secrets and "
                                  "sign-ins only until it is closed."));
    QCOMPARE(w.statusBarWidget()->currentMessage(), QStringLiteral("Calendar login settings saved"));
    QVERIFY(!apisText().contains("o365-secret"));
    QVERIFY(!apisText().contains("OAuthClientSecret"));
    // In effect until the program closes.
    QCOMPARE(w.calendarSyncSettings().office365ClientSecret, QStringLiteral("o365-secret"));
    QCOMPARE(secretStore().read(QStringLiteral("Office365"), QStringLiteral("OAuthClientSecret")).value,
             QStringLiteral("o365-secret"));

    QString second;
    runOAuthLogins(w, [](QWidget *dialog) {
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("office365ClientSecret"))->text(),
                 QStringLiteral("o365-secret"));
        typeInto(dialog, "googleClientSecret", QStringLiteral("another"));
        pressOk(dialog);
    }, &second);
    QCOMPARE(second, QString()); // once per run
}

void TestCloudSyncCommand::aPlainSecretOfAnOlderFileIsLoaded()
{
    {
        QSettings file(MainWindow::apisIniPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Google/OAuthClientSecret"), QStringLiteral("plain-old"));
        file.setValue(QStringLiteral("CalendarSync/ScheduleMinutes"), 10);
    }
    MainWindow w;
    QCOMPARE(w.calendarSyncSettings().googleClientSecret, QStringLiteral("plain-old"));
    QCOMPARE(w.calendarSyncSettings().scheduleMinutes, 10);
    runOAuthLogins(w, [](QWidget *dialog) { pressOk(dialog); });
    QVERIFY(!apisText().contains("plain-old"));
    QCOMPARE(m_keyring->entries().value(QStringLiteral("Google/OAuthClientSecret")), QStringLiteral("plain-old"));
}

QTEST_MAIN(TestCloudSyncCommand)
#include "tst_cloudsynccommand.moc"
