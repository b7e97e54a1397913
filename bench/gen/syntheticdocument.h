#pragma once

#include <QString>

// Writes large synthetic document files for the benchmarks: a sound outline
// (one preorder chain, parents, siblings and levels that agree), folders of
// every kind, date values in their canonical form with matching slots, text
// formatting, images and lookup links. The same numbers always give the same
// file.
struct SyntheticDocumentSize
{
    int items = 100000;
    int maxDepth = 8;
    int folders = 80;         // the root included
    int valuesPerItem = 4;    // every third value is a date with start and end slots
    int formatRunEvery = 5;   // one run on every n-th item
    int attachmentEvery = 50; // one image on every n-th item
    int linkEvery = 20;       // one lookup link from every n-th item
    // The calendar's document: instead of every third value, one date value on
    // every fifth item (20,000 of 100,000) in the first 12 date folders; every
    // tenth of those recurs (the six kinds in turn) and every fortieth spans
    // several days.
    bool calendar = false;
};

// Creates path (which must not exist) with the program's own schema, then
// fills it in one transaction. error receives SQLite's message on failure.
bool writeSyntheticDocument(const QString &path, const SyntheticDocumentSize &size, QString *error = nullptr);

// The document a benchmark works on: the file LARK_BENCH_DOCUMENT names (one
// written earlier by gen_document, so a profile is not mixed with writing it),
// or else a default-sized synthetic document written once per process into a
// temporary folder. Exits the process when the document cannot be written.
const QString &syntheticDocumentPath();
// The same for the calendar's document (size.calendar on), from the file
// LARK_BENCH_CALENDAR_DOCUMENT names or written once per process.
const QString &syntheticCalendarDocumentPath();
