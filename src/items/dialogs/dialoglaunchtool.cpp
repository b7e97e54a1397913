/*
 * Edits a copy of one launch tool. The constructor loads the copy into the controls, the two file
 * choosers fill some of them in, and entry() starts from the stored copy again and writes the
 * state of the controls over it. Members without a control therefore come back unchanged. The
 * entry passed in is not written to, so Cancel has nothing to undo.
 */
#include "items/dialogs/dialoglaunchtool.h"

#include "platform/dialogs/nativefiledialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Hands the new box's layout back through the out parameter, which must not be null. The parent
// owns the box and the box owns the layout, so the caller deletes neither.
QGroupBox *groupBox(const QString &title, QWidget *parent, QVBoxLayout **layout)
{
    auto *box = new QGroupBox(title, parent);
    *layout = new QVBoxLayout(box);
    (*layout)->setSpacing(2);
    (*layout)->setContentsMargins(6, 12, 6, 4);
    return box;
}

} // namespace

DialogLaunchTool::DialogLaunchTool(const LaunchEntry &tool, QWidget *parent)
    : QDialog(parent)
    , m_tool(tool)
{
    setWindowTitle(tr("Define Launchable Tool"));
    setFixedSize(490, 330);
    auto *main = new QVBoxLayout(this);
    main->setSpacing(4);
    main->setContentsMargins(6, 6, 6, 6);

    auto *grid = new QGridLayout;
    main->addLayout(grid);
    grid->addWidget(new QLabel(tr("Tool Name:"), this), 0, 0);
    m_name = new QLineEdit(tool.name, this);
    grid->addWidget(m_name, 0, 1, 1, 2);
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setFixedWidth(65);
    m_ok->setDefault(true);
    grid->addWidget(m_ok, 0, 3);

    grid->addWidget(new QLabel(tr("Command:"), this), 1, 0);
    m_command = new QLineEdit(tool.command, this);
    m_command->setPlaceholderText(QStringLiteral("<launch-string>"));
    grid->addWidget(m_command, 1, 1);
    m_browse = new QPushButton(QIcon(QStringLiteral(":/img/fileopen.png")), tr("&."), this);
    m_browse->setFixedWidth(40);
    // With auto-default off, Enter pressed while this button has the focus still goes to OK, the
    // dialog's default.
    m_browse->setAutoDefault(false);
    grid->addWidget(m_browse, 1, 2);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setFixedWidth(65);
    m_cancel->setAutoDefault(false);
    grid->addWidget(m_cancel, 1, 3);

    auto *launchAs = new QHBoxLayout;
    launchAs->addWidget(new QLabel(tr("Launch as:"), this));
    m_program = new QRadioButton(tr("Program"), this);
    m_document = new QRadioButton(tr("Document"), this);
    // An explicit group makes the pair exclusive by itself, whatever other radio buttons share its
    // parent. The two groups further down do the same for their pairs.
    auto *launchGroup = new QButtonGroup(this);
    launchGroup->addButton(m_program);
    launchGroup->addButton(m_document);
    launchAs->addWidget(m_program);
    launchAs->addWidget(m_document);
    launchAs->addStretch();
    grid->addLayout(launchAs, 2, 0, 1, 3);

    auto *row = new QHBoxLayout;
    main->addLayout(row);

    QVBoxLayout *available = nullptr;
    row->addWidget(groupBox(tr("Tool Available"), this, &available), 1);
    m_always = new QRadioButton(tr("Always"), this);
    available->addWidget(m_always);
    auto *folderRow = new QHBoxLayout;
    m_basedOnFolder = new QRadioButton(tr("Based on folder"), this);
    m_folder = new QComboBox(this);
    // No entries are added, so the box serves as a text field here. It has to be editable before
    // setEditText() below can take effect.
    m_folder->setEditable(true);
    m_folder->setMinimumWidth(100);
    m_folder->setEditText(tool.folderName);
    folderRow->addWidget(m_basedOnFolder);
    folderRow->addWidget(m_folder, 1);
    available->addLayout(folderRow);
    auto *availableGroup = new QButtonGroup(this);
    availableGroup->addButton(m_always);
    availableGroup->addButton(m_basedOnFolder);

    auto *affixes = new QHBoxLayout;
    // Adds a label and a narrow field to the shared row and returns the field. The row joins the
    // box's layout after the three calls, and that moves the widgets from the dialog into the box.
    const auto smallEdit = [this, affixes](const QString &label, const QString &text) {
        affixes->addWidget(new QLabel(label, this));
        auto *edit = new QLineEdit(text, this);
        edit->setFixedWidth(50);
        affixes->addWidget(edit);
        return edit;
    };
    m_prefix = smallEdit(tr("Prefix:"), tool.prefix);
    m_suffix = smallEdit(tr("Suffix:"), tool.suffix);
    m_contains = smallEdit(tr("Contains:"), tool.contains);
    available->addLayout(affixes);
    m_checkParent = new QCheckBox(tr("Check Parent Item Values Also"), this);
    m_checkParent->setChecked(tool.checkParentValues);
    available->addWidget(m_checkParent);
    m_noDoubleClick = new QCheckBox(tr("Don't Launch Tool On Double Click"), this);
    m_noDoubleClick->setChecked(tool.dontLaunchOnDblClk);
    available->addWidget(m_noDoubleClick);

    QVBoxLayout *icons = nullptr;
    row->addWidget(groupBox(tr("Toolbar Icon"), this, &icons));
    m_defaultIcons = new QRadioButton(tr("Use default icons"), this);
    m_fileIcons = new QRadioButton(tr("Use icons in file"), this);
    auto *iconGroup = new QButtonGroup(this);
    iconGroup->addButton(m_defaultIcons);
    iconGroup->addButton(m_fileIcons);
    icons->addWidget(m_defaultIcons);
    icons->addWidget(m_fileIcons);
    m_chooseIcon = new QPushButton(tr("Choose Icon File..."), this);
    m_chooseIcon->setAutoDefault(false);
    icons->addWidget(m_chooseIcon);
    icons->addStretch(1);

    (tool.launchAsProgram ? m_program : m_document)->setChecked(true);
    (tool.availableAlways ? m_always : m_basedOnFolder)->setChecked(true);
    (tool.useDefaultIcons ? m_defaultIcons : m_fileIcons)->setChecked(true);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &DialogLaunchTool::onBrowseCommand);
    connect(m_chooseIcon, &QPushButton::clicked, this, &DialogLaunchTool::onChooseIcon);
    // Watching one button is enough: the two are exclusive, so a change to either one toggles
    // m_always. The connection is made after the initial choice above, which is why the slot is
    // called by hand at the end.
    connect(m_always, &QRadioButton::toggled, this, &DialogLaunchTool::updateFolderFields);
    // Tests the trimmed text because entry() trims too: a name of three blanks would come out
    // empty, so it keeps OK disabled.
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ok->setEnabled(!text.trimmed().isEmpty()); });
    // Typing goes from the name to the command and on down the form; the buttons
    // at the side come last.
    QWidget *order[] = {m_name,          m_command,     m_browse,      m_program,      m_document,
                        m_always,        m_basedOnFolder, m_folder,    m_prefix,       m_suffix,
                        m_contains,      m_checkParent, m_noDoubleClick, m_defaultIcons, m_fileIcons,
                        m_chooseIcon,    m_ok,          m_cancel};
    // Starts at 1 because each step hangs a widget behind its predecessor: the 18 widgets need 17
    // links. The links must be made from front to back, as a later call builds on the chain so
    // far.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    updateFolderFields();
    // The line edit got its text before textChanged was connected, so the first state of OK is set
    // here.
    m_ok->setEnabled(!m_name->text().trimmed().isEmpty());
}

