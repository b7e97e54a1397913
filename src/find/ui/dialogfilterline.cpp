/*
 * Edits one filter condition as a form and converts it to and from a FilterLine. The chosen column
 * gives the folder type, the type decides which operators are offered, and type and operator
 * together decide which value editor shows, so a change runs down that chain in that order.
 * setLine fills the form in the same order, and line reads it back by folder type. The five value
 * editors exist from the start and keep their contents while another one is in front.
 */
#include "find/ui/dialogfilterline.h"

#include "find/filterlines.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/savedfilter.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Tries the formats in turn: "3/4/99" fails the first two and the last reads it as 4 March 1999.
// Empty or unreadable text gives today, so the date editor is handed a valid date.
QDate filterLineDate(const QString &text)
{
    // Qt reads two-digit years as 1900 to 1999, as old filters wrote them.
    for (const char *format : {"yyyy-MM-dd", "M/d/yyyy", "M/d/yy"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return QDate::currentDate();
}

// A number as the user wrote it: "12.5", not "12.5000000".
class FilterNumberSpinBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QString textFromValue(double value) const override
    {
        // A copy of the locale is changed, so the number keeps the user's decimal sign but loses
        // the group separators: 1234.5 shows as "1234.5" in an English locale.
        QLocale shown = locale();
        shown.setNumberOptions(QLocale::OmitGroupSeparator);
        return shown.toString(value, 'f', QLocale::FloatingPointShortest);
    }
};

// The column list is indented by depth: a typed letter finds the next
// column whose name begins with it, as the user reads the names.
class FilterColumnKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, so the combo's own search, which would compare the indented
    // text, does not run as well. False passes the event on untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QComboBox *>(watched);
        if (!box || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // Space is left to the combo, and keys with Ctrl, Alt or Meta to shortcuts. Shift passes,
        // so capitals search too.
        if (typed.size() != 1 || !typed.at(0).isPrint() || typed.at(0).isSpace()
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const int count = box->count();
        // Starts one past the current column and wraps, so pressing a letter again walks through
        // its matches. With 4 columns and index 2 the order is 3, 0, 1, 2. An empty combo skips
        // the loop and so never divides by zero.
        for (int step = 1; step <= count; ++step) {
            const int at = (box->currentIndex() + step) % count;
            if (box->itemText(at).trimmed().startsWith(typed, Qt::CaseInsensitive)) {
                box->setCurrentIndex(at);
                return true;
            }
        }
        return false;
    }
};

} // namespace

