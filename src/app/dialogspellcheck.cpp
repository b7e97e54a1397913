/*
 * Builds the window and reports choices, while the run that owns the words stays outside. A caller
 * fills it with showWord and listens to choiceMade; every choice, by button or double-click,
 * passes through choose, which records it and then emits. For Change and Change All the listener
 * fetches the new text with replacementText, so it must do so before the next showWord refills the
 * list.
 */
#include "app/dialogspellcheck.h"

#include "widgets/dialogmessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DialogSpellCheck::DialogSpellCheck(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Spell Check"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    m_counter = new QLabel(this);
    layout->addWidget(m_counter);
    layout->addWidget(new QLabel(tr("Not in dictionary:"), this));
    m_word = new QLabel(this);
    QFont bold = m_word->font();
    bold.setWeight(QFont::Bold);
    m_word->setFont(bold);
    m_word->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_word);
    m_context = new QLabel(this);
    m_context->setTextFormat(Qt::RichText);
    m_context->setWordWrap(true);
    m_context->setEnabled(false);
    layout->addWidget(m_context);
    layout->addWidget(new QLabel(tr("Suggestions:"), this));

    auto *row = new QHBoxLayout;
    m_suggestions = new QListWidget(this);
    row->addWidget(m_suggestions, 1);
    auto *buttons = new QVBoxLayout;
    // Indexed by the Choice values 0 to 4, so the order here must match the enum: captions[2] is
    // Ignore. The macro only marks the texts for translation; tr in the loop looks them up.
    const char *const captions[] = {QT_TR_NOOP("&Change"), QT_TR_NOOP("Change &All"), QT_TR_NOOP("&Ignore"),
                                    QT_TR_NOOP("I&gnore All"), QT_TR_NOOP("A&dd to Dictionary")};
    for (int choice = Change; choice <= AddToDictionary; ++choice) {
        auto *button = new QPushButton(tr(captions[choice]), this);
        // With auto-default off, a focused button does not take over Enter, which stays with
        // Change, the one default button set below.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, choice] { choose(choice); });
        buttons->addWidget(button);
        if (choice == Change)
            m_change = button;
        else if (choice == ChangeAll)
            m_changeAll = button;
    }
    auto *close = new QPushButton(tr("Cl&ose"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    m_change->setDefault(true);

    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, [this] { choose(Change); });
}

DialogSpellCheck::~DialogSpellCheck() = default;

void DialogSpellCheck::showWord(const QString &word, const QStringList &suggestions, const QString &context,
                                int index, int total)
{
    m_counter->setText(tr("Word %1 of %2").arg(index).arg(total));
    m_word->setText(word);
    m_context->setText(context);
    m_suggestions->clear();
    m_suggestions->addItems(suggestions);
    if (!suggestions.isEmpty())
        m_suggestions->setCurrentRow(0);
    // With no suggestion replacementText is empty, and a change would swap the word for nothing.
    m_change->setEnabled(!suggestions.isEmpty());
    m_changeAll->setEnabled(!suggestions.isEmpty());
}

QString DialogSpellCheck::replacementText() const
{
    const QListWidgetItem *current = m_suggestions->currentItem();
    return current ? current->text() : QString();
}

void DialogSpellCheck::choose(int choice)
{
    // Stored before the signal, so a slot that reads lastChoice already sees this choice.
    m_lastChoice = choice;
    emit choiceMade(choice);
}

void showSpellCheckComplete(QWidget *parent, int itemCount)
{
    DialogMessage::information(parent, DialogSpellCheck::tr("Spell Check"),
                               DialogSpellCheck::tr("Spell check complete — no misspelt words found in %1 items.")
                                   .arg(itemCount));
}
