// The value editors of the cell editor: a date field, a number field, and the
// read-only text with a picker button that pop-up and relation folders use.

#include "views/editor/larkcelleditor.h"

#include "items/values/datetimevalue.h"
#include "items/values/naturaldate.h"
#include "views/editor/dialogpopuppicker.h"
#include "views/editor/dialogrelpicker.h"
#include "views/editor/valueeditorsupport.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QFrame>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace {

const char *const kIsoDate = "yyyy-MM-dd";

QFont viewFont(const QWidget *editor)
{
    return editor->parentWidget() ? editor->parentWidget()->font() : editor->font();
}

} // namespace

KwDateEdit *LarkCellEditor::valueDateEdit() const
{
    return qobject_cast<KwDateEdit *>(dateEdit);
}

// Builds the child editor of a value edit; false for a kind without one.
bool LarkCellEditor::setupValueEditor(LarkEditorKind editorKind, const QVariant &value, const QRect &cellRect,
                                      const QList<QString> &popupChoices, const RelationCandidates &relationChoices,
                                      int relationType)
{
    switch (editorKind) {
    case 1:
        setupDateEditor(value, cellRect);
        return true;
    case 2:
        setupNumberEditor(value, cellRect);
        return true;
    case 4:
        setupPopupEditor(value, cellRect, popupChoices);
        return true;
    case 5:
        if (relationType == 1)
            setupRelMultiEditor(value, cellRect, relationChoices);
        else if (relationType == 3)
            setupRelLinkEditor(value, cellRect, relationChoices);
        else if (relationType == 2 || relationType == 4)
            return false; // back references and computed lookups are read-only
        else
            setupRelEditor(value, cellRect, relationChoices);
        return true;
    default:
        return false;
    }
}

// ---- dates -------------------------------------------------------------------------------

void LarkCellEditor::setupDateEditor(const QVariant &value, const QRect &cellRect)
{
    Q_UNUSED(cellRect);
    auto *edit = new KwDateEdit(this);
    dateEdit = edit;
    edit->setGeometry(0, 0, width(), height());
    edit->firstDayOfWeek = firstDayOfWeekFor(parentWidget());
    const QDate stored = parseGanttDate(value.toString());
    edit->setDate(stored.isValid() ? stored : QDate::currentDate());
    edit->updateText();
    edit->installEventFilter(this);
    dateStoredValue = value.isNull() ? QVariant(QString()) : QVariant(value.toString());

    QLineEdit *line = edit->lineEdit();
    if (!line)
        line = edit->findChild<QLineEdit *>();
    dateShownText = line ? line->text() : QString();
    edit->show();
    if (!line) {
        edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    line->installEventFilter(this);
    // The cell reads the typed text itself when the edit ends; the field's own
    // reading when it loses the focus would throw away text it cannot read
    // before the cell could keep it.
    QObject::disconnect(line, &QLineEdit::editingFinished, edit, nullptr);
    edit->setFocus(Qt::MouseFocusReason);
    line->setFocus(Qt::MouseFocusReason);
    line->selectAll();
    QTimer::singleShot(0, line, [guard = QPointer<QLineEdit>(line)] {
        if (!guard)
            return;
        guard->setFocus(Qt::MouseFocusReason);
        guard->selectAll();
    });
}

// The date as "yyyy-MM-dd". Text the user did not touch gives back the value
// the cell held: the two-digit year shown cannot carry every century, and an
// empty or unreadable value must not turn into the date shown in its place
// unless Enter asks for it.
// Text that no date form reads (and that is not "tomorrow", "next friday" and
// the like) clears readable and gives nothing to store.
QVariant LarkCellEditor::dateCommitValue(bool *readable)
{
    *readable = true;
    KwDateEdit *edit = valueDateEdit();
    if (!edit)
        return QVariant(QString());
    if (edit->lineEdit() && edit->lineEdit()->text() == dateShownText) {
        // An empty or unreadable value showed today's date in its place:
        // Enter takes that date, anything else leaves the value alone.
        if (committingByEnter && !parseGanttDate(dateStoredValue.toString()).isValid() && edit->date().isValid())
            return QVariant(edit->date().toString(QLatin1String(kIsoDate)));
        return dateStoredValue;
    }
    // A date typed with its times goes on as typed: the times are kept with
    // the value when it is written.
    const QString typed = edit->lineEdit() ? edit->lineEdit()->text() : QString();
    QDate withTimes;
    QTime start;
    QTime end;
    if (parseDateTimeValue(typed.trimmed(), withTimes, start, end) && withTimes.isValid() && start.isValid())
        return QVariant(typed.trimmed());
    const QDate before = edit->date();
    edit->setDate(QDate());
    edit->lineEdit()->setText(typed);
    edit->commitText();
    const QDate date = edit->date();
    if (date.isValid())
        return QVariant(date.toString(QLatin1String(kIsoDate)));
    if (typed.trimmed().isEmpty())
        return QVariant(QString());
    edit->setDate(before);
    edit->lineEdit()->setText(typed);
    // Words the calendar's quick entry understands, when they say nothing but
    // a date (and perhaps a time).
    const NaturalDateResult natural = NaturalDateParser::parse(typed.trimmed(), QDate::currentDate());
    if (natural.hasDate() && natural.title.isEmpty())
        return QVariant(natural.appointmentValueText());
    *readable = false;
    return QVariant();
}

// Text the date cell cannot read stays in the cell, framed in red, with the
// reason beside it; typing again takes the frame away.
void LarkCellEditor::markUnreadableDate()
{
    KwDateEdit *edit = valueDateEdit();
    QLineEdit *line = edit ? edit->lineEdit() : nullptr;
    if (!line)
        return;
    const QString reason = tr("Not a date: %1").arg(line->text().trimmed());
    line->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid red; }"));
    line->setToolTip(reason);
    QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())), reason, line);
    connect(line, &QLineEdit::textEdited, line, [line] {
        line->setStyleSheet(QString());
        line->setToolTip(QString());
    }, Qt::SingleShotConnection);
}

