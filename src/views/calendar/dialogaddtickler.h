#pragma once

#include "model/larkgid.h"

#include <QDate>
#include <QDialog>

class LarkModel;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

// Asks for the date, text, advance warning, carry-forward period and date
// folder of a tickler item; in edit mode it changes the tickler options of an
// item that exists. Nothing is written: the caller reads the results.
class DialogAddTickler : public QDialog
{
    Q_OBJECT
public:
    // The folder list is read from model here and never again.
    DialogAddTickler(const QDate &date, const LarkModel &model, QWidget *parent = nullptr);

    QDate date() const;
    QString text() const;
    // Days before the date on which the item starts to show.
    int advanceWarning() const;
    // Days after the date on which it still shows; 31 means until it is done.
    int carryForward() const;
    // The chosen date folder, 0 when the document has none.
    LarkGid targetFolderGid() const;

    void setDate(const QDate &date); // an invalid date is ignored
    void setText(const QString &text);
    // Select the entry with that value; an unknown value leaves the choice.
    void setAdvanceWarning(int days);
    void setCarryForward(int days);
    void setTargetFolderGid(LarkGid gid);
    void setEditMode(bool edit);

    QDateEdit *dateEdit() const { return m_date; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QPlainTextEdit *textEdit() const { return m_text; }
    QComboBox *advanceWarningBox() const { return m_advance; }
    QComboBox *carryForwardBox() const { return m_carry; }
    QComboBox *folderBox() const { return m_folders; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QDateEdit *m_date = nullptr;
    QLabel *m_dateLabel = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QComboBox *m_advance = nullptr;
    QComboBox *m_carry = nullptr;
    QComboBox *m_folders = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
