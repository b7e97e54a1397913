/*
 * Shows the dialogs a script asks for and turns what the user did into return values. Each dialog
 * goes through runModal, so the calling script waits until it closes. The message functions share
 * messageBox, while the form and the list are built on the stack and their widgets read after the
 * dialog closes but before it is destroyed. Cancelling a text, form or list dialog gives nullopt,
 * which a caller can tell from an empty answer; a cancelled file dialog gives an empty string.
 */
#include "scripting/ui/scriptdialoghost.h"

#include "widgets/dialogmessage.h"
#include "widgets/inputdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>


namespace {

// Runs a parentless dialog modal for the whole application.
int runModal(QDialog &dialog)
{
    // Set before exec, because Qt does not apply a change of modality to a window already visible.
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec();
}

// buttons is a combination of DialogMessage flags. The answer is read from clickedButton, not from
// the result of exec.
int messageBox(int icon, const QString &title, const QString &text, int buttons)
{
    // No alert id: a script's message is always shown, without "Don't show
    // this alert again".
    DialogMessage box(icon, title, text, buttons);
    runModal(box);
    return box.clickedButton();
}

} // namespace

QString ScriptDialogHost::ruleCaption()
{
    return QStringLiteral("Larkspan Rule");
}

void ScriptDialogHost::showScriptMessage(const QString &text)
{
    messageBox(DialogMessage::Information, ruleCaption(), text, DialogMessage::Ok);
}

bool ScriptDialogHost::askScriptYesNo(const QString &prompt)
{
    // Whatever clickedButton reports other than Yes counts as no.
    return messageBox(DialogMessage::Question, ruleCaption(), prompt, DialogMessage::Yes | DialogMessage::No)
           == DialogMessage::Yes;
}

std::optional<QString> ScriptDialogHost::askScriptText(const QString &prompt, const QString &initial)
{
    DialogStringInput input(nullptr, ruleCaption(), prompt, initial);
    if (runModal(input) != QDialog::Accepted)
        return std::nullopt;
    // As typed: a script may want its blanks.
    return input.lineEdit()->text();
}

ScriptHost::MessageAnswer ScriptDialogHost::showScriptMessageBox(const QString &text, const QString &title,
                                                                 MessageButtons buttons)
{
    // The value for MessageButtons::Ok, whose case changes nothing.
    int flags = DialogMessage::Ok;
    switch (buttons) {
    case MessageButtons::Ok:
        break;
    case MessageButtons::OkCancel:
        flags = DialogMessage::Ok | DialogMessage::Cancel;
        break;
    case MessageButtons::YesNo:
        flags = DialogMessage::Yes | DialogMessage::No;
        break;
    case MessageButtons::YesNoCancel:
        flags = DialogMessage::Yes | DialogMessage::No | DialogMessage::Cancel;
        break;
    }
    switch (messageBox(DialogMessage::Information, title, text, flags)) {
    case DialogMessage::Cancel:
        return MessageAnswer::Cancel;
    case DialogMessage::Yes:
        return MessageAnswer::Yes;
    case DialogMessage::No:
        return MessageAnswer::No;
    // Takes Ok and any other code, so the script gets one of the four answers in every case.
    default:
        return MessageAnswer::Ok;
    }
}

