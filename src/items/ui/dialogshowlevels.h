#pragma once

#include <QDialog>

#include <functional>

class QRadioButton;

// Item > Show Levels: a small modeless window whose buttons 1 to 9 show that
// many outline levels, and All every level, of the view the user works in at
// the moment of the click. It stays open and deletes itself when closed.
class DialogShowLevels : public QDialog
{
    Q_OBJECT

public:
    // showLevels: what a level button does, with the levels (-1 for All) and
    // whether "Selected" is checked.
    using ShowLevels = std::function<void(int levels, bool currentOnly)>;
    DialogShowLevels(QWidget *parent, ShowLevels showLevels);

    // The level button's value, -1 for All.
    void clickLevel(int levels);

private:
    ShowLevels m_showLevels;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_selected = nullptr;
    QRadioButton *m_unselected = nullptr;
};
