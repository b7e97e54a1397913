/*
 * Turns a rule's Lua text into builder steps with tables of regular expressions, and checks
 * whether those steps give the same text back. parseRuleLua takes the text line by line: it tries
 * the block forms first, then the rows in order, and leaves the rest to parseStatementLua. The
 * conditions of if and elseif lines go through readCondition to parseConditionLua. A stack of open
 * blocks tells what an else or an end belongs to. The expressions live in one constant table that
 * all calls share, and fill turns a row's captures into step fields.
 */
#include "scripting/builder/ruleluareader.h"

#include "scripting/builder/ruleluagenerator.h"
#include "scripting/builder/ruleoperationcatalog.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVarLengthArray>

#include <cstring>
#include <vector>

namespace {

// '@' in a pattern's source stands for a double-quoted Lua string; its
// capture holds the text between the quotes with its escapes, which
// decodeLuaString undoes.
const QLatin1String QuotedString(R"re("((?:[^"\\]|\\.)*)")re");

// Marks the end of a row's field list and a row that makes a Lua Expression
// of the whole line.
constexpr int LuaExpressionOfLine = -1;

// Covers the six characters that \s matches by default in a QRegularExpression. QChar::isSpace
// also accepts others, such as the no-break space, and the trimmed line would then disagree with
// the expressions about where the text starts.
bool isAsciiSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

// The line without the white space that "^\s*" would take.
QStringView afterLeadingSpace(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && isAsciiSpace(line[i]))
        ++i;
    // The result is a view into the caller's text, which has to outlive it. A line of white space
    // alone gives an empty view.
    return line.mid(i);
}

struct Pattern
{
    QRegularExpression re;
    // Literal text that every match has right after the start of the line
    // and its white space: a cheap test that spares most lines the
    // expression.
    QString lead;
    // Bit 0 stays unset, as capture 0 is the whole match. In ^\s*local (\w+) = MsgBox\(@\) the
    // name is capture 1 and the string capture 2, so the value is 4.
    quint32 quoted = 0; // bit n: capture n is a quoted string

    // Expands each @ and counts the capture groups in the same pass, since the number of an
    // expanded @ depends on the groups before it. In ^\s*SetVar\(@,\s*@\) the strings are groups 1
    // and 2, which makes quoted 6.
    explicit Pattern(const char *source)
    {
        QString text;
        int group = 0;
        bool escaped = false;
        for (const char *c = source; *c; ++c) {
            if (escaped) {
                text.append(QLatin1Char(*c));
                escaped = false;
            } else if (*c == '\\') {
                text.append(QLatin1Char('\\'));
                escaped = true;
            } else if (*c == '@') {
                text.append(QuotedString);
                quoted |= 1u << ++group;
            } else {
                // A group that starts with (? takes no capture number; counting it would shift the
                // bits of all later strings. A parenthesis inside a character class would be
                // counted, so the sources have none there.
                if (*c == '(' && c[1] != '?')
                    ++group;
                text.append(QLatin1Char(*c));
            }
        }
        re.setPattern(text);
        // Compiles the expression now, while the table is built, instead of at its first match.
        re.optimize();
        lead = leadOf(source);
    }

    // Collects the literal characters behind ^ and an optional \s*, up to the first part that can
    // vary: ^\s*SetValue\(@,\s*nil\) gives SetValue( as its lead. A source without ^ gives an
    // empty lead, which lets each line through to the expression. A source must not have a |
    // outside a group: ^a|b would get the lead a and lose every b.
    static QString leadOf(const char *source)
    {
        QString lead;
        const char *c = source;
        if (*c != '^')
            return lead;
        ++c;
        if (c[0] == '\\' && c[1] == 's' && c[2] == '*')
            c += 3;
        while (*c) {
            char literal = 0;
            const char *next = c + 1;
            if (*c == '\\') {
                // c[1] is tested first because strchr also finds the terminating zero.
                if (!c[1] || !strchr("().[]{}*+?|^$\\", c[1]))
                    break; // a class such as \s or \w
                literal = c[1];
                next = c + 2;
            } else if (strchr("().[]{}*+?|^$@", *c)) {
                break;
            } else {
                literal = *c;
            }
            // A + is not in this test: the character before it occurs at least once and so belongs
            // to the lead.
            if (*next == '?' || *next == '*' || *next == '{')
                break; // the literal is optional
            lead.append(QLatin1Char(literal));
            c = next;
        }
        return lead;
    }

    // The lead is compared with trimmed, but the expression runs on line, so both have to come
    // from the same text. When the lead fails, m keeps what it held before; read it only after a
    // true result.
    bool match(const QString &line, QStringView trimmed, QRegularExpressionMatch &m) const
    {
        if (!trimmed.startsWith(lead))
            return false;
        m = re.match(line);
        return m.hasMatch();
    }

    bool matches(const QString &line, QStringView trimmed) const
    {
        QRegularExpressionMatch m;
        return match(line, trimmed, m);
    }
};

QString decodeLuaString(const QString &text);

// A row of the table: the step it makes and which field receives each
// capture ('f' folder, 't' target folder, 'v' value, 'e' extra,
// 'x' variable).
struct Row
{
    // An operation code, a comparison code in the conditions table, or LuaExpressionOfLine.
    int type;
    Pattern pattern;
    // Kept as a pointer and not copied, so it has to outlive the row; the rows pass string
    // literals.
    const char *fields;

    Row(int t, const char *source, const char *f)
        : type(t)
        , pattern(source)
        , fields(f)
    {
    }
};

// Walks the field letters and the captures side by side. With tfv, SetValue("Due",
// AddDays(GetValue("Start"), 7)) puts Due in 't', Start in 'f' and 7 in 'v'. The two names came
// from @ and are decoded; the number is copied as it stands.
void fill(RuleStep &step, const Row &row, const QRegularExpressionMatch &m)
{
    int capture = 1;
    for (const char *f = row.fields; *f; ++f, ++capture) {
        QString text = m.captured(capture);
        if (row.pattern.quoted & (1u << capture))
            text = decodeLuaString(text);
        ruleStepField(step, RuleField(*f)) = std::move(text);
    }
}

// The named expressions are tested by parseRuleLua in code of their own. The vectors are searched
// from front to back and the first match decides, so a special form has to stand before a general
// one that accepts the same text.
struct Patterns
{
    Pattern itemLine{R"(^\s*(local _savedItem = _item|_item = _childGid|_item = _fldGid|_item = _savedItem)\s*$)"};
    Pattern comment{R"(^\s*--\s?(.*))"};
    // The one-line forms. The statement begins at the first non-blank after
    // "then": a line that merely ends in blanks after "then" opens a block.
    Pattern oneLineIf{R"(^\s*if\s+(.*?)\s+then\s+(\S.*?)\s*$)"};
    Pattern oneLineElseIf{R"(^\s*elseif\s+(.*?)\s+then\s+(\S.*?)\s*$)"};
    Pattern trailingEnd{R"(^(.*?)\s+end$)"};
    Pattern switchHead{R"(^\s*local _sw = GetValue\(@\))"};
    Pattern caseHead{R"(^\s*(?:else)?if _sw == @ then)"};
    Pattern forEachChild{R"(^\s*for .* ipairs\(GetChildren\(\)\) do)"};
    Pattern forEachInFolder{R"(^\s*for .* ipairs\(GetFolderItems\(@\)\) do)"};
    Pattern ifHead{R"(^\s*if\s+(.*)\s+then\s*$)"};
    Pattern elseIfHead{R"(^\s*elseif\s+(.*)\s+then\s*$)"};
    Pattern elseLine{R"(^\s*else\s*$)"};
    Pattern endLine{R"(^\s*end\s*$)"};
    Pattern returnLine{R"(^\s*return\s*$)"};
    // The raw string needs its own delimiter because the expression contains )", which would end a
    // plain one. The capture is not written as @, so its quoted bit is unset and parseRuleLua
    // decodes it itself.
    Pattern returnValue{R"re(^\s*return\s+"(.*)")re"};

    // Tried in order after the block forms.
    std::vector<Row> rows;
    std::vector<Row> conditions;
    std::vector<Row> statements;

    Patterns()
    {
        // Enough for the 77 rows added below, so the vector does not move compiled expressions
        // while it grows.
        rows.reserve(80);
        const struct { const char *name; int type; } sumLike[] = {
            {"Sum", 10}, {"Count", 11}, {"Avg", 12}, {"Min", 13}, {"Max", 14},
        };
        // qPrintable points into a temporary that lives until the end of this statement. That is
        // long enough, because Pattern builds its own QString from the source.
        for (const auto &s : sumLike)
            rows.emplace_back(s.type, qPrintable(QStringLiteral(R"(^\s*SetValue\(@,\s*%1\(@\)\))").arg(QLatin1String(s.name))), "tf");
        rows.emplace_back(32, R"(^\s*SetValue\(@,\s*string\.upper\(GetValue\(@\))", "tf");
        rows.emplace_back(33, R"(^\s*SetValue\(@,\s*string\.lower\(GetValue\(@\))", "tf");
        rows.emplace_back(34, R"(^\s*SetValue\(@,\s*Trim\(GetValue\(@\))", "tf");
        // The quoted text behind the first folder goes to 'v' and the second folder to 'e':
        // (GetValue("First") .. ", " .. GetValue("Last")) gives First, a comma with a space, and
        // Last.
        rows.emplace_back(31, R"(^\s*SetValue\(@,\s*\(GetValue\(@\).*\.\.\s*@.*GetValue\(@\))", "tfve");
        rows.emplace_back(35, R"(^\s*SetValue\(@,\s*AddDays\(GetValue\(@\),\s*(-?\d+)\)\))", "tfv");
        rows.emplace_back(36, R"(^\s*SetValue\(@,\s*DateDiff\(GetValue\(@\),\s*GetValue\(@\)\)\))", "tfe");
        rows.emplace_back(37, R"(^\s*SetValue\(@,\s*Today\(\)\))", "f");
        rows.emplace_back(38, R"(^\s*SetValue\(@,\s*Now\(\)\))", "f");
        rows.emplace_back(7, R"(^\s*SetValue\(@,\s*nil\))", "f");
        rows.emplace_back(5, R"(^\s*SetValue\(@,\s*@\))", "fv");
        rows.emplace_back(6, R"(^\s*SetText\(@\))", "v");
        rows.emplace_back(44, R"(^\s*local (\w+) = GetFilename\(\))", "x");
        rows.emplace_back(45, R"(^\s*local (\w+) = MsgBox\(@\))", "xv");
        rows.emplace_back(46, R"(^\s*Debug\(@\))", "v");
        rows.emplace_back(47, R"(^\s*SetResult\(@\))", "v");
        // For session and file variables the stored name goes to 'x', whether the line reads, sets
        // or tests it. The Lua local that receives a result therefore goes to 'f': local n =
        // GetVar("count") puts n in 'f' and count in 'x'.
        rows.emplace_back(48, R"(^\s*local (\w+) = GetVar\(@\))", "fx");
        rows.emplace_back(49, R"(^\s*SetVar\(@,\s*@\))", "xv");
        rows.emplace_back(50, R"(^\s*local (\w+) = HasVar\(@\))", "fx");
        rows.emplace_back(51, R"(^\s*local (\w+) = GetFileVar\(@\))", "fx");
        rows.emplace_back(52, R"(^\s*SetFileVar\(@,\s*@\))", "xv");
        rows.emplace_back(53, R"(^\s*local (\w+) = HasFileVar\(@\))", "fx");
        rows.emplace_back(54, R"(^\s*DeleteFileVar\(@\))", "x");
        rows.emplace_back(55, R"(^\s*DeleteFileVars\(\))", "");
        rows.emplace_back(56, R"(^\s*local (\w+) = FormDialog\(@,\s*\{)", "xv");
        rows.emplace_back(57, R"(^\s*local (\w+) = ListDialog\(@,\s*\{)", "xv");
        rows.emplace_back(58, R"(^\s*local (\w+) = FileDialog\(@\))", "xv");
        rows.emplace_back(59, R"(^\s*local (\w+) = GetVersion\(\))", "x");
        rows.emplace_back(60, R"(^\s*local (\w+) = GetFolderItems\(@\))", "xf");
        rows.emplace_back(43, R"(^\s*Log\(@\))", "v");
        rows.emplace_back(28, R"(^\s*ShowMessage\(@\))", "v");
        rows.emplace_back(29, R"(^\s*local (\w+) = AskYesNo\(@\))", "xv");
        rows.emplace_back(30, R"(^\s*local (\w+) = InputBox\(@\))", "xv");
        rows.emplace_back(39, R"(^\s*CreateChild\(@\))", "v");
        rows.emplace_back(40, R"(^\s*CreateSibling\(@\))", "v");
        rows.emplace_back(41, R"(^\s*SetItemDone\(\))", "");
        rows.emplace_back(42, R"(^\s*local (\w+) = Lookup\(@,\s*@\))", "xfv");
        rows.emplace_back(87, R"(^\s*local (\w+) = get_siblings\(\))", "x");
        rows.emplace_back(88, R"(^\s*local (\w+) = item_level\(\))", "x");
        rows.emplace_back(91, R"(^\s*local (\w+) = get_links\(@,\s*_item\))", "xf");
        rows.emplace_back(92, R"(^\s*local (\w+) = has_link\(@,\s*_item,\s*(\w+)\))", "xfv");
        rows.emplace_back(23, R"(^\s*local\s+(\w+)\s*=\s*@\s*$)", "xv");
        // \1 demands the same name on both sides. total = (total or 0) + 5 increments total by 5,
        // while total = (count or 0) + 5 falls through to the Math Expression row.
        rows.emplace_back(24, R"(^\s*(\w+)\s*=\s*\(\1 or 0\)\s*\+\s*(.+?)\s*$)", "xv");
        // A local that no form above reads stays a local, as a Lua
        // Expression: made a Math Expression it would turn into a global.
        rows.emplace_back(LuaExpressionOfLine, R"(^\s*local\s+(\w+)\s*=\s*(.+?)\s*$)", "");
        // The most general assignment, so the increment has to be tried before it. The lines meant
        // for the rows below begin with a call, and this row cannot take them because it wants =
        // right behind the name.
        rows.emplace_back(25, R"(^\s*(\w+)\s*=\s*(.+?)\s*$)", "xv");
        const struct { const char *name; int type; } dateRange[] = {
            {"week_start", 61}, {"week_end", 62}, {"month_start", 63}, {"month_end", 64},
        };
        for (const auto &d : dateRange)
            rows.emplace_back(d.type,
                              qPrintable(QStringLiteral(R"(^\s*SetValue\(@,\s*%1\(GetValue\(@\)\)\))").arg(QLatin1String(d.name))),
                              "tf");
        rows.emplace_back(
            65, R"(^\s*SetValue\(@,\s*nth_weekday_of_month\(GetValue\(@\),\s*(-?\d+),\s*(-?\d+),\s*(-?\d+)\)\))", "tfevx");
        const struct { const char *call; int type; } tableB[] = {
            {"year_start(GetValue(@))", 66}, {"year_end(GetValue(@))", 67},
            {"sum_children(@)", 68},         {"count_children(@)", 69},
            {"min_children(@)", 70},         {"max_children(@)", 71},
            {"avg_children(@)", 72},         {"tostring(any_children(@))", 73},
            {"tostring(all_children(@))", 74}, {"sum_parents(@)", 75},
            {"count_parents(@)", 76},        {"tostring(any_parents(@))", 77},
            {"get_parent_value(@)", 78},     {"get_root_value(@)", 79},
        };
        for (const auto &b : tableB) {
            QString call = QString::fromLatin1(b.call);
            // Parentheses are the only characters in these calls that an expression would misread.
            // The @ passes through for Pattern to expand, so the target stays capture 1 and the
            // folder capture 2.
            call.replace(QLatin1String("("), QLatin1String("\\(")).replace(QLatin1String(")"), QLatin1String("\\)"));
            rows.emplace_back(b.type, qPrintable(QStringLiteral(R"(^\s*SetValue\(@,\s*%1\))").arg(call)), "tf");
        }
        rows.emplace_back(80, R"(^\s*SetValue\(@,\s*sum_links\(@,\s*@\)\))", "tfe");
        rows.emplace_back(81, R"(^\s*SetValue\(@,\s*count_links\(@\)\))", "tf");
        rows.emplace_back(82, R"(^\s*SetValue\(@,\s*min_links\(@,\s*@\)\))", "tfe");
        rows.emplace_back(83, R"(^\s*SetValue\(@,\s*max_links\(@,\s*@\)\))", "tfe");
        rows.emplace_back(84, R"(^\s*SetValue\(@,\s*tostring\(any_links\(@,\s*@\)\)\))", "tfe");
        rows.emplace_back(85, R"(^\s*delete_item\((\w+)\))", "x");
        rows.emplace_back(86, R"(^\s*move_item\((\w+),\s*(\w+)\))", "xv");
        rows.emplace_back(89, R"(^\s*add_link\(@,\s*(\w+),\s*(\w+)\))", "fxv");
        rows.emplace_back(90, R"(^\s*remove_link\(@,\s*(\w+),\s*(\w+)\))", "fxv");

        // The comparisons, searched anywhere in the condition. "does not
        // contain" before "contains", the nil tests before the plain
        // comparisons, "<=" and ">=" before "<" and ">".
        conditions.reserve(14);
        // The text not string.find(GetValue("A"), "x") also contains what the next row looks for,
        // and would lose its not if that row came first.
        conditions.emplace_back(CondNotContains, R"(not string\.find\(GetValue\(@\),\s*@\))", "fv");
        conditions.emplace_back(CondContains, R"(string\.find\(GetValue\(@\),\s*@\))", "fv");
        // In (GetValue("A") ~= nil and GetValue("A") ~= "x") the not-equals row would match the
        // second half, so the nil tests get the first try.
        conditions.emplace_back(CondNotEmpty, R"(\(GetValue\(@\)\s*~=\s*nil)", "f");
        conditions.emplace_back(CondEmpty, R"(\(GetValue\(@\)\s*==\s*nil)", "f");
        conditions.emplace_back(CondNotChecked, R"(not GetValue\(@\))", "f");
        conditions.emplace_back(CondChecked, R"(GetValue\(@\)\s*==\s*true)", "f");
        // If < came first, it would match tonumber(GetValue("A")) <= 5 with = as the value, since
        // \S+ takes whatever follows.
        conditions.emplace_back(CondLessOrEqual, R"(tonumber\(GetValue\(@\)\)\s*<=\s*(\S+))", "fv");
        conditions.emplace_back(CondGreaterOrEqual, R"(tonumber\(GetValue\(@\)\)\s*>=\s*(\S+))", "fv");
        conditions.emplace_back(CondLess, R"(tonumber\(GetValue\(@\)\)\s*<\s*(\S+))", "fv");
        conditions.emplace_back(CondGreater, R"(tonumber\(GetValue\(@\)\)\s*>\s*(\S+))", "fv");
        conditions.emplace_back(CondNotEquals, R"(GetValue\(@\)\s*~=\s*@)", "fv");
        conditions.emplace_back(CondEquals, R"(GetValue\(@\)\s*==\s*@)", "fv");
        conditions.emplace_back(CondBefore, R"(GetValue\(@\)\s*<\s*@)", "fv");
        conditions.emplace_back(CondAfter, R"(GetValue\(@\)\s*>\s*@)", "fv");

        // On trimmed statements.
        statements.reserve(5);
        // The assignment rows are repeated here because a statement behind a one-line then reaches
        // parseStatementLua without passing through rows.
        statements.emplace_back(23, R"(^local\s+(\w+)\s*=\s*@\s*$)", "xv");
        statements.emplace_back(24, R"(^(\w+)\s*=\s*\(\1 or 0\)\s*\+\s*(.+?)\s*$)", "xv");
        statements.emplace_back(LuaExpressionOfLine, R"(^local\s+(\w+)\s*=\s*(.+?)\s*$)", "");
        statements.emplace_back(25, R"(^(\w+)\s*=\s*(.+?)\s*$)", "xv");
        // The value is everything between the first and the last parenthesis: math.max(a, f(b))
        // gives math.max and a, f(b).
        statements.emplace_back(27, R"(^([A-Za-z_]\w*(?:[.:][A-Za-z_]\w*)*)\s*\((.*)\)\s*$)", "xv");
    }
};

const Patterns &patterns()
{
    static const Patterns compiled; // one thread-safe initialisation per process
    return compiled;
}

RuleStep newStep(int type)
{
    RuleStep step;
    step.type = type;
    return step;
}

// A condition with none of the known comparisons is kept whole in value. parseConditionLua leaves
// step unchanged when it fails, so no half-read folder or operator stays behind.
void readCondition(const QString &condition, RuleStep &step)
{
    if (!parseConditionLua(condition, step)) {
        step.rawCondition = true;
        step.value = condition;
    }
}

void appendUtf8(QByteArray &out, char32_t u)
{
    const QString s = QString::fromUcs4(&u, 1);
    out.append(s.toUtf8());
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text of a quoted Lua string from what stands between its quotes, with
// the escapes Lua knows undone; an escape Lua would refuse stays as written.
QString decodeLuaString(const QString &text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    // Works on UTF-8 bytes because Lua's numeric escapes name bytes, not characters. caf\195\169
    // yields the bytes 0xC3 0xA9, which fromUtf8 joins to one é at the end; taken as characters
    // they would give two.
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    const qsizetype n = in.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = in[i];
        if (c != '\\' || i + 1 >= n) {
            out.append(c);
            continue;
        }
        const char e = in[i + 1];
        // The input bytes the escape takes up, backslash included. A refused escape sets it to 1:
        // the backslash is written and the rest is copied as ordinary text, so \q stays \q.
        qsizetype used = 2;
        switch (e) {
        case 'a': out.append('\a'); break;
        case 'b': out.append('\b'); break;
        case 'f': out.append('\f'); break;
        case 'n': out.append('\n'); break;
        case 'r': out.append('\r'); break;
        case 't': out.append('\t'); break;
        case 'v': out.append('\v'); break;
        case '\\':
        case '"':
        case '\'':
            out.append(e);
            break;
        case 'x': {
            // h is -1 when fewer than two characters follow the x, and l is -1 whenever h is, so
            // testing l covers both digits. \x41 gives 4 * 16 + 1 = 65, the letter A.
            const int h = i + 3 < n ? hexDigit(in[i + 2]) : -1;
            const int l = h >= 0 ? hexDigit(in[i + 3]) : -1;
            if (l < 0) {
                used = 1;
                out.append('\\');
            } else {
                out.append(char(h * 16 + l));
                used = 4;
            }
            break;
        }
        case 'z': {
            qsizetype j = i + 2;
            while (j < n && (in[j] == ' ' || (in[j] >= '\t' && in[j] <= '\r')))
                ++j;
            used = j - i;
            break;
        }
        case 'u': {
            qsizetype j = i + 2;
            char32_t u = 0;
            bool ok = j < n && in[j] == '{';
            int digits = 0;
            if (ok) {
                // Eight hex digits fill the 32 bits of u exactly, so the limit prevents an
                // overflow. A ninth digit stands where the brace is expected, and the escape is
                // refused.
                for (++j; j < n && hexDigit(in[j]) >= 0 && digits < 8; ++j, ++digits)
                    u = u * 16 + char32_t(hexDigit(in[j]));
                ok = digits > 0 && j < n && in[j] == '}' && u <= 0x10FFFF;
            }
            if (ok) {
                appendUtf8(out, u);
                used = j + 1 - i;
            } else {
                used = 1;
                out.append('\\');
            }
            break;
        }
        default:
            if (e >= '0' && e <= '9') {
                int v = 0;
                qsizetype j = i + 1;
                // At most three digits count: \0651 is the letter A followed by a plain 1. \300 is
                // too large for a byte and stays as written.
                for (int k = 0; k < 3 && j < n && in[j] >= '0' && in[j] <= '9'; ++k, ++j)
                    v = v * 10 + (in[j] - '0');
                if (v <= 255) {
                    out.append(char(v));
                    used = j - i;
                    break;
                }
            }
            // Not an escape Lua reads: the text keeps it.
            out.append('\\');
            used = 1;
            break;
        }
        i += used - 1;
    }
    return QString::fromUtf8(out);
}

// Indentation, trailing white space and blank lines drop out of the comparison. White space inside
// a line still counts, so a=1 and a = 1 differ.
QStringList significantLines(const QString &text)
{
    QStringList lines;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed.toString());
    }
    return lines;
}

} // namespace