QString ScriptDialogHost::chooseScriptFile(const QString &title, const QString &filter, FileMode mode)
{
    QFileDialog dialog(nullptr, title, QString(), filter);
    switch (mode) {
    case FileMode::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileMode::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Lets the user type the name of a file that does not exist yet.
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case FileMode::Directory:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    // An empty string stands for both a cancelled dialog and one accepted without a selection.
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Returns one value per field in the order of fields: a double for number, a bool for checkbox,
// and a string for combo and for any other type, which gets a text line. An initial value of an
// unsuitable type is ignored.
std::optional<QVariantList> ScriptDialogHost::fillScriptForm(const QString &title, const QList<ScriptFormField> &fields)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("scriptForm"));
    dialog.setWindowTitle(title);
    dialog.setMinimumWidth(320);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    QList<QWidget *> inputs;
    for (const ScriptFormField &field : fields) {
        QWidget *input = nullptr;
        if (field.type == QLatin1String("number")) {
            auto *spin = new QDoubleSpinBox;
            // Range and decimals come before the value, because a spin box fits a value to them as
            // it is set. With Qt's defaults 250 would be cut to 99.99 and 0.1234 rounded to 0.12.
            spin->setRange(-1000000000.0, 1000000000.0);
            spin->setDecimals(4);
            bool ok = false;
            // QVariant would turn true into 1, so a bool is kept out and ok stays false. A text
            // such as 12.5 converts; one that is no number leaves the box at 0.
            const double value = field.initial.typeId() == QMetaType::Bool ? 0.0 : field.initial.toDouble(&ok);
            if (ok)
                spin->setValue(value);
            input = spin;
        } else if (field.type == QLatin1String("checkbox")) {
            auto *check = new QCheckBox;
            if (field.initial.typeId() == QMetaType::Bool)
                check->setChecked(field.initial.toBool());
            input = check;
        } else if (field.type == QLatin1String("combo")) {
            auto *combo = new QComboBox;
            combo->addItems(field.choices);
            if (field.initial.typeId() == QMetaType::QString || field.initial.typeId() == QMetaType::Double) {
                // Choices are texts, so a number is written with up to 14 significant digits
                // before the search: 3.0 becomes 3 and finds the choice 3. If nothing matches, the
                // first choice stays selected.
                const QString wanted = field.initial.typeId() == QMetaType::Double
                                           ? QString::number(field.initial.toDouble(), 'g', 14)
                                           : field.initial.toString();
                const int found = field.choices.indexOf(wanted);
                if (found >= 0)
                    combo->setCurrentIndex(found);
            }
            input = combo;
        } else {
            auto *line = new QLineEdit;
            if (field.initial.typeId() == QMetaType::QString)
                line->setText(field.initial.toString());
            else if (field.initial.typeId() == QMetaType::Double)
                line->setText(QString::number(field.initial.toDouble(), 'g', 14));
            input = line;
        }
        form->addRow(field.label + QLatin1Char(':'), input);
        // Keeps the order of the fields for reading the values back. The dialog owns the widgets,
        // so these pointers are valid only while it lives.
        inputs.append(input);
    }
    addOkCancelButtons(&dialog, layout);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    QVariantList values;
    for (QWidget *input : std::as_const(inputs)) {
        // The loop above creates four kinds of widget, so what fails the three casts is a
        // QLineEdit and the static_cast holds.
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(input))
            values.append(spin->value());
        else if (auto *check = qobject_cast<QCheckBox *>(input))
            values.append(check->isChecked());
        else if (auto *combo = qobject_cast<QComboBox *>(input))
            values.append(combo->currentText());
        else
            values.append(static_cast<QLineEdit *>(input)->text());
    }
    return values;
}

// Returns texts and not positions, so equal entries cannot be told apart. OK with nothing chosen
// gives an empty list, unlike the nullopt of Cancel.
std::optional<QStringList> ScriptDialogHost::pickFromScriptList(const QString &title, const QStringList &entries,
                                                                bool multiSelect)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("scriptList"));
    dialog.setWindowTitle(title);
    dialog.setMinimumSize(280, 360);
    auto *layout = new QVBoxLayout(&dialog);
    auto *list = new QListWidget;
    list->setAlternatingRowColors(true);
    list->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list->addItems(entries);
    // A double click on a row closes the dialog as OK does, with that row chosen.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(list);
    addOkCancelButtons(&dialog, layout);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    QStringList chosen;
    // With multiSelect all selected rows count. Otherwise the current row is the answer, and the
    // list stays empty if there is none.
    if (multiSelect) {
        for (const QListWidgetItem *item : list->selectedItems())
            chosen.append(item->text());
    } else if (const QListWidgetItem *current = list->currentItem()) {
        chosen.append(current->text());
    }
    return chosen;
}
