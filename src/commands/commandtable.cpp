#include "commands/commandtable.h"

#include <QHash>
#include <iterator>

namespace {

// The fixed table. Three ids carry a second (or third) name: the Phone and Calendar
// menus offer the outline commands under their own captions.
const CommandTableEntry kCommandTable[] = {
    // File
    {"FI_NEW", 1001}, {"FI_OPEN", 1002}, {"FI_CLOSE", 1003}, {"FI_SAVE", 1006},
    {"FI_SAVEAS", 1007}, {"FI_PROPERTIES", 4196}, {"FI_DBIMPORT", 1008}, {"FI_DBEXPORT", 1009},
    {"FI_DBARCHIVE", 1030}, {"FI_DBCOMPACT", 1033}, {"FI_DBTEST", 1034}, {"FI_DBRECOVER", 1035},
    {"FI_DBSCRAMBLE", 1037}, {"FI_OPENBACKUPFOLDER", 9021}, {"FI_PRINT", 1010},
    {"FI_PAGESETUPS", 1418}, {"FI_PRINTERSETUP", 1011}, {"FI_SENDMAIL", 1410},
    {"FI_SYNCCOPY", 1017}, {"FI_SYNCEXPORT", 1018}, {"FI_SYNCIMPORT", 1019}, {"FI_EXIT", 1012},
    {"FI_TEMPLATES", 9002}, {"FI_IMPORT_ECCO", 9003}, {"FI_FAV_ADD", 9030},
    {"FI_FAV_MANAGE", 9031}, {"FI_MRU_MANAGE", 9032}, {"FI_EXPORT_FREEMIND", 9201},
    {"FI_IMPORT_FREEMIND", 9202}, {"FI_EXPORT_OPML", 9203}, {"FI_IMPORT_OPML", 9204},
    {"FI_EXPORT_ICAL", 9205}, {"FI_EXPORT_MD", 9206},
    // Edit
    {"ED_UNDO", 1151}, {"ED_CUT", 1152}, {"ED_COPY", 1153}, {"ED_PASTE", 1154},
    {"ED_COPY_NOSUBITEM", 5029}, {"ED_COPY_COLS", 5030}, {"ED_COPY_FLDVAL", 5034},
    {"ED_COPY_CSV", 5035}, {"ED_COPY_RTF", 5032}, {"ED_COPY_RTF_FILE", 5036},
    {"ED_COPY_HTML", 5033}, {"ED_COPY_HTML_FILE", 5037}, {"ED_PASTE_COLS", 5031},
    {"ED_PASTE_BLOCK", 5038}, {"ED_PASTE_RTF", 5039}, {"ED_PASTE_RTF_OUTLINE", 5040},
    {"ED_COPY_MD", 5041}, {"ED_COPY_MD_FILE", 5042}, {"ED_PASTE_MD", 5043},
    {"ED_PASTE_MD_OUTLINE", 5044}, {"ED_PASTE_OPML", 5045}, {"ED_PASTE_OPML_OUTLINE", 5046},
    {"ED_DELETE", 1157}, {"ED_REMOVEFLDR", 1168}, {"ED_FIND", 1158}, {"ED_FINDREPLACE", 1159},
    {"ED_FINDNEXT", 1160}, {"ED_GOPANE_LR", 1459}, {"ED_GOPANE_TB", 1460},
    {"ED_INS_DATESTAMP", 1178}, {"ED_INS_DATESTAMP_FMT", 1181}, {"ED_INS_NEWLINE", 1162},
    {"ED_INS_TAB", 1163}, {"ED_INS_CHARMAP", 9200},
    // View
    {"VI_CALENDAR", 1201}, {"VI_PHONEBOOK", 1202}, {"VI_DAYPLANNER", 1204},
    {"VI_NOTEPAD2", 1216}, {"VI_NPAD_NEW", 1206}, {"VI_NPAD_MANAGE", 1207},
    {"VI_NPAD_COPY", 1213}, {"VI_FOLDERWND", 1205}, {"VI_READONLY", 9090},
    {"VI_NPTAB_BOT", 9091}, {"VI_NPTAB_TOP", 9092}, {"VI_NPTAB_SIDE", 9093},
    {"VI_CHOOSEFLD", 2501}, {"VI_ADDVIEW_CAL", 1211}, {"VI_ADDVIEW_PHN", 1212},
    {"VI_REMOVEVIEW", 1218},
    // Item
    {"IT_ADD", 1301}, {"IT_ADDRIGHT", 1302}, {"IT_ADDLEFT", 1303}, {"IT_SPLIT", 1329},
    {"IT_JOIN", 1330}, {"IT_INFO", 1306}, {"IT_SHOWLEVELS", 1307}, {"IT_HIDE", 1308},
    {"IT_EXPAND", 1309}, {"IT_ALLSUBS", 1310}, {"IT_1LEVEL", 1311}, {"IT_MOVEUP", 1312},
    {"IT_MOVEDOWN", 1313}, {"IT_MOVELEFT", 1314}, {"IT_MOVERIGHT", 1315},
    {"IT_MARKDONE", 1317}, {"IT_LOCK", 5024}, {"IT_MARK", 5139}, {"IT_GATHER", 5140},
    {"IT_UNMARKALL", 5141}, {"IT_SELECT_CURRENT", 5145}, {"IT_SELECT_ALL_ITEM", 5146},
    {"IT_SELECT_ALL_SIBLING", 5147}, {"IT_SELECT_SAME_LEVEL", 5152},
    {"IT_SELECT_ALL_CHILDREN", 5148}, {"IT_SELECT_ALL_NOT_FILTERED", 5149},
    {"IT_SELECT_STICKY", 5150}, {"IT_SELECT_VISIBLE", 5151},
    {"IT_SELECT_BIGGER_LEVEL", 5153}, {"IT_SELECT_SMALLER_LEVEL", 5154},
    {"IT_SELECT_INVERT", 5155}, {"IT_SELECT_ALL_NOTEPAD", 5149}, {"IT_HOIST", 5025},
    {"IT_UNHOIST", 5026}, {"IT_REHOIST", 5137}, {"IT_HOISTUP", 5138},
    // Format
    {"FO_CHARACTER", 1351}, {"FO_PLAIN", 1357}, {"FO_BOLD", 1352}, {"FO_ITALIC", 1353},
    {"FO_UNDERLINE", 1354}, {"FO_STRIKETHROUGH", 1380}, {"FO_SUPERSCRIPT", 1355},
    {"FO_SUBSCRIPT", 1356}, {"FO_OUTLINESTYLE", 1360}, {"FO_TOUCHUP_NEW", 1358},
    {"FO_TOUCHUP_MGR", 1359}, {"FO_SHOWLABELS", 1361}, {"FO_SKIPLABEL", 1362},
    {"FO_RESTARTSEQ", 1363}, {"FO_LABEL_NEW", 1364}, {"FO_LABEL_MGR", 1365},
    // Tools
    {"TL_SORT", 2502}, {"TL_SORT_SUB_UP", 2506}, {"TL_SORT_SUB_DOWN", 2507},
    {"TL_FILTER_NEW", 2503}, {"TL_FILTER_MGR", 2504}, {"TL_FILTER_IGN", 2505},
    {"TL_FORM_NEW", 1304}, {"TL_FORM_MGR", 1305}, {"TL_SUM", 1420}, {"TL_EVAL_EXPR", 1421},
    {"TL_GLOBAL_RULES", 1422}, {"TL_SCRIPT_LOG", 1423}, {"TL_UI_DESIGNER", 1424},
    {"TL_LAUNCH_ITEM", 1402}, {"TL_LAUNCH_MENU", 1215}, {"TL_LAUNCH_MGRMENU", 1214},
    {"TL_LAUNCH_CUR", 1403}, {"TL_ALARM_NEW", 1411}, {"TL_ALARM_REV", 1412},
    {"TL_ALARM_MGR", 1404}, {"TL_TICKLERS", 1413}, {"TL_MOVEDATES", 1400}, {"TL_TIMEX", 1425},
    {"TL_TIMELOGGER", 1426}, {"TL_PHONETIMELOG", 4189}, {"TL_TOOLBAR", 1405},
    {"TL_COLGRID", 1407}, {"TL_RESTOREALERT", 1408}, {"TL_OPTIONS", 4194},
    {"TL_CUSTOMIZE_MENU", 9040}, {"TL_API_GOOGLE_KEY", 9100}, {"TL_LANG_EN", 9110},
    {"TL_LANG_CN", 9111}, {"TL_LANG_HE", 9112}, {"TL_LANG_FR", 9113}, {"TL_LANG_JP", 9114},
    {"TL_LANG_ES", 9115}, {"TL_LANG_DE", 9116}, {"TL_LANG_KO", 9117}, {"TL_LANG_PT", 9118},
    {"TL_LANG_UK", 9119},
    // Magic
    {"MG_TRANSPARENCY", 9095}, {"MG_USAGE", 9096}, {"MG_CROSSTAB", 9097},
    {"MG_SPELL_NOTEPAD", 9098}, {"MG_SPELL_ALL", 9099},
    // Column
    {"CO_SHOWCOLS", 2520}, {"CO_INS_EXIST", 2521}, {"CO_INS_TEXT", 2522},
    {"CO_INS_NUMBER", 2523}, {"CO_INS_CHECK", 2524}, {"CO_INS_DATE", 2525},
    {"CO_INS_POPUP", 2526}, {"CO_INS_REL", 2530}, {"CO_INS_GANTT", 2527}, {"CO_DELETE", 2528},
    {"CO_MERGE", 2545}, {"CO_PROPERTIES", 2541}, {"CO_ALIGN_LEFT", 2538},
    {"CO_ALIGN_RIGHT", 2539}, {"CO_ALIGN_CENTER", 2540}, {"CO_VALIGN_DEFAULT", 2546},
    {"CO_VALIGN_TOP", 2547}, {"CO_VALIGN_CENTER", 2548}, {"CO_WORDWRAP", 2549},
    {"CO_HEADERWORDWRAP", 2550}, {"CO_WIDTH", 2537}, {"CO_MOVECOL", 2529},
    {"CO_SHOWHOME", 2544},
    // Window
    {"WI_CASCADE", 9010}, {"WI_TILE_H", 9011}, {"WI_TILE_V", 9012},
    // Help
    {"HLP_CONTENTS", 1603}, {"HLP_SEARCH", 1604}, {"HLP_MENU", 1605}, {"HLP_SHORTCUTS", 1606},
    {"HLP_VIEW", 1601}, {"HLP_FOLDERS", 1607}, {"HLP_OPEN_LOGS", 1613},
    {"HLP_REPORT_ISSUE", 1614}, {"HLP_ABOUT", 1600},
    // Calendar
    {"CAL_OPTIONS", 9050}, {"CAL_TICKLER_TOP", 9051}, {"CAL_SYNC", 9052},
    {"CAL_CUSTOM_HOL", 9053}, {"CAL_USE_PHONE", 9054}, {"CAL_ADD_OUTLINE", 1302},
    {"CAL_NAV_NEXT_DAY", 9070}, {"CAL_NAV_PREV_DAY", 9071}, {"CAL_NAV_NEXT_MONTH", 9072},
    {"CAL_NAV_PREV_MONTH", 9073}, {"CAL_NAV_NEXT_YEAR", 9074}, {"CAL_NAV_PREV_YEAR", 9075},
    {"CAL_NAV_GOTO", 9076}, {"CAL_ADD_APPT", 9080}, {"CAL_ADD_MDAY", 9081},
    {"CAL_ADD_TICK", 9082}, {"CAL_NLP_DATE", 9083}, {"CAL_ALARM", 9084},
    {"CAL_ADD_RELATED", 9085}, {"CAL_SHOW_RELATED", 9086}, {"CAL_SHOW_RECURRING", 9087},
    // Phone
    {"PHN_NEW_NAME", 4121}, {"PHN_DELETE_NAME", 1157}, {"PHN_ADD_OUTLINE", 1302},
    {"PHN_SHOW_ALL", 4188}, {"PHN_SEARCH_OPTS", 4187}, {"PHN_ADDR_PRINT", 4183},
    {"PHN_MAIL_MERGE", 4184}, {"PHN_FORM_NEW", 4179}, {"PHN_FORM_MANAGE", 4180},
    {"PHN_HIDE_FORM", 4122}, {"PHN_FORM_RIGHT", 4182}, {"PHN_FORM_ON_RIGHT", 4181},
    {"PHN_DIAL", 4250}, {"PHN_USE_CALENDAR", 4249}, {"PHN_OPTIONS", 4191},
    // Bookmarks
    {"BK_NAME_FILE", 5130}, {"BK_NAME_GLOBAL", 5131},
};

const QHash<QString, CommandId> &commandHash()
{
    // A function-local static: built exactly once, on first use, and kept for the run.
    static const QHash<QString, CommandId> hash = [] {
        QHash<QString, CommandId> h;
        h.reserve(int(std::size(kCommandTable)));
        for (const CommandTableEntry &e : kCommandTable)
            h.insert(QString::fromLatin1(e.name), e.id);
        return h;
    }();
    return hash;
}

} // namespace

CommandId commandIdByName(const QString &name)
{
    return commandHash().value(name, 0);
}

QList<CommandTableEntry> commandTableEntries()
{
    return QList<CommandTableEntry>(std::begin(kCommandTable), std::end(kCommandTable));
}
