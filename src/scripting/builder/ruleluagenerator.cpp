#include "scripting/builder/ruleluagenerator.h"

#include "scripting/builder/ruleoperationcatalog.h"
#include "scripting/builder/ruletemplatefill.h"

#include <QStringList>

#include <array>
#include <initializer_list>

namespace {

using F = RuleField;
using K = RuleParamKind;

constexpr RuleLuaParam sFolder{F::Folder, K::String};
constexpr RuleLuaParam sTarget{F::TargetFolder, K::String};
constexpr RuleLuaParam sValue{F::Value, K::String};
constexpr RuleLuaParam sExtra{F::Extra, K::String};
constexpr RuleLuaParam sVariable{F::Variable, K::String};
constexpr RuleLuaParam nVariable{F::Variable, K::Name};
constexpr RuleLuaParam nValue{F::Value, K::Name};
constexpr RuleLuaParam nFolder{F::Folder, K::Name};
constexpr RuleLuaParam rValue{F::Value, K::Raw};
constexpr RuleLuaParam rExtra{F::Extra, K::Raw};
constexpr RuleLuaParam rVariable{F::Variable, K::Raw};

struct LuaTemplate
{
    const char *lua; // lines separated by '\n'; null for the conditions
    std::array<RuleLuaParam, 5> params{};
    int count = 0;

