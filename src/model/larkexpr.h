#pragma once

#include "model/larkexprvalue.h"
#include "model/larkgid.h"

#include <QDate>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

class LarkModel;
struct LarkNode;

// The expression language of rule lines and conditions. It works directly on
// the text: every evaluation trims it, tries a fixed sequence of forms and
// splits it at top-level positions, evaluating the pieces by recursion. Names,
// keywords and text comparisons ignore case and never depend on the locale.
//
// Rule texts come from imported files, so every entry point is bounded: a text
// longer than exprMaxLength, brackets or recursion nested deeper than
// exprMaxNesting, or an evaluation that runs past its work budget (nested
// aggregates can multiply) gives the invalid value (false for conditions).
// Nothing is ever reported or thrown; nothing but compiled patterns is cached.
//
// The model may be null; lookups that need it then give their not-found
// results. Evaluation reads the model and must not overlap a change of it.

inline constexpr qsizetype exprMaxLength = 64 * 1024;
inline constexpr int exprMaxNesting = 256;

// ---- evaluation ---------------------------------------------------------------
ExprValue evaluateExpression(const QString &text, const LarkModel *model, const LarkNode &item);
bool evaluateCondition(const QString &text, const LarkModel *model, const LarkNode &item);
// A rule line: "++:FL" followed by ':'-separated conditions, all of which must hold.
bool matchesExpressionFilterLine(const QString &line, const LarkModel *model, const LarkNode &item);
// The calls evaluateExpression does not handle itself: text and pattern
// functions, COUNT_<folder> and the aggregates. name as written.
ExprValue evaluateExprFunction(const QString &name, const QStringList &args, const LarkModel *model,
                               const LarkNode &item);
// COUNT, ANY, ALL, SUM, AVG, MIN, MAX over children (C), ancestors (P) or
// dependencies (D); upperName such as "SUMC".
ExprValue evaluateAggregate(const QString &upperName, const QStringList &args, const LarkModel *model,
                            const LarkNode &item);
bool compareExprValues(const ExprValue &left, const ExprValue &right, const QString &op);

// ---- scanners -----------------------------------------------------------------
// All splits happen at top-level positions: outside '...' and "..." runs (no
// escapes) and outside any (), [] or {} (kinds not matched against each other).
QStringList splitTopLevel(const QString &text, QChar separator);
// The first top-level " keyword " (single spaces, case ignored); *pos is the
// position of the keyword's first letter.
bool findTopLevelKeyword(const QString &text, const QString &keyword, qsizetype *pos);
// The last top-level character of operators; a '+' or '-' at the start or
// right after one of "+-*/(<>=!," is a sign and skipped.
bool findTopLevelOperator(const QString &text, const QString &operators, qsizetype *pos, QChar *op);
// The first top-level comparison operator, trying "==", "!=", ">=", "<=", "=",
// ">", "<" in that order at each position.
bool findComparisonOperator(const QString &text, qsizetype *pos, QString *op);

// ---- lookups --------------------------------------------------------------------
// The folder whose name equals the trimmed name, case ignored; 0 when none.
LarkGid findFolderByName(const LarkModel *model, const QString &name);
// Every item whose par is gid, whether or not the sibling links reach it, in gid
// order (not the outline's).
QList<LarkGid> childItemGids(const LarkModel *model, LarkGid gid);
// The distinct items linked to gid through the dependency folders.
QList<LarkGid> collectDependencyItems(const LarkModel *model, LarkGid gid);
// A compiled pattern from the process-wide cache of at most 64 patterns
// (emptied whole when full). A pattern that does not compile is cached too.
QRegularExpression cachedRegularExpression(const QString &pattern, bool caseInsensitive);

// ---- today ----------------------------------------------------------------------
// The date that TODAY, the week, month and year calls and auto-assigned date
// values use: the local date unless a clock has been installed (tests pin it).
// An empty function restores the system clock.
void setExpressionClock(const std::function<QDate()> &today);
QDate expressionToday();
