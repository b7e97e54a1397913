/*
 * Reads a date typed in words and shows at once how it was understood. Each change of the line
 * runs updatePreview(), which parses it, shows the text from previewText() and enables OK only if
 * a date was found. result() parses the line again when the caller asks, and navigateChosen()
 * tells which of the two actions was picked. The parse is not stored in between.
 */
#include "views/calendar/dialognlpdate.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DialogNlpDate::DialogNlpDate(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Natural Date"));
    setMinimumWidth(420);
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(tr("Type a date in natural language, e.g.:"), this));
    QStringList examples;
    // The examples are not passed through tr(), because they show words to be typed as they stand.
    for (const char *example : {"tomorrow at 3pm", "next friday", "in 3 days", "jan 15", "3/30"})
        examples << QLatin1Char('"') + QLatin1String(example) + QLatin1Char('"');
    auto *exampleLabel = new QLabel(examples.join(QStringLiteral(", ")), this);
    exampleLabel->setWordWrap(true);
    exampleLabel->setStyleSheet(QStringLiteral("color: #666; font-style: italic;"));
    layout->addWidget(exampleLabel);
    layout->addSpacing(4);

    m_edit = new QLineEdit(this);
    m_edit->setPlaceholderText(tr("e.g. Meeting with Bob next tuesday at 2pm"));
    layout->addWidget(m_edit);

    m_preview = new QLabel(this);
    m_preview->setWordWrap(true);
    m_preview->setMinimumHeight(48);
    m_preview->setStyleSheet(
        QStringLiteral("font-weight: bold; padding: 6px; background: #FFFFF0; border: 1px solid #CCC;"));
    layout->addWidget(m_preview);

    auto *action = new QGroupBox(tr("Action"), this);
    auto *actionLayout = new QVBoxLayout(action);
    m_navigate = new QRadioButton(tr("&Navigate calendar to date"), action);
    m_create = new QRadioButton(tr("&Create appointment on date"), action);
    m_navigate->setChecked(true);
    actionLayout->addWidget(m_navigate);
    actionLayout->addWidget(m_create);
    layout->addWidget(action);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK starts disabled because the line is empty, and only updatePreview() changes that. Until
    // the first edit the preview is blank too.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    connect(m_edit, &QLineEdit::textChanged, this, &DialogNlpDate::updatePreview);
    m_edit->setFocus();
}

// Hides the int QDialog::result(), so on this class the name gives the parse and not the dialog's
// result code. Relative words count from the day of the call: "tomorrow" read after midnight can
// differ from the preview shown before it.
NaturalDateResult DialogNlpDate::result() const
{
    return NaturalDateParser::parse(m_edit->text(), QDate::currentDate());
}

bool DialogNlpDate::navigateChosen() const
{
    // The two radio buttons share a parent and exclude each other, so one of them is enough to
    // tell the choice.
    return m_navigate->isChecked();
}

QString DialogNlpDate::previewText(const NaturalDateResult &r)
{
    if (!r.hasDate())
        return tr("(no date detected)");
    // English names whatever the system's language, like the words typed.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString text = tr("Date: %1").arg(english.toString(r.date, QStringLiteral("dddd, MMMM d, yyyy")));
    // Both numbers are padded with zeros to two digits on a 24-hour clock: hour 15 and minute 5
    // show as 15:05.
    if (r.hasTime())
        text += tr("  •  Time: %1:%2").arg(r.hour, 2, 10, QLatin1Char('0')).arg(r.minute, 2, 10, QLatin1Char('0'));
    // The title goes on a line of its own and is left out when the parse found none.
    if (!r.title.isEmpty())
        text += QLatin1Char('\n') + tr("Title: ") + QLatin1Char('"') + r.title + QLatin1Char('"');
    return text;
}

void DialogNlpDate::updatePreview(const QString &text)
{
    const NaturalDateResult r = NaturalDateParser::parse(text, QDate::currentDate());
    m_preview->setText(previewText(r));
    // The button and the preview use the same parse, so OK cannot be enabled while the label says
    // that no date was detected.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(r.hasDate());
}
