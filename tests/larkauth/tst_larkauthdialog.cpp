#include "larkauth/larkauth.h"
#include "larkauth/larkauthdialog.h"
#include "platform/larkauth/helperprocess.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The helper's dialog, driven by clicks, with the elevation check, the folder it
// looks in and the PowerShell runner replaced.
class TestLarkAuthDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void layout();
    void notElevatedChangesNothing();
    void buttonsDuringARun_data();
    void buttonsDuringARun();
    void outcome_data();
    void outcome();
    void everyCloseEndsWithZero_data();
    void everyCloseEndsWithZero();

private:
    static QPushButton *button(const QDialog &dialog, const QString &text);
    static QLabel *status(const QDialog &dialog);
    void putProgramBeside(bool asFolder = false);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestLarkAuthDialog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    setLarkAuthCandidateFolder(m_folder->path());
    setLarkAuthElevationCheck([] { return true; });
    setLarkAuthRunner([](const QString &, const QStringList &) { return true; });
}

void TestLarkAuthDialog::cleanup()
{
    setLarkAuthRunner({});
    setLarkAuthElevationCheck({});
    setLarkAuthCandidateFolder({});
}

QPushButton *TestLarkAuthDialog::button(const QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The status line is the last of the dialog's labels.
QLabel *TestLarkAuthDialog::status(const QDialog &dialog)
{
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    return labels.isEmpty() ? nullptr : labels.last();
}

void TestLarkAuthDialog::putProgramBeside(bool asFolder)
{
    const QString path = m_folder->filePath(mainProgramFileName());
    if (asFolder) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestLarkAuthDialog::layout()
{
    LarkAuthDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Larkspan"));
    QCOMPARE(dialog.minimumWidth(), 380);
    QVERIFY(dialog.width() >= 380);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 3);
    QCOMPARE(labels.at(0)->text(), QStringLiteral("Controlled Folder Access"));
    QCOMPARE(labels.at(0)->font().weight(), QFont::Bold);
    QVERIFY(labels.at(1)->wordWrap());
    QCOMPARE(labels.at(2)->text(), QStringLiteral("Run as Administrator, then click Add Exclusions."));

    QPushButton *cancel = button(dialog, QStringLiteral("Cancel"));
    QPushButton *remove = button(dialog, QStringLiteral("Remove Exclusion"));
    QPushButton *add = button(dialog, QStringLiteral("Add Exclusion"));
    QVERIFY(cancel && remove && add);
    QVERIFY(cancel->x() < remove->x());
    QVERIFY(remove->x() < add->x());
    QVERIFY(labels.at(2)->geometry().bottom() < add->y());
}

void TestLarkAuthDialog::notElevatedChangesNothing()
{
    putProgramBeside();
    int runs = 0;
    setLarkAuthElevationCheck([] { return false; });
    setLarkAuthRunner([&](const QString &, const QStringList &) { return ++runs > 0; });
    LarkAuthDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QString &text : {QStringLiteral("Add Exclusion"), QStringLiteral("Remove Exclusion")}) {
        QTest::mouseClick(button(dialog, text), Qt::LeftButton);
        QCOMPARE(status(dialog)->text(), QStringLiteral("Not running as Administrator."));
        QVERIFY(button(dialog, QStringLiteral("Add Exclusion"))->isEnabled());
        QVERIFY(button(dialog, QStringLiteral("Remove Exclusion"))->isEnabled());
    }
    QCOMPARE(runs, 0);
}

void TestLarkAuthDialog::buttonsDuringARun_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("removeEnabled");
    QTest::newRow("add") << QStringLiteral("Add Exclusion") << QStringLiteral("Adding exclusions...") << false << true;
    QTest::newRow("remove") << QStringLiteral("Remove Exclusion") << QStringLiteral("Removing exclusion...") << false
                            << false;
}

void TestLarkAuthDialog::buttonsDuringARun()
{
    QFETCH(QString, click);
    QFETCH(QString, startText);
    QFETCH(bool, addEnabled);
    QFETCH(bool, removeEnabled);
    putProgramBeside();
    LarkAuthDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *add = button(dialog, QStringLiteral("Add Exclusion"));
    QPushButton *remove = button(dialog, QStringLiteral("Remove Exclusion"));

    int runs = 0;
    setLarkAuthRunner([&](const QString &, const QStringList &) {
        ++runs;
        [&] {
            QCOMPARE(add->isEnabled(), addEnabled);
            QCOMPARE(remove->isEnabled(), removeEnabled);
            QCOMPARE(status(dialog)->text(), startText);
        }();
        return true;
    });
    QTest::mouseClick(button(dialog, click), Qt::LeftButton);
    QCOMPARE(runs, 1);
    QVERIFY(add->isEnabled());
    QVERIFY(remove->isEnabled());
}

void TestLarkAuthDialog::outcome_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("beside"); // "", "file" or "folder"
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("text");
    const QString name = mainProgramFileName();
    const QString add = QStringLiteral("Add Exclusion");
    const QString remove = QStringLiteral("Remove Exclusion");
    const QString file = QStringLiteral("file");
    QTest::newRow("added") << add << file << true << QStringLiteral("Finished. Added %1.").arg(name);
    QTest::newRow("removed") << remove << file << true << QStringLiteral("Finished. Removed %1.").arg(name);
    QTest::newRow("add fails") << add << file << false
                               << QStringLiteral("Finished with 1 failure(s). Added nothing.");
    QTest::newRow("remove fails") << remove << file << false
                                  << QStringLiteral("Finished with 1 failure(s). Removed nothing.");
    QTest::newRow("add, nothing beside") << add << QString() << true
                                         << QStringLiteral("Finished. %1 was not found.").arg(name);
    QTest::newRow("remove, a folder beside") << remove << QStringLiteral("folder") << true
                                             << QStringLiteral("Finished. %1 was not found.").arg(name);
}

void TestLarkAuthDialog::outcome()
{
    QFETCH(QString, click);
    QFETCH(QString, beside);
    QFETCH(bool, succeeds);
    QFETCH(QString, text);
    if (!beside.isEmpty())
        putProgramBeside(beside == QLatin1String("folder"));
    setLarkAuthRunner([&](const QString &, const QStringList &) { return succeeds; });
    LarkAuthDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button(dialog, click), Qt::LeftButton);
    QCOMPARE(status(dialog)->text(), text);
}

void TestLarkAuthDialog::everyCloseEndsWithZero_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close button") << QStringLiteral("close");
    QTest::newRow("Cancel") << QStringLiteral("cancel");
}

void TestLarkAuthDialog::everyCloseEndsWithZero()
{
    QFETCH(QString, how);
    LarkAuthDialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
        if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            dialog.close();
        else
            QTest::mouseClick(button(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestLarkAuthDialog)
#include "tst_larkauthdialog.moc"
