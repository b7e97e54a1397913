/*
 * Lets the user pick from the launch tools found in the registry and merges the picks into the
 * caller's list. The tools are read first and the dialog opens only if there are some; it reports
 * its choice as row numbers, which index straight back into the tools that were read. Names, rows
 * and tools must therefore keep the same order.
 */
#include "items/dialogs/dialogimportlaunch.h"

#include "items/launch/launchtools.h"
#include "platform/legacylaunchtools.h"
#include "settings/options.h"
#include "widgets/dialogmessage.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DialogImportLaunch::DialogImportLaunch(const QStringList &names, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Import Launch Tools from Registry"));
    setMinimumSize(460, 340);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select which Ecco Pro launch tools to import:"), this));
    m_list = new QListWidget(this);
    m_list->setAlternatingRowColors(true);
    for (const QString &name : names) {
        // Passing the list as parent appends the row and gives the list ownership of it.
        auto *row = new QListWidgetItem(name, m_list);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only once a check state is set; the checkable flag alone shows
        // none.
        row->setCheckState(Qt::Checked);
    }
    layout->addWidget(m_list, 1);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the label changes: the button keeps its accept role, so it still triggers accepted.
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
}

DialogImportLaunch::~DialogImportLaunch() = default;

// Reads the list widget itself, so it also works after exec has returned, as long as the dialog
// object exists.
QList<int> DialogImportLaunch::checkedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->checkState() == Qt::Checked)
            rows.append(row);
    return rows;
}

int importRegistryLaunchTools(QWidget *parent, QList<LaunchEntry> &tools)
{
    const LegacyLaunchTools found = readLegacyLaunchTools();
    if (found.tools.isEmpty()) {
        QString places;
        for (const QString &place : found.lookedIn)
            places += QStringLiteral("\n  ") + DialogMessage::escaped(place);
        DialogMessage::information(parent, DialogImportLaunch::tr("Import from Registry"),
                                   DialogImportLaunch::tr("No Ecco Pro launch tools found in the registry.\n\n"
                                                          "Looked in:%1")
                                       .arg(places));
        return 0;
    }
    QStringList names;
    for (const LegacyLaunchTool &tool : found.tools)
        names.append(tool.name);
    DialogImportLaunch dialog(names, parent);
    // Cancelling returns before the merge, so the caller's tools stay as they were.
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    QList<LaunchEntry> chosen;
    // Two tools with the same name remain distinct here, because the choice is carried by row and
    // not by name.
    for (int row : dialog.checkedRows())
        chosen.append(legacyLaunchEntry(found.tools.at(row).name, found.tools.at(row).data));
    return mergeImportedLaunchEntries(tools, chosen);
}
