#pragma once

#include <QList>
#include <QString>

#include <functional>

class LarkModel;

// One line of the recurring-notes report: an item's recurring value in one
// folder.
struct RecurringNoteEntry
{
    QString text;       // the item's text, its first 60 code units; "(empty)" for none
    QString folderName; // "(folder N)" for a folder the model does not know
    QString valueText;
};

// Every recurring date value of the model, one entry per item and folder,
// ordered by text (code units: capitals before small letters).
QList<RecurringNoteEntry> collectRecurringNotes(const LarkModel &model);

// The report's text: the count and one "• text  [folder: value]" line per
// entry, or the sentence that there is none. Each text of the document goes
// through escape first (the message box reads markup).
QString recurringNotesMessage(const QList<RecurringNoteEntry> &entries,
                              const std::function<QString(const QString &)> &escape = {});
