#pragma once

#include "model/larkgid.h"

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class KwDateEdit;
class LarkModel;
class QComboBox;
class QPushButton;

// One colour a Gantt bar may take: its name (translated when shown) and value.
struct GanttBarColor
{
    const char *name;
    QColor color;
};
// The fifteen colours offered, the default first.
const QList<GanttBarColor> &ganttBarColors();

// The settings of a Gantt column: the chart's date range, the date folders
// that start and end each item's bar, and the bar colour. OK is refused while
// the range is not a valid, forward one. The dialog changes nothing.
class DialogNewGantt : public QDialog
{
    Q_OBJECT
public:
    // firstDayOfWeek as the options hold it: 1 to 6 a Qt weekday, anything
    // else Sunday.
    DialogNewGantt(const LarkModel &model, int firstDayOfWeek, QWidget *parent = nullptr);
    ~DialogNewGantt() override;

    // Each value is taken only when it is valid (a folder only when listed).
    void setValues(const QDate &chartStart, const QDate &chartEnd, LarkGid startFolder, LarkGid endFolder,
                   const QColor &barColor);
    // 0 when the list is empty.
    LarkGid startFolder() const;
    LarkGid endFolder() const;
    QDate chartStart() const;
    QDate chartEnd() const;
    QColor barColor() const;

    KwDateEdit *startEdit() const { return m_start; }
    KwDateEdit *endEdit() const { return m_end; }
    QComboBox *startFolderBox() const { return m_startFolder; }
    QComboBox *endFolderBox() const { return m_endFolder; }
    QComboBox *colorBox() const { return m_color; }
    QPushButton *okButton() const { return m_ok; }

private:
    void fillFolderLists(const LarkModel &model);
    static void selectFolder(QComboBox *box, LarkGid gid);
    void validateRange();

    KwDateEdit *m_start = nullptr;
    KwDateEdit *m_end = nullptr;
    QComboBox *m_startFolder = nullptr;
    QComboBox *m_endFolder = nullptr;
    QComboBox *m_color = nullptr;
    QPushButton *m_ok = nullptr;
};
