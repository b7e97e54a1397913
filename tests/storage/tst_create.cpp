/*
 * Checks what createNew puts in a new document: the rows in the file, the model loaded from them
 * and the folder names in each language, and that it refuses a path it can't use. Tests either
 * query the tables through the fixture's rows and dump, which give each row as text, or look at
 * doc.model(), and the two views differ because some stored folders are not loaded.
 * kEnglishGidOrder ties the tests together: the folders table, the outline order and the folder
 * name resources are all compared with it. Each test works in its own temporary directory, made by
 * init and dropped by cleanup.
 */
#include "documentfixture.h"

#include "storage/foldernames.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

namespace {

// A file that can't be opened gives a marker text rather than an empty array, so a lost file and
// an empty one compare as different. A dangling link gives the marker both before and after.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The map as sorted "gid=name" lines, so a failing comparison shows the entries.
QStringList entries(const QHash<int, QString> &map)
{
    QStringList out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        out << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    // QHash iterates in no fixed order, so the lines are sorted to make the comparison repeatable.
    // The sort is by text, not by number.
    out.sort();
    return out;
}

// Lists the direct children of a folder by following the raw links, so a wrong nex, par or sis
// shows up even where a set of gids would still match. An unknown parent gives an empty list.
QList<LarkGid> childFolders(const LarkModel &model, LarkGid parent)
{
    QList<LarkGid> children;
    const LarkFolder *p = model.folder(parent);
    // For a folder without children, nex leads out of its subtree: folder 26 has nex 27, but 27 is
    // a child of 2, so the parent check below turns g into 0 and the list stays empty.
    LarkGid g = p ? p->nex : 0;
    // The first child follows its parent in the chain; the others hang off
    // the sibling links.
    if (g && model.folder(g) && model.folder(g)->par != parent)
        g = 0;
    // The bound ends the walk if the sibling links form a loop; the overlong list then fails the
    // caller's comparison instead of hanging the test. It must stay above the real number of
    // children, 14 for the root.
    while (g && children.size() < 200) {
        children << g;
        g = model.folder(g)->sis;
    }
    return children;
}

// Gids of the default folders in the order of the name resources. The first 55, from 2 to 43, are
// also the outline order of the loaded tree; the last four, 5, 6, 7 and 9, are stored in the file
// but not loaded into the model. The highest is 136, which is why the next free gid is expected to
// be 137. A change to the default folders has to keep this split, since englishModel cuts the list
// at 55.
const QList<int> kEnglishGidOrder = {2,   13,  136, 116, 117, 118, 133, 119, 120, 121, 122, 123, 124, 125, 126,
                                     127, 128, 134, 129, 130, 131, 132, 16,  18,  22,  23,  24,  25,  26,  27,
                                     28,  29,  30,  31,  33,  4,   1,   11,  12,  15,  135, 34,  35,  36,  44,
                                     115, 19,  20,  37,  38,  39,  40,  41,  42,  43,  5,   6,   7,   9};

} // namespace

class TestCreate : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and again for each data row, so
    // tests can reuse names such as new.lkb without meeting each other's files.
    void init();
    void cleanup();

    void englishFileRows();
    void englishModel();
    void languages_data();
    void languages();
    void namesFileRules_data();
    void namesFileRules();
    void namesResources_data();
    void namesResources();
    void refusesTakenPath_data();
    void refusesTakenPath();
    void uncreatablePathLeavesNothing();
    void toDoStaysInTicklerAfterReopen();

private:
    // Valid only between init and cleanup, as m_dir is null outside them.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCreate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCreate::cleanup()
{
    // Destroying the QTemporaryDir deletes the directory with its contents. The documents are
    // locals of the test functions, so they are gone by then.
    m_dir.reset();
}

