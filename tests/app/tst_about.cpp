/*
 * Checks the About dialog against a temporary program folder holding copies of the two SBOM files.
 * The folder is shared by the tests and its copies are renewed before each one, so a test may edit
 * or delete them and then build a dialog on the result. The dialog's texts are compared with fixed
 * wording, with hashes computed here and with the static diagnostics text. The environment
 * variable LARK_BUILD_DIR has to name the build folder, since the copies are taken from there.
 */
#include "app/desktopservices.h"
#include "app/dialogabout.h"
#include "app/mainwindow.h"
#include "platform/settingspaths.h"
#include "widgets/larktabwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// The copies the build placed beside the program.
QString shippedSbom(const QString &name)
{
    return qEnvironmentVariable("LARK_BUILD_DIR") + QStringLiteral("/src/app/") + name;
}

QString sha1Of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // Upper case because the result is compared, case included, with the hashes printed in the
    // dialog's integrity note.
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex()).toUpper();
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test runs this before every test function and again before each data row, so no row of
    // sbomStates sees the changes of the row before.
    void init();
    void layout();
    void sbomStates_data();
    void sbomStates();
    void diagnosticsLines();
    void copyDiagnosticsFillsTheClipboard();
    void onlyWebLinksLeaveTheDialog();
    void screenshot();

private:
    QTemporaryDir m_folder;
};

void TestAbout::initTestCase()
{
    // A folder of its own: the test removes what it finds there while other tests run.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("LarkspanAboutTest"));
    QVERIFY(m_folder.isValid());
    QVERIFY2(QFile::exists(shippedSbom(QStringLiteral("SBOM.md"))), "the build places SBOM.md beside the program");
    QVERIFY(QFile::exists(shippedSbom(QStringLiteral("SBOM.cdx.json"))));
}

