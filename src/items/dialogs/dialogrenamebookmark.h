#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QListWidget;
class QPushButton;

// One slot as the rename list shows it.
struct BookmarkRenameRow
{
    int slot = 0;
    QString label;
    QString currentName;
};

// Names a bookmark slot: the slots in a list, the chosen one's name in a
// field below "Input &name:". Accepted, chosenSlot() is the slot and
// newName() its name.
class DialogRenameBookmark : public QDialog
{
    Q_OBJECT
public:
    DialogRenameBookmark(QWidget *parent, const QString &title, const QString &listCaption,
                         const QList<BookmarkRenameRow> &rows);
    ~DialogRenameBookmark() override;

    int chosenSlot() const { return m_chosenSlot; }
    QString newName() const;

    QListWidget *list() const { return m_list; }
    QLineEdit *nameEdit() const { return m_name; }
    QPushButton *changeButton() const { return m_change; }

public slots:
    void onRowChanged(int row);
    void onChange();

private:
    QList<BookmarkRenameRow> m_rows;
    int m_chosenSlot = -1;
    QListWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_change = nullptr;
};
