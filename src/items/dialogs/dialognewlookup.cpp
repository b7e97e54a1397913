/*
 * Collects the header, the source folder and the value lines of a new lookup column. Two radio
 * buttons choose between the column's own folder and another one, and the getters read the
 * controls when called. OK accepts without any check, so the caller must be ready for an empty
 * header or no values.
 */
#include "items/dialogs/dialognewlookup.h"

#include "items/lookupvalues.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

DialogNewLookup::DialogNewLookup(const LarkModel &model, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New Lookup Column"));
    resize(400, 300);
    auto *form = new QFormLayout(this);
    m_header = new QLineEdit(this);
    form->addRow(tr("&Header:"), m_header);
    m_self = new QRadioButton(tr("Use &self (items in this folder)"), this);
    m_self->setChecked(true);
    form->addRow(m_self);
    auto *otherRow = new QHBoxLayout;
    m_other = new QRadioButton(tr("Use &other folder:"), this);
    m_folder = new QComboBox(this);
    // System folders are not offered, and ids the model has no folder for are skipped.
    for (LarkGid gid : model.foldersInOutlineOrder()) {
        const LarkFolder *f = model.folder(gid);
        if (f && !f->system)
            m_folder->addItem(f->name, QVariant::fromValue(qulonglong(gid)));
    }
    // Matches the initial choice of self; the toggled connection below keeps the box in step
    // afterwards.
    m_folder->setEnabled(false);
    otherRow->addWidget(m_other);
    otherRow->addWidget(m_folder, 1);
    form->addRow(otherRow);
    m_values = new QPlainTextEdit(this);
    m_values->setPlaceholderText(tr("One lookup value per line"));
    m_values->setMinimumHeight(90);
    form->addRow(tr("Lookup values:"), m_values);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The two radio buttons share the dialog as parent, which makes them exclusive, so choosing
    // self also switches the box off.
    connect(m_other, &QRadioButton::toggled, m_folder, &QComboBox::setEnabled);
}

DialogNewLookup::~DialogNewLookup() = default;

QString DialogNewLookup::header() const
{
    return m_header->text().trimmed();
}

bool DialogNewLookup::useSelf() const
{
    return m_self->isChecked();
}

LarkGid DialogNewLookup::otherFolder() const
{
    // 0 has two meanings: self is chosen, or there is no folder to pick. useSelf() tells them
    // apart.
    if (!m_other->isChecked() || m_folder->count() == 0)
        return 0;
    return LarkGid(m_folder->currentData().toULongLong());
}

QStringList DialogNewLookup::lookupValues() const
{
    return lookupValueLines(m_values->toPlainText());
}
