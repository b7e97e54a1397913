#pragma once

#include <QDialog>

class QPushButton;

// Column > Move Column: steps the current column left or right among the folder
// columns of a view; position 0, the item column, is never reached.
class DialogMoveColumn : public QDialog
{
    Q_OBJECT
public:
    DialogMoveColumn(int position, int columnCount, QWidget *parent = nullptr);

    // The view column the column goes to.
    int position() const { return m_position; }
    QPushButton *leftButton() const { return m_left; }
    QPushButton *rightButton() const { return m_right; }

private:
    void step(int delta);
    void updateButtons();

    int m_position = 0;
    int m_count = 0;
    QPushButton *m_left = nullptr;
    QPushButton *m_right = nullptr;
};