void TestCreate::englishFileRows()
{
    LarkDocument doc;
    QString error;
    QVERIFY(doc.createNew(path(QStringLiteral("new.lkb")), QStringLiteral("en"), &error));
    QVERIFY(error.isEmpty());

    // Both sides are turned into text and sorted the same way, so this compares which gids are
    // stored, whatever order the table returns them in. A missing, extra or repeated gid still
    // fails.
    QStringList gids;
    for (int gid : kEnglishGidOrder)
        gids << QString::number(gid);
    gids.sort();
    QStringList stored = rows(doc, QStringLiteral("SELECT CAST(gid AS TEXT) FROM folders"));
    // The rows helper puts text values in single quotes; this cuts one character from each end, so
    // '137' becomes 137.
    for (QString &s : stored)
        s = s.mid(1, s.size() - 2);
    stored.sort();
    QCOMPARE(stored, gids);

    // A new document holds one empty item at level 1. Its gid is 1, which is also the gid of a
    // folder, so a gid alone does not tell an item from a folder.
    QCOMPARE(rows(doc, QStringLiteral("SELECT gid,nex,prv,par,sis,lvl,text,done,format_flags,home_folder FROM items")),
             QStringList{QStringLiteral("1|0|0|0|0|1|''|0|0|0")});
    // One past the highest default folder gid, 136. englishModel checks that the first new item
    // really gets this number.
    QCOMPARE(rows(doc, QStringLiteral("SELECT CAST(value AS TEXT) FROM metadata WHERE key='next_gid'")),
             QStringList{QStringLiteral("'137'")});

    // Links of the stored tree: the chain runs 2 .. 43, siblings by parent.
    QCOMPARE(rows(doc, QStringLiteral("SELECT gid,nex,prv,par,sis,name,type,system FROM folders "
                                      "WHERE gid IN (2,13,26,43,115,132,5) ORDER BY gid")),
             (QStringList{QStringLiteral("2|13|0|0|0|'Larkspan Folders'|0|1"),
                          QStringLiteral("5|0|0|0|0|'Tickler Section (Click here to add To-Do's)'|0|1"),
                          QStringLiteral("13|136|2|2|27|'PhoneBook'|0|1"),
                          QStringLiteral("26|27|25|13|0|'Anniversary'|1|0"),
                          QStringLiteral("43|0|42|115|0|'Expense Date'|1|1"),
                          QStringLiteral("115|19|44|2|0|'New Columns'|0|1"),
                          QStringLiteral("132|16|131|13|16|'Country - Home'|3|1")}));
    // Selecting by a non-zero value checks both sides at once: folder 16 must have its value, and
    // no other folder may have one.
    QCOMPARE(rows(doc, QStringLiteral("SELECT gid,fmt FROM folders WHERE fmt != 0")),
             QStringList{QStringLiteral("16|21")});
    QCOMPARE(rows(doc, QStringLiteral("SELECT gid FROM folders WHERE show_in_tickler != 0")),
             QStringList{QStringLiteral("15")});

    QCOMPARE(rows(doc, QStringLiteral("SELECT folder_gid,seq,label FROM popup_choices ORDER BY folder_gid,seq")),
             (QStringList{QStringLiteral("23|0|'Business'"), QStringLiteral("23|1|'Personal'"),
                          QStringLiteral("23|2|'Other'"), QStringLiteral("40|0|'$50'"), QStringLiteral("40|1|'$75'"),
                          QStringLiteral("40|2|'$100'"), QStringLiteral("40|3|'$150'"),
                          QStringLiteral("41|0|'Travel and Ent.'"), QStringLiteral("41|1|'Transportation'"),
                          QStringLiteral("41|2|'Meals'"), QStringLiteral("41|3|'Postage'"),
                          QStringLiteral("44|0|'High'"), QStringLiteral("44|1|'Medium'"),
                          QStringLiteral("44|2|'Low'")}));
    // The folder list is one string, so its order counts. It is not the outline order: here 126
    // comes before 125, while the tree has them the other way round.
    QCOMPARE(rows(doc, QStringLiteral("SELECT id,name,folder_gids,is_active FROM phonebook_forms")),
             QStringList{QStringLiteral("0|'Standard Phone Form'|'136,116,117,123,124,126,125,127,18,118,133,119,"
                                        "120,121,122,128,134,129,130,131,132'|1")});
    // Calendar and PhoneBook point to label sets 2 and 1, checked below. Notebook's -1 matches no
    // set, as the set ids run from 0 to 3.
    QCOMPARE(rows(doc, QStringLiteral("SELECT id,name,seq,visible,outline_label_set_id,tab_color,bg_color,grid_color,"
                                      "label_bg_color,label_line_color,item_width_px FROM notepads ORDER BY id")),
             (QStringList{QStringLiteral("2|'Calendar'|0|1|2|'#ffff80'|''|''|''|''|0"),
                          QStringLiteral("3|'PhoneBook'|1|1|1|'#dbf4fd'|'#dbf4fd'|'#a5a5a5'|'#dbf4fd'|'#a5a5a5'|0"),
                          QStringLiteral("4|'Notebook'|2|1|-1|'#00ff00'|'#ffffe0'|''|''|''|0")}));
    // The document opens on its Notebook.
    QCOMPARE(rows(doc, QStringLiteral("SELECT key,value FROM metadata WHERE key LIKE 'LastActive%' ORDER BY key")),
             (QStringList{QStringLiteral("'LastActiveNotepadId'|'4'"),
                          QStringLiteral("'LastActiveNotepadName'|'Notebook'")}));
    // Only Calendar and PhoneBook are tied to a folder; notepad 4 must have no row here.
    QCOMPARE(rows(doc, QStringLiteral("SELECT pk,notepad_id,folder_gid FROM notepad_folders ORDER BY pk")),
             (QStringList{QStringLiteral("0|2|4"), QStringLiteral("1|3|13")}));
    QCOMPARE(rows(doc, QStringLiteral("SELECT id,name,seq,system FROM outline_label_sets ORDER BY id")),
             (QStringList{QStringLiteral("0|'Simple Numeric Labels'|0|0"), QStringLiteral("1|'PhoneBook'|1|1"),
                          QStringLiteral("2|'Calendar'|1|1"), QStringLiteral("3|'Tickler'|1|1")}));

    // Builds the 36 expected rows, nine levels for each of four sets, in the order of the query's
    // ORDER BY. Only set 0 has label text, a suffix and an indent: its id 3 gives 0|3|'Level
    // 4'|3|'1,2,3'|''|'.'|''|''|20|0, while set 2 with id 0 gives 2|0|'Level 1'|0, five empty
    // texts and two zeros.
    QStringList labels;
    for (int set = 0; set < 4; ++set) {
        for (int id = 0; id < 9; ++id) {
            labels << (set == 0 ? QStringLiteral("0|%1|'Level %2'|%1|'1,2,3'|''|'.'|''|''|20|0").arg(id).arg(id + 1)
                                : QStringLiteral("%3|%1|'Level %2'|%1|''|''|''|''|''|0|0").arg(id).arg(id + 1).arg(set));
        }
    }
    QCOMPARE(rows(doc, QStringLiteral("SELECT set_id,id,name,seq,label,prefix,suffix,text,font_style,indent_level,"
                                      "cumulative FROM outline_labels ORDER BY set_id,id")),
             labels);
    for (const char *empty : {"notepad_columns", "filters", "item_alarms", "named_alarms", "folder_rules",
                              "global_rules", "touch_ups", "bookmarks"})
        QCOMPARE(dump(doc, QString::fromLatin1(empty)), QStringList());
}

