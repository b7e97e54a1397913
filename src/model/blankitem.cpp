#include "model/blankitem.h"

#include "model/larkmodel.h"

namespace {

bool isEmptyValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::Bool:
        return !value.toBool();
    default:
        return false;
    }
}

} // namespace

bool isBlankItem(const LarkModel &model, const LarkNode &node)
{
    if (!node.text.isEmpty() || !node.attachments.isEmpty() || node.locked || !node.valueDetails.isEmpty())
        return false;
    for (auto it = node.folderValues.cbegin(); it != node.folderValues.cend(); ++it)
        if (!isEmptyValue(it.value()))
            return false;
    // In preorder a first child follows its parent directly.
    const LarkNode *next = node.nex ? model.item(node.nex) : nullptr;
    return !(next && next->par == node.gid);
}

bool isBlankItem(const LarkModel &model, LarkGid gid)
{
    const LarkNode *node = model.item(gid);
    return node && isBlankItem(model, *node);
}

bool isBlankRowOf(const LarkNode &node, LarkGid folder)
{
    return folder != 0 && node.home_folder == folder && node.par == 0 && node.skipLabel;
}