// ---- numbers -----------------------------------------------------------------------------

void LarkCellEditor::setupNumberEditor(const QVariant &value, const QRect &cellRect)
{
    Q_UNUSED(cellRect);
    lineEdit = new QLineEdit(this);
    lineEdit->setFrame(false);
    lineEdit->setGeometry(0, 0, width(), height());
    lineEdit->setText(value.toString());
    lineEdit->setValidator(new QDoubleValidator(lineEdit));
    lineEdit->setCursorPosition(int(lineEdit->text().size()));
    lineEdit->setFont(viewFont(this));
    lineEdit->installEventFilter(this);
    lineEdit->show();
    lineEdit->setFocus(Qt::OtherFocusReason);
}

// ---- choices -----------------------------------------------------------------------------

void LarkCellEditor::setupChoiceEditor(const QVariant &value, const QRect &cellRect, const QString &shownText,
                                       const std::function<void()> &onClick)
{
    Q_UNUSED(cellRect);
    const int w = width();
    const int h = height();
    const int textWidth = std::max(0, w - h);
    lineEdit = new QLineEdit(this);
    lineEdit->setFrame(false);
    lineEdit->setReadOnly(true);
    lineEdit->setText(shownText);
    lineEdit->setGeometry(0, 0, textWidth, h);
    lineEdit->setFont(viewFont(this));
    lineEdit->installEventFilter(this);
    lineEdit->show();

    pickerButton = new QPushButton(QStringLiteral("\u25BC"), this);
    pickerButton->setFlat(true);
    pickerButton->setGeometry(textWidth, 0, h, h);
    pickerButton->setFont(viewFont(this));
    pickerButton->show();
    pickedValue = value;
    connect(pickerButton, &QPushButton::clicked, this, onClick);
    lineEdit->setFocus(Qt::OtherFocusReason);
    // The picker opens as soon as the editor has appeared; the timer goes with
    // the button when the edit ends first.
    QPushButton *button = pickerButton;
    QTimer::singleShot(0, button, [button] { button->click(); });
}

void LarkCellEditor::setupPopupEditor(const QVariant &value, const QRect &cellRect, const QList<QString> &choices)
{
    setupChoiceEditor(value, cellRect, value.toString(), [this, choices] {
        if (!lineEdit)
            return;
        QPointer<LarkCellEditor> guard(this);
        DialogPopupPicker picker(choices, lineEdit->text(), window());
        if (picker.exec() != QDialog::Accepted || !guard || !lineEdit)
            return;
        const QString chosen = picker.selectedValue();
        lineEdit->setText(chosen);
        pickedValue = chosen;
        commit(true);
    });
}

void LarkCellEditor::openRelationPicker(int mode, const RelationCandidates &candidates)
{
    if (!lineEdit)
        return;
    QPointer<LarkCellEditor> guard(this);
    DialogRelPicker picker(mode, candidates, pickedValue, window());
    if (picker.exec() != QDialog::Accepted || !guard || !lineEdit)
        return;
    lineEdit->setText(picker.displayText());
    pickedValue = picker.value();
    commit(true);
}

void LarkCellEditor::setupRelEditor(const QVariant &value, const QRect &cellRect,
                                    const RelationCandidates &candidates)
{
    const LarkGid wanted = value.toString().trimmed().toULongLong();
    QString shown;
    for (const auto &candidate : candidates)
        if (wanted != 0 && candidate.first == wanted) {
            shown = candidate.second;
            break;
        }
    setupChoiceEditor(value, cellRect, shown, [this, candidates] { openRelationPicker(0, candidates); });
}

void LarkCellEditor::setupRelMultiEditor(const QVariant &value, const QRect &cellRect,
                                         const RelationCandidates &candidates)
{
    setupChoiceEditor(value, cellRect, relationDisplayText(parseRelationGids(value.toString()), candidates),
                      [this, candidates] { openRelationPicker(1, candidates); });
}

void LarkCellEditor::setupRelLinkEditor(const QVariant &value, const QRect &cellRect,
                                        const RelationCandidates &candidates)
{
    setupChoiceEditor(value, cellRect, relationDisplayText(parseRelationGids(value.toString()), candidates),
                      [this, candidates] { openRelationPicker(2, candidates); });
}