QList<RuleStep> parseRuleLua(const QString &text)
{
    const Patterns &p = patterns();
    QList<RuleStep> steps;
    QVarLengthArray<int, 16> blocks; // the kinds of the open blocks, innermost last
    QRegularExpressionMatch m;
    const auto openBlock = [&](int type, const QString &folder) {
        RuleStep step = newStep(type);
        step.folder = folder;
        steps.append(step);
        blocks.append(type);
    };

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringView trimmed = afterLeadingSpace(line);
        // The item lines have to go before the rows are searched: _item = _childGid would
        // otherwise become a Math Expression.
        if (trimmed.isEmpty() || p.itemLine.matches(line, trimmed)) {
            continue;
        }
        // Read before an end pops the stack, so below it still names the block which that end
        // closes.
        const int top = blocks.isEmpty() ? -1 : blocks.last();

        if (p.comment.match(line, trimmed, m)) {
            RuleStep step = newStep(RuleOp::Comment);
            step.extra = m.captured(1);
            steps.append(step);
            continue;
        }
        // Nothing is pushed, as the block begins and ends on this line and its EndIf follows at
        // once.
        if (p.oneLineIf.match(line, trimmed, m)) {
            RuleStep step = newStep(RuleOp::If);
            readCondition(m.captured(1).trimmed(), step);
            steps.append(step);
            // "if a then b() end": the end closes this if, it is not part of
            // the statement.
            QString statement = m.captured(2);
            QRegularExpressionMatch tail;
            // trailingEnd wants text and white space before the end, so a bare end needs its own
            // test. The cleared statement makes parseStatementLua append nothing.
            if (statement == QLatin1String("end"))
                statement.clear();
            else if (p.trailingEnd.match(statement, statement, tail))
                statement = tail.captured(1);
            parseStatementLua(statement, steps);
            steps.append(newStep(RuleOp::EndIf));
            continue;
        }
        // Continues the block that is already open, so the stack stays as it is and a later end
        // closes it.
        if (p.oneLineElseIf.match(line, trimmed, m)) {
            RuleStep step = newStep(RuleOp::ElseIf);
            readCondition(m.captured(1).trimmed(), step);
            steps.append(step);
            parseStatementLua(m.captured(2), steps);
            continue;
        }
        if (p.switchHead.match(line, trimmed, m)) {
            openBlock(RuleOp::Switch, decodeLuaString(m.captured(1)));
            continue;
        }
        // Has to come before ifHead, which would take the first case for an ordinary if and push a
        // block. The cases form one if chain with a single end, and that end belongs to the Switch
        // pushed at its head.
        if (top == RuleOp::Switch && p.caseHead.match(line, trimmed, m)) {
            RuleStep step = newStep(RuleOp::Case);
            step.value = decodeLuaString(m.captured(1));
            steps.append(step);
            continue;
        }
        if (p.forEachChild.matches(line, trimmed)) {
            openBlock(RuleOp::ForEachChild, QString());
            continue;
        }
        if (p.forEachInFolder.match(line, trimmed, m)) {
            openBlock(RuleOp::ForEachInFolder, decodeLuaString(m.captured(1)));
            continue;
        }
        if (p.ifHead.match(line, trimmed, m)) {
            RuleStep step = newStep(RuleOp::If);
            readCondition(m.captured(1).trimmed(), step);
            steps.append(step);
            blocks.append(RuleOp::If);
            continue;
        }
        if (p.elseIfHead.match(line, trimmed, m)) {
            RuleStep step = newStep(RuleOp::ElseIf);
            readCondition(m.captured(1).trimmed(), step);
            steps.append(step);
            continue;
        }
        if (p.elseLine.matches(line, trimmed)) {
            // Inside an If nested in a case, top is If, so its else stays an Else.
            steps.append(newStep(top == RuleOp::Switch ? RuleOp::DefaultCase : RuleOp::Else));
            continue;
        }
        if (p.endLine.matches(line, trimmed)) {
            // Lua closes all these blocks with the same word, so the operation comes from the
            // stack. An end with no open block gives EndIf and leaves the empty stack alone.
            int closer = RuleOp::EndIf;
            if (!blocks.isEmpty()) {
                blocks.removeLast();
                if (top == RuleOp::Switch)
                    closer = RuleOp::EndSwitch;
                else if (top == RuleOp::ForEachChild)
                    closer = RuleOp::EndFor;
                else if (top == RuleOp::ForEachInFolder)
                    closer = RuleOp::EndForFolder;
            }
            steps.append(newStep(closer));
            continue;
        }
        if (p.returnLine.matches(line, trimmed)) {
            steps.append(newStep(RuleOp::Return));
            continue;
        }
        if (p.returnValue.match(line, trimmed, m)) {
            RuleStep step = newStep(9);
            step.value = decodeLuaString(m.captured(1));
            steps.append(step);
            continue;
        }

        bool matched = false;
        for (const Row &row : p.rows) {
            if (!row.pattern.match(line, trimmed, m))
                continue;
            if (row.type == LuaExpressionOfLine) {
                RuleStep step = newStep(RuleOp::LuaExpression);
                step.value = line.trimmed();
                steps.append(step);
            } else {
                RuleStep step = newStep(row.type);
                fill(step, row, m);
                steps.append(step);
            }
            matched = true;
            break;
        }
        // A call without a row of its own, such as foo(1), becomes a Function Call here; other
        // text is kept as a Lua Expression.
        if (!matched)
            parseStatementLua(line, steps);
    }
    return steps;
}