void TestCreate::englishModel()
{
    LarkDocument doc;
    QVERIFY(doc.createNew(path(QStringLiteral("new.lkb")), QStringLiteral("en")));
    const LarkModel &m = doc.model();
    QCOMPARE(m.rootFolderGid, LarkGid(2));
    QCOMPARE(m.firstItemGid, LarkGid(1));
    QCOMPARE(m.items.keys(), QList<LarkGid>{1});
    // These four are rows of the folders table, as englishFileRows checks, yet the model must not
    // know them.
    for (LarkGid unloaded : {5, 6, 7, 9})
        QVERIFY2(!m.folder(unloaded), qPrintable(QString::number(unloaded)));
    QList<LarkGid> expected;
    for (int gid : kEnglishGidOrder.mid(0, 55))
        expected << LarkGid(gid);
    QCOMPARE(m.foldersInOutlineOrder(), expected);
    QCOMPARE(childFolders(m, 2), (QList<LarkGid>{13, 27, 31, 4, 1, 11, 12, 15, 135, 34, 35, 36, 44, 115}));
    QCOMPARE(m.folder(16)->fmt, quint8(21));
    QCOMPARE(m.folder(41)->popupChoices,
             (QList<QString>{QStringLiteral("Travel and Ent."), QStringLiteral("Transportation"),
                             QStringLiteral("Meals"), QStringLiteral("Postage")}));
    QCOMPARE(m.activePhoneFormId, 0);
    QCOMPARE(m.ticklerFolderGids(), QList<LarkGid>{15});

    // The new item is made in a separate model object, so the document and its file are left as
    // they were.
    LarkModel edited = doc.model();
    QCOMPARE(edited.createSiblingItem(1, QStringLiteral("First note")), LarkGid(137));
}

