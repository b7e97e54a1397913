#pragma once

#include <QByteArray>

class LarkModel;
class QString;
struct LarkRule;

// Which documents the user allowed to run their scripts. A yes is remembered
// per file, in the main settings file (group "TrustedScripts"), as the file's
// canonical path and a SHA-256 digest of its stored Lua rules: the file asks
// nothing while its rules stay as they were, and asks again once they change
// behind the program's back (another program, another copy of the file).
class ScriptTrust
{
public:
    // A rule that holds Lua code: not the two auto-assign codes, whose text
    // is a pattern or a rule line.
    static bool isLuaRule(const LarkRule &rule);
    // Enabled Lua rules, folder and global, whose script is not blank.
    static int activeScriptCount(const LarkModel &model);
    // Digest (hex) of every Lua rule, folder rules then global rules in list
    // order: folder, seq or id, name, script, trigger and enabled flag.
    static QByteArray rulesDigest(const LarkModel &model);

    // True when the user allowed the file at filePath with these rules.
    static bool isTrusted(const QString &filePath, const QByteArray &digest);
    // Remembers the file with its digest, replacing what it had; false when
    // the path is empty or the settings file cannot be written.
    static bool remember(const QString &filePath, const QByteArray &digest);
    // Forgets every file; false when the settings file cannot be written.
    static bool forgetAll();
};
