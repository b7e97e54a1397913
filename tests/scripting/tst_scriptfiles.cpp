/*
 * Checks from Lua scripts how folders are made and listed, how variables are kept, and how values
 * are printed. Qt Test calls init() before and cleanup() after each test function and each of its
 * data rows, so every run starts with a new document, a new fake host and no scripts folder. The
 * tests send their scripts through evaluate() and mostly join several answers into one text, so
 * that a single comparison covers them all. Effects outside Lua are checked directly: on the disk,
 * in the host's recorded lines and in the document's metadata.
 */
#include "scriptfixture.h"

#include "scripting/luaruleengine.h"
#include "storage/larkdocumentaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// lfs, the session and file variables, and inspect.
class TestScriptFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installScriptApi(); }
    void init();
    void cleanup();

    void mkdir_data();
    void mkdir();
    void dir();
    void attributes();
    void sessionVariables();
    void fileVariables();
    void twoDocumentsKeepTheirOwnVariables();
    void inspect_data();
    void inspect();

private:
    // Runs the script in doc, or in m_doc if doc is null.
    QString evaluate(const QString &script, QString *error = nullptr, LarkDocument *doc = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeScriptHost> m_host;
    std::unique_ptr<LarkDocument> m_doc;
    QString m_path;
    QString m_scripts;
};

void TestScriptFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<FakeScriptHost>();
    m_doc = std::make_unique<LarkDocument>();
    m_path = m_dir->filePath(QStringLiteral("files.lkb"));
    QVERIFY(m_doc->createNew(m_path, QStringLiteral("en")));
    m_doc->scriptEngine.start();
    // This folder is where lfs.mkdir creates its folders. It lies outside m_dir, so the temporary
    // folder's own removal does not cover it; it is deleted here in case an earlier run left it
    // behind, and again in cleanup().
    m_scripts = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/scripts");
    QDir(m_scripts).removeRecursively();
}

// The document is released before m_dir, because its file lies in that folder and the folder is
// deleted along with m_dir.
void TestScriptFiles::cleanup()
{
    m_doc.reset();
    m_host.reset();
    m_dir.reset();
    QDir(m_scripts).removeRecursively();
}

QString TestScriptFiles::evaluate(const QString &script, QString *error, LarkDocument *doc)
{
    return evaluateText(doc ? *doc : *m_doc, script, error);
}

void TestScriptFiles::mkdir_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("prepare"); // "link out", "file f"
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("created"); // below the scripts folder
    // True for a path refused by the rules for names, which the host is told about. A failure of
    // the file system is returned to the script but not logged.
    QTest::addColumn<bool>("logged");

    // After C++ and Lua have both undone their escapes, the path is a\b\c. Backslashes act as
    // separators, missing parents are made too, and a second call on the existing folder succeeds
    // again.
    QTest::newRow("backslashes, twice") << "'a\\\\b\\\\c'" << "twice" << "true|nil" << "a/b/c" << false;
    QTest::newRow("dot") << "'a/./b'" << "" << "true|nil" << "a/b" << false;
    QTest::newRow("empty") << "''" << "" << "nil|invalid path length" << "" << true;
    QTest::newRow("too long") << "string.rep('a', 1025)" << "" << "nil|invalid path length" << "" << true;
    // The path has 200 + 1 + 200 = 401 characters and is accepted, while 1025 are refused. It is
    // split in two because file systems commonly limit a single name to 255 bytes.
    QTest::newRow("longest") << "string.rep('a', 200) .. '/' .. string.rep('b', 200)" << "" << "true|nil"
                             << QString(200, QLatin1Char('a')) + QLatin1Char('/') + QString(200, QLatin1Char('b'))
                             << false;
    // Lua strings may hold a zero byte. Treated as a C string, this path would end after the a,
    // and a folder other than the one asked for would be made.
    QTest::newRow("NUL") << "'a\\0b'" << "" << "nil|path contains NUL" << "" << true;
    QTest::newRow("UNC") << "'\\\\\\\\srv\\\\share'" << "" << "nil|UNC paths not permitted" << "" << true;
    // A drive letter is refused even without a slash after the colon, and on every platform.
    QTest::newRow("drive") << "'C:x'" << "" << "nil|absolute paths not permitted" << "" << true;
    QTest::newRow("absolute") << "'/tmp/x'" << "" << "nil|absolute paths not permitted" << "" << true;
    // The path would resolve to b, still inside the scripts folder, but a .. part is refused
    // wherever it leads.
    QTest::newRow("traversal") << "'a/../b'" << "" << "nil|path traversal (..) not permitted" << "" << true;
    // Nothing in the text of this path gives it away: out is a link to a folder elsewhere, so the
    // refusal depends on where the path really leads.
    QTest::newRow("through a link") << "'out/x'" << "link out" << "nil|path escapes scripts directory" << ""
                                    << true;
    QTest::newRow("below a file") << "'f/x'" << "file f" << "nil|failed to create directory" << "" << false;
}

