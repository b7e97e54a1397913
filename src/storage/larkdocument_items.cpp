/*
 * Supplies the fixed messages for a failed delete, join or split, each telling the user that the
 * existing items were kept.
 */
#include "storage/larkdocument.h"


QString LarkDocument::deleteItemsFailedText()
{
    return QStringLiteral("Could not delete the items. No items were deleted.");
}

QString LarkDocument::joinItemsFailedText()
{
    return QStringLiteral("Could not join the items. The original items were preserved.");
}

QString LarkDocument::splitItemFailedText()
{
    return QStringLiteral("Could not split the item. The original item was preserved.");
}
