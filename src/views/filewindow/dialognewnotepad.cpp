/*
 * Asks for a new notepad's name and label set, and through Options for the folders its items come
 * from. The first two are read straight from the fields, while the folder choice is kept in
 * m_createNewFolder and m_chosenFolders and changes when the Options picker is accepted. Opening
 * Options again starts from that stored choice. The OK button's state, accept and the text in
 * Options all go through name(), so they agree on what counts as blank.
 */
#include "views/filewindow/dialognewnotepad.h"

#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/window/dialogfolderpicker.h"
#include "views/window/larkfoldertree.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FolderPickerOptions notepadFolderPickerOptions(const QString &title)
{
    FolderPickerOptions options;
    options.title = title;
    // A free function has no tr() of its own; these texts belong to the DialogNewNotepad
    // translation context and would lose their translations under another class.
    options.prompt = DialogNewNotepad::tr("Notepads display the items from one or more folders.");
    options.availableLabel = DialogNewNotepad::tr("Click on a folder to add to notepad:");
    options.selectedLabel = DialogNewNotepad::tr("Folders in notepad:");
    options.showReorder = true;
    options.clickToAdd = true;
    options.minWidth = 400;
    options.minHeight = 280;
    return options;
}

DialogNewNotepad::DialogNewNotepad(LarkFileWindow *fileWindow, const QString &defaultName,
                                   const QList<OutlineLabelSet> &labelSets, QWidget *parent)
    : QDialog(parent)
    , m_fileWindow(fileWindow)
{
    setWindowTitle(tr("New Notepad"));
    setFixedSize(300, 120);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_name = new QLineEdit(defaultName, this);
    // The limit also cuts a longer default name already in the field. Selecting the text
    // afterwards lets typing replace the suggestion.
    m_name->setMaxLength(255);
    m_name->selectAll();
    m_labelSets = new QComboBox(this);
    for (const OutlineLabelSet &set : labelSets)
        m_labelSets->addItem(set.name, set.id);
    if (m_labelSets->count() > 0)
        m_labelSets->setCurrentIndex(0);
    form->addRow(tr("&Notepad Name:"), m_name);
    form->addRow(tr("Outline &Labels:"), m_labelSets);
    layout->addLayout(form);
    layout->addSpacing(8);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    m_options = new QPushButton(tr("Op&tions..."), this);
    cancel->setAutoDefault(false);
    m_options->setAutoDefault(false);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_options);
    layout->addLayout(buttons);

    auto updateOk = [this] { m_ok->setEnabled(!name().isEmpty()); };
    // Run once by hand, because textChanged reports later edits and not the starting text; an
    // empty default name so begins with OK disabled.
    updateOk();
    connect(m_name, &QLineEdit::textChanged, this, updateOk);
    connect(m_ok, &QPushButton::clicked, this, &DialogNewNotepad::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_options, &QPushButton::clicked, this, &DialogNewNotepad::onOptions);
}

DialogNewNotepad::~DialogNewNotepad() = default;

QString DialogNewNotepad::name() const
{
    return m_name->text().trimmed();
}

int DialogNewNotepad::labelSetId() const
{
    // 0 when no label sets were given, else the id stored with the chosen item.
    return m_labelSets->count() > 0 ? m_labelSets->currentData().toInt() : 0;
}

void DialogNewNotepad::accept()
{
    // Return in the name field reaches here too; a blank name is no answer.
    if (name().isEmpty())
        return;
    QDialog::accept();
}

void DialogNewNotepad::onOptions()
{
    LarkDocument *document = m_fileWindow ? m_fileWindow->document() : nullptr;
    DialogFolderPicker picker(document ? &document->model() : nullptr,
                              notepadFolderPickerOptions(tr("New Notepad Options")), this);
    // The picker works on its own copy, so cancelling leaves m_chosenFolders as it was. The field
    // is set directly, which is why the visible list is refreshed next.
    picker.pickedFolders = m_chosenFolders;
    picker.refreshSelectedList();

    auto *createNew = new QRadioButton(
        tr("Create a new folder called \"%1\",\nto store items typed into this notepad.").arg(name()), &picker);
    // Both radio buttons have the picker as parent, and that makes them exclude each other.
    auto *useExisting = new QRadioButton(tr("Display the items from existing folders in this notepad."), &picker);
    createNew->setChecked(m_createNewFolder);
    useExisting->setChecked(!m_createNewFolder);
    // Stepping insertPosition after each insert keeps the order: starting from 2, the buttons go
    // to 2 and 3 and the space to 4.
    picker.mainLayout->insertWidget(picker.insertPosition++, createNew);
    picker.mainLayout->insertWidget(picker.insertPosition++, useExisting);
    picker.mainLayout->insertSpacing(picker.insertPosition++, 4);

    // The folder lists only matter while the existing folders are chosen.
    auto applyChoice = [&picker, useExisting] {
        const bool existing = useExisting->isChecked();
        picker.folderTree()->setEnabled(existing);
        picker.selectedList()->setEnabled(existing);
        // Remove also needs a current row, so it stays off for an empty list.
        picker.removeButton()->setEnabled(existing && picker.selectedList()->currentRow() >= 0);
    };
    // Needed once here, since the setChecked calls above ran before the connections.
    applyChoice();
    connect(createNew, &QRadioButton::toggled, &picker, applyChoice);
    connect(useExisting, &QRadioButton::toggled, &picker, applyChoice);

    if (picker.exec() != QDialog::Accepted)
        return;
    // The folders are kept even when a new folder is chosen, so createNewFolder has to be checked
    // before chosenFolders is used.
    m_createNewFolder = createNew->isChecked();
    m_chosenFolders = picker.pickedFolders;
}
