/*
 * Declares a dialog that takes the current toolbar settings in its constructor and gives the
 * edited ones back through getters, leaving it to the caller to apply them.
 */
#pragma once

#include "commands/larktoolbar.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

// Tools > Toolbar...: the toolbar's rows, large buttons and alignment.
class DialogToolbar : public QDialog
{
    Q_OBJECT
public:
    DialogToolbar(bool largeButtons, ToolbarAlignment alignment, int rowCount, bool viewRows,
                  QWidget *parent = nullptr);

    int rowCount() const;
    bool largeButtons() const;
    ToolbarAlignment alignment() const;

private:
    // The widgets belong to the dialog through Qt's parent chain; these pointers own nothing.
    QComboBox *m_rows = nullptr;
    QComboBox *m_viewRows = nullptr;
    QCheckBox *m_large = nullptr;
    QRadioButton *m_left = nullptr;
    QRadioButton *m_center = nullptr;
    QRadioButton *m_right = nullptr;
};
