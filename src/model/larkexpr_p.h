#pragma once

// Internal interface shared by the evaluator's translation units: the pieces
// of one evaluation work on string views and share one context, which carries
// the limits that keep hostile input from recursing or looping without bound.

#include "model/larkexprvalue.h"
#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

class LarkModel;
struct LarkNode;

namespace larkexpr {

// Work units (characters looked at, plus a fixed cost per piece evaluated) one
// top-level evaluation may spend. A sum over 100,000 children needs about a
// third of it; nested ancestor or dependency aggregates, which multiply, and
// long chains that rescan their text at every level could otherwise run for
// hours.
inline constexpr qint64 workBudget = qint64(24) * 1024 * 1024;

// The longest text one evaluation may build. Nested REPLACE calls multiply
// their text at every level (eight levels of a short line reach gigabytes),
// so a longer result makes the whole evaluation invalid.
inline constexpr qsizetype maxBuiltText = qsizetype(1024) * 1024;

// What each character of a text built costs: it is allocated, copied and
// looked at again by whatever uses it.
inline constexpr qint64 builtCharCost = 2;
// What each character of a subject costs the pattern engine, besides the scan
// every text function pays.
inline constexpr qint64 patternCharCost = 2;

// What one match of REPLACE costs: a match of the pattern engine takes about
// as long as copying a thousand characters, a literal text found by plain
// search far less.
inline constexpr qint64 patternMatchCost = 1024;
inline constexpr qint64 literalMatchCost = 16;

// What a date call costs besides its argument: the calendar arithmetic steps
// through the months of a shift.
inline constexpr qint64 dateStepCost = 16;

struct Context
{
    explicit Context(const LarkModel *m) : model(m) {}

    const LarkModel *model;
    int depth = 0;
    qint64 budget = workBudget;
    // Set when a limit was hit; the whole evaluation is then invalid, even
    // where an OR or a skipped member would have hidden the failing part.
    bool aborted = false;

    QDate today();

    // Charges work to the budget; false, with the evaluation aborted, once it
    // runs out.
    bool spend(qint64 units);
    // Charges a text about to be kept as a result; false, with the evaluation
    // aborted, when it is longer than maxBuiltText or the budget runs out.
    bool build(qsizetype length);

    // Folder lookups repeat for every member of an aggregate; remember a few.
    LarkGid folderByName(QStringView name);

private:
    QDate m_today;
    struct CachedFolder
    {
        QString name;
        LarkGid gid;
    };
    QVarLengthArray<CachedFolder, 4> m_folders;
};

// Entry checks of a top-level call: length and bracket nesting of the text.
bool acceptableText(QStringView text);

ExprValue evaluate(Context &ctx, QStringView text, const LarkNode &item);
bool condition(Context &ctx, QStringView text, const LarkNode &item);
ExprValue function(Context &ctx, QStringView name, const QList<QStringView> &args, const LarkNode &item);
ExprValue aggregate(Context &ctx, const QString &upperName, const QList<QStringView> &args,
                    const LarkNode &item);
QList<QStringView> splitTopLevel(QStringView text, QChar separator);
ExprValue numberValue(double x);
ExprValue textValue(QStringView text);
ExprValue textValue(QString &&text);
LarkGid findFolder(const LarkModel *model, QStringView name);
bool isAggregateName(const QString &upperName);
void appendChildren(const LarkModel *model, LarkGid gid, QList<LarkGid> &out);
void appendDependencies(const LarkModel *model, LarkGid gid, QList<LarkGid> &out);

// The number arguments of the text functions and the date shifts: truncated
// toward zero; false for a NaN or a value outside the 32-bit range.
bool toInt32(double x, int *out);

} // namespace larkexpr
