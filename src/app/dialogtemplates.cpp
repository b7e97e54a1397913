/*
 * Lists the template files of one folder and runs four actions on them. The constructor settles
 * the folder, fills it with starter templates if it holds none, builds the widgets and ends with
 * refreshList, which stores each file's full path in its row. The actions get that path back
 * through selectedTemplate and check whether another holder or an open window stands in the way
 * before they replace or delete a file. Copying goes through a staged file, whereas saving the
 * current document asks the document itself to write the copy.
 */
#include "app/dialogtemplates.h"
#include "app/namedbutton.h"

#include "app/desktopservices.h"
#include "app/mainwindow.h"
#include "app/templategenerator.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/templatesfolder.h"
#include "storage/larkdocument.h"
#include "storage/stagedfile.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/dialogmessage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The first pattern of each filter matches the suffix its caller hands to withDefaultSuffix: lkb
// for a new document, lkt for a template.
const QString kNewFilter = QStringLiteral("Larkspan Database(*.lkb);;All Files (*)");
const QString kTemplateFilter = QStringLiteral("Larkspan Template (*.lkt);;Larkspan (*.lkb);;All Files (*)");

// A name typed without an extension gets the file type's, so the new file is
// one the program lists and opens again; when the name so made is taken, the
// user is asked before it is replaced. False: leave it.
bool withDefaultSuffix(QWidget *parent, QString *path, const QString &suffix)
{
    // Only a name without a suffix is changed: "Plan" with "lkb" becomes "Plan.lkb", while
    // "Plan.v2" counts as having the suffix "v2" and stays as typed.
    if (!QFileInfo(*path).suffix().isEmpty())
        return true;
    *path += QLatin1Char('.') + suffix;
    // The name has changed since the user chose it, so a file already there has not been confirmed
    // by anyone yet.
    return !QFileInfo::exists(*path)
           || DialogMessage::question(parent, DialogTemplates::tr("Templates"),
                                      DialogTemplates::tr("%1 already exists.\nDo you want to replace it?")
                                          .arg(QDir::toNativeSeparators(QFileInfo(*path).fileName())))
                  == DialogMessage::Yes;
}

// Copies a template onto target through a temporary beside it, so that target
// holds its old content or the whole template, never part of one. The copy is
// the user's own document: writable whatever marks the template carried.
bool copyTemplateTo(const QString &templatePath, const QString &target, QString *error)
{
    StagedFile staged(target);
    if (!staged.begin(error))
        return false;
    QFile source(templatePath);
    // QFile::copy does not overwrite, so it relies on the staged path being a name that is still
    // free.
    if (!source.copy(staged.path())) {
        *error = source.errorString();
        return false;
    }
    // Done on the staged file, before the commit, so that the target never appears under its final
    // name with the template's read-only permissions.
    if (!QFile::setPermissions(staged.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                  | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther)) {
        *error = QStringLiteral("cannot make the copy writable");
        return false;
    }
    // The old companions go only after the commit has succeeded. Removed earlier, they would be
    // lost to the old content, which stays in place when the commit fails.
    if (!staged.commit(true, error))
        return false;
    // Nothing has the target open, so a journal beside it belongs to the content
    // just replaced and must not be replayed onto the copy.
    removeDatabaseCompanions(target);
    return true;
}

} // namespace

