#pragma once

#include "storage/outlinelabelset.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Edit Outline Labels": a set's name and its nine levels (prefix, text,
// scheme, suffix, font style, cumulative numbering) with a live preview. Works
// on copies; the caller reads name() and levels() after OK.
class DialogOutlineLabels : public QDialog
{
    Q_OBJECT

public:
    // levels holds at least nine entries; id below 0 shows no ID field.
    DialogOutlineLabels(const QString &name, const QList<OutlineLabel> &levels, int id, bool nameLocked,
                        QWidget *parent = nullptr);
    ~DialogOutlineLabels() override;

    QList<OutlineLabel> levels() const;
    QString name() const;

    QTableWidget *table() const { return m_table; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QPushButton *okButton() const { return m_ok; }
    QLineEdit *idField() const { return m_idField; }
    const QList<QLabel *> &previewLabels() const { return m_previewLabels; }
    // Offered on the Level column only: the row's choices copied to every level.
    void applyRowToAllLevels(int row);
    void updatePreview();

private:
    QList<OutlineLabel> shownLevels() const;
    void showContextMenu(const QPoint &pos);

    QTableWidget *m_table = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_idField = nullptr;
    QPushButton *m_ok = nullptr;
    QList<QLabel *> m_previewLabels;
    QString m_ballDataUri;
    QStringList m_schemeKeys;
    QStringList m_prefixes;
    QStringList m_suffixes;
};

// Completes levels to nine (the caller keeps the added ones even after Cancel),
// runs the editor and, after OK, takes its trimmed name and nine levels.
bool editOutlineLabelSet(QWidget *parent, QString &name, QList<OutlineLabel> &levels, int id, bool nameLocked);
