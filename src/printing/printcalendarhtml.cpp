#include "printing/printcalendarhtml.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/phoneform.h"
#include "printing/printhtml.h"
#include "printing/printtexts.h"

#include <QLocale>

#include <algorithm>

namespace {

const QString kPageBreak = QStringLiteral("<div style='page-break-after:always;'></div>");

QString folderTitle(const LarkFolder &folder)
{
    return folder.column_name.isEmpty() ? folder.name : folder.column_name;
}

// The text of a contact's value in a card row; empty for no row.
QString cardValue(const LarkFolder &folder, const QVariant &value, bool *always)
{
    *always = false;
    switch (folder.effectiveType()) {
    case LarkFolder::Check:
        return value.toBool() ? QStringLiteral("\u2713") : QString();
    case LarkFolder::Date:
        *always = true;
        return escapedHtml(formatPrintDate(value.toString(), folder.fmt));
    default:
        return escapedHtml(value.toString());
    }
}

} // namespace

const QSet<quint64> &phoneAddressFieldGids()
{
    static const QSet<quint64> gids{117, 118, 133, 119, 120, 121, 122, 123, 124, 125,
                                    126, 127, 128, 134, 129, 130, 131, 132, 18,  22};
    return gids;
}

int appendPhoneCards(QString &html, const LarkModel &model, const PhoneCardInput &input)
{
    if (!input.form)
        return 0;
    const int small = std::max(input.fontSize - 2, 7);
    const QString smallSize = QString::number(small);
    QSet<quint64> printed;
    int cards = 0;
    QChar previousLetter;
    for (quint64 row : input.rows) {
        LarkGid contact = model.topLevelAncestor(LarkGid(row));
        if (contact == 0)
            contact = LarkGid(row);
        if (printed.contains(contact))
            continue;
        const LarkNode *item = model.item(contact);
        if (!item)
            continue;
        const QString trimmed = item->text.trimmed();
        if (trimmed.isEmpty())
            continue;
        printed.insert(contact);
        const QChar letter = trimmed.at(0).toUpper();
        if (input.newPagePerLetter && cards > 0 && letter != previousLetter) {
            html += input.footerHtml;
            html += kPageBreak;
        }
        html += QStringLiteral("<div style='margin-bottom:10px;page-break-inside:avoid;'>");
        html += QStringLiteral("<div style='font-size:%1pt;font-weight:bold;border-bottom:1px solid #999;"
                               "margin-bottom:3px;padding-bottom:1px;'>%2</div>")
                    .arg(QString::number(input.fontSize), escapedHtml(item->text));
        html += QStringLiteral("<table style='border-collapse:collapse;width:100%;font-size:%1pt;'>").arg(smallSize);
        for (LarkGid gid : input.form->folderGids) {
            if (input.style == 0 && !phoneAddressFieldGids().contains(gid))
                continue;
            const LarkFolder *folder = model.folder(gid);
            if (!folder)
                continue;
            const QVariant value = model.folderValue(contact, gid);
            if (value.isNull() || !value.isValid())
                continue;
            bool always = false;
            const QString text = cardValue(*folder, value, &always);
            if (text.isEmpty() && !always)
                continue;
            html += QStringLiteral("<tr><td style='border:none;padding:1px 8px 1px 0;color:#666;width:120px;"
                                   "vertical-align:top;font-size:%1pt;'>%2</td><td style='border:none;padding:1px 0;"
                                   "font-size:%1pt;'>%3</td></tr>")
                        .arg(smallSize, escapedHtml(folderTitle(*folder)), text);
        }
        html += QStringLiteral("</table></div>");
        ++cards;
        previousLetter = letter;
    }
    return cards;
}

void appendMonthGrids(QString &html, const MonthGridInput &input)
{
    if (!input.from.isValid() || !input.to.isValid() || input.from > input.to)
        return;
    static const char *const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const QString cellWidth = QString::number(input.contentWidth / 7);
    const QString fontSize = QString::number(input.fontSize);
    const QString entrySize = QString::number(std::max(input.fontSize - 2, 6));
    const QString numberSize = QString::number(input.fontSize + 2);
    const PrintCalendarEntries none;
    const PrintCalendarEntries &appointments = input.appointments ? *input.appointments : none;
    const PrintCalendarEntries &ticklers = input.ticklers ? *input.ticklers : none;

    QDate month(input.from.year(), input.from.month(), 1);
    const QDate lastMonth(input.to.year(), input.to.month(), 1);
    for (; month <= lastMonth; month = month.addMonths(1)) {
        html += QStringLiteral("<div style='text-align:center;font-size:%1pt;font-weight:bold;margin-bottom:6px;'>"
                               "%2</div>")
                    .arg(QString::number(input.fontSize + 8),
                         escapedHtml(QLocale::c().toString(month, QStringLiteral("MMMM yyyy"))));
        html += QStringLiteral("<table border='1' cellpadding='2' cellspacing='0' width='%1' "
                               "style='border-collapse:collapse;'>")
                    .arg(QString::number(input.contentWidth));
        html += QLatin1String("<tr>");
        for (const char *name : names)
            html += QStringLiteral("<td width='%1' align='center' style='background:#e0e0e0;font-weight:bold;"
                                   "font-size:%2pt;padding:3px;'>%3</td>")
                        .arg(cellWidth, fontSize, QLatin1String(name));
        html += QLatin1String("</tr>");
        QDate d = month.addDays(1 - month.dayOfWeek());
        for (int week = 0; week < 6; ++week) {
            html += QLatin1String("<tr>");
            for (int i = 0; i < 7; ++i, d = d.addDays(1)) {
                const bool inMonth = d.month() == month.month() && d.year() == month.year();
                QString content = QStringLiteral("<div style='font-size:%1pt;font-weight:bold;color:%2;"
                                                 "margin-bottom:2px;%3'>%4</div>")
                                      .arg(numberSize, inMonth ? QStringLiteral("#000") : QStringLiteral("#aaa"),
                                           d == input.today ? QStringLiteral("background:#ffffaa;") : QString(),
                                           QString::number(d.day()));
                const auto dayAppointments = appointments.constFind(d);
                if (dayAppointments != appointments.cend())
                    for (const PrintCalendarEntry &e : *dayAppointments) {
                        const QString time = formatPrintTimeRange(e.start, e.end);
                        content += QStringLiteral("<div style='font-size:%1pt;color:%2;margin:0;'>%3%4</div>")
                                       .arg(entrySize, inMonth ? QStringLiteral("#0050C0") : QStringLiteral("#bbb"),
                                            time.isEmpty() ? QString()
                                                           : QStringLiteral("<b>") + escapedHtml(time)
                                                    + QStringLiteral("</b> "),
                                            escapedHtml(e.text));
                    }
                const auto dayTicklers = ticklers.constFind(d);
                if (dayTicklers != ticklers.cend())
                    for (const PrintCalendarEntry &e : *dayTicklers)
                        content += QStringLiteral("<div style='font-size:%1pt;color:%2;margin:0;'>&#9744; %3</div>")
                                       .arg(entrySize, inMonth ? QStringLiteral("#000") : QStringLiteral("#bbb"),
                                            escapedHtml(e.text));
                html += QStringLiteral("<td width='%1' height='95' valign='top' style='%2'>%3</td>")
                            .arg(cellWidth, inMonth ? QString() : QStringLiteral("background:#f5f5f5;"), content);
            }
            html += QLatin1String("</tr>");
        }
        html += QLatin1String("</table>");
        if (month < lastMonth) {
            html += input.footerHtml;
            html += kPageBreak;
        }
    }
}
