/*
 * Turns one rule step into the line of text that shows it in the builder. Most operations come
 * from a table indexed by type code, which pairs a template with the step fields that fill its
 * placeholders. Conditions and the month weekday operation choose their wording from the field
 * values, so they are built in code and have no template. Each line is indented by the depth
 * stored in the step, so updateRuleStepDepths has to run after a change to the list and before the
 * lines are made.
 */
#include "scripting/builder/rulestepdisplay.h"

#include "scripting/builder/ruleoperationcatalog.h"
#include "scripting/builder/rulestep.h"
#include "scripting/builder/ruletemplatefill.h"

#include <iterator>

namespace {

// The wording of one operation and where its values come from. The first letter of fields fills
// %1, the second %2 and so on, so the letters must match the placeholders in number and order.
// With "tfve", as code 31 has it, a step with target folder Name, folder First, value "-" and
// extra Last reads: Set [Name] = [First] + "-" + [Last].
struct DisplayTemplate
{
    const char *text;   // null: built in code (If, Else If, Set Month Weekday)
    const char *fields; // the field of each placeholder, in order
};

// By type code; fields as 'f' folder, 't' target folder, 'v' value,
// 'e' extra, 'x' variable.
const DisplayTemplate Texts[] = {
    /* 0 */ {"-- %1", "e"},
    /* 1 */ {nullptr, ""},
    /* 2 */ {nullptr, ""},
    /* 3 */ {"Else", ""},
    /* 4 */ {"End If", ""},
    /* 5 */ {"Set [%1] = \"%2\"", "fv"},
    /* 6 */ {"Set Text = \"%1\"", "v"},
    /* 7 */ {"Clear [%1]", "f"},
    /* 8 */ {"Return", ""},
    /* 9 */ {"Return \"%1\"", "v"},
    /* 10 */ {"Set [%1] = Sum([%2])", "tf"},
    /* 11 */ {"Set [%1] = Count([%2])", "tf"},
    /* 12 */ {"Set [%1] = Avg([%2])", "tf"},
    /* 13 */ {"Set [%1] = Min([%2])", "tf"},
    /* 14 */ {"Set [%1] = Max([%2])", "tf"},
    /* 15 */ {"Switch [%1]", "f"},
    /* 16 */ {"Case \"%1\"", "v"},
    /* 17 */ {"Default Case", ""},
    /* 18 */ {"End Switch", ""},
    /* 19 */ {"For Each Child", ""},
    /* 20 */ {"End For", ""},
    /* 21 */ {"For Each In [%1]", "f"},
    /* 22 */ {"End For Folder", ""},
    /* 23 */ {"$%1 = \"%2\"", "xv"},
    /* 24 */ {"$%1 += %2", "xv"},
    /* 25 */ {"$%1 = %2", "xv"},
    /* 26 */ {"Lua Expression: %1", "v"},
    /* 27 */ {"Function Call: %1(%2)", "xv"},
    /* 28 */ {"Show Message \"%1\"", "v"},
    /* 29 */ {"$%1 = Ask Yes/No \"%2\"", "xv"},
    /* 30 */ {"$%1 = Input Box \"%2\"", "xv"},
    /* 31 */ {"Set [%1] = [%2] + \"%3\" + [%4]", "tfve"},
    /* 32 */ {"Set [%1] = Upper([%2])", "tf"},
    /* 33 */ {"Set [%1] = Lower([%2])", "tf"},
    /* 34 */ {"Set [%1] = Trim([%2])", "tf"},
    /* 35 */ {"Set [%1] = [%2] + %3 days", "tfv"},
    /* 36 */ {"Set [%1] = DateDiff([%2], [%3])", "tfe"},
    /* 37 */ {"Set [%1] = Today()", "f"},
    /* 38 */ {"Set [%1] = Now()", "f"},
    /* 39 */ {"Create Child \"%1\"", "v"},
    /* 40 */ {"Create Sibling \"%1\"", "v"},
    /* 41 */ {"Set Item Done", ""},
    /* 42 */ {"$%1 = Lookup([%2], \"%3\")", "xfv"},
    /* 43 */ {"Log \"%1\"", "v"},
    /* 44 */ {"$%1 = GetFilename()", "x"},
    /* 45 */ {"$%1 = MsgBox \"%2\"", "xv"},
    /* 46 */ {"Debug \"%1\"", "v"},
    /* 47 */ {"SetResult \"%1\"", "v"},
    /* 48 */ {"$%1 = GetVar(\"%2\")", "fx"},
    /* 49 */ {"SetVar(\"%1\", \"%2\")", "xv"},
    /* 50 */ {"$%1 = HasVar(\"%2\")", "fx"},
    /* 51 */ {"$%1 = GetFileVar(\"%2\")", "fx"},
    /* 52 */ {"SetFileVar(\"%1\", \"%2\")", "xv"},
    /* 53 */ {"$%1 = HasFileVar(\"%2\")", "fx"},
    /* 54 */ {"DeleteFileVar(\"%1\")", "x"},
    /* 55 */ {"DeleteFileVars()", ""},
    /* 56 */ {"$%1 = FormDialog(\"%2\", ...)", "xv"},
    /* 57 */ {"$%1 = ListDialog(\"%2\", ...)", "xv"},
    /* 58 */ {"$%1 = FileDialog(\"%2\")", "xv"},
    /* 59 */ {"$%1 = GetVersion()", "x"},
    /* 60 */ {"$%1 = GetFolderItems(\"%2\")", "xf"},
    /* 61 */ {"Set [%1] = week_start([%2])", "tf"},
    /* 62 */ {"Set [%1] = week_end([%2])", "tf"},
    /* 63 */ {"Set [%1] = month_start([%2])", "tf"},
    /* 64 */ {"Set [%1] = month_end([%2])", "tf"},
    /* 65 */ {nullptr, ""},
    /* 66 */ {"Set [%1] = year_start([%2])", "tf"},
    /* 67 */ {"Set [%1] = year_end([%2])", "tf"},
    /* 68 */ {"Set [%1] = sum_children([%2])", "tf"},
    /* 69 */ {"Set [%1] = count_children([%2])", "tf"},
    /* 70 */ {"Set [%1] = min_children([%2])", "tf"},
    /* 71 */ {"Set [%1] = max_children([%2])", "tf"},
    /* 72 */ {"Set [%1] = avg_children([%2])", "tf"},
    /* 73 */ {"Set [%1] = any_children([%2])", "tf"},
    /* 74 */ {"Set [%1] = all_children([%2])", "tf"},
    /* 75 */ {"Set [%1] = sum_parents([%2])", "tf"},
    /* 76 */ {"Set [%1] = count_parents([%2])", "tf"},
    /* 77 */ {"Set [%1] = any_parents([%2])", "tf"},
    /* 78 */ {"Set [%1] = get_parent_value([%2])", "tf"},
    /* 79 */ {"Set [%1] = get_root_value([%2])", "tf"},
    /* 80 */ {"Set [%1] = sum_links([%2], [%3])", "tfe"},
    /* 81 */ {"Set [%1] = count_links([%2])", "tf"},
    /* 82 */ {"Set [%1] = min_links([%2], [%3])", "tfe"},
    /* 83 */ {"Set [%1] = max_links([%2], [%3])", "tfe"},
    /* 84 */ {"Set [%1] = any_links([%2], [%3])", "tfe"},
    /* 85 */ {"delete_item($%1)", "x"},
    /* 86 */ {"move_item($%1, $%2)", "xv"},
    /* 87 */ {"$%1 = get_siblings()", "x"},
    /* 88 */ {"$%1 = item_level()", "x"},
    /* 89 */ {"add_link([%1], $%2, $%3)", "fxv"},
    /* 90 */ {"remove_link([%1], $%2, $%3)", "fxv"},
    /* 91 */ {"$%1 = get_links([%2])", "xf"},
    /* 92 */ {"$%1 = has_link([%2], $%3)", "xfv"},
    /* 93 */ {"add_depend($%1, $%2)", "xv"},
    /* 94 */ {"remove_depend($%1, $%2)", "xv"},
    /* 95 */ {"$%1 = get_depends()", "x"},
    /* 96 */ {"$%1 = has_depend($%2)", "xv"},
    /* 97 */ {"create_folder(\"%1\")", "v"},
    /* 98 */ {"set_folder_name([%1], \"%2\")", "fv"},
    /* 99 */ {"$%1 = get_folder_name([%2])", "xf"},
    /* 100 */ {"$%1 = get_folder_id(\"%2\")", "xv"},
    /* 101 */ {"$%1 = get_folder_type([%2])", "xf"},
    /* 102 */ {"$%1 = get_sub_folders([%2])", "xf"},
    /* 103 */ {"$%1 = get_folder_rule([%2])", "xf"},
    /* 104 */ {"set_folder_rule([%1], \"%2\")", "fv"},
    /* 105 */ {"$%1 = folder_count()", "x"},
    /* 106 */ {"$%1 = get_folder_outline([%2])", "xf"},
    /* 107 */ {"$%1 = get_folders_by_type(\"%2\")", "xv"},
    /* 108 */ {"$%1 = get_folder_value([%2])", "xf"},
    /* 109 */ {"set_folder_value([%1], \"%2\")", "fv"},
    /* 110 */ {"$%1 = get_folder_values([%2])", "xf"},
    /* 111 */ {"set_folder_values([%1], \"%2\")", "fv"},
    /* 112 */ {"add_folder_value([%1], \"%2\")", "fv"},
    /* 113 */ {"remove_folder_value([%1], \"%2\")", "fv"},
    /* 114 */ {"$%1 = get_referencing_items([%2])", "xf"},
    /* 115 */ {"$%1 = get_item_text()", "x"},
    /* 116 */ {"$%1 = get_item_parent()", "x"},
    /* 117 */ {"$%1 = get_item_children()", "x"},
    /* 118 */ {"$%1 = get_item_type()", "x"},
    /* 119 */ {"$%1 = get_selected_items()", "x"},
    /* 120 */ {"$%1 = get_current_item()", "x"},
    /* 121 */ {"$%1 = get_tli_items()", "x"},
    /* 122 */ {"$%1 = is_valid_item_id($%2)", "xv"},
    /* 123 */ {"$%1 = get_max_item_id()", "x"},
    /* 124 */ {"$%1 = get_item_index()", "x"},
    /* 125 */ {"$%1 = get_item_folders()", "x"},
    /* 126 */ {"lock_item()", ""},
    /* 127 */ {"unlock_item()", ""},
    /* 128 */ {"set_timer(\"%1\", %2)", "xv"},
    /* 129 */ {"kill_timer(\"%1\")", "x"},
    /* 130 */ {"execute_script(\"%1\")", "v"},
    /* 131 */ {"trigger_rule([%1])", "f"},
    /* 132 */ {"$%1 = get_tickler_color()", "x"},
    /* 133 */ {"set_tickler_color(\"%1\")", "v"},
    /* 134 */ {"$%1 = is_show_in_tickler()", "x"},
    /* 135 */ {"set_show_in_tickler(\"%1\")", "v"},
    /* 136 */ {"set_calendar_date(\"%1\")", "v"},
    /* 137 */ {"$%1 = get_calendar_date()", "x"},
    /* 138 */ {"$%1 = get_tickler_items()", "x"},
    /* 139 */ {"$%1 = get_tickler_date_range()", "x"},
    /* 140 */ {"$%1 = date_format([%2], \"%3\")", "xfv"},
    /* 141 */ {"$%1 = parse_date(\"%2\")", "xv"},
    /* 142 */ {"$%1 = date_parts([%2])", "xf"},
    /* 143 */ {"$%1 = day_of_week([%2])", "xf"},
    /* 144 */ {"$%1 = month_name(\"%2\")", "xv"},
    /* 145 */ {"$%1 = week_number([%2])", "xf"},
    /* 146 */ {"$%1 = is_leap_year(\"%2\")", "xv"},
    /* 147 */ {"$%1 = end_of_month([%2])", "xf"},
    /* 148 */ {"$%1 = get_folder_recurring_type([%2])", "xf"},
    /* 149 */ {"$%1 = get_item_recurring_type()", "x"},
    /* 150 */ {"$%1 = next_recurring_date([%2])", "xf"},
    /* 151 */ {"$%1 = prev_recurring_date([%2])", "xf"},
    /* 152 */ {"copy_date_folder([%1], [%2])", "ft"},
    /* 153 */ {"$%1 = get_advance_warning_days()", "x"},
    /* 154 */ {"set_advance_warning_days(\"%1\")", "v"},
    /* 155 */ {"$%1 = get_carry_forward()", "x"},
    /* 156 */ {"set_carry_forward(\"%1\")", "v"},
    /* 157 */ {"$%1 = get_multi_day_appt_days()", "x"},
    /* 158 */ {"$%1 = get_alarm_item()", "x"},
    /* 159 */ {"$%1 = get_alarm_folder_id()", "x"},
    /* 160 */ {"$%1 = get_current_notepad_id()", "x"},
    /* 161 */ {"add_folder_to_notepad([%1])", "f"},
    /* 162 */ {"remove_folder_from_notepad([%1])", "f"},
    /* 163 */ {"$%1 = get_view_names()", "x"},
    /* 164 */ {"$%1 = get_view_columns(\"%2\")", "xv"},
    /* 165 */ {"$%1 = get_view_tlis(\"%2\")", "xv"},
    /* 166 */ {"$%1 = get_view_folders(\"%2\")", "xv"},
    /* 167 */ {"create_view(\"%1\")", "v"},
    /* 168 */ {"$%1 = get_popup_values([%2])", "xf"},
    /* 169 */ {"open_file(\"%1\")", "v"},
    /* 170 */ {"close_file()", ""},
    /* 171 */ {"new_file()", ""},
    /* 172 */ {"change_file(\"%1\")", "v"},
    /* 173 */ {"$%1 = get_open_files()", "x"},
    /* 174 */ {"show_phonebook_item($%1)", "x"},
    /* 175 */ {"$%1 = get_dayview_item_time()", "x"},
    /* 176 */ {"$%1 = has_contain_date([%2])", "xf"},
    /* 177 */ {"$%1 = get_contain_date([%2])", "xf"},
    /* 178 */ {"start(\"%1\")", "v"},
};

// An entry's position is its type code; the numbers in the comments beside the entries have no
// effect. This catches a missing or surplus entry, but not two that are swapped, so a new
// operation must go in at exactly its code, with RuleOp::Last and Count raised to match.
static_assert(std::size(Texts) == RuleOp::Count);

// A field read as a base-10 integer, 0 when it does not read as one.
int number(const QString &text)
{
    bool ok = false;
    // The fixed base means that "0x10" does not read as a number. A value too large for an int
    // fails as well, and both give 0.
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

// Builds the text of an If or Else If in one of three forms: keyword and Lua condition, folder and
// operator, or folder, operator and quoted value. Any type other than If is worded as Else If, so
// the caller must pass only these two.
QString conditionText(const RuleStep &step)
{
    const QString keyword = QLatin1String(step.type == RuleOp::If ? "If" : "Else If");
    // A raw condition stands alone: folder and condOp are ignored, and the value follows the
    // keyword unquoted, as in: If x > 1.
    if (step.rawCondition) {
        const QString args[] = {keyword, step.value};
        return fillRuleTemplate(QLatin1String("%1 %2"), args, 2);
    }
    const QString label = conditionOperatorLabel(step.condOp);
    // The operators that take no value lie side by side in the enum, from 8 (is empty) to 11 (is
    // not checked), and this test relies on that. A value left in the step is not shown for them:
    // If [Due] is empty.
    if (step.condOp >= CondEmpty && step.condOp <= CondNotChecked) {
        const QString args[] = {keyword, step.folder, label};
        return fillRuleTemplate(QLatin1String("%1 [%2] %3"), args, 3);
    }
    // Comparisons with a value end up here, for example: If [Cost] is greater than "10". An
    // operator code outside the enum does too, with "?" as its label.
    const QString args[] = {keyword, step.folder, label, step.value};
    return fillRuleTemplate(QLatin1String("%1 [%2] %3 \"%4\""), args, 4);
}

// Words the month weekday operation, whose numbers are kept as text in value (which one), extra
// (weekday) and variable (offset in days). With folder Due, value "-1", extra "5", variable "2"
// and target folder Pay it gives: Set [Pay] = last Friday of month([Due]) + 2 days.
QString monthWeekdayText(const RuleStep &step)
{
    static const char *const Ordinals[] = {"first", "second", "third", "fourth", "fifth"};
    // Weekdays count from 1 for Monday to 7 for Sunday, hence the - 1 at the lookup below.
    static const char *const Weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    const int which = number(step.value);
    const int weekday = number(step.extra);
    const int offset = number(step.variable);
    // Only -1 means last. An empty or unreadable value arrives as 0 and, like any other number
    // outside 1 to 5, is shown as first.
    const char *ordinal = which == -1 ? "last" : (which >= 1 && which <= 5 ? Ordinals[which - 1] : "first");
    // The range test keeps the index within the array; anything outside 1 to 7 is shown as Monday.
    const char *day = weekday >= 1 && weekday <= 7 ? Weekdays[weekday - 1] : "Monday";
    // Stays empty for an offset of 0, so that the line then ends after the month.
    QString suffix;
    // The sign is written as part of the text and the number without it, so -3 gives " - 3 days".
    // The negation is done in 64 bits because the lowest int has no positive counterpart in 32.
    if (offset > 0)
        suffix = QStringLiteral(" + %1 days").arg(offset);
    else if (offset < 0)
        suffix = QStringLiteral(" - %1 days").arg(-qint64(offset));
    // The order follows the placeholders, not the rows of the page: the target folder comes first
    // and the source folder fourth.
    const QString args[] = {step.targetFolder, QLatin1String(ordinal), QLatin1String(day), step.folder, suffix};
    return fillRuleTemplate(QLatin1String("Set [%1] = %2 %3 of month([%4])%5"), args, 5);
}

} // namespace

// Gives the indented line for a step of any type code. The special cases must be sorted out before
// the table is used, since an unknown code has no entry there and the codes built in code have a
// null template.
QString stepDisplayText(const RuleStep &step)
{
    // Three spaces a level, so depth 2 gives six; a negative depth counts as 0.
    const QString indent(qMax(step.depth, 0) * 3, QLatin1Char(' '));
    // Guards the table index below. A code outside the table shows the name that operationName
    // gives, which is "?" for an unknown one.
    if (step.type < 0 || step.type > RuleOp::Last)
        return indent + operationName(step.type);
    if (step.type == RuleOp::If || step.type == RuleOp::ElseIf)
        return indent + conditionText(step);
    if (step.type == RuleOp::SetMonthWeekday)
        return indent + monthWeekdayText(step);
    const DisplayTemplate &t = Texts[step.type];
    // Must hold as many values as the longest fields string in the table has letters; that is four
    // at present, for code 31.
    QString args[5];
    int count = 0;
    // Walks the letters up to the terminating null. Each letter is the value of a RuleField, so
    // the cast is enough to find the field; a letter that is not in the enum would read variable.
    // An empty string leaves count at 0, and the template is used with no values, as for End If.
    for (const char *f = t.fields; *f; ++f)
        args[count++] = ruleStepField(step, RuleField(*f));
    return indent + fillRuleTemplate(QLatin1String(t.text), args, count);
}
