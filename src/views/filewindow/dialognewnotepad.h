#pragma once

#include "model/larkgid.h"
#include "storage/outlinelabelset.h"

#include <QDialog>
#include <QList>
#include <QString>

class LarkFileWindow;
struct FolderPickerOptions;
class QComboBox;
class QLineEdit;
class QPushButton;

// The folder picker as the notepad commands show it: the notepad's folders,
// reorderable, a click on a folder adding it.
FolderPickerOptions notepadFolderPickerOptions(const QString &title);

// Asks for the name and numbering of a new notepad and, through Options, where
// its items come from: a new folder named like it, or folders already in the
// document. It writes nothing; the New Notepad command reads the results.
class DialogNewNotepad : public QDialog
{
    Q_OBJECT
public:
    DialogNewNotepad(LarkFileWindow *fileWindow, const QString &defaultName, const QList<OutlineLabelSet> &labelSets,
                     QWidget *parent = nullptr);
    ~DialogNewNotepad() override;

    QString name() const;
    int labelSetId() const;
    bool createNewFolder() const { return m_createNewFolder; }
    const QList<LarkGid> &chosenFolders() const { return m_chosenFolders; }

    QLineEdit *nameEdit() const { return m_name; }
    QComboBox *labelSetBox() const { return m_labelSets; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *optionsButton() const { return m_options; }

    void accept() override;

private:
    void onOptions();

    LarkFileWindow *m_fileWindow = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_labelSets = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_options = nullptr;
    bool m_createNewFolder = true;
    QList<LarkGid> m_chosenFolders;
};
