#pragma once

#include "model/larkgid.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class LarkModel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// A new lookup column: its header, where its values live (its own folder, or
// another folder that is no system folder) and the values to add, one per
// line. The dialog changes nothing.
class DialogNewLookup : public QDialog
{
    Q_OBJECT
public:
    explicit DialogNewLookup(const LarkModel &model, QWidget *parent = nullptr);
    ~DialogNewLookup() override;

    QString header() const;
    bool useSelf() const;
    // The chosen folder while "other folder" is on and one is listed, else 0.
    LarkGid otherFolder() const;
    QStringList lookupValues() const;

    QLineEdit *headerEdit() const { return m_header; }
    QRadioButton *selfButton() const { return m_self; }
    QRadioButton *otherButton() const { return m_other; }
    QComboBox *folderBox() const { return m_folder; }
    QPlainTextEdit *valuesEdit() const { return m_values; }

private:
    QLineEdit *m_header = nullptr;
    QRadioButton *m_self = nullptr;
    QRadioButton *m_other = nullptr;
    QComboBox *m_folder = nullptr;
    QPlainTextEdit *m_values = nullptr;
};
