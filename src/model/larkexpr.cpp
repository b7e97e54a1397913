/*
 * Evaluates a small expression language against one item of a model. evaluate() works directly on
 * string views, with no token list or tree: each call recognises one construct and recurses into
 * its pieces. condition() splits at a top-level comparison and evaluates both sides, and
 * evaluate() calls it back for the operands of OR and AND. A Context carries the work budget,
 * recursion depth, aborted flag and cached lookups through one evaluation. The public entry points
 * check the text with acceptableText() first and the aborted flag last, since a value computed
 * after an abort means nothing.
 */
#include "model/larkexpr.h"

#include "model/larkexpr_p.h"
#include "model/larkmodel.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace larkexpr {
namespace {

// Frames of evaluate() one evaluation may nest. Every bracket level costs a
// frame or two; the rest guards chains that recurse without brackets
// (1+1+...+1, NOT NOT ...), keeping the stack small whatever the input.
constexpr int maxRecursion = 2 * exprMaxNesting;

// What one evaluate() frame costs: it may scan its text about three times
// (the OR, AND and operator searches), plus the allocations and lookups of
// even the shortest piece.
constexpr qint64 scansPerFrame = 3;
// A piece of ten characters is thus charged 3 * 10 + 16 = 46 units, and even an empty one 16.
constexpr qint64 frameCost = 16;

// One clock serves the whole process. As a function-local static it is built on first use,
// whatever the order in which other statics are initialised.
std::function<QDate()> &installedClock()
{
    static std::function<QDate()> clock;
    return clock;
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

bool isOpening(QChar c)
{
    return c == u'(' || c == u'[' || c == u'{';
}

bool isClosing(QChar c)
{
    return c == u')' || c == u']' || c == u'}';
}

// Visits the top-level positions of t, from first to last or from last to
// first, and returns the first one at which match holds, or -1. Quoted runs
// end at the next same quote in scan order (no escapes); brackets of any kind
// count (closing ones open a level when scanning backward) and are never
// candidates themselves.
template <bool forward, typename Match>
qsizetype scanTopLevel(QStringView t, Match match)
{
    // Holds the quote character that opened the current run, or 0 outside one, so the other kind
    // of quote inside a run is plain text.
    char16_t quote = 0;
    int depth = 0;
    const qsizetype n = t.size();
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype i = forward ? k : n - 1 - k;
        const QChar c = t[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (isQuote(c)) {
            quote = c.unicode();
        } else if (forward ? isOpening(c) : isClosing(c)) {
            ++depth;
        } else if (forward ? isClosing(c) : isOpening(c)) {
            // An unmatched bracket at depth 0 is ignored instead of driving the depth negative,
            // which would hide every later position from match.
            if (depth > 0)
                --depth;
        } else if (depth == 0 && match(i)) {
            return i;
        }
    }
    return -1;
}

template <typename Match>
qsizetype scanForward(QStringView t, Match match)
{
    return scanTopLevel<true>(t, match);
}

template <typename Match>
qsizetype scanBackward(QStringView t, Match match)
{
    return scanTopLevel<false>(t, match);
}

// Position of the keyword's first letter of the first top-level " keyword ".
qsizetype findKeyword(QStringView t, QLatin1StringView keyword)
{
    // The keyword plus the space required on each side.
    const qsizetype need = keyword.size() + 2;
    const qsizetype at = scanForward(t, [&](qsizetype i) {
        // The length test must come before t[i + need - 1] is read. In "a OR b" the space at 1
        // matches, with need 4 and the second space at 4, and the result is 2, the position of the
        // O.
        return t[i] == u' ' && t.size() - i >= need && t[i + need - 1] == u' '
               && t.mid(i + 1, keyword.size()).compare(keyword, Qt::CaseInsensitive) == 0;
    });
    return at < 0 ? -1 : at + 1;
}

// Searching from the end finds the last operator, which makes equal operators group to the left:
// 9-3-2 splits before the 2 and gives (9-3)-2 = 4.
qsizetype findOperator(QStringView t, QStringView operators)
{
    static constexpr QStringView signContext = u"+-*/(<>=!,";
    return scanBackward(t, [&](qsizetype i) {
        const QChar c = t[i];
        if (!operators.contains(c))
            return false;
        // A plus or minus at the start, or directly after one of the signContext characters, is a
        // sign and no split point: 2*-3 is left to be split at the star.
        if (c == u'+' || c == u'-')
            return i > 0 && !signContext.contains(t[i - 1]);
        return true;
    });
}

enum class Compare { Eq, Ne, Ge, Le, Gt, Lt, None };

struct ComparisonOperator
{
    QStringView text;
    Compare kind;
};

// The order matters: ">=" must be tried before "=" and ">".
constexpr ComparisonOperator comparisonOperators[] = {
    {u"==", Compare::Eq}, {u"!=", Compare::Ne}, {u">=", Compare::Ge}, {u"<=", Compare::Le},
    {u"=", Compare::Eq},  {u">", Compare::Gt},  {u"<", Compare::Lt},
};

// Tries the table at each candidate character and writes found only on a match. A lone '!' matches
// no entry, so the scan goes on past it.
qsizetype findComparison(QStringView t, const ComparisonOperator **found)
{
    return scanForward(t, [&](qsizetype i) {
        if (!QStringView(u"=!<>").contains(t[i]))
            return false;
        const QStringView rest = t.mid(i);
        for (const ComparisonOperator &op : comparisonOperators) {
            if (rest.startsWith(op.text)) {
                *found = &op;
                return true;
            }
        }
        return false;
    });
}

// An unknown operator text gives None, for which compareValues() answers false.
Compare compareKind(QStringView op)
{
    for (const ComparisonOperator &candidate : comparisonOperators) {
        if (candidate.text == op)
            return candidate.kind;
    }
    return Compare::None;
}

bool compareValues(const ExprValue &left, const ExprValue &right, Compare kind)
{
    // With an invalid side every comparison is false, "not equal" included.
    if (!left.valid || !right.valid || kind == Compare::None)
        return false;
    int sign = 0;
    // Numbers are compared as such only when both sides are numeric; otherwise both are compared
    // as text, ignoring case. So 10 is greater than 9, but 10 sorts before 9a.
    if (left.isNumber && right.isNumber) {
        const double a = left.number;
        const double b = right.number;
        switch (kind) {
        case Compare::Eq: return a == b;
        case Compare::Ne: return a != b;
        case Compare::Ge: return a >= b;
        case Compare::Le: return a <= b;
        case Compare::Gt: return a > b;
        case Compare::Lt: return a < b;
        case Compare::None: return false;
        }
    }
    sign = QString::compare(left.text, right.text, Qt::CaseInsensitive);
    switch (kind) {
    case Compare::Eq: return sign == 0;
    case Compare::Ne: return sign != 0;
    case Compare::Ge: return sign >= 0;
    case Compare::Le: return sign <= 0;
    case Compare::Gt: return sign > 0;
    case Compare::Lt: return sign < 0;
    case Compare::None: return false;
    }
    return false;
}

// True when the text's first '(' is closed by its last character, quoted runs
// skipped: (1 + 2) * (3) is not enclosed, since the first ')' closes early.
bool enclosedInParentheses(QStringView t)
{
    if (t.size() < 2 || t.front() != u'(' || t.back() != u')')
        return false;
    char16_t quote = 0;
    int depth = 0;
    const qsizetype last = t.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QChar c = t[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (isQuote(c)) {
            quote = c.unicode();
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
            // In (1)+(2) the depth returns to 0 at index 2, well before the last character, so the
            // outer pair does not belong together.
            if (depth == 0 && i != last)
                return false;
        }
    }
    // Still above 0 when an unclosed quote swallowed the final parenthesis.
    return depth == 0;
}

// A cheap test that spares the number parser long texts that cannot be one:
// a number holds only ASCII digits, '.', at most two signs, the exponent
// letter and the letters of inf and nan. White space at either end is allowed.
bool mayBeNumber(QStringView t)
{
    t = t.trimmed();
    if (t.isEmpty())
        return false;
    int signs = 0;
    int letters = 0;
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || u == u'.')
            continue;
        if (u == u'+' || u == u'-') {
            if (++signs > 2)
                return false;
            continue;
        }
        // "inf" and "nan" have the most letters a number can have.
        if (!QStringView(u"eEiInNfFaA").contains(c) || ++letters > 3)
            return false;
    }
    return true;
}

