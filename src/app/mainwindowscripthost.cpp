/*
 * Each request a script makes of the program is passed straight on to the part that handles it,
 * and no answer is remembered here. Both questions block in exec() until the user answers, and
 * count only a click on Yes as consent.
 */
#include "app/mainwindowscripthost.h"

#include "app/desktopservices.h"
#include "app/larklogpane.h"
#include "app/mainwindow.h"
#include "widgets/dialogmessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

void MainWindowScriptHost::appendLogLine(const QString &line)
{
    appendScriptLogLine(line);
}

QString MainWindowScriptHost::allowScriptsText(int activeScripts, const QString &filePath)
{
    // The text is markup, so the path is escaped before it goes in. It is also filled in last: a
    // folder named "%1" stays as it is instead of taking the count.
    return QCoreApplication::translate(
               "MainWindowScriptHost",
               "<b>This document contains %1 active script(s).</b><br><br>Scripts in this file can run "
               "automatically and have access to your data and (if enabled in Tools &gt; Options &gt; Scripting) "
               "can launch external programs.<br><br>Only open files from sources you trust.<br><br><i>File:</i> "
               "%2<br><br>Allow the scripts of this document to run?")
        .arg(activeScripts)
        .arg(DialogMessage::escaped(QDir::toNativeSeparators(filePath)));
}

bool MainWindowScriptHost::allowDocumentScripts(int activeScripts, const QString &filePath)
{
    // No is the answer of Enter, Escape and the title bar: nothing runs unless
    // the user says so.
    DialogMessage box(DialogMessage::Warning,
                      QCoreApplication::translate("MainWindowScriptHost", "Document contains scripts"),
                      allowScriptsText(activeScripts, filePath), DialogMessage::Yes | DialogMessage::No);
    box.setObjectName(QStringLiteral("AllowScriptsBox"));
    box.setDefaultButton(DialogMessage::No);
    box.exec();
    return box.clickedButton() == DialogMessage::Yes;
}

// Enter picks No here too, so a script's action needs a deliberate Yes.
bool MainWindowScriptHost::confirmScriptAction(const QString &title, const QString &text)
{
    DialogMessage box(DialogMessage::Question, title, text, DialogMessage::Yes | DialogMessage::No, m_window);
    box.setObjectName(QStringLiteral("ScriptActionBox"));
    box.setDefaultButton(DialogMessage::No);
    box.exec();
    return box.clickedButton() == DialogMessage::Yes;
}

bool MainWindowScriptHost::openLink(const QString &link)
{
    // Tolerant parsing mends small slips in a typed link, such as a space, which becomes %20.
    return openExternalUrl(QUrl(link, QUrl::TolerantMode));
}

bool MainWindowScriptHost::scriptProcessLaunchAllowed() const
{
    // Without a main window there is no option to consult, and the answer is no.
    return m_window && m_window->options().allowScriptProcessLaunch;
}
