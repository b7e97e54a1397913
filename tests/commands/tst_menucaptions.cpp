/*
 * Checks the wording and the access keys of the menu tables on the parsed rows alone, without
 * building a menu. English captions are compared with a fixed list, and the other languages are
 * compared with the English table, both for the commands they offer and for key clashes. Small
 * handwritten captions and tables test the helpers that find keys and report problems, so the
 * result for the real tables can be relied on. The English rows serve as the baseline throughout;
 * tests that run once per data row keep them in a function-local static where they are needed
 * repeatedly.
 */
#include "commands/menukeys.h"
#include "commands/menutable.h"

#include <QFile>
#include <QTest>

namespace {

// Reads the table of one language into rows. A file that cannot be opened gives an empty list and
// no message, so a test has to check for rows itself where an empty table would otherwise pass.
QList<MenuTableRow> table(const QString &language)
{
    QFile file(menuTablePath(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseMenuTable(&file);
}

// Puts each problem on its own line. No problems give an empty string, which is how
// problemsAreFound expects a table without complaints.
QString problemList(const QList<MenuKeyProblem> &problems)
{
    QStringList lines;
    for (const MenuKeyProblem &p : problems)
        lines.append(p.text());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The class has no members, so its tests share nothing through it and can be run singly. Each test
// slot has a _data partner that supplies its rows, by command, by language or by example.
class TestMenuCaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void englishCaptionsAreTheQuotedOnes_data();
    void englishCaptionsAreTheQuotedOnes();
    void everyTableTranslatesEveryCommand_data();
    void everyTableTranslatesEveryCommand();
    void accessKeys_data();
    void accessKeys();
    void keysReachEveryEntry_data();
    void keysReachEveryEntry();
    void problemsAreFound_data();
    void problemsAreFound();
};

// Captions are written as they stand in the table file, with & before the access key and %APP% for
// the product name. The command doubles as the row's tag, so a failure names the entry at once.
// Whoever changes an English caption, even just its marker or its dots, has to change it here as
// well.
void TestMenuCaptions::englishCaptionsAreTheQuotedOnes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    // %APP% is not a literal part of the shown caption; the test swaps it for the product name
    // before comparing.
    QTest::newRow("FI_NEW") << "FI_NEW" << QStringLiteral("New %APP% &Database...");
    QTest::newRow("FI_OPEN") << "FI_OPEN" << QStringLiteral("&Open...");
    QTest::newRow("FI_SAVE") << "FI_SAVE" << QStringLiteral("&Save");
    QTest::newRow("FI_SAVEAS") << "FI_SAVEAS" << QStringLiteral("Save &As...");
    QTest::newRow("FI_CLOSE") << "FI_CLOSE" << QStringLiteral("&Close");
    QTest::newRow("FI_PROPERTIES") << "FI_PROPERTIES" << QStringLiteral("Propert&ies...");
    QTest::newRow("FI_FAV_ADD") << "FI_FAV_ADD" << QStringLiteral("&Add Current File");
    QTest::newRow("FI_FAV_MANAGE") << "FI_FAV_MANAGE" << QStringLiteral("&Manage Favorites...");
    QTest::newRow("FI_MRU_MANAGE") << "FI_MRU_MANAGE" << QStringLiteral("&Manage...");
    QTest::newRow("FI_TEMPLATES") << "FI_TEMPLATES" << QStringLiteral("&Manage Templates...");
    QTest::newRow("FI_OPENBACKUPFOLDER") << "FI_OPENBACKUPFOLDER" << QStringLiteral("Open &Backup Folder");
    QTest::newRow("FI_IMPORT_ECCO") << "FI_IMPORT_ECCO" << QStringLiteral("&Import from Ecco Pro...");
    QTest::newRow("FI_SYNCCOPY") << "FI_SYNCCOPY" << QStringLiteral("Create Synchronized &Copy...");
    QTest::newRow("FI_SYNCEXPORT") << "FI_SYNCEXPORT" << QStringLiteral("&Export Changes...");
    QTest::newRow("FI_SYNCIMPORT") << "FI_SYNCIMPORT" << QStringLiteral("&Import Changes...");
    QTest::newRow("FI_DBIMPORT") << "FI_DBIMPORT" << QStringLiteral("&Import...");
    QTest::newRow("FI_DBEXPORT") << "FI_DBEXPORT" << QStringLiteral("&Export...");
    QTest::newRow("FI_DBARCHIVE") << "FI_DBARCHIVE" << QStringLiteral("Archi&ve...");
    QTest::newRow("FI_DBCOMPACT") << "FI_DBCOMPACT" << QStringLiteral("&Compact...");
    QTest::newRow("FI_DBSCRAMBLE") << "FI_DBSCRAMBLE" << QStringLiteral("&Scramble...");
    QTest::newRow("FI_DBTEST") << "FI_DBTEST" << QStringLiteral("&Test...");
    QTest::newRow("FI_DBRECOVER") << "FI_DBRECOVER" << QStringLiteral("&Recover...");
    QTest::newRow("FI_EXPORT_OPML") << "FI_EXPORT_OPML" << QStringLiteral("Export &OPML (.opml)...");
    QTest::newRow("FI_IMPORT_OPML") << "FI_IMPORT_OPML" << QStringLiteral("Import O&PML (.opml)...");
    QTest::newRow("FI_EXPORT_ICAL") << "FI_EXPORT_ICAL" << QStringLiteral("Export &iCalendar (.ics)...");
    QTest::newRow("FI_EXPORT_MD") << "FI_EXPORT_MD" << QStringLiteral("Export &Markdown (.md)...");
    QTest::newRow("FI_PRINT") << "FI_PRINT" << QStringLiteral("&Print...");
    QTest::newRow("FI_PAGESETUPS") << "FI_PAGESETUPS" << QStringLiteral("Manage Pa&ge Sizes...");
    QTest::newRow("FI_SENDMAIL") << "FI_SENDMAIL" << QStringLiteral("&Email...");
    QTest::newRow("ED_UNDO") << "ED_UNDO" << QStringLiteral("&Undo");
    // ED_CUT takes t and ED_COPY takes c. The case "a clash the English menu lacks" below depends
    // on these two letters being different.
    QTest::newRow("ED_CUT") << "ED_CUT" << QStringLiteral("Cu&t");
    QTest::newRow("ED_COPY") << "ED_COPY" << QStringLiteral("&Copy");
    QTest::newRow("ED_PASTE") << "ED_PASTE" << QStringLiteral("&Paste");
    QTest::newRow("ED_COPY_NOSUBITEM") << "ED_COPY_NOSUBITEM" << QStringLiteral("&Selected Items Only");
    // ED_PASTE_COLS has the very same caption. That is no conflict for this test, which finds rows
    // by command and never by text.
    QTest::newRow("ED_COPY_COLS") << "ED_COPY_COLS" << QStringLiteral("With &Column");
    QTest::newRow("ED_COPY_FLDVAL") << "ED_COPY_FLDVAL" << QStringLiteral("With &Folder Value");
    QTest::newRow("ED_COPY_CSV") << "ED_COPY_CSV" << QStringLiteral("CS&V With Folder Value");
    QTest::newRow("ED_COPY_RTF") << "ED_COPY_RTF" << QStringLiteral("&RTF Text");
    // The three copy entries ending in "To File" mark i, l and e of the same word in turn, so they
    // differ in key although their endings read alike.
    QTest::newRow("ED_COPY_RTF_FILE") << "ED_COPY_RTF_FILE" << QStringLiteral("RTF Text To F&ile");
    QTest::newRow("ED_COPY_HTML") << "ED_COPY_HTML" << QStringLiteral("&HTML Text");
    QTest::newRow("ED_COPY_HTML_FILE") << "ED_COPY_HTML_FILE" << QStringLiteral("HTML Text To Fi&le");
    QTest::newRow("ED_COPY_MD") << "ED_COPY_MD" << QStringLiteral("&Markdown Text");
    QTest::newRow("ED_COPY_MD_FILE") << "ED_COPY_MD_FILE" << QStringLiteral("Markdown Text To Fil&e");
    QTest::newRow("ED_PASTE_BLOCK") << "ED_PASTE_BLOCK" << QStringLiteral("One &Item Block");
    QTest::newRow("ED_PASTE_COLS") << "ED_PASTE_COLS" << QStringLiteral("With &Column");
    QTest::newRow("ED_PASTE_RTF") << "ED_PASTE_RTF" << QStringLiteral("&RTF Text");
    QTest::newRow("ED_PASTE_RTF_OUTLINE") << "ED_PASTE_RTF_OUTLINE" << QStringLiteral("RTF Text With &Outline");
    QTest::newRow("ED_PASTE_MD") << "ED_PASTE_MD" << QStringLiteral("&Markdown Text");
    QTest::newRow("ED_PASTE_MD_OUTLINE") << "ED_PASTE_MD_OUTLINE" << QStringLiteral("Markdown Text With Outlin&e");
    QTest::newRow("ED_PASTE_OPML") << "ED_PASTE_OPML" << QStringLiteral("&OPML Outline");
    QTest::newRow("ED_PASTE_OPML_OUTLINE") << "ED_PASTE_OPML_OUTLINE" << QStringLiteral("OPML With &Hierarchy");
    QTest::newRow("ED_DELETE") << "ED_DELETE" << QStringLiteral("&Delete Items");
    QTest::newRow("ED_REMOVEFLDR") << "ED_REMOVEFLDR" << QStringLiteral("Remo&ve Folders");
    QTest::newRow("ED_FIND") << "ED_FIND" << QStringLiteral("&Find...");
    QTest::newRow("ED_FINDREPLACE") << "ED_FINDREPLACE" << QStringLiteral("Find/&Replace...");
    QTest::newRow("ED_FINDNEXT") << "ED_FINDNEXT" << QStringLiteral("Find &Next");
    QTest::newRow("ED_INS_DATESTAMP") << "ED_INS_DATESTAMP" << QStringLiteral("Insert Date &Stamp");
    QTest::newRow("ED_INS_DATESTAMP_FMT") << "ED_INS_DATESTAMP_FMT" << QStringLiteral("Date Stamp &Format...");
    QTest::newRow("ED_INS_CHARMAP") << "ED_INS_CHARMAP" << QStringLiteral("&Character Map...");
    QTest::newRow("VI_NPAD_NEW") << "VI_NPAD_NEW" << QStringLiteral("N&ew Notepad...");
    QTest::newRow("VI_NPAD_MANAGE") << "VI_NPAD_MANAGE" << QStringLiteral("&Manage...");
    QTest::newRow("VI_NPAD_COPY") << "VI_NPAD_COPY" << QStringLiteral("&Copy Notepad...");
    QTest::newRow("VI_CHOOSEFLD") << "VI_CHOOSEFLD" << QStringLiteral("Choose Notepad Fo&lders...");
    QTest::newRow("VI_NPTAB_BOT") << "VI_NPTAB_BOT" << QStringLiteral("&Bottom");
    QTest::newRow("VI_NPTAB_TOP") << "VI_NPTAB_TOP" << QStringLiteral("&Top");
    QTest::newRow("VI_NPTAB_SIDE") << "VI_NPTAB_SIDE" << QStringLiteral("&Sides");
    QTest::newRow("VI_FOLDERWND") << "VI_FOLDERWND" << QStringLiteral("&Folder Window");
    QTest::newRow("VI_READONLY") << "VI_READONLY" << QStringLiteral("Set Read-Onl&y");
    QTest::newRow("BK_NAME_FILE") << "BK_NAME_FILE" << QStringLiteral("Change File Boo&kmark Name");
    QTest::newRow("BK_NAME_GLOBAL") << "BK_NAME_GLOBAL" << QStringLiteral("Change Global Bookmark Na&me");
    QTest::newRow("IT_ADD") << "IT_ADD" << QStringLiteral("Add &Item");
    QTest::newRow("IT_ADDRIGHT") << "IT_ADDRIGHT" << QStringLiteral("Add Item &Right");
    QTest::newRow("IT_ADDLEFT") << "IT_ADDLEFT" << QStringLiteral("Add Item &Left");
    QTest::newRow("IT_SPLIT") << "IT_SPLIT" << QStringLiteral("&Split Item");
    QTest::newRow("IT_JOIN") << "IT_JOIN" << QStringLiteral("&Join Items");
    QTest::newRow("IT_INFO") << "IT_INFO" << QStringLiteral("Show Item In&fo...");
    QTest::newRow("IT_SHOWLEVELS") << "IT_SHOWLEVELS" << QStringLiteral("Sho&w Levels...");
    // This caption and the next three carry no & at all. The comparison is exact, so giving one of
    // them an access key in the table fails here too.
    QTest::newRow("IT_HIDE") << "IT_HIDE" << QStringLiteral("Hide");
    QTest::newRow("IT_EXPAND") << "IT_EXPAND" << QStringLiteral("Expand");
    QTest::newRow("IT_ALLSUBS") << "IT_ALLSUBS" << QStringLiteral("All Subs");
    QTest::newRow("IT_1LEVEL") << "IT_1LEVEL" << QStringLiteral("1 Level Only");
    QTest::newRow("IT_MOVEUP") << "IT_MOVEUP" << QStringLiteral("&Up");
    QTest::newRow("IT_MOVEDOWN") << "IT_MOVEDOWN" << QStringLiteral("&Down");
    QTest::newRow("IT_MOVELEFT") << "IT_MOVELEFT" << QStringLiteral("&Left");
    QTest::newRow("IT_MOVERIGHT") << "IT_MOVERIGHT" << QStringLiteral("&Right");
    QTest::newRow("IT_MARKDONE") << "IT_MARKDONE" << QStringLiteral("Mark as &Done");
    // IT_LOCK and IT_MARK both use k. The case "a clash the English menu has" below relies on this
    // shared letter; moving one marker would make that case report a problem.
    QTest::newRow("IT_LOCK") << "IT_LOCK" << QStringLiteral("Loc&k/Unlock Item");
    QTest::newRow("IT_MARK") << "IT_MARK" << QStringLiteral("Mar&k/Unmark");
    QTest::newRow("IT_GATHER") << "IT_GATHER" << QStringLiteral("&Gather Marked");
    QTest::newRow("IT_UNMARKALL") << "IT_UNMARKALL" << QStringLiteral("&Unmark All");
    QTest::newRow("IT_SELECT_ALL_ITEM") << "IT_SELECT_ALL_ITEM" << QStringLiteral("Select All Items of &Current Folder");
    QTest::newRow("IT_SELECT_ALL_SIBLING") << "IT_SELECT_ALL_SIBLING" << QStringLiteral("Select All &Sibling");
    QTest::newRow("IT_SELECT_ALL_CHILDREN") << "IT_SELECT_ALL_CHILDREN" << QStringLiteral("Select All &Children");
    QTest::newRow("IT_SELECT_ALL_NOT_FILTERED") << "IT_SELECT_ALL_NOT_FILTERED" << QStringLiteral("Select All Items Not &Filtered");
    QTest::newRow("IT_SELECT_STICKY") << "IT_SELECT_STICKY" << QStringLiteral("Stick &Select");
    QTest::newRow("IT_SELECT_VISIBLE") << "IT_SELECT_VISIBLE" << QStringLiteral("Select &All Items");
    QTest::newRow("IT_SELECT_SAME_LEVEL") << "IT_SELECT_SAME_LEVEL" << QStringLiteral("Select Same &Level Item");
    QTest::newRow("IT_SELECT_BIGGER_LEVEL") << "IT_SELECT_BIGGER_LEVEL" << QStringLiteral("Select &Bigger Level Item");
    QTest::newRow("IT_SELECT_SMALLER_LEVEL") << "IT_SELECT_SMALLER_LEVEL" << QStringLiteral("Select S&maller Level Item");
    // The full stop at the end belongs to the caption and is compared with the rest.
    QTest::newRow("IT_SELECT_INVERT") << "IT_SELECT_INVERT" << QStringLiteral("Invert Item Selection.");
    QTest::newRow("IT_HOIST") << "IT_HOIST" << QStringLiteral("&Set Hoist");
    QTest::newRow("IT_UNHOIST") << "IT_UNHOIST" << QStringLiteral("Turn Hoist &Off");
    QTest::newRow("IT_REHOIST") << "IT_REHOIST" << QStringLiteral("Turn Hoist O&n");
    QTest::newRow("IT_HOISTUP") << "IT_HOISTUP" << QStringLiteral("Hoist &Up One Level");
    QTest::newRow("FO_CHARACTER") << "FO_CHARACTER" << QStringLiteral("Characte&r...");
    QTest::newRow("FO_PLAIN") << "FO_PLAIN" << QStringLiteral("&Plain");
    QTest::newRow("FO_BOLD") << "FO_BOLD" << QStringLiteral("&Bold");
    QTest::newRow("FO_ITALIC") << "FO_ITALIC" << QStringLiteral("&Italic");
    QTest::newRow("FO_UNDERLINE") << "FO_UNDERLINE" << QStringLiteral("&Underline");
    QTest::newRow("FO_STRIKETHROUGH") << "FO_STRIKETHROUGH" << QStringLiteral("Stri&kethrough");
    QTest::newRow("FO_SUPERSCRIPT") << "FO_SUPERSCRIPT" << QStringLiteral("Supe&rscript");
    QTest::newRow("FO_SUBSCRIPT") << "FO_SUBSCRIPT" << QStringLiteral("Subs&cript");
    QTest::newRow("FO_LABEL_NEW") << "FO_LABEL_NEW" << QStringLiteral("&New...");
    QTest::newRow("FO_LABEL_MGR") << "FO_LABEL_MGR" << QStringLiteral("&Manage...");
    QTest::newRow("FO_OUTLINESTYLE") << "FO_OUTLINESTYLE" << QStringLiteral("&Outline Styles...");
    QTest::newRow("FO_RESTARTSEQ") << "FO_RESTARTSEQ" << QStringLiteral("&Restart Sequence");
    // A doubled && stands for one visible ampersand and sets no key. Here the key is k, from the
    // single & before it.
    QTest::newRow("FO_SKIPLABEL") << "FO_SKIPLABEL" << QStringLiteral("S&kip Label && Icon");
    QTest::newRow("FO_SHOWLABELS") << "FO_SHOWLABELS" << QStringLiteral("&Show Labels");
    QTest::newRow("FO_TOUCHUP_NEW") << "FO_TOUCHUP_NEW" << QStringLiteral("&New Touch Up...");
    QTest::newRow("FO_TOUCHUP_MGR") << "FO_TOUCHUP_MGR" << QStringLiteral("&Manage Touch Ups...");
    QTest::newRow("TL_EVAL_EXPR") << "TL_EVAL_EXPR" << QStringLiteral("&Data Viewer...");
    QTest::newRow("TL_GLOBAL_RULES") << "TL_GLOBAL_RULES" << QStringLiteral("Script &Workspace...");
    QTest::newRow("TL_SCRIPT_LOG") << "TL_SCRIPT_LOG" << QStringLiteral("Script &Log");
    QTest::newRow("TL_CUSTOMIZE_MENU") << "TL_CUSTOMIZE_MENU" << QStringLiteral("Customi&ze Menu...");
    QTest::newRow("MG_CROSSTAB") << "MG_CROSSTAB" << QStringLiteral("Cross &Tab...");
    QTest::newRow("MG_SPELL_NOTEPAD") << "MG_SPELL_NOTEPAD" << QStringLiteral("Spellcheck &Current Notepad...");
    QTest::newRow("MG_SPELL_ALL") << "MG_SPELL_ALL" << QStringLiteral("Spellcheck &All Notepads...");
    QTest::newRow("MG_USAGE") << "MG_USAGE" << QStringLiteral("&Usage...");
    QTest::newRow("TL_API_GOOGLE_KEY") << "TL_API_GOOGLE_KEY" << QStringLiteral("&OAuth Logins...");
    QTest::newRow("TL_SORT") << "TL_SORT" << QStringLiteral("&Sort view...");
    QTest::newRow("TL_SORT_SUB_UP") << "TL_SORT_SUB_UP" << QStringLiteral("Sort &Up");
    QTest::newRow("TL_SORT_SUB_DOWN") << "TL_SORT_SUB_DOWN" << QStringLiteral("Sort &Down");
    QTest::newRow("TL_FILTER_NEW") << "TL_FILTER_NEW" << QStringLiteral("&New...");
    QTest::newRow("TL_FILTER_MGR") << "TL_FILTER_MGR" << QStringLiteral("&Manage...");
    QTest::newRow("TL_FILTER_IGN") << "TL_FILTER_IGN" << QStringLiteral("&Ignore Filter");
    QTest::newRow("TL_SUM") << "TL_SUM" << QStringLiteral("S&um...");
    QTest::newRow("TL_TOOLBAR") << "TL_TOOLBAR" << QStringLiteral("Tool&bar...");
    QTest::newRow("TL_LAUNCH_ITEM") << "TL_LAUNCH_ITEM" << QStringLiteral("Add File as &Item...");
    QTest::newRow("TL_LAUNCH_MENU") << "TL_LAUNCH_MENU" << QStringLiteral("Add File to &Menu...");
    QTest::newRow("TL_LAUNCH_MGRMENU") << "TL_LAUNCH_MGRMENU" << QStringLiteral("Manage Launch Men&u...");
    QTest::newRow("TL_LAUNCH_CUR") << "TL_LAUNCH_CUR" << QStringLiteral("Launch &Current Item");
    QTest::newRow("TL_ALARM_NEW") << "TL_ALARM_NEW" << QStringLiteral("Create New Alarm...");
    QTest::newRow("TL_ALARM_REV") << "TL_ALARM_REV" << QStringLiteral("Review Alarms...");
    QTest::newRow("TL_ALARM_MGR") << "TL_ALARM_MGR" << QStringLiteral("Manage Named &Alarms...");
    QTest::newRow("TL_MOVEDATES") << "TL_MOVEDATES" << QStringLiteral("Mov&e Items' Dates...");
    // The escaped pair comes before the real marker, so the key is x. accessKeys_data uses the
    // same caption to test exactly this.
    QTest::newRow("TL_TIMEX") << "TL_TIMEX" << QStringLiteral("Time && E&xpenses...");
    QTest::newRow("TL_TIMELOGGER") << "TL_TIMELOGGER" << QStringLiteral("Time Lo&gger...");
    QTest::newRow("TL_PHONETIMELOG") << "TL_PHONETIMELOG" << QStringLiteral("P&hone / Time Log...");
    QTest::newRow("TL_FORM_NEW") << "TL_FORM_NEW" << QStringLiteral("&New Form...");
    QTest::newRow("TL_FORM_MGR") << "TL_FORM_MGR" << QStringLiteral("&Manage Forms...");
    QTest::newRow("CO_SHOWCOLS") << "CO_SHOWCOLS" << QStringLiteral("&Show Columns");
    QTest::newRow("CO_INS_EXIST") << "CO_INS_EXIST" << QStringLiteral("Existing &Column or Folder...");
    QTest::newRow("CO_INS_TEXT") << "CO_INS_TEXT" << QStringLiteral("New &Text...");
    QTest::newRow("CO_INS_NUMBER") << "CO_INS_NUMBER" << QStringLiteral("New &Number...");
    QTest::newRow("CO_INS_CHECK") << "CO_INS_CHECK" << QStringLiteral("New Check&Mark...");
    QTest::newRow("CO_INS_DATE") << "CO_INS_DATE" << QStringLiteral("New &Date...");
    QTest::newRow("CO_INS_POPUP") << "CO_INS_POPUP" << QStringLiteral("New &Pop-Up List...");
    QTest::newRow("CO_INS_REL") << "CO_INS_REL" << QStringLiteral("New &Lookup...");
    QTest::newRow("CO_INS_GANTT") << "CO_INS_GANTT" << QStringLiteral("New &Gantt...");
    QTest::newRow("CO_DELETE") << "CO_DELETE" << QStringLiteral("&Remove Column");
    QTest::newRow("CO_MOVECOL") << "CO_MOVECOL" << QStringLiteral("Mo&ve Column...");
    QTest::newRow("CO_PROPERTIES") << "CO_PROPERTIES" << QStringLiteral("&Properties...");
    QTest::newRow("CO_MERGE") << "CO_MERGE" << QStringLiteral("&Transfer Column Values...");
    QTest::newRow("CO_SHOWHOME") << "CO_SHOWHOME" << QStringLiteral("Sh&ow Home Folder");
    QTest::newRow("CAL_ALARM") << "CAL_ALARM" << QStringLiteral("Time &Date Alarm...");
    QTest::newRow("CAL_TICKLER_TOP") << "CAL_TICKLER_TOP" << QStringLiteral("Show Tic&kler Section on Top");
    QTest::newRow("CAL_USE_PHONE") << "CAL_USE_PHONE" << QStringLiteral("Use with Phone&Book");
    QTest::newRow("CAL_ADD_OUTLINE") << "CAL_ADD_OUTLINE" << QStringLiteral("Add &Outline Note");
    QTest::newRow("CAL_SHOW_RECURRING") << "CAL_SHOW_RECURRING" << QStringLiteral("See A&ll Recurring Notes");
    QTest::newRow("CAL_CUSTOM_HOL") << "CAL_CUSTOM_HOL" << QStringLiteral("Custom &Holidays...");
    QTest::newRow("CAL_SYNC") << "CAL_SYNC" << QStringLiteral("S&ync with Google Calendar...");
    QTest::newRow("PHN_ADD_OUTLINE") << "PHN_ADD_OUTLINE" << QStringLiteral("&Add Outline Note");
    QTest::newRow("PHN_FORM_ON_RIGHT") << "PHN_FORM_ON_RIGHT" << QStringLiteral("Show Form at &Right");
    QTest::newRow("PHN_FORM_RIGHT") << "PHN_FORM_RIGHT" << QStringLiteral("Show &Full Columns");
    QTest::newRow("PHN_HIDE_FORM") << "PHN_HIDE_FORM" << QStringLiteral("&Hide Form");
    QTest::newRow("PHN_USE_CALENDAR") << "PHN_USE_CALENDAR" << QStringLiteral("Use with &Calendar");
    QTest::newRow("PHN_SHOW_ALL") << "PHN_SHOW_ALL" << QStringLiteral("&Show All Names");
    QTest::newRow("PHN_NEW_NAME") << "PHN_NEW_NAME" << QStringLiteral("&New Name...");
    QTest::newRow("PHN_DIAL") << "PHN_DIAL" << QStringLiteral("Dia&l Phone...");
    QTest::newRow("PHN_FORM_NEW") << "PHN_FORM_NEW" << QStringLiteral("&New Form...");
    QTest::newRow("PHN_FORM_MANAGE") << "PHN_FORM_MANAGE" << QStringLiteral("&Manage Forms...");
    QTest::newRow("HLP_ABOUT") << "HLP_ABOUT" << QStringLiteral("&About %APP%...");
    QTest::newRow("HLP_SHORTCUTS") << "HLP_SHORTCUTS" << QStringLiteral("&Keyboard Shortcuts...");
    QTest::newRow("HLP_OPEN_LOGS") << "HLP_OPEN_LOGS" << QStringLiteral("Open &Logs Folder");
    QTest::newRow("HLP_REPORT_ISSUE") << "HLP_REPORT_ISSUE" << QStringLiteral("&Report Issue...");
}

// Looks a command up among the English ACTION rows and compares every caption found with the
// expected one.
void TestMenuCaptions::englishCaptionsAreTheQuotedOnes()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    // Qt Test calls this function once for each data row. The static keeps the table from being
    // read and parsed again each time.
    static const QList<MenuTableRow> rows = table(QStringLiteral("en"));
    QStringList found;
    // A command may stand in more than one menu, as ED_COPY does, so the search goes on after the
    // first hit and all of its rows must read the same.
    for (const MenuTableRow &row : rows)
        if (row.type == QLatin1String("ACTION") && row.idm == command)
            found.append(row.caption);
    // Without this check a command missing from the table would pass, since the loop below would
    // have nothing to compare.
    QVERIFY2(!found.isEmpty(), qPrintable(command));
    // The table replaces the product name on reading.
    const QString expected = QString(caption).replace(QLatin1String("%APP%"), QLatin1String("Larkspan"));
    for (const QString &c : std::as_const(found))
        QCOMPARE(c, expected);
}

// English is left out because comparing it with itself would prove nothing.
void TestMenuCaptions::everyTableTranslatesEveryCommand_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &lang : menuTableLanguages())
        if (lang != QLatin1String("en"))
            QTest::newRow(qPrintable(lang)) << lang;
}