// Upper case for matching keywords; long texts can match none of them.
QString upperIfShort(QStringView t)
{
    // An empty result means that no keyword can match. A keyword longer than 16 characters would
    // need this limit raised.
    return t.size() <= 16 ? t.toString().toUpper() : QString();
}

QString dateText(QDate d)
{
    // The year is written with exactly four digits, so dates outside 0 to 9999 give an empty text,
    // as an invalid date does.
    if (!d.isValid() || d.year() < 0 || d.year() > 9999)
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

// The keywords that read the item; false when upper is none of them.
bool keywordValue(Context &ctx, const QString &upper, const LarkNode &item, ExprValue *out)
{
    // Values are derived from the item's own fields: ITL turns lvl 3 into 2 and gives 0 for lvl 1
    // or less, and TLI is 1 when par is 0.
    if (upper == u"ITEM_ID" || upper == u"ITEMID") {
        *out = numberValue(double(item.gid));
    } else if (upper == u"ITL" || upper == u"IL") {
        *out = numberValue(item.lvl > 1 ? item.lvl - 1 : 0);
    } else if (upper == u"ITT" || upper == u"TV") {
        // Shared, not copied; reading it as a number still looks at it.
        ctx.spend(item.text.size());
        *out = textValue(QString(item.text));
    } else if (upper == u"TLI") {
        *out = numberValue(item.par == 0 ? 1 : 0);
    } else if (upper == u"PTT") {
        // Without a model or a parent the result is a valid empty text, not an invalid value.
        const LarkNode *parent = ctx.model && item.par ? ctx.model->item(item.par) : nullptr;
        const QString text = parent ? parent->text : QString();
        ctx.spend(text.size());
        *out = textValue(QString(text));
    } else if (upper == u"IFC") {
        *out = numberValue(double(item.folderValues.size()));
    } else if (upper == u"TODAY" || upper == u"NOW") {
        *out = textValue(dateText(ctx.today()));
    } else {
        return false; // FN falls through to invalid as well
    }
    return true;
}

// Takes the first or last day of the week, month or year that holds today, then moves it by the
// optional number of such periods.
ExprValue dateCall(Context &ctx, QChar kind, QChar edge, QStringView argText, const LarkNode &item)
{
    QDate d = ctx.today();
    if (!d.isValid())
        return textValue(QString());
    const bool start = edge == u'S';
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday. On a Wednesday, 3, the start is 2 days
    // back and the end 4 days ahead.
    if (kind == u'W')
        d = d.addDays(start ? 1 - d.dayOfWeek() : 7 - d.dayOfWeek());
    else if (kind == u'M')
        d = start ? QDate(d.year(), d.month(), 1) : QDate(d.year(), d.month(), d.daysInMonth());
    else
        d = start ? QDate(d.year(), 1, 1) : QDate(d.year(), 12, 31);

    if (!argText.trimmed().isEmpty()) {
        const ExprValue shift = evaluate(ctx, argText, item);
        // An argument that does not evaluate to a number leaves the date unshifted.
        if (shift.valid && shift.isNumber) {
            // A shift longer than the whole span of writable years can only
            // come from a mistake or from hostile input, and the calendar
            // steps through it a month at a time: it is an error.
            constexpr qint64 spanYears = 10000;
            // The limit is counted in the unit of the shift: 530000 weeks, 120000 months or 10000
            // years.
            const qint64 limit = kind == u'W' ? spanYears * 53 : kind == u'M' ? spanYears * 12 : spanYears;
            int n = 0;
            // Fractions are cut off, so a shift of 1.9 moves by one period.
            if (!toInt32(shift.number, &n) || qAbs(qint64(n)) > limit)
                return {};
            // Month shifts pay for their length, one extra unit per twelve months: a shift of 120
            // adds 10.
            if (!ctx.spend(dateStepCost + (kind == u'M' ? qAbs(qint64(n)) / 12 : 0)))
                return {};
            if (kind == u'W')
                d = d.addDays(7 * qint64(n));
            else if (kind == u'M')
                d = d.addMonths(n);
            else
                d = d.addYears(n);
        }
    }
    return textValue(dateText(d));
}

ExprValue callForm(Context &ctx, QStringView t, const LarkNode &item)
{
    // The text must not be empty, since back() is read; evaluate() has returned for empty text
    // before it gets here. A parenthesis at position 0 means there is no name, which is invalid.
    const qsizetype open = t.indexOf(u'(');
    if (open <= 0 || t.back() != u')')
        return {};
    const QStringView name = t.left(open).trimmed();
    // Cuts off the name and both parentheses: FV(a) has open 2 and size 5, so one character is
    // taken from index 3.
    const QStringView argText = t.mid(open + 1, t.size() - open - 2);
    const bool blank = argText.trimmed().isEmpty();
    const QString upper = name.toString().toUpper();

    if (!blank && (upper == u"FV" || upper == u"GFV" || upper == u"GFT")) {
        // The argument is itself an expression whose text names the folder, so a literal name is
        // written in quotes: FV("Due").
        const ExprValue e = evaluate(ctx, argText, item);
        if (!e.valid)
            return {};
        // The result is 0 for an unknown name and also when there is no model, so the uses of
        // ctx.model below are reached only with a model set.
        const LarkGid folderGid = ctx.folderByName(e.text);
        if (!folderGid)
            return {};
        if (upper == u"GFT") {
            const LarkFolder *f = ctx.model->folder(folderGid);
            return f ? numberValue(f->type) : ExprValue();
        }
        const QVariant value = ctx.model->folderValue(item.gid, folderGid);
        // An item without a value in the folder gives a valid empty text, while an unknown folder
        // is an error.
        QString text = value.isNull() ? QString() : value.toString();
        ctx.spend(text.size());
        return textValue(std::move(text));
    }
    if (blank) {
        // Only these keywords are also accepted with empty parentheses; another name, such as
        // TLI(), goes on to function().
        static const QStringList keywordCalls = {
            QStringLiteral("PTT"), QStringLiteral("IFC"), QStringLiteral("TODAY"), QStringLiteral("NOW"),
            QStringLiteral("IL"),  QStringLiteral("ITL"), QStringLiteral("TV"),    QStringLiteral("ITT"),
        };
        ExprValue v;
        if (keywordCalls.contains(upper) && keywordValue(ctx, upper, item, &v))
            return v;
    }
    // Two letters, the period and then the edge: WS() is the first day of this week and ME(1)
    // starts from the last day of this month. Longer names never get here, so indexing upper is
    // within range.
    if (upper.size() == 2 && QStringView(u"WMY").contains(upper[0]) && QStringView(u"SE").contains(upper[1]))
        return dateCall(ctx, upper[0], upper[1], argText, item);

    return function(ctx, name, splitTopLevel(argText, u','), item);
}

// Keeps the recursion count of one evaluate() frame.
struct DepthGuard
{
    // Tying the count to the object's lifetime restores it on each of the many return paths of
    // evaluate().
    explicit DepthGuard(Context &c) : ctx(c) { ++ctx.depth; }
    ~DepthGuard() { --ctx.depth; }
    Context &ctx;
};

} // namespace

