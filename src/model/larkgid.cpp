/*
 * Registers the gid types once, in a static's initializer, which C++ runs a single time.
 */
#include "model/larkgid.h"

#include <QList>

void registerLarkGidMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<LarkGid>("LarkGid");
        qRegisterMetaType<QList<LarkGid>>("QList<LarkGid>");
        return true;
    }();
    Q_UNUSED(done);
}
