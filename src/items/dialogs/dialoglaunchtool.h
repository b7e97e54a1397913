#pragma once

#include "settings/options.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Define Launchable Tool": one launch tool's name, command, Program or Document,
// when it is available, its two flags and its icon. The caller reads entry() after
// the dialog was accepted; the dialog itself refuses nothing but an empty name.
class DialogLaunchTool : public QDialog
{
    Q_OBJECT
public:
    DialogLaunchTool(const LaunchEntry &tool, QWidget *parent = nullptr);
    ~DialogLaunchTool() override;

    // The tool the controls describe: texts trimmed, disabled fields read all the
    // same, the icon chosen here (else the one it came with), the menu list as it came.
    LaunchEntry entry() const;

    // ---- widgets, for tests ----
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *commandEdit() const { return m_command; }
    QPushButton *browseButton() const { return m_browse; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QRadioButton *programButton() const { return m_program; }
    QRadioButton *documentButton() const { return m_document; }
    QRadioButton *alwaysButton() const { return m_always; }
    QRadioButton *basedOnFolderButton() const { return m_basedOnFolder; }
    QComboBox *folderBox() const { return m_folder; }
    QLineEdit *prefixEdit() const { return m_prefix; }
    QLineEdit *suffixEdit() const { return m_suffix; }
    QLineEdit *containsEdit() const { return m_contains; }
    QCheckBox *checkParentBox() const { return m_checkParent; }
    QCheckBox *noDoubleClickBox() const { return m_noDoubleClick; }
    QRadioButton *defaultIconsButton() const { return m_defaultIcons; }
    QRadioButton *fileIconsButton() const { return m_fileIcons; }
    QPushButton *chooseIconButton() const { return m_chooseIcon; }

private:
    void onBrowseCommand();
    void onChooseIcon();
    void updateFolderFields();

    LaunchEntry m_tool;
    QString m_chosenIcon;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_command = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QRadioButton *m_program = nullptr;
    QRadioButton *m_document = nullptr;
    QRadioButton *m_always = nullptr;
    QRadioButton *m_basedOnFolder = nullptr;
    QComboBox *m_folder = nullptr;
    QLineEdit *m_prefix = nullptr;
    QLineEdit *m_suffix = nullptr;
    QLineEdit *m_contains = nullptr;
    QCheckBox *m_checkParent = nullptr;
    QCheckBox *m_noDoubleClick = nullptr;
    QRadioButton *m_defaultIcons = nullptr;
    QRadioButton *m_fileIcons = nullptr;
    QPushButton *m_chooseIcon = nullptr;
};
