/*
 * Builds the About dialog: four tabs of read-only text, and a button that copies the diagnostics.
 * The constructor fills the tabs once, through addBrowserTab() and the text functions. The SBOM
 * tab shows SBOM.md from the program folder, headed by a note that compares the SHA-1 of both SBOM
 * files with values compiled into the program. Diagnostics are gathered again for each copy, so
 * the clipboard gets the state at the click and not the text in the tab.
 */
#include "app/dialogabout.h"

#include "app/desktopservices.h"
#include "platform/settingspaths.h"
#include "widgets/larktabwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSysInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#ifndef LARK_SBOM_MD_SHA1
// The build can define both hashes; these fallbacks let the file compile without them. Expected
// values must be in upper-case hex, as sbomIntegrityNote() compares them exactly.
#define LARK_SBOM_MD_SHA1 ""
#endif
#ifndef LARK_SBOM_CDX_SHA1
#define LARK_SBOM_CDX_SHA1 ""
#endif

namespace {

const QString kSbomMarkdown = QStringLiteral("SBOM.md");
const QString kSbomCycloneDx = QStringLiteral("SBOM.cdx.json");
const QString kProductPage = QStringLiteral("/larkspan");

// Adds a tab holding one text browser and returns the browser for filling. The page owns the
// browser, which is how browser() finds it again.
QTextBrowser *addBrowserTab(LarkTabWidget *tabs, const QString &title, const QString &styleSheet,
                            bool openLinks, const QMargins &margins)
{
    auto *page = new QWidget(tabs);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(margins);
    auto *browser = new QTextBrowser(page);
    browser->setReadOnly(true);
    browser->setFrameShape(QFrame::NoFrame);
    browser->setStyleSheet(styleSheet);
    browser->setOpenExternalLinks(false);
    // Stops the browser from loading a clicked link into itself; anchorClicked is still sent. With
    // openLinks false nothing listens to it, so a click has no effect.
    browser->setOpenLinks(false);
    // Only web pages leave the dialog: SBOM.md is a file beside the program that
    // anyone may have edited, and a link in it must not start a local program.
    if (openLinks)
        QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl &url) {
            // QUrl stores the scheme in lower case, so HTTPS: in a link matches as well.
            if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
                openWebAddress(browser->window(), url);
        });
    layout->addWidget(browser);
    tabs->addTab(page, title);
    return browser;
}

QString aboutHtml()
{
    return QStringLiteral(
               "<table><tr>"
               "<td style='padding-right:15px;'><img src='qrc:/img/logo.png' width='32' height='32'></td>"
               "<td><p style='font-size:10pt;'><a href='%1'>Larkspan</a> v%2, built on %3.</p>"
               "<p style='font-size:10pt; color:#666;'>Made by <a href='%4'>Brackwen Studio</a> &middot; "
               "<a href='%5'>Contact support</a></p></td>"
               "</tr></table>")
        .arg(kMakerSiteRoot + kProductPage, DialogAbout::versionText(), DialogAbout::buildDate(), kMakerSiteRoot,
             kMakerSiteRoot + QStringLiteral("/contact-us"));
}

QString creditsHtml()
{
    return QStringLiteral(
        "<p align='center'><br><img src='qrc:/img/brackwen-studio-logo.png' width='185' height='37'><br></p>"
        "<p style='font-size:10pt;'>Larkspan is the modern one-pane outline and PIM, using a four-pointer "
        "linked-list tree architecture.</p>"
        "<p style='font-size:10pt;'>It grew out of a personal outliner kept for years of notes, calendars "
        "and address books, rewritten to keep every item of a large outline one keystroke away.</p>"
        "<p style='font-size:10pt;'><b>Special Thanks</b></p>"
        "<p style='font-size:10pt;'>To everyone who sent bug reports, translations and sample outlines, and "
        "to the authors of Qt, SQLite and LuaJIT.</p>");
}

