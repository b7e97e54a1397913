#include "printing/printdocument.h"

#include "items/values/valuetext.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "printing/printhtml.h"
#include "printing/printtexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

constexpr quint64 kFolderHeaderRow = quint64(-1);

QString plainHtml(const QString &text)
{
    return lineBreaksToHtml(escapedHtml(text));
}

QStringList footerParts(const HeaderFooterSettings &settings, const QDateTime &printedAt, bool escape)
{
    QStringList parts;
    if (!settings.footerText.isEmpty())
        parts.append(escape ? escapedHtml(settings.footerText) : settings.footerText);
    if (settings.footerPrintDate) {
        const QLocale locale;
        parts.append(QCoreApplication::translate("PrintDocumentBuilder", "Printed %1 %2")
                         .arg(locale.toString(printedAt.time(), QLocale::ShortFormat),
                              locale.toString(printedAt.date(), QLocale::ShortFormat)));
    }
    return parts;
}

const QString kFooterSeparator = QStringLiteral(" \u2014 ");

QString folderTitle(const LarkFolder *folder)
{
    if (!folder)
        return QString();
    return folder->column_name.isEmpty() ? folder->name : folder->column_name;
}

QString valueHtml(const LarkModel &model, const LarkNode &item, LarkGid folderGid, const OutlinePrintInput &input)
{
    const LarkFolder *folder = model.folder(folderGid);
    if (!folder)
        return QString();
    const QVariant value = item.folderValues.value(folderGid);
    if (!value.isValid() || value.isNull())
        return QString();
    switch (folder->effectiveType()) {
    case LarkFolder::Check:
        return value.toBool() ? QStringLiteral("\u2713") : QString();
    case LarkFolder::Date:
        return escapedHtml(input.dateText ? input.dateText(item.gid, folderGid, value.toString())
                                          : formatPrintDate(value.toString(), folder->fmt));
    case LarkFolder::Number: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? escapedHtml(formatNumberValue(number, folder->fmt)) : plainHtml(value.toString());
    }
    case LarkFolder::Text: {
        const QList<FormatRun> runs = item.valueFormatRuns.value(folderGid);
        return runs.isEmpty() ? plainHtml(value.toString()) : richTextToHtml(value.toString(), runs);
    }
    default:
        return plainHtml(value.toString());
    }
}

QString iconHtml(const LarkModel &model, const LarkNode &item, const OutlinePrintInput &input)
{
    const QString label = input.itemLabel ? input.itemLabel(item.gid).trimmed() : QString();
    if (!label.isEmpty())
        return QStringLiteral("<span class='ball'>") + escapedHtml(label) + QStringLiteral(" </span>");
    const LarkNode *next = item.nex ? model.item(item.nex) : nullptr;
    const bool hasChildren = next && next->par == item.gid;
    // The top level is the model's level 1.
    if (item.lvl <= 1 || hasChildren)
        return QStringLiteral("<span class='folder'>\u25A1 </span>");
    return QStringLiteral("<span class='ball'>\u25E6 </span>");
}

} // namespace

QString printStyleSheet(const QString &fontFamily, int fontSize)
{
    // The table's width is written "100%": the doubled percent sign that the
    // template once carried is no CSS, and Qt's parser then dropped every rule
    // after it (done items printed without their line, cells without borders).
    // The table's borders are not collapsed: Qt's text layout resolves every
    // collapsed cell edge against its neighbours, which made laying out and
    // painting a long notepad two to three times slower. The table has no
    // cell spacing instead, so the cells' own borders meet.
    return QStringLiteral(
               "<html><head><style>body { font-family: '%1'; font-size: %2pt; line-height: 1.25; }"
               "table { width: 100%; }"
               "th { background: #e0e0e0; border: 1px solid #999; padding: 3px 6px; font-size: %2pt; "
               "line-height: 1.25; text-align: left; }"
               "td { border: 1px solid #ccc; padding: 3px 6px; vertical-align: top; font-size: %2pt; "
               "line-height: 1.25; }"
               "td.item { border: none; padding: 3px 4px; }"
               ".done { text-decoration: line-through; color: #888; }"
               ".ball { color: #333; margin-right: 2px; }"
               ".folder { color: #c8a000; margin-right: 2px; }</style></head><body>")
        .arg(escapedHtmlAttribute(fontFamily), QString::number(fontSize));
}

QString printHeaderHtml(const HeaderFooterSettings &settings)
{
    if (settings.headerText.isEmpty())
        return QString();
    return QStringLiteral("<div style='text-align:center;font-family:%1;font-size:%2pt;margin-bottom:8px;'>"
                          "<b>%3</b></div>")
        .arg(escapedHtmlAttribute(settings.headerFontFamily), QString::number(settings.headerFontSize),
             escapedHtml(settings.headerText));
}

