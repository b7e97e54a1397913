#include "interchange/freemindfile.h"

#include "interchange/outlinexml.h"
#include "model/larkmodel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Every node below the root is an item, with empty text when it has none (its
// text may live in rich content, which is not read): its children stay its own.
const OutlineElementRules kNodeRules{QLatin1String("node"), QLatin1String("TEXT"), QLatin1String("text"), true};

// A map's root nodes, at depth 0, make no items: their children are the
// top-level items, those of every root node in file order.
int readMapDocument(QXmlStreamReader &reader, LarkModel &work)
{
    return readContainers(reader, work, QLatin1String("map"), [](QXmlStreamReader &r, LarkModel &w) {
        return readOutlineElements(r, w, kNodeRules, 0);
    });
}

} // namespace

bool writeFreeMind(const LarkModel &model, const QString &path)
{
    const bool hasItems = model.item(model.firstItemGid) != nullptr;
    OutlineXmlWriter format;
    format.begin = [hasItems](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("map"));
        w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0.1"));
        w.writeStartElement(QStringLiteral("node"));
        if (hasItems) {
            w.writeAttribute(QStringLiteral("TEXT"), QStringLiteral("Root"));
            w.writeAttribute(QStringLiteral("ID"), QStringLiteral("ID_root"));
        } else {
            w.writeAttribute(QStringLiteral("TEXT"), QStringLiteral("Empty"));
        }
    };
    format.item = [](QXmlStreamWriter &w, LarkGid gid, const QString &text) {
        w.writeStartElement(QStringLiteral("node"));
        w.writeAttribute(QStringLiteral("TEXT"), text);
        w.writeAttribute(QStringLiteral("ID"), QStringLiteral("ID_%1").arg(gid));
    };
    format.end = [](QXmlStreamWriter &w) {
        w.writeEndElement(); // the root node
        w.writeEndElement(); // map
    };
    return writeOutlineXml(model, path, format, "FreeMind export");
}

int importFreeMindFile(LarkModel &model, const QString &path)
{
    return readOutlineFile(model, path, readMapDocument);
}