    constexpr LuaTemplate(const char *text, std::initializer_list<RuleLuaParam> list = {})
        : lua(text)
    {
        for (const RuleLuaParam &p : list)
            params[size_t(count++)] = p;
    }
};

// By type code. Every call is one the script API registers, with the
// arguments it reads: where a function wants the item, the template passes
// _item; where it wants a folder the step has no row for, Appointments (4).
// The forms (a blank after each comma, blanks around "=", "==", "~=" and
// "..", none inside parentheses) are those the reader matches.
const LuaTemplate Templates[] = {
    /* 0 */ {"-- %1", {rExtra}},
    /* 1 */ {nullptr},
    /* 2 */ {nullptr},
    /* 3 */ {"else"},
    /* 4 */ {"end"},
    /* 5 */ {"SetValue(%1, %2)", {sFolder, sValue}},
    /* 6 */ {"SetText(%1)", {sValue}},
    /* 7 */ {"SetValue(%1, nil)", {sFolder}},
    /* 8 */ {"return"},
    /* 9 */ {"return %1", {sValue}},
    /* 10 */ {"SetValue(%1, Sum(%2))", {sTarget, sFolder}},
    /* 11 */ {"SetValue(%1, Count(%2))", {sTarget, sFolder}},
    /* 12 */ {"SetValue(%1, Avg(%2))", {sTarget, sFolder}},
    /* 13 */ {"SetValue(%1, Min(%2))", {sTarget, sFolder}},
    /* 14 */ {"SetValue(%1, Max(%2))", {sTarget, sFolder}},
    /* 15 */ {"local _sw = GetValue(%1)", {sFolder}},
    /* 16 */ {nullptr, {sValue}},
    /* 17 */ {"else"},
    /* 18 */ {"end"},
    /* 19 */ {"for _, _childGid in ipairs(GetChildren()) do\n  local _savedItem = _item\n  _item = _childGid"},
    /* 20 */ {"  _item = _savedItem\nend"},
    /* 21 */ {"for _, _fldGid in ipairs(GetFolderItems(%1)) do\n  local _savedItem = _item\n  _item = _fldGid", {sFolder}},
    /* 22 */ {"  _item = _savedItem\nend"},
    /* 23 */ {"local %1 = %2", {nVariable, sValue}},
    /* 24 */ {"%1 = (%1 or 0) + %2", {nVariable, rValue}},
    /* 25 */ {"%1 = %2", {nVariable, rValue}},
    /* 26 */ {"%1", {rValue}},
    /* 27 */ {"%1(%2)", {rVariable, rValue}},
    /* 28 */ {"ShowMessage(%1)", {sValue}},
    /* 29 */ {"local %1 = AskYesNo(%2)", {nVariable, sValue}},
    /* 30 */ {"local %1 = InputBox(%2)", {nVariable, sValue}},
    /* 31 */ {"SetValue(%1, (GetValue(%2) or \"\") .. %3 .. (GetValue(%4) or \"\"))", {sTarget, sFolder, sValue, sExtra}},
    /* 32 */ {"SetValue(%1, string.upper(GetValue(%2) or \"\"))", {sTarget, sFolder}},
    /* 33 */ {"SetValue(%1, string.lower(GetValue(%2) or \"\"))", {sTarget, sFolder}},
    /* 34 */ {"SetValue(%1, Trim(GetValue(%2) or \"\"))", {sTarget, sFolder}},
    /* 35 */ {"SetValue(%1, AddDays(GetValue(%2), %3))", {sTarget, sFolder, rValue}},
    /* 36 */ {"SetValue(%1, DateDiff(GetValue(%2), GetValue(%3)))", {sTarget, sFolder, sExtra}},
    /* 37 */ {"SetValue(%1, Today())", {sFolder}},
    /* 38 */ {"SetValue(%1, Now())", {sFolder}},
    /* 39 */ {"CreateChild(%1)", {sValue}},
    /* 40 */ {"CreateSibling(%1)", {sValue}},
    /* 41 */ {"SetItemDone()"},
    /* 42 */ {"local %1 = Lookup(%2, %3)", {nVariable, sFolder, sValue}},
    /* 43 */ {"Log(%1)", {sValue}},
    /* 44 */ {"local %1 = GetFilename()", {nVariable}},
    /* 45 */ {"local %1 = MsgBox(%2)", {nVariable, sValue}},
    /* 46 */ {"Debug(%1)", {sValue}},
    /* 47 */ {"SetResult(%1)", {sValue}},
    /* 48 */ {"local %1 = GetVar(%2)", {nFolder, sVariable}},
    /* 49 */ {"SetVar(%1, %2)", {sVariable, sValue}},
    /* 50 */ {"local %1 = HasVar(%2)", {nFolder, sVariable}},
    /* 51 */ {"local %1 = GetFileVar(%2)", {nFolder, sVariable}},
    /* 52 */ {"SetFileVar(%1, %2)", {sVariable, sValue}},
    /* 53 */ {"local %1 = HasFileVar(%2)", {nFolder, sVariable}},
    /* 54 */ {"DeleteFileVar(%1)", {sVariable}},
    /* 55 */ {"DeleteFileVars()"},
    /* 56 */ {"local %1 = FormDialog(%2, {})", {nVariable, sValue}},
    /* 57 */ {"local %1 = ListDialog(%2, {})", {nVariable, sValue}},
    /* 58 */ {"local %1 = FileDialog(%2)", {nVariable, sValue}},
    /* 59 */ {"local %1 = GetVersion()", {nVariable}},
    /* 60 */ {"local %1 = GetFolderItems(%2)", {nVariable, sFolder}},
    /* 61 */ {"SetValue(%1, week_start(GetValue(%2)))", {sTarget, sFolder}},
    /* 62 */ {"SetValue(%1, week_end(GetValue(%2)))", {sTarget, sFolder}},
    /* 63 */ {"SetValue(%1, month_start(GetValue(%2)))", {sTarget, sFolder}},
    /* 64 */ {"SetValue(%1, month_end(GetValue(%2)))", {sTarget, sFolder}},
    /* 65 */
    {"SetValue(%1, nth_weekday_of_month(GetValue(%2), %3, %4, %5))",
     {sTarget, sFolder, {F::Extra, K::Raw, "1"}, {F::Value, K::Raw, "1"}, {F::Variable, K::Raw, "0"}}},
    /* 66 */ {"SetValue(%1, year_start(GetValue(%2)))", {sTarget, sFolder}},
    /* 67 */ {"SetValue(%1, year_end(GetValue(%2)))", {sTarget, sFolder}},
    /* 68 */ {"SetValue(%1, sum_children(%2))", {sTarget, sFolder}},
    /* 69 */ {"SetValue(%1, count_children(%2))", {sTarget, sFolder}},
    /* 70 */ {"SetValue(%1, min_children(%2))", {sTarget, sFolder}},
    /* 71 */ {"SetValue(%1, max_children(%2))", {sTarget, sFolder}},
    /* 72 */ {"SetValue(%1, avg_children(%2))", {sTarget, sFolder}},
    /* 73 */ {"SetValue(%1, tostring(any_children(%2)))", {sTarget, sFolder}},
    /* 74 */ {"SetValue(%1, tostring(all_children(%2)))", {sTarget, sFolder}},
    /* 75 */ {"SetValue(%1, sum_parents(%2))", {sTarget, sFolder}},
    /* 76 */ {"SetValue(%1, count_parents(%2))", {sTarget, sFolder}},
    /* 77 */ {"SetValue(%1, tostring(any_parents(%2)))", {sTarget, sFolder}},
    /* 78 */ {"SetValue(%1, get_parent_value(%2))", {sTarget, sFolder}},
    /* 79 */ {"SetValue(%1, get_root_value(%2))", {sTarget, sFolder}},
    /* 80 */ {"SetValue(%1, sum_links(%2, %3))", {sTarget, sFolder, sExtra}},
    /* 81 */ {"SetValue(%1, count_links(%2))", {sTarget, sFolder}},
    /* 82 */ {"SetValue(%1, min_links(%2, %3))", {sTarget, sFolder, sExtra}},
    /* 83 */ {"SetValue(%1, max_links(%2, %3))", {sTarget, sFolder, sExtra}},
    /* 84 */ {"SetValue(%1, tostring(any_links(%2, %3)))", {sTarget, sFolder, sExtra}},
    /* 85 */ {"delete_item(%1)", {nVariable}},
    /* 86 */ {"move_item(%1, %2)", {nVariable, nValue}},
    /* 87 */ {"local %1 = get_siblings()", {nVariable}},
    /* 88 */ {"local %1 = item_level()", {nVariable}},
    /* 89 */ {"add_link(%1, %2, %3)", {sFolder, nVariable, nValue}},
    /* 90 */ {"remove_link(%1, %2, %3)", {sFolder, nVariable, nValue}},
    /* 91 */ {"local %1 = get_links(%2, _item)", {nVariable, sFolder}},
    /* 92 */ {"local %1 = has_link(%2, _item, %3)", {nVariable, sFolder, nValue}},
    /* 93 */ {"add_depend_item(%1, %2)", {nVariable, nValue}},
    /* 94 */ {"remove_depend_item(%1, %2)", {nVariable, nValue}},
    /* 95 */ {"local %1 = get_depend_items(_item)", {nVariable}},
    /* 96 */ {"local %1 = has_depend_item(_item, %2)", {nVariable, nValue}},
    /* 97 */ {"create_folder(3, %1)", {sValue}},
    /* 98 */ {"set_folder_name(%1, %2)", {sFolder, sValue}},
    /* 99 */ {"local %1 = get_folder_name(get_folder_id(%2))", {nVariable, sFolder}},
    /* 100 */ {"local %1 = get_folder_id(%2)", {nVariable, sValue}},
    /* 101 */ {"local %1 = get_folder_type(%2)", {nVariable, sFolder}},
    /* 102 */ {"local %1 = get_sub_folders(%2)", {nVariable, sFolder}},
    /* 103 */ {"local %1 = get_folder_rule(%2)", {nVariable, sFolder}},
    /* 104 */ {"set_folder_rule(%1, %2)", {sFolder, sValue}},
    /* 105 */ {"local %1 = folder_count()", {nVariable}},
    /* 106 */ {"local %1 = get_folder_outline(%2)", {nVariable, sFolder}},
    /* 107 */ {"local %1 = get_folders_by_type(%2)", {nVariable, sValue}},
    /* 108 */ {"local %1 = get_folder_value(%2)", {nVariable, sFolder}},
    /* 109 */ {"set_folder_value(%1, _item, %2)", {sFolder, sValue}},
    /* 110 */ {"local %1 = get_folder_values(%2)", {nVariable, sFolder}},
    /* 111 */ {"set_folder_values(%1, _item, {%2})", {sFolder, sValue}},
    /* 112 */ {"add_folder_value(%1, _item, %2)", {sFolder, rValue}},
    /* 113 */ {"remove_folder_value(%1, _item, %2)", {sFolder, rValue}},
    /* 114 */ {"local %1 = get_referencing_items(%2, _item)", {nVariable, sFolder}},
    /* 115 */ {"local %1 = get_item_text()", {nVariable}},
    /* 116 */ {"local %1 = get_item_parent()", {nVariable}},
    /* 117 */ {"local %1 = get_item_children()", {nVariable}},
    /* 118 */ {"local %1 = get_item_type()", {nVariable}},
    /* 119 */ {"local %1 = get_select_items()", {nVariable}},
    /* 120 */ {"local %1 = get_current_item()", {nVariable}},
    /* 121 */ {"local %1 = get_tli_items()", {nVariable}},
    /* 122 */ {"local %1 = is_valid_itemid(%2)", {nVariable, nValue}},
    /* 123 */ {"local %1 = get_max_itemid()", {nVariable}},
    /* 124 */ {"local %1 = get_item_index()", {nVariable}},
    /* 125 */ {"local %1 = get_item_folders()", {nVariable}},
    /* 126 */ {"lock_item()"},
    /* 127 */ {"unlock_item()"},
    /* 128 */ {"set_timer(%1, %2)", {sVariable, rValue}},
    /* 129 */ {"kill_timer(%1)", {sVariable}},
    /* 130 */ {"execute_script(%1)", {sValue}},
    /* 131 */ {"trigger_rule(_item)"},
    /* 132 */ {"local %1 = get_tickler_color(4)", {nVariable}},
    /* 133 */ {"set_tickler_color(4, %1)", {rValue}},
    /* 134 */ {"local %1 = is_item_show_in_tickler(4)", {nVariable}},
    /* 135 */ {"set_item_show_in_tickler(4, %1)", {rValue}},
    /* 136 */ {"set_current_calendar_date(%1)", {sValue}},
    /* 137 */ {"local %1 = get_current_calendar_date()", {nVariable}},
    /* 138 */ {"local %1 = get_tickler_items(4)", {nVariable}},
    /* 139 */ {"local %1 = get_tickler_date_range()", {nVariable}},
    /* 140 */ {"local %1 = DateFormat(GetValue(%2), %3)", {nVariable, sFolder, sValue}},
    /* 141 */ {"local %1 = ParseDate(%2, \"yyyy-MM-dd\")", {nVariable, sValue}},
    /* 142 */ {"local %1 = DateParts(GetValue(%2))", {nVariable, sFolder}},
    /* 143 */ {"local %1 = DayOfWeek(GetValue(%2))", {nVariable, sFolder}},
    /* 144 */ {"local %1 = MonthName(%2)", {nVariable, sValue}},
    /* 145 */ {"local %1 = WeekNumber(GetValue(%2))", {nVariable, sFolder}},
    /* 146 */ {"local %1 = IsLeapYear(%2)", {nVariable, rValue}},
    /* 147 */ {"local %1 = EndOfMonth(GetValue(%2))", {nVariable, sFolder}},
    /* 148 */ {"local %1 = get_folder_recurring_type(%2)", {nVariable, sFolder}},
    /* 149 */ {"local %1 = get_item_recurring_type(_item)", {nVariable}},
    /* 150 */ {"local %1 = get_next_recurring_date(_item, %2)", {nVariable, sFolder}},
    /* 151 */ {"local %1 = get_prev_recurring_date(_item, %2)", {nVariable, sFolder}},
    /* 152 */ {"copy_date_folder_value(%1, %2, _item)", {sFolder, sTarget}},
    /* 153 */ {"local %1 = get_advance_warning_days(4, _item)", {nVariable}},
    /* 154 */ {"set_advance_warning_days(4, _item, %1)", {rValue}},
    /* 155 */ {"local %1 = get_carry_forward(4, _item)", {nVariable}},
    /* 156 */ {"set_carry_forward(4, _item, %1)", {rValue}},
    /* 157 */ {"local %1 = get_multi_day_appointment_days(_item)", {nVariable}},
    /* 158 */ {"local %1 = get_alarm_item()", {nVariable}},
    /* 159 */ {"local %1 = get_alarm_folder_id()", {nVariable}},
    /* 160 */ {"local %1 = get_current_notepad_id()", {nVariable}},
    /* 161 */ {"add_folder_to_notepad(%1, get_current_notepad_id())", {sFolder}},
    /* 162 */ {"remove_folder_from_notepad(%1, get_current_notepad_id())", {sFolder}},
    /* 163 */ {"local %1 = get_view_names()", {nVariable}},
    /* 164 */ {"local %1 = get_view_columns(%2)", {nVariable, sValue}},
    /* 165 */ {"local %1 = get_view_tlis(%2)", {nVariable, sValue}},
    /* 166 */ {"local %1 = get_view_folders(%2)", {nVariable, sValue}},
    /* 167 */ {"create_view(%1)", {sValue}},
    /* 168 */ {"local %1 = get_popup_values(%2)", {nVariable, sFolder}},
    /* 169 */ {"open_file(%1)", {sValue}},
    /* 170 */ {"close_file()"},
    /* 171 */ {"new_file()"},
    /* 172 */ {"change_file(%1)", {sValue}},
    /* 173 */ {"local %1 = get_open_files()", {nVariable}},
    /* 174 */ {"show_phonebook_item(%1)", {nVariable}},
    /* 175 */ {"local %1 = get_dayview_item_time(_item)", {nVariable}},
    /* 176 */ {"local %1 = has_contain_date(_item)", {nVariable}},
    /* 177 */ {"local %1 = get_contain_date(_item)", {nVariable}},
    /* 178 */ {"start(%1)", {sValue}},
};

static_assert(std::size(Templates) == RuleOp::Count);

QString parameterText(const RuleStep &step, const RuleLuaParam &param)
{
    const QString &text = ruleStepField(step, param.field);
    switch (param.kind) {
    case RuleParamKind::String:
        return luaStringLiteral(text);
    case RuleParamKind::Name:
        return luaIdentifier(text);
    case RuleParamKind::Raw:
        break;
    }
    if (text.isEmpty() && param.whenEmpty)
        return QString::fromLatin1(param.whenEmpty);
    return text;
}

void appendLines(QStringList &out, const QString &indent, const char *lua, const QString *args, int count)
{
    const char *line = lua;
    for (;;) {
        const char *end = line;
        while (*end && *end != '\n')
            ++end;
        out.append(indent + fillRuleTemplate(QLatin1String(line, end - line), args, count));
        if (!*end)
            break;
        line = end + 1;
    }
}

} // namespace

