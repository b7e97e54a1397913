#pragma once

#include <QDialog>

class MainWindow;
class QRadioButton;

// Item > Show Levels: a small modeless window whose buttons 1 to 9 show that
// many outline levels, and All every level, of the view the user works in at
// the moment of the click. It stays open and deletes itself when closed.
class DialogShowLevels : public QDialog
{
    Q_OBJECT

public:
    explicit DialogShowLevels(MainWindow *main);

    // The level button's value, -1 for All.
    void clickLevel(int levels);

private:
    MainWindow *m_main = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_selected = nullptr;
    QRadioButton *m_unselected = nullptr;
};
