/*
 * Lets the user edit the backup settings of the document in one file window. Construction builds
 * both tabs and then runs loadValues, which fills the widgets from the document's metadata or from
 * defaults. OK emits accepted, which runs save, and that writes both settings in one call; Cancel
 * leaves the metadata as it was. The two windows are held as guarded pointers and tested before
 * use, since either may be destroyed while the dialog is open.
 */
#include "app/dialogfileproperties.h"

#include "app/mainwindow.h"
#include "platform/dialogs/nativefiledialog.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace {

// Settings are found again in a document by these names, so changing one would cut this dialog off
// from values already stored.
const QString kKeepKey = QStringLiteral("BackupKeepCount");
const QString kPathKey = QStringLiteral("BackupPath");
// A stored count of 40 is shown as 15, and OK then writes 15 back.
constexpr int kMaxKeep = 15;

QPushButton *fixedButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(72, 24);
    return button;
}

} // namespace

DialogFileProperties::DialogFileProperties(MainWindow *mainWindow, LarkFileWindow *fileWindow, QWidget *parent)
    : QDialog(parent)
    , m_mainWindow(mainWindow)
    , m_fileWindow(fileWindow)
{
    setWindowTitle(QStringLiteral("File Properties"));
    setFixedSize(360, 270);

    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("propertiesTabs"));
    tabs->addTab(buildBackupsTab(), tr("Backups"));
    tabs->addTab(buildPasswordTab(), tr("Password"));
    layout->addWidget(tabs);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *ok = fixedButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    QPushButton *cancel = fixedButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog is already hidden when accepted is emitted, so save reports a failure in the main
    // window's status bar.
    connect(this, &QDialog::accepted, this, &DialogFileProperties::save);

    loadValues();
}

QWidget *DialogFileProperties::buildBackupsTab()
{
    // Made without a parent; addTab in the constructor gives it to the tab widget.
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(2, 1);

    grid->addWidget(new QLabel(QStringLiteral("<b>Local Backup:</b>"), page), 0, 0, 1, 3);
    m_keep = new QCheckBox(QStringLiteral("&Keep"), page);
    m_keep->setObjectName(QStringLiteral("keepCheck"));
    m_keepCount = new QSpinBox(page);
    m_keepCount->setObjectName(QStringLiteral("keepCount"));
    m_keepCount->setRange(1, kMaxKeep);
    m_keepCount->setFixedWidth(50);
    grid->addWidget(m_keep, 1, 0);
    grid->addWidget(m_keepCount, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("backup copies of this file."), page), 1, 2);

    auto *line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("<b>Backup Path:</b>"), page), 3, 0, 1, 3);
    m_custom = new QCheckBox(QStringLiteral("Save backups to a &custom directory:"), page);
    m_custom->setObjectName(QStringLiteral("customCheck"));
    grid->addWidget(m_custom, 4, 0, 1, 3);

    auto *pathRow = new QHBoxLayout;
    pathRow->setContentsMargins(0, 0, 0, 0);
    pathRow->setSpacing(2);
    m_path = new QLineEdit(page);
    m_path->setObjectName(QStringLiteral("pathEdit"));
    m_browse = new QPushButton(QIcon(QStringLiteral(":/img/fileopen.png")), QStringLiteral("&."), page);
    m_browse->setObjectName(QStringLiteral("browseButton"));
    m_browse->setFixedWidth(30);
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);
    grid->addLayout(pathRow, 5, 0, 1, 3);

    auto *hint = new QLabel(QStringLiteral("<i>If empty or invalid, backups are saved next to the file.</i>"), page);
    hint->setWordWrap(true);
    grid->addWidget(hint, 6, 0, 1, 3);
    grid->setRowStretch(7, 1);

    connect(m_keep, &QCheckBox::toggled, this, &DialogFileProperties::updateKeepState);
    connect(m_custom, &QCheckBox::toggled, this, &DialogFileProperties::updatePathState);
    connect(m_browse, &QPushButton::clicked, this, &DialogFileProperties::onBrowse);
    return page;
}

