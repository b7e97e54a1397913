#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QPushButton;
class QRadioButton;

// "Sort Items": the scope (the whole outline, or the current item's level)
// and up to two keys, each with its direction. Key 0 is the item text for
// the first key and no key for the second.
class DialogSortItems : public QDialog
{
    Q_OBJECT
public:
    // keys: the folders to sort by, in the combos' order, with their names.
    // In calendar mode the current level is preselected; with at most one
    // item selected it cannot be chosen.
    DialogSortItems(const QList<QPair<quint64, QString>> &keys, bool calendarMode, bool severalSelected,
                    QWidget *parent = nullptr);
    ~DialogSortItems() override;

    bool entireView() const;
    quint64 firstKey() const;
    bool firstAscending() const;
    quint64 secondKey() const;
    bool secondAscending() const;

private:
    QList<quint64> m_keyFolders; // parallel to the combos' rows; row 0 is 0
    QRadioButton *m_entireView = nullptr;
    QRadioButton *m_subItems = nullptr;
    QComboBox *m_key1 = nullptr;
    QComboBox *m_key2 = nullptr;
    QRadioButton *m_asc1 = nullptr;
    QRadioButton *m_asc2 = nullptr;
    QRadioButton *m_desc2 = nullptr;
};