QDate Context::today()
{
    // Asked once and kept, so all parts of one evaluation see the same date even if midnight
    // passes meanwhile.
    if (m_today.isNull())
        m_today = expressionToday();
    return m_today;
}

// Spending down to exactly 0 is still allowed. The aborted flag is never cleared here, so after
// one failure every later call returns false as well.
bool Context::spend(qint64 units)
{
    budget -= units;
    if (budget < 0)
        aborted = true;
    return !aborted;
}

// Charges for text that is about to be built. One over the length limit aborts the evaluation
// whatever budget is left.
bool Context::build(qsizetype length)
{
    if (length > maxBuiltText)
        aborted = true;
    return spend(builtCharCost * length);
}

LarkGid Context::folderByName(QStringView name)
{
    name = name.trimmed();
    for (const CachedFolder &f : m_folders) {
        // The cached name must match exactly, case included; any other spelling goes to the model.
        if (f.name == name)
            return f.gid;
    }
    const LarkGid gid = findFolder(model, name);
    // Keeps the last four lookups and drops the oldest. Failed ones are kept too, with gid 0, so a
    // missing folder is not searched for again each time. The name is stored as a copy because the
    // view may not outlive the call.
    if (m_folders.size() >= 4)
        m_folders.remove(0);
    m_folders.append({name.toString(), gid});
    return gid;
}

