#include "model/larkexpr.h"

#include "model/larkexpr_p.h"
#include "model/larkmodel.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpressionMatchIterator>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace larkexpr {
namespace {

// Evaluates the first count arguments; false when any of them is invalid.
bool evaluateArguments(Context &ctx, const QList<QStringView> &args, qsizetype count, const LarkNode &item,
                       ExprValue *out)
{
    for (qsizetype i = 0; i < count; ++i) {
        out[i] = evaluate(ctx, args.at(i), item);
        if (!out[i].valid)
            return false;
    }
    return true;
}

// COUNT_<folder>: how many children of an item hold a value in the folder.
// Underscores stand for the spaces of the folder's name.
ExprValue countFolderValues(Context &ctx, QStringView name, const QList<QStringView> &args, const LarkNode &item)
{
    const LarkGid folderGid = ctx.folderByName(name.mid(6).toString().replace(u'_', u' '));
    LarkGid gid = item.gid;
    if (!args.isEmpty() && !args.front().isEmpty()) {
        const ExprValue target = evaluate(ctx, args.front(), item);
        gid = 0;
        if (target.valid && target.isNumber && target.number >= 1 && target.number < 18446744073709551616.0)
            gid = LarkGid(target.number);
    }
    if (!folderGid || !gid)
        return {};
    QList<LarkGid> children;
    appendChildren(ctx.model, gid, children);
    int count = 0;
    for (LarkGid child : std::as_const(children)) {
        const LarkNode *node = ctx.model->item(child);
        if (!node)
            continue;
        const auto value = node->folderValues.constFind(folderGid);
        if (value != node->folderValues.cend() && !value->isNull())
            ++count;
    }
    return numberValue(count);
}

// LEFT and RIGHT: n below 1 gives the empty text, n past the length all of it.
ExprValue edgeText(const ExprValue &v, const ExprValue &n, bool fromLeft)
{
    if (!n.isNumber)
        return {};
    int count = 0;
    if (!toInt32(n.number, &count) || count < 1)
        return textValue(QString());
    return textValue(fromLeft ? QStringView(v.text).left(count) : QStringView(v.text).right(count));
}

// A text put together from pieces that refuses to grow past maxBuiltText.
class BoundedText
{
public:
    bool append(QStringView piece)
    {
        if (piece.isEmpty())
            return true;
        m_pieces.append(piece);
        m_length += piece.size();
        return m_length <= maxBuiltText;
    }
    QString take() const
    {
        QString result;
        result.reserve(m_length);
        for (QStringView piece : m_pieces)
            result.append(piece);
        return result.isNull() ? QStringLiteral("") : result;
    }

private:
    QList<QStringView> m_pieces;
    qsizetype m_length = 0;
};

// The text in upper or lower case, or null when that is longer than
// maxBuiltText. QString inserts each letter that becomes two or three (ß
// becomes SS) into the whole string, which takes time growing with the square
// of the length; long texts are therefore changed one character at a time.
// QString changes the case of each character on its own, whatever stands
// around it, so the result is the same.
QString caseChanged(QStringView text, bool toUpper)
{
    if (text.size() <= 256) {
        QString out = toUpper ? text.toString().toUpper() : text.toString().toLower();
        return out.size() > maxBuiltText ? QString() : out;
    }
    // No character becomes more than three.
    QString out(std::min(3 * text.size(), maxBuiltText + 3), Qt::Uninitialized);
    QChar *const begin = out.data();
    QChar *const end = begin + out.size();
    QChar *w = begin;
    QHash<char32_t, QString> changed; // of the characters beyond ASCII seen so far
    char32_t last = 0;
    QString lastChanged;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80) {
            char16_t c = u;
            if (toUpper && c >= u'a' && c <= u'z')
                c -= u'a' - u'A';
            else if (!toUpper && c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
            if (w == end)
                return QString();
            *w++ = QChar(c);
            ++i;
            continue;
        }
        const qsizetype units = QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const char32_t point = units == 2 ? QChar::surrogateToUcs4(u, text.at(i + 1).unicode()) : u;
        if (point != last || lastChanged.isNull()) {
            auto found = changed.constFind(point);
            if (found == changed.cend()) {
                const QString one = text.mid(i, units).toString();
                found = changed.insert(point, toUpper ? one.toUpper() : one.toLower());
            }
            last = point;
            lastChanged = *found;
        }
        if (end - w < lastChanged.size())
            return QString();
        w = std::copy(lastChanged.cbegin(), lastChanged.cend(), w);
        i += units;
    }
    if (w - begin > maxBuiltText)
        return QString();
    out.truncate(w - begin);
    return out;
}

