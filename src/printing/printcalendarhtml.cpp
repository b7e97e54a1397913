#include "printing/printcalendarhtml.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/phoneform.h"
#include "printing/printhtml.h"
#include "printing/printhtmlpages.h"
#include "printing/printtexts.h"

#include <algorithm>

namespace {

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
    // The contacts once each, in the phone book's name order; rows of one
    // contact (the contact and its subitems) give one card.
    QSet<quint64> seen;
    QList<const LarkNode *> contacts;
    for (quint64 row : input.rows) {
        LarkGid contact = model.topLevelAncestor(LarkGid(row));
        if (contact == 0)
            contact = LarkGid(row);
        if (seen.contains(contact))
            continue;
        const LarkNode *item = model.item(contact);
        if (!item || item->text.trimmed().isEmpty())
            continue;
        seen.insert(contact);
        contacts.append(item);
    }
    std::stable_sort(contacts.begin(), contacts.end(), [](const LarkNode *a, const LarkNode *b) {
        return a->text.trimmed().compare(b->text.trimmed(), Qt::CaseInsensitive) < 0;
    });

    int cards = 0;
    QChar previousLetter;
    for (const LarkNode *item : std::as_const(contacts)) {
        const LarkGid contact = item->gid;
        const QChar letter = item->text.trimmed().at(0).toUpper();
        // A new letter's page begins with its first card's name: the break
        // belongs to the name's own block (a break after an empty block falls
        // after the next one). The name's block also starts the unit that the
        // page painter keeps on one page.
        const bool newPage = input.newPagePerLetter && cards > 0 && letter != previousLetter;
        if (newPage)
            html += input.footerHtml;
        html += QStringLiteral("<div style='margin-bottom:10px;page-break-inside:avoid;'>");
        html += QStringLiteral("<div style='font-size:%1pt;font-weight:bold;border-bottom:1px solid #999;"
                               "margin-bottom:3px;padding-bottom:1px;-qt-user-state:%2;%3'>%4</div>")
                    .arg(QString::number(input.fontSize), QString::number(kKeepTogetherState),
                         newPage ? QStringLiteral("page-break-before:always;") : QString(), escapedHtml(item->text));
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
