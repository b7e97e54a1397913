/*
 * Builds the lists of format names for date and number folders, where an entry's position is its
 * code. Both lists are made anew on each call, so their translated words follow the translator
 * installed at that moment.
 */
#include "items/values/formatcodes.h"

#include <QCoreApplication>

namespace FormatCodes {

// Keep the order in step with DateFormatCode: "m/d/yy hh:mm" must stay at position 20 and the
// range form at 21. An entry put in earlier would shift each code after it.
QStringList dateFormatNames()
{
    // The patterns are shown as they are; only "Default" is a word to translate.
    return {
        QCoreApplication::translate("FormatCodes", "Default"),
        QStringLiteral("m/d/yy"),
        QStringLiteral("m/d"),
        QStringLiteral("mm/dd/yy"),
        QStringLiteral("mmm/dd"),
        QStringLiteral("mmm/dd/yy"),
        QStringLiteral("m-d-yy"),
        QStringLiteral("m-d"),
        QStringLiteral("mm-dd-yy"),
        QStringLiteral("mmm-dd"),
        QStringLiteral("mmm-dd-yy"),
        QStringLiteral("m.d.yy"),
        QStringLiteral("m.d"),
        QStringLiteral("mm.dd.yy"),
        QStringLiteral("mmm.dd"),
        QStringLiteral("mmm.dd.yy"),
        QStringLiteral("mmm d, yyyy"),
        QStringLiteral("mmmm d, yyyy"),
        QStringLiteral("d-mmm-yyyy"),
        QStringLiteral("d mmmm yyyy"),
        QStringLiteral("m/d/yy hh:mm"),
        QStringLiteral("m/d/yy hh:mm hh:mm"),
    };
}

QStringList numberFormatNames()
{
    // Each name is looked up in the "FormatCodes" context. Positions match NumberFormatCode, from
    // 0 for "Default" to 13 for "Accounting, integer".
    const auto tr = [](const char *text) { return QCoreApplication::translate("FormatCodes", text); };
    return {
        tr("Default"),
        tr("General (%.7G)"),
        tr("Integer"),
        tr("2 decimals"),
        tr("4 decimals"),
        tr("Thousands, integer"),
        tr("Thousands, 2 dec"),
        tr("Currency"),
        tr("Currency, integer"),
        tr("Percent, 1 dec"),
        tr("Percent, 2 dec"),
        tr("Scientific"),
        tr("Accounting (neg parens)"),
        tr("Accounting, integer"),
    };
}

} // namespace FormatCodes
