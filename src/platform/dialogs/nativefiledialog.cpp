#include "platform/dialogs/nativefiledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QMimeDatabase>
#include <QGroupBox>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

FileDialogRunner &dialogRunner()
{
    static FileDialogRunner runner;
    return runner;
}

// Icons and type names from the file name alone. The toolkit's own provider
// reads the first bytes of every file it lists to tell its type; opening and
// closing an open document's file (or its shared memory) that way makes the
// system drop the locks SQLite holds on it for this program, after which
// another program may take the file as unused and delete its write-ahead log.
class NameOnlyIconProvider : public QAbstractFileIconProvider
{
public:
    QIcon icon(IconType type) const override { return m_icons.icon(type); }
    QIcon icon(const QFileInfo &info) const override
    {
        return m_icons.icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir() || info.isRoot())
            return QAbstractFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }

private:
    QFileIconProvider m_icons;
};

QAbstractFileIconProvider *nameOnlyIconProvider()
{
    static NameOnlyIconProvider provider;
    return &provider;
}

// The toolkit's dialog reads "*.*" literally (only names with a dot), where the
// desktop dialogs take it for every file; "*" says what the file type means.
QString toolkitPattern(const QString &pattern)
{
    QStringList globs = pattern.split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts);
    for (QString &glob : globs)
        if (glob == QLatin1String("*.*"))
            glob = QStringLiteral("*");
    return globs.join(QLatin1Char(' '));
}

// The dialog as both kinds start: the toolkit's own widgets, the file types and the
// start folder.
void prepareDialog(QFileDialog &dialog, const QString &filter, const QString &startFolder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QList<DialogFileType> types = parseDialogFilter(filter);
    if (!types.isEmpty()) {
        QStringList filters;
        for (const DialogFileType &type : types)
            filters.append(QStringLiteral("%1 (%2)").arg(type.name, toolkitPattern(type.pattern)));
        dialog.setNameFilters(filters);
    }
    setNativeDialogFolder(&dialog, startFolder);
}

// Puts a control of the caller's below the dialog's own, across its whole width.
void addDialogControl(QFileDialog &dialog, QWidget *control)
{
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(control, grid->rowCount(), 0, 1, -1);
    else if (dialog.layout())
        dialog.layout()->addWidget(control);
}

} // namespace

QList<DialogFileType> parseDialogFilter(const QString &filter)
{
    QList<DialogFileType> types;
    const QStringList parts = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const qsizetype open = part.indexOf(QLatin1Char('('));
        const qsizetype close = part.lastIndexOf(QLatin1Char(')'));
        DialogFileType type;
        type.name = (open <= 0 ? part : part.left(open)).trimmed();
        if (open < 0 || close <= open)
            type.pattern = QStringLiteral("*.*");
        else
            type.pattern = part.mid(open + 1, close - open - 1).trimmed();
        if (type.pattern == QLatin1String("*"))
            type.pattern = QStringLiteral("*.*");
        types.append(type);
    }
    return types;
}

NativeFileDialogResult showNativeOpenDialog(QWidget *parent, const QString &title, const QString &startFolder,
                                            const QString &filter, const QString &checkBoxLabel)
{
    NativeFileDialogResult result;
    QFileDialog dialog(parent, title);
    prepareDialog(dialog, filter, startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);

    QCheckBox *check = nullptr;
    if (!checkBoxLabel.isEmpty()) {
        check = new QCheckBox(checkBoxLabel, &dialog);
        check->setObjectName(QStringLiteral("DialogCheckButton"));
        check->setProperty("controlId", kDialogCheckControlId);
        check->setChecked(false);
        addDialogControl(dialog, check);
    }

    if (runFileDialog(dialog) != QDialog::Accepted)
        return result;
    result.accepted = true;
    result.path = nativeDialogResultPath(&dialog);
    if (check)
        result.checkBoxState = check->isChecked();
    return result;
}

NativeFileDialogResult showNativeSaveDialog(QWidget *parent, const QString &title, const QString &startFolder,
                                            const QString &filter, const QString &defaultExtension,
                                            const QString &groupLabel, const QList<DialogControlItem> &items,
                                            int selectedId)
{
    NativeFileDialogResult result;
    QFileDialog dialog(parent, title);
    prepareDialog(dialog, filter, startFolder);
    // A start path naming a file in an existing folder opens there with that
    // name proposed.
    const QFileInfo start(startFolder);
    if (!startFolder.isEmpty() && !start.isDir() && start.absoluteDir().exists()) {
        setNativeDialogFolder(&dialog, start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultExtension);

    QComboBox *combo = nullptr;
    if (!groupLabel.isEmpty() || !items.isEmpty()) {
        auto *group = new QGroupBox(groupLabel, &dialog);
        group->setObjectName(QStringLiteral("DialogControlGroup"));
        group->setProperty("controlId", kDialogGroupControlId);
        auto *layout = new QVBoxLayout(group);
        combo = new QComboBox(group);
        combo->setObjectName(QStringLiteral("DialogComboBox"));
        combo->setProperty("controlId", kDialogComboControlId);
        for (const DialogControlItem &item : items)
            combo->addItem(item.label, item.id);
        combo->setCurrentIndex(combo->findData(selectedId));
        layout->addWidget(combo);
        addDialogControl(dialog, group);
    }

    if (runFileDialog(dialog) != QDialog::Accepted)
        return result;
    result.accepted = true;
    result.path = nativeDialogResultPath(&dialog);
    if (combo && combo->currentIndex() >= 0)
        result.selectedControlItem = combo->currentData().toInt();
    return result;
}

QString chooseOpenFileName(QWidget *parent, const QString &caption, const QString &startFolder,
                           const QString &filter)
{
    const NativeFileDialogResult result = showNativeOpenDialog(parent, caption, startFolder, filter, QString());
    return result.accepted ? result.path : QString();
}

QString chooseSaveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                           const QString &filter)
{
    // The toolkit's plain save dialog: a start path naming a file preselects it.
    QFileDialog dialog(parent, caption, startPath, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (runFileDialog(dialog) != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void setNativeDialogFolder(QFileDialog *dialog, const QString &folder)
{
    if (!dialog || folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    dialog->setDirectory(QDir::fromNativeSeparators(folder));
}

QString nativeDialogResultPath(const QFileDialog *dialog)
{
    if (!dialog)
        return QString();
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return QString();
    return QDir::toNativeSeparators(files.first());
}

void setFileDialogRunner(FileDialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

int runFileDialog(QFileDialog &dialog)
{
    dialog.setIconProvider(nameOnlyIconProvider());
    if (const FileDialogRunner &runner = dialogRunner())
        return runner(dialog);
    return dialog.exec();
}
