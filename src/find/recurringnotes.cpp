/*
 * Gathers the recurring folder values of a model and lays them out as one message.
 * collectRecurringNotes fills and sorts the entries as plain text; recurringNotesMessage escapes
 * and joins them without looking at the model again.
 */
#include "find/recurringnotes.h"

#include "model/larkmodel.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr qsizetype recurringNotesTextLength = 60;

QString recurringNotesText(const char *text)
{
    return QCoreApplication::translate("RecurringNotes", text);
}

// The first 60 code units, one fewer where the cut would split a character
// made of two.
QString recurringNotesCut(const QString &text)
{
    if (text.size() <= recurringNotesTextLength)
        return text;
    qsizetype length = recurringNotesTextLength;
    // Index 59 is the last unit kept and 60 the first one dropped, so a pair lying across them
    // shortens the result to 59.
    if (text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

} // namespace

QList<RecurringNoteEntry> collectRecurringNotes(const LarkModel &model)
{
    QList<RecurringNoteEntry> entries;
    for (auto item = model.items.cbegin(); item != model.items.cend(); ++item) {
        const LarkNode &node = item.value();
        for (auto it = node.valueDetails.cbegin(); it != node.valueDetails.cend(); ++it) {
            if (it.value().recurring_type <= 0)
                continue;
            const LarkGid folder = it.key();
            RecurringNoteEntry entry;
            entry.text = recurringNotesCut(node.text);
            // Filled in before the sort, so items without text are ordered by this placeholder.
            if (entry.text.isEmpty())
                entry.text = recurringNotesText("(empty)");
            const LarkFolder *record = model.folder(folder);
            entry.folderName =
                record ? record->name : recurringNotesText("(folder %1)").arg(QString::number(folder));
            entry.valueText = model.folderValue(node.gid, folder).toString();
            entries.append(std::move(entry));
        }
    }
    // The stable sort keeps entries with equal texts as collected, so the folders of two items
    // with the same text do not get mixed.
    std::stable_sort(entries.begin(), entries.end(), [](const RecurringNoteEntry &a, const RecurringNoteEntry &b) {
        return QStringView(a.text).compare(QStringView(b.text), Qt::CaseSensitive) < 0;
    });
    return entries;
}

QString recurringNotesMessage(const QList<RecurringNoteEntry> &entries,
                              const std::function<QString(const QString &)> &escape)
{
    if (entries.isEmpty())
        return recurringNotesText("No recurring items in this document.");
    // Without an escape function the text is used as it is. Escaping follows the cut to 60 units,
    // so a longer escaped form is not cut through.
    const auto shown = [&](const QString &text) { return escape ? escape(text) : text; };
    QString message = recurringNotesText("%1 recurring item(s):\n\n").arg(entries.size());
    // The three texts are filled in by one arg call, so a "%2" inside an item's text is not taken
    // for a place to fill.
    for (const RecurringNoteEntry &entry : entries)
        message += QStringLiteral("\u2022 %1  [%2: %3]\n")
                       .arg(shown(entry.text), shown(entry.folderName), shown(entry.valueText));
    return message;
}
