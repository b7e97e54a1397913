#pragma once

#include "platform/settingspaths.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <utility>

class QCheckBox;
class QPushButton;
class QTextBrowser;

// The program's message box: an optional standard icon, a title, a text (plain or
// rich, detected on its own; links open in the system browser) and up to four
// buttons. Given an alert id it also offers "Don't show this alert again"; the choice
// is remembered under that id in the main settings file, group "SuppressedAlerts".
//
// Text from outside the program (a file name, a server's answer) goes through
// DialogMessage::escaped() before it is put into a message, so that it can never be
// read as markup:
//     DialogMessage::critical(this, tr("Open"),
//         tr("Cannot open %1.").arg(DialogMessage::escaped(path)));
class DialogMessage : public QDialog
{
    Q_OBJECT
public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };
    // Flags, combined with |; also the codes clickedButton() returns.
    enum Button { Ok = 1, Cancel = 2, Yes = 4, No = 8 };

    // An empty alert id means that the alert cannot be suppressed (no check box).
    // Any icon code other than 0..4 shows the information icon.
    DialogMessage(int icon, const QString &title, const QString &text, int buttons,
                  QWidget *parent = nullptr, const QString &alertId = QString());
    ~DialogMessage() override;

    // Makes the button of that flag the one Enter presses, in place of OK (or
    // Yes); for a question whose safe answer is No. Nothing when the box has
    // no such button.
    void setDefaultButton(int button);

    // The code of the button that closed the dialog; Cancel (2) when it was closed any
    // other way (Escape, the title bar) or not yet at all.
    int clickedButton() const { return m_clickedButton; }

    // Remembers the suppression when the box is ticked, then accepts. Only OK and Yes
    // accept, so ticking the box and answering No or Cancel remembers nothing.
    void accept() override;

    // True when the user chose not to see this alert again. False for an empty id.
    static bool isSuppressed(const QString &alertId);
    // Forgets every "don't show again" choice (the whole group) and flushes the file;
    // false when the file could not be written.
    static bool restoreAllAlerts();
    // How many alerts are suppressed now.
    static int suppressedAlertCount();
    // The settings key of an id: every backslash and slash becomes "|", so an id can
    // never open a subgroup.
    static QString alertSettingsKey(const QString &alertId);

    // Modal runs with the matching icon; they return the clicked button's code. When
    // the alert id is suppressed nothing is shown and they return OK (1), or Yes (4)
    // for question(), whatever buttons were asked for.
    static int information(QWidget *parent, const QString &title, const QString &text,
                           int buttons = Ok, const QString &alertId = QString());
    static int warning(QWidget *parent, const QString &title, const QString &text,
                       int buttons = Ok, const QString &alertId = QString());
    static int critical(QWidget *parent, const QString &title, const QString &text,
                        int buttons = Ok, const QString &alertId = QString());
    static int question(QWidget *parent, const QString &title, const QString &text,
                        int buttons = Yes | No, const QString &alertId = QString());

    // Outside text made safe for a message: "<", ">", "&" and quotes become entities.
    // A message that holds such entities but no markup of its own is still shown as
    // rich text (its line breaks kept), so the entities never show literally.
    static QString escaped(const QString &outsideText);

    // The text as the dialog shows it: rich text as given, plain text as given, and
    // plain text holding escaped outside text converted to rich text.
    static QString displayText(const QString &text, bool *rich = nullptr);

private:
    static int run(int icon, QWidget *parent, const QString &title, const QString &text,
                   int buttons, const QString &alertId, int suppressedResult);

    QTextBrowser *m_text = nullptr;
    QCheckBox *m_suppress = nullptr; // null when the alert id is empty
    QList<std::pair<int, QPushButton *>> m_buttons; // flag and button, in the order shown
    int m_clickedButton = Cancel;
    QString m_alertId;
};
