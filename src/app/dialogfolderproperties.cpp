/*
 * Presents one folder's definition for editing and hands the result back through getters, without
 * touching the model. The constructor fills the widgets from a copy of the folder, sets which rows
 * show, and connects the change signals last. From then on a new type runs updateTypeRows, which
 * for a Lookup folder goes on to updateRelationRows; a new relation mode runs the latter directly.
 * The rules wait in a copied list until the Rules tab is first opened, when an editor takes them
 * over. After OK, choices() gathers the getters' values into one structure for the opener.
 */
#include "app/dialogfolderproperties.h"

#include "items/values/formatcodes.h"
#include "items/values/valuetext.h"
#include "model/larkcodes.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "scripting/ui/rulelisteditor.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "widgets/inputdialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int kLookupType = LarkFolder::Lookup;

// The Format list's captions with their examples, code 0 first. Built on the
// first use in a run, so the date examples show the day of that use.
const QStringList &dateFormatCaptions()
{
    static const QStringList captions = [] {
        const QLocale locale = QLocale::system();
        const QDateTime now = QDateTime::currentDateTime();
        const QStringList names = FormatCodes::dateFormatNames();
        QStringList list{QStringLiteral("Default")};
        // Starts at 1 because entry 0 is replaced by Default. A caption's position is therefore
        // its format code, which fillFormatCombo relies on.
        for (int code = 1; code < names.size(); ++code) {
            const QString pattern = dateFormatPattern(code);
            // The two formats with times show one.
            const QString example = code == FormatCodes::DateWithTime || code == FormatCodes::DateWithTimeRange
                                        ? locale.toString(now, pattern)
                                        : locale.toString(now.date(), pattern);
            // The two-argument form of arg fills both markers in one pass, so a percent marker
            // inside a name or an example is not expanded again.
            list.append(QStringLiteral("%1  (%2)").arg(names.at(code), example));
        }
        return list;
    }();
    return captions;
}

// Built once like the date list. The sample number has four digits before the point and two after
// it, so that differences in grouping and rounding can show.
const QStringList &numberFormatCaptions()
{
    static const QStringList captions = [] {
        const QStringList names = FormatCodes::numberFormatNames();
        QStringList list{QStringLiteral("Default")};
        for (int code = 1; code < names.size(); ++code)
            list.append(QStringLiteral("%1  (%2)").arg(names.at(code), formatNumberValue(1234.56, code)));
        return list;
    }();
    return captions;
}