QWidget *DialogFileProperties::buildPasswordTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("<b>Password Protection:</b>"), page));
    auto *note = new QLabel(tr("Password protection is not available in this build yet."), page);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *setPassword = new QPushButton(tr("&Set Password..."), page);
    setPassword->setObjectName(QStringLiteral("setPasswordButton"));
    setPassword->setEnabled(false);
    setPassword->setFixedWidth(120);
    layout->addWidget(setPassword, 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

void DialogFileProperties::loadValues()
{
    LarkDocument *document = m_fileWindow ? m_fileWindow->document() : nullptr;
    const QString stored = document ? document->metadata(kKeepKey) : QString();
    // A null string counts as no stored setting and brings in the main window's default. An empty
    // but non-null one is parsed like other text, fails, and unticks the box.
    if (!stored.isNull()) {
        bool ok = false;
        // Read as 64 bits and range-checked before narrowing. 4294967299 would otherwise wrap to 3
        // as an int; here it becomes 0, the same as text that is no number.
        const qlonglong parsed = stored.trimmed().toLongLong(&ok, 10);
        const int count = ok && parsed >= std::numeric_limits<int>::min() && parsed <= std::numeric_limits<int>::max()
                              ? int(parsed)
                              : 0;
        // Zero and negative counts untick the box; the number then rests at 3, ready for the user
        // to tick it again.
        m_keep->setChecked(count > 0);
        m_keepCount->setValue(count > 0 ? count : 3); // the box keeps it within 1..15
    } else {
        m_keep->setChecked(true);
        m_keepCount->setValue(m_mainWindow ? m_mainWindow->options().backupKeepCount : 3);
    }
    // The path is shown even if its folder is gone by now; save makes the check for that.
    const QString path = document ? document->metadata(kPathKey) : QString();
    if (!path.isEmpty()) {
        m_custom->setChecked(true);
        m_path->setText(path);
    }
    // Called by hand because setChecked emits toggled only on a change. The custom box starts
    // unticked, so without a stored path no signal would come and the path field would stay
    // enabled.
    updateKeepState();
    updatePathState();
}

void DialogFileProperties::updateKeepState()
{
    m_keepCount->setEnabled(m_keep->isChecked());
}

void DialogFileProperties::updatePathState()
{
    const bool on = m_custom->isChecked();
    m_path->setEnabled(on);
    m_path->setReadOnly(!on);
    m_browse->setEnabled(on);
    QPalette palette = m_path->palette();
    // The colour is set for all palette states, so the switched-off field blends into the window
    // background.
    palette.setColor(QPalette::Base, on ? QColor(Qt::white) : QApplication::palette().color(QPalette::Window));
    m_path->setPalette(palette);
}

void DialogFileProperties::onBrowse()
{
    const QString current = m_path->text().trimmed();
    QFileDialog dialog(this, QStringLiteral("Select Backup Directory"),
                       current.isEmpty() ? QDir::homePath() : QDir::fromNativeSeparators(current));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (runFileDialog(dialog) != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (!chosen.isEmpty() && !chosen.first().isEmpty())
        m_path->setText(QDir::toNativeSeparators(chosen.first()));
}

void DialogFileProperties::save()
{
    LarkDocument *document = m_fileWindow ? m_fileWindow->document() : nullptr;
    if (!document || !document->isOpen())
        return;
    // Unticked is stored as 0 instead of leaving the key out. A missing key would make loadValues
    // fall back to the default and tick the box again.
    const QString keep = m_keep->isChecked() ? QString::number(m_keepCount->value()) : QStringLiteral("0");
    // A folder that does not exist is kept as nothing: the backups then go beside
    // the file, which is what the user sees the hint promise.
    const QString typed = m_path->text().trimmed();
    // The path is kept if the box is ticked, the text is not blank and it names an existing
    // folder. Text left behind an unticked box is dropped, so the box opens unticked next time. A
    // relative path is tested against the program's current directory.
    const QString path = m_custom->isChecked() && !typed.isEmpty() && QFileInfo(QDir::fromNativeSeparators(typed)).isDir()
                             ? typed
                             : QString(QLatin1String(""));
    // Both keys change together or not at all.
    const bool saved = document->setMetadata({{kKeepKey, keep}, {kPathKey, path}});
    if (!saved && m_mainWindow)
        m_mainWindow->showStatusMessage(tr("The backup settings could not be saved."), 5000);
}
