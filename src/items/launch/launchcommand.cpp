#include "items/launch/launchcommand.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "settings/options.h"
#include "storage/larkdocument.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

const QString kLaunchString = QStringLiteral("launch-string");

const QRegularExpression &tokenPattern()
{
    static const QRegularExpression pattern(QStringLiteral("<([^>]+)>"));
    return pattern;
}

// One pass over the text: the launch string (when given) and every folder token
// with a value are put in; what was put in is not searched again. True when
// anything was.
bool expandTokens(QString &text, const QString *launchString, const LarkDocument *document, LarkGid item)
{
    bool changed = false;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch match = tokenPattern().match(text, from);
        if (!match.hasMatch())
            return changed;
        const QString name = match.captured(1);
        QString value;
        if (name.compare(kLaunchString, Qt::CaseInsensitive) == 0) {
            if (!launchString) {
                from = match.capturedEnd();
                continue;
            }
            value = *launchString;
        } else {
            value = folderValueText(document, item, name);
            if (value.isEmpty()) {
                from = match.capturedEnd();
                continue;
            }
        }
        text.replace(match.capturedStart(), match.capturedLength(), value);
        from = match.capturedStart() + value.size();
        changed = true;
    }
}

// The pieces of a command with the tokens put into each. A piece that was only
// tokens and came out empty goes, as it would from a command line.
LaunchCommand splitAndExpand(const QString &command, const QString *launchString, const LarkDocument *document,
                             LarkGid item)
{
    LaunchCommand result;
    const QStringList pieces = QProcess::splitCommand(command);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString piece = pieces.at(i);
        const bool changed = expandTokens(piece, launchString, document, item);
        if (i == 0) {
            result.program = piece;
            result.namedByDocument = changed;
        } else if (!piece.isEmpty() || !changed) {
            result.arguments.append(piece);
        }
    }
    return result;
}

LaunchCommand wholeTarget(const QString &target, bool namedByDocument)
{
    LaunchCommand result;
    result.whole = true;
    result.target = target.trimmed();
    result.namedByDocument = namedByDocument;
    return result;
}

// The command of a tool without a launch string, prefix or suffix, with the item's
// folder values put into its pieces (none without a document).
LaunchCommand commandWithoutLaunchString(const QString &command, const LarkDocument *document, LarkGid item)
{
    if (command.isEmpty())
        return LaunchCommand();
    // A path with blanks, as Add File to Menu stores it, is that file.
    if (!tokenPattern().match(command).hasMatch() && QFileInfo::exists(command))
        return wholeTarget(command, false);
    if (looksLikeUrl(command)) {
        QString address = command;
        const bool changed = expandTokens(address, nullptr, document, item);
        return wholeTarget(address, changed);
    }
    return splitAndExpand(command, nullptr, document, item);
}

} // namespace

QString LaunchCommand::text() const
{
    return whole ? target : launchDisplayText(program, arguments);
}

LaunchPlan LaunchCommand::plan() const
{
    return whole ? planTargetLaunch(target, namedByDocument)
                 : planProgramLaunch(program, arguments, namedByDocument);
}

LarkGid findFolderGidByName(const LarkModel &model, const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return 0;
    LarkGid found = 0;
    for (auto it = model.folders.cbegin(); it != model.folders.cend(); ++it)
        if ((found == 0 || it.key() < found) && it->name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            found = it.key();
    return found;
}

QString folderValueText(const LarkDocument *document, LarkGid item, const QString &folderName, LarkGid *folder)
{
    if (folder)
        *folder = 0;
    if (!document || item == 0)
        return QString();
    const LarkGid gid = findFolderGidByName(document->model(), folderName);
    if (folder)
        *folder = gid;
    if (gid == 0)
        return QString();
    const QVariant value = document->model().folderValue(item, gid);
    return value.isNull() ? QString() : value.toString();
}

void expandFolderTokens(QString &text, const LarkDocument *document, LarkGid item)
{
    expandTokens(text, nullptr, document, item);
}

LaunchCommand buildLaunchCommand(const LaunchEntry &tool, const LarkDocument *document, LarkGid item,
                                 bool fromDoubleClick, bool *ok)
{
    if (ok)
        *ok = false;
    const LarkNode *node = document && item != 0 ? document->model().item(item) : nullptr;
    if (!node || (fromDoubleClick && tool.dontLaunchOnDblClk))
        return LaunchCommand();
    LarkGid folder = 0;
    QString value = folderValueText(document, item, tool.folderName, &folder);
    const bool hasFolder = !tool.folderName.trimmed().isEmpty();
    // By double-click only tools with a folder launch, and only items with a value in it.
    if (fromDoubleClick && (!hasFolder || value.isEmpty()))
        return LaunchCommand();
    if ((hasFolder && folder == 0) || (!tool.availableAlways && value.isEmpty()))
        return LaunchCommand();
    const QString contains = tool.contains.trimmed();
    if (!contains.isEmpty() && !value.contains(contains, Qt::CaseInsensitive))
        return LaunchCommand();
    if (value.isEmpty())
        value = node->text.trimmed();
    const QString launchString = value.isEmpty() ? QString() : tool.prefix + value + tool.suffix;

    const QString command = tool.command.trimmed();
    LaunchCommand result;
    if (command.contains(QLatin1Char('<') + kLaunchString + QLatin1Char('>'), Qt::CaseInsensitive)) {
        const QStringList pieces = QProcess::splitCommand(command);
        if (pieces.size() <= 1) {
            // The launch string with what surrounds it is the whole target.
            QString target = pieces.value(0, command);
            expandTokens(target, &launchString, document, item);
            result = wholeTarget(target, true);
        } else {
            result = splitAndExpand(command, &launchString, document, item);
        }
    } else if (!tool.prefix.isEmpty() || !tool.suffix.isEmpty()) {
        // The tool's own text may name folders; the item's value is taken as
        // it is, so that a value cannot pull other values into the command.
        QString prefix = tool.prefix;
        QString suffix = tool.suffix;
        expandFolderTokens(prefix, document, item);
        expandFolderTokens(suffix, document, item);
        result = wholeTarget(prefix + value + suffix, true);
    } else {
        result = commandWithoutLaunchString(command, document, item);
    }
    if (result.isEmpty())
        return LaunchCommand();
    if (ok)
        *ok = true;
    return result;
}

LaunchCommand toolOwnCommand(const QString &command)
{
    return commandWithoutLaunchString(command.trimmed(), nullptr, 0);
}

bool looksLaunchable(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (QFileInfo::exists(text) || QFileInfo::exists(commandLineProgram(text)))
        return true;
    return isLaunchableUrl(text);
}
