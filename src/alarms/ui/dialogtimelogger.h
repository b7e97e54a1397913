#pragma once

#include "model/larkgid.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

// Where logged time is announced to go. The hours always go to the item.
enum TimeLogTarget { BelowSelectedItem = 0, TimeExpensesView = 1, Both = 2 };

// "Time Logger": a small stopwatch beside the outline. The first page asks
// where the logged time goes; Begin starts the clock; Done reports the time.
class DialogTimeLogger : public QDialog
{
    Q_OBJECT
public:
    DialogTimeLogger(const QString &itemText, LarkGid itemGid, QWidget *parent = nullptr);

    int logTarget() const { return m_target; }
    int elapsedSeconds() const { return m_seconds; }
    bool clockRunning() const;
    QString clockText() const;

    // The page's buttons, for the keyboard and for tests.
    QPushButton *beginButton() const { return m_begin; }
    QPushButton *doneButton() const { return m_done; }
    QRadioButton *targetButton(int target) const;

public slots:
    void begin();
    // One second more on the clock (the timer's tick).
    void tick();
    void done();

signals:
    // Once, by Done, when time was counted.
    void timeStopped(LarkGid itemGid, int elapsedSeconds, int logTarget);
    // Begin was confirmed for a target that announces a Time & Expenses view.
    void timeExpensesViewWanted();

protected:
    void reject() override;

private:
    void buildTargetPage();
    void buildClockPage();
    void clearPage();

    QString m_itemText;
    LarkGid m_itemGid = 0;
    int m_target = TimeExpensesView;
    int m_seconds = 0;
    QTimer *m_timer = nullptr;
    QRadioButton *m_targets[3] = {nullptr, nullptr, nullptr};
    QLabel *m_clock = nullptr;
    QPushButton *m_begin = nullptr;
    QPushButton *m_done = nullptr;
};