bool parseConditionLua(const QString &condition, RuleStep &step)
{
    QRegularExpressionMatch m;
    // When several comparisons occur in the text, the order of the rows decides and not their
    // position.
    for (const Row &row : patterns().conditions) {
        if (!row.pattern.match(condition, condition, m))
            continue;
        step.condOp = row.type;
        fill(step, row, m);
        return true;
    }
    return false;
}

bool parseStatementLua(const QString &statement, QList<RuleStep> &steps)
{
    const QString text = statement.trimmed();
    if (text.isEmpty())
        return false;
    QRegularExpressionMatch m;
    for (const Row &row : patterns().statements) {
        if (!row.pattern.match(text, text, m))
            continue;
        // Leaves the loop for the code below, which stores the statement whole, local included.
        if (row.type == LuaExpressionOfLine)
            break;
        RuleStep step = newStep(row.type);
        fill(step, row, m);
        steps.append(step);
        return true;
    }
    RuleStep step = newStep(RuleOp::LuaExpression);
    step.value = text;
    steps.append(step);
    return true;
}

bool ruleLuaRoundTrips(const QString &text)
{
    QList<RuleStep> steps = parseRuleLua(text);
    updateRuleStepDepths(steps);
    // A row can match without capturing all of its line, as the FormDialog row stops at the
    // opening brace. A successful parse therefore proves nothing by itself, and the regenerated
    // text is compared.
    return significantLines(generateRuleLua(steps)) == significantLines(text);
}