void TestMenuCaptions::everyTableTranslatesEveryCommand()
{
    // A translated table offers the English commands in the same menus.
    QFETCH(QString, language);
    // Reduces a table to one line per command, made of its menu path and name, such as
    // "Edit/ExtendCopy ED_COPY". The path is part of the line, so a command that moved to another
    // menu counts as a difference.
    const auto commands = [](const QList<MenuTableRow> &rows) {
        QStringList ids;
        // MENU, SUBMENU and SEPARATOR rows are passed over. An ACTION row without a name still
        // adds its path, so the number of such entries in each menu has to agree as well.
        for (const MenuTableRow &row : rows)
            if (row.type == QLatin1String("ACTION") || row.type == QLatin1String("SPECIAL"))
                ids.append(row.menuPath + QLatin1Char(' ') + row.idm);
        // Sorting lets a translation order its entries differently. Duplicates stay in the list,
        // so a command that English offers twice must be there twice.
        ids.sort();
        return ids;
    };
    QCOMPARE(commands(table(language)), commands(table(QStringLiteral("en"))));
}

// Gives a caption, the access key expected from it in lower case, with an empty string for none,
// and the text left once the markers are resolved.
void TestMenuCaptions::accessKeys_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("first letter") << "&File" << "f" << "File";
    QTest::newRow("inside") << "Col&umn" << "u" << "Column";
    // The first & is followed by another one, so the pair is read as a plain ampersand and the
    // search goes on to the x.
    QTest::newRow("escaped ampersand first") << "Time && E&xpenses..." << "x" << "Time & Expenses...";
    QTest::newRow("only an escaped ampersand") << "S && P" << "" << "S & P";
    QTest::newRow("none") << "1 Level Only" << "" << "1 Level Only";
    // Brackets around the key are ordinary text: just the marker goes, and "(F)" remains in the
    // result.
    QTest::newRow("bracketed key") << QString::fromUtf8("文件(&F)") << "f" << QString::fromUtf8("文件(F)");
    // The key is folded to lower case so that W and w count as the same one, while the visible
    // text keeps its capital.
    QTest::newRow("upper case is the same key") << "Sho&W" << "w" << "ShoW";
    // A marker with no character after it yields no key, and it is dropped from the text.
    QTest::newRow("trailing marker") << "End&" << "" << "End";
}

