#pragma once

#include "model/larkgid.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTime>

class LarkFileWindow;
class QPushButton;
class QTableWidget;

// "Review Alarms": every item alarm of the given file windows' documents in one
// table, the first window's first. Edit changes one alarm's note, time and
// status; Delete removes the selected alarms file by file; Go To Item closes the
// dialog and asks for the item to be shown. The rows are what the files held
// when the dialog opened; Edit and Delete touch only the alarms they name, so
// alarms fired or changed meanwhile keep their state.
class DialogReviewAlarms : public QDialog
{
    Q_OBJECT
public:
    DialogReviewAlarms(const QList<LarkFileWindow *> &fileWindows, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *goToButton() const { return m_goTo; }

signals:
    void navigateToItem(LarkGid gid);
    void navigateToItemInFile(LarkFileWindow *fileWindow, LarkGid gid);

private:
    // One alarm as listed: the stored date and time are kept apart, so that
    // listing many alarms builds no date-time.
    struct Row
    {
        QPointer<LarkFileWindow> file;
        int id = 0;
        int namedAlarmId = 0;
        LarkGid item = 0;
        QDate date;
        QTime time;
        bool fired = false;
        QString note;
    };

    void build();
    void fillRow(int row, bool whole);
    void updateButtons();
    void editCurrentAlarm();
    void deleteSelectedAlarms();
    void goToCurrentItem();
    QList<int> selectedRows() const;

    QList<QPointer<LarkFileWindow>> m_files;
    QList<Row> m_rows;
    QHash<LarkFileWindow *, QHash<int, QString>> m_templateNames;
    int m_fileColumn = -1;
    int m_itemColumn = 0;
    QTableWidget *m_table = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_goTo = nullptr;
};