void TestCreate::languages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rootName");
    QTest::addColumn<QString>("toDoName");
    QTest::addColumn<QString>("unlinkedName"); // folder 9, only in the file

    QTest::newRow("en") << "en" << "Larkspan Folders" << "To-Do's" << "OLE Objects";
    QTest::newRow("de") << "de" << "Larkspan-Ordner" << "Aufgaben" << "OLE-Objekte";
    QTest::newRow("es") << "es" << "Carpetas de Larkspan" << "Tareas pendientes" << "Objetos OLE";
    QTest::newRow("fr") << "fr" << "Dossiers Larkspan" << QString::fromUtf8("À faire") << "Objets OLE";
    QTest::newRow("pt") << "pt" << "Pastas do Larkspan" << "Tarefas" << "Objetos OLE";
    QTest::newRow("uk") << "uk" << QString::fromUtf8("Теки Larkspan") << QString::fromUtf8("Завдання")
                        << QString::fromUtf8("Об'єкти OLE");
    QTest::newRow("he") << "he" << QString::fromUtf8("תיקיות Larkspan") << QString::fromUtf8("משימות")
                        << QString::fromUtf8("אובייקטי OLE");
    // The codes are those used in the resource names, such as folders_cn.csv and folders_jp.csv,
    // not the ISO codes zh and ja.
    QTest::newRow("cn") << "cn" << QString::fromUtf8("Larkspan 文件夹") << QString::fromUtf8("待办事项")
                        << QString::fromUtf8("OLE 对象");
    QTest::newRow("jp") << "jp" << QString::fromUtf8("Larkspan フォルダー") << "ToDo"
                        << QString::fromUtf8("OLE オブジェクト");
    QTest::newRow("ko") << "ko" << QString::fromUtf8("Larkspan 폴더") << QString::fromUtf8("할 일")
                        << QString::fromUtf8("OLE 개체");
    // A code that has no names of its own must not make createNew fail; the document gets the
    // English names.
    QTest::newRow("unknown code") << "xx" << "Larkspan Folders" << "To-Do's" << "OLE Objects";
    QTest::newRow("empty code") << "" << "Larkspan Folders" << "To-Do's" << "OLE Objects";
    QTest::newRow("path-like code") << "../en" << "Larkspan Folders" << "To-Do's" << "OLE Objects";
}

void TestCreate::languages()
{
    QFETCH(QString, code);
    QFETCH(QString, rootName);
    QFETCH(QString, toDoName);
    QFETCH(QString, unlinkedName);

    // The English document serves as the reference: whatever the language, the other one must have
    // the same tree and differ only in folder names.
    LarkDocument english;
    QVERIFY(english.createNew(path(QStringLiteral("en.lkb")), QStringLiteral("en")));
    LarkDocument doc;
    QVERIFY(doc.createNew(path(QStringLiteral("lang.lkb")), code));

    QCOMPARE(doc.model().foldersInOutlineOrder(), english.model().foldersInOutlineOrder());
    QCOMPARE(doc.model().folder(2)->name, rootName);
    QCOMPARE(doc.model().folder(15)->name, toDoName);
    // Folder 9 is not in the model, so its name is read from the table. The quotes are added
    // plainly around the name, and the Ukrainian one has an apostrophe inside, so this relies on
    // rows not doubling it.
    QCOMPARE(rows(doc, QStringLiteral("SELECT name FROM folders WHERE gid=9")),
             QStringList{QLatin1Char('\'') + unlinkedName + QLatin1Char('\'')});
    // Every default folder is named, and types and places do not depend on the language.
    for (auto it = english.model().folders.constBegin(); it != english.model().folders.constEnd(); ++it) {
        // Covers the folders that are loaded; a missing one ends the test at the QVERIFY before f
        // is used.
        const LarkFolder *f = doc.model().folder(it.key());
        QVERIFY(f);
        QVERIFY2(!f->name.isEmpty(), qPrintable(QString::number(it.key())));
        QCOMPARE(f->type, it.value().type);
        QCOMPARE(f->par, it.value().par);
        QCOMPARE(f->system, it.value().system);
    }
    // Built-in choices and notepads keep their fixed texts.
    QCOMPARE(doc.model().folder(44)->popupChoices.first(), QStringLiteral("High"));
    QCOMPARE(rows(doc, QStringLiteral("SELECT name FROM notepads ORDER BY id")),
             (QStringList{QStringLiteral("'Calendar'"), QStringLiteral("'PhoneBook'"), QStringLiteral("'Notebook'")}));
}

