#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;

// "Selected Item Not a File": the current item's text names nothing to launch, so
// the user may choose a file to run, and have its path put into the item.
class DialogItemNotAFile : public QDialog
{
    Q_OBJECT
public:
    // startFolder: where the file dialog opens (may be empty). canReplace: whether
    // the item's text may be changed at all; when not, the box is off and disabled.
    DialogItemNotAFile(const QString &startFolder, bool canReplace, QWidget *parent = nullptr);
    ~DialogItemNotAFile() override;

    // The chosen file (native separators), empty until one was chosen.
    QString path() const { return m_path; }
    bool replaceItemText() const;

    QCheckBox *replaceBox() const { return m_replace; }
    QPushButton *browseButton() const { return m_browse; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void onBrowse();

    QString m_startFolder;
    QString m_path;
    QCheckBox *m_replace = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_cancel = nullptr;
};
