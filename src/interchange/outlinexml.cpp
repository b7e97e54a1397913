/*
 * Carries outlines between the model and XML, with the format's own details supplied by callbacks
 * and rules. Writing walks the items into a buffer and passes the finished bytes to
 * writeExportFile. Reading first bounds the entity expansion, then parses into a copy of the
 * model: readDocument can use readContainers to find the containers and readOutlineElements for
 * the elements in them, each read recursively by readOutlineElement. Failures are raised on the
 * shared reader, whose error state stops the loops and makes readOutlineFile drop the copy.
 */
#include "interchange/outlinexml.h"

#include "interchange/exportfile.h"
#include "model/blankitem.h"
#include "model/larkmodel.h"
#include "model/larknode.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Judges a single UTF-16 unit, so both halves of a surrogate pair fail here; firstUnsafe accepts
// them when they stand together.
bool isXmlChar(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD);
}

// The first position from `from` on that XML cannot hold, or the text's size.
qsizetype firstUnsafe(const QString &text, qsizetype from)
{
    const qsizetype n = text.size();
    for (qsizetype i = from; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (isXmlChar(c))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        return i;
    }
    return n;
}

// Sound trees are never deeper than an item's level can say.
constexpr int kMaxWriteDepth = 256;

// Finds the tree through three links: nex leads to the next item in outline order, sis to the next
// sibling and par back to the parent. format.item must leave exactly one element open, because
// write closes one after the children.
struct OutlineWalk
{
    const LarkModel &model;
    const OutlineXmlWriter &format;
    QXmlStreamWriter &writer;
    qsizetype budget; // items left to write: a damaged chain cannot loop

    void write(LarkGid gid, int depth)
    {
        const LarkNode *n = model.item(gid);
        // Blank items (the ruled lines a notepad keeps to type into) hold
        // nothing to export.
        if (!n || budget <= 0 || depth > kMaxWriteDepth || isBlankItem(model, *n))
            return;
        --budget;
        format.item(writer, gid, xmlSafeText(n->text));
        // The next item in outline order is the first child only if its parent is this item; after
        // a leaf it is a sibling or an item further up, and c becomes 0.
        const LarkNode *child = model.item(n->nex);
        LarkGid c = child && child->par == gid ? n->nex : 0;
        while (const LarkNode *cn = c ? model.item(c) : nullptr) {
            if (cn->par != gid || budget <= 0)
                break;
            write(c, depth + 1);
            c = cn->sis;
        }
        writer.writeEndElement();
    }
};

// Places an item after its previous sibling, else as a child of enclosing, else at the top level.
// The sibling is tried first because both may be given, and file order then depends on it. The
// caller takes 0 as a failure.
LarkGid placeImportedItem(LarkModel &work, LarkGid enclosing, LarkGid previous, const QString &text)
{
    if (previous != 0)
        return work.createSiblingItem(previous, text);
    if (enclosing != 0)
        return work.createChildItem(enclosing, text);
    return work.appendTopLevelItem(text, 1);
}

// The entities a document's type declaration defines, and what their
// references expand to.
struct EntitySizes
{
    QHash<QString, QString> values;
    // Finished sizes. Without them, entities that refer to one another in layers would be measured
    // again for each reference, with time growing exponentially.
    QHash<QString, qint64> sizes;
    // Names whose measuring is under way; meeting one of them again means a loop.
    QSet<QString> visiting;
    // Charged for a reference whose name is neither declared nor predefined.
    qint64 largest = 0;

    // The characters name expands to, its own references expanded; past the
    // limit (a loop included) counts as one more than the limit.
    qint64 sizeOf(const QString &name)
    {
        if (const auto known = sizes.constFind(name); known != sizes.cend())
            return *known;
        const auto value = values.constFind(name);
        if (value == values.cend())
            return 0;
        if (visiting.contains(name))
            return kMaxEntityExpansion + 1;
        visiting.insert(name);
        qint64 size = 0;
        forEachReference(*value, [&](const QString &ref, qsizetype written) {
            // Adds only the growth: for "x&a;y" with a of size 10, the reference takes 3
            // characters and adds 7, and with the value's own 5 the size is 12.
            size += referenceSize(ref) - written;
        });
        // Capped at one above the limit, which still reads as too large and keeps sums through
        // many layers from overflowing.
        size = std::min(size + value->size(), kMaxEntityExpansion + 1);
        visiting.remove(name);
        sizes.insert(name, size);
        return size;
    }

    qint64 referenceSize(const QString &name)
    {
        // Declared names come first, so a document that declares "lt" itself is charged for its
        // own value.
        if (values.contains(name))
            return sizeOf(name);
        static const QSet<QString> predefined{QStringLiteral("lt"), QStringLiteral("gt"), QStringLiteral("amp"),
                                              QStringLiteral("apos"), QStringLiteral("quot")};
        if (predefined.contains(name))
            return 1;
        return largest;
    }

