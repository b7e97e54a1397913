/*
 * Puts one EcoBinaryImport behind the import source interface. The reader lives as long as the
 * object and carries the state between calls: parse() fills it, the password and error questions
 * are passed on to it, and importInto() hands it to the loader. So parse() has to come before the
 * rest.
 */
#include "interchange/ecco/load/ecoimportsource.h"

#include "interchange/ecco/ecobinaryimport.h"
#include "interchange/ecco/load/ecoimportloader.h"

EcoFileImportSource::EcoFileImportSource() : m_reader(std::make_unique<EcoBinaryImport>()) {}

// Defined here because unique_ptr needs the complete EcoBinaryImport to delete it, and the header
// only declares the name.
EcoFileImportSource::~EcoFileImportSource() = default;

bool EcoFileImportSource::parse(const QString &path)
{
    return m_reader->parse(path);
}

QString EcoFileImportSource::errorText() const
{
    return m_reader->errorText();
}

bool EcoFileImportSource::fileLocked() const
{
    return m_reader->fileLocked();
}

bool EcoFileImportSource::hasPassword() const
{
    return m_reader->hasPassword();
}

bool EcoFileImportSource::canVerifyPassword() const
{
    return m_reader->canVerifyPassword();
}

bool EcoFileImportSource::checkPassword(const QString &password) const
{
    return m_reader->checkPassword(password);
}

bool EcoFileImportSource::importInto(LarkDocument *document, const EcoImportProgress &progress)
{
    return EcoImportLoader::importInto(*m_reader, document, QDateTime(), progress);
}

EcoImportCounts EcoFileImportSource::counts() const
{
    EcoImportCounts counts;
    counts.folders = int(m_reader->ecoFolders().size());
    counts.items = int(m_reader->ecoItems().size());
    // This and formatRuns come from counters; the other numbers are sizes of the reader's lists,
    // and so count what was read.
    counts.folderValues = m_reader->importedValueCount();
    counts.notepads = int(m_reader->ecoNotepads().size());
    counts.filters = int(m_reader->ecoFilters().size());
    counts.folderRules = int(m_reader->ecoFolderRules().size());
    counts.phoneForms = int(m_reader->ecoPhoneForms().size());
    counts.touchUps = int(m_reader->ecoTouchUps().size());
    counts.namedAlarms = int(m_reader->ecoNamedAlarms().size());
    counts.formatRuns = m_reader->importedFormatRunCount();
    counts.warnings = m_reader->warnings();
    return counts;
}
