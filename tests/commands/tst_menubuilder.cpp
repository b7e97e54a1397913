/*
 * Checks how rows of a menu table become menus, actions and the lookup tables of a MenuBuild. Most
 * tests write a few rows in place behind a shared header, parse them, build into a fresh QMenuBar
 * with drawn test icons, and read the result back by menu path or numeric command id. The last two
 * build from the language tables and the real icon sheets, which initTestCase has to load first.
 * The bar is declared ahead of the build result, because the result holds plain pointers to the
 * menus and actions made for that bar.
 */
#include "commands/iconsheets.h"
#include "commands/menubuilder.h"
#include "commands/menutable.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Rows may stop before Tooltip, as most here do. "MENU,File,,,,&File,,0,0" fills nine columns:
// type, path, three empty ones, the caption, no shortcut, DocAction 0 and Checkable 0.
const QString kHeader = QStringLiteral("Type,MenuPath,IDM,SpriteSheet,IconIdx,Caption,Shortcut,DocAction,Checkable,Tooltip\n");

// A stand-in for the icon sheets: sheet "s" has four cells, each a distinct pixmap.
QIcon fakeIcon(const QString &sheet, int index)
{
    // An unknown sheet, an empty sheet name or an index outside 0 to 3 gives a null icon, so a
    // test can tell "no icon" with isNull().
    if (sheet != QLatin1String("s") || index < 0 || index >= 4)
        return QIcon();
    QPixmap p(16, 16);
    // The red channel carries the cell index, so cell 2 is filled with (20, 100, 200) and a test
    // can prove which cell an action got.
    p.fill(QColor(10 * index, 100, 200));
    return QIcon(p);
}

// The texts keep their & markers, so expected lists must contain them too.
QStringList titles(const QMenuBar &bar)
{
    QStringList t;
    for (QAction *a : bar.actions())
        t.append(a->text());
    return t;
}

QStringList texts(const QMenu *menu)
{
    QStringList t;
    // Separators have no text worth comparing. The "---" mark lets one list check both the entries
    // and where the separators stand.
    for (QAction *a : menu->actions())
        t.append(a->isSeparator() ? QStringLiteral("---") : a->text());
    return t;
}

// A set leaves out the order of the commands, so two languages compare equal whenever they offer
// the same ids.
QSet<CommandId> commandIds(const MenuBuild &b)
{
    QSet<CommandId> ids;
    for (auto it = b.commandActions.cbegin(); it != b.commandActions.cend(); ++it)
        ids.insert(it.key());
    return ids;
}

// A table that cannot be read gives an empty MenuBuild, so the caller's own checks fail on missing
// entries. The icon callback captures sheets by reference; the callers pass m_sheets, which
// outlives the build.
MenuBuild buildShipped(QMenuBar *bar, const QString &lang, const IconSheets &sheets)
{
    MenuBuild b;
    const bool ok = MenuBuilder::buildFromFile(bar, menuTablePath(lang),
        [&sheets](const QString &s, int i) { return sheets.icon(s, i); }, &b);
    return ok ? b : MenuBuild();
}

} // namespace

// Qt Test runs the private slots as tests in the order of declaration. A slot ending in _data is
// no test of its own: it fills the rows for the slot of the same name, which then runs once for
// each row.
class TestMenuBuilder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void commandAction();
    void unknownCommandGivesPlainAction();
    void rowsNeedTheirMenuFirst_data();
    void rowsNeedTheirMenuFirst();
    void submenuHangsUnderItsParent();
    void anchorsStartHiddenAndTheLastWins();
    void specialRows();
    void documentSet();
    void registriesKeepTheLaterRow();
    void menuRoles_data();
    void menuRoles();
    void unparsableShortcutGivesNone();
    void missingTableLeavesBarEmpty();
    void clashingShortcutsAreFound();

    void englishMenuBar();
    void shippedTables_data();
    void shippedTables();

private:
    // Filled by initTestCase and read by the two tests that build the language tables; the others
    // draw their icons with fakeIcon.
    IconSheets m_sheets;
};

