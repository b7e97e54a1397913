/*
 * Builds the editor for one named alarm and hands back an edited copy. editNamedAlarm runs the
 * dialog modally: the constructor fills the controls from the record, the slots change only
 * controls, and result() gathers the control values once the dialog has closed. The caller's
 * record is held by reference and stays unchanged until editNamedAlarm assigns to it. Message,
 * sound and launch settings sit in a panel that starts folded, and updateEnabling ties their
 * fields to their tick boxes.
 */
#include "alarms/ui/dialognamedalarm.h"

#include "platform/dialogs/nativefiledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *browseButton()
{
    // Created without a parent; adding it to a row layout hands it to the panel, which then owns
    // it.
    auto *button = new QPushButton(QIcon(QStringLiteral(":/img/fileopen.png")), QStringLiteral("&."));
    button->setFixedWidth(30);
    return button;
}

// Makes an editable box whose choices are only suggestions: any text can be typed, and the stored
// text is shown even when it matches no entry.
QComboBox *leadTimeBox(const QStringList &choices, const QString &text)
{
    auto *box = new QComboBox;
    box->setEditable(true);
    // Without this, pressing Enter would add the typed text to the drop-down list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(choices);
    // Must follow addItems: filling an empty combo box selects its first entry and would overwrite
    // text set earlier.
    box->setEditText(text);
    return box;
}

} // namespace

