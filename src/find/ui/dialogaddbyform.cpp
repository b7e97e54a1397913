/*
 * Runs the form dialog that turns a name and a table of folder values into one edit of the
 * document. The table has a row for each folder of the form, and the row's folder decides whether
 * its value is a check box or text. Add and Add As Sub gather the rows into a request that creates
 * an item; in apply mode the same button writes them to an existing item instead. The buttons'
 * handlers first commit the open cell editor, because the values are read from the cells. The
 * document and the view are held by guarded pointers and checked before use, as either may go away
 * while the dialog is open.
 */
#include "find/ui/dialogaddbyform.h"

#include "find/formentry.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"
#include "views/grid/larkoutlineview.h"
#include "views/grid/larkrowid.h"
#include "views/panel/larkviewpanel.h"
#include "views/panel/outlinerows.h"
#include "widgets/dialoggeometry.h"
#include "widgets/dialogmessage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kAddToViewKey = QStringLiteral("AddByForm/AddToActiveView");

// The panel that holds the view, when it shows the same document.
LarkViewPanel *panelOfView(QWidget *view, const LarkDocument *document)
{
    // The search begins at the view's parent, and the nearest panel decides: if it shows another
    // document the result is null, and no panel further out is tried. A null view gives null as
    // well.
    for (QWidget *w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *panel = qobject_cast<LarkViewPanel *>(w))
            return panel->document() == document ? panel : nullptr;
    return nullptr;
}

// The first row of the view that shows an item.
LarkGid firstShownItem(const LarkGridCore *view, const LarkModel &model)
{
    // Rows whose id is a sentinel, 0 or not an item of this model are passed over. The result is 0
    // when the view is null or shows no item.
    for (int r = 0; view && r < view->rowCount(); ++r) {
        const LarkRowId id = view->rowId(r);
        if (!isSentinelRowId(id) && id != 0 && model.item(LarkGid(id)))
            return LarkGid(id);
    }
    return 0;
}

} // namespace

DialogAddByForm::DialogAddByForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Add by Form"));
    setMinimumSize(480, 340);
    resize(530, 420);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    auto *intro = new QLabel(tr("Add a new item, specifying folders and column values."), this);
    intro->setWordWrap(true);
    left->addWidget(intro);
    auto *nameLabel = new QLabel(tr("&Name (Last, First):"), this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setPlaceholderText(tr("Enter item text..."));
    nameLabel->setBuddy(m_nameEdit);
    left->addWidget(nameLabel);
    left->addWidget(m_nameEdit);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    left->addWidget(line);
    auto *hint = new QLabel(tr("Click below to specify folders and column values for item"), this);
    hint->setWordWrap(true);
    left->addWidget(hint);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("valueTable"));
    left->addWidget(m_table, 1);
    layout->addLayout(left, 1);

    setupValueTable(m_table, tr("Folder"), tr("Value"), QAbstractItemView::NoEditTriggers);
    // Check rows are toggled, not typed into. The same test is kept in a member because
    // eventFilter needs it for keys later.
    m_canEdit = [this](int row) { return !isCheckRow(row); };
    // The last function toggles the box of a check row and returns true; for other rows it does
    // nothing and returns false.
    wireValueTable(this, m_table, &m_valueEditor, m_canEdit, [this](int row) {
        if (!isCheckRow(row))
            return false;
        QTableWidgetItem *cell = m_table->item(row, 1);
        cell->setCheckState(cell->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return true;
    });
    // Until this is set, eventFilter hands events straight to QDialog, so the key handling never
    // meets a half-built table.
    m_tableReady = true;

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    const auto button = [this](const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setFixedWidth(110);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press whichever has the focus. With this off, Add stays the default button.
        b->setAutoDefault(false);
        return b;
    };
    m_add = button(tr("&Add"));
    m_add->setDefault(true);
    m_close = button(tr("Cl&ose"));
    m_addToActiveView = new QCheckBox(tr("Add to active View"), this);
    m_basedOnLast = button(tr("Based on &Last"));
    m_basedOnLast->setCheckable(true);
    // There is no last item yet; primeBasedOnLast or the first successful add shows the button.
    m_basedOnLast->hide();
    m_addAsSub = button(tr("Add As S&ub"));
    m_clearCurrentValue = button(tr("Clear Current &Value"));
    m_clearAllValues = button(tr("Clear &All Values"));
    right->addWidget(m_add);
    right->addWidget(m_close);
    right->addSpacing(12);
    right->addWidget(m_addToActiveView);
    right->addSpacing(12);
    right->addWidget(m_basedOnLast);
    right->addSpacing(8);
    right->addWidget(m_addAsSub);
    right->addSpacing(8);
    right->addWidget(m_clearCurrentValue);
    right->addWidget(m_clearAllValues);
    right->addStretch(1);
    layout->addLayout(right);

    // The stored choice is set before toggled is connected, so loading it does not write it back.
    // Without a stored value the box is ticked.
    m_addToActiveView->setChecked(QSettings(settingsPath(), QSettings::IniFormat).value(kAddToViewKey, true).toBool());
    m_addToActiveView->hide();
    connect(m_addToActiveView, &QCheckBox::toggled, this,
            [](bool on) { QSettings(settingsPath(), QSettings::IniFormat).setValue(kAddToViewKey, on); });
    connect(m_add, &QPushButton::clicked, this, &DialogAddByForm::onAdd);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_addAsSub, &QPushButton::clicked, this, &DialogAddByForm::onAddAsSub);
    connect(m_clearCurrentValue, &QPushButton::clicked, this, &DialogAddByForm::onClearValue);
    connect(m_clearAllValues, &QPushButton::clicked, this, &DialogAddByForm::onAllDefaults);
    connect(m_basedOnLast, &QPushButton::clicked, this, &DialogAddByForm::onBasedOnLastClicked);
    m_nameEdit->setFocus(Qt::OtherFocusReason);
}