// Qt Test calls this once, before the first test function.
void TestMenuBuilder::initTestCase()
{
    m_sheets.load();
}

// Follows one full ACTION row into every place it should reach: the properties, text, key, icon,
// role, flags, registries and parent.
void TestMenuBuilder::commandAction()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,File,,,,&File,,0,0\n"
        + "ACTION,File,FI_NEW,s,2,New %APP% &Database...,Ctrl+N,0,0\n"), fakeIcon);
    QAction *a = b.commandActions.value(1001);
    QVERIFY(a);
    QCOMPARE(a->property("IDM").toInt(), 1001);
    QCOMPARE(a->property("IDM_NAME").toString(), QStringLiteral("FI_NEW"));
    // %APP% is replaced by the product name, while the & marker stays in the text for Qt to turn
    // into the access key.
    QCOMPARE(a->text(), QStringLiteral("New Larkspan &Database..."));
    QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // The row asks for cell 2 of sheet "s", which fakeIcon fills with red 10 * 2 = 20.
    QCOMPARE(a->icon().pixmap(16, 16).toImage().pixelColor(3, 3), QColor(20, 100, 200));
    // A new QAction starts with TextHeuristicRole, so the builder has to set NoRole itself;
    // otherwise macOS may move entries by their wording.
    QCOMPARE(a->menuRole(), QAction::NoRole);
    QVERIFY(!a->isCheckable());
    QVERIFY(!b.documentActions.contains(a));
    // The default key is kept apart from the action, so it can still be looked up by id when the
    // action's own shortcut differs.
    QCOMPARE(b.defaultShortcuts.value(1001), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(a->parent(), b.menu("File"));
}

// An ACTION row whose name has no id, or that has no name, still yields a visible entry. It
// carries no command, though, so it gets no key and stays out of the registries.
void TestMenuBuilder::unknownCommandGivesPlainAction()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,File,,,,&File,,0,0\n"
        + "ACTION,File,FI_NOSUCH,s,1,&Mystery,Ctrl+M,1,1,What is it\n"
        + "ACTION,File,,,,&Blank,,0,0\n"), fakeIcon);
    const QList<QAction *> actions = b.menu("File")->actions();
    QCOMPARE(actions.size(), 2);
    QAction *a = actions.first();
    QCOMPARE(a->text(), QStringLiteral("&Mystery"));
    QVERIFY(!a->icon().isNull());
    // property() returns an invalid QVariant for a name that was never set. Testing isValid()
    // tells a missing id from an id of 0.
    QVERIFY(!a->property("IDM").isValid());
    QVERIFY(!a->property("IDM_NAME").isValid());
    // The row asks for Ctrl+M, but a key is given only to an entry with a known command.
    QVERIFY(a->shortcut().isEmpty());
    // The flags still apply to a plain action.
    QVERIFY(a->isCheckable());
    QVERIFY(b.documentActions.contains(a));
    QCOMPARE(a->toolTip(), QStringLiteral("What is it"));
    QVERIFY(!actions.at(1)->property("IDM").isValid());
    QVERIFY(b.commandActions.isEmpty());
    QVERIFY(b.defaultShortcuts.isEmpty());
}

