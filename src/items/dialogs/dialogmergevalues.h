#pragma once

#include "items/valuetransfer.h"
#include "model/larkgid.h"

#include <QDialog>
#include <QList>
#include <QString>

class LarkModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// What the opener of a value transfer offers: the window title and the folders
// to choose from (none: every folder of the document).
struct TransferRequest
{
    QString title = QStringLiteral("Transfer Folder Values");
    QList<quint64> folders;
};

// The choice of a value transfer: empty a folder, or copy or move its values
// into another folder of the same type, with or without replacing the values
// already there. The dialog changes nothing; the opener reads the choice after
// OK.
class DialogMergeValues : public QDialog
{
    Q_OBJECT
public:
    DialogMergeValues(const LarkModel &model, const TransferRequest &request, QWidget *parent = nullptr);
    ~DialogMergeValues() override;

    // Chooses the From entry of the folder, when it is listed.
    void selectSource(LarkGid folder);
    LarkGid fromFolder() const;
    // 0 for the blank entry.
    LarkGid toFolder() const;
    TransferMode mode() const;
    bool replaceExisting() const;

    QRadioButton *emptyButton() const { return m_empty; }
    QRadioButton *copyButton() const { return m_copy; }
    QRadioButton *moveButton() const { return m_move; }
    QComboBox *fromBox() const { return m_from; }
    QComboBox *toBox() const { return m_to; }
    QCheckBox *replaceBox() const { return m_replace; }
    QPushButton *okButton() const { return m_ok; }

private:
    QString entryText(LarkGid folder) const;
    bool offered(LarkGid folder) const;
    void rebuildTargetList();
    void updateEnabled();

    const LarkModel &m_model;
    QList<quint64> m_folders;
    QRadioButton *m_empty = nullptr;
    QRadioButton *m_copy = nullptr;
    QRadioButton *m_move = nullptr;
    QComboBox *m_from = nullptr;
    QComboBox *m_to = nullptr;
    QLabel *m_toLabel = nullptr;
    QCheckBox *m_replace = nullptr;
    QPushButton *m_ok = nullptr;
};
