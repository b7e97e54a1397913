#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The helper's window for a user: add or remove the main program with a click
// and read what happened in the status line. Every way of closing it rejects it.
class LarkAuthDialog : public QDialog
{
public:
    explicit LarkAuthDialog(QWidget *parent = nullptr);
    ~LarkAuthDialog() override;

    void onAddExclusion();
    void onRemoveExclusion();

private:
    // One click's run: buttons off, the start text painted, the change over
    // every candidate, the outcome shown, buttons on again.
    void runChange(bool add);

    QLabel *m_status = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
};
