#pragma once

#include "storage/relateddate.h"

#include <QDialog>

class KwDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Edits one related date of an item: description, date, free-text times and
// notes. The caller gives the record its id and item, and writes it.
class DialogAddRelatedDate : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAddRelatedDate(const QString &itemText, QWidget *parent = nullptr);

    // Prepares an edit of the record; a date that does not read keeps today.
    void setRelatedDate(const RelatedDate &date);
    // The fields trimmed, the date as "yyyy-MM-dd"; id and item are 0.
    RelatedDate relatedDate() const;

    // The first 60 characters, escaped, for the rich-text headings of both
    // dialogs: an item's text never becomes markup.
    static QString headingItemText(const QString &itemText);

    QLabel *headingLabel() const { return m_heading; }
    QLineEdit *descriptionEdit() const { return m_description; }
    KwDateEdit *dateEdit() const { return m_date; }
    QLineEdit *startEdit() const { return m_start; }
    QLineEdit *endEdit() const { return m_end; }
    QPlainTextEdit *notesEdit() const { return m_notes; }

private:
    QLabel *m_heading = nullptr;
    QLineEdit *m_description = nullptr;
    KwDateEdit *m_date = nullptr;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
    QPlainTextEdit *m_notes = nullptr;
};
