#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// The review window of a spell-check run: one misspelt word at a time, with its
// sentence and the checker's suggestions. It decides nothing: each button reports its
// choice through choiceMade and the run shows the next word. Close rejects it, which
// ends the run. Modal to the rest of the program, but shown without blocking.
class DialogSpellCheck : public QDialog
{
    Q_OBJECT

public:
    enum Choice { Change = 0, ChangeAll = 1, Ignore = 2, IgnoreAll = 3, AddToDictionary = 4, NoChoice = 5 };

    explicit DialogSpellCheck(QWidget *parent = nullptr);
    ~DialogSpellCheck() override;

    // context is rich text as the run built it, the word already marked in it.
    void showWord(const QString &word, const QStringList &suggestions, const QString &context, int index, int total);
    // The current suggestion, empty when none is current.
    QString replacementText() const;
    int lastChoice() const { return m_lastChoice; }

signals:
    void choiceMade(int choice);

private:
    void choose(int choice);

    QLabel *m_counter = nullptr;
    QLabel *m_word = nullptr;
    QLabel *m_context = nullptr;
    QListWidget *m_suggestions = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_changeAll = nullptr;
    int m_lastChoice = NoChoice;
};

// "Spell check complete — no misspelt words found in N items.", with OK only.
void showSpellCheckComplete(QWidget *parent, int itemCount);
