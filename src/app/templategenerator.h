#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Builds the starter templates ("Notepad.lkt", "ToDo.lkt", "Diary.lkt" in a folder
// per language) from the per-language text resources ":/data/templates/<code>.txt".
// Runs without a window and reports through the log; results are 0 (success) or 1.
//
// A resource holds one block of lines per template, blocks separated by one or more
// empty lines; every line is trimmed and becomes one top-level item.
class TemplateGenerator
{
public:
    // The language codes in generation order, and the output names in block order.
    static const QStringList &templateLanguages();
    static const QStringList &templateFileNames();

    // All languages when `language` is empty or "all", else the one named.
    static int run(const QString &outputFolder, const QString &language);
    // `error`, when given, receives the reason of a failure as the log states it.
    static int writeLanguage(const QString &outputFolder, const QString &language, QString *error = nullptr);
    // The starter templates of the language (English for a code without
    // templates) into base/<code>, all of them or none: they are built in a
    // folder of their own under base and moved in once every one is whole, and a
    // failure leaves base/<code> as it was. Returns false with the reason.
    static bool writeStarterTemplates(const QString &base, const QString &language, QString *error);

    // The blocks of a language's resource; empty when the resource cannot be opened.
    static QList<QStringList> readTemplateBlocks(const QString &language);
    // The same split for a text already read.
    static QList<QStringList> parseTemplateBlocks(const QString &text);
};