DialogTemplates::DialogTemplates(MainWindow *mainWindow, QWidget *parent)
    : QDialog(parent ? parent : mainWindow)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("DialogTemplates"));
    setWindowTitle(tr("Templates"));
    resize(520, 400);

    // Without a main window the English templates are used; the actions below test m_mainWindow
    // for the same reason.
    const QString language = m_mainWindow ? m_mainWindow->languageCode() : QStringLiteral("en");
    const QString base = templatesBaseFolder();
    m_folder = chooseTemplatesFolder(base, language);
    // Nothing to choose from yet: the starter templates of the language go
    // where the dialog looks, so every user has them to begin with.
    QString starterError;
    if (!folderHoldsTemplates(m_folder)) {
        // The folder is chosen a second time because the files just written can change which
        // folder suits the language. On failure the first choice stands and the error is kept for
        // the notice below.
        if (TemplateGenerator::writeStarterTemplates(base, language, &starterError))
            m_folder = chooseTemplatesFolder(base, language);
        else
            qWarning("[templates] cannot write the starter templates into %s: %s",
                     qUtf8Printable(QDir::toNativeSeparators(base)), qUtf8Printable(starterError));
    }
    // The list, the link and the suggested save path all use this folder, so it is created even
    // when no starter template could be written.
    QDir().mkpath(m_folder);

    auto *layout = new QVBoxLayout(this);
    m_location = new QLabel(this);
    m_location->setObjectName(QStringLiteral("templatesLocation"));
    m_location->setWordWrap(true);
    m_location->setTextFormat(Qt::RichText);
    // The path appears twice in different forms: percent-encoded as the link's target, and escaped
    // as visible text, so that a "&" or "<" in a folder name is not read as markup. Both go into a
    // single arg call, since a second one would also search the inserted link, where percent
    // escapes can look like place markers.
    m_location->setText(tr("Templates are stored in: <a href=\"%1\">%2</a>")
                            .arg(QUrl::fromLocalFile(m_folder).toString(QUrl::FullyEncoded),
                                 DialogMessage::escaped(QDir::toNativeSeparators(m_folder))));
    connect(m_location, &QLabel::linkActivated, this, [](const QString &link) { openExternalUrl(QUrl(link)); });
    layout->addWidget(m_location);
    if (!starterError.isEmpty()) {
        auto *notice = new QLabel(this);
        notice->setObjectName(QStringLiteral("templatesNotice"));
        notice->setWordWrap(true);
        // The error text may quote a path, so it is shown literally and not as markup.
        notice->setTextFormat(Qt::PlainText);
        notice->setStyleSheet(QStringLiteral("color: #b00000"));
        notice->setText(tr("The starter templates could not be written here; the folder was left as it was.\n%1")
                            .arg(starterError));
        layout->addWidget(notice);
    }

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("templatesList"));
    m_list->setAlternatingRowColors(true);
    m_list->setIconSize(QSize(24, 24));
    layout->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    m_new = namedButton(QStringLiteral("btnNewFromTemplate"), tr("&New From Template"), this);
    m_new->setToolTip(tr("Copy selected template to a new file and open it"));
    m_open = namedButton(QStringLiteral("btnOpenTemplate"), tr("&Open Template"), this);
    m_open->setToolTip(tr("Open the template file directly for editing"));
    m_saveCurrent = namedButton(QStringLiteral("btnSaveCurrentAsTemplate"), tr("&Save Current As Template"), this);
    m_saveCurrent->setToolTip(tr("Save the current file as a template"));
    m_delete = namedButton(QStringLiteral("btnDeleteTemplate"), tr("&Delete"), this);
    QPushButton *cancel = namedButton(QStringLiteral("btnCancel"), tr("&Cancel"), this);
    buttons->addWidget(m_new);
    buttons->addWidget(m_open);
    buttons->addWidget(m_saveCurrent);
    buttons->addStretch();
    buttons->addWidget(m_delete);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Evaluated once, when the dialog is built; saveCurrentAsTemplate looks the active window up
    // again at the click.
    m_saveCurrent->setEnabled(m_mainWindow && m_mainWindow->activeFileWindow());
    connect(m_new, &QPushButton::clicked, this, &DialogTemplates::newFromTemplate);
    connect(m_open, &QPushButton::clicked, this, &DialogTemplates::openTemplate);
    connect(m_saveCurrent, &QPushButton::clicked, this, &DialogTemplates::saveCurrentAsTemplate);
    connect(m_delete, &QPushButton::clicked, this, &DialogTemplates::deleteTemplate);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Goes through the button and not straight to newFromTemplate, so a disabled button also stops
    // the double-click. The placeholder row has no path and is passed over.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item && !item->data(Qt::UserRole).toString().isEmpty())
            m_new->click();
    });

    refreshList();
}

void DialogTemplates::refreshList()
{
    m_list->clear();
    // Name filters ignore case unless told otherwise, so "PLAN.LKB" is listed too. Subfolders are
    // not searched.
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("*.lkb"), QStringLiteral("*.lkt")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        auto *item = new QListWidgetItem(file.fileName(), m_list);
        // The row shows only the file name; this absolute path is what the actions work with.
        item->setData(Qt::UserRole, file.absoluteFilePath());
        // The size is an integer division that rounds down: 1535 bytes show as 1 KB, and 1000
        // bytes as 0 KB.
        item->setToolTip(tr("%1\nSize: %2 KB\nModified: %3")
                             .arg(QDir::toNativeSeparators(file.absoluteFilePath()))
                             .arg(file.size() / 1024)
                             .arg(file.lastModified().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))));
    }
    const bool any = !files.isEmpty();
    if (!any) {
        auto *empty = new QListWidgetItem(tr("(No templates found — copy .lkb files here)"), m_list);
        // Without the selectable flag the row cannot be picked, and as it carries no path,
        // selectedTemplate would return an empty string for it anyway.
        empty->setFlags(Qt::ItemIsEnabled);
        empty->setForeground(Qt::gray);
    } else {
        // Puts a template under the buttons at once. After a save or a delete the selection
        // therefore returns to the first row.
        m_list->setCurrentRow(0);
    }
    m_new->setEnabled(any);
    m_open->setEnabled(any);
    m_delete->setEnabled(any);
}