void TestCreate::namesFileRules_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");

    // Only the first comma separates gid from name; later ones belong to the name.
    QTest::newRow("comma inside the name") << QByteArray("gid,name\r\n13,Phone, Book, Cards\r\n")
                                           << QStringList{"13=Phone, Book, Cards"};
    QTest::newRow("line without comma ignored") << QByteArray("gid,name\r\n13 PhoneBook\r\n14,Ok\r\n")
                                                << QStringList{"14=Ok"};
    QTest::newRow("line starting with comma ignored") << QByteArray("gid,name\r\n,PhoneBook\r\n") << QStringList{};
    QTest::newRow("gid not a number names 0") << QByteArray("gid,name\r\nabc,PhoneBook\r\n")
                                              << QStringList{"0=PhoneBook"};
    // 99999999999 is above the int limit of 2147483647, so the conversion fails and gives 0, the
    // same key as for a gid that is not a number.
    QTest::newRow("gid beyond int names 0") << QByteArray("gid,name\r\n99999999999,Big\r\n")
                                            << QStringList{"0=Big"};
    // The first line is dropped without being looked at, so a file lacking its header loses its
    // first folder, here 13.
    QTest::newRow("header skipped whatever it holds") << QByteArray("13,First\r\n14,Second\r\n")
                                                      << QStringList{"14=Second"};
    QTest::newRow("later line wins") << QByteArray("gid,name\r\n13,A\r\n13,B\r\n") << QStringList{"13=B"};
    QTest::newRow("trimmed at both ends") << QByteArray("gid,name\r\n  13,Phone Book \t\r\n")
                                          << QStringList{"13=Phone Book"};
    QTest::newRow("empty name kept") << QByteArray("gid,name\r\n13,\r\n") << QStringList{"13="};
    // The last line counts even without a line end.
    QTest::newRow("plain line feeds") << QByteArray("gid,name\n13,A\n14,B") << QStringList{"13=A", "14=B"};
    QTest::newRow("UTF-8 names") << QByteArray("gid,name\r\n13,\xd0\x9a\xd0\xbd\xd0\xb8\xd0\xb3\xd0\xb0\r\n")
                                 << QStringList{QString::fromUtf8("13=Книга")};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestCreate::namesFileRules()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);
    QCOMPARE(entries(parseFolderNames(text)), expected);
}