DialogLaunchTool::~DialogLaunchTool() = default;

// Disables the fields without clearing them, so switching to Always and back loses no text. The
// parent check box is left alone and stays usable in both modes.
void DialogLaunchTool::updateFolderFields()
{
    const bool basedOnFolder = m_basedOnFolder->isChecked();
    for (QWidget *field : {static_cast<QWidget *>(m_folder), static_cast<QWidget *>(m_prefix),
                           static_cast<QWidget *>(m_suffix), static_cast<QWidget *>(m_contains)})
        field->setEnabled(basedOnFolder);
}

void DialogLaunchTool::onBrowseCommand()
{
    const QString path = chooseOpenFileName(this, tr("Select File"), QString(), tr("All Files (*)"));
    if (path.isEmpty())
        return;
    // A path with blanks stays unquoted: a command that names a file whole is that file.
    const QString native = QDir::toNativeSeparators(path);
    // Replaces the whole command, including arguments typed before.
    m_command->setText(native);
    // Only an empty name is filled in, so one the user typed is kept. Choosing /opt/my
    // tools/run.sh gives the name run.sh, and the change of text enables OK through the
    // textChanged connection.
    if (m_name->text().isEmpty())
        m_name->setText(QFileInfo(QDir::fromNativeSeparators(native)).fileName());
}

void DialogLaunchTool::onChooseIcon()
{
    const QString path = chooseOpenFileName(this, tr("Choose Icon File"), QString(),
                                            tr("Icon Files (*.ico *.bmp *.png);;All Files (*)"));
    if (path.isEmpty())
        return;
    // Kept apart from m_tool until entry() is called. Picking a file also selects the file icons,
    // since the choice would otherwise have no visible effect.
    m_chosenIcon = path;
    m_fileIcons->setChecked(true);
}

LaunchEntry DialogLaunchTool::entry() const
{
    // Begins with the tool as it came, so that what has no control here is carried over.
    LaunchEntry tool = m_tool;
    tool.name = m_name->text().trimmed();
    tool.command = m_command->text().trimmed();
    tool.folderName = m_folder->currentText().trimmed();
    tool.prefix = m_prefix->text().trimmed();
    tool.suffix = m_suffix->text().trimmed();
    tool.contains = m_contains->text().trimmed();
    tool.launchAsProgram = m_program->isChecked();
    tool.availableAlways = m_always->isChecked();
    tool.checkParentValues = m_checkParent->isChecked();
    tool.dontLaunchOnDblClk = m_noDoubleClick->isChecked();
    tool.useDefaultIcons = m_defaultIcons->isChecked();
    // Independent of the radio buttons: a user who picks a file and then returns to the default
    // icons gets useDefaultIcons true together with the new iconFile. Without a pick the old path
    // stays.
    if (!m_chosenIcon.isEmpty())
        tool.iconFile = m_chosenIcon;
    return tool;
}
