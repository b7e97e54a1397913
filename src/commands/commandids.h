// Written by tools/menutables/gen_menu_tables.py from tools/menutables/commandids.py.
// Do not edit: change the list there and run the generator again.
#pragma once

// A command's numeric id as it travels inside the program: on every command action
// (property "IDM"), in the views' requests and in the dispatcher. 0 is no command.
using CommandId = int;

// One row of the built-in command table.
struct CommandTableEntry
{
    const char *name;
    CommandId id;
};

namespace CommandIds {
inline constexpr CommandId FI_NEW = 1001;
inline constexpr CommandId FI_OPEN = 1002;
inline constexpr CommandId FI_CLOSE = 1003;
inline constexpr CommandId FI_SAVE = 1006;
inline constexpr CommandId FI_SAVEAS = 1007;
inline constexpr CommandId FI_PROPERTIES = 4196;
inline constexpr CommandId FI_DBIMPORT = 1008;
inline constexpr CommandId FI_DBEXPORT = 1009;
inline constexpr CommandId FI_DBARCHIVE = 1030;
inline constexpr CommandId FI_DBCOMPACT = 1033;
inline constexpr CommandId FI_DBTEST = 1034;
inline constexpr CommandId FI_DBRECOVER = 1035;
inline constexpr CommandId FI_DBSCRAMBLE = 1037;
inline constexpr CommandId FI_OPENBACKUPFOLDER = 9021;
inline constexpr CommandId FI_PRINT = 1010;
inline constexpr CommandId FI_PAGESETUPS = 1418;
inline constexpr CommandId FI_PRINTERSETUP = 1011;
inline constexpr CommandId FI_SENDMAIL = 1410;
inline constexpr CommandId FI_SYNCCOPY = 1017;
inline constexpr CommandId FI_SYNCEXPORT = 1018;
inline constexpr CommandId FI_SYNCIMPORT = 1019;
inline constexpr CommandId FI_EXIT = 1012;
inline constexpr CommandId FI_TEMPLATES = 9002;
inline constexpr CommandId FI_IMPORT_ECCO = 9003;
inline constexpr CommandId FI_FAV_ADD = 9030;
inline constexpr CommandId FI_FAV_MANAGE = 9031;
inline constexpr CommandId FI_MRU_MANAGE = 9032;
inline constexpr CommandId FI_EXPORT_FREEMIND = 9201;
inline constexpr CommandId FI_IMPORT_FREEMIND = 9202;
inline constexpr CommandId FI_EXPORT_OPML = 9203;
inline constexpr CommandId FI_IMPORT_OPML = 9204;
inline constexpr CommandId FI_EXPORT_ICAL = 9205;
inline constexpr CommandId FI_EXPORT_MD = 9206;
inline constexpr CommandId ED_UNDO = 1151;
inline constexpr CommandId ED_CUT = 1152;
inline constexpr CommandId ED_COPY = 1153;
inline constexpr CommandId ED_PASTE = 1154;
inline constexpr CommandId ED_COPY_NOSUBITEM = 5029;
inline constexpr CommandId ED_COPY_COLS = 5030;
inline constexpr CommandId ED_COPY_FLDVAL = 5034;
inline constexpr CommandId ED_COPY_CSV = 5035;
inline constexpr CommandId ED_COPY_RTF = 5032;
inline constexpr CommandId ED_COPY_RTF_FILE = 5036;
inline constexpr CommandId ED_COPY_HTML = 5033;
inline constexpr CommandId ED_COPY_HTML_FILE = 5037;
inline constexpr CommandId ED_PASTE_COLS = 5031;
inline constexpr CommandId ED_PASTE_BLOCK = 5038;
inline constexpr CommandId ED_PASTE_RTF = 5039;
inline constexpr CommandId ED_PASTE_RTF_OUTLINE = 5040;
inline constexpr CommandId ED_COPY_MD = 5041;
inline constexpr CommandId ED_COPY_MD_FILE = 5042;
inline constexpr CommandId ED_PASTE_MD = 5043;
inline constexpr CommandId ED_PASTE_MD_OUTLINE = 5044;
inline constexpr CommandId ED_PASTE_OPML = 5045;
inline constexpr CommandId ED_PASTE_OPML_OUTLINE = 5046;
inline constexpr CommandId ED_DELETE = 1157;
inline constexpr CommandId ED_REMOVEFLDR = 1168;
inline constexpr CommandId ED_FIND = 1158;
inline constexpr CommandId ED_FINDREPLACE = 1159;
inline constexpr CommandId ED_FINDNEXT = 1160;
inline constexpr CommandId ED_GOPANE_LR = 1459;
inline constexpr CommandId ED_GOPANE_TB = 1460;
inline constexpr CommandId ED_INS_DATESTAMP = 1178;
inline constexpr CommandId ED_INS_DATESTAMP_FMT = 1181;
inline constexpr CommandId ED_INS_NEWLINE = 1162;
inline constexpr CommandId ED_INS_TAB = 1163;
inline constexpr CommandId ED_INS_CHARMAP = 9200;
inline constexpr CommandId VI_CALENDAR = 1201;
inline constexpr CommandId VI_PHONEBOOK = 1202;
inline constexpr CommandId VI_DAYPLANNER = 1204;
inline constexpr CommandId VI_NOTEPAD2 = 1216;
inline constexpr CommandId VI_NPAD_NEW = 1206;
inline constexpr CommandId VI_NPAD_MANAGE = 1207;
inline constexpr CommandId VI_NPAD_COPY = 1213;
inline constexpr CommandId VI_FOLDERWND = 1205;
inline constexpr CommandId VI_READONLY = 9090;
inline constexpr CommandId VI_NPTAB_BOT = 9091;
inline constexpr CommandId VI_NPTAB_TOP = 9092;
inline constexpr CommandId VI_NPTAB_SIDE = 9093;
inline constexpr CommandId VI_CHOOSEFLD = 2501;
inline constexpr CommandId VI_ADDVIEW_CAL = 1211;
inline constexpr CommandId VI_ADDVIEW_PHN = 1212;
inline constexpr CommandId VI_REMOVEVIEW = 1218;
inline constexpr CommandId IT_ADD = 1301;
inline constexpr CommandId IT_ADDRIGHT = 1302;
inline constexpr CommandId IT_ADDLEFT = 1303;
inline constexpr CommandId IT_SPLIT = 1329;
inline constexpr CommandId IT_JOIN = 1330;
inline constexpr CommandId IT_INFO = 1306;
inline constexpr CommandId IT_SHOWLEVELS = 1307;
inline constexpr CommandId IT_HIDE = 1308;
inline constexpr CommandId IT_EXPAND = 1309;
inline constexpr CommandId IT_ALLSUBS = 1310;
inline constexpr CommandId IT_1LEVEL = 1311;
inline constexpr CommandId IT_MOVEUP = 1312;
inline constexpr CommandId IT_MOVEDOWN = 1313;
inline constexpr CommandId IT_MOVELEFT = 1314;
inline constexpr CommandId IT_MOVERIGHT = 1315;
inline constexpr CommandId IT_MARKDONE = 1317;
inline constexpr CommandId IT_LOCK = 5024;
inline constexpr CommandId IT_MARK = 5139;
inline constexpr CommandId IT_GATHER = 5140;
inline constexpr CommandId IT_UNMARKALL = 5141;
inline constexpr CommandId IT_SELECT_CURRENT = 5145;
inline constexpr CommandId IT_SELECT_ALL_ITEM = 5146;
inline constexpr CommandId IT_SELECT_ALL_SIBLING = 5147;
inline constexpr CommandId IT_SELECT_SAME_LEVEL = 5152;
inline constexpr CommandId IT_SELECT_ALL_CHILDREN = 5148;
inline constexpr CommandId IT_SELECT_ALL_NOT_FILTERED = 5149;
inline constexpr CommandId IT_SELECT_STICKY = 5150;
inline constexpr CommandId IT_SELECT_VISIBLE = 5151;
inline constexpr CommandId IT_SELECT_BIGGER_LEVEL = 5153;
inline constexpr CommandId IT_SELECT_SMALLER_LEVEL = 5154;
inline constexpr CommandId IT_SELECT_INVERT = 5155;
inline constexpr CommandId IT_SELECT_ALL_NOTEPAD = 5149;
inline constexpr CommandId IT_HOIST = 5025;
inline constexpr CommandId IT_UNHOIST = 5026;
inline constexpr CommandId IT_REHOIST = 5137;
inline constexpr CommandId IT_HOISTUP = 5138;
inline constexpr CommandId FO_CHARACTER = 1351;
inline constexpr CommandId FO_PLAIN = 1357;
inline constexpr CommandId FO_BOLD = 1352;
inline constexpr CommandId FO_ITALIC = 1353;
inline constexpr CommandId FO_UNDERLINE = 1354;
inline constexpr CommandId FO_STRIKETHROUGH = 1380;
inline constexpr CommandId FO_SUPERSCRIPT = 1355;
inline constexpr CommandId FO_SUBSCRIPT = 1356;
inline constexpr CommandId FO_OUTLINESTYLE = 1360;
inline constexpr CommandId FO_TOUCHUP_NEW = 1358;
inline constexpr CommandId FO_TOUCHUP_MGR = 1359;
inline constexpr CommandId FO_SHOWLABELS = 1361;
inline constexpr CommandId FO_SKIPLABEL = 1362;
inline constexpr CommandId FO_RESTARTSEQ = 1363;
inline constexpr CommandId FO_LABEL_NEW = 1364;
inline constexpr CommandId FO_LABEL_MGR = 1365;
inline constexpr CommandId TL_SORT = 2502;
inline constexpr CommandId TL_SORT_SUB_UP = 2506;
inline constexpr CommandId TL_SORT_SUB_DOWN = 2507;
inline constexpr CommandId TL_FILTER_NEW = 2503;
inline constexpr CommandId TL_FILTER_MGR = 2504;
inline constexpr CommandId TL_FILTER_IGN = 2505;
inline constexpr CommandId TL_FORM_NEW = 1304;
inline constexpr CommandId TL_FORM_MGR = 1305;
inline constexpr CommandId TL_SUM = 1420;
inline constexpr CommandId TL_EVAL_EXPR = 1421;
inline constexpr CommandId TL_GLOBAL_RULES = 1422;
inline constexpr CommandId TL_SCRIPT_LOG = 1423;
inline constexpr CommandId TL_UI_DESIGNER = 1424;
inline constexpr CommandId TL_LAUNCH_ITEM = 1402;
inline constexpr CommandId TL_LAUNCH_MENU = 1215;
inline constexpr CommandId TL_LAUNCH_MGRMENU = 1214;
inline constexpr CommandId TL_LAUNCH_CUR = 1403;
inline constexpr CommandId TL_ALARM_NEW = 1411;
inline constexpr CommandId TL_ALARM_REV = 1412;
inline constexpr CommandId TL_ALARM_MGR = 1404;
inline constexpr CommandId TL_TICKLERS = 1413;
inline constexpr CommandId TL_MOVEDATES = 1400;
inline constexpr CommandId TL_TIMEX = 1425;
inline constexpr CommandId TL_TIMELOGGER = 1426;
inline constexpr CommandId TL_PHONETIMELOG = 4189;
inline constexpr CommandId TL_TOOLBAR = 1405;
inline constexpr CommandId TL_COLGRID = 1407;
inline constexpr CommandId TL_RESTOREALERT = 1408;
inline constexpr CommandId TL_OPTIONS = 4194;
inline constexpr CommandId TL_CUSTOMIZE_MENU = 9040;
inline constexpr CommandId TL_API_GOOGLE_KEY = 9100;
inline constexpr CommandId TL_LANG_EN = 9110;
inline constexpr CommandId TL_LANG_CN = 9111;
inline constexpr CommandId TL_LANG_HE = 9112;
inline constexpr CommandId TL_LANG_FR = 9113;
inline constexpr CommandId TL_LANG_JP = 9114;
inline constexpr CommandId TL_LANG_ES = 9115;
inline constexpr CommandId TL_LANG_DE = 9116;
inline constexpr CommandId TL_LANG_KO = 9117;
inline constexpr CommandId TL_LANG_PT = 9118;
inline constexpr CommandId TL_LANG_UK = 9119;
inline constexpr CommandId MG_TRANSPARENCY = 9095;
inline constexpr CommandId MG_USAGE = 9096;
inline constexpr CommandId MG_CROSSTAB = 9097;
inline constexpr CommandId MG_SPELL_NOTEPAD = 9098;
inline constexpr CommandId MG_SPELL_ALL = 9099;
inline constexpr CommandId CO_SHOWCOLS = 2520;
inline constexpr CommandId CO_INS_EXIST = 2521;
inline constexpr CommandId CO_INS_TEXT = 2522;
inline constexpr CommandId CO_INS_NUMBER = 2523;
inline constexpr CommandId CO_INS_CHECK = 2524;
inline constexpr CommandId CO_INS_DATE = 2525;
inline constexpr CommandId CO_INS_POPUP = 2526;
inline constexpr CommandId CO_INS_REL = 2530;
inline constexpr CommandId CO_INS_GANTT = 2527;
inline constexpr CommandId CO_DELETE = 2528;
inline constexpr CommandId CO_MERGE = 2545;
inline constexpr CommandId CO_PROPERTIES = 2541;
inline constexpr CommandId CO_ALIGN_LEFT = 2538;
inline constexpr CommandId CO_ALIGN_RIGHT = 2539;
inline constexpr CommandId CO_ALIGN_CENTER = 2540;
inline constexpr CommandId CO_VALIGN_DEFAULT = 2546;
inline constexpr CommandId CO_VALIGN_TOP = 2547;
inline constexpr CommandId CO_VALIGN_CENTER = 2548;
inline constexpr CommandId CO_WORDWRAP = 2549;
inline constexpr CommandId CO_HEADERWORDWRAP = 2550;
inline constexpr CommandId CO_WIDTH = 2537;
inline constexpr CommandId CO_MOVECOL = 2529;
inline constexpr CommandId CO_SHOWHOME = 2544;
inline constexpr CommandId WI_CASCADE = 9010;
inline constexpr CommandId WI_TILE_H = 9011;
inline constexpr CommandId WI_TILE_V = 9012;
inline constexpr CommandId HLP_CONTENTS = 1603;
inline constexpr CommandId HLP_SEARCH = 1604;
inline constexpr CommandId HLP_MENU = 1605;
inline constexpr CommandId HLP_SHORTCUTS = 1606;
inline constexpr CommandId HLP_VIEW = 1601;
inline constexpr CommandId HLP_FOLDERS = 1607;
inline constexpr CommandId HLP_OPEN_LOGS = 1613;
inline constexpr CommandId HLP_REPORT_ISSUE = 1614;
inline constexpr CommandId HLP_ABOUT = 1600;
inline constexpr CommandId CAL_OPTIONS = 9050;
inline constexpr CommandId CAL_TICKLER_TOP = 9051;
inline constexpr CommandId CAL_SYNC = 9052;
inline constexpr CommandId CAL_CUSTOM_HOL = 9053;
inline constexpr CommandId CAL_USE_PHONE = 9054;
inline constexpr CommandId CAL_ADD_OUTLINE = 1302;
inline constexpr CommandId CAL_NAV_NEXT_DAY = 9070;
inline constexpr CommandId CAL_NAV_PREV_DAY = 9071;
inline constexpr CommandId CAL_NAV_NEXT_MONTH = 9072;
inline constexpr CommandId CAL_NAV_PREV_MONTH = 9073;
inline constexpr CommandId CAL_NAV_NEXT_YEAR = 9074;
inline constexpr CommandId CAL_NAV_PREV_YEAR = 9075;
inline constexpr CommandId CAL_NAV_GOTO = 9076;
inline constexpr CommandId CAL_ADD_APPT = 9080;
inline constexpr CommandId CAL_ADD_MDAY = 9081;
inline constexpr CommandId CAL_ADD_TICK = 9082;
inline constexpr CommandId CAL_NLP_DATE = 9083;
inline constexpr CommandId CAL_ALARM = 9084;
inline constexpr CommandId CAL_ADD_RELATED = 9085;
inline constexpr CommandId CAL_SHOW_RELATED = 9086;
inline constexpr CommandId CAL_SHOW_RECURRING = 9087;
inline constexpr CommandId PHN_NEW_NAME = 4121;
inline constexpr CommandId PHN_DELETE_NAME = 1157;
inline constexpr CommandId PHN_ADD_OUTLINE = 1302;
inline constexpr CommandId PHN_SHOW_ALL = 4188;
inline constexpr CommandId PHN_SEARCH_OPTS = 4187;
inline constexpr CommandId PHN_ADDR_PRINT = 4183;
inline constexpr CommandId PHN_MAIL_MERGE = 4184;
inline constexpr CommandId PHN_FORM_NEW = 4179;
inline constexpr CommandId PHN_FORM_MANAGE = 4180;
inline constexpr CommandId PHN_HIDE_FORM = 4122;
inline constexpr CommandId PHN_FORM_RIGHT = 4182;
inline constexpr CommandId PHN_FORM_ON_RIGHT = 4181;
inline constexpr CommandId PHN_DIAL = 4250;
inline constexpr CommandId PHN_USE_CALENDAR = 4249;
inline constexpr CommandId PHN_OPTIONS = 4191;
inline constexpr CommandId BK_NAME_FILE = 5130;
inline constexpr CommandId BK_NAME_GLOBAL = 5131;

// Ids the dispatcher carries out that no name maps to.
inline constexpr CommandId PASTE_SPECIAL = 1180;
inline constexpr CommandId TOGGLE_NOTES_PANE = 1219;
inline constexpr CommandId CHARACTER_FORMAT_ALIAS = 1381;

// The end of the item range the dispatcher's gates cover; no command of its own.
inline constexpr CommandId ITEM_RANGE_LAST = 1319;

// Every named command in table order.
inline constexpr CommandTableEntry Table[] = {
    {"FI_NEW", FI_NEW},
    {"FI_OPEN", FI_OPEN},
    {"FI_CLOSE", FI_CLOSE},
    {"FI_SAVE", FI_SAVE},
    {"FI_SAVEAS", FI_SAVEAS},
    {"FI_PROPERTIES", FI_PROPERTIES},
    {"FI_DBIMPORT", FI_DBIMPORT},
    {"FI_DBEXPORT", FI_DBEXPORT},
    {"FI_DBARCHIVE", FI_DBARCHIVE},
    {"FI_DBCOMPACT", FI_DBCOMPACT},
    {"FI_DBTEST", FI_DBTEST},
    {"FI_DBRECOVER", FI_DBRECOVER},
    {"FI_DBSCRAMBLE", FI_DBSCRAMBLE},
    {"FI_OPENBACKUPFOLDER", FI_OPENBACKUPFOLDER},
    {"FI_PRINT", FI_PRINT},
    {"FI_PAGESETUPS", FI_PAGESETUPS},
    {"FI_PRINTERSETUP", FI_PRINTERSETUP},
    {"FI_SENDMAIL", FI_SENDMAIL},
    {"FI_SYNCCOPY", FI_SYNCCOPY},
    {"FI_SYNCEXPORT", FI_SYNCEXPORT},
    {"FI_SYNCIMPORT", FI_SYNCIMPORT},
    {"FI_EXIT", FI_EXIT},
    {"FI_TEMPLATES", FI_TEMPLATES},
    {"FI_IMPORT_ECCO", FI_IMPORT_ECCO},
    {"FI_FAV_ADD", FI_FAV_ADD},
    {"FI_FAV_MANAGE", FI_FAV_MANAGE},
    {"FI_MRU_MANAGE", FI_MRU_MANAGE},
    {"FI_EXPORT_FREEMIND", FI_EXPORT_FREEMIND},
    {"FI_IMPORT_FREEMIND", FI_IMPORT_FREEMIND},
    {"FI_EXPORT_OPML", FI_EXPORT_OPML},
    {"FI_IMPORT_OPML", FI_IMPORT_OPML},
    {"FI_EXPORT_ICAL", FI_EXPORT_ICAL},
    {"FI_EXPORT_MD", FI_EXPORT_MD},
    {"ED_UNDO", ED_UNDO},
    {"ED_CUT", ED_CUT},
    {"ED_COPY", ED_COPY},
    {"ED_PASTE", ED_PASTE},
    {"ED_COPY_NOSUBITEM", ED_COPY_NOSUBITEM},
    {"ED_COPY_COLS", ED_COPY_COLS},
    {"ED_COPY_FLDVAL", ED_COPY_FLDVAL},
    {"ED_COPY_CSV", ED_COPY_CSV},
    {"ED_COPY_RTF", ED_COPY_RTF},
    {"ED_COPY_RTF_FILE", ED_COPY_RTF_FILE},
    {"ED_COPY_HTML", ED_COPY_HTML},
    {"ED_COPY_HTML_FILE", ED_COPY_HTML_FILE},
    {"ED_PASTE_COLS", ED_PASTE_COLS},
    {"ED_PASTE_BLOCK", ED_PASTE_BLOCK},
    {"ED_PASTE_RTF", ED_PASTE_RTF},
    {"ED_PASTE_RTF_OUTLINE", ED_PASTE_RTF_OUTLINE},
    {"ED_COPY_MD", ED_COPY_MD},
    {"ED_COPY_MD_FILE", ED_COPY_MD_FILE},
    {"ED_PASTE_MD", ED_PASTE_MD},
    {"ED_PASTE_MD_OUTLINE", ED_PASTE_MD_OUTLINE},
    {"ED_PASTE_OPML", ED_PASTE_OPML},
    {"ED_PASTE_OPML_OUTLINE", ED_PASTE_OPML_OUTLINE},
    {"ED_DELETE", ED_DELETE},
    {"ED_REMOVEFLDR", ED_REMOVEFLDR},
    {"ED_FIND", ED_FIND},
    {"ED_FINDREPLACE", ED_FINDREPLACE},
    {"ED_FINDNEXT", ED_FINDNEXT},
    {"ED_GOPANE_LR", ED_GOPANE_LR},
    {"ED_GOPANE_TB", ED_GOPANE_TB},
    {"ED_INS_DATESTAMP", ED_INS_DATESTAMP},
    {"ED_INS_DATESTAMP_FMT", ED_INS_DATESTAMP_FMT},
    {"ED_INS_NEWLINE", ED_INS_NEWLINE},
    {"ED_INS_TAB", ED_INS_TAB},
    {"ED_INS_CHARMAP", ED_INS_CHARMAP},
    {"VI_CALENDAR", VI_CALENDAR},
    {"VI_PHONEBOOK", VI_PHONEBOOK},
    {"VI_DAYPLANNER", VI_DAYPLANNER},
    {"VI_NOTEPAD2", VI_NOTEPAD2},
    {"VI_NPAD_NEW", VI_NPAD_NEW},
    {"VI_NPAD_MANAGE", VI_NPAD_MANAGE},
    {"VI_NPAD_COPY", VI_NPAD_COPY},
    {"VI_FOLDERWND", VI_FOLDERWND},
    {"VI_READONLY", VI_READONLY},
    {"VI_NPTAB_BOT", VI_NPTAB_BOT},
    {"VI_NPTAB_TOP", VI_NPTAB_TOP},
    {"VI_NPTAB_SIDE", VI_NPTAB_SIDE},
    {"VI_CHOOSEFLD", VI_CHOOSEFLD},
    {"VI_ADDVIEW_CAL", VI_ADDVIEW_CAL},
    {"VI_ADDVIEW_PHN", VI_ADDVIEW_PHN},
    {"VI_REMOVEVIEW", VI_REMOVEVIEW},
    {"IT_ADD", IT_ADD},
    {"IT_ADDRIGHT", IT_ADDRIGHT},
    {"IT_ADDLEFT", IT_ADDLEFT},
    {"IT_SPLIT", IT_SPLIT},
    {"IT_JOIN", IT_JOIN},
    {"IT_INFO", IT_INFO},
    {"IT_SHOWLEVELS", IT_SHOWLEVELS},
    {"IT_HIDE", IT_HIDE},
    {"IT_EXPAND", IT_EXPAND},
    {"IT_ALLSUBS", IT_ALLSUBS},
    {"IT_1LEVEL", IT_1LEVEL},
    {"IT_MOVEUP", IT_MOVEUP},
    {"IT_MOVEDOWN", IT_MOVEDOWN},
    {"IT_MOVELEFT", IT_MOVELEFT},
    {"IT_MOVERIGHT", IT_MOVERIGHT},
    {"IT_MARKDONE", IT_MARKDONE},
    {"IT_LOCK", IT_LOCK},
    {"IT_MARK", IT_MARK},
    {"IT_GATHER", IT_GATHER},
    {"IT_UNMARKALL", IT_UNMARKALL},
    {"IT_SELECT_CURRENT", IT_SELECT_CURRENT},
    {"IT_SELECT_ALL_ITEM", IT_SELECT_ALL_ITEM},
    {"IT_SELECT_ALL_SIBLING", IT_SELECT_ALL_SIBLING},
    {"IT_SELECT_SAME_LEVEL", IT_SELECT_SAME_LEVEL},
    {"IT_SELECT_ALL_CHILDREN", IT_SELECT_ALL_CHILDREN},
    {"IT_SELECT_ALL_NOT_FILTERED", IT_SELECT_ALL_NOT_FILTERED},
    {"IT_SELECT_STICKY", IT_SELECT_STICKY},
    {"IT_SELECT_VISIBLE", IT_SELECT_VISIBLE},
    {"IT_SELECT_BIGGER_LEVEL", IT_SELECT_BIGGER_LEVEL},
    {"IT_SELECT_SMALLER_LEVEL", IT_SELECT_SMALLER_LEVEL},
    {"IT_SELECT_INVERT", IT_SELECT_INVERT},
    {"IT_SELECT_ALL_NOTEPAD", IT_SELECT_ALL_NOTEPAD},
    {"IT_HOIST", IT_HOIST},
    {"IT_UNHOIST", IT_UNHOIST},
    {"IT_REHOIST", IT_REHOIST},
    {"IT_HOISTUP", IT_HOISTUP},
    {"FO_CHARACTER", FO_CHARACTER},
    {"FO_PLAIN", FO_PLAIN},
    {"FO_BOLD", FO_BOLD},
    {"FO_ITALIC", FO_ITALIC},
    {"FO_UNDERLINE", FO_UNDERLINE},
    {"FO_STRIKETHROUGH", FO_STRIKETHROUGH},
    {"FO_SUPERSCRIPT", FO_SUPERSCRIPT},
    {"FO_SUBSCRIPT", FO_SUBSCRIPT},
    {"FO_OUTLINESTYLE", FO_OUTLINESTYLE},
    {"FO_TOUCHUP_NEW", FO_TOUCHUP_NEW},
    {"FO_TOUCHUP_MGR", FO_TOUCHUP_MGR},
    {"FO_SHOWLABELS", FO_SHOWLABELS},
    {"FO_SKIPLABEL", FO_SKIPLABEL},
    {"FO_RESTARTSEQ", FO_RESTARTSEQ},
    {"FO_LABEL_NEW", FO_LABEL_NEW},
    {"FO_LABEL_MGR", FO_LABEL_MGR},
    {"TL_SORT", TL_SORT},
    {"TL_SORT_SUB_UP", TL_SORT_SUB_UP},
    {"TL_SORT_SUB_DOWN", TL_SORT_SUB_DOWN},
    {"TL_FILTER_NEW", TL_FILTER_NEW},
    {"TL_FILTER_MGR", TL_FILTER_MGR},
    {"TL_FILTER_IGN", TL_FILTER_IGN},
    {"TL_FORM_NEW", TL_FORM_NEW},
    {"TL_FORM_MGR", TL_FORM_MGR},
    {"TL_SUM", TL_SUM},
    {"TL_EVAL_EXPR", TL_EVAL_EXPR},
    {"TL_GLOBAL_RULES", TL_GLOBAL_RULES},
    {"TL_SCRIPT_LOG", TL_SCRIPT_LOG},
    {"TL_UI_DESIGNER", TL_UI_DESIGNER},
    {"TL_LAUNCH_ITEM", TL_LAUNCH_ITEM},
    {"TL_LAUNCH_MENU", TL_LAUNCH_MENU},
    {"TL_LAUNCH_MGRMENU", TL_LAUNCH_MGRMENU},
    {"TL_LAUNCH_CUR", TL_LAUNCH_CUR},
    {"TL_ALARM_NEW", TL_ALARM_NEW},
    {"TL_ALARM_REV", TL_ALARM_REV},
    {"TL_ALARM_MGR", TL_ALARM_MGR},
    {"TL_TICKLERS", TL_TICKLERS},
    {"TL_MOVEDATES", TL_MOVEDATES},
    {"TL_TIMEX", TL_TIMEX},
    {"TL_TIMELOGGER", TL_TIMELOGGER},
    {"TL_PHONETIMELOG", TL_PHONETIMELOG},
    {"TL_TOOLBAR", TL_TOOLBAR},
    {"TL_COLGRID", TL_COLGRID},
    {"TL_RESTOREALERT", TL_RESTOREALERT},
    {"TL_OPTIONS", TL_OPTIONS},
    {"TL_CUSTOMIZE_MENU", TL_CUSTOMIZE_MENU},
    {"TL_API_GOOGLE_KEY", TL_API_GOOGLE_KEY},
    {"TL_LANG_EN", TL_LANG_EN},
    {"TL_LANG_CN", TL_LANG_CN},
    {"TL_LANG_HE", TL_LANG_HE},
    {"TL_LANG_FR", TL_LANG_FR},
    {"TL_LANG_JP", TL_LANG_JP},
    {"TL_LANG_ES", TL_LANG_ES},
    {"TL_LANG_DE", TL_LANG_DE},
    {"TL_LANG_KO", TL_LANG_KO},
    {"TL_LANG_PT", TL_LANG_PT},
    {"TL_LANG_UK", TL_LANG_UK},
    {"MG_TRANSPARENCY", MG_TRANSPARENCY},
    {"MG_USAGE", MG_USAGE},
    {"MG_CROSSTAB", MG_CROSSTAB},
    {"MG_SPELL_NOTEPAD", MG_SPELL_NOTEPAD},
    {"MG_SPELL_ALL", MG_SPELL_ALL},
    {"CO_SHOWCOLS", CO_SHOWCOLS},
    {"CO_INS_EXIST", CO_INS_EXIST},
    {"CO_INS_TEXT", CO_INS_TEXT},
    {"CO_INS_NUMBER", CO_INS_NUMBER},
    {"CO_INS_CHECK", CO_INS_CHECK},
    {"CO_INS_DATE", CO_INS_DATE},
    {"CO_INS_POPUP", CO_INS_POPUP},
    {"CO_INS_REL", CO_INS_REL},
    {"CO_INS_GANTT", CO_INS_GANTT},
    {"CO_DELETE", CO_DELETE},
    {"CO_MERGE", CO_MERGE},
    {"CO_PROPERTIES", CO_PROPERTIES},
    {"CO_ALIGN_LEFT", CO_ALIGN_LEFT},
    {"CO_ALIGN_RIGHT", CO_ALIGN_RIGHT},
    {"CO_ALIGN_CENTER", CO_ALIGN_CENTER},
    {"CO_VALIGN_DEFAULT", CO_VALIGN_DEFAULT},
    {"CO_VALIGN_TOP", CO_VALIGN_TOP},
    {"CO_VALIGN_CENTER", CO_VALIGN_CENTER},
    {"CO_WORDWRAP", CO_WORDWRAP},
    {"CO_HEADERWORDWRAP", CO_HEADERWORDWRAP},
    {"CO_WIDTH", CO_WIDTH},
    {"CO_MOVECOL", CO_MOVECOL},
    {"CO_SHOWHOME", CO_SHOWHOME},
    {"WI_CASCADE", WI_CASCADE},
    {"WI_TILE_H", WI_TILE_H},
    {"WI_TILE_V", WI_TILE_V},
    {"HLP_CONTENTS", HLP_CONTENTS},
    {"HLP_SEARCH", HLP_SEARCH},
    {"HLP_MENU", HLP_MENU},
    {"HLP_SHORTCUTS", HLP_SHORTCUTS},
    {"HLP_VIEW", HLP_VIEW},
    {"HLP_FOLDERS", HLP_FOLDERS},
    {"HLP_OPEN_LOGS", HLP_OPEN_LOGS},
    {"HLP_REPORT_ISSUE", HLP_REPORT_ISSUE},
    {"HLP_ABOUT", HLP_ABOUT},
    {"CAL_OPTIONS", CAL_OPTIONS},
    {"CAL_TICKLER_TOP", CAL_TICKLER_TOP},
    {"CAL_SYNC", CAL_SYNC},
    {"CAL_CUSTOM_HOL", CAL_CUSTOM_HOL},
    {"CAL_USE_PHONE", CAL_USE_PHONE},
    {"CAL_ADD_OUTLINE", CAL_ADD_OUTLINE},
    {"CAL_NAV_NEXT_DAY", CAL_NAV_NEXT_DAY},
    {"CAL_NAV_PREV_DAY", CAL_NAV_PREV_DAY},
    {"CAL_NAV_NEXT_MONTH", CAL_NAV_NEXT_MONTH},
    {"CAL_NAV_PREV_MONTH", CAL_NAV_PREV_MONTH},
    {"CAL_NAV_NEXT_YEAR", CAL_NAV_NEXT_YEAR},
    {"CAL_NAV_PREV_YEAR", CAL_NAV_PREV_YEAR},
    {"CAL_NAV_GOTO", CAL_NAV_GOTO},
    {"CAL_ADD_APPT", CAL_ADD_APPT},
    {"CAL_ADD_MDAY", CAL_ADD_MDAY},
    {"CAL_ADD_TICK", CAL_ADD_TICK},
    {"CAL_NLP_DATE", CAL_NLP_DATE},
    {"CAL_ALARM", CAL_ALARM},
    {"CAL_ADD_RELATED", CAL_ADD_RELATED},
    {"CAL_SHOW_RELATED", CAL_SHOW_RELATED},
    {"CAL_SHOW_RECURRING", CAL_SHOW_RECURRING},
    {"PHN_NEW_NAME", PHN_NEW_NAME},
    {"PHN_DELETE_NAME", PHN_DELETE_NAME},
    {"PHN_ADD_OUTLINE", PHN_ADD_OUTLINE},
    {"PHN_SHOW_ALL", PHN_SHOW_ALL},
    {"PHN_SEARCH_OPTS", PHN_SEARCH_OPTS},
    {"PHN_ADDR_PRINT", PHN_ADDR_PRINT},
    {"PHN_MAIL_MERGE", PHN_MAIL_MERGE},
    {"PHN_FORM_NEW", PHN_FORM_NEW},
    {"PHN_FORM_MANAGE", PHN_FORM_MANAGE},
    {"PHN_HIDE_FORM", PHN_HIDE_FORM},
    {"PHN_FORM_RIGHT", PHN_FORM_RIGHT},
    {"PHN_FORM_ON_RIGHT", PHN_FORM_ON_RIGHT},
    {"PHN_DIAL", PHN_DIAL},
    {"PHN_USE_CALENDAR", PHN_USE_CALENDAR},
    {"PHN_OPTIONS", PHN_OPTIONS},
    {"BK_NAME_FILE", BK_NAME_FILE},
    {"BK_NAME_GLOBAL", BK_NAME_GLOBAL},
};
} // namespace CommandIds

// Ids that no name maps to: the menus that offer bookmarks compute them from the slot.
namespace CommandBlocks {
inline constexpr CommandId SetFileBookmarkFirst = 5051;
inline constexpr CommandId GotoFileBookmarkFirst = 5061;
inline constexpr CommandId SetGlobalBookmarkFirst = 5070;
inline constexpr CommandId GotoGlobalBookmarkFirst = 5100;
inline constexpr int FileBookmarkCount = 9;
inline constexpr int GlobalBookmarkCount = 26;
} // namespace CommandBlocks
