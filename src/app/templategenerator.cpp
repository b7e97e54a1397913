#include "app/templategenerator.h"

#include "storage/larkdocument.h"
#include "storage/stagedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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
// Logs a failure and hands its text to the caller.
void report(QString *error, const QString &line)
{
    qCritical("%s", qUtf8Printable(line));
    if (error) {
        if (!error->isEmpty())
            error->append(QLatin1Char('\n'));
        error->append(line);
    }
}

bool writeTemplate(const QString &path, const QString &language, const QStringList &lines, QString *reason)
{
    StagedFile staged(path);
    QString error;
    LarkDocument document;
    if (!staged.begin(&error) || !document.createNew(staged.path(), language, &error)) {
        report(reason, QStringLiteral("gen-templates: createNewFile failed: %1").arg(QDir::toNativeSeparators(path)));
        if (!error.isEmpty())
            report(reason, QStringLiteral("gen-templates: %1").arg(error));
        return false;
    }

    // Each line goes in through the document's own insert, which writes the
    // item and its neighbours' links together and checks every write.
    bool written = true;
    LarkGid previous = document.model().firstItemGid;
    for (const QString &line : lines) {
        const LarkGid gid = document.insertItem(previous, LarkDocument::InsertPlace::After, line);
        if (gid == 0) {
            written = false;
            break;
        }
        previous = gid;
    }
    document.close();
    if (written && !document.isOpen()) {
        removeCompanions(path);
        written = staged.commit(true, &error);
    }
    if (!written) {
        report(reason, QStringLiteral("gen-templates: cannot write the items of %1; it was not written")
                           .arg(QDir::toNativeSeparators(path)));
        if (!error.isEmpty())
            report(reason, QStringLiteral("gen-templates: %1").arg(error));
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

int TemplateGenerator::writeLanguage(const QString &outputFolder, const QString &language, QString *error)
{
    // The resource is checked before anything is created, so a malformed one leaves
    // the output folder untouched.
    const QList<QStringList> blocks = readTemplateBlocks(language);
    const int expected = int(templateFileNames().size());
    if (blocks.size() != expected) {
        report(error, QStringLiteral("gen-templates: :/data/templates/%1.txt missing or malformed (expected %2 "
                                     "blocks, got %3)")
                          .arg(language)
                          .arg(expected)
                          .arg(blocks.size()));
        return 1;
    }
    const QString folder = outputFolder + QLatin1Char('/') + language;
    if (!QDir().mkpath(folder)) {
        report(error, QStringLiteral("gen-templates: cannot create dir: %1").arg(QDir::toNativeSeparators(folder)));
        return 1;
    }
    for (int i = 0; i < expected; ++i) {
        const QString path = folder + QLatin1Char('/') + templateFileNames().at(i);
        if (!writeTemplate(path, language, blocks.at(i), error))
            return 1;
    }
    return 0;
}

bool TemplateGenerator::writeStarterTemplates(const QString &base, const QString &language, QString *error)
{
    const QString code = templateLanguages().contains(language) ? language : QStringLiteral("en");
    QString why;
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!QDir().mkpath(base))
        return fail(QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(base)));
    // Built beside their place, on the same file system, so that putting them
    // there is a rename of each file.
    QTemporaryDir staging(base + QStringLiteral("/.starter-XXXXXX"));
    if (!staging.isValid())
        return fail(QStringLiteral("cannot create a working folder in %1: %2")
                        .arg(QDir::toNativeSeparators(base), staging.errorString()));
    if (writeLanguage(staging.path(), code, &why) != 0)
        return fail(why);

    const QString target = base + QLatin1Char('/') + code;
    const bool targetExisted = QFileInfo(target).isDir();
    if (!QDir().mkpath(target))
        return fail(QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(target)));
    QStringList moved;
    for (const QString &name : templateFileNames()) {
        const QString from = staging.path() + QLatin1Char('/') + code + QLatin1Char('/') + name;
        const QString to = target + QLatin1Char('/') + name;
        // Whatever lies at a name already is the user's and stays.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink() || !QFile::rename(from, to)) {
            for (const QString &done : std::as_const(moved))
                QFile::remove(done);
            if (!targetExisted)
                QDir().rmdir(target);
            return fail(QStringLiteral("cannot put %1 in place").arg(QDir::toNativeSeparators(to)));
        }
        moved.append(to);
    }
    return true;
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