// Checks the whole text once before evaluation. Brackets of all kinds share one depth count, those
// inside quotes are skipped, and a depth of exactly exprMaxNesting is still accepted.
bool acceptableText(QStringView text)
{
    if (text.size() > exprMaxLength)
        return false;
    char16_t quote = 0;
    int depth = 0;
    for (const QChar c : text) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (isQuote(c)) {
            quote = c.unicode();
        } else if (isOpening(c)) {
            if (++depth > exprMaxNesting)
                return false;
        } else if (isClosing(c) && depth > 0) {
            --depth;
        }
    }
    return true;
}

bool toInt32(double x, int *out)
{
    // Has to precede the cast, which is undefined for values outside the range of int. The bounds
    // lie one beyond that range and are excluded, so 2147483647.9 passes and is truncated to
    // 2147483647.
    if (std::isnan(x) || x <= double(std::numeric_limits<int>::min()) - 1.0
        || x >= double(std::numeric_limits<int>::max()) + 1.0)
        return false;
    *out = int(x); // truncates toward zero
    return true;
}

ExprValue numberValue(double x)
{
    ExprValue v;
    v.valid = true;
    v.isNumber = true;
    v.number = x;
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads "0.3", while number keeps
    // the full value.
    v.text = QString::number(x, 'g', 15);
    return v;
}

