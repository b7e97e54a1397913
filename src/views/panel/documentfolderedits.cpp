/*
 * Turns each folder command into one edit of whatever document the m_document callback returns at
 * that moment. The commands hand a lambda to runFolderEdit, which opens the edit, runs the lambda
 * and commits only if it reports a change. A missing or closed document ends in false before any
 * edit is made.
 */
#include "views/panel/documentfolderedits.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>

DocumentFolderEdits::DocumentFolderEdits(std::function<LarkDocument *()> document,
                                         std::function<void(const QString &)> report)
    : m_document(std::move(document))
    , m_report(std::move(report))
{
}

QString DocumentFolderEdits::failedText()
{
    return QCoreApplication::translate("MainWindow",
                                       "The folder change could not be saved; the folders are as they were.");
}

namespace {

// Runs change as one edit that keeps the undo; the file's refusal is reported.
template <typename Change>
bool runFolderEdit(LarkDocument *document, const std::function<void(const QString &)> &report, Change change)
{
    if (!document || !document->isOpen())
        return false;
    LarkEdit edit(*document, LarkEdit::KeepsUndo);
    const bool changed = change(edit);
    if (changed && edit.commit())
        return true;
    // A lambda may decline, as for a folder the model does not know; while the edit is still ok,
    // that returns false without a message.
    if (!edit.isOk() && report)
        report(DocumentFolderEdits::failedText());
    return false;
}

} // namespace

LarkGid DocumentFolderEdits::createFolder(LarkGid after)
{
    LarkGid created = 0;
    runFolderEdit(m_document(), m_report, [&](LarkEdit &edit) {
        created = edit.createFolder(QString(), LarkFolder::Text, after);
        return created != 0;
    });
    // The id is set inside the lambda, before the commit, so it can be non-zero although the
    // commit failed. Only finding the folder in the model shows that it was kept.
    LarkDocument *document = m_document();
    return document && document->model().folder(created) ? created : 0;
}

bool DocumentFolderEdits::renameFolder(LarkGid folder, const QString &name)
{
    return runFolderEdit(m_document(), m_report, [&](LarkEdit &edit) {
        const LarkFolder *now = edit.model().folder(folder);
        if (!now)
            return false;
        // A full copy goes back with just the name changed, so the folder's other fields keep
        // their values.
        LarkFolder renamed = *now;
        renamed.name = name;
        return edit.updateFolder(renamed);
    });
}

bool DocumentFolderEdits::indentFolder(LarkGid folder)
{
    return runFolderEdit(m_document(), m_report, [&](LarkEdit &edit) { return edit.indentFolder(folder); });
}

bool DocumentFolderEdits::outdentFolder(LarkGid folder)
{
    return runFolderEdit(m_document(), m_report, [&](LarkEdit &edit) { return edit.outdentFolder(folder); });
}

bool DocumentFolderEdits::moveFolder(LarkGid folder, bool up)
{
    return runFolderEdit(m_document(), m_report,
                         [&](LarkEdit &edit) { return edit.moveFolderAmongSiblings(folder, up); });
}

bool DocumentFolderEdits::moveFolders(const QList<LarkGid> &folders, LarkGid target, bool asFirstChild)
{
    return runFolderEdit(m_document(), m_report,
                         [&](LarkEdit &edit) { return edit.moveFolders(folders, target, asFirstChild); });
}