// Rows are taken in table order, and a row whose menu does not exist yet is dropped, not kept for
// later. The fileEntries column lists what the File menu must hold in the end.
void TestMenuBuilder::rowsNeedTheirMenuFirst_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("fileEntries");
    // FI_OPEN stands before the MENU row for File and is lost; FI_SAVE follows it and stays.
    QTest::newRow("action before its menu")
        << "ACTION,File,FI_OPEN,,,&Open,,0,0\nMENU,File,,,,&File,,0,0\nACTION,File,FI_SAVE,,,&Save,,0,0\n"
        << QStringList{"&Save"};
    // No menu has the path "Fiel", so Recent is never made. That takes its action with it, and
    // also Deep, whose parent is the dropped submenu.
    QTest::newRow("unknown parent drops the submenu and its rows")
        << "MENU,File,,,,&File,,0,0\nSUBMENU,Fiel/Recent,,,,&Recent,,0,0\nACTION,Fiel/Recent,FI_MRU_MANAGE,,,&Manage,,0,0\n"
           "SUBMENU,Fiel/Recent/Deep,,,,&Deep,,0,0\nACTION,File,FI_SAVE,,,&Save,,0,0\n"
        << QStringList{"&Save"};
    // "file" differs in case and "File " by a trailing space. Neither is folded or trimmed, so
    // both rows miss the menu.
    QTest::newRow("paths match exactly")
        << "MENU,File,,,,&File,,0,0\nACTION,file,FI_OPEN,,,&Open,,0,0\nACTION,File ,FI_SAVE,,,&Save,,0,0\n"
        << QStringList{"&Save"};
    // The SEPARATOR row is known and gives the "---", while BUTTON and the lower-case action leave
    // nothing behind.
    QTest::newRow("unknown type and lower-case type are ignored")
        << "MENU,File,,,,&File,,0,0\nBUTTON,File,FI_OPEN,,,&Open,,0,0\naction,File,FI_CLOSE,,,&Close,,0,0\n"
           "SEPARATOR,File,,,,,,0,0\nACTION,File,FI_SAVE,,,&Save,,0,0\n"
        << QStringList{"---", "&Save"};
}

void TestMenuBuilder::rowsNeedTheirMenuFirst()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, fileEntries);
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader + rows), fakeIcon);
    // A dropped row must not create a top menu of its own. QCOMPARE returns on failure, so texts()
    // below is not reached when the bar has no File entry.
    QCOMPARE(titles(bar), QStringList{"&File"});
    QCOMPARE(texts(b.menu("File")), fileEntries);
    QVERIFY(!b.menu("Fiel/Recent"));
}

void TestMenuBuilder::submenuHangsUnderItsParent()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,Edit,,,,&Edit,,0,0\n"
        + "SUBMENU,Edit/ExtendCopy,,s,3,Extend Cop&y,,1,0,More ways to copy\n"
        + "ACTION,Edit/ExtendCopy,ED_COPY,,,&Copy,,1,0\n"
        + "SUBMENU,Edit/Plain,,,,&Plain,,0,0\n"), fakeIcon);
    QMenu *edit = b.menu("Edit");
    QMenu *copy = b.menu("Edit/ExtendCopy");
    QVERIFY(edit && copy);
    // Triggered actions of a submenu travel up through its parent menu.
    QCOMPARE(copy->parentWidget(), edit);
    // Cell 3 is the last one fakeIcon draws. Plain names no sheet and so must end up without an
    // icon.
    QVERIFY(!copy->icon().isNull());
    QVERIFY(b.menu("Edit/Plain")->icon().isNull());
    // The one Tooltip column feeds both the tool tip and the status tip of the submenu's own
    // entry.
    QCOMPARE(copy->menuAction()->toolTip(), QStringLiteral("More ways to copy"));
    QCOMPARE(copy->menuAction()->statusTip(), QStringLiteral("More ways to copy"));
    // The spy listens on the outer menu, while the action belongs to the inner one. One trigger
    // must arrive here exactly once, which lets a handler connected to a top menu serve its
    // submenus.
    QSignalSpy spy(edit, &QMenu::triggered);
    b.commandActions.value(1153)->trigger();
    QCOMPARE(spy.size(), 1);
}

// A separator becomes an anchor through its Shortcut column: in
// "SEPARATOR,File/Recent,,,,,MRU,0,0" the word MRU is the seventh field, not the caption.
void TestMenuBuilder::anchorsStartHiddenAndTheLastWins()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,File,,,,&File,,0,0\n"
        + "SUBMENU,File/Recent,,,,Open &Recent,,0,0\n"
        + "SEPARATOR,File/Recent,,,,,MRU,0,0\n"
        + "SEPARATOR,File/Recent,,,,,,0,0\n"
        + "SEPARATOR,File/Recent,,,,,MRU,0,0\n"
        + "SEPARATOR,File,,,,,FAV,0,0\n"), fakeIcon);
    const QList<QAction *> recent = b.menu("File/Recent")->actions();
    QCOMPARE(recent.size(), 3);
    // Two rows say MRU, at positions 0 and 2, and the later one is the anchor. The earlier one
    // stays hidden all the same, while the plain separator between them is shown.
    QCOMPARE(b.recentAnchor, recent.at(2));
    QVERIFY(!recent.at(0)->isVisible());
    QVERIFY(recent.at(1)->isVisible());
    QVERIFY(!recent.at(2)->isVisible());
    QVERIFY(b.favoritesAnchor && b.favoritesAnchor->isSeparator() && !b.favoritesAnchor->isVisible());
}