DialogFilterLine::DialogFilterLine(const LarkModel *model, QWidget *parent)
    : QDialog(parent)
    , model(model)
{
    setWindowTitle(tr("Filter Criteria"));
    setMinimumSize(360, 200);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    connector = new QComboBox;
    connector->addItem(tr("and"), int(FilterAnd));
    connector->addItem(tr("or"), int(FilterOr));
    connectorLabel = new QLabel(tr("Connector:"));
    form->addRow(connectorLabel, connector);
    connectorLabel->hide();
    connector->hide();

    column = new QComboBox;
    column->addItem(tr("Item Text"));
    // columnFolders runs parallel to the rows of the combo: a row and its entry are added
    // together, and a folder that is not found is skipped in both. chosenFolder depends on it.
    columnFolders.append(0);
    if (model) {
        for (const LarkGid gid : model->foldersInOutlineOrder()) {
            const LarkFolder *folder = model->folder(gid);
            if (!folder)
                continue;
            column->addItem(QString(2 * std::max(0, model->folderDepth(gid)), QLatin1Char(' ')) + folder->name);
            columnFolders.append(gid);
        }
    }
    column->installEventFilter(new FilterColumnKeys(column));
    form->addRow(tr("Column:"), column);
    op = new QComboBox;
    form->addRow(tr("Operator:"), op);

    valueEditor = new QStackedWidget;
    textValue = new QLineEdit;
    numberValue = new FilterNumberSpinBox;
    numberValue->setRange(-1e15, 1e15);
    numberValue->setDecimals(7);
    yesNoValue = new QComboBox;
    yesNoValue->addItems({tr("Yes"), tr("No")});
    dateValue = new KwDateEdit;
    dateValue->setDate(QDate::currentDate());
    choiceValue = new QComboBox;
    choiceValue->setEditable(true);
    // The pages must be added in the order of ValuePage, whose values serve as page indexes.
    valueEditor->addWidget(textValue);
    valueEditor->addWidget(numberValue);
    valueEditor->addWidget(yesNoValue);
    valueEditor->addWidget(dateValue);
    valueEditor->addWidget(choiceValue);
    form->addRow(tr("Value:"), valueEditor);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok = new QPushButton(tr("&OK"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(column, &QComboBox::currentIndexChanged, this, [this] {
        rebuildOperators();
        updateValueEditor();
    });
    connect(op, &QComboBox::currentIndexChanged, this, [this] { updateValueEditor(); });
    // The signals were connected after the column combo was filled, so the operators and the
    // editor page have to be set up by hand once.
    rebuildOperators();
    updateValueEditor();
}

// Changes only what is shown: line still returns the connector's current choice while it is
// hidden.
void DialogFilterLine::setConnectorVisible(bool visible)
{
    connectorLabel->setVisible(visible);
    connector->setVisible(visible);
}

// Gives 0 for "Item Text" and also when nothing is selected and the index is -1.
LarkGid DialogFilterLine::chosenFolder() const
{
    const int index = column->currentIndex();
    return index >= 0 && index < columnFolders.size() ? columnFolders.at(index) : 0;
}

int DialogFilterLine::columnFolderType() const
{
    const LarkGid gid = chosenFolder();
    const LarkFolder *folder = gid != 0 && model ? model->folder(gid) : nullptr;
    return folder ? int(folder->effectiveType()) : int(LarkFolder::Text);
}

// Keeps the chosen operator if the new type still allows it, else the first entry becomes current.
// The match is by code because positions shift: FilterIsEmpty is third for a check column but
// fifth for a number. Callers must run updateValueEditor afterwards, as no signal reports the
// change.
void DialogFilterLine::rebuildOperators()
{
    const QVariant chosen = op->currentData();
    // Without this, clearing and refilling would run updateValueEditor on a half-built list.
    const QSignalBlocker block(op);
    op->clear();
    QList<int> codes;
    switch (columnFolderType()) {
    case LarkFolder::Check:
        codes = {FilterEquals, FilterNotEqual, FilterIsEmpty, FilterIsNotEmpty};
        break;
    case LarkFolder::Date:
    case LarkFolder::Number:
        codes = {FilterEquals, FilterNotEqual, FilterGreaterThan, FilterLessThan, FilterIsEmpty, FilterIsNotEmpty};
        break;
    default:
        for (int code = 0; code < kFilterOperatorCount; ++code)
            codes.append(code);
        break;
    }
    for (const int code : codes)
        op->addItem(filterOperatorLabel(code), code);
    const int keep = chosen.isValid() ? op->findData(chosen) : -1;
    if (keep >= 0)
        op->setCurrentIndex(keep);
}

void DialogFilterLine::updateValueEditor()
{
    const int code = op->currentData().toInt();
    // These two operators need no value, so the editor is greyed out whatever the column's type.
    if (code == FilterIsEmpty || code == FilterIsNotEmpty) {
        valueEditor->setEnabled(false);
        valueEditor->setCurrentIndex(TextPage);
        return;
    }
    valueEditor->setEnabled(true);
    switch (columnFolderType()) {
    case LarkFolder::Check:
        valueEditor->setCurrentIndex(YesNoPage);
        break;
    case LarkFolder::Date:
        valueEditor->setCurrentIndex(DatePage);
        break;
    case LarkFolder::Number:
        valueEditor->setCurrentIndex(NumberPage);
        break;
    case LarkFolder::PopUp: {
        const QSignalBlocker block(choiceValue);
        // Refilling puts the first choice into the edit field, so the text is saved before and put
        // back after. A typed value that is not among the choices survives this way, as does one
        // that setLine has just set.
        const QString text = choiceValue->currentText();
        choiceValue->clear();
        if (const LarkFolder *folder = model ? model->folder(chosenFolder()) : nullptr)
            choiceValue->addItems(folder->popupChoices);
        choiceValue->setCurrentText(text);
        valueEditor->setCurrentIndex(ChoicePage);
        break;
    }
    default:
        valueEditor->setCurrentIndex(TextPage);
        break;
    }
}

// Chooses the editor by folder type, not by the visible page, so a value is recorded even for
// FilterIsEmpty, when the text page is in front.
FilterLine DialogFilterLine::line() const
{
    FilterLine line;
    line.connector = connector->currentData().toInt();
    line.folderGid = chosenFolder();
    line.op = op->currentData().toInt();
    line.extraFlag = false;
    switch (columnFolderType()) {
    case LarkFolder::Check:
        // Stored untranslated, unlike the captions, because setLine compares with "Yes".
        line.value = yesNoValue->currentIndex() == 0 ? QStringLiteral("Yes") : QStringLiteral("No");
        break;
    case LarkFolder::Date:
        // The format filterLineDate tries first, so the date reads back unchanged.
        line.value = dateValue->date().toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case LarkFolder::Number:
        // In full, never with an exponent.
        line.value = QString::number(numberValue->value(), 'f', QLocale::FloatingPointShortest);
        break;
    case LarkFolder::PopUp:
        line.value = choiceValue->currentText();
        break;
    default:
        line.value = textValue->text();
        break;
    }
    return line;
}

// The order matters: a new column rebuilds the operators through its signal, so only then can the
// operator be looked up and the value go to the editor of the right type. A connector, folder or
// operator that is not found leaves its combo as it was.
void DialogFilterLine::setLine(const FilterLine &line)
{
    if (const int at = connector->findData(line.connector); at >= 0)
        connector->setCurrentIndex(at);
    if (const qsizetype at = columnFolders.indexOf(LarkGid(line.folderGid)); at >= 0)
        column->setCurrentIndex(int(at));
    if (const int at = op->findData(line.op); at >= 0)
        op->setCurrentIndex(at);
    switch (columnFolderType()) {
    case LarkFolder::Check:
        // Any text other than "Yes", an empty one included, shows as No.
        yesNoValue->setCurrentIndex(line.value.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0 ? 0 : 1);
        break;
    case LarkFolder::Date:
        dateValue->setDate(filterLineDate(line.value));
        break;
    case LarkFolder::Number:
        numberValue->setValue(line.value.toDouble());
        break;
    case LarkFolder::PopUp:
        choiceValue->setCurrentText(line.value);
        break;
    default:
        textValue->setText(line.value);
        break;
    }
    // Selecting an index that is already current sends no signal, so the editor is brought up to
    // date here in any case.
    updateValueEditor();
}
