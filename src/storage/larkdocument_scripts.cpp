#include "storage/larkdocument.h"

#include "scripting/scriptdocument.h"
#include "scripting/scripteditfailure.h"
#include "scripting/scripthost.h"
#include "storage/larkdocumentaccess.h"
#include "storage/larkedit.h"

#include <memory>
#include <utility>

// The document as its script engine sees it: one LarkEdit per run of the
// engine, opened at the run's first change and closed when the run ends.
// Folders and rules are part of its undo step, since a script may change
// either and an undo that left them would disagree with the file.

namespace {

class DocumentScriptEdits final : public ScriptDocument
{
public:
    explicit DocumentScriptEdits(LarkDocument &document)
        : m_document(document)
    {
    }

    LarkEdit *openScriptEdit(QString *error) override
    {
        if (!m_document.isOpen() || m_document.isReadOnly()) {
            if (error)
                *error = LarkDocument::tr("The document is not open for changes.");
            return nullptr;
        }
        m_edit = std::make_unique<LarkEdit>(m_document, LarkEdit::UndoableWithFolders);
        if (!m_edit->isOk()) {
            if (error)
                *error = m_edit->errorText();
            m_edit.reset();
            return nullptr;
        }
        // A run makes many small changes; its rows go to the file together
        // when it ends well.
        m_edit->writeAtCommit();
        return m_edit.get();
    }

    bool closeScriptEdit(bool keep, QString *error) override
    {
        const std::unique_ptr<LarkEdit> edit = std::move(m_edit);
        if (!edit)
            return true;
        const bool refused = !edit->isOk() && !edit->isCommitted();
        if (!keep && !refused) {
            edit->fail();
            return true;
        }
        if (!refused && edit->commit())
            return true;
        // The file's own reason goes to the script log, where the user reads
        // the rule's error.
        if (error)
            *error = scriptSaveFailedText();
        const QString reason = edit->fileErrorText();
        if (!reason.isEmpty())
            ScriptHost::log(LarkDocument::tr("The file refused the changes of a script: %1").arg(reason));
        return false;
    }

    QString fileVariable(const QString &name) override
    {
        if (!m_document.isOpen())
            return QString();
        return LarkDocumentAccess::db(m_document).getMetadata(LarkEdit::fileVariableKey(name));
    }

private:
    LarkDocument &m_document;
    std::unique_ptr<LarkEdit> m_edit;
};

} // namespace

std::unique_ptr<ScriptDocument> LarkDocument::makeScriptDocument()
{
    return std::make_unique<DocumentScriptEdits>(*this);
}
