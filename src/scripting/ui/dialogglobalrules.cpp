#include "scripting/ui/dialogglobalrules.h"


#include "scripting/ui/rulelisteditor.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialoggeometry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSize>
#include <QVBoxLayout>

namespace {

QString settingsFile(const QString &folder)
{
    return folder + QStringLiteral("/larkspan.ini");
}

} // namespace

DialogGlobalRules::DialogGlobalRules(LarkFileWindow *fileWindow, const QString &settingsFolder, QWidget *parent)
    : QDialog(parent)
    , m_fileWindow(fileWindow)
    , m_settingsFolder(settingsFolder)
{
    setWindowTitle(tr("Script Workspace"));
    setMinimumSize(500, 400);
    restoreDialogGeometry(this, settingsFile(m_settingsFolder), QStringLiteral("ScriptWorkspace"), QSize(-1, -1));

    auto *layout = new QVBoxLayout(this);
    m_editor = new RuleListEditor(fileWindow, 0);
    layout->addWidget(m_editor);
    if (LarkDocument *document = fileWindow ? fileWindow->document() : nullptr)
        m_editor->setRules(document->model().globalRules);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(tr("&OK"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DialogGlobalRules::~DialogGlobalRules() = default;

QList<LarkRule> DialogGlobalRules::rules()
{
    return m_editor->rules();
}

void DialogGlobalRules::storeGeometry()
{
    saveDialogGeometry(this, settingsFile(m_settingsFolder), QStringLiteral("ScriptWorkspace"));
}

void DialogGlobalRules::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool DialogGlobalRules::storeRules(LarkDocument &document, QList<LarkRule> rules)
{
    // One edit with folders and rules in its snapshot: all rows or none, and
    // Undo brings the previous rules back. The edit announces the change.
    LarkEdit edit(document, LarkEdit::UndoableWithFolders);
    return edit.setGlobalRules(rules) && edit.commit();
}

QString DialogGlobalRules::storeFailedText()
{
    return tr("Could not save the global rules. The previous rules were kept.");
}