// Selects the entry holding value; a value the list does not offer gets an entry
// of its own first, so that the getter gives it back untouched.
void selectKept(QComboBox *box, const QVariant &value, const QString &missingText)
{
    // For a stored type of 9 the Type box, with six entries at 0 to 5, has no match; an entry
    // reading 9 is added at index 6 and selected, and the getter returns 9 again.
    int index = box->findData(value);
    if (index < 0) {
        box->addItem(missingText, value);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

// Wraps gids in one fixed integer type, both when entries are added and when they are searched, so
// findData compares like with like and selectedGid can read them back.
QVariant gidData(LarkGid gid)
{
    return QVariant::fromValue(qulonglong(gid));
}

// The name an unlisted stored gid is shown by.
QString keptFolderText(const LarkModel &model, LarkGid gid)
{
    const LarkFolder *folder = model.folder(gid);
    return folder ? folder->name : QStringLiteral("GID %1").arg(gid);
}

// Gives 0, the value of the None entry, also for a null box or one with nothing selected.
LarkGid selectedGid(const QComboBox *box)
{
    return box ? LarkGid(box->currentData().toULongLong()) : 0;
}

// Reads the code stored with the entry, not its position, so a list may be in any order. The
// fallback covers a null box and an empty selection.
int selectedCode(const QComboBox *box, int fallback)
{
    return box && box->currentIndex() >= 0 ? box->currentData().toInt() : fallback;
}

} // namespace

DialogFolderProperties::DialogFolderProperties(LarkFileWindow *window, LarkGid folder, int cellDisplayMode,
                                               bool hasSubfolders, QWidget *parent)
    : QDialog(parent)
    , m_window(window)
    , m_gid(folder)
{
    const LarkModel &model = window->document()->model();
    // Dereferenced without a test, so the caller must pass a folder that the model holds. The copy
    // supplies the starting values for all the widgets below.
    const LarkFolder f = *model.folder(folder);
    m_displayName = f.name;

    setWindowTitle(QStringLiteral("Folder Properties - %1").arg(f.name));
    setMinimumSize(420, 400);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 1);
    addOkCancelButtons(this, layout);

    // One pass over the items' values.
    int valued = 0;
    // Counts the items holding a value for this folder. The count decides whether the type can be
    // changed and is also shown in the information box.
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
        if (it.value().folderValues.contains(folder))
            ++valued;
    // A single stored value is enough to lock the type, since that value was entered under the
    // present one.
    m_typeEditable = valued == 0 && !f.system;
    for (const LarkRule &rule : model.folderRules)
        if (rule.folderGid == folder)
            m_rules.append(rule);

    // The order of the two tabs matters: onTabChanged knows the Rules page by its index, 1. That
    // page stays empty until it is first shown.
    auto *page = new QWidget(m_tabs);
    m_tabs->addTab(page, QStringLiteral("Properties"));
    m_rulesPage = new QWidget(m_tabs);
    m_tabs->addTab(m_rulesPage, QStringLiteral("Rules"));
    auto *pageLayout = new QVBoxLayout(page);
    m_form = new QFormLayout;
    pageLayout->addLayout(m_form);

    m_name = new QLineEdit(f.name, page);
    m_form->addRow(QStringLiteral("Name:"), m_name);

    auto *columnRow = new QWidget(page);
    auto *columnLayout = new QHBoxLayout(columnRow);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnCheck = new QCheckBox(columnRow);
    m_columnEdit = new QLineEdit(f.column_name, columnRow);
    columnLayout->addWidget(m_columnCheck);
    columnLayout->addWidget(m_columnEdit, 1);
    m_columnCheck->setChecked(!f.column_name.isEmpty());
    // Set by hand because the connection below reacts to later changes only.
    m_columnEdit->setEnabled(m_columnCheck->isChecked());
    connect(m_columnCheck, &QCheckBox::toggled, m_columnEdit, &QWidget::setEnabled);
    m_form->addRow(QStringLiteral("Column:"), columnRow);

    // For other folders the label is not created and flagsLabel() returns null.
    if (f.system) {
        m_flags = new QLabel(QStringLiteral("System"), page);
        m_form->addRow(QStringLiteral("Flags:"), m_flags);
    }

    m_type = new QComboBox(page);
    // This is the order of display. Each code travels as the entry's data, so code 3 sitting at
    // index 0 still comes back as 3.
    for (int code : {3, 0, 1, 2, 4, 5})
        m_type->addItem(LarkCodes::folderTypeName(code), code);
    {
        const QSignalBlocker quiet(m_type);
        selectKept(m_type, int(f.type), QString::number(f.type));
    }
    m_form->addRow(QStringLiteral("Type:"), m_type);
    m_type->setEnabled(m_typeEditable);
    // The form made this label from the row's caption; it is greyed along with the box.
    if (QWidget *label = m_form->labelForField(m_type))
        label->setEnabled(m_typeEditable);

    auto *display = new QWidget(page);
    auto *displayLayout = new QVBoxLayout(display);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    m_valueButton = new QRadioButton(tr("Checkmark / Text / Date"), display);
    auto *subfolderRow = new QHBoxLayout;
    m_subfolderButton = new QRadioButton(tr("Subfolder of"), display);
    // The label is rich text, so the folder name is escaped; a name such as A<b would otherwise be
    // read as markup.
    m_subfolderLabel = new QLabel(tr("<b>%1</b> containing item").arg(f.name.toHtmlEscaped()), display);
    m_subfolderLabel->setTextFormat(Qt::RichText);
    subfolderRow->addWidget(m_subfolderButton);
    subfolderRow->addWidget(m_subfolderLabel);
    subfolderRow->addStretch(1);
    displayLayout->addWidget(m_valueButton);
    displayLayout->addLayout(subfolderRow);
    auto *displayGroup = new QButtonGroup(display);
    displayGroup->addButton(m_valueButton);
    displayGroup->addButton(m_subfolderButton);
    (cellDisplayMode == 1 ? m_subfolderButton : m_valueButton)->setChecked(true);
    // A column already set to show subfolders keeps the option even when the folder has none, so
    // the selected button is not a disabled one.
    const bool subfolderOffered = hasSubfolders || cellDisplayMode == 1;
    m_subfolderButton->setEnabled(subfolderOffered);
    m_subfolderLabel->setEnabled(subfolderOffered);
    m_form->addRow(tr("Cell displays:"), display);

    // The folder lists: plain names, each with its gid.
    const QList<LarkGid> order = model.foldersInOutlineOrder();
    // Builds a list of folders that pass the given test. The edited folder is skipped among the
    // named entries and appears, if wanted, as Self at the top. Two folders of the same name
    // remain distinct through their gids.
    const auto folderBox = [&](bool withSelf, const std::function<bool(const LarkFolder &)> &offered) {
        auto *box = new QComboBox(page);
        box->addItem(tr("<None>"), gidData(0));
        if (withSelf)
            box->addItem(tr("<Self>"), gidData(folder));
        for (LarkGid gid : order) {
            const LarkFolder *other = model.folder(gid);
            if (gid != folder && other && offered(*other))
                box->addItem(other->name, gidData(gid));
        }
        return box;
    };
    m_source = folderBox(true, [](const LarkFolder &o) { return !o.system; });
    // A stored gid of 0 selects None. One that the filter left out, such as a system folder, gets
    // an extra entry with its name; one that the model no longer holds is shown by its number, for
    // example GID 57.
    selectKept(m_source, gidData(f.source_folder_gid), keptFolderText(model, f.source_folder_gid));
    m_form->addRow(QStringLiteral("Source:"), m_source);

    m_relation = new QComboBox(page);
    for (int mode = 0; mode <= 5; ++mode)
        m_relation->addItem(LarkCodes::relModeName(mode), mode);
    {
        const QSignalBlocker quiet(m_relation);
        selectKept(m_relation, int(f.rel_mode), QString::number(f.rel_mode));
    }
    m_form->addRow(QStringLiteral("Relation Mode:"), m_relation);

    // Both the reverse and the via list are limited to Lookup folders, while the value list below
    // offers the other folders whatever their type.
    const auto isLookup = [](const LarkFolder &o) { return o.type == kLookupType; };
    m_reverse = folderBox(false, isLookup);
    selectKept(m_reverse, gidData(f.reverse_lookup_folder_gid), keptFolderText(model, f.reverse_lookup_folder_gid));
    m_form->addRow(QStringLiteral("Reverse of:"), m_reverse);
    m_via = folderBox(false, isLookup);
    selectKept(m_via, gidData(f.lookup_via_folder_gid), keptFolderText(model, f.lookup_via_folder_gid));
    m_form->addRow(QStringLiteral("Via column:"), m_via);
    m_value = folderBox(false, [](const LarkFolder &) { return true; });
    selectKept(m_value, gidData(f.lookup_value_folder_gid), keptFolderText(model, f.lookup_value_folder_gid));
    m_form->addRow(QStringLiteral("Show value of:"), m_value);

    m_align = new QComboBox(page);
    for (int code = 0; code <= 3; ++code)
        m_align->addItem(LarkCodes::alignName(code), code);
    selectKept(m_align, int(f.align), QString::number(f.align));
    m_form->addRow(QStringLiteral("Alignment:"), m_align);

    m_format = new QComboBox(page);
    fillFormatCombo(f.type);
    // The list is empty unless the type is Date or Number. Without this test selectKept would add
    // a lone entry for a type that has no formats.
    if (m_format->count() > 0) {
        const QSignalBlocker quiet(m_format);
        selectKept(m_format, int(f.fmt), QString::number(f.fmt));
    }
    m_form->addRow(QStringLiteral("Format:"), m_format);

    auto *ticklerRow = new QHBoxLayout;
    m_tickler = new QCheckBox(QStringLiteral("Show Item in Calendar Tickler Section"), page);
    m_tickler->setChecked(f.show_in_tickler);
    m_ticklerColor = new QComboBox(page);
    // The macro only marks the words for translation; tr() looks them up in the loop below. A
    // word's position is its stored colour code, so the order must not change, and the loop's
    // limit must match the number of words.
    const char *const colours[] = {QT_TR_NOOP("Blue"),   QT_TR_NOOP("Red"),    QT_TR_NOOP("Green"),
                                   QT_TR_NOOP("Yellow"), QT_TR_NOOP("Purple"), QT_TR_NOOP("Orange"),
                                   QT_TR_NOOP("Cyan"),   QT_TR_NOOP("Gray")};
    for (int code = 0; code < 8; ++code)
        m_ticklerColor->addItem(tr(colours[code]), code);
    selectKept(m_ticklerColor, int(f.tickler_color), QString::number(f.tickler_color));
    m_ticklerColor->setFixedWidth(80);
    ticklerRow->addWidget(m_tickler);
    ticklerRow->addWidget(m_ticklerColor);
    ticklerRow->addStretch(1);
    pageLayout->addLayout(ticklerRow);

    m_choicesLabel = new QLabel(QStringLiteral("Pop-up choices (one per line):"), page);
    m_choices = new QPlainTextEdit(page);
    m_choices->setPlainText(QStringList(f.popupChoices.cbegin(), f.popupChoices.cend()).join(QLatin1Char('\n')));
    m_choices->setMaximumHeight(80);
    pageLayout->addWidget(m_choicesLabel);
    pageLayout->addWidget(m_choices);

    QStringList flags;
    if (f.system)
        flags.append(QStringLiteral("System"));
    if (f.collapsed)
        flags.append(QStringLiteral("Collapsed"));
    // The id is given in decimal and hexadecimal, so 255 reads 255 (0xff).
    QString info = QStringLiteral("<b>Folder ID:</b> %1 (0x%2)<br>").arg(folder).arg(folder, 0, 16);
    info += QStringLiteral("<b>Flags:</b> %1<br>")
                .arg(flags.isEmpty() ? QStringLiteral("None") : flags.join(QStringLiteral(", ")));
    info += QStringLiteral("<b>Type:</b> %1<br>").arg(LarkCodes::folderTypeName(f.type));
    info += QStringLiteral("<b>Items:</b> %1").arg(valued);
    // The box describes the folder as it was when the dialog opened; later edits do not change it.
    if (!m_rules.isEmpty())
        info += QStringLiteral("<br><b>Rules:</b> %1").arg(m_rules.size());
    m_info = new QTextBrowser(page);
    m_infoHtml = info;
    m_info->setHtml(info);
    m_info->setMaximumHeight(90);
    m_info->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pageLayout->addWidget(m_info);
    pageLayout->addStretch(1);

    // The rows of the stored type and mode; a Lookup folder opens with its
    // source whatever its mode.
    const bool lookup = f.type == kLookupType;
    // Done here and not through updateRelationRows, which hides the source for a BackReference or
    // ComputedLookup folder. Such a folder therefore loses the Source row only once the mode or
    // type is changed.
    setRowShown(m_source, lookup);
    setRowShown(m_relation, lookup);
    setRowShown(m_reverse, lookup && f.rel_mode == LarkFolder::BackReference);
    setRowShown(m_via, lookup && f.rel_mode == LarkFolder::ComputedLookup);
    setRowShown(m_value, lookup && f.rel_mode == LarkFolder::ComputedLookup);
    setRowShown(m_format, f.type == LarkFolder::Date || f.type == LarkFolder::Number);
    m_tickler->setVisible(f.type == LarkFolder::Date);
    m_ticklerColor->setVisible(f.type == LarkFolder::Date);
    m_choicesLabel->setVisible(f.type == LarkFolder::PopUp);
    m_choices->setVisible(f.type == LarkFolder::PopUp);

    // Connected after the stored values are selected and the rows set; earlier, the selections
    // above could have run these handlers and changed which rows show at opening.
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { updateTypeRows(); });
    connect(m_relation, &QComboBox::currentIndexChanged, this,
            [this] { updateRelationRows(selectedCode(m_relation, 0)); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &DialogFolderProperties::onTabChanged);
}

