/*
 * Puts the phone book's search choices to the user, as a modal dialog or as a popup menu. The
 * helpers create named widgets and add them to a layout. The dialog starts from the caller's
 * options and writes its widgets back to them once it is accepted; the menu stores nothing and
 * hands its choice back as a number.
 */
#include "views/phonebook/phonebooksearchoptions.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The box passed in is only the first parent: adding the button to a group box's layout moves it
// under that group box. Radio buttons are exclusive among siblings, so this keeps the two sets in
// the dialog from unchecking each other.
QRadioButton *radio(QWidget *box, QVBoxLayout *layout, const QString &text, const char *name)
{
    auto *button = new QRadioButton(text, box);
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    return button;
}

QCheckBox *check(QWidget *parent, QVBoxLayout *layout, const QString &text, const char *name, bool on)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(on);
    layout->addWidget(box);
    return box;
}

QVBoxLayout *group(QDialog *dialog, QVBoxLayout *outer, const QString &title)
{
    auto *box = new QGroupBox(title, dialog);
    outer->addWidget(box);
    return new QVBoxLayout(box);
}

} // namespace

bool runPhonebookSearchOptions(QWidget *parent, PhoneSearchOptions *options)
{
    if (!options)
        return false;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("phonebookSearchOptions"));
    dialog.setWindowTitle(QDialog::tr("PhoneBook Search"));
    auto *layout = new QVBoxLayout(&dialog);

    QVBoxLayout *by = group(&dialog, layout, QDialog::tr("Search by"));
    QRadioButton *names = radio(&dialog, by, QDialog::tr("Names"), "searchByNames");
    QRadioButton *company = radio(&dialog, by, QDialog::tr("Company"), "searchByCompany");
    // Names is the fallback for a value that is neither of the other two, so one button of the set
    // starts checked whatever the options hold.
    QRadioButton *anyField = radio(&dialog, by, QDialog::tr("Any Field"), "searchByAnyField");
    (options->searchBy == PhoneSearchByCompany    ? company
     : options->searchBy == PhoneSearchByAnyField ? anyField
                                                  : names)
        ->setChecked(true);

    QVBoxLayout *also = group(&dialog, layout, QDialog::tr("Search Last Name and..."));
    QCheckBox *firstName = check(&dialog, also, QDialog::tr("First Name"), "searchFirstName", options->searchFirstName);
    QCheckBox *notes = check(&dialog, also, QDialog::tr("Notes"), "searchNotes", options->searchNotes);
    QCheckBox *prompt =
        check(&dialog, layout, QDialog::tr("Prompt for Search Fields"), "promptSearch", options->promptSearch);

    QVBoxLayout *text = group(&dialog, layout, QDialog::tr("Text"));
    QRadioButton *begins = radio(&dialog, text, QDialog::tr("Begins with"), "searchBegins");
    QRadioButton *contains = radio(&dialog, text, QDialog::tr("Contains"), "searchContains");
    (options->beginsWith ? begins : contains)->setChecked(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Escape and closing the window count as a rejection too, so the options are written only past
    // this point.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Names needs no test of its own: with Company and Any Field both off, the result is
    // PhoneSearchByName.
    options->searchBy = company->isChecked()    ? PhoneSearchByCompany
                        : anyField->isChecked() ? PhoneSearchByAnyField
                                                : PhoneSearchByName;
    options->searchFirstName = firstName->isChecked();
    options->searchNotes = notes->isChecked();
    options->promptSearch = prompt->isChecked();
    options->beginsWith = begins->isChecked();
    return true;
}

int promptPhonebookSearchBy(QWidget *anchor)
{
    QMenu menu(anchor);
    menu.setObjectName(QStringLiteral("phonebookSearchByMenu"));
    QAction *name = menu.addAction(QMenu::tr("Name"));
    QAction *company = menu.addAction(QMenu::tr("Company"));
    QAction *anyField = menu.addAction(QMenu::tr("Any Field"));
    // The point just below the anchor's left edge, in screen coordinates: an anchor 24 high with
    // its top left at (100, 50) gives (100, 74). Without an anchor the point is (0, 0).
    const QPoint at = anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QPoint();
    // Blocks until the menu closes; a dismissal gives null, which matches none of the three
    // actions and falls through to -1.
    QAction *chosen = menu.exec(at);
    if (chosen == name)
        return PhoneSearchByName;
    if (chosen == company)
        return PhoneSearchByCompany;
    if (chosen == anyField)
        return PhoneSearchByAnyField;
    return -1;
}
