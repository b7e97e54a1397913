#include "printing/ui/printsubdialogs.h"

#include "formatting/dialogs/dialogcharacterformat.h"
#include "model/larkfolder.h"
#include "storage/larkdocument.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DialogPrint", text);
}

// "&OK" and "&Cancel" after a stretch, wired to the dialog.
QHBoxLayout *okCancelRow(QDialog *dialog)
{
    auto *row = new QHBoxLayout;
    auto *ok = new QPushButton(tr("&OK"), dialog);
    auto *cancel = new QPushButton(tr("&Cancel"), dialog);
    ok->setDefault(true);
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

} // namespace

bool choosePrintFont(QWidget *parent, const QFont &current, QFont *chosen)
{
    // The font comes back as the dialog builds it; no colour, no raised or
    // lowered text.
    CharacterFormat start;
    start.font = current;
    start.bold = current.bold();
    start.italic = current.italic();
    start.underline = current.underline();
    start.strikeOut = current.strikeOut();
    start.color = QColor(Qt::black);
    DialogCharacterFormat dialog(parent);
    dialog.setCharacterFormat(start);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (chosen)
        *chosen = dialog.characterFormat().font;
    return true;
}

void showCustomLabelsDialog(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Custom Label Settings"));
    dialog.setFixedSize(260, 160);
    auto *grid = new QGridLayout(&dialog);
    const struct
    {
        const char *label;
        int minimum, maximum, value;
    } rows[] = {
        {QT_TRANSLATE_NOOP("DialogPrint", "Label Width (mm):"), 20, 200, 89},
        {QT_TRANSLATE_NOOP("DialogPrint", "Label Height (mm):"), 10, 150, 36},
        {QT_TRANSLATE_NOOP("DialogPrint", "Columns:"), 1, 4, 3},
    };
    int r = 0;
    for (const auto &row : rows) {
        auto *spin = new QSpinBox(&dialog);
        spin->setRange(row.minimum, row.maximum);
        spin->setValue(row.value);
        grid->addWidget(new QLabel(tr(row.label), &dialog), r, 0);
        grid->addWidget(spin, r, 1);
        ++r;
    }
    auto *ok = new QPushButton(tr("&OK"), &dialog);
    auto *cancel = new QPushButton(tr("&Cancel"), &dialog);
    ok->setDefault(true);
    grid->addWidget(ok, r, 0);
    grid->addWidget(cancel, r, 1);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.exec();
}

void showPrintColumnsDialog(QWidget *parent, LarkDocument *document)
{
    if (!document)
        return;
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Select Columns to Print"));
    dialog.setFixedSize(250, 300);
    auto *column = new QVBoxLayout(&dialog);
    auto *list = new QListWidget(&dialog);
    for (auto it = document->model().folders.cbegin(); it != document->model().folders.cend(); ++it) {
        auto *row = new QListWidgetItem(it.value().name, list);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Checked);
        row->setData(Qt::UserRole, QVariant::fromValue(quint64(it.key())));
    }
    column->addWidget(list);
    column->addLayout(okCancelRow(&dialog));
    dialog.exec();
}

bool editReturnAddress(QWidget *parent, QString *text)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Return Address"));
    dialog.setFixedSize(300, 160);
    auto *column = new QVBoxLayout(&dialog);
    column->addWidget(new QLabel(tr("Return address (for envelope/label printing):"), &dialog));
    auto *editor = new QPlainTextEdit(&dialog);
    editor->setPlainText(text ? *text : QString());
    column->addWidget(editor);
    column->addLayout(okCancelRow(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (text)
        *text = editor->toPlainText();
    return true;
}