DialogFolderProperties::~DialogFolderProperties() = default;

void DialogFolderProperties::setRowShown(QWidget *field, bool shown)
{
    // Hides the row's label together with the field; hiding just the field would leave its caption
    // behind.
    m_form->setRowVisible(field, shown);
}

void DialogFolderProperties::fillFormatCombo(int type)
{
    // Clearing and refilling moves the current index, and listeners should not take that for a
    // choice by the user.
    const QSignalBlocker quiet(m_format);
    m_format->clear();
    const QStringList *captions = type == LarkFolder::Date     ? &dateFormatCaptions()
                                  : type == LarkFolder::Number ? &numberFormatCaptions()
                                                               : nullptr;
    if (!captions)
        return;
    // The first entry added becomes the current one, so a refilled list stands at Default, code 0,
    // until a caller selects something else.
    for (int code = 0; code < captions->size(); ++code)
        m_format->addItem(captions->at(code), code);
}

void DialogFolderProperties::updateTypeRows()
{
    const int type = selectedCode(m_type, LarkFolder::Text);
    m_choicesLabel->setVisible(type == LarkFolder::PopUp);
    m_choices->setVisible(type == LarkFolder::PopUp);
    const bool formatted = type == LarkFolder::Date || type == LarkFolder::Number;
    setRowShown(m_format, formatted);
    // Codes of the date list have no meaning in the number list, so a switch between the two
    // refills the box and drops the earlier choice.
    if (formatted)
        fillFormatCombo(type);
    setRowShown(m_relation, type == kLookupType);
    // For a Lookup folder the relation mode decides which of the four folder rows show; for other
    // types all four are hidden.
    if (type == kLookupType) {
        updateRelationRows(selectedCode(m_relation, 0));
    } else {
        for (QWidget *field : {static_cast<QWidget *>(m_source), static_cast<QWidget *>(m_reverse),
                               static_cast<QWidget *>(m_via), static_cast<QWidget *>(m_value)})
            setRowShown(field, false);
    }
    m_tickler->setVisible(type == LarkFolder::Date);
    m_ticklerColor->setVisible(type == LarkFolder::Date);
}