void TestAbout::init()
{
    // A fresh program folder holding the shipped copies.
    for (const QString &name : {QStringLiteral("SBOM.md"), QStringLiteral("SBOM.cdx.json")}) {
        // QFile::copy refuses to overwrite, so the old copy has to go first. The result is ignored
        // because there may be none: on the first run, or after a test removed it.
        QFile::remove(m_folder.filePath(name));
        QVERIFY(QFile::copy(shippedSbom(name), m_folder.filePath(name)));
        // A copy takes over the permissions of its source; were that read-only, the append in
        // sbomStates would fail.
        QFile::setPermissions(m_folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
}

void TestAbout::layout()
{
    DialogAbout about(nullptr, m_folder.path());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Larkspan"));
    QCOMPARE(about.size(), QSize(480, 270));
    QVERIFY(about.isSizeGripEnabled());
    QStringList tabs;
    for (int i = 0; i < about.tabs()->count(); ++i)
        tabs.append(about.tabs()->tabText(i));
    // This order also fixes the numbers passed to browser() in these tests: 0 is About, 2 is SBOM,
    // 3 is Diagnostics.
    QCOMPARE(tabs, (QStringList{"About", "Credits", "SBOM", "Diagnostics"}));
    const QString aboutText = about.browser(0)->toPlainText();
    QVERIFY2(aboutText.contains(QStringLiteral("Larkspan v2.0.1.3, built on %1.").arg(DialogAbout::buildDate())),
             qPrintable(aboutText));
    // A one-digit day is padded with a space, as in "Mar  7 2025": one space separates, the next
    // fills the first place of the day.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Z][a-z]{2} [ 1-3]\\d \\d{4}$")).match(DialogAbout::buildDate()).hasMatch());
    QVERIFY(about.browser(1)->toPlainText().contains(QStringLiteral("Special Thanks")));
    QVERIFY(about.browser(1)->toPlainText().contains(
        QStringLiteral("Larkspan is the modern one-pane outline and PIM, using a four-pointer linked-list tree architecture.")));
    QCOMPARE(about.browser(3)->toPlainText(), DialogAbout::diagnosticsText());
    auto *ok = about.findChild<QPushButton *>(QStringLiteral("ok"));
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(ok->size(), QSize(72, 26));
}

void TestAbout::sbomStates_data()
{
    // Each value names what is done to the copies before the dialog is built; the second column is
    // only the start of the text shown.
    QTest::addColumn<QString>("change"); // "", "edit md", "remove cdx", "both", "remove md"
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("as shipped") << "" << "SBOM integrity: SHA-1 verified for SBOM.md and SBOM.cdx.json.";
    QTest::newRow("SBOM.md edited") << "edit md" << "Warning: SBOM integrity check failed. SBOM.md SHA-1 mismatch";
    QTest::newRow("SBOM.cdx.json removed") << "remove cdx"
                                           << "Warning: SBOM integrity check failed. SBOM.cdx.json is missing";
    // With two faults the mismatch comes first and the missing file after it; the row stops before
    // the hashes, which sbomStates compares in the full note.
    QTest::newRow("edited and removed") << "both" << "Warning: SBOM integrity check failed. SBOM.md SHA-1 mismatch";
    QTest::newRow("SBOM.md removed")
        << "remove md"
        << "SBOM.md not found next to the application. It should have been installed by the setup package.";
}

void TestAbout::sbomStates()
{
    QFETCH(QString, change);
    QFETCH(QString, firstLine);
    const QString md = m_folder.filePath(QStringLiteral("SBOM.md"));
    const QString cdx = m_folder.filePath(QStringLiteral("SBOM.cdx.json"));
    // Taken before the edit below, while the copy still equals the shipped file; afterwards this
    // hash could no longer be had from it.
    const QString expectedMd = sha1Of(md);
    if (change == QLatin1String("edit md") || change == QLatin1String("both")) {
        // The file object ends with this block, which closes it and writes out the appended text
        // before the dialog reads the file.
        QFile f(md);
        QVERIFY(f.open(QIODevice::Append));
        f.write("\nEdited by hand.\n");
    }
    if (change == QLatin1String("remove cdx") || change == QLatin1String("both"))
        QVERIFY(QFile::remove(cdx));
    if (change == QLatin1String("remove md"))
        QVERIFY(QFile::remove(md));

    DialogAbout about(nullptr, m_folder.path());
    QTextBrowser *sbom = about.browser(2);
    const QString shown = sbom->toPlainText();
    QVERIFY2(shown.startsWith(firstLine), qPrintable(shown.left(200)));
    // The note is Markdown source, so it has the "> " and "**" that the plain text above lacks.
    const QString note = about.sbomIntegrityNote();
    if (change.isEmpty()) {
        QCOMPARE(note, QStringLiteral("> SBOM integrity: SHA-1 verified for SBOM.md and SBOM.cdx.json.\n\n"));
        QVERIFY(shown.contains(QStringLiteral("software bill of materials")));
    } else if (change == QLatin1String("both")) {
        // Here sha1Of reads the edited copy, giving the "found" hash next to the one kept from
        // before.
        QCOMPARE(note, QStringLiteral("> **Warning:** SBOM integrity check failed. SBOM.md SHA-1 mismatch (expected %1, found %2); "
                                      "SBOM.cdx.json is missing\n\n")
                           .arg(expectedMd, sha1Of(md)));
    } else if (change == QLatin1String("remove md")) {
        // The paragraph is grey and small; the integrity note is not shown.
        QVERIFY(sbom->toHtml().contains(QStringLiteral("#888888")));
        QVERIFY(!shown.contains(QStringLiteral("integrity")));
    }
}

void TestAbout::diagnosticsLines()
{
    // Naming the configuration folder creates nothing; only the log line makes its folder.
    const QString config = settingsDirectory();
    QVERIFY(QDir(config).removeRecursively());
    QCOMPARE(settingsDirectoryPreview(), config);
    QVERIFY(!QFileInfo::exists(config));

    const QString logs = logsDirectory();
    // Removed after its path was fetched, so that the isDir check below shows the folder was made
    // again since.
    QDir(logs).removeRecursively();
    const QStringList lines = DialogAbout::diagnosticsText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), QStringLiteral("Larkspan Diagnostics"));
    QCOMPARE(lines.at(1), QStringLiteral("Version: 2.0.1.3"));
    QCOMPARE(lines.at(2), QStringLiteral("Build date: %1").arg(DialogAbout::buildDate()));
    QCOMPARE(lines.at(3), QStringLiteral("OS: %1").arg(QSysInfo::prettyProductName()));
    QCOMPARE(lines.at(4), QStringLiteral("App path: %1").arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    QCOMPARE(lines.at(5), QStringLiteral("Config path: %1").arg(QDir::toNativeSeparators(settingsDirectory())));
    QCOMPARE(lines.at(6), QStringLiteral("Logs path: %1").arg(QDir::toNativeSeparators(logs)));
    QVERIFY(QFileInfo(logs).isDir());
    QCOMPARE(lines.at(7), QString());
    QCOMPARE(lines.at(8), QStringLiteral("When contacting support, send:"));
    QCOMPARE(lines.at(13), QStringLiteral("- A small sample .lkb file only if needed; use File > Database > Scramble first for private data"));
}

void TestAbout::copyDiagnosticsFillsTheClipboard()
{
    DialogAbout about(nullptr, m_folder.path());
    // A known other text, so that the final comparison can't pass on what the clipboard held
    // earlier.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto *copy = about.findChild<QPushButton *>(QStringLiteral("copyDiagnostics"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Copy &Diagnostics"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), DialogAbout::diagnosticsText());
}

void TestAbout::onlyWebLinksLeaveTheDialog()
{
    QList<QUrl> opened;
    setExternalUrlHook([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    DialogAbout about(nullptr, m_folder.path());
    QTextBrowser *sbom = about.browser(2);
    // The signals are emitted by hand, so the links needn't occur in the texts. Of the three, just
    // the web link from the SBOM tab is expected at the hook; the one from Diagnostics is not,
    // though it is a web link too.
    Q_EMIT sbom->anchorClicked(QUrl(QStringLiteral("file:///bin/sh")));
    Q_EMIT sbom->anchorClicked(QUrl(QStringLiteral("https://example.org/licence")));
    Q_EMIT about.browser(3)->anchorClicked(QUrl(QStringLiteral("https://example.org/diagnostics")));
    // Cleared before the comparison: a failing QCOMPARE returns at once, and the hook would be
    // left holding a reference to the dead local list.
    setExternalUrlHook({});
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/licence"))});
}

void TestAbout::screenshot()
{
    const QString out = qEnvironmentVariable("LARK_ABOUT_SHOT");
    if (out.isEmpty())
        QSKIP("set LARK_ABOUT_SHOT to a PNG path to save pictures of the tabs");
    DialogAbout about(nullptr, m_folder.path());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (int i = 0; i < about.tabs()->count(); ++i) {
        about.tabs()->setCurrentIndex(i);
        // "/tmp/about.png" becomes "/tmp/about_0.png" for the first tab. The replacement works on
        // a copy, as replace() changes its string; a path without ".png" would give every tab the
        // same name.
        QVERIFY(about.grab().save(QString(out).replace(QStringLiteral(".png"), QStringLiteral("_%1.png").arg(i))));
    }
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
