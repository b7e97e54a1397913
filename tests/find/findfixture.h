#pragma once

// A new English document emptied of its starter items, with folders of the
// kinds the analysis tests read, and the steps to fill them.

#include "model/foldervaluedetails.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class FindFixture
{
public:
    bool open()
    {
        dir = std::make_unique<QTemporaryDir>();
        doc = std::make_unique<LarkDocument>();
        if (!doc->createNew(dir->filePath(QStringLiteral("analysis.lkb")), QStringLiteral("en")))
            return false;
        const QList<LarkGid> present = doc->model().itemsInOutlineOrder(false);
        if (!present.isEmpty()) {
            LarkEdit edit(*doc);
            if (!edit.deleteItems(present) || !edit.commit())
                return false;
        }
        return true;
    }
    void close()
    {
        doc.reset();
        dir.reset();
    }
    LarkGid folder(const QString &name, int type)
    {
        LarkEdit edit(*doc);
        const LarkGid gid = edit.createFolder(name, type);
        return gid != 0 && edit.commit() ? gid : 0;
    }
    LarkGid add(const QString &text, LarkGid anchor = 0,
                LarkDocument::InsertPlace place = LarkDocument::InsertPlace::After)
    {
        if (anchor == 0) {
            LarkEdit edit(*doc);
            const LarkGid gid = edit.insertItem(0, LarkEdit::End, text);
            return gid != 0 && edit.commit() ? gid : 0;
        }
        return doc->insertItem(anchor, place, text);
    }
    // The value, with a start slot and a recurrence when they are not 0.
    bool set(LarkGid item, LarkGid folder, const QString &value, int startSlot = 0, int recurrence = 0)
    {
        FolderValueDetails details;
        details.start_time = startSlot;
        details.recurring_type = recurrence;
        LarkEdit edit(*doc);
        return edit.setFolderValue(item, folder, QVariant(value), details) && edit.commit();
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LarkDocument> doc;
};
