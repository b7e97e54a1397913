#include "interchange/freemindfile.h"

#include "interchange/outlinexml.h"
#include "model/larkmodel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The root node that this program's own export writes for the document, with
// the text and ID it gives it ("Empty" and no ID for a document without items):
// it stands for the document read back into, not for an item.
bool isExportedDocumentNode(const QXmlStreamAttributes &attributes)
{
    const QStringView text = attributes.value(QLatin1String("TEXT"));
    const QStringView id = attributes.value(QLatin1String("ID"));
    return (text == u"Root" && id == u"ID_root") || (text == u"Empty" && !attributes.hasAttribute(QLatin1String("ID")));
}

// Every node is an item, with empty text when it has none (its text may live in
// rich content, which is not read): its children stay its own. A map's root
// node is its central topic, the top item of what it brings, with its branches
// below it; only the root this program writes for a whole document makes no
// item, so an export reads back as the outline it was.
const OutlineElementRules kNodeRules{QLatin1String("node"), QLatin1String("TEXT"), QLatin1String("text"), true,
                                     isExportedDocumentNode};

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
