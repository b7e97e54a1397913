#pragma once

#include "model/larkgid.h"

#include <QLatin1String>
#include <QString>

#include <functional>

class LarkModel;
class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;

// What OPML and mind-map files have in common: the outline as nested
// elements carrying each item's text, and nothing else.

// The text with every character XML 1.0 cannot hold (C0 controls other than
// tab, line feed and carriage return, U+FFFE, U+FFFF, unpaired surrogates)
// replaced by U+FFFD. The XML writer would drop them and leave a file its own
// reader refuses.
QString xmlSafeText(const QString &text);

// Writes the model's outline as XML to path: begin opens the document and its
// outer elements, item writes the start tag and attributes of one item's
// element (its end tag and its children follow), end closes what begin opened.
// The top-level items are those along the first item's sibling chain; each
// item's children follow its first child's sibling chain. A damaged chain ends
// the walk instead of looping. The bytes reach path only when the writer had
// no error, and through a temporary file, so a failed export leaves an
// earlier file as it was. False on any failure.
struct OutlineXmlWriter
{
    std::function<void(QXmlStreamWriter &)> begin;
    std::function<void(QXmlStreamWriter &, LarkGid, const QString &text)> item;
    std::function<void(QXmlStreamWriter &)> end;
};
bool writeOutlineXml(const LarkModel &model, const QString &path, const OutlineXmlWriter &format, const char *tag);

// The deepest nesting of items an outline file may hold.
inline constexpr int kMaxImportDepth = 128;

// How one format's item elements read.
struct OutlineElementRules
{
    QLatin1String element;  // the name of an item element
    QLatin1String text;     // the attribute with the item's text
    QLatin1String fallback; // read when text is missing or empty
    bool emptyMakesItem;    // an element without text still becomes an item
    // For containers read at depth 0: whether an element there only stands for
    // the document (and makes no item) or is an item of its own, read one level
    // deeper. Unset: every element at depth 0 stands for the document.
    bool (*standsForDocument)(const QXmlStreamAttributes &) = nullptr;
};

// Reads the item element the reader stands on and everything in it into the
// working model. The element at depth 0 stands for the document and makes no
// item; deeper ones make an item with their text, placed after previous (an
// item made by an earlier element at this level), else as the first child of
// enclosing, else after the last top-level item. An element that makes no
// item hands its children on to enclosing. Other elements inside are skipped
// with their content. Deeper than kMaxImportDepth, or when an item cannot be
// placed, it raises a reader error. created gets the item made (0 for none);
// returns the number of items made for the element and its descendants.
int readOutlineElement(QXmlStreamReader &reader, LarkModel &work, const OutlineElementRules &rules,
                       LarkGid enclosing, LarkGid previous, int depth, LarkGid *created);

// Reads the item elements of the container element the reader stands in (an
// OPML body, a map), each at depth, up to the container's end tag; other
// elements are skipped with their content. Each item made at this level
// follows the one made before.
int readOutlineElements(QXmlStreamReader &reader, LarkModel &work, const OutlineElementRules &rules, int depth);

// Walks the reader to the end of the document, calling readContainer at each
// start tag named container; returns the sum of its counts. A document type
// declaring an external entity is refused with a reader error: such a file
// is never read for the entity's sake.
int readContainers(QXmlStreamReader &reader, LarkModel &work, QLatin1String container,
                   const std::function<int(QXmlStreamReader &, LarkModel &)> &readContainer);

// The most characters that the entity references of one document may expand
// to, all references together. Each entity alone is held to the XML reader's
// own limit, but a small file that repeats one entity many times would still
// make items of many megabytes.
inline constexpr qint64 kMaxEntityExpansion = qint64(1) << 20;

// Whether the entities that the document's type declaration defines expand,
// summed over every reference in the document, to at most
// kMaxEntityExpansion characters. A reference whose entity cannot be told
// counts as the largest entity declared; an entity that refers to itself,
// directly or not, never passes. A document that declares no entity passes.
bool entityExpansionWithinLimit(const QString &xml);
bool entityExpansionWithinLimit(const QByteArray &xml);

// Reads the outline file at path into a working copy of model with
// readDocument, which walks the reader to the end and returns the number of
// items it made. Only when the whole file read without a reader error does the
// copy replace model; otherwise model stays as it was and -1 comes back, as
// it does for a file that cannot be opened. Entities are expanded only within
// the reader's limit and entityExpansionWithinLimit, and a reference to one the reader cannot resolve (an
// external entity) is an error, never a file read.
int readOutlineFile(LarkModel &model, const QString &path,
                    const std::function<int(QXmlStreamReader &, LarkModel &)> &readDocument);