void TestMenuCaptions::accessKeys()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    QFETCH(QString, text);
    // A caption without a key gives a null QChar.
    const QChar k = menuAccessKey(caption);
    // The null case is mapped by hand because QString(QChar()) is a string of length one holding a
    // null character, which would not equal the empty string in the data.
    QCOMPARE(k.isNull() ? QString() : QString(k), key);
    QCOMPARE(menuCaptionText(caption), text);
}

// English is included here, unlike in everyTableTranslatesEveryCommand_data, since its own table
// also has to come through without problems.
void TestMenuCaptions::keysReachEveryEntry_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &lang : menuTableLanguages())
        QTest::newRow(qPrintable(lang)) << lang;
}

// Runs the key check on each real table. The English rows go in as the second argument because a
// clash inside a menu is judged by whether English has it too.
void TestMenuCaptions::keysReachEveryEntry()
{
    QFETCH(QString, language);
    static const QList<MenuTableRow> english = table(QStringLiteral("en"));
    const QList<MenuTableRow> rows = table(language);
    // An unreadable table arrives as an empty list, which has no problems to report and would
    // otherwise pass.
    QVERIFY(!rows.isEmpty());
    const QList<MenuKeyProblem> problems = menuKeyProblems(rows, english);
    // The failure message lists every problem found, one a line, so a translator can mend the
    // whole table in one go.
    QVERIFY2(problems.isEmpty(), qPrintable(problemList(problems)));
}

