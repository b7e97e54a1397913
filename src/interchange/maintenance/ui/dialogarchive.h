/*
 * Declares a dialog that collects the choices for an archive run and leaves the run to its caller.
 * The value getters read the widgets directly, so they follow the user's input and need the dialog
 * to be alive.
 */
#pragma once

#include <QDate>
#include <QDialog>

class KwDateEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;

// File > Database > Archive: which items go (dated before a day, completed,
// or both), the archive file, and whether they leave this document.
class DialogArchive : public QDialog
{
    Q_OBJECT
public:
    DialogArchive(const QString &defaultPath, QWidget *parent = nullptr);
    ~DialogArchive() override;

    QString filePath() const;
    QDate beforeDate() const;
    bool useDateCriterion() const;
    bool useCompletedCriterion() const;
    bool deleteArchived() const;

    // These hand out the dialog's own widgets; the dialog keeps ownership, so callers must not
    // delete them.
    QCheckBox *dateBox() const { return m_byDate; }
    KwDateEdit *dateEdit() const { return m_before; }
    QCheckBox *completedBox() const { return m_completed; }
    QCheckBox *deleteBox() const { return m_delete; }
    QLineEdit *pathEdit() const { return m_path; }
    QPushButton *browseButton() const { return m_browse; }
    QPushButton *okButton() const { return m_ok; }

private:
    void browse();
    void checkAndAccept();
    void updateOkButton();

    // Created in the constructor as children of the dialog, which deletes them with itself.
    QCheckBox *m_byDate = nullptr;
    KwDateEdit *m_before = nullptr;
    QCheckBox *m_completed = nullptr;
    QLineEdit *m_path = nullptr;
    QPushButton *m_browse = nullptr;
    QCheckBox *m_delete = nullptr;
    QPushButton *m_ok = nullptr;
};
