/*
 * Colours one line of Lua at a time by laying formats over one another, so a later pass wins
 * wherever two meet. The constructor builds the rules for keywords, API names and numbers once;
 * highlightBlock then runs them over the line Qt hands it, repaints string literals over them, and
 * paints the comment last. The word lists are static and can be read without a highlighter.
 */
#include "scripting/ui/luasyntaxhighlighter.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextDocument>

namespace {

QTextCharFormat makeFormat(int red, int green, int blue, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(QColor(red, green, blue));
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (italic)
        format.setFontItalic(true);
    return format;
}

// Makes one alternation of all the words: end and or give \b(?:end|or)\b. The group makes both
// boundaries hold for each word, so the or inside for is not matched. Words go in unescaped and
// must therefore hold no characters special to a regular expression.
QRegularExpression wordsPattern(const QStringList &words)
{
    QRegularExpression re(QStringLiteral("\\b(?:%1)\\b").arg(words.join(QLatin1Char('|'))));
    // Compiles the pattern now, so the cost does not fall on the first lines matched.
    re.optimize();
    return re;
}

// Each branch excludes only its own quote, so the other kind may stand inside: "it's" is one
// match. The lambda runs at the first call, and all highlighters share the result.
const QRegularExpression &stringPattern()
{
    static const QRegularExpression re = [] {
        QRegularExpression r(QStringLiteral(R"("[^"]*"|'[^']*')"));
        r.optimize();
        return r;
    }();
    return re;
}

} // namespace

const QStringList &LuaSyntaxHighlighter::keywords()
{
    static const QStringList words = QStringLiteral(
        "and break do else elseif end false for function if in local nil not or repeat return then true until while")
                                         .split(QLatin1Char(' '));
    return words;
}

const QStringList &LuaSyntaxHighlighter::apiNames()
{
    // The pieces join into one string before the split, so each but the last must end in a blank:
    // without it Log and GetFilename would become LogGetFilename and neither would be coloured. A
    // doubled blank would put an empty word into the pattern.
    static const QStringList names = QStringLiteral(
        "GetValue SetValue GetText SetText GetParent GetChildren Sum Count Avg Min Max Today Now IFF ShowMessage "
        "AskYesNo InputBox AddDays DateDiff Trim CreateChild CreateSibling SetItemDone Lookup GetFolderItems Log "
        "GetFilename GetVersion MsgBox Debug SetResult GetVar SetVar HasVar GetFileVar SetFileVar HasFileVar "
        "DeleteFileVar DeleteFileVars DateFormat ParseDate DateParts DayOfWeek MonthName WeekNumber IsLeapYear "
        "EndOfMonth inspect FormDialog ListDialog FileDialog create_item create_sub_item delete_item move_item "
        "get_item_text set_item_text get_item_parent set_item_parent get_item_children get_item_type get_siblings "
        "item_level get_select_items get_current_item get_tli_items is_valid_itemid get_max_itemid "
        "add_folder_to_notepad remove_folder_from_notepad alert say change_file close_file new_file open_file "
        "get_open_files copy_date_folder_value create_view get_view_columns get_view_folders get_view_names "
        "get_view_tlis get_current_notepad_id get_dayview_item_time delete_file_var delete_file_vars get_file_var "
        "set_file_var has_file_var get_var_value set_var_value has_var_value display set_result get_cur_filename "
        "start get_advance_warning_days set_advance_warning_days get_carry_forward set_carry_forward "
        "get_alarm_folder_id get_alarm_item get_folder_outline get_folder_recurring_type get_folders_by_type "
        "get_item_folders get_item_index get_item_recurring_type get_multi_day_appointment_days "
        "get_next_recurring_date get_prev_recurring_date get_popup_values nth_weekday_of_month set_folder_name "
        "show_phonebook_item set_item_done lock_item unlock_item get_folder_items get_folder_item_count "
        "get_folder_name get_folder_id get_folder_type get_sub_folders folder_count create_folder get_folder_value "
        "set_folder_value get_folder_values set_folder_values add_folder_value remove_folder_value set_folder_rule "
        "get_folder_rule trigger_rule add_link remove_link get_links has_link get_referencing_items add_depend_item "
        "remove_depend_item get_depend_items has_depend_item has_contain_date get_contain_date week_start week_end "
        "month_start month_end year_start year_end date sum_children count_children min_children max_children "
        "avg_children any_children all_children sum_parents count_parents any_parents get_parent_value "
        "get_root_value sum_links count_links min_links max_links any_links set_timer kill_timer execute_script "
        "get_tickler_color set_tickler_color is_item_show_in_tickler set_item_show_in_tickler "
        "set_current_calendar_date get_current_calendar_date get_tickler_items get_tickler_date_range")
                                      .split(QLatin1Char(' '));
    return names;
}

LuaSyntaxHighlighter::LuaSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
    , stringFormat(makeFormat(0, 128, 0))
    , commentFormat(makeFormat(128, 128, 128, false, true))
{
    rules.append({wordsPattern(keywords()), makeFormat(0, 0, 200, true)});
    rules.append({wordsPattern(apiNames()), makeFormat(0, 128, 128, true)});
    // Takes 12, 3.14 and 2e-5 whole. The leading boundary leaves the digit of a name such as item1
    // plain.
    QRegularExpression number(QStringLiteral(R"(\b[0-9]+\.?[0-9]*([eE][+-]?[0-9]+)?\b)"));
    number.optimize();
    rules.append({number, makeFormat(200, 100, 0)});
}

LuaSyntaxHighlighter::~LuaSyntaxHighlighter() = default;

void LuaSyntaxHighlighter::highlightBlock(const QString &text)
{
    // setFormat replaces what an earlier pass set on the same characters. In s = "end 5" this loop
    // colours end and 5, and the string pass below then covers both.
    for (const HighlightRule &rule : std::as_const(rules)) {
        for (auto it = rule.pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), rule.format);
        }
    }
    for (auto it = stringPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        setFormat(int(m.capturedStart()), int(m.capturedLength()), stringFormat);
    }
    // Last, so that it covers words, numbers and quotes in the comment. In x = 1 -- if 2 the index
    // is 6 and the size 13, so the last 7 characters get the comment format.
    const qsizetype comment = text.indexOf(QLatin1String("--"));
    if (comment >= 0)
        setFormat(int(comment), int(text.size() - comment), commentFormat);
}
