#include "interchange/opmlfile.h"

#include "interchange/outlinexml.h"
#include "model/larkmodel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// An outline's text is its `text`, else its `title` (feed readers' lists often
// carry only the title); one with neither makes no item.
const OutlineElementRules kOutlineRules{QLatin1String("outline"), QLatin1String("text"), QLatin1String("title"),
                                        false};

// The content of one `opml` element: its bodies, whose outlines at the top
// follow one another; `head` and anything else is skipped whole.
int readOpmlElement(QXmlStreamReader &reader, LarkModel &work)
{
    int count = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("body"))
            count += readOutlineElements(reader, work, kOutlineRules, 1);
        else
            reader.skipCurrentElement();
    }
    return count;
}

int readOpmlDocument(QXmlStreamReader &reader, LarkModel &work)
{
    return readContainers(reader, work, QLatin1String("opml"), readOpmlElement);
}

} // namespace

bool writeOpml(const LarkModel &model, const QString &path)
{
    OutlineXmlWriter format;
    format.begin = [](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("opml"));
        w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
        w.writeStartElement(QStringLiteral("head"));
        w.writeTextElement(QStringLiteral("title"), QStringLiteral("Larkspan Export"));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("body"));
    };
    format.item = [](QXmlStreamWriter &w, LarkGid, const QString &text) {
        w.writeStartElement(QStringLiteral("outline"));
        w.writeAttribute(QStringLiteral("text"), text);
    };
    format.end = [](QXmlStreamWriter &w) {
        w.writeEndElement(); // body
        w.writeEndElement(); // opml
    };
    return writeOutlineXml(model, path, format, "OPML export");
}

int importOpmlFile(LarkModel &model, const QString &path)
{
    return readOutlineFile(model, path, readOpmlDocument);
}