QString DialogTemplates::selectedTemplate() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // Empty both when no row is current and when the row has no path; callers treat the two alike
    // and do nothing.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void DialogTemplates::openTemplate()
{
    const QString path = selectedTemplate();
    if (path.isEmpty())
        return;
    // The path was copied out beforehand, and the dialog is dismissed first, so the document opens
    // with it out of the way.
    accept();
    if (m_mainWindow)
        m_mainWindow->openFile(path);
}

void DialogTemplates::newFromTemplate()
{
    const QString templatePath = selectedTemplate();
    if (templatePath.isEmpty())
        return;
    // A start folder that does not exist would be taken for a file name to save as.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    QString target = chooseSaveFileName(this, tr("Create New File From Template"), start, kNewFilter);
    // A cancelled file dialog gives an empty target, which must be caught first: withDefaultSuffix
    // would turn it into the name ".lkb".
    if (target.isEmpty() || !withDefaultSuffix(this, &target, QStringLiteral("lkb")))
        return;
    // A document open in a window is never replaced under it, and a template open for
    // editing may hold changes its file does not have yet.
    const QString held = LarkDocument::heldElsewhereText(target);
    // A non-empty text is both the sign that the file is held and the message for the user.
    if (!held.isEmpty()) {
        DialogMessage::warning(this, tr("Create New File From Template"), DialogMessage::escaped(held));
        return;
    }
    if (LarkDocument::isDatabaseOpen(target) || LarkDocument::isDatabaseOpen(templatePath)) {
        if (m_mainWindow)
            m_mainWindow->showStatusMessage(tr("File is already open at that path"), 3000);
        return;
    }
    QString error;
    // The comparison comes first, so that choosing the template itself as the target ends here and
    // no staged copy of it is begun.
    if (isSameFilePath(target, templatePath) || !copyTemplateTo(templatePath, target, &error)) {
        qWarning("[templates] cannot copy %s to %s: %s", qUtf8Printable(QDir::toNativeSeparators(templatePath)),
                 qUtf8Printable(QDir::toNativeSeparators(target)), qUtf8Printable(error));
        DialogMessage::critical(this, tr("Error"), tr("Failed to copy template."));
        return;
    }
    // Reached only after a complete copy. Every refusal above returns with the dialog still open,
    // so the user can try another name.
    accept();
    if (m_mainWindow)
        m_mainWindow->openFile(target);
}

void DialogTemplates::saveCurrentAsTemplate()
{
    LarkFileWindow *window = m_mainWindow ? m_mainWindow->activeFileWindow() : nullptr;
    if (!window || !window->document())
        return;
    // completeBaseName drops only the last suffix, so "Plan.v2.lkb" suggests "Plan.v2.lkt" in the
    // listed folder.
    const QString suggested = m_folder + QLatin1Char('/') + QFileInfo(window->filePath()).completeBaseName()
                            + QStringLiteral(".lkt");
    QString target = chooseSaveFileName(this, tr("Save As Template"), suggested, kTemplateFilter);
    if (target.isEmpty() || !withDefaultSuffix(this, &target, QStringLiteral("lkt")))
        return;
    const QString held = LarkDocument::heldElsewhereText(target);
    if (!held.isEmpty()) {
        DialogMessage::warning(this, tr("Save As Template"), DialogMessage::escaped(held));
        return;
    }
    // The copy comes from the live connection, so it holds the latest edits.
    QString error;
    if (!window->document()->copyDatabaseTo(target, &error)) {
        qWarning("[templates] cannot save a template to %s: %s", qUtf8Printable(QDir::toNativeSeparators(target)),
                 qUtf8Printable(error));
        DialogMessage::critical(this, tr("Error"), tr("Failed to save template."));
        return;
    }
    // Reads the folder again, so a template saved into some other folder does not show up in the
    // list. The dialog stays open after a save.
    refreshList();
    if (m_mainWindow)
        m_mainWindow->showStatusMessage(tr("Template saved: %1").arg(QFileInfo(target).fileName()), 3000);
}

void DialogTemplates::deleteTemplate()
{
    const QString path = selectedTemplate();
    if (path.isEmpty())
        return;
    // Both checks come before the question, so the user is not asked to confirm a deletion that
    // would then be refused.
    const QString held = LarkDocument::heldElsewhereText(path);
    if (!held.isEmpty()) {
        DialogMessage::warning(this, tr("Delete Template"), DialogMessage::escaped(held));
        return;
    }
    if (LarkDocument::isDatabaseOpen(path)) {
        if (m_mainWindow)
            m_mainWindow->showStatusMessage(tr("File is already open at that path"), 3000);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    if (DialogMessage::question(this, tr("Delete Template"),
                                tr("Delete template \"%1\"?").arg(DialogMessage::escaped(name)))
        != DialogMessage::Yes)
        return;
    // The list is rebuilt from the disk and not by taking out the row, so a file that could not be
    // removed is still shown.
    removeDatabaseFiles(path);
    refreshList();
}