QString printFooterHtml(const HeaderFooterSettings &settings, const QDateTime &printedAt)
{
    const QStringList parts = footerParts(settings, printedAt, true);
    if (parts.isEmpty())
        return QString();
    return QStringLiteral("<div style='text-align:center;font-family:%1;font-size:%2pt;margin-top:8px;"
                          "color:#666;'>%3</div>")
        .arg(escapedHtmlAttribute(settings.footerFontFamily), QString::number(settings.footerFontSize),
             parts.join(kFooterSeparator));
}

QString printPaintedFooter(const HeaderFooterSettings &settings, const QDateTime &printedAt)
{
    return footerParts(settings, printedAt, false).join(kFooterSeparator);
}

QString printedItemHtml(const LarkNode &item)
{
    QString html;
    if (!item.formatRuns.isEmpty()) {
        html = richTextToHtml(item.text, item.formatRuns);
    } else {
        html = plainHtml(item.text);
        const int flags = item.format_flags;
        if (flags & LarkNode::Strikethrough)
            html = QStringLiteral("<s>") + html + QStringLiteral("</s>");
        if (flags & LarkNode::Underline)
            html = QStringLiteral("<u>") + html + QStringLiteral("</u>");
        if (flags & LarkNode::Italic)
            html = QStringLiteral("<i>") + html + QStringLiteral("</i>");
        if (flags & LarkNode::Bold)
            html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
    }
    if (item.done)
        html = QStringLiteral("<span class='done'>") + html + QStringLiteral("</span>");
    return html;
}

QList<int> outlineColumnPercents(qsizetype folderColumns)
{
    if (folderColumns <= 0)
        return {100};
    // The item takes three fifths beside one column, half beside two and two
    // fifths beside more; the folder columns share the rest evenly.
    const int item = folderColumns == 1 ? 60 : std::max(40, int(200 / (folderColumns + 2)));
    QList<int> percents{item};
    const int rest = 100 - item;
    for (qsizetype i = 0; i < folderColumns; ++i)
        percents.append(int(rest / folderColumns + (i < rest % folderColumns ? 1 : 0)));
    return percents;
}

void appendOutlineTable(QString &html, const LarkModel &model, const OutlinePrintInput &input)
{
    QList<const LarkFolder *> folders;
    folders.reserve(input.columns.size());
    for (LarkGid gid : input.columns)
        folders.append(model.folder(gid));

    // The table spans the printable width (the style sheet's width is not
    // read for tables); the page painter repeats its heading row on every
    // page.
    const QList<int> percents = outlineColumnPercents(folders.size());
    html += QStringLiteral("<table width='100%' cellspacing='0'><tr><th width='%1%'>Item</th>")
                .arg(QString::number(percents.at(0)));
    for (qsizetype i = 0; i < folders.size(); ++i)
        html += QStringLiteral("<th width='%1%'>").arg(QString::number(percents.at(i + 1)))
            + escapedHtml(folderTitle(folders.at(i))) + QStringLiteral("</th>");
    html += QLatin1String("</tr>");

    const bool withColumns = !input.columns.isEmpty();
    const QString span = QString::number(input.columns.size() + 1);
    for (int row = 0; row < input.rows.size(); ++row) {
        const quint64 id = input.rows.at(row);
        if (id == kFolderHeaderRow) {
            if (!input.notepad || !input.printingAll || !input.folderOfRow)
                continue;
            if (const LarkFolder *folder = model.folder(input.folderOfRow(row)))
                html += QStringLiteral("<tr><td colspan='") + span
                    + QStringLiteral("' class='item'><span class='folder'>\u25A1 </span><b>")
                    + escapedHtml(folder->name) + QStringLiteral("</b></td></tr>");
            continue;
        }
        const LarkNode *item = model.item(LarkGid(id));
        if (!item || item->lvl > input.levelLimit || item->text.isEmpty())
            continue;
        if (input.notepad && input.skipHiddenSubs && item->collapsed)
            continue;
        html += QLatin1String("<tr>");
        html += withColumns ? QStringLiteral("<td style='padding-left:") : QStringLiteral("<td class='item' style='padding-left:");
        html += QString::number(item->lvl * 16 + 4) + QStringLiteral("px;'>");
        if (input.printIcons)
            html += iconHtml(model, *item, input);
        html += printedItemHtml(*item);
        html += QLatin1String("</td>");
        for (LarkGid folder : input.columns)
            html += QStringLiteral("<td>") + valueHtml(model, *item, folder, input) + QStringLiteral("</td>");
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
}