    // Calls f with the name of each general entity reference in text and the
    // number of characters the reference takes there.
    template <typename F>
    static void forEachReference(const QString &text, F f)
    {
        const qsizetype n = text.size();
        for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i < n; i = text.indexOf(QLatin1Char('&'), i + 1)) {
            // Character references such as "&#65;" name no entity.
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('#'))
                continue;
            qsizetype j = i + 1;
            while (j < n && j - i <= 256 && text.at(j) != QLatin1Char(';') && !text.at(j).isSpace()
                   && text.at(j) != QLatin1Char('&') && text.at(j) != QLatin1Char('<'))
                ++j;
            // For "&ab;" at position 0, j is 3: the name is "ab" and the length 4. A bare
            // ampersand or "&;" is passed over.
            if (j < n && text.at(j) == QLatin1Char(';') && j > i + 1)
                f(text.mid(i + 1, j - i - 1), j - i + 1);
        }
    }
};

// The general entities declared before the first element, by name.
QHash<QString, QString> declaredEntities(QXmlStreamReader &reader)
{
    QHash<QString, QString> out;
    // Reading ends at the type declaration, or at the first element if there is none, so no
    // content is expanded while the entities are collected.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            for (const QXmlStreamEntityDeclaration &entity : reader.entityDeclarations())
                out.insert(entity.name().toString(), entity.value().toString());
            break;
        }
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
            break;
    }
    return out;
}

bool expansionWithinLimit(const QString &text, QHash<QString, QString> declared)
{
    if (declared.isEmpty())
        return true;
    EntitySizes sizes;
    sizes.values = std::move(declared);
    const QStringList names = sizes.values.keys();
    // All sizes are measured before the text is counted, so that largest is final by then.
    for (const QString &name : names)
        sizes.largest = std::max(sizes.largest, sizes.sizeOf(name));
    // References inside the declarations count too: over-counting a small
    // declaration costs nothing, missing a large one would.
    qint64 total = 0;
    // forEachReference cannot be broken off; once this is set, the remaining calls do nothing.
    bool over = false;
    EntitySizes::forEachReference(text, [&](const QString &name, qsizetype) {
        if (over)
            return;
        total += sizes.referenceSize(name);
        // A total of exactly the limit still passes.
        over = total > kMaxEntityExpansion;
    });
    return !over;
}

} // namespace

bool entityExpansionWithinLimit(const QString &xml)
{
    if (!xml.contains(QLatin1String("<!ENTITY")))
        return true;
    QXmlStreamReader reader(xml);
    return expansionWithinLimit(xml, declaredEntities(reader));
}

bool entityExpansionWithinLimit(const QByteArray &xml)
{
    // The references are counted in the decoded text; an 8-bit encoding other
    // than UTF-8 only blurs non-ASCII names, which then count as the largest.
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(xml, u'<');
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    const QString text = decode(xml);
    if (!text.contains(QLatin1String("<!ENTITY")))
        return true;
    // The reader gets the raw bytes and does its own decoding; the decoded text serves only for
    // counting.
    QXmlStreamReader reader(xml);
    return expansionWithinLimit(text, declaredEntities(reader));
}

QString xmlSafeText(const QString &text)
{
    // Text without a forbidden character is returned as it is, with no copy of its characters
    // made.
    qsizetype i = firstUnsafe(text, 0);
    if (i == text.size())
        return text;
    QString safe = text;
    while (i < safe.size()) {
        // One unit replaces one unit, so positions stay valid and the search can go on at i + 1.
        // Both halves of a reversed surrogate pair are replaced.
        safe[i] = QChar::ReplacementCharacter;
        i = firstUnsafe(safe, i + 1);
    }
    return safe;
}

bool writeOutlineXml(const LarkModel &model, const QString &path, const OutlineXmlWriter &format, const char *tag)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    format.begin(writer);
    // The budget equals the number of items, and each written item uses one, so a sound tree
    // cannot run out.
    OutlineWalk walk{model, format, writer, model.items.size()};
    LarkGid g = model.firstItemGid;
    while (const LarkNode *n = model.item(g)) {
        // The top-level chain ends at an item that has a parent, which belongs inside another
        // element.
        if (n->par != 0 || walk.budget <= 0)
            break;
        walk.write(g, 1);
        g = n->sis;
    }
    format.end(writer);
    writer.writeEndDocument();
    // Checked before the file is touched, so a refused outline does not reach the path.
    if (writer.hasError()) {
        qWarning("%s: the XML writer refused the outline", tag);
        return false;
    }
    return writeExportFile(path, bytes, tag) == ExportFileResult::Written;
}

