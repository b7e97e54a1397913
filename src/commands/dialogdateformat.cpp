/*
 * Offers a list of ready-made date patterns next to a free text field, with a sample of the
 * result. The text field holds the answer: picking a preset copies its pattern there, and typing
 * looks for a preset to highlight. Each direction blocks the signals of the widget it updates, so
 * the two handlers do not call each other. Rows of the list and positions in the preset list must
 * match, since one is used as an index into the other.
 */
#include "commands/dialogdateformat.h"

#include "commands/datestamp.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

const QStringList &DialogDateFormat::datePresets()
{
    static const QStringList presets = {
        QStringLiteral("yyyy-MM-dd"),         QStringLiteral("MM/dd/yyyy"),
        QStringLiteral("dd/MM/yyyy"),         QStringLiteral("dd.MM.yyyy"),
        QStringLiteral("yyyy-MM-dd hh:mm"),   QStringLiteral("yyyy-MM-dd hh:mm:ss"),
        QStringLiteral("MM/dd/yyyy hh:mm AP"), QStringLiteral("dd/MM/yyyy HH:mm"),
        QStringLiteral("MMM d, yyyy"),        QStringLiteral("MMMM d, yyyy"),
        QStringLiteral("d MMM yyyy"),         QStringLiteral("ddd, MMM d, yyyy"),
        QStringLiteral("dddd, MMMM d, yyyy"), QStringLiteral("hh:mm AP"),
        QStringLiteral("HH:mm"),              QStringLiteral("HH:mm:ss"),
        QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
    };
    return presets;
}

DialogDateFormat::DialogDateFormat(const QString &currentFormat, QWidget *parent)
    : QDialog(parent)
    , m_moment(QDateTime::currentDateTime())
{
    setWindowTitle(tr("Date/Time Stamp Format"));
    setMinimumWidth(380);

    m_presets = new QListWidget;
    m_presets->setAlternatingRowColors(true);
    const QStringList &presets = datePresets();
    // Both values go in with one arg call, so a percent sign in either would not be taken for a
    // place marker.
    for (const QString &preset : presets)
        m_presets->addItem(QStringLiteral("%1   (%2)").arg(dateStampText(m_moment, preset), preset));
    // The match is exact; a pattern that differs by one space from a preset gives -1 and falls
    // back to row 0.
    const int current = presets.indexOf(currentFormat);
    m_presets->setCurrentRow(current >= 0 ? current : 0);

    m_custom = new QLineEdit(currentFormat);
    m_sample = new QLabel(dateStampText(m_moment, currentFormat));

    m_presets->setObjectName(QStringLiteral("presets"));
    m_custom->setObjectName(QStringLiteral("customFormat"));
    m_sample->setObjectName(QStringLiteral("sample"));
    auto *customRow = new QHBoxLayout;
    customRow->addWidget(new QLabel(tr("Custom:")));
    customRow->addWidget(m_custom, 1);
    customRow->addWidget(m_sample);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select a format for date/time stamps:")));
    layout->addWidget(m_presets, 1);
    layout->addLayout(customRow);
    layout->addWidget(buttons);

    // Connected after the initial state: a format that is no preset keeps row 0
    // current without replacing the text the caller gave. Selection, not the
    // current row, picks a preset: a list that merely gains the focus makes its
    // first row current without selecting it, and that must not overwrite a
    // format the user typed.
    connect(m_presets, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> selected = m_presets->selectedItems();
        const QStringList &all = datePresets();
        const int row = selected.isEmpty() ? -1 : m_presets->row(selected.first());
        if (row < 0 || row >= all.size())
            return;
        // With the field's signals blocked its textChanged handler does not run, which is why the
        // sample is updated by hand here.
        const QSignalBlocker block(m_custom);
        m_custom->setText(all.at(row));
        m_sample->setText(dateStampText(m_moment, all.at(row)));
    });
    connect(m_custom, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_sample->setText(dateStampText(m_moment, text));
        const QSignalBlocker block(m_presets);
        // indexOf gives -1 for a pattern that is no preset, and that clears the current row.
        // Typing "HH:mm" selects its preset, one more ":" clears the row, and completing
        // "HH:mm:ss" selects the next one.
        m_presets->setCurrentRow(datePresets().indexOf(text));
    });
    connect(m_presets, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DialogDateFormat::~DialogDateFormat() = default;

QString DialogDateFormat::format() const
{
    return m_custom->text();
}