// Shows the rows that the mode uses. Choosing ComputedLookup, for example, hides the source and
// reverse rows and shows the via and value rows. A mode not named here hides all four.
void DialogFolderProperties::updateRelationRows(int mode)
{
    setRowShown(m_source, mode == LarkFolder::SingleLookup || mode == LarkFolder::MultiSelect
                              || mode == LarkFolder::LinkedItems || mode == LarkFolder::ParentChild);
    setRowShown(m_reverse, mode == LarkFolder::BackReference);
    setRowShown(m_via, mode == LarkFolder::ComputedLookup);
    setRowShown(m_value, mode == LarkFolder::ComputedLookup);
}

void DialogFolderProperties::onTabChanged(int index)
{
    // The editor is built once. Building it again on a later visit would load the original rules
    // over the user's edits.
    if (index != 1 || m_ruleEditor)
        return;
    auto *layout = new QVBoxLayout(m_rulesPage);
    m_ruleEditor = new RuleListEditor(m_window, m_gid, m_rulesPage);
    m_ruleEditor->namePrefix = m_displayName;
    m_ruleEditor->setRules(m_rules);
    layout->addWidget(m_ruleEditor);
}

QString DialogFolderProperties::folderName() const
{
    return m_name->text().trimmed();
}

QString DialogFolderProperties::columnName() const
{
    // Text typed before the box was unticked stays in the field but is not returned.
    return m_columnCheck->isChecked() ? m_columnEdit->text().trimmed() : QString();
}

