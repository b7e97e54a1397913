#include "model/larkexpr.h"

#include "model/larkexpr_p.h"
#include "model/larkmodel.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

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

    if ((upper == u"LEN" || upper == u"LENGTH") && n == 1)
        return evaluated(1) ? numberValue(double(a[0].text.size())) : ExprValue();
    if (upper == u"TRIM" && n == 1)
        return evaluated(1) ? textValue(a[0].text.trimmed()) : ExprValue();
    if (upper == u"UPPER" && n == 1)
        return evaluated(1) ? textValue(a[0].text.toUpper()) : ExprValue();
    if (upper == u"LOWER" && n == 1)
        return evaluated(1) ? textValue(a[0].text.toLower()) : ExprValue();
    if ((upper == u"LEFT" || upper == u"RIGHT") && n == 2)
        return evaluated(2) ? edgeText(a[0], a[1], upper == u"LEFT") : ExprValue();
    if (upper == u"SUBSTR" && (n == 2 || n == 3))
        return evaluated(n) ? substring(a, n) : ExprValue();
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
        const QRegularExpression re = cachedRegularExpression(a[1].text, upper == u"IMATCH");
        return numberValue(re.isValid() && re.match(a[0].text).hasMatch() ? 1 : 0);
    }
    if ((upper == u"REPLACE" || upper == u"IREPLACE") && n >= 3) {
        if (!evaluated(3))
            return {};
        const QRegularExpression re = cachedRegularExpression(a[1].text, upper == u"IREPLACE");
        if (!re.isValid())
            return textValue(a[0].text);
        return textValue(QString(a[0].text).replace(re, a[2].text));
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