QString nativeFolder(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// A given programFolder changes only where the SBOM files are read. The app path under Diagnostics
// stays that of the running program.
DialogAbout::DialogAbout(QWidget *parent, const QString &programFolder)
    : QDialog(parent)
    , m_folder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
{
    setWindowTitle(QStringLiteral("About Larkspan"));
    resize(480, 270);
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_tabs = new LarkTabWidget(this);
    layout->addWidget(m_tabs, 1);

    const QString transparent = QStringLiteral("QTextBrowser { background: transparent; }");
    QTextBrowser *about = addBrowserTab(m_tabs, tr("About"), transparent, true, QMargins(8, 6, 8, 8));
    about->setHtml(aboutHtml());

    QTextBrowser *credits = addBrowserTab(m_tabs, tr("Credits"), QStringLiteral("QTextBrowser { background: white; }"),
                                          true, QMargins(8, 8, 8, 8));
    credits->setHtml(creditsHtml());

    QTextBrowser *sbom = addBrowserTab(m_tabs, tr("SBOM"), transparent, true, QMargins(8, 8, 8, 8));
    QFile file(sbomPath(kSbomMarkdown));
    if (file.open(QIODevice::ReadOnly)) {
        // The note is Markdown and must come first in the same string, because setMarkdown()
        // replaces the whole content.
        sbom->setMarkdown(sbomIntegrityNote() + QString::fromUtf8(file.readAll()));
    } else {
        sbom->setHtml(QStringLiteral("<p style='font-size:9pt; color:#888;'>SBOM.md not found next to the "
                                     "application. It should have been installed by the setup package.</p>"));
    }

    QTextBrowser *diagnostics = addBrowserTab(m_tabs, tr("Diagnostics"), transparent, false, QMargins(8, 8, 8, 8));
    // Plain text, so that paths appear literally and are not read as markup.
    diagnostics->setPlainText(diagnosticsText());

    auto *row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    auto *copy = new QPushButton(tr("Copy &Diagnostics"), this);
    copy->setObjectName(QStringLiteral("copyDiagnostics"));
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setFixedSize(72, 26);
    ok->setDefault(true);
    row->addWidget(copy);
    row->addStretch(1);
    row->addWidget(ok);
    layout->addLayout(row);

    connect(copy, &QPushButton::clicked, this, &DialogAbout::copyDiagnostics);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QTextBrowser *DialogAbout::browser(int tab) const
{
    // A page the tab widget does not have gives null, so callers must check the result.
    QWidget *page = m_tabs->widget(tab);
    return page ? page->findChild<QTextBrowser *>() : nullptr;
}

QString DialogAbout::buildDate()
{
    // The day this source file was compiled; a build that does not recompile it keeps the earlier
    // date.
    return QStringLiteral(__DATE__);
}

QString DialogAbout::versionText()
{
    const QString version = QCoreApplication::applicationVersion();
    // The fallback applies when the application has set no version, so setApplicationVersion()
    // must run before the dialog is made.
    return version.isEmpty() ? QStringLiteral("2.0.1.3") : version;
}

QString DialogAbout::diagnosticsText()
{
    const QString logs = logsDirectory();
    // Opening the dialog or copying the text thus creates the logs folder, so that the path shown
    // can be opened. The result is ignored on purpose.
    QDir().mkpath(logs); // shown even when it cannot be made
    const QStringList lines = {
        QStringLiteral("Larkspan Diagnostics"),
        QStringLiteral("Version: %1").arg(versionText()),
        QStringLiteral("Build date: %1").arg(buildDate()),
        QStringLiteral("OS: %1").arg(QSysInfo::prettyProductName()),
        QStringLiteral("App path: %1").arg(nativeFolder(QCoreApplication::applicationDirPath())),
        QStringLiteral("Config path: %1").arg(nativeFolder(settingsDirectoryPreview())),
        QStringLiteral("Logs path: %1").arg(nativeFolder(logs)),
        QString(),
        QStringLiteral("When contacting support, send:"),
        QStringLiteral("- This diagnostics text"),
        QStringLiteral("- Relevant files from the logs path"),
        QStringLiteral("- What you were doing when the issue happened"),
        QStringLiteral("- A screenshot, if the issue is visual"),
        QStringLiteral("- A small sample .lkb file only if needed; use File > Database > Scramble first for private data"),
    };
    return lines.join(QLatin1Char('\n'));
}

QString DialogAbout::sbomPath(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

// Checks both files and collects the problems instead of stopping at the first, so one warning can
// name a missing file and a mismatch together. The constructor calls it only once SBOM.md has
// opened.
QString DialogAbout::sbomIntegrityNote() const
{
    const std::pair<QString, QString> files[] = {
        {kSbomMarkdown, QStringLiteral(LARK_SBOM_MD_SHA1)},
        {kSbomCycloneDx, QStringLiteral(LARK_SBOM_CDX_SHA1)},
    };
    QStringList problems;
    for (const auto &[name, expected] : files) {
        // Opened apart from the constructor's own read, and without text mode, so the hash covers
        // the bytes exactly as stored.
        QFile file(sbomPath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            problems.append(QStringLiteral("%1 is missing").arg(name));
            // A missing file has no hash to compare; the loop goes on to the other file.
            continue;
        }
        // toHex() yields lower case, and the comparison below is case-sensitive, hence toUpper().
        const QString found =
            QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()).toUpper();
        if (found != expected)
            problems.append(QStringLiteral("%1 SHA-1 mismatch (expected %2, found %3)").arg(name, expected, found));
    }
    // The leading > makes the note a block quote. The blank line after it ends the quote; without
    // it, a paragraph at the start of SBOM.md would be drawn into the note.
    if (problems.isEmpty())
        return QStringLiteral("> SBOM integrity: SHA-1 verified for SBOM.md and SBOM.cdx.json.\n\n");
    return QStringLiteral("> **Warning:** SBOM integrity check failed. %1\n\n").arg(problems.join(QStringLiteral("; ")));
}

void DialogAbout::copyDiagnostics()
{
    // Nothing is copied, and no message appears, when there is no clipboard.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(diagnosticsText());
}