// A SPECIAL row stores its name under the SPECIAL property and gets no command id. The row fills
// in a valid icon cell and Ctrl+W to show that both are ignored, while the flags and the tip still
// count.
void TestMenuBuilder::specialRows()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,Calendar,,,,&Calendar,,0,0\n"
        + "SPECIAL,Calendar,CAL_WEEK_SIDEBAR,s,1,Show &Week,Ctrl+W,1,1,Show the weekly busy bar sidebar.\n"), fakeIcon);
    // value(0) gives null on an empty list, so a missing action fails the next check instead of
    // crashing.
    QAction *a = b.menu("Calendar")->actions().value(0);
    QVERIFY(a);
    QCOMPARE(a->property("SPECIAL").toString(), QStringLiteral("CAL_WEEK_SIDEBAR"));
    QVERIFY(!a->property("IDM").isValid());
    QVERIFY(a->isCheckable());
    QVERIFY(a->icon().isNull());
    QVERIFY(a->shortcut().isEmpty());
    QVERIFY(b.documentActions.contains(a));
    QCOMPARE(a->statusTip(), QStringLiteral("Show the weekly busy bar sidebar."));
}

void TestMenuBuilder::documentSet()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,Tools,,,,&Tools,,1,1\n"
        + "SUBMENU,Tools/Filter,,,,Filter vie&w,,1,0\n"
        + "SUBMENU,Tools/Launch,,,,&Launch,,0,0\n"
        + "ACTION,Tools,TL_SORT,,,&Sort...,,1,0\n"
        + "ACTION,Tools,TL_OPTIONS,,,&Options...,,0,0\n"
        + "ACTION,View,VI_FOLDERWND,,,&Folder Window,,0,1\n"
        + "MENU,View,,,,&View,,0,0\n"
        + "ACTION,View,VI_FOLDERWND,,,&Folder Window,,0,1\n"), fakeIcon);
    QMenu *filter = b.menu("Tools/Filter");
    // The list keeps table order: the Filter submenu's entry first, then TL_SORT, which is 2502.
    // TL_OPTIONS and Launch have DocAction 0 and are left out.
    QCOMPARE(b.documentActions, (QList<QAction *>{filter->menuAction(), b.commandActions.value(2502)}));
    QCOMPARE(b.documentMenus, QList<QMenu *>{filter});
    // A MENU row never joins the set, whatever its flags say.
    QVERIFY(!b.documentActions.contains(b.menu("Tools")->menuAction()));
    QVERIFY(!b.menu("Tools")->menuAction()->isCheckable());
    // Filter is checkable although its Checkable column is 0; Launch, with both flags 0, is not.
    QVERIFY(filter->menuAction()->isCheckable());
    QVERIFY(!b.menu("Tools/Launch")->menuAction()->isCheckable());
    // The first VI_FOLDERWND row comes before its menu and is dropped, so the toggle has to come
    // from the second one. It starts out checked.
    QVERIFY(b.folderWindowToggle && b.folderWindowToggle->isChecked());
}

