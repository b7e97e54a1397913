#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class EcoBinaryImport;
class LarkDocument;

// Told now and then how far a long step has come, in percent; answering
// false cancels it.
using EcoImportProgress = std::function<bool(int percent)>;

// What an import brought over, for its summary and its log.
struct EcoImportCounts
{
    int folders = 0;
    int items = 0;
    int folderValues = 0;
    int notepads = 0;
    int filters = 0;
    int folderRules = 0;
    int phoneForms = 0;
    int touchUps = 0;
    int namedAlarms = 0;
    int formatRuns = 0;
    QStringList warnings;
};

// What the import command needs of an Ecco file: read it, check its password
// and write it into a new document. The file's own is EcoFileImportSource;
// tests put stand-ins here.
class EcoImportSource
{
public:
    virtual ~EcoImportSource() = default;

    // Reads the whole file. False with errorText() set, and fileLocked() when
    // another program holds it.
    virtual bool parse(const QString &path) = 0;
    virtual QString errorText() const = 0;
    virtual bool fileLocked() const = 0;
    virtual bool hasPassword() const = 0;
    virtual bool canVerifyPassword() const = 0;
    virtual bool checkPassword(const QString &password) const = 0;
    // Fills an emptied new document, all or nothing; false with errorText()
    // set. A progress that answers false ends it as if it had failed.
    virtual bool importInto(LarkDocument *document, const EcoImportProgress &progress) = 0;
    virtual EcoImportCounts counts() const = 0;
};

// An Ecco file, read by EcoBinaryImport and written by EcoImportLoader.
class EcoFileImportSource : public EcoImportSource
{
public:
    EcoFileImportSource();
    ~EcoFileImportSource() override;

    bool parse(const QString &path) override;
    QString errorText() const override;
    bool fileLocked() const override;
    bool hasPassword() const override;
    bool canVerifyPassword() const override;
    bool checkPassword(const QString &password) const override;
    bool importInto(LarkDocument *document, const EcoImportProgress &progress) override;
    EcoImportCounts counts() const override;

    EcoBinaryImport &reader() { return *m_reader; }

private:
    std::unique_ptr<EcoBinaryImport> m_reader;
};
