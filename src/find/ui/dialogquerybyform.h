#pragma once

#include "find/ui/formvaluetable.h"
#include "model/phoneform.h"

#include <QDialog>
#include <QPointer>

class LarkDocument;
class LarkGridCore;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Query By Form": search texts typed into a phone form's rows (the item text
// and each folder) become the criteria filter of the phone-book view, which
// then lists only the contacts that match. Nothing is written to the document.
class DialogQueryByForm : public QDialog
{
    Q_OBJECT
public:
    explicit DialogQueryByForm(QWidget *parent = nullptr);
    ~DialogQueryByForm() override;

    void setDocument(LarkDocument *document);
    void setView(LarkGridCore *view);
    void applyForm(const PhoneForm &form);
    void setSearchOptions(bool beginsWith, bool firstName, bool notes);

    QLineEdit *everyFieldEdit() const { return m_searchEveryField; }
    QTableWidget *table() const { return m_table; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *cancelButton() const { return m_cancel; }
    QRadioButton *everyFieldButton() const { return m_everyField; }
    QRadioButton *anyFieldButton() const { return m_anyField; }
    QRadioButton *beginsWithButton() const { return m_beginsWith; }
    QRadioButton *containsButton() const { return m_contains; }
    QCheckBox *firstNameBox() const { return m_firstName; }
    QCheckBox *notesBox() const { return m_notes; }

signals:
    // Search took the view's letter or search filter away.
    void phoneLetterFilterCleared();

public slots:
    void onSearch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addFormRow(const QString &label, LarkGid folder);

    QPointer<LarkDocument> m_document;
    QPointer<LarkGridCore> m_view;
    PhoneForm m_form;
    QLineEdit *m_searchEveryField = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_cancel = nullptr;
    QRadioButton *m_everyField = nullptr;
    QRadioButton *m_anyField = nullptr;
    QRadioButton *m_beginsWith = nullptr;
    QRadioButton *m_contains = nullptr;
    QCheckBox *m_firstName = nullptr;
    QCheckBox *m_notes = nullptr;
    bool m_tableReady = false;
    ValueEditorState m_valueEditor;
};
