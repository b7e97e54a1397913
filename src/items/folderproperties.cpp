#include "items/folderproperties.h"

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

LarkFolder folderWithProperties(const LarkFolder &stored, const FolderPropertyChoices &choices)
{
    LarkFolder f = stored;
    if (!choices.name.isEmpty())
        f.name = choices.name;
    f.column_name = choices.columnName;
    if (choices.typeEditable)
        f.type = quint8(choices.type);
    f.align = quint8(choices.alignment);
    f.fmt = quint8(choices.format);
    if (f.type == LarkFolder::PopUp)
        f.popupChoices = choices.popupChoices;
    if (f.type == LarkFolder::Lookup) {
        f.source_folder_gid = choices.sourceFolder;
        const bool relationChanged = choices.relationMode != stored.rel_mode
                                     || choices.reverseOfFolder != stored.reverse_lookup_folder_gid
                                     || choices.viaFolder != stored.lookup_via_folder_gid
                                     || choices.valueFolder != stored.lookup_value_folder_gid;
        if (relationChanged) {
            f.rel_mode = quint8(choices.relationMode);
            f.reverse_lookup_folder_gid = choices.reverseOfFolder;
            f.lookup_via_folder_gid = choices.viaFolder;
            f.lookup_value_folder_gid = choices.valueFolder;
            // Parent and children are items of the folder itself.
            if (f.rel_mode == LarkFolder::ParentChild)
                f.source_folder_gid = f.gid;
        }
    }
    f.show_in_tickler = choices.showInTickler;
    f.tickler_color = quint8(choices.ticklerColor);
    return f;
}

bool storeFolderProperties(LarkEdit &edit, LarkGid folder, const FolderPropertyChoices &choices,
                           bool *ticklerChanged)
{
    const LarkFolder *found = edit.isOk() ? edit.model().folder(folder) : nullptr;
    if (!found)
        return false;
    const LarkFolder stored = *found;
    const LarkFolder wanted = folderWithProperties(stored, choices);
    if (ticklerChanged)
        *ticklerChanged =
            wanted.show_in_tickler != stored.show_in_tickler || wanted.tickler_color != stored.tickler_color;
    // The columns of the record that differ; nothing when none does.
    if (!edit.updateFolder(wanted))
        return false;

    // The choices are written anew even when they are as they were,
    // numbered from 0 as the list shows them; the commit finds what differs
    // by comparing the folders with the edit's start, so an OK that changed
    // nothing leaves the undo state alone.
    if (wanted.type == LarkFolder::PopUp && stored.popupChoices == wanted.popupChoices
        && !edit.renumberPopupChoices(folder))
        return false;
    // The rules, numbered from 0 as the list shows them; the same rules are
    // no change.
    return edit.setFolderRules(folder, choices.rules) || edit.fail();
}