// A pattern that can only match itself, letter for letter. Letters outside
// ASCII are left to the pattern engine when case is ignored, whose case
// folding may differ from QString's.
bool isLiteralPattern(QStringView pattern, bool caseInsensitive)
{
    static constexpr QStringView special = u"\\^$.|?*+()[]{}";
    for (const QChar c : pattern) {
        if (special.contains(c) || (caseInsensitive && c.unicode() > 0x7f))
            return false;
    }
    return !pattern.isEmpty();
}

// QString::replace with a pattern, built piece by piece so that a result
// longer than maxBuiltText is refused before it is made (nested REPLACE calls
// multiply their text at every level), and charging every match found to the
// evaluation's budget. A backslash and a group number in the replacement
// insert that group's text, as QString::replace reads them (one or two digits,
// 1 up to the pattern's group count). A literal pattern is searched for as
// plain text, which gives the same matches at a fraction of the cost. Null
// when the result would be too long or the budget ran out.
QString replaceBounded(Context &ctx, const QString &subject, const QString &pattern, const QString &after,
                       bool caseInsensitive)
{
    const QStringView source(subject);
    const QStringView replacement(after);
    BoundedText out;
    qsizetype lastEnd = 0;
    qint64 matches = 0;

    if (isLiteralPattern(pattern, caseInsensitive)) {
        // Counted first, so that a result too long is refused before any of
        // it is built.
        const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const qsizetype growth = after.size() - pattern.size();
        qsizetype length = subject.size();
        for (qsizetype at = source.indexOf(pattern, 0, cs); at >= 0;
             at = source.indexOf(pattern, at + pattern.size(), cs)) {
            ++matches;
            length += growth;
            if (length > maxBuiltText)
                return QString();
        }
        if (!ctx.spend(matches * literalMatchCost))
            return QString();
        if (matches == 0)
            return subject;
        QString result(length, Qt::Uninitialized);
        QChar *w = result.data();
        const auto put = [&w](QStringView piece) {
            std::copy(piece.begin(), piece.end(), w);
            w += piece.size();
        };
        for (qsizetype at = source.indexOf(pattern, 0, cs); at >= 0;
             at = source.indexOf(pattern, lastEnd, cs)) {
            put(source.mid(lastEnd, at - lastEnd));
            put(replacement);
            lastEnd = at + pattern.size();
        }
        put(source.mid(lastEnd));
        return result.isNull() ? QStringLiteral("") : result;
    }

    const QRegularExpression re = cachedRegularExpression(pattern, caseInsensitive);
    if (!re.isValid())
        return subject; // matches nothing
    if (!ctx.spend(patternCharCost * subject.size()))
        return QString();
    struct BackReference
    {
        qsizetype pos;
        qsizetype len;
        int group;
    };
    const int groups = re.captureCount();
    QVarLengthArray<BackReference, 4> references;
    for (qsizetype i = 0; i + 1 < after.size(); ++i) {
        if (after.at(i) != u'\\')
            continue;
        int group = after.at(i + 1).digitValue();
        if (group <= 0 || group > groups)
            continue;
        qsizetype len = 2;
        if (i + 2 < after.size()) {
            const int second = after.at(i + 2).digitValue();
            if (second != -1 && group * 10 + second <= groups) {
                group = group * 10 + second;
                ++len;
            }
        }
        references.append({i, len, group});
    }

    // Each match of the pattern engine costs far more than a character, so
    // the budget is looked at as the matches come.
    QRegularExpressionMatchIterator found = re.globalMatch(subject);
    while (found.hasNext()) {
        if (!ctx.spend(patternMatchCost))
            return QString();
        const QRegularExpressionMatch match = found.next();
        if (!out.append(source.mid(lastEnd, match.capturedStart() - lastEnd)))
            return QString();
        qsizetype afterEnd = 0;
        for (const BackReference &r : references) {
            if (!out.append(replacement.mid(afterEnd, r.pos - afterEnd))
                || !out.append(source.mid(match.capturedStart(r.group), match.capturedLength(r.group))))
                return QString();
            afterEnd = r.pos + r.len;
        }
        if (!out.append(replacement.mid(afterEnd)))
            return QString();
        lastEnd = match.capturedEnd();
    }
    if (!out.append(source.mid(lastEnd)))
        return QString();
    return out.take();
}

ExprValue substring(const ExprValue *a, qsizetype count)
{
    if (!a[1].isNumber || (count == 3 && !a[2].isNumber))
        return {};
    int start = 0;
    int length = 0;
    if (!toInt32(a[1].number, &start) || (count == 3 && !toInt32(a[2].number, &length)))
        return textValue(QString());
    const QStringView text(a[0].text);
    const qsizetype from = start < 1 ? 0 : qsizetype(start) - 1;
    if (from >= text.size())
        return textValue(QString());
    if (count == 2)
        return textValue(text.mid(from));
    if (length < 1)
        return textValue(QString());
    return textValue(text.mid(from, length));
}

} // namespace