void TestMenuBuilder::registriesKeepTheLaterRow()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,Edit,,,,&Edit,,0,0\n"
        + "ACTION,Edit,ED_COPY,,,&Copy,Ctrl+C,1,0\n"
        + "SUBMENU,Edit/ExtendCopy,,,,Extend Cop&y,,1,0\n"
        + "ACTION,Edit/ExtendCopy,ED_COPY,,,C&opy,,1,0\n"
        + "ACTION,Edit,ED_PASTE,,,&Paste,Ctrl+V,1,0\n"
        + "ACTION,Edit,ED_PASTE,,,P&aste,Ctrl+Shift+P,1,0\n"), fakeIcon);
    QAction *later = b.commandActions.value(1153);
    QCOMPARE(later->text(), QStringLiteral("C&opy"));
    QCOMPARE(later->parent(), b.menu("Edit/ExtendCopy"));
    // Both rows dispatch the same command; only a non-empty shortcut becomes the default.
    QCOMPARE(b.menu("Edit")->actions().first()->property("IDM").toInt(), 1153);
    // The action and the default key of one id can come from different rows. The later ED_COPY row
    // has no shortcut, so Ctrl+C from the first one remains; both ED_PASTE rows have one, so the
    // later key replaces Ctrl+V.
    QCOMPARE(b.defaultShortcuts.value(1153), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(b.defaultShortcuts.value(1154), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
}

// On macOS a role moves an entry into the application menu. The role must follow from the command
// name alone, so the last three rows pair ordinary commands with captions that look like About,
// Quit and Settings.
void TestMenuBuilder::menuRoles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("role");
    QTest::newRow("exit") << "FI_EXIT" << "E&xit" << int(QAction::QuitRole);
    QTest::newRow("about") << "HLP_ABOUT" << "&About %APP%..." << int(QAction::AboutRole);
    QTest::newRow("options") << "TL_OPTIONS" << "&Options..." << int(QAction::PreferencesRole);
    // Captions that Qt's heuristic would move stay where the table puts them.
    QTest::newRow("about-like caption") << "HLP_CONTENTS" << "About" << int(QAction::NoRole);
    QTest::newRow("quit-like caption") << "FI_CLOSE" << "Quit" << int(QAction::NoRole);
    QTest::newRow("settings-like caption") << "CAL_OPTIONS" << "Settings..." << int(QAction::NoRole);
}

void TestMenuBuilder::menuRoles()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, role);
    QMenuBar bar;
    // The caption goes into the row unquoted, so a test caption must not contain a comma.
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,M,,,,&M,,0,0\nACTION,M," + name + ",,," + caption + ",,0,0\n"), fakeIcon);
    QAction *a = b.commandActions.value(commandIdByName(name));
    QVERIFY(a);
    QCOMPARE(int(a->menuRole()), role);
}

// "Ctrl+1..9" names a range and not a single key. The entry is still built, without a shortcut,
// and its id is absent from defaultShortcuts, not stored there with an empty value.
void TestMenuBuilder::unparsableShortcutGivesNone()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,Item,,,,&Item,,0,0\n"
        + "ACTION,Item,IT_SHOWLEVELS,,,Show &Levels,Ctrl+1..9,1,0\n"
        + "ACTION,Item,IT_MOVEUP,,,Move &Up,Alt+Up,1,0\n"
        + "ACTION,Item,IT_ADD,,,&Add Item,Ctrl+Return,1,0\n"), fakeIcon);
    QVERIFY(b.commandActions.value(1307)->shortcut().isEmpty());
    QVERIFY(!b.defaultShortcuts.contains(1307));
    QCOMPARE(b.commandActions.value(1312)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Up));
    QCOMPARE(b.commandActions.value(1301)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
}

void TestMenuBuilder::missingTableLeavesBarEmpty()
{
    QMenuBar bar;
    MenuBuild b;
    // The expected warning has to be announced before the call and must match word for word; Qt
    // Test also fails the test if it never arrives.
    QTest::ignoreMessage(QtWarningMsg, "MainWindow::createMenus: cannot open :/data/menu_none.csv");
    QVERIFY(!MenuBuilder::buildFromFile(&bar, QStringLiteral(":/data/menu_none.csv"), fakeIcon, &b));
    QVERIFY(bar.actions().isEmpty());
    QVERIFY(b.menus.isEmpty() && b.commandActions.isEmpty());
}

