/*
 * Holds the SQL text through which a SQLite document file is created, brought up to date, read and
 * changed; nothing is executed here. The table script comes first in use, since the column
 * additions, the indexes and the id repair all need their tables to exist. CREATE TABLE IF NOT
 * EXISTS leaves an existing table as it is, so a new column needs both a place in the script and
 * an ALTER TABLE entry to reach older files. Prepared statements name such added columns, for
 * example connector and superscript, so they compile only after the additions have run. Several
 * also call lark_list_gid, which is not built into SQLite and must be registered on the connection
 * before they are prepared.
 */
#include "storage/db/larkdb_p.h"

namespace larkdb {

// Position is the only link between a statement and its slot, so entries must stay in slot order;
// a lost comma joins two neighbours and shifts all that follow. Parameter and result column order
// is equally part of the contract with the binding and reading code. Dependencies inserted without
// folder_gid get the default 0, which the folder_gid=0 deletes rely on to spare folder-specific
// rows. Recursive stretches are half-open: ?2=5 and ?3=8 give seq 5, 6, 7, and a length of 3 gives
// i 0, 1, 2. Their first row comes unconditionally, so a stretch must hold at least one position.
const char *const kStatements[SlotCount] = {
    "INSERT INTO items (gid,nex,prv,par,sis,lvl,text,done,format_flags,home_folder) VALUES (?,?,?,?,?,?,?,?,?,?)",
    "UPDATE items SET text=? WHERE gid=?",
    "UPDATE items SET nex=?,prv=?,par=?,sis=? WHERE gid=?",
    "UPDATE items SET lvl=? WHERE gid=?",
    "UPDATE items SET done=? WHERE gid=?",
    "UPDATE items SET format_flags=? WHERE gid=?",
    "UPDATE items SET hidden=? WHERE gid=?",
    "UPDATE items SET locked=? WHERE gid=?",
    "UPDATE items SET marked=? WHERE gid=?",
    "UPDATE items SET text_color=?, back_color=? WHERE gid=?",
    "UPDATE items SET gantt_color=? WHERE gid=?",
    "UPDATE items SET font_family=?, font_size=? WHERE gid=?",
    "UPDATE items SET ext_flags=? WHERE gid=?",
    "UPDATE items SET linked_to=? WHERE gid=?",
    "UPDATE items SET file_path=?, file_name=?, file_ext=? WHERE gid=?",
    "UPDATE items SET home_folder=? WHERE gid=?",
    "INSERT OR REPLACE INTO item_dependencies (item_gid, depends_on_gid) VALUES (?,?)",
    "DELETE FROM item_dependencies WHERE item_gid=? AND depends_on_gid=? AND folder_gid=0",
    "DELETE FROM item_dependencies WHERE item_gid=? AND folder_gid=0",
    "INSERT OR REPLACE INTO user_settings (username, key, value) VALUES (?,?,?)",
    "SELECT value FROM user_settings WHERE username=? AND key=?",
    "DELETE FROM user_settings WHERE username=? AND key=?",
    "SELECT key, value FROM user_settings WHERE username=? AND key LIKE ? ESCAPE '\\'",
    "DELETE FROM items WHERE gid=?",
    "INSERT INTO folders (gid,name,type,nex,prv,par,sis,system,column_name,align,valign,fmt,bg_color,source_folder_gid,rel_mode,reverse_lookup_folder_gid,lookup_via_folder_gid,lookup_value_folder_gid,show_in_tickler,tickler_color) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
    "UPDATE folders SET name=? WHERE gid=?",
    "UPDATE folders SET column_name=? WHERE gid=?",
    "UPDATE folders SET type=? WHERE gid=?",
    "UPDATE folders SET nex=?,prv=?,par=?,sis=? WHERE gid=?",
    "DELETE FROM folders WHERE gid=?",
    "UPDATE folders SET collapsed=? WHERE gid=?",
    "UPDATE folders SET align=? WHERE gid=?",
    "UPDATE folders SET valign=? WHERE gid=?",
    "UPDATE folders SET fmt=? WHERE gid=?",
    "UPDATE folders SET bg_color=? WHERE gid=?",
    "UPDATE folders SET source_folder_gid=? WHERE gid=?",
    "UPDATE folders SET rel_mode=?, reverse_lookup_folder_gid=?, lookup_via_folder_gid=?, lookup_value_folder_gid=? WHERE gid=?",
    "UPDATE folders SET show_in_tickler=?, tickler_color=? WHERE gid=?",
    "INSERT OR IGNORE INTO item_dependencies (item_gid, depends_on_gid, folder_gid) VALUES (?,?,?)",
    "DELETE FROM item_dependencies WHERE item_gid=? AND depends_on_gid=? AND folder_gid=?",
    "DELETE FROM item_dependencies WHERE item_gid=? OR depends_on_gid=?",
    "SELECT item_gid, depends_on_gid, folder_gid FROM item_dependencies WHERE folder_gid != 0",
    "UPDATE notepads SET visible=? WHERE id=?",
    "UPDATE notepads SET tab_color=? WHERE id=?",
    "INSERT OR REPLACE INTO item_folder_values (item_gid,folder_gid,value,start_time,end_time,multi_days,carry_forward,advance_warning,recurring_type,recurring_interval,recurring_end,recurring_pattern,tickler_color,show_in_tickler) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
    "DELETE FROM item_folder_values WHERE item_gid=? AND folder_gid=?",
    "DELETE FROM item_folder_values WHERE item_gid=?",
    "DELETE FROM item_folder_values WHERE folder_gid=?",
    "DELETE FROM folder_items WHERE item_gid=?",
    "DELETE FROM folder_items WHERE folder_gid=? AND item_gid=?",
    "DELETE FROM folder_items WHERE folder_gid=?",
    "INSERT OR REPLACE INTO popup_choices (folder_gid,seq,label) VALUES (?,?,?)",
    "DELETE FROM popup_choices WHERE folder_gid=?",
    "DELETE FROM notepad_columns WHERE folder_gid=?",
    "DELETE FROM notepad_folders WHERE folder_gid=?",
    "SELECT gid,nex,prv,par,sis,lvl,text,done,format_flags,locked,home_folder,marked,ext_flags,linked_to,gantt_color FROM items",
    "SELECT gid,nex,prv,par,sis,name,type,system,collapsed,column_name,align,valign,fmt,bg_color,source_folder_gid,rel_mode,reverse_lookup_folder_gid,lookup_via_folder_gid,lookup_value_folder_gid,show_in_tickler,tickler_color FROM folders",
    "SELECT item_gid,folder_gid,value,start_time,end_time,multi_days,carry_forward,advance_warning,recurring_type,recurring_interval,recurring_end,recurring_pattern,tickler_color,show_in_tickler FROM item_folder_values",
    "SELECT folder_gid,seq,label FROM popup_choices ORDER BY folder_gid,seq",
    "SELECT value FROM metadata WHERE key='next_gid'",
    "INSERT OR REPLACE INTO metadata (key,value) VALUES ('next_gid',?)",
    "INSERT INTO notepads (id,name,seq,visible,outline_label_set_id,tab_color,bg_color,grid_color,label_bg_color,label_line_color,item_width_px) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
    "INSERT INTO notepad_columns (pk,notepad_id,folder_gid,width_px,expanded,display_mode,sort_mode,word_wrap,gantt_start_folder,gantt_end_folder,gantt_chart_start,gantt_chart_end,gantt_bar_color) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
    "INSERT INTO notepad_folders (pk,notepad_id,folder_gid) VALUES (?,?,?)",
    "DELETE FROM notepads",
    "DELETE FROM notepad_columns",
    "DELETE FROM notepad_folders",
    "SELECT id,name,seq,visible,outline_label_set_id,tab_color,bg_color,grid_color,label_bg_color,label_line_color,item_width_px FROM notepads ORDER BY seq",
    "SELECT notepad_id,folder_gid,width_px,expanded,display_mode,sort_mode,word_wrap,gantt_start_folder,gantt_end_folder,gantt_chart_start,gantt_chart_end,gantt_bar_color FROM notepad_columns ORDER BY pk",
    "SELECT notepad_id,folder_gid FROM notepad_folders ORDER BY pk",
    "INSERT INTO folder_items (pk,folder_gid,item_gid) VALUES (?,?,?)",
    "DELETE FROM folder_items",
    "SELECT pk,folder_gid,item_gid FROM folder_items ORDER BY pk",
    "INSERT OR REPLACE INTO metadata (key,value) VALUES (?,?)",
    "SELECT value FROM metadata WHERE key=?",
    "SELECT key,value FROM metadata WHERE key != 'next_gid'",
    "INSERT INTO filters (id,name,seq) VALUES (?,?,?)",
    "DELETE FROM filters",
    "INSERT INTO filter_lines (id,filter_id,folder_gid,op,value,connector) VALUES (?,?,?,?,?,?)",
    "DELETE FROM filter_lines",
    "SELECT id,name,seq FROM filters ORDER BY seq",
    "SELECT id,filter_id,folder_gid,op,value,connector FROM filter_lines ORDER BY id",
    "INSERT INTO phonebook_forms (id,name,folder_gids,is_active) VALUES (?,?,?,?)",
    "DELETE FROM phonebook_forms",
    "SELECT id,name,folder_gids,is_active FROM phonebook_forms ORDER BY id",
    "INSERT INTO named_alarms (id,name,seq,invoke_at_event,alarms_before,alarms_after,dialog_message,play_sound,sound_file,launch_file,launch_file_path,confirm_launch,repeat_type,repeat_value,flags,note) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
    "DELETE FROM named_alarms",
    "SELECT id,name,seq,invoke_at_event,alarms_before,alarms_after,dialog_message,play_sound,sound_file,launch_file,launch_file_path,confirm_launch,repeat_type,repeat_value,flags,note FROM named_alarms ORDER BY seq",
    "INSERT INTO item_alarms (id,named_alarm_id,item_gid,trigger_dt,fired,note) VALUES (?,?,?,?,?,?)",
    "DELETE FROM item_alarms",
    "SELECT id,named_alarm_id,item_gid,trigger_dt,fired,note FROM item_alarms ORDER BY id",
    "INSERT INTO touch_ups (id,name,seq,font_family,font_size,bold,italic,underline,strikethrough,color_r,color_g,color_b,format_mask,superscript,subscript) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
    "DELETE FROM touch_ups",
    "SELECT id,name,seq,font_family,font_size,bold,italic,underline,strikethrough,color_r,color_g,color_b,format_mask,superscript,subscript FROM touch_ups ORDER BY seq",
    "INSERT INTO outline_label_sets (id,name,seq,system) VALUES (?,?,?,?)",
    "DELETE FROM outline_label_sets",
    "SELECT id,name,seq,system FROM outline_label_sets ORDER BY seq",
    "INSERT INTO outline_labels (set_id,id,name,seq,label,prefix,suffix,text,font_style,indent_level,cumulative) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
    "DELETE FROM outline_labels WHERE set_id=?",
    "DELETE FROM outline_labels",
    "SELECT set_id,id,name,seq,label,prefix,suffix,text,font_style,indent_level,cumulative FROM outline_labels ORDER BY set_id,seq",
    "INSERT OR REPLACE INTO folder_rules (folder_gid,seq,name,script,trigger_type,enabled) VALUES (?,?,?,?,?,?)",
    "DELETE FROM folder_rules WHERE folder_gid=?",
    "SELECT folder_gid,seq,name,script,trigger_type,enabled FROM folder_rules ORDER BY folder_gid,seq",
    "INSERT OR REPLACE INTO global_rules (id,name,script,trigger_type,enabled) VALUES (?,?,?,?,?)",
    "DELETE FROM global_rules",
    "SELECT id,name,script,trigger_type,enabled FROM global_rules ORDER BY id",
    "INSERT OR REPLACE INTO format_runs (item_gid,char_pos,style_mask,font_family,font_size,style_flags,color_r,color_g,color_b) VALUES (?,?,?,?,?,?,?,?,?)",
    "DELETE FROM format_runs WHERE item_gid=?",
    "DELETE FROM format_runs",
    "SELECT item_gid,char_pos,style_mask,font_family,font_size,style_flags,color_r,color_g,color_b FROM format_runs ORDER BY item_gid,char_pos",
    "INSERT OR REPLACE INTO folder_value_format_runs (item_gid,folder_gid,char_pos,style_mask,font_family,font_size,style_flags,color_r,color_g,color_b) VALUES (?,?,?,?,?,?,?,?,?,?)",
    "DELETE FROM folder_value_format_runs WHERE item_gid=? AND folder_gid=?",
    "DELETE FROM folder_value_format_runs WHERE item_gid=?",
    "DELETE FROM folder_value_format_runs WHERE folder_gid=?",
    "SELECT item_gid,folder_gid,char_pos,style_mask,font_family,font_size,style_flags,color_r,color_g,color_b FROM folder_value_format_runs ORDER BY item_gid,folder_gid,char_pos",
    "INSERT OR REPLACE INTO attachments (item_gid,id,mime_type,data,width,height) VALUES (?,?,?,?,?,?)",
    "DELETE FROM attachments WHERE item_gid=? AND id=?",
    "DELETE FROM attachments WHERE item_gid=?",
    "SELECT id,mime_type,data,width,height FROM attachments WHERE item_gid=? ORDER BY id",
    "SELECT COALESCE(MAX(id),0)+1 FROM attachments WHERE item_gid=?",
    "SELECT item_gid,id,mime_type,data,width,height FROM attachments ORDER BY item_gid,id",
    "INSERT OR REPLACE INTO bookmarks (slot,item_gid,notepad_id,name) VALUES (?,?,?,?)",
    "DELETE FROM bookmarks WHERE slot=?",
    "DELETE FROM bookmarks",
    "SELECT slot,item_gid,notepad_id,name FROM bookmarks ORDER BY slot",
    // Private statements of the composites.
    "DELETE FROM folder_items WHERE pk=?",
    "INSERT OR REPLACE INTO tli_items (folder_gid,seq,item_gid) VALUES (?,?,?)",
    // One statement per stretch of a top-level list; ?4 is the stretch's
    // gids. The second update leaves alone the positions that already hold
    // theirs, for stretches that have some.
    "UPDATE tli_items SET item_gid=lark_list_gid(?4,seq) WHERE folder_gid=?1 AND seq>=?2 AND seq<?3",
    "UPDATE tli_items SET item_gid=lark_list_gid(?4,seq) WHERE folder_gid=?1 AND seq>=?2 AND seq<?3"
    " AND item_gid IS NOT lark_list_gid(?4,seq)",
    "WITH RECURSIVE p(seq) AS (SELECT ?2 UNION ALL SELECT seq+1 FROM p WHERE seq+1<?3)"
    " INSERT OR REPLACE INTO tli_items (folder_gid,seq,item_gid) SELECT ?1,seq,lark_list_gid(?4,seq) FROM p",
    "DELETE FROM tli_items WHERE folder_gid=? AND seq>=?",
    "DELETE FROM tli_items WHERE folder_gid=?",
    "DELETE FROM tli_items WHERE folder_gid=? AND seq=?",
    "SELECT pk FROM folder_items WHERE pk>? AND pk<? ORDER BY pk",
    "SELECT folder_gid,pk FROM folder_items WHERE item_gid=?",
    "DELETE FROM item_alarms WHERE item_gid=?",
    "SELECT EXISTS (SELECT 1 FROM item_alarms WHERE item_gid=?1)"
    " OR EXISTS (SELECT 1 FROM item_dependencies WHERE item_gid=?1 AND folder_gid=0)"
    " OR EXISTS (SELECT 1 FROM item_dependencies WHERE depends_on_gid=?1 AND folder_gid=0)",
    "SELECT id,named_alarm_id,item_gid,trigger_dt,fired,note FROM item_alarms WHERE id=?",
    "UPDATE item_alarms SET named_alarm_id=?2,item_gid=?3,trigger_dt=?4,fired=?5,note=?6 WHERE id=?1",
    "UPDATE item_alarms SET fired=?2 WHERE id=?1",
    "DELETE FROM item_alarms WHERE id=?",
    // The rows of many items at once; ?1 is a stretch of their gids, ?2 its
    // length.
#define LARK_ITEMS_OF_STRETCH "(SELECT lark_list_gid(?1,i) FROM k)"
#define LARK_STRETCH_POSITIONS "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM k WHERE i+1<?2) "
    LARK_STRETCH_POSITIONS "DELETE FROM item_alarms WHERE item_gid IN " LARK_ITEMS_OF_STRETCH,
    LARK_STRETCH_POSITIONS "DELETE FROM item_folder_values WHERE item_gid IN " LARK_ITEMS_OF_STRETCH,
    LARK_STRETCH_POSITIONS "DELETE FROM folder_value_format_runs WHERE item_gid IN " LARK_ITEMS_OF_STRETCH,
    LARK_STRETCH_POSITIONS "DELETE FROM format_runs WHERE item_gid IN " LARK_ITEMS_OF_STRETCH,
    LARK_STRETCH_POSITIONS "DELETE FROM attachments WHERE item_gid IN " LARK_ITEMS_OF_STRETCH,
    LARK_STRETCH_POSITIONS "DELETE FROM item_dependencies WHERE item_gid IN " LARK_ITEMS_OF_STRETCH
                           " OR depends_on_gid IN " LARK_ITEMS_OF_STRETCH,
    LARK_STRETCH_POSITIONS "DELETE FROM items WHERE gid IN " LARK_ITEMS_OF_STRETCH,
    // New rows of one list on consecutive pks from ?3, for the folder ?4.
    LARK_STRETCH_POSITIONS "INSERT INTO folder_items (pk,folder_gid,item_gid) SELECT ?3+i,?4,lark_list_gid(?1,i) FROM k",
#undef LARK_STRETCH_POSITIONS
#undef LARK_ITEMS_OF_STRETCH
};

// The 28 tables of a document file. SQLite keeps each statement's text in the
// file's schema, so this layout is what a schema listing shows: keep it as is.
const char *const kCreateTables =
    "CREATE TABLE IF NOT EXISTS items (\n"
    " gid INTEGER PRIMARY KEY,\n"
    " nex INTEGER DEFAULT 0,\n"
    " prv INTEGER DEFAULT 0,\n"
    " par INTEGER DEFAULT 0,\n"
    " sis INTEGER DEFAULT 0,\n"
    " lvl INTEGER DEFAULT 0,\n"
    " text TEXT DEFAULT '',\n"
    " done INTEGER DEFAULT 0,\n"
    " format_flags INTEGER DEFAULT 0,\n"
    " hidden INTEGER DEFAULT 0,\n"
    " locked INTEGER DEFAULT 0,\n"
    " text_color INTEGER DEFAULT -1,\n"
    " back_color INTEGER DEFAULT -1,\n"
    " gantt_color INTEGER DEFAULT -1,\n"
    " font_family TEXT DEFAULT '',\n"
    " font_size INTEGER DEFAULT 0,\n"
    " ext_flags INTEGER DEFAULT 0,\n"
    " linked_to INTEGER DEFAULT 0,\n"
    " collision INTEGER DEFAULT 0,\n"
    " file_path TEXT DEFAULT '',\n"
    " file_name TEXT DEFAULT '',\n"
    " file_ext TEXT DEFAULT '',\n"
    " date_created TEXT DEFAULT '',\n"
    " date_import TEXT DEFAULT '',\n"
    " home_folder INTEGER DEFAULT 0,\n"
    " marked INTEGER DEFAULT 0\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS folders (\n"
    " gid INTEGER PRIMARY KEY,\n"
    " nex INTEGER DEFAULT 0,\n"
    " prv INTEGER DEFAULT 0,\n"
    " par INTEGER DEFAULT 0,\n"
    " sis INTEGER DEFAULT 0,\n"
    " name TEXT DEFAULT '',\n"
    " type INTEGER DEFAULT 0,\n"
    " system INTEGER DEFAULT 0,\n"
    " collapsed INTEGER DEFAULT 0,\n"
    " column_name TEXT DEFAULT '',\n"
    " align INTEGER DEFAULT 0,\n"
    " valign INTEGER DEFAULT 0,\n"
    " fmt INTEGER DEFAULT 0,\n"
    " bg_color TEXT DEFAULT '',\n"
    " source_folder_gid INTEGER DEFAULT 0,\n"
    " rel_mode INTEGER DEFAULT 0,\n"
    " reverse_lookup_folder_gid INTEGER DEFAULT 0,\n"
    " lookup_via_folder_gid INTEGER DEFAULT 0,\n"
    " lookup_value_folder_gid INTEGER DEFAULT 0,\n"
    " show_in_tickler INTEGER DEFAULT 0,\n"
    " tickler_color INTEGER DEFAULT 0\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS item_folder_values (\n"
    " item_gid INTEGER,\n"
    " folder_gid INTEGER,\n"
    " value TEXT,\n"
    " start_time INTEGER DEFAULT 0,\n"
    " end_time INTEGER DEFAULT 0,\n"
    " multi_days INTEGER DEFAULT 0,\n"
    " carry_forward INTEGER DEFAULT 0,\n"
    " advance_warning INTEGER DEFAULT 0,\n"
    " recurring_type INTEGER DEFAULT 0,\n"
    " recurring_interval INTEGER DEFAULT 0,\n"
    " recurring_end TEXT DEFAULT '',\n"
    " recurring_pattern INTEGER DEFAULT 0,\n"
    " tickler_color INTEGER DEFAULT 0,\n"
    " show_in_tickler INTEGER DEFAULT 0,\n"
    " PRIMARY KEY (item_gid, folder_gid)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS popup_choices (\n"
    " folder_gid INTEGER,\n"
    " seq INTEGER,\n"
    " label TEXT,\n"
    " PRIMARY KEY (folder_gid, seq)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS metadata (\n"
    " key TEXT PRIMARY KEY,\n"
    " value TEXT\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS notepads (\n"
    " id INTEGER PRIMARY KEY,\n"
    " name TEXT DEFAULT '',\n"
    " seq INTEGER DEFAULT 0,\n"
    " visible INTEGER DEFAULT 1,\n"
    " outline_label_set_id INTEGER DEFAULT -1,\n"
    " tab_color TEXT DEFAULT '',\n"
    " bg_color TEXT DEFAULT '',\n"
    " grid_color TEXT DEFAULT '',\n"
    " label_bg_color TEXT DEFAULT '',\n"
    " label_line_color TEXT DEFAULT '',\n"
    " item_width_px INTEGER DEFAULT 0\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS notepad_columns (\n"
    " pk INTEGER PRIMARY KEY,\n"
    " notepad_id INTEGER,\n"
    " folder_gid INTEGER,\n"
    " width_px INTEGER DEFAULT 0,\n"
    " expanded INTEGER DEFAULT 0,\n"
    " display_mode INTEGER DEFAULT 0,\n"
    " sort_mode INTEGER DEFAULT 0,\n"
    " word_wrap INTEGER DEFAULT 0,\n"
    " gantt_start_folder INTEGER DEFAULT 0,\n"
    " gantt_end_folder INTEGER DEFAULT 0,\n"
    " gantt_chart_start TEXT DEFAULT '',\n"
    " gantt_chart_end TEXT DEFAULT '',\n"
    " gantt_bar_color TEXT DEFAULT ''\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS notepad_folders (\n"
    " pk INTEGER PRIMARY KEY,\n"
    " notepad_id INTEGER,\n"
    " folder_gid INTEGER\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS folder_items (\n"
    " pk INTEGER PRIMARY KEY,\n"
    " folder_gid INTEGER,\n"
    " item_gid INTEGER\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS filters (\n"
    " id INTEGER PRIMARY KEY,\n"
    " name TEXT DEFAULT '',\n"
    " seq INTEGER DEFAULT 0\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS filter_lines (\n"
    " id INTEGER PRIMARY KEY,\n"
    " filter_id INTEGER,\n"
    " folder_gid INTEGER DEFAULT 0,\n"
    " op INTEGER DEFAULT 0,\n"
    " value TEXT DEFAULT '',\n"
    " connector INTEGER DEFAULT 0\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS phonebook_forms (\n"
    " id INTEGER PRIMARY KEY,\n"
    " name TEXT DEFAULT '',\n"
    " folder_gids TEXT DEFAULT '',\n"
    " is_active INTEGER DEFAULT 0\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS named_alarms (\n"
    " id INTEGER PRIMARY KEY,\n"
    " name TEXT DEFAULT '',\n"
    " seq INTEGER DEFAULT 0,\n"
    " invoke_at_event INTEGER DEFAULT 1,\n"
    " alarms_before TEXT DEFAULT '',\n"
    " alarms_after TEXT DEFAULT '',\n"
    " dialog_message INTEGER DEFAULT 1,\n"
    " play_sound INTEGER DEFAULT 0,\n"
    " sound_file TEXT DEFAULT '',\n"
    " launch_file INTEGER DEFAULT 0,\n"
    " launch_file_path TEXT DEFAULT '',\n"
    " confirm_launch INTEGER DEFAULT 0,\n"
    " repeat_type INTEGER DEFAULT 0,\n"
    " repeat_value INTEGER DEFAULT 1,\n"
    " flags INTEGER DEFAULT 0,\n"
    " note TEXT DEFAULT ''\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS item_alarms (\n"
    " id INTEGER PRIMARY KEY,\n"
    " named_alarm_id INTEGER DEFAULT 0,\n"
    " item_gid INTEGER DEFAULT 0,\n"
    " trigger_dt TEXT DEFAULT '',\n"
    " fired INTEGER DEFAULT 0,\n"
    " note TEXT DEFAULT ''\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS touch_ups (\n"
    " id INTEGER PRIMARY KEY,\n"
    " name TEXT DEFAULT '',\n"
    " seq INTEGER DEFAULT 0,\n"
    " font_family TEXT DEFAULT '',\n"
    " font_size INTEGER DEFAULT 0,\n"
    " bold INTEGER DEFAULT 0,\n"
    " italic INTEGER DEFAULT 0,\n"
    " underline INTEGER DEFAULT 0,\n"
    " strikethrough INTEGER DEFAULT 0,\n"
    " color_r INTEGER DEFAULT 0,\n"
    " color_g INTEGER DEFAULT 0,\n"
    " color_b INTEGER DEFAULT 0,\n"
    " superscript INTEGER DEFAULT 0,\n"
    " subscript INTEGER DEFAULT 0,\n"
    " format_mask INTEGER DEFAULT 0\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS outline_label_sets (\n"
    " id INTEGER PRIMARY KEY,\n"
    " name TEXT DEFAULT '',\n"
    " seq INTEGER DEFAULT 0,\n"
    " system INTEGER DEFAULT 0\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS outline_labels (\n"
    " set_id INTEGER DEFAULT 0,\n"
    " id INTEGER DEFAULT 0,\n"
    " name TEXT DEFAULT '',\n"
    " seq INTEGER DEFAULT 0,\n"
    " label TEXT DEFAULT '',\n"
    " prefix TEXT DEFAULT '',\n"
    " suffix TEXT DEFAULT '',\n"
    " text TEXT DEFAULT '',\n"
    " font_style TEXT DEFAULT '',\n"
    " indent_level INTEGER DEFAULT 0,\n"
    " cumulative INTEGER DEFAULT 0,\n"
    " PRIMARY KEY (set_id, id)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS item_dependencies (\n"
    " item_gid INTEGER,\n"
    " depends_on_gid INTEGER,\n"
    " folder_gid INTEGER DEFAULT 0,\n"
    " PRIMARY KEY (item_gid, depends_on_gid, folder_gid)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS user_settings (\n"
    " username TEXT,\n"
    " key TEXT,\n"
    " value TEXT,\n"
    " PRIMARY KEY (username, key)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS folder_rules (\n"
    " folder_gid INTEGER,\n"
    " seq INTEGER DEFAULT 0,\n"
    " name TEXT DEFAULT '',\n"
    " script TEXT DEFAULT '',\n"
    " trigger_type INTEGER DEFAULT 0,\n"
    " enabled INTEGER DEFAULT 1,\n"
    " PRIMARY KEY (folder_gid, seq)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS global_rules (\n"
    " id INTEGER PRIMARY KEY,\n"
    " name TEXT DEFAULT '',\n"
    " script TEXT DEFAULT '',\n"
    " trigger_type INTEGER DEFAULT 0,\n"
    " enabled INTEGER DEFAULT 1\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS format_runs (\n"
    " item_gid INTEGER,\n"
    " char_pos INTEGER,\n"
    " style_mask INTEGER DEFAULT 0,\n"
    " font_family TEXT DEFAULT '',\n"
    " font_size INTEGER DEFAULT 0,\n"
    " style_flags INTEGER DEFAULT 0,\n"
    " color_r INTEGER DEFAULT -1,\n"
    " color_g INTEGER DEFAULT -1,\n"
    " color_b INTEGER DEFAULT -1,\n"
    " PRIMARY KEY (item_gid, char_pos)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS folder_value_format_runs (\n"
    " item_gid INTEGER,\n"
    " folder_gid INTEGER,\n"
    " char_pos INTEGER,\n"
    " style_mask INTEGER DEFAULT 0,\n"
    " font_family TEXT DEFAULT '',\n"
    " font_size INTEGER DEFAULT 0,\n"
    " style_flags INTEGER DEFAULT 0,\n"
    " color_r INTEGER DEFAULT -1,\n"
    " color_g INTEGER DEFAULT -1,\n"
    " color_b INTEGER DEFAULT -1,\n"
    " PRIMARY KEY (item_gid, folder_gid, char_pos)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS bookmarks (\n"
    " slot INTEGER PRIMARY KEY,\n"
    " item_gid INTEGER DEFAULT 0,\n"
    " notepad_id INTEGER DEFAULT -1,\n"
    " name TEXT DEFAULT ''\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS toolbar_icons (\n"
    " name TEXT PRIMARY KEY,\n"
    " image BLOB,\n"
    " width INTEGER DEFAULT 16,\n"
    " height INTEGER DEFAULT 16,\n"
    " description TEXT DEFAULT ''\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS tli_items (\n"
    " folder_gid INTEGER,\n"
    " seq INTEGER,\n"
    " item_gid INTEGER,\n"
    " PRIMARY KEY (folder_gid, seq)\n"
    ") WITHOUT ROWID;\n"
    "CREATE TABLE IF NOT EXISTS related_dates (\n"
    " id INTEGER PRIMARY KEY,\n"
    " parent_item_gid INTEGER,\n"
    " description TEXT DEFAULT '',\n"
    " date TEXT DEFAULT '',\n"
    " time_start TEXT DEFAULT '',\n"
    " time_end TEXT DEFAULT '',\n"
    " notes TEXT DEFAULT ''\n"
    ");\n"
    "CREATE TABLE IF NOT EXISTS attachments (\n"
    " item_gid INTEGER,\n"
    " id INTEGER,\n"
    " mime_type TEXT DEFAULT 'image/png',\n"
    " data BLOB,\n"
    " width INTEGER DEFAULT 0,\n"
    " height INTEGER DEFAULT 0,\n"
    " PRIMARY KEY (item_gid, id)\n"
    ") WITHOUT ROWID;\n";

// Columns that files written by earlier versions lack. Each is attempted on
// every open; on a current file they fail harmlessly.
const char *const kColumnAdditions[13] = {
    "ALTER TABLE notepad_columns ADD COLUMN expanded INTEGER DEFAULT 0",
    "ALTER TABLE notepad_columns ADD COLUMN display_mode INTEGER DEFAULT 0",
    "ALTER TABLE notepad_columns ADD COLUMN sort_mode INTEGER DEFAULT 0",
    "ALTER TABLE notepad_columns ADD COLUMN word_wrap INTEGER DEFAULT 0",
    "ALTER TABLE notepad_columns ADD COLUMN gantt_start_folder INTEGER DEFAULT 0",
    "ALTER TABLE notepad_columns ADD COLUMN gantt_end_folder INTEGER DEFAULT 0",
    "ALTER TABLE notepad_columns ADD COLUMN gantt_chart_start TEXT DEFAULT ''",
    "ALTER TABLE notepad_columns ADD COLUMN gantt_chart_end TEXT DEFAULT ''",
    "ALTER TABLE notepad_columns ADD COLUMN gantt_bar_color TEXT DEFAULT ''",
    "ALTER TABLE notepads ADD COLUMN item_width_px INTEGER DEFAULT 0",
    "ALTER TABLE filter_lines ADD COLUMN connector INTEGER DEFAULT 0",
    "ALTER TABLE touch_ups ADD COLUMN superscript INTEGER DEFAULT 0",
    "ALTER TABLE touch_ups ADD COLUMN subscript INTEGER DEFAULT 0",
};

// Serves lookups that a table's primary key cannot answer because the wanted column is not its
// leading one. The key of item_dependencies starts with item_gid, so finding rows by
// depends_on_gid, as when an item is deleted, would scan the whole table without the reverse
// index. The key of folder_items is only pk, so searches by item and by folder each need their
// own. IF NOT EXISTS compares names alone: changing the columns under an existing name leaves
// files that already have that index with the old definition, so a changed index needs a new name
// or an explicit drop.
const char *const kIndexes[11] = {
    "CREATE INDEX IF NOT EXISTS idx_item_deps_reverse ON item_dependencies(depends_on_gid, item_gid)",
    "CREATE INDEX IF NOT EXISTS idx_folder_items_item ON folder_items(item_gid)",
    "CREATE INDEX IF NOT EXISTS idx_folder_items_folder ON folder_items(folder_gid)",
    "CREATE INDEX IF NOT EXISTS idx_ifv_folder ON item_folder_values(folder_gid)",
    "CREATE INDEX IF NOT EXISTS idx_ifv_item ON item_folder_values(item_gid)",
    "CREATE INDEX IF NOT EXISTS idx_fvfr_folder ON folder_value_format_runs(folder_gid)",
    "CREATE INDEX IF NOT EXISTS idx_item_alarms_item ON item_alarms(item_gid)",
    "CREATE INDEX IF NOT EXISTS idx_tli_items_item ON tli_items(item_gid)",
    "CREATE INDEX IF NOT EXISTS idx_notepad_columns_folder ON notepad_columns(folder_gid)",
    "CREATE INDEX IF NOT EXISTS idx_notepad_folders_folder ON notepad_folders(folder_gid)",
    "CREATE INDEX IF NOT EXISTS idx_related_dates_parent ON related_dates(parent_item_gid)",
};

// Moves a named alarm off id 0 to one past the highest id in use. The primary key allows at most
// one such row, so a single new value is enough, and without one nothing changes. Ids referenced
// from item_alarms count too, so the alarm cannot take an id that leftover references still point
// to: named ids 0 and 3 with a reference to 7 give 8. The constant 0 row keeps the result at 1 or
// more. At 2147483647 the CASE yields NULL, which the key of a WITHOUT ROWID table rejects, so the
// update fails and the row keeps id 0. References to 0 are not rewritten here.
const char *const kRepairNamedAlarmIds =
    "UPDATE named_alarms SET id=(SELECT CASE WHEN MAX(id)<2147483647 THEN MAX(id)+1 ELSE NULL END FROM "
    "(SELECT 0 AS id UNION ALL SELECT id FROM named_alarms UNION ALL SELECT named_alarm_id AS id FROM item_alarms)) "
    "WHERE id=0";

} // namespace larkdb
