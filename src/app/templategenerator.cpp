#include "app/templategenerator.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

namespace {

QString resourcePath(const QString &language)
{
    return QStringLiteral(":/data/templates/%1.txt").arg(language);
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
    // Each template is a freshly created document of the language (schema, default
    // folders, notepads, the empty first item) with the block's lines appended. This
    // build cannot create documents yet, so it says so before touching the output
    // folder rather than leave half-made templates behind.
    qCritical("gen-templates: cannot create template documents in this build; nothing was written for '%s' in %s",
              qUtf8Printable(language), qUtf8Printable(QDir::toNativeSeparators(outputFolder)));
    return 1;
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
