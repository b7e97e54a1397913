#include "cloudsync/ui/dialoggoogleoauth.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

QLineEdit *edit(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

} // namespace

class TestDialogGoogleOAuth : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void accessorsTrimWhatWasTyped();
    void clearLinksSignalsEachClickEvenWhenCancelled();
    void anEmptyServerShowsTheDefault();
    void copyPutsTheRedirectOnTheClipboard_data();
    void copyPutsTheRedirectOnTheClipboard();
    void secretsAreMaskedUntilShown();
};

void TestDialogGoogleOAuth::accessorsTrimWhatWasTyped()
{
    DialogGoogleOAuth dialog({}, {}, {}, {}, {}, {}, QStringLiteral(" https://cal.example "));
    QCOMPARE(dialog.focusWidget(), edit(dialog, "googleClientId")); // typing starts there
    const QList<std::pair<const char *, QString>> typed{
        {"googleClientId", QStringLiteral("  id.apps  ")}, {"googleClientSecret", QStringLiteral("\tsecret ")},
        {"office365ClientId", QStringLiteral(" app-id")},  {"office365ClientSecret", QStringLiteral("o365 ")},
        {"icloudUserName", QStringLiteral(" me@x ")},      {"icloudAppPassword", QStringLiteral(" abcd-efgh ")}};
    for (const auto &[name, text] : typed) {
        QLineEdit *field = edit(dialog, name);
        QVERIFY2(field, name);
        QTest::keyClicks(field, text);
    }
    QCOMPARE(dialog.googleClientId(), QStringLiteral("id.apps"));
    QCOMPARE(dialog.googleClientSecret(), QStringLiteral("secret"));
    QCOMPARE(dialog.office365ClientId(), QStringLiteral("app-id"));
    QCOMPARE(dialog.office365ClientSecret(), QStringLiteral("o365"));
    QCOMPARE(dialog.icloudUserName(), QStringLiteral("me@x"));
    QCOMPARE(dialog.icloudAppPassword(), QStringLiteral("abcd-efgh"));
    QCOMPARE(dialog.icloudServerUrl(), QStringLiteral("https://cal.example"));
}

void TestDialogGoogleOAuth::clearLinksSignalsEachClickEvenWhenCancelled()
{
    DialogGoogleOAuth dialog(QStringLiteral("id"), {}, {}, {}, {}, {}, {});
    dialog.show();
    QSignalSpy cleared(&dialog, &DialogGoogleOAuth::clearCalendarSyncLinksRequested);
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("clearLinks"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Clear Calendar Sync &Links..."));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cleared.count(), 2);
    QVERIFY(dialog.isVisible()); // the dialog stays open
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(cleared.count(), 2);
}

void TestDialogGoogleOAuth::anEmptyServerShowsTheDefault()
{
    DialogGoogleOAuth dialog({}, {}, {}, {}, QStringLiteral("me@x"), {}, QString());
    QCOMPARE(edit(dialog, "icloudServerUrl")->text(), QStringLiteral("https://caldav.icloud.com"));
    QCOMPARE(dialog.icloudServerUrl(), QStringLiteral("https://caldav.icloud.com"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Calendar Login Settings"));
    QVERIFY(dialog.minimumWidth() >= 560);
}

void TestDialogGoogleOAuth::copyPutsTheRedirectOnTheClipboard_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("configured");
    QTest::newRow("Office 365 redirect") << QStringLiteral("office365Redirect") << QStringLiteral("http://127.0.0.1:6101")
                                         << false;
    QTest::newRow("Google redirect") << QStringLiteral("googleRedirect") << QStringLiteral("http://127.0.0.1:6100")
                                     << false;
    QTest::newRow("Google origin") << QStringLiteral("googleOrigin") << QStringLiteral("http://127.0.0.1:6100") << false;
    QTest::newRow("a configured port") << QStringLiteral("office365Redirect") << QStringLiteral("http://127.0.0.1:7001")
                                       << true;
}

void TestDialogGoogleOAuth::copyPutsTheRedirectOnTheClipboard()
{
    QFETCH(QString, field);
    QFETCH(QString, address);
    QFETCH(bool, configured);
    DialogGoogleOAuth dialog({}, {}, {}, {}, {}, {}, {});
    if (configured)
        dialog.setRedirectAddresses(QStringLiteral("http://127.0.0.1"), address);
    dialog.show();
    QApplication::clipboard()->clear();
    auto *copy = dialog.findChild<QToolButton *>(field + QStringLiteral("Copy"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Copy"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), address);
    QVERIFY(dialog.findChild<QLineEdit *>(field)->isReadOnly());
}

void TestDialogGoogleOAuth::secretsAreMaskedUntilShown()
{
    DialogGoogleOAuth dialog(QStringLiteral("id"), QStringLiteral("g"), QStringLiteral("o"), QStringLiteral("s"),
                             QStringLiteral("me"), QStringLiteral("p"), {});
    const char *secrets[] = {"googleClientSecret", "office365ClientSecret", "icloudAppPassword"};
    const char *plain[] = {"googleClientId", "office365ClientId", "icloudUserName", "icloudServerUrl"};
    dialog.show();
    auto *show = dialog.findChild<QCheckBox *>(QStringLiteral("showSecrets"));
    QVERIFY(show && !show->isChecked());
    for (bool shown : {false, true, false}) {
        if (show->isChecked() != shown)
            QTest::mouseClick(show, Qt::LeftButton);
        for (const char *name : secrets)
            QCOMPARE(edit(dialog, name)->echoMode(), shown ? QLineEdit::Normal : QLineEdit::Password);
        for (const char *name : plain)
            QCOMPARE(edit(dialog, name)->echoMode(), QLineEdit::Normal);
    }
}

QTEST_MAIN(TestDialogGoogleOAuth)
#include "tst_dialoggoogleoauth.moc"