// Each row is a tiny table, with the exact report expected for it. The problems are judged against
// the real English table, so some of these cases depend on the letters used there.
void TestMenuCaptions::problemsAreFound_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("expected"); // the problems' texts, one a line
    // This header has no Tooltip column; the parser accepts a table without it.
    const QString header = QStringLiteral("Type,MenuPath,IDM,SpriteSheet,IconIdx,Caption,Shortcut,DocAction,Checkable\n");
    // Both captions mark D, so the bar has the key d twice. The report names the menus by their
    // paths, File and Edit, and not by their translated captions.
    QTest::newRow("two top menus on one letter")
        << header + "MENU,File,,,,&Datei,,0,0\nMENU,Edit,,,,&Datensatz,,0,0\n"
        << "menu bar: File and Edit share the key d";
    // "&Aus" and "&Ab" both give a. In English the same commands use t and c, so the translation
    // has introduced the clash and it is reported.
    QTest::newRow("a clash the English menu lacks")
        << header + "MENU,Edit,,,,&Edit,,0,0\nACTION,Edit,ED_CUT,,,&Aus,,1,0\nACTION,Edit,ED_COPY,,,&Ab,,1,0\n"
        << "Edit: ED_CUT and ED_COPY share the key a, which the English menu keeps apart";
    // Both captions give s, but the English entries already share k. The translation is no worse
    // than its model, so nothing is reported.
    QTest::newRow("a clash the English menu has")
        << header + "MENU,Item,,,,&Item,,0,0\nACTION,Item,IT_LOCK,,,&Sperren,,1,0\nACTION,Item,IT_MARK,,,&Setzen,,1,0\n"
        << "";
    // The keys differ here, e in one caption and f in the other. What is reported is the text,
    // which reads "Einfügen" for both once the markers are gone. An action is named by its command
    // and a submenu by its path.
    QTest::newRow("the same caption twice")
        << header + "MENU,Edit,,,,&Edit,,0,0\nACTION,Edit,ED_PASTE,,,&Einfügen,,1,0\nSUBMENU,Edit/Insert,,,,Ein&fügen,,0,0\n"
        << QString::fromUtf8("Edit: ED_PASTE and Edit/Insert both read \"Einfügen\"");
}

// Compares the complete report, so an extra problem, a missing one or a different order fails as
// well as wrong wording.
void TestMenuCaptions::problemsAreFound()
{
    QFETCH(QString, table);
    QFETCH(QString, expected);
    // The fetched variable named table hides the helper function of that name, so the call needs
    // the leading :: to reach it.
    static const QList<MenuTableRow> english = ::table(QStringLiteral("en"));
    QCOMPARE(problemList(menuKeyProblems(parseMenuTable(table), english)), expected);
}

// Nothing here creates a widget or a pixmap, so a QCoreApplication is enough and the test runs
// without a display. A test added here that builds real menus would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestMenuCaptions)
#include "tst_menucaptions.moc"