void TestCreate::namesResources_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"en", "de", "es", "fr", "pt", "uk", "he", "cn", "jp", "ko"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestCreate::namesResources()
{
    QFETCH(QString, code);
    QFile file(QStringLiteral(":/data/folders_%1.csv").arg(code));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QByteArray bytes = file.readAll();

    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode returns a lazy object, and the conversion to QString is what runs the decoder. Keep
    // the QString type here: with auto, hasError below would be asked before anything was decoded.
    const QString text = utf8.decode(bytes);
    QVERIFY2(!utf8.hasError(), "not valid UTF-8");
    QVERIFY(bytes.startsWith("gid,name\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));
    // With every CR LF pair removed, a line feed that is left stood alone. The replace changes
    // bytes itself, so this check has to come after the two above, which need the line ends.
    QVERIFY2(!bytes.replace("\r\n", "").contains('\n'), "a line ends without CR LF");

    // Same gids in the same order as the table of default folders.
    QList<int> gids;
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Starts at 1 to pass over the header. The empty part after the final CR LF has already been
    // dropped by SkipEmptyParts.
    for (qsizetype i = 1; i < lines.size(); ++i)
        gids << lines.at(i).section(QLatin1Char(','), 0, 0).toInt();
    QCOMPARE(gids, kEnglishGidOrder);
    const QHash<int, QString> names = parseFolderNames(text.toUtf8());
    // value gives an empty string for an unknown gid, so a missing name and a blank one both fail
    // here.
    for (int gid : kEnglishGidOrder)
        QVERIFY2(!names.value(gid).trimmed().isEmpty(), qPrintable(QString::number(gid)));
    // Catches a resource that is just a copy of the English one.
    if (code != QLatin1String("en"))
        QVERIFY(names.value(2) != QLatin1String("Larkspan Folders"));
}

void TestCreate::refusesTakenPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain file") << "plain";
    QTest::newRow("existing document") << "document";
    // Qt's exists functions follow links and report false for a link whose target is missing, so
    // this path looks free unless the link itself is examined.
    QTest::newRow("dangling link") << "link";
    QTest::newRow("folder") << "folder";
}

void TestCreate::refusesTakenPath()
{
    QFETCH(QString, kind);
    const QString p = path(QStringLiteral("taken.lkb"));
    if (kind == QLatin1String("plain")) {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("my notes, not a document");
    } else if (kind == QLatin1String("document")) {
        LarkDocument first;
        QVERIFY(first.createNew(p, QStringLiteral("de")));
        // The extra item makes this document differ from a fresh one, so replacing it with a new
        // default document would change the bytes. It goes out of scope before the bytes are read
        // below.
        QVERIFY(LarkDocumentAccess::db(first).insertItem(500, 0, 0, 0, 0, 1, QStringLiteral("keep me"), 0, 0, 0));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(path(QStringLiteral("nowhere/target.lkb")), p));
    } else {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.lkb")));
    }
    const QByteArray before = kind == QLatin1String("folder") ? QByteArray() : fileBytes(p);
    // QDir::System is needed for the listing to include a dangling link. Comparing the listing
    // before and after also shows any side file that the refused call left in the directory.
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    LarkDocument doc;
    QString error;
    QVERIFY(!doc.createNew(p, QStringLiteral("en"), &error));
    QVERIFY2(error.contains(QStringLiteral("already exists")), qPrintable(error));
    QVERIFY(!doc.isOpen());
    if (kind != QLatin1String("folder"))
        QCOMPARE(fileBytes(p), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), filesBefore);
}

void TestCreate::uncreatablePathLeavesNothing()
{
    LarkDocument doc;
    QString error;
    // Neither missing nor folder exists, and createNew is expected to fail rather than create
    // them.
    const QString p = path(QStringLiteral("missing/folder/new.lkb"));
    QVERIFY(!doc.createNew(p, QStringLiteral("en"), &error));
    QVERIFY2(error.contains(QStringLiteral("cannot be created")), qPrintable(error));
    QVERIFY(!doc.isOpen());
    QVERIFY(!QFileInfo::exists(p));
    // A failed call must not leave the default folders in the model of a document that is not
    // open.
    QVERIFY(doc.model().folders.isEmpty());
}

void TestCreate::toDoStaysInTicklerAfterReopen()
{
    // Created in French, so that finding folder 15 again can't depend on its English name. The
    // inner block destroys the first document before the file is opened again, so the values below
    // come from the file.
    const QString p = path(QStringLiteral("tickler.lkb"));
    {
        LarkDocument doc;
        QVERIFY(doc.createNew(p, QStringLiteral("fr")));
    }
    LarkDocument reopened;
    QString error;
    QVERIFY2(reopened.open(p, &error), qPrintable(error));
    QCOMPARE(reopened.model().ticklerFolderGids(), QList<LarkGid>{15});
    QCOMPARE(reopened.model().nextGid, LarkGid(137));
    QCOMPARE(reopened.model().folder(2)->name, QStringLiteral("Dossiers Larkspan"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCreate)
#include "tst_create.moc"
