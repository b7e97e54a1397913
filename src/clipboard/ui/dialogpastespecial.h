#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;
class QMimeData;

// Paste Special: the paste commands that can make sense of what the clipboard
// holds, one of which the user picks; the caller runs it as an ordinary command.
class DialogPasteSpecial : public QDialog
{
    Q_OBJECT
public:
    struct Choices
    {
        QStringList captions;
        QList<int> commands; // the command id of each caption
        QStringList formats; // "(none)" when the data holds nothing this program reads
    };
    // The choices for data, in menu order; "Normal Paste" always first.
    static Choices choicesFor(const QMimeData *data);

    DialogPasteSpecial(const QMimeData *data, QWidget *parent = nullptr);
    // The command of the row chosen, -1 when none is current.
    int chosenCommand() const;
    QListWidget *list() const { return m_list; }

private:
    Choices m_choices;
    QListWidget *m_list = nullptr;
};
