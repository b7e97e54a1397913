#pragma once

#include "views/window/larkfoldertree.h"

#include <functional>

class LarkDocument;

// The folder window's edits as edits of its document, each all or nothing;
// they keep the user's undo, as folder changes made in the window always
// have. report hears what to tell the user when the file refused one.
class DocumentFolderEdits : public FolderTreeEdits
{
public:
    DocumentFolderEdits(std::function<LarkDocument *()> document, std::function<void(const QString &)> report);

    LarkGid createFolder(LarkGid after) override;
    bool renameFolder(LarkGid folder, const QString &name) override;
    bool indentFolder(LarkGid folder) override;
    bool outdentFolder(LarkGid folder) override;
    bool moveFolder(LarkGid folder, bool up) override;
    bool moveFolders(const QList<LarkGid> &folders, LarkGid target, bool asFirstChild) override;

    // What the user is told when a change of the folders was refused.
    static QString failedText();

private:
    std::function<LarkDocument *()> m_document;
    std::function<void(const QString &)> m_report;
};