ExprValue textValue(QStringView text)
{
    ExprValue v;
    v.valid = true;
    // Empty input is stored as an empty string that is not null.
    v.text = text.isEmpty() ? QStringLiteral("") : text.toString();
    bool ok = false;
    // Text that reads as a number carries both forms: "007" keeps its text and also has the number
    // 7.
    const double x = mayBeNumber(text) ? text.toDouble(&ok) : 0;
    if (ok) {
        v.isNumber = true;
        v.number = x;
    }
    return v;
}

ExprValue textValue(QString &&text)
{
    ExprValue v;
    v.valid = true;
    bool ok = false;
    // Parsed before the move below, which leaves text without its contents.
    const double x = mayBeNumber(text) ? QStringView(text).toDouble(&ok) : 0;
    if (ok) {
        v.isNumber = true;
        v.number = x;
    }
    v.text = text.isEmpty() ? QStringLiteral("") : std::move(text);
    return v;
}

// The pieces are views into text, which has to outlive them. Empty pieces are kept: "a,,b" gives
// three, and an empty text gives one.
QList<QStringView> splitTopLevel(QStringView text, QChar separator)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    scanForward(text, [&](qsizetype i) {
        if (text[i] == separator) {
            pieces.append(text.mid(start, i - start).trimmed());
            start = i + 1;
        }
        // Never accepting a position makes the scanner visit all of them.
        return false;
    });
    pieces.append(text.mid(start).trimmed());
    return pieces;
}

LarkGid findFolder(const LarkModel *model, QStringView name)
{
    return model ? model->findFolderByName(name) : 0;
}