// Ctrl+Shift+D stands on two commands and gives one pair. F4 also stands twice, but the second row
// has no command and therefore gets no key, so it does not count.
void TestMenuBuilder::clashingShortcutsAreFound()
{
    QMenuBar bar;
    const MenuBuild b = MenuBuilder::build(&bar, parseMenuTable(kHeader
        + "MENU,Item,,,,&Item,,0,0\n"
        + "ACTION,Item,IT_MARKDONE,,,Mark &Done,Ctrl+Shift+D,1,0\n"
        + "MENU,Calendar,,,,&Calendar,,0,0\n"
        + "ACTION,Calendar,CAL_NLP_DATE,,,&Type a Date...,Ctrl+Shift+D,1,0\n"
        + "ACTION,Calendar,CAL_NAV_GOTO,,,&Go to Date...,F4,1,0\n"
        + "ACTION,Calendar,,,,Plain,F4,1,0\n"), fakeIcon);
    const auto clashes = MenuBuilder::conflictingShortcuts(b);
    QCOMPARE(clashes.size(), 1);
    // Compared as a set, so the test does not depend on which of the two actions comes first in
    // the pair.
    const QSet<QString> names{clashes.first().first->property("IDM_NAME").toString(),
                              clashes.first().second->property("IDM_NAME").toString()};
    QCOMPARE(names, (QSet<QString>{"IT_MARKDONE", "CAL_NLP_DATE"}));
}