DialogAddByForm::~DialogAddByForm() = default;

QString DialogAddByForm::settingsPath()
{
    const QString &path = settingsFilePath();
    return path.isEmpty() ? settingsFileInConfigFolder(QStringLiteral(".ini")) : path;
}

void DialogAddByForm::setDocument(LarkDocument *document)
{
    m_document = document;
}

void DialogAddByForm::setView(LarkGridCore *view)
{
    m_view = view;
}

// Without a document no row is a check row, so setDocument has to come before applyForm; otherwise
// check folders would get plain text cells.
bool DialogAddByForm::isCheckRow(int row) const
{
    const LarkFolder *folder = m_document ? m_document->model().folder(rowFolderGid(m_table, row)) : nullptr;
    return folder && folder->effectiveType() == LarkFolder::Check;
}

void DialogAddByForm::applyForm(const PhoneForm &form)
{
    m_form = form;
    setWindowTitle(tr("Add by Form: %1").arg(form.name));
    const LarkModel *model = m_document ? &m_document->model() : nullptr;
    m_table->setRowCount(int(form.folderGids.size()));
    m_table->setColumnWidth(0, 160);
    for (int row = 0; row < form.folderGids.size(); ++row) {
        const LarkGid folder = form.folderGids.at(row);
        // The folder cell comes first, because isCheckRow below looks the folder up from the row.
        setFormFolderCell(m_table, row, formFolderLabel(model, folder), folder);
        auto *value = new QTableWidgetItem;
        if (isCheckRow(row)) {
            // The row's own click toggles it; a box Qt toggles too would undo that click.
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            value->setCheckState(Qt::Unchecked);
        }
        m_table->setItem(row, 1, value);
    }
}

void DialogAddByForm::setAddToViewOptionVisible(bool visible)
{
    m_addToViewOptionShown = visible;
    m_addToActiveView->setVisible(visible);
}

// Only offers the button; the values are loaded when it is clicked. If the item is not in the
// document the stored contact is 0, and a click then loads nothing.
void DialogAddByForm::primeBasedOnLast(LarkGid item)
{
    m_lastItem = contactOfItem(item);
    m_basedOnLast->show();
    m_basedOnLast->setEnabled(true);
    updateBasedOnLastCaption();
}

// Must follow applyForm: the title uses the form's name, and the item's values are loaded into the
// rows the form made. From here on onAdd writes to this item instead of creating one.
void DialogAddByForm::enterApplyMode(LarkGid item)
{
    m_applyMode = true;
    m_applyItem = item;
    setWindowTitle(tr("Apply Form: %1").arg(m_form.name));
    m_add->setText(tr("&Apply"));
    m_addAsSub->hide();
    m_basedOnLast->hide();
    loadValuesFromItem(item, true);
}

// The size and place are restored at once; the group is remembered so that closeEvent saves under
// the same one.
void DialogAddByForm::setGeometryKey(const QString &group, const QSize &defaultSize)
{
    m_geometryGroup = group;
    m_geometryDefaultSize = defaultSize;
    restoreDialogGeometry(this, settingsPath(), group, defaultSize);
}

void DialogAddByForm::updateBasedOnLastCaption()
{
    m_basedOnLast->setText(m_basedOnLast->isChecked() ? tr("[x] Based on &Last") : tr("Based on &Last"));
}

// Gives 0 when there is no document or the item is no longer in it, so callers can pass an id that
// may be out of date.
LarkGid DialogAddByForm::contactOfItem(LarkGid item) const
{
    if (!m_document || item == 0 || !m_document->model().item(item))
        return 0;
    return m_document->model().topLevelAncestor(item);
}

