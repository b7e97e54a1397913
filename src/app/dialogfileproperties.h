#pragma once

#include <QDialog>
#include <QPointer>

class LarkFileWindow;
class MainWindow;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// File > Properties...: the backup settings one document keeps in its own metadata,
// how many checkpoints to keep and an optional folder of their own, and a password
// tab that is shown but not available yet. Nothing is written until OK.
class DialogFileProperties : public QDialog
{
    Q_OBJECT
public:
    DialogFileProperties(MainWindow *mainWindow, LarkFileWindow *fileWindow, QWidget *parent = nullptr);

private:
    QWidget *buildBackupsTab();
    QWidget *buildPasswordTab();
    void loadValues();
    void updateKeepState();
    void updatePathState();
    void onBrowse();
    void save();

    QPointer<MainWindow> m_mainWindow;
    QPointer<LarkFileWindow> m_fileWindow;
    QCheckBox *m_keep = nullptr;
    QSpinBox *m_keepCount = nullptr;
    QCheckBox *m_custom = nullptr;
    QLineEdit *m_path = nullptr;
    QPushButton *m_browse = nullptr;
};
