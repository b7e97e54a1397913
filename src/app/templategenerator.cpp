#include "app/templategenerator.h"

#include "storage/larkdocument.h"
#include "storage/stagedfile.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

namespace {

QString resourcePath(const QString &language)
{
    return QStringLiteral(":/data/templates/%1.txt").arg(language);
}

// Removes SQLite's journal files beside an earlier template: a stale
// write-ahead log would be replayed into the new file.
void removeCompanions(const QString &path)
{
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

// One template: a new document of the language with the lines appended as
// top-level items after its empty first item. All top-level items form one
// sibling chain, so the outline is valid as it stands. The template is built
// under a temporary name and replaces an earlier one only when it is whole, so
// a generator stopped on the way leaves the old template or the new one.
bool writeTemplate(const QString &path, const QString &language, const QStringList &lines)
{
    StagedFile staged(path);
    QString error;
    LarkDocument document;
    if (!staged.begin(&error) || !document.createNew(staged.path(), language, &error)) {
        qCritical("gen-templates: createNewFile failed: %s", qUtf8Printable(QDir::toNativeSeparators(path)));
        if (!error.isEmpty())
            qCritical("gen-templates: %s", qUtf8Printable(error));
        return false;
    }

    // Each line goes in through the document's own insert, which writes the
    // item and its neighbours' links together and checks every write.
    bool written = true;
    LarkGid previous = document.model.firstItemGid;
    for (const QString &line : lines) {
        const LarkGid gid = document.insertItem(previous, LarkDocument::InsertPlace::After, line);
        if (gid == 0) {
            written = false;
            break;
        }
        previous = gid;
    }
    document.close();
    if (written && !document.db.isOpen()) {
        removeCompanions(path);
        written = staged.commit(true, &error);
    }
    if (!written) {
        qCritical("gen-templates: cannot write the items of %s; it was not written",
                  qUtf8Printable(QDir::toNativeSeparators(path)));
        if (!error.isEmpty())
            qCritical("gen-templates: %s", qUtf8Printable(error));
        return false;
    }
    qInfo("gen-templates: wrote %s (%d items)", qUtf8Printable(QDir::toNativeSeparators(path)), int(lines.size()));
    return true;
}

} // namespace

const QStringList &TemplateGenerator::templateLanguages()
{
    static const QStringList languages = {
        QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("pt"), QStringLiteral("uk"), QStringLiteral("he"), QStringLiteral("cn"),
        QStringLiteral("jp"), QStringLiteral("ko")};
    return languages;
}

const QStringList &TemplateGenerator::templateFileNames()
{
    static const QStringList names = {QStringLiteral("Notepad.lkt"), QStringLiteral("ToDo.lkt"),
                                      QStringLiteral("Diary.lkt")};
    return names;
}

int TemplateGenerator::run(const QString &outputFolder, const QString &language)
{
    if (language.isEmpty() || language == QLatin1String("all")) {
        for (const QString &code : templateLanguages()) {
            const int result = writeLanguage(outputFolder, code);
            if (result != 0)
                return result;
        }
        return 0;
    }
    if (templateLanguages().contains(language))
        return writeLanguage(outputFolder, language);
    qCritical("gen-templates: unknown language '%s' (allowed: %s)", qUtf8Printable(language),
              qUtf8Printable(templateLanguages().join(QLatin1Char(' '))));
    return 1;
}

int TemplateGenerator::writeLanguage(const QString &outputFolder, const QString &language)
{
    // The resource is checked before anything is created, so a malformed one leaves
    // the output folder untouched.
    const QList<QStringList> blocks = readTemplateBlocks(language);
    const int expected = int(templateFileNames().size());
    if (blocks.size() != expected) {
        qCritical("gen-templates: :/data/templates/%s.txt missing or malformed (expected %d blocks, got %d)",
                  qUtf8Printable(language), expected, int(blocks.size()));
        return 1;
    }
    const QString folder = outputFolder + QLatin1Char('/') + language;
    if (!QDir().mkpath(folder)) {
        qCritical("gen-templates: cannot create dir: %s", qUtf8Printable(QDir::toNativeSeparators(folder)));
        return 1;
    }
    for (int i = 0; i < expected; ++i) {
        const QString path = folder + QLatin1Char('/') + templateFileNames().at(i);
        if (!writeTemplate(path, language, blocks.at(i)))
            return 1;
    }
    return 0;
}

QList<QStringList> TemplateGenerator::readTemplateBlocks(const QString &language)
{
    QFile file(resourcePath(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseTemplateBlocks(QString::fromUtf8(file.readAll()));
}

QList<QStringList> TemplateGenerator::parseTemplateBlocks(const QString &text)
{
    QList<QStringList> blocks;
    QStringList current;
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (const QString &part : parts) {
        const QString line = part.trimmed();
        if (!line.isEmpty()) {
            current.append(line);
        } else if (!current.isEmpty()) {
            blocks.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        blocks.append(current);
    return blocks;
}