void TestMenuBuilder::englishMenuBar()
{
    QMenuBar bar;
    const MenuBuild b = buildShipped(&bar, QStringLiteral("en"), m_sheets);
    QCOMPARE(titles(bar), (QStringList{"&File", "&Edit", "&View", "&Item", "F&ormat", "Ma&gic", "&Tools",
                                       "Col&umn", "&Calendar", "&Phone", "&Window", "&Help"}));
    QAction *fiNew = b.commandActions.value(1001);
    QVERIFY(fiNew);
    QCOMPARE(fiNew->text(), QStringLiteral("New Larkspan &Database..."));
    QCOMPARE(fiNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(fiNew->parent(), b.menu("File/New"));
    QCOMPARE(b.commandActions.value(1600)->text(), QStringLiteral("&About Larkspan..."));
    QCOMPARE(texts(b.menu("File/Recent")).first(), QStringLiteral("---"));
    QCOMPARE(b.recentAnchor, b.menu("File/Recent")->actions().first());
    QCOMPARE(b.favoritesAnchor, b.menu("File/Favorites")->actions().first());
    // Copy and Paste stand twice; the registry holds the Extend entries, while the key
    // shows on the Edit menu's own entry, so that no two actions share it.
    for (int id : {1153, 1154}) {
        QAction *kept = b.commandActions.value(id);
        QCOMPARE(kept->parent(), b.menu(id == 1153 ? "Edit/ExtendCopy" : "Edit/ExtendPaste"));
        QVERIFY(kept->shortcut().isEmpty());
        // These positions count every action of the Edit menu, separators included, so inserting a
        // row above Copy or Paste in the table shifts them.
        QAction *first = b.menu("Edit")->actions().at(id == 1153 ? 3 : 4);
        QCOMPARE(first->property("IDM").toInt(), id);
        QCOMPARE(first->shortcut(), b.defaultShortcuts.value(id));
    }
    QCOMPARE(b.defaultShortcuts.value(1153), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(b.defaultShortcuts.value(1154), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(b.defaultShortcuts.value(1317), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    QCOMPARE(b.defaultShortcuts.value(9083), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    QVERIFY(b.calendarToggle && b.calendarToggle->isCheckable());
    QVERIFY(b.phoneBookToggle && b.phoneBookToggle->isCheckable());
    QVERIFY(b.folderWindowToggle && b.folderWindowToggle->isChecked());
    QVERIFY(b.commandActions.value(9110)->isCheckable());
    // 9110 is checkable but does not wait for a document: the two flags are independent of each
    // other.
    QVERIFY(!b.documentActions.contains(b.commandActions.value(9110)));
    QVERIFY(b.documentActions.contains(b.commandActions.value(1006)));
    // Icons: named cells appear, -1 rows have none, the sidebar choices carry none yet.
    QVERIFY(!fiNew->icon().isNull());
    QVERIFY(b.menu("View/Notepads")->icon().isNull());
    QVERIFY(b.commandActions.value(9090)->icon().isNull());
    QVERIFY(!b.menu("File/Recent")->icon().isNull());
    // The sidebar choices.
    QStringList specials;
    // An entry without the property would add an empty string, so the comparison also shows that
    // nothing else stands in this submenu.
    for (QAction *a : b.menu("Calendar/Sidebar")->actions())
        specials.append(a->property("SPECIAL").toString());
    QCOMPARE(specials, (QStringList{"CAL_NO_SIDEBAR", "CAL_DAY_SIDEBAR", "CAL_MONTH_SIDEBAR",
                                    "CAL_WEEK_SIDEBAR", "CAL_THREE_MONTHS"}));
}

void TestMenuBuilder::shippedTables_data()
{
    QTest::addColumn<QString>("lang");
    // Ids listed here are taken out of the English set before comparing. The list is empty for
    // each language.
    QTest::addColumn<QList<int>>("absent");
    // Every translated table offers every command of the English one.
    for (const QString &lang : menuTableLanguages())
        QTest::newRow(qPrintable(lang)) << lang << QList<int>();
}

void TestMenuBuilder::shippedTables()
{
    QFETCH(QString, lang);
    QFETCH(QList<int>, absent);
    QMenuBar english;
    // The English build is the yardstick for every row. It gets a bar of its own, so the two
    // builds do not mix.
    const MenuBuild en = buildShipped(&english, QStringLiteral("en"), m_sheets);
    QMenuBar bar;
    const MenuBuild b = buildShipped(&bar, lang, m_sheets);

    QCOMPARE(bar.actions().size(), 12);
    QSet<CommandId> expected = commandIds(en);
    for (int id : absent)
        expected.remove(id);
    QCOMPARE(commandIds(b), expected);
    QCOMPARE(b.menus.size(), en.menus.size());
    QVERIFY(b.recentAnchor && b.favoritesAnchor);
    QVERIFY(MenuBuilder::conflictingShortcuts(b).isEmpty());

    // The rows are read a second time because the builder is lenient: an unknown command, for one,
    // just turns into a plain action and would not show up as an error in the build.
    QFile file(menuTablePath(lang));
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (const MenuTableRow &row : parseMenuTable(&file)) {
        const QString where = QStringLiteral("%1 line %2").arg(lang).arg(row.line);
        QVERIFY2(!row.caption.isEmpty() || row.type == QLatin1String("SEPARATOR"), qPrintable(where));
        // An empty IDM is allowed and gives a plain entry; a name that is present must resolve to
        // an id.
        if (row.type == QLatin1String("ACTION") && !row.idm.isEmpty())
            QVERIFY2(commandIdByName(row.idm) > 0, qPrintable(where + " " + row.idm));
        // A negative index means no icon and is skipped. Any other must lie within the real sheet,
        // as a sheet of 4 cells ends at index 3.
        if (!row.spriteSheet.isEmpty() && row.iconIndex >= 0)
            QVERIFY2(row.iconIndex < m_sheets.iconCount(row.spriteSheet), qPrintable(where));
    }
    // Every language offers the same default keys.
    for (auto it = b.defaultShortcuts.cbegin(); it != b.defaultShortcuts.cend(); ++it)
        QCOMPARE(it.value(), en.defaultShortcuts.value(it.key()));
    // A translation changes the words only: every command checks and waits for a
    // document as it does in English.
    for (auto it = en.commandActions.cbegin(); it != en.commandActions.cend(); ++it) {
        QAction *own = b.commandActions.value(it.key());
        QVERIFY(own);
        QCOMPARE(own->isCheckable(), it.value()->isCheckable());
        QCOMPARE(b.documentActions.contains(own), en.documentActions.contains(it.value()));
    }
    QVERIFY(b.commandActions.value(1600)->text().contains(QLatin1String("Larkspan")));
}

// Menus, icons and pixmaps need a full QApplication, which this macro creates. The moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMenuBuilder)
#include "tst_menubuilder.moc"