ExprValue evaluate(Context &ctx, QStringView text, const LarkNode &item)
{
    // Once aborted, each pending call returns at once, so the recursion unwinds without further
    // work.
    if (ctx.aborted)
        return {};
    DepthGuard guard(ctx);
    // Charged before any scanning, so the cost is accounted for even when the call returns early.
    ctx.budget -= scansPerFrame * text.size() + frameCost;
    if (ctx.depth > maxRecursion || ctx.budget < 0) {
        ctx.aborted = true;
        return {};
    }

    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return {};

    // Each enclosing pair takes a frame of its own, so ((1)) needs three.
    if (enclosedInParentheses(t))
        return evaluate(ctx, t.mid(1, t.size() - 2), item);

    if (t.size() >= 2 && isQuote(t.front()) && t.back() == t.front())
        return textValue(t.mid(1, t.size() - 2));

    bool ok = false;
    // Literals are tried before operators are searched for, so -5 and 1e-3 are read whole instead
    // of being split at the minus.
    const double literal = mayBeNumber(t) ? t.toDouble(&ok) : 0;
    if (ok)
        return numberValue(literal);

    // From here names are matched on the upper-case text while splits keep
    // working on the text as written.
    const QString upper = upperIfShort(t);
    if (upper == u"TRUE")
        return numberValue(1);
    if (upper == u"FALSE")
        return numberValue(0);

    // Matched before OR and AND are searched for, so the operand is the entire rest of the text.
    if (t.size() >= 4 && t.left(4).toString().toUpper() == u"NOT ") {
        const ExprValue operand = evaluate(ctx, t.mid(4), item);
        if (!operand.valid)
            return {};
        // Zero and empty text count as false; an invalid operand has already made the whole result
        // invalid.
        const bool isFalse = operand.isNumber ? operand.number == 0 : operand.text.isEmpty();
        return numberValue(isFalse ? 1 : 0);
    }

    // OR is split off before AND and so binds more loosely: "a AND b OR c" is (a AND b) OR c. The
    // right side is not evaluated when the left one holds.
    if (const qsizetype at = findKeyword(t, QLatin1StringView("OR")); at >= 0) {
        if (condition(ctx, t.left(at), item))
            return numberValue(1);
        return numberValue(condition(ctx, t.mid(at + 2), item) ? 1 : 0);
    }
    if (const qsizetype at = findKeyword(t, QLatin1StringView("AND")); at >= 0) {
        if (!condition(ctx, t.left(at), item))
            return numberValue(0);
        return numberValue(condition(ctx, t.mid(at + 3), item) ? 1 : 0);
    }

    // Plus and minus are looked for first because the split made first binds loosest: 2+3*4 splits
    // at the plus and gives 2+12 = 14.
    qsizetype at = findOperator(t, u"+-");
    if (at < 0)
        at = findOperator(t, u"*/");
    if (at >= 0) {
        const ExprValue left = evaluate(ctx, t.left(at), item);
        // Arithmetic needs numbers on both sides, so a plus does not join texts.
        if (!left.valid || !left.isNumber)
            return {};
        const ExprValue right = evaluate(ctx, t.mid(at + 1), item);
        if (!right.valid || !right.isNumber)
            return {};
        switch (t[at].unicode()) {
        case u'+': return numberValue(left.number + right.number);
        case u'-': return numberValue(left.number - right.number);
        case u'*': return numberValue(left.number * right.number);
        default:
            // Division by zero is an invalid value, not an infinity.
            if (right.number == 0)
                return {};
            return numberValue(left.number / right.number);
        }
    }

    ExprValue keyword;
    if (!upper.isEmpty() && keywordValue(ctx, upper, item, &keyword))
        return keyword;

    // Whatever matched nothing above must be a call; text without parentheses comes back invalid
    // from there.
    return callForm(ctx, t, item);
}

bool condition(Context &ctx, QStringView text, const LarkNode &item)
{
    if (ctx.aborted)
        return false;
    // Pays for the comparison search. The balance is not tested here, since the evaluate() calls
    // that follow do so before working.
    ctx.budget -= text.size();
    const ComparisonOperator *op = nullptr;
    const qsizetype at = findComparison(text, &op);
    if (at >= 0) {
        const ExprValue left = evaluate(ctx, text.left(at), item);
        // The operator may be one or two characters long, so its own length decides where the
        // right side starts.
        const ExprValue right = evaluate(ctx, text.mid(at + op->text.size()), item);
        return compareValues(left, right, op->kind);
    }
    return isExprValueTrue(evaluate(ctx, text, item));
}

} // namespace larkexpr

using namespace larkexpr;

ExprValue makeNumberValue(double x)
{
    return numberValue(x);
}

