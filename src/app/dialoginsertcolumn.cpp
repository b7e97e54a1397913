/*
 * Lets the user pick one or more folders from a tree, leaving out the root. Each selection change
 * in the tree rebuilds the chosen list, the marks, the OK button and the title together. The
 * choice from one change earlier is kept as well, because a double-click needs it to recover a
 * multi-selection.
 */
#include "app/dialoginsertcolumn.h"

#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/window/larkfoldertree.h"
#include "widgets/inputdialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

// A null window, or one without a document, leaves the tree without a model and m_root at 0.
DialogInsertColumn::DialogInsertColumn(LarkFileWindow *window, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Insert Column"));
    setMinimumSize(300, 340);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select a folder to add as a column:"), this));

    m_tree = new LarkFolderTree(this);
    // A picker: it shows and selects, and marks the chosen folders.
    m_tree->readOnly = true;
    m_tree->drawFrame = true;
    m_tree->markedAsChecks = true;
    LarkDocument *document = window ? window->document() : nullptr;
    if (document) {
        m_tree->setModel(&document->model());
        m_root = document->model().rootFolderGid;
    }
    layout->addWidget(m_tree, 1);

    m_ok = addOkCancelButtons(this, layout);
    // OK stays off until a folder other than the root is selected.
    m_ok->setEnabled(false);

    connect(m_tree, &LarkFolderTree::folderSelected, this, [this] { onFolderSelected(); });
    connect(m_tree, &LarkFolderTree::folderDoubleClicked, this, &DialogInsertColumn::onFolderDoubleClicked);

    if (m_root != 0)
        m_tree->setCurrentFolder(m_root);
    m_tree->setFocus();
}

void DialogInsertColumn::onFolderSelected()
{
    // Must run before the list is cleared, or the earlier choice is lost to onFolderDoubleClicked.
    m_before = m_selected;
    m_selected.clear();
    for (LarkGid gid : m_tree->selectedFolderGids())
        if (gid != 0 && gid != m_root)
            m_selected.append(quint64(gid));
    m_tree->markedFolders = QSet<LarkGid>(m_selected.cbegin(), m_selected.cend());
    m_tree->update();
    m_ok->setEnabled(!m_selected.isEmpty());
    setWindowTitle(m_selected.size() < 2 ? tr("Insert Column")
                                         : tr("Insert Column (%1 selected)").arg(m_selected.size()));
}

// With folders 5 and 8 selected, the click on 8 leaves m_before = {5, 8} and m_selected = {8}; 2 >
// 1, so both are taken.
void DialogInsertColumn::onFolderDoubleClicked(LarkGid gid)
{
    if (gid == 0 || gid == m_root)
        return;
    // A double-click inside a multi-selection takes the whole selection; the
    // tree has made the folder its only choice by then, so the choice from
    // before the click counts.
    if (m_before.contains(quint64(gid)) && m_before.size() > m_selected.size())
        m_selected = m_before;
    else if (!m_selected.contains(quint64(gid)))
        m_selected = {quint64(gid)};
    accept();
}