std::span<const RuleLuaParam> ruleLuaParameters(int type)
{
    if (type < 0 || type > RuleOp::Last || type == RuleOp::If || type == RuleOp::ElseIf)
        return {};
    const LuaTemplate &t = Templates[type];
    return std::span<const RuleLuaParam>(t.params.data(), size_t(t.count));
}

QString generateRuleLua(const QList<RuleStep> &steps)
{
    QStringList lines;
    lines.reserve(steps.size());
    bool firstCase = true;
    for (const RuleStep &step : steps) {
        if (step.type < 0 || step.type > RuleOp::Last)
            continue;
        const QString indent(qMax(step.depth, 0) * 2, QLatin1Char(' '));
        switch (step.type) {
        case RuleOp::If:
            lines.append(indent + QLatin1String("if ") + stepConditionLua(step) + QLatin1String(" then"));
            continue;
        case RuleOp::ElseIf:
            lines.append(indent + QLatin1String("elseif ") + stepConditionLua(step) + QLatin1String(" then"));
            continue;
        case RuleOp::Switch:
            firstCase = true;
            break;
        case RuleOp::Case:
            lines.append(indent + QLatin1String(firstCase ? "if _sw == " : "elseif _sw == ")
                         + luaStringLiteral(step.value) + QLatin1String(" then"));
            firstCase = false;
            continue;
        default:
            break;
        }
        const LuaTemplate &t = Templates[step.type];
        QString args[5];
        for (int i = 0; i < t.count; ++i)
            args[i] = parameterText(step, t.params[size_t(i)]);
        appendLines(lines, indent, t.lua, args, t.count);
    }
    return lines.join(QLatin1Char('\n'));
}