// Overwrites each value cell, so a folder without a value for the item empties its cell instead of
// leaving the old entry. Without withName the name field is left as it is.
void DialogAddByForm::loadValuesFromItem(LarkGid item, bool withName)
{
    if (!m_document || item == 0)
        return;
    const LarkModel &model = m_document->model();
    const LarkNode *node = model.item(item);
    if (!node)
        return;
    if (withName)
        m_nameEdit->setText(node->text);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *cell = m_table->item(row, 1);
        if (!cell)
            continue;
        const QVariant value = model.folderValue(item, rowFolderGid(m_table, row));
        if (isCheckRow(row))
            cell->setCheckState(value.toBool() ? Qt::Checked : Qt::Unchecked);
        else
            cell->setText(value.toString());
    }
}

void DialogAddByForm::clearAllValues()
{
    m_nameEdit->clear();
    for (int row = 0; row < m_table->rowCount(); ++row)
        clearValueCell(row);
}

void DialogAddByForm::clearValueCell(int row)
{
    // The table's current row is -1 when no cell is current, so the row is checked before the cell
    // is looked up.
    QTableWidgetItem *cell = row >= 0 ? m_table->item(row, 1) : nullptr;
    if (!cell)
        return;
    if (isCheckRow(row))
        cell->setCheckState(Qt::Unchecked);
    else
        cell->setText(QString());
}

// Each value carries both the cell's text and its check state, whatever the folder's type. Empty
// cells are included, which lets an apply pass on that a value was cleared.
QList<FormEntryValue> DialogAddByForm::formValues() const
{
    QList<FormEntryValue> values;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *cell = m_table->item(row, 1);
        if (!cell)
            continue;
        FormEntryValue value;
        value.folder = rowFolderGid(m_table, row);
        value.text = cell->text();
        value.checked = cell->checkState() == Qt::Checked;
        values.append(value);
    }
    return values;
}

void DialogAddByForm::onAdd()
{
    // A value still being typed is only in the editor; without this step it would be missing from
    // the values read below.
    commitValueEditor(m_table, &m_valueEditor);
    if (m_applyMode)
        applyToItem();
    else
        addFromForm(false);
}

void DialogAddByForm::onAddAsSub()
{
    commitValueEditor(m_table, &m_valueEditor);
    addFromForm(true);
}

void DialogAddByForm::onClearValue()
{
    // The editor is committed before the clearing, so it cannot put its text back into the cell
    // afterwards.
    commitValueEditor(m_table, &m_valueEditor);
    clearValueCell(m_table->currentRow());
}

void DialogAddByForm::onAllDefaults()
{
    commitValueEditor(m_table, &m_valueEditor);
    clearAllValues();
}

void DialogAddByForm::onBasedOnLastClicked()
{
    commitValueEditor(m_table, &m_valueEditor);
    updateBasedOnLastCaption();
    // The button is checkable and has already switched when clicked arrives, so this reads the new
    // state. Switching it off leaves the values in the form.
    if (!m_basedOnLast->isChecked())
        return;
    // After a sub-item was added, this climbs to the contact that holds it, so the form is filled
    // from the contact and not from the sub-item.
    if (const LarkGid contact = contactOfItem(m_lastItem)) {
        m_lastItem = contact;
        loadValuesFromItem(contact, true);
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        m_nameEdit->selectAll();
    }
}

