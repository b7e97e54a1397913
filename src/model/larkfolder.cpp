/*
 * Turns stored type and relation codes into enum values, with fallbacks for codes out of range.
 */
#include "model/larkfolder.h"

LarkFolder::Type LarkFolder::effectiveType() const
{
    return type <= Lookup ? Type(type) : Text;
}

LarkFolder::RelMode LarkFolder::effectiveRelMode() const
{
    return rel_mode <= ParentChild ? RelMode(rel_mode) : SingleLookup;
}