QString stepConditionLua(const RuleStep &step)
{
    if (step.rawCondition)
        return step.value;
    return buildConditionLua(step.folder, step.condOp, step.value);
}

QString buildConditionLua(const QString &folder, int condOp, const QString &value)
{
    const QString field = QLatin1String("GetValue(") + luaStringLiteral(folder) + QLatin1Char(')');
    const QString quoted = luaStringLiteral(value);
    const char *form = nullptr;
    QString second;
    switch (condOp) {
    case CondEquals: form = "%1 == %2"; second = quoted; break;
    case CondNotEquals: form = "%1 ~= %2"; second = quoted; break;
    case CondLess: form = "tonumber(%1) < %2"; second = value; break;
    case CondGreater: form = "tonumber(%1) > %2"; second = value; break;
    case CondLessOrEqual: form = "tonumber(%1) <= %2"; second = value; break;
    case CondGreaterOrEqual: form = "tonumber(%1) >= %2"; second = value; break;
    case CondContains: form = "string.find(%1, %2)"; second = quoted; break;
    case CondNotContains: form = "not string.find(%1, %2)"; second = quoted; break;
    case CondEmpty: form = "(%1 == nil or %1 == \"\")"; break;
    case CondNotEmpty: form = "(%1 ~= nil and %1 ~= \"\")"; break;
    case CondChecked: form = "%1 == true"; break;
    case CondNotChecked: form = "not %1"; break;
    case CondBefore: form = "%1 < %2"; second = quoted; break;
    case CondAfter: form = "%1 > %2"; second = quoted; break;
    default: return QStringLiteral("true");
    }
    const QString args[2] = {field, second};
    return fillRuleTemplate(QLatin1String(form), args, 2);
}

QString luaStringLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(QLatin1Char('"'));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\')
            out.append(QLatin1String("\\\\"));
        else if (u == '"')
            out.append(QLatin1String("\\\""));
        else if (u == '\n')
            out.append(QLatin1String("\\n"));
        else if (u == '\r')
            out.append(QLatin1String("\\r"));
        else if (u < 0x20 && u != '\t')
            out.append(QLatin1Char('\\') + QString::number(u).rightJustified(3, QLatin1Char('0')));
        else
            out.append(c);
    }
    out.append(QLatin1Char('"'));
    return out;
}

QString luaIdentifier(const QString &text)
{
    QString name = text.trimmed();
    if (name.isEmpty())
        return QStringLiteral("_v");
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    const char32_t first = name.at(0).isHighSurrogate() && name.size() > 1
                               ? QChar::surrogateToUcs4(name.at(0), name.at(1))
                               : char32_t(name.at(0).unicode());
    const bool asciiLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (asciiLetter || first == '_' || (first > 0x7F && QChar::isLetter(first)))
        return name;
    return QLatin1Char('_') + name;
}