ExprValue function(Context &ctx, QStringView name, const QList<QStringView> &args, const LarkNode &item)
{
    if (ctx.aborted)
        return {};
    const QString upper = name.toString().toUpper();
    if (isAggregateName(upper))
        return aggregate(ctx, upper, args, item);
    if (upper.startsWith(QLatin1StringView("COUNT_")))
        return countFolderValues(ctx, name, args, item);

    const qsizetype n = args.size();
    ExprValue a[3];
    auto evaluated = [&](qsizetype count) { return evaluateArguments(ctx, args, count, item, a); };
    // Every text a function makes is charged, and one longer than the limit
    // (upper case can lengthen a text) makes the evaluation invalid.
    auto built = [&](ExprValue v) { return ctx.build(v.text.size()) ? v : ExprValue(); };

    if ((upper == u"LEN" || upper == u"LENGTH") && n == 1)
        return evaluated(1) ? numberValue(double(a[0].text.size())) : ExprValue();
    if (upper == u"TRIM" && n == 1)
        return evaluated(1) ? built(textValue(a[0].text.trimmed())) : ExprValue();
    if ((upper == u"UPPER" || upper == u"LOWER") && n == 1) {
        if (!evaluated(1))
            return {};
        QString changed = caseChanged(a[0].text, upper == u"UPPER");
        if (!ctx.build(changed.isNull() ? maxBuiltText + 1 : changed.size()))
            return {};
        return textValue(std::move(changed));
    }
    if ((upper == u"LEFT" || upper == u"RIGHT") && n == 2)
        return evaluated(2) ? built(edgeText(a[0], a[1], upper == u"LEFT")) : ExprValue();
    if (upper == u"SUBSTR" && (n == 2 || n == 3))
        return evaluated(n) ? built(substring(a, n)) : ExprValue();
    if ((upper == u"POS" || upper == u"RPOS") && n == 2) {
        if (!evaluated(2))
            return {};
        const qsizetype at = upper == u"POS" ? a[1].text.indexOf(a[0].text, 0, Qt::CaseInsensitive)
                                             : a[1].text.lastIndexOf(a[0].text, -1, Qt::CaseInsensitive);
        return numberValue(double(at + 1));
    }
    if ((upper == u"MATCH" || upper == u"IMATCH") && n == 2) {
        if (!evaluated(2))
            return {};
        // A search looks at the whole subject.
        if (!ctx.spend(patternCharCost * a[0].text.size()))
            return {};
        const QRegularExpression re = cachedRegularExpression(a[1].text, upper == u"IMATCH");
        return numberValue(re.isValid() && re.match(a[0].text).hasMatch() ? 1 : 0);
    }
    if ((upper == u"REPLACE" || upper == u"IREPLACE") && n >= 3) {
        if (!evaluated(3) || !ctx.spend(a[0].text.size()))
            return {};
        QString replaced = replaceBounded(ctx, a[0].text, a[1].text, a[2].text, upper == u"IREPLACE");
        if (!ctx.build(replaced.isNull() ? maxBuiltText + 1 : replaced.size()))
            return {};
        return textValue(std::move(replaced));
    }
    return {};
}

} // namespace larkexpr

using namespace larkexpr;

namespace {

// Argument texts as views, or false when one of them could not be evaluated
// safely (too long, nested too deeply).
bool argumentViews(const QStringList &args, QList<QStringView> *views)
{
    qsizetype total = 0;
    for (const QString &arg : args) {
        total += arg.size();
        if (total > exprMaxLength || !acceptableText(arg))
            return false;
        views->append(QStringView(arg).trimmed());
    }
    return true;
}

} // namespace

ExprValue evaluateExprFunction(const QString &name, const QStringList &args, const LarkModel *model,
                               const LarkNode &item)
{
    QList<QStringView> views;
    if (name.size() > exprMaxLength || !argumentViews(args, &views))
        return {};
    Context ctx(model);
    ExprValue v = function(ctx, QStringView(name).trimmed(), views, item);
    return ctx.aborted ? ExprValue() : v;
}

QRegularExpression cachedRegularExpression(const QString &pattern, bool caseInsensitive)
{
    // Process-wide; the lock keeps it sound should evaluation ever leave the
    // thread that owns the document.
    static QMutex mutex;
    static QHash<QString, QRegularExpression> cache;
    constexpr qsizetype capacity = 64;

    const QString key = (caseInsensitive ? QLatin1Char('i') : QLatin1Char('s')) + pattern;
    QMutexLocker lock(&mutex);
    const auto found = cache.constFind(key);
    if (found != cache.cend())
        return found.value();
    if (cache.size() >= capacity)
        cache.clear();
    QRegularExpression re(pattern, caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                   : QRegularExpression::NoPatternOption);
    (void)re.isValid(); // compiles once; every copy shares the compiled pattern
    cache.insert(key, re);
    return re;
}