// Collects the name, the place and the values into one request and commits it as one edit. After a
// failure it returns before the form is cleared, so the user's entries remain for another try.
void DialogAddByForm::addFromForm(bool asChild)
{
    if (!m_document)
        return;
    const LarkModel &model = m_document->model();
    QString text = m_nameEdit->text();
    const bool phonebookHome = model.isPhonebookFolder(homeFolder);
    auto *outline = qobject_cast<LarkOutlineView *>(m_view.data());
    // A view of another document has nothing to say about this one.
    if (outline && outline->model() != &model)
        outline = nullptr;
    const bool phonebookView = outline && (outline->outlineMode() == OutlinePhonebook);
    const QList<FormEntryValue> values = formValues();
    // In the phone book an empty name is not yet an error: the display name is made from the
    // values first, and only if that is empty too does the check below stop the add.
    if (phonebookHome && LarkModel::isNoNameText(text)) {
        QList<QPair<LarkGid, QString>> fields;
        for (const FormEntryValue &value : values)
            fields.append({value.folder, value.text});
        text = model.contactDisplayName(fields);
    }
    if (text.isEmpty()) {
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    LarkViewPanel *panel = panelOfView(outline, m_document);
    // A hidden box counts as ticked, so its stored state matters only where the user can see it.
    const bool addToView = !m_addToViewOptionShown || m_addToActiveView->isChecked();
    // An editor open in the phone book is closed before the edit begins; one for the new item is
    // queued once the edit is committed.
    if (panel && phonebookHome && phonebookView)
        panel->closeEditorInPhonebook(outline);

    FormAddRequest request;
    request.text = text;
    if (outline) {
        // A new contact in a phone book view is given the first shown item to be placed by. A
        // sub-item, or an item in another kind of view, passes 0 there and has the current item to
        // go by.
        const FormAddPlace place =
            formAddPlace(model, asChild, phonebookView, outline->currentItem(),
                         phonebookView && !asChild ? firstShownItem(outline, model) : 0);
        request.parent = place.parent;
        request.before = place.before;
        request.after = place.after;
        request.viewFolder = outline->primaryFolder();
        request.view = viewKindOf(outline);
    }
    // An explicit home folder wins. With none, the view's own folder is used if the item is to
    // join the view: homeFolder 0 and a ticked box file it in primaryFolder(), an unticked box
    // files it in none.
    request.homeFolder = homeFolder != 0 ? homeFolder : (addToView ? request.viewFolder : 0);
    request.addToView = addToView;
    request.firstInHomeList = phonebookHome;
    request.values = values;

    LarkEdit edit(*m_document);
    const LarkGid created = addItemByForm(edit, request);
    // When no item was created the commit is not reached.
    if (created == 0 || !edit.commit()) {
        DialogMessage::warning(this, windowTitle(), tr("Could not add the item. Nothing was changed."));
        return;
    }

    if (outline) {
        // The new item is made known to the quick filter before the view is refreshed and asked to
        // select it.
        outline->addQuickFilterMatch(created);
        if (panel && phonebookHome && phonebookView) {
            panel->queueOpenEditor(created, outline);
        } else {
            outline->refresh();
            outline->setCurrentItem(created);
        }
    }
    // The order matters: the new item is remembered, the form is emptied, and only then is it
    // refilled from that item. The name is not loaded, so the field is empty for the next entry
    // while the values carry over.
    m_lastItem = created;
    m_basedOnLast->show();
    m_basedOnLast->setEnabled(true);
    clearAllValues();
    if (m_basedOnLast->isChecked())
        loadValuesFromItem(m_lastItem, false);
    m_nameEdit->setFocus(Qt::OtherFocusReason);
}

// Writes the form to the item chosen in enterApplyMode. If that item has been deleted since,
// nothing happens; if it is locked, a status message is sent, and the dialog stays open in both
// cases.
void DialogAddByForm::applyToItem()
{
    if (!m_document || m_applyItem == 0)
        return;
    const LarkNode *node = m_document->model().item(m_applyItem);
    if (!node)
        return;
    if (node->locked) {
        emit statusMessage(tr("An affected item is locked — unlock it first"), 3000);
        return;
    }
    LarkEdit edit(*m_document);
    // The commit runs only if the form could be applied. On failure the dialog stays open with the
    // entries in place.
    if (!applyFormToItem(edit, m_applyItem, m_nameEdit->text(), formValues()) || !edit.commit()) {
        DialogMessage::warning(this, windowTitle(), tr("Could not apply the form. Nothing was changed."));
        return;
    }
    // Values alone leave the phone book's rows as they were; the view reads
    // the edit's record to see that.
    auto *outline = qobject_cast<LarkOutlineView *>(m_view.data());
    // The full refresh is the fallback, for a view that is not an outline or an outline that could
    // not keep its rows. The view is tested last because it may be gone by now.
    if (!(outline && outline->refreshKeptPhonebookRows(m_document->lastChange())) && m_view)
        m_view->refresh();
    // Goes through closeEvent, so the geometry is saved here as well.
    close();
}

bool DialogAddByForm::eventFilter(QObject *watched, QEvent *event)
{
    // A key the table handling consumes stops here; everything else goes on to QDialog.
    if (m_tableReady && handleValueTableKey(this, m_table, &m_valueEditor, m_canEdit, watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DialogAddByForm::closeEvent(QCloseEvent *event)
{
    // This moves the open editor's text into its cell and no further: closing adds no item and
    // applies no form.
    commitValueEditor(m_table, &m_valueEditor);
    saveDialogGeometry(this, settingsPath(), m_geometryGroup);
    auto *outline = qobject_cast<LarkOutlineView *>(m_view.data());
    // Only an outline in phone book mode that sits in a panel of this document is brought up to
    // date on closing; a destroyed view reads as null and is skipped.
    if (m_document && outline && (outline->outlineMode() == OutlinePhonebook))
        if (LarkViewPanel *panel = panelOfView(outline, m_document))
            panel->refreshPhonebookAfterChange(outline, 0);
    QDialog::closeEvent(event);
}