void TestScriptFiles::mkdir()
{
    QFETCH(QString, argument);
    QFETCH(QString, prepare);
    QFETCH(QString, result);
    QFETCH(QString, created);
    QFETCH(bool, logged);

    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    // init() has removed the scripts folder, and the link or file prepared below needs it to
    // exist.
    QVERIFY(QDir().mkpath(m_scripts));
    if (prepare == QLatin1String("link out"))
        QVERIFY(QFile::link(outside, m_scripts + QStringLiteral("/out")));
    if (prepare == QLatin1String("file f")) {
        QFile file(m_scripts + QStringLiteral("/f"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString call = QStringLiteral("local a, b = lfs.mkdir(%1); return tostring(a) .. '|' .. tostring(b)")
                             .arg(argument);
    QString error;
    QCOMPARE(evaluate(call, &error), result);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (prepare == QLatin1String("twice"))
        QCOMPARE(evaluate(call), result);
    if (!created.isEmpty())
        QVERIFY(QFileInfo(m_scripts + QLatin1Char('/') + created).isDir());
    // Holds for all rows, but counts most for the link: a refusal reported after the folder had
    // already been made would show up here.
    QVERIFY(QDir(outside).isEmpty());
    // Takes the text after the bar, so "nil|path contains NUL" gives "path contains NUL", which
    // the host's line has to repeat. In rows that are not logged the host must have received
    // nothing at all.
    const QString reason = result.mid(result.indexOf(QLatin1Char('|')) + 1);
    QCOMPARE(m_host->lines, logged ? QStringList{QStringLiteral("lfs.mkdir blocked: ") + reason} : QStringList());
}

void TestScriptFiles::dir()
{
    const QString folder = m_dir->filePath(QStringLiteral("listing"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/empty")));
    for (const char *name : {"b.txt", "a.txt", ".hidden", "B"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString quoted = QLatin1Char('\'') + folder + QLatin1Char('\'');
    // Names come in byte order, so the capital B precedes a.txt. Folders are listed among the
    // files, and .hidden is left out.
    QCOMPARE(evaluate(QStringLiteral("local t = {} for name in lfs.dir(%1) do t[#t + 1] = name end "
                                     "return table.concat(t, ',')")
                          .arg(quoted)),
             QStringLiteral("B,a.txt,b.txt,empty"));
    // A count of 0 also shows that the entries . and .. are not handed to the script.
    QCOMPARE(evaluate(QStringLiteral("local n = 0 for name in lfs.dir(%1 .. '/empty') do n = n + 1 end return n")
                          .arg(quoted)),
             QStringLiteral("0"));
    // Left early, the iterator is simply collected.
    QCOMPARE(evaluate(QStringLiteral("for i = 1, 50 do for name in lfs.dir(%1) do break end end "
                                     "collectgarbage() return 'ok'")
                          .arg(quoted)),
             QStringLiteral("ok"));
    QString error;
    evaluate(QStringLiteral("lfs.dir('/nonexistent')"), &error);
    // Only the end is compared, since the message may begin with a position in the script. A
    // folder that cannot be opened raises an error, unlike lfs.attributes, which returns nil and a
    // message for a missing path.
    QVERIFY2(error.endsWith(QLatin1String("cannot open /nonexistent: No such directory")), qPrintable(error));
    evaluate(QStringLiteral("lfs.dir()"), &error);
    QVERIFY2(error.contains(QLatin1String("bad argument #1 to 'dir'")), qPrintable(error));
}

void TestScriptFiles::attributes()
{
    const QString folder = m_dir->filePath(QStringLiteral("real"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(folder, m_dir->filePath(QStringLiteral("linked"))));
    QFile file(m_dir->filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12345");
    // Closing writes out the buffered bytes; before that the size on disk might not yet be 5.
    file.close();
    const QString dir = QLatin1Char('\'') + m_dir->path() + QLatin1Char('\'');
    // The link is followed: linked reports the mode of its target, "directory", and not that it is
    // a link.
    QCOMPARE(evaluate(QStringLiteral("return lfs.attributes(%1 .. '/real').mode .. lfs.attributes(%1 .. "
                                     "'/linked').mode .. lfs.attributes(%1 .. '/file.txt').mode")
                          .arg(dir)),
             QStringLiteral("directorydirectoryfile"));
    // With a name as second argument the bare value comes back instead of a table, and the size is
    // a number, not text.
    QCOMPARE(evaluate(QStringLiteral("local s = lfs.attributes(%1 .. '/file.txt', 'size') return type(s) .. s")
                          .arg(dir)),
             QStringLiteral("number5"));
    // The times are seconds since 1970, and 1e9 falls in September 2001, so a file just written
    // must lie above it. An unknown attribute name gives nil without an error.
    QCOMPARE(evaluate(QStringLiteral("local a = lfs.attributes(%1 .. '/file.txt') "
                                     "return a.permissions .. tostring(a.modification > 1e9 and a.change > 0) "
                                     ".. tostring(lfs.attributes(%1, 'colour'))")
                          .arg(dir)),
             QStringLiteral("rwtruenil"));
    QCOMPARE(evaluate(QStringLiteral("local a, b = lfs.attributes(%1 .. '/missing') return tostring(a) .. '|' .. b")
                          .arg(dir)),
             QStringLiteral("nil|cannot obtain information from file"));
    QCOMPARE(evaluate(QStringLiteral("return tostring(lfs.exists(%1 .. '/file.txt')) .. tostring(lfs.isdir(%1 .. "
                                     "'/linked')) .. tostring(lfs.isfile(%1)) .. tostring(lfs.currentdir() == '%2')")
                          .arg(dir, QDir::currentPath())),
             QStringLiteral("truetruefalsetrue"));
}

void TestScriptFiles::sessionVariables()
{
    // The type is joined to the value because 3 and '3' look alike once concatenated; this pair of
    // checks shows that the type survives storage.
    QCOMPARE(evaluate(QStringLiteral("SetVar('n', 3); return type(GetVar('n')) .. GetVar('n')")),
             QStringLiteral("number3"));
    QCOMPARE(evaluate(QStringLiteral("SetVar('s', '3'); return type(GetVar('s')) .. GetVar('s')")),
             QStringLiteral("string3"));
    QCOMPARE(evaluate(QStringLiteral("SetVar('b', false); return type(get_var_value('b'))")), QStringLiteral("boolean"));
    // Leaving the value out stores an empty text, so the variable exists. Passing nil explicitly,
    // as done further down, removes it. The two calls must be told apart by the number of
    // arguments.
    QCOMPARE(evaluate(QStringLiteral("SetVar('e'); return tostring(HasVar('e')) .. '[' .. GetVar('e') .. ']'")),
             QStringLiteral("true[]"));
    // A table is not kept; the variable reads back as an empty text.
    QCOMPARE(evaluate(QStringLiteral("SetVar('t', {}); return '[' .. GetVar('t') .. ']'")), QStringLiteral("[]"));
    QCOMPARE(evaluate(QStringLiteral("SetVar('e', nil); return tostring(HasVar('e')) .. tostring(GetVar('e'))")),
             QStringLiteral("falsenil"));
    // Both spellings of the function write to the same store, and names that differ only in case
    // are separate variables.
    QCOMPARE(evaluate(QStringLiteral("set_var_value('A', 1); SetVar('a', 2); return GetVar('A') .. GetVar('a')")),
             QStringLiteral("12"));
    QString error;
    evaluate(QStringLiteral("GetVar()"), &error);
    QVERIFY2(error.contains(QLatin1String("bad argument #1 to 'GetVar'")), qPrintable(error));
}

void TestScriptFiles::fileVariables()
{
    evaluate(QStringLiteral("SetFileVar('A', 'x'); set_file_var('a', 5); SetFileVar('E', '')"));
    // A file variable is a metadata entry of the document, with "fvar:" put before its name.
    QCOMPARE(LarkDocumentAccess::db(*m_doc).getMetadata(QStringLiteral("fvar:A")), QStringLiteral("x"));
    // Reading an unknown variable gives an empty text, the same as reading E, which was stored
    // empty. HasFileVar is what tells them apart.
    QCOMPARE(evaluate(QStringLiteral("return GetFileVar('a') .. '[' .. GetFileVar('none') .. ']' .. "
                                     "tostring(HasFileVar('none')) .. tostring(HasFileVar('E'))")),
             QStringLiteral("5[]falsetrue"));
    // Written at once, not as an edit: there is nothing to undo.
    QVERIFY(!m_doc->undoAvailable);
    // Nothing is saved explicitly before closing, so finding the value after reopening shows that
    // the write had already reached the file.
    m_doc->close();
    QVERIFY(m_doc->open(m_path));
    QCOMPARE(evaluate(QStringLiteral("return GetFileVar('A')")), QStringLiteral("x"));

    // These entries are written past the script functions: one has the prefix in capitals, the
    // other has no prefix. delete_file_vars() must remove the first and leave the second.
    QVERIFY(LarkDocumentAccess::db(*m_doc).setMetadata(QStringLiteral("FVAR:b"), QStringLiteral("y")));
    QVERIFY(LarkDocumentAccess::db(*m_doc).setMetadata(QStringLiteral("other"), QStringLiteral("z")));
    // Only the exact name is deleted; A, which differs in case alone, has to stay.
    evaluate(QStringLiteral("DeleteFileVar('a')"));
    QCOMPARE(evaluate(QStringLiteral("return tostring(HasFileVar('a')) .. tostring(HasFileVar('A'))")),
             QStringLiteral("falsetrue"));
    evaluate(QStringLiteral("delete_file_vars()"));
    // isNull() is stricter than isEmpty(): an entry that was merely blanked, as E was stored,
    // would not pass for a deleted one.
    QVERIFY(LarkDocumentAccess::db(*m_doc).getMetadata(QStringLiteral("fvar:A")).isNull());
    QVERIFY(LarkDocumentAccess::db(*m_doc).getMetadata(QStringLiteral("FVAR:b")).isNull());
    QCOMPARE(LarkDocumentAccess::db(*m_doc).getMetadata(QStringLiteral("other")), QStringLiteral("z"));
}

void TestScriptFiles::twoDocumentsKeepTheirOwnVariables()
{
    // As a local object this document is gone when the function returns, before cleanup() deletes
    // the folder its file is in.
    LarkDocument other;
    QVERIFY(other.createNew(m_dir->filePath(QStringLiteral("other.lkb")), QStringLiteral("en")));
    other.scriptEngine.start();
    evaluate(QStringLiteral("SetVar('v', 'first')"));
    evaluate(QStringLiteral("SetVar('v', 'second')"), nullptr, &other);
    QCOMPARE(evaluate(QStringLiteral("return GetVar('v')")), QStringLiteral("first"));
    QCOMPARE(evaluate(QStringLiteral("return GetVar('v')"), nullptr, &other), QStringLiteral("second"));
}

void TestScriptFiles::inspect_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("nested sequence") << "inspect({1, 2, {a = 1}})" << "{\n  1,\n  2,\n  {\n    a = 1\n  }\n}";
    // Values at 1, 2 and so on are printed without keys. 0 is not part of that sequence, so its
    // key is shown, as a quoted text.
    QTest::newRow("key 0") << "inspect({[0] = 1})" << "{\n  [\"0\"] = 1\n}";
    QTest::newRow("key with a blank") << "inspect({['a b'] = true})" << "{\n  [\"a b\"] = true\n}";
    // Keys are sorted as texts, not as numbers: "10" comes before "9" because the character 1
    // sorts before 9.
    QTest::newRow("keys as texts") << "inspect({[10] = 'x', [9] = 'y', z = 1})"
                                   << "{\n  [\"10\"] = \"x\",\n  [\"9\"] = \"y\",\n  z = 1\n}";
    // The outer table uses up the one level allowed, so the table inside it shrinks to {...} while
    // the plain value 2 is still printed.
    QTest::newRow("depth 1") << "inspect({{1}, 2}, {depth = 1})" << "{\n  {...},\n  2\n}";
    // The second mention of a table is shortened even where there is no cycle. The same rule ends
    // the printing of a table that contains itself, as in the next row.
    QTest::newRow("met twice") << "local t = {1}; return inspect({t, t})" << "{\n  {\n    1\n  },\n  {...}\n}";
    QTest::newRow("inside itself") << "local t = {}; t.me = t; return inspect(t)" << "{\n  me = {...}\n}";
    // Lua sees a quote, one backslash and a real line break in the value; the output has to show
    // each of them escaped, with the break as backslash and n.
    QTest::newRow("escapes") << "inspect('a\"b\\\\c\\nd')" << "\"a\\\"b\\\\c\\nd\"";
    QTest::newRow("empty, nil, number") << "inspect({}) .. inspect(nil) .. inspect(2.5)" << "{}nil2.5";
}

void TestScriptFiles::inspect()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QString error;
    // Rows that begin with "local" are whole scripts with their own return. The others are bare
    // expressions, which would give no result without one.
    const QString script = value.startsWith(QLatin1String("local")) ? value : QStringLiteral("return ") + value;
    QCOMPARE(evaluate(script, &error), text);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Supplies a main() that needs no GUI. The class is declared in a .cpp file, so the moc file must
// be included here for its slots to be found.
QTEST_GUILESS_MAIN(TestScriptFiles)
#include "tst_scriptfiles.moc"
