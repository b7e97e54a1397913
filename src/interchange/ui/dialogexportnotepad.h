#pragma once

#include "model/larkgid.h"

#include <QDialog>
#include <QList>
#include <QString>

class LarkModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Export Notepad": which items of the view, which layout, which encoding, which
// folder columns and which file. The column list belongs to the caller; Columns...
// replaces it when the folder picker is confirmed and leaves it otherwise.
class DialogExportNotepad : public QDialog
{
    Q_OBJECT
public:
    DialogExportNotepad(const LarkModel *model, const QString &proposedFileName, QList<LarkGid> *columns,
                        QWidget *parent = nullptr);
    ~DialogExportNotepad() override;

    // 0 all items in the view, 1 the current item, 2 the current item and its subs.
    int exportScope() const;
    // A NotepadExport::Layout.
    int exportFormat() const;
    // A NotepadExport::Encoding.
    int exportEncoding() const;
    // The file name as typed, trimmed.
    QString exportFileName() const;

    QRadioButton *scopeButton(int scope) const { return m_scope[scope]; }
    QComboBox *formatCombo() const { return m_format; }
    QComboBox *encodingCombo() const { return m_encoding; }
    QLineEdit *fileNameEdit() const { return m_fileName; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *columnsButton() const { return m_columnsButton; }
    QPushButton *browseButton() const { return m_browse; }

private:
    void chooseColumns();
    void browse();

    const LarkModel *m_model = nullptr;
    QList<LarkGid> *m_columns = nullptr;
    QRadioButton *m_scope[3] = {};
    QComboBox *m_format = nullptr;
    QComboBox *m_encoding = nullptr;
    QLineEdit *m_fileName = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_columnsButton = nullptr;
    QPushButton *m_browse = nullptr;
};
