#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QStackedWidget;

// Two pages: which notepads of the active file to copy, then which document
// receives them and whether their items go along. The Copy Notepad command
// reads the results and does the copy; the dialog touches no document.
class DialogCopyNotepads : public QDialog
{
    Q_OBJECT
public:
    DialogCopyNotepads(const QStringList &notepadNames, const QStringList &destinations, QWidget *parent = nullptr);
    ~DialogCopyNotepads() override;

    // Row indexes of the selected notepads, in row order.
    QList<int> selectedNotepads() const;
    QString destination() const;
    bool copyItems() const;

    // ---- widgets, for tests ----
    QStackedWidget *pages() const { return m_pages; }
    QListWidget *notepadList() const { return m_list; }
    QCheckBox *copyItemsBox() const { return m_copyItems; }
    QComboBox *destinationBox() const { return m_destination; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *finishButton() const { return m_finish; }
    QPushButton *browseButton() const { return m_browse; }

private:
    void showPage(int page);
    void onBrowse();

    QStackedWidget *m_pages = nullptr;
    QListWidget *m_list = nullptr;
    QCheckBox *m_copyItems = nullptr;
    QComboBox *m_destination = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_finish = nullptr;
    QPushButton *m_browse = nullptr;
};