ExprValue makeTextValue(const QString &text)
{
    return textValue(text);
}

bool isExprValueTrue(const ExprValue &value)
{
    if (!value.valid)
        return false;
    // A text that reads as zero, such as "0", is numeric and therefore false, although it is not
    // empty.
    if (value.isNumber)
        return value.number != 0; // a NaN is true
    return !value.text.isEmpty();
}

ExprValue evaluateExpression(const QString &text, const LarkModel *model, const LarkNode &item)
{
    if (!acceptableText(text))
        return {};
    Context ctx(model);
    ExprValue v = evaluate(ctx, text, item);
    // After an abort v may come from a half-finished evaluation, so it is discarded.
    return ctx.aborted ? ExprValue() : v;
}

bool evaluateCondition(const QString &text, const LarkModel *model, const LarkNode &item)
{
    if (!acceptableText(text))
        return false;
    Context ctx(model);
    const bool holds = condition(ctx, text, item);
    return holds && !ctx.aborted;
}

bool matchesExpressionFilterLine(const QString &line, const LarkModel *model, const LarkNode &item)
{
    if (!line.startsWith(QLatin1StringView("++:")) || !acceptableText(line))
        return false;
    // The first three characters are the "++:" prefix. The rest is split at top-level colons, so a
    // colon inside quotes or brackets stays within its condition.
    const QList<QStringView> pieces = larkexpr::splitTopLevel(QStringView(line).mid(3), u':');
    if (pieces.size() < 2 || pieces.front().compare(QLatin1StringView("FL"), Qt::CaseInsensitive) != 0)
        return false;
    Context ctx(model);
    // All conditions must hold. Empty ones are skipped, so "++:FL:" matches any item. They share
    // one Context, so the budget covers the whole line.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (!pieces.at(i).isEmpty() && !condition(ctx, pieces.at(i), item))
            return false;
    }
    return !ctx.aborted;
}

bool compareExprValues(const ExprValue &left, const ExprValue &right, const QString &op)
{
    return compareValues(left, right, compareKind(op));
}

QStringList splitTopLevel(const QString &text, QChar separator)
{
    QStringList out;
    // The pieces are copied into strings, so unlike the views they do not depend on text
    // afterwards.
    for (QStringView piece : larkexpr::splitTopLevel(QStringView(text), separator))
        out.append(piece.toString());
    return out;
}

bool findTopLevelKeyword(const QString &text, const QString &keyword, qsizetype *pos)
{
    // A keyword is ASCII by nature; a non-Latin-1 one can match nothing.
    const QByteArray latin = keyword.toLatin1();
    // The round trip through Latin-1 fails for a keyword with characters outside it, which
    // toLatin1() would replace.
    if (keyword.isEmpty() || QString::fromLatin1(latin) != keyword)
        return false;
    const qsizetype at = findKeyword(text, QLatin1StringView(latin));
    if (at < 0)
        return false;
    if (pos)
        *pos = at;
    return true;
}

// On failure pos and op are left as they were; either may be null when the caller does not need
// it.
bool findTopLevelOperator(const QString &text, const QString &operators, qsizetype *pos, QChar *op)
{
    const qsizetype at = findOperator(text, operators);
    if (at < 0)
        return false;
    if (pos)
        *pos = at;
    if (op)
        *op = text.at(at);
    return true;
}

bool findComparisonOperator(const QString &text, qsizetype *pos, QString *op)
{
    const ComparisonOperator *found = nullptr;
    const qsizetype at = findComparison(text, &found);
    if (at < 0)
        return false;
    if (pos)
        *pos = at;
    if (op)
        *op = found->text.toString();
    return true;
}

LarkGid findFolderByName(const LarkModel *model, const QString &name)
{
    return findFolder(model, name);
}

// Passing an empty function goes back to the system date. An evaluation that has already cached
// its date keeps it.
void setExpressionClock(const std::function<QDate()> &today)
{
    installedClock() = today;
}

QDate expressionToday()
{
    const std::function<QDate()> &clock = installedClock();
    return clock ? clock() : QDate::currentDate();
}