// Expects the reader on the element's start tag and, without an error, leaves it on the matching
// end tag. The count takes in all items made below; created receives only this element's own item,
// or 0 if it made none.
int readOutlineElement(QXmlStreamReader &reader, LarkModel &work, const OutlineElementRules &rules,
                       LarkGid enclosing, LarkGid previous, int depth, LarkGid *created)
{
    if (created)
        *created = 0;
    // Each nested element is a further recursive call, so this bounds the stack as well as the
    // outline.
    if (depth > kMaxImportDepth) {
        reader.raiseError(QStringLiteral("Outline nesting exceeds the supported limit (128)."));
        return 0;
    }
    // Taken before the loop below, as the next readNext leaves the start tag and its attributes
    // behind.
    const QXmlStreamAttributes attributes = reader.attributes();
    QString text = attributes.value(rules.text).toString();
    if (text.isEmpty())
        text = attributes.value(rules.fallback).toString();

    int count = 0;
    LarkGid made = 0;
    // An element at depth 0 makes no item; its children, at depth 1, then go where it would have
    // gone.
    if (depth > 0 && (!text.isEmpty() || rules.emptyMakesItem)) {
        made = placeImportedItem(work, enclosing, previous, text);
        if (made == 0) {
            reader.raiseError(QStringLiteral("Unable to insert imported outline item."));
            return 0;
        }
        count = 1;
    }
    if (created)
        *created = made;

    // Children of an element that made no item belong to its enclosing item.
    const LarkGid inner = made != 0 ? made : enclosing;
    // The latest child item made, handed on as previous so that the next one follows it.
    LarkGid last = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == rules.element) {
                LarkGid child = 0;
                count += readOutlineElement(reader, work, rules, inner, last, depth + 1, &child);
                // The error stays set on the reader, so every enclosing call returns in the same
                // way.
                if (reader.hasError())
                    return count;
                if (child != 0)
                    last = child;
            } else {
                reader.skipCurrentElement();
            }
            break;
        // Nested elements have consumed their own end tags, so this one closes the current
        // element.
        case QXmlStreamReader::EndElement:
            return count;
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QStringLiteral("Unresolved entity reference."));
            return count;
        default:
            break;
        }
    }
    return count;
}

// Expects the reader just inside the container and consumes the container's end tag. Items get no
// enclosing item and are chained through previous, which keeps them in file order.
int readOutlineElements(QXmlStreamReader &reader, LarkModel &work, const OutlineElementRules &rules, int depth)
{
    int count = 0;
    LarkGid previous = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token == QXmlStreamReader::EntityReference) {
            reader.raiseError(QStringLiteral("Unresolved entity reference."));
            break;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Anything else in the container (a mind map's attribute registry
        // before its root node, say) is skipped whole: read through, its end
        // tag would end the container and lose the outline after it.
        if (reader.name() != rules.element) {
            reader.skipCurrentElement();
            continue;
        }
        // At depth 0 an element that standsForDocument rejects is read at depth 1 and so can
        // become an item; without such a rule it stays at 0.
        const int at = depth == 0 && rules.standsForDocument && !rules.standsForDocument(reader.attributes())
                           ? 1
                           : depth;
        LarkGid made = 0;
        count += readOutlineElement(reader, work, rules, 0, previous, at, &made);
        if (reader.hasError())
            break;
        if (made != 0)
            previous = made;
    }
    return count;
}

int readContainers(QXmlStreamReader &reader, LarkModel &work, QLatin1String container,
                   const std::function<int(QXmlStreamReader &, LarkModel &)> &readContainer)
{
    int count = 0;
    // atEnd is also true after an error, so an error raised in readContainer ends this loop.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            for (const QXmlStreamEntityDeclaration &entity : reader.entityDeclarations()) {
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) {
                    reader.raiseError(QStringLiteral("External entities are not read."));
                    return count;
                }
            }
        } else if (token == QXmlStreamReader::StartElement && reader.name() == container) {
            count += readContainer(reader, work);
        }
    }
    return count;
}

int readOutlineFile(LarkModel &model, const QString &path,
                    const std::function<int(QXmlStreamReader &, LarkModel &)> &readDocument)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // The check has to precede the parse, since the reader expands entities as it goes.
    if (file.error() != QFileDevice::NoError || !entityExpansionWithinLimit(bytes))
        return -1;
    // The import works on a copy, and model is assigned only after the whole document was read
    // without an error.
    LarkModel work = model;
    QXmlStreamReader reader(bytes);
    const int count = readDocument(reader, work);
    // A readDocument that stops before the end of the document counts as a failure too, even with
    // no error raised.
    if (reader.hasError() || !reader.atEnd())
        return -1;
    model = std::move(work);
    return count;
}
