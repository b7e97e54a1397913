#pragma once

#include <QList>
#include <QString>

// A named description of a sheet of paper, in inches: its size as the sheet is
// named (envelopes give the long side as the width and set `landscape`), the
// orientation it prints in, its margins, a division of the printable area into
// print areas (labels, small cards) and, for envelopes, where the return and
// mailing address blocks go. A plain value: it checks nothing itself; the page
// setup dialog checks what a user types, and values read from the file are
// taken as they stand.
struct PageSetup
{
    QString name;
    double paperWidth = 8.5;
    double paperHeight = 11.0;
    bool landscape = false;
    double marginTop = 0.5;
    double marginBottom = 0.5;
    double marginLeft = 0.5;
    double marginRight = 0.5;
    int pagesAcross = 1;
    int pagesDown = 1;
    double spaceColumns = 0.0;
    double spaceRows = 0.0;
    bool cutSheets = false; // kept and copied; nothing reads it
    bool isEnvelope = false;
    double returnOffLeft = 0.325;
    double returnOffTop = 0.325;
    double mailOffLeft = 2.75;
    double mailOffTop = 1.625;

    friend bool operator==(const PageSetup &, const PageSetup &) = default;
};

// The 23 paper, organiser, envelope and label sizes the program starts with.
QList<PageSetup> builtInPageSetups();

// The page setups of the settings file at path (the array "PageSetups"), or
// the built-in list when the file is missing, unreadable or holds no entries.
// Missing keys take the record's defaults; nothing is range-checked.
QList<PageSetup> readPageSetups(const QString &path);

// Writes the whole list into the array "PageSetups" of the file at path and
// syncs it. Keys of entries beyond the new size stay in the file (reading stops
// at the size). False, with a sentence in *error, when the file could not be
// written; the caller's list is untouched either way.
bool writePageSetups(const QString &path, const QList<PageSetup> &setups, QString *error = nullptr);