DialogNamedAlarm::DialogNamedAlarm(const NamedAlarm &alarm, QWidget *parent)
    : QDialog(parent)
    , m_alarm(alarm)
{
    setWindowTitle(tr("Edit Named Alarm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(400, 300);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);

    auto *nameLabel = new QLabel(tr("Rename:"));
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(nameLabel, 0, 0);
    m_name = new QLineEdit(alarm.name);
    grid->addWidget(m_name, 0, 1, 1, 2);
    m_ok = new QPushButton(tr("&OK"));
    m_ok->setFixedWidth(75);
    m_ok->setDefault(true);
    grid->addWidget(m_ok, 0, 3);

    m_invoke = new QCheckBox(tr("Invoke Alarm at time of event"));
    m_invoke->setChecked(alarm.invokeAtEvent);
    grid->addWidget(m_invoke, 1, 0, 1, 3);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setFixedWidth(75);
    grid->addWidget(cancel, 1, 3);

    // The choices are stored as they read, in every language.
    grid->addWidget(new QLabel(tr("Additional Alarms before event:")), 2, 0, 1, 3);
    // The empty first entry lets the user clear the lead times by picking it. The same holds for
    // the follow-up box below.
    m_before = leadTimeBox({QString(), QStringLiteral("5 min"), QStringLiteral("15 min"), QStringLiteral("30 min"),
                            QStringLiteral("1 hour"), QStringLiteral("5 min, 15 min"),
                            QStringLiteral("5 min, 15 min, 30 min"), QStringLiteral("1 hour, 30 min, 15 min, 5 min")},
                           alarm.alarmsBefore);
    grid->addWidget(m_before, 3, 0, 1, 3);
    m_options = new QPushButton(tr("Options >>"));
    m_options->setFixedWidth(75);
    grid->addWidget(m_options, 3, 3);
    grid->addWidget(new QLabel(tr("Follow-Up Alarms after event:")), 4, 0, 1, 3);
    m_after = leadTimeBox({QString(), QStringLiteral("5 min"), QStringLiteral("15 min"), QStringLiteral("30 min"),
                           QStringLiteral("1 hour")},
                          alarm.alarmsAfter);
    grid->addWidget(m_after, 5, 0, 1, 3);

    m_panel = new QWidget;
    auto *panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins(0, 4, 0, 0);
    panel->setSpacing(6);
    auto *messageRow = new QHBoxLayout;
    m_message = new QCheckBox(tr("Dialog Message:"));
    m_message->setChecked(alarm.dialogMessage);
    m_messageText = new QLineEdit(alarm.note);
    messageRow->addWidget(m_message);
    messageRow->addWidget(m_messageText, 1);
    panel->addLayout(messageRow);
    auto *soundRow = new QHBoxLayout;
    m_sound = new QCheckBox(tr("Play Sound:"));
    m_sound->setChecked(alarm.playSound);
    m_soundPath = new QLineEdit(alarm.soundFile);
    m_soundBrowse = browseButton();
    soundRow->addWidget(m_sound);
    soundRow->addWidget(m_soundPath, 1);
    soundRow->addWidget(m_soundBrowse);
    panel->addLayout(soundRow);
    auto *launchRow = new QHBoxLayout;
    m_launch = new QCheckBox(tr("Launch Document/.Bat File:"));
    m_launch->setChecked(alarm.launchFile);
    m_launchPath = new QLineEdit(alarm.launchFilePath);
    m_launchBrowse = browseButton();
    launchRow->addWidget(m_launch);
    launchRow->addWidget(m_launchPath, 1);
    launchRow->addWidget(m_launchBrowse);
    panel->addLayout(launchRow);
    auto *confirmRow = new QHBoxLayout;
    confirmRow->addSpacing(20);
    m_confirm = new QCheckBox(tr("Confirm Before Launch"));
    m_confirm->setChecked(alarm.confirmLaunch);
    confirmRow->addWidget(m_confirm);
    confirmRow->addStretch(1);
    panel->addLayout(confirmRow);
    grid->addWidget(m_panel, 6, 0, 1, 4);
    // Agrees with m_optionsOpen starting false. toggleOptions flips the flag and the panel
    // together, so both must start in the same state.
    m_panel->hide();
    // Spare height goes below the controls, not between them.
    grid->setRowStretch(7, 1);

    // The boxes were ticked before their toggled signals were connected, so the fields have to be
    // brought in line by hand once.
    updateEnabling();
    // A template with a sound or a launch file opens with the panel unfolded, so these settings
    // are in view at once. A dialog message alone leaves it folded.
    if (alarm.playSound || alarm.launchFile)
        toggleOptions();

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_options, &QPushButton::clicked, this, &DialogNamedAlarm::toggleOptions);
    for (QCheckBox *box : {m_message, m_sound, m_launch})
        connect(box, &QCheckBox::toggled, this, &DialogNamedAlarm::updateEnabling);
    connect(m_soundBrowse, &QPushButton::clicked, this, &DialogNamedAlarm::browseSoundFile);
    connect(m_launchBrowse, &QPushButton::clicked, this, &DialogNamedAlarm::browseLaunchFile);
}

// Starts from a copy of the original record, so fields without a control here, such as its id,
// come through unchanged. Text is taken even from disabled fields: unticking the sound box clears
// playSound but keeps the path for later.
NamedAlarm DialogNamedAlarm::result() const
{
    NamedAlarm alarm = m_alarm;
    alarm.name = m_name->text().trimmed();
    alarm.invokeAtEvent = m_invoke->isChecked();
    alarm.alarmsBefore = m_before->currentText().trimmed();
    alarm.alarmsAfter = m_after->currentText().trimmed();
    alarm.dialogMessage = m_message->isChecked();
    // The message is kept exactly as typed, while the name, lead times and paths are trimmed: a
    // name of "  Lunch " becomes "Lunch", but a message keeps its spaces.
    alarm.note = m_messageText->text();
    alarm.playSound = m_sound->isChecked();
    alarm.soundFile = m_soundPath->text().trimmed();
    alarm.launchFile = m_launch->isChecked();
    alarm.launchFilePath = m_launchPath->text().trimmed();
    alarm.confirmLaunch = m_confirm->isChecked();
    return alarm;
}

// Flips the panel and its button text together. The constructor also calls this to open the panel
// before the dialog is shown.
void DialogNamedAlarm::toggleOptions()
{
    m_optionsOpen = !m_optionsOpen;
    m_panel->setVisible(m_optionsOpen);
    m_options->setText(m_optionsOpen ? tr("Options <<") : tr("Options >>"));
    // Fits the window to the new content: it grows for the open panel and gives the space back
    // when the panel folds.
    adjustSize();
}

// A text field and its browse button can be used only while their box is ticked; the confirm box
// follows the launch box in the same way. Disabling leaves texts and ticks as they are.
void DialogNamedAlarm::updateEnabling()
{
    m_messageText->setEnabled(m_message->isChecked());
    m_soundPath->setEnabled(m_sound->isChecked());
    m_soundBrowse->setEnabled(m_sound->isChecked());
    const bool launch = m_launch->isChecked();
    m_launchPath->setEnabled(launch);
    m_launchBrowse->setEnabled(launch);
    m_confirm->setEnabled(launch);
}

void DialogNamedAlarm::browseSoundFile()
{
    const QString path =
        chooseOpenFileName(this, tr("Select Sound File"), QString(), tr("Sound Files (*.wav *.mp3);;All Files (*)"));
    // An empty path means nothing was chosen, so the earlier path and tick stay.
    if (path.isEmpty())
        return;
    // Qt paths use forward slashes; on Windows "C:/Sounds/bell.wav" is shown and stored as
    // "C:\Sounds\bell.wav".
    m_soundPath->setText(QDir::toNativeSeparators(path));
    m_sound->setChecked(true);
}

// Works like browseSoundFile, but offers files of every kind, since a launch may name a document
// as well as a batch file.
void DialogNamedAlarm::browseLaunchFile()
{
    const QString path = chooseOpenFileName(this, tr("Select File"), QString(), tr("All Files (*)"));
    if (path.isEmpty())
        return;
    m_launchPath->setText(QDir::toNativeSeparators(path));
    m_launch->setChecked(true);
}

bool editNamedAlarm(QWidget *parent, NamedAlarm &alarm)
{
    DialogNamedAlarm dialog(alarm, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog still refers to alarm itself, so the result is collected in full before alarm is
    // overwritten below.
    const NamedAlarm edited = dialog.result();
    // The name is tested after the dialog has closed, so a name of only spaces discards the other
    // edits too.
    if (edited.name.trimmed().isEmpty())
        return false;
    alarm = edited;
    return true;
}
