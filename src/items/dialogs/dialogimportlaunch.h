#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

struct LaunchEntry;
class QDialogButtonBox;
class QListWidget;

// "Import Launch Tools from Registry": the legacy tools found, one checkable row
// each, all checked at first.
class DialogImportLaunch : public QDialog
{
    Q_OBJECT
public:
    DialogImportLaunch(const QStringList &names, QWidget *parent = nullptr);
    ~DialogImportLaunch() override;

    // The rows (from 0, in list order) that are checked.
    QList<int> checkedRows() const;

    QListWidget *listWidget() const { return m_list; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

private:
    QListWidget *m_list = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

// The Import button of Manage Launch Menu: reads the legacy tools, lets the user
// choose, and merges the chosen ones into tools by exact name. Returns how many
// were imported; 0 when none were found (after saying where it looked), when the
// choice was cancelled or when nothing was chosen.
int importRegistryLaunchTools(QWidget *parent, QList<LaunchEntry> &tools);
