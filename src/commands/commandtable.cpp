#include "commands/commandtable.h"

#include <QHash>
#include <iterator>

namespace {

const QHash<QString, CommandId> &commandHash()
{
    // A function-local static: built exactly once, on first use, and kept for the run.
    static const QHash<QString, CommandId> hash = [] {
        QHash<QString, CommandId> h;
        h.reserve(int(std::size(CommandIds::Table)));
        for (const CommandTableEntry &e : CommandIds::Table)
            h.insert(QString::fromLatin1(e.name), e.id);
        return h;
    }();
    return hash;
}

} // namespace

CommandId commandIdByName(const QString &name)
{
    return commandHash().value(name, 0);
}

QList<CommandTableEntry> commandTableEntries()
{
    return QList<CommandTableEntry>(std::begin(CommandIds::Table), std::end(CommandIds::Table));
}