int DialogFolderProperties::folderType() const
{
    return selectedCode(m_type, LarkFolder::Text);
}

int DialogFolderProperties::cellDisplayMode() const
{
    return m_subfolderButton->isChecked() ? 1 : 0;
}

int DialogFolderProperties::alignment() const
{
    return selectedCode(m_align, 0);
}

int DialogFolderProperties::format() const
{
    // An empty list means a type without formats and gives 0.
    return m_format->count() > 0 ? selectedCode(m_format, 0) : 0;
}

QStringList DialogFolderProperties::popupChoices() const
{
    // Blank lines are dropped: A, an empty line and B give two choices. Lines are not trimmed, so
    // one holding just spaces counts as a choice.
    return m_choices->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

LarkGid DialogFolderProperties::sourceFolder() const
{
    return selectedGid(m_source);
}

int DialogFolderProperties::relationMode() const
{
    return selectedCode(m_relation, 0);
}

LarkGid DialogFolderProperties::reverseOfFolder() const
{
    return selectedGid(m_reverse);
}

LarkGid DialogFolderProperties::viaFolder() const
{
    return selectedGid(m_via);
}

LarkGid DialogFolderProperties::valueFolder() const
{
    return selectedGid(m_value);
}

bool DialogFolderProperties::showInTickler() const
{
    return m_tickler->isChecked();
}

int DialogFolderProperties::ticklerColor() const
{
    return selectedCode(m_ticklerColor, 0);
}

QList<LarkRule> DialogFolderProperties::rules() const
{
    // Tests for the editor and not for its contents, so deleting all the rules there gives an
    // empty list instead of bringing the copied rules back.
    return m_ruleEditor ? m_ruleEditor->rules() : m_rules;
}

// Hidden rows are read too, so the result can hold values that do not apply to the chosen type.
// The cell display mode is not part of it; the opener has to ask cellDisplayMode() for that.
FolderPropertyChoices DialogFolderProperties::choices() const
{
    FolderPropertyChoices c;
    c.name = folderName();
    c.columnName = columnName();
    c.typeEditable = isTypeEditable();
    c.type = folderType();
    c.alignment = alignment();
    c.format = format();
    c.popupChoices = popupChoices();
    c.sourceFolder = sourceFolder();
    c.relationMode = relationMode();
    c.reverseOfFolder = reverseOfFolder();
    c.viaFolder = viaFolder();
    c.valueFolder = valueFolder();
    c.showInTickler = showInTickler();
    c.ticklerColor = ticklerColor();
    c.rules = rules();
    return c;
}
