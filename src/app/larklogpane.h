#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

// The script log: a read-only console in the main window's dock "ScriptLogDock".
// Scripts, rule tests, value transfers and the calendar sync write lines to it through
// LarkLogPane::instance(), without knowing the main window; they skip their line while
// there is no pane. It keeps the last 5000 lines, each cut at MaximumLineLength characters.
class LarkLogPane : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaximumLines = 5000;
    static constexpr int MaximumLineLength = 16000;

    explicit LarkLogPane(QWidget *parent = nullptr);
    ~LarkLogPane() override;

    // The one pane of the process, or null before it exists and after it is gone.
    static LarkLogPane *instance();

    // Appends a line, stamped "hh:mm:ss.zzz  " while "Timestamps" is ticked; scrolls to
    // it while "Auto-scroll" is ticked.
    void appendLine(const QString &text);

    QPlainTextEdit *textArea() const { return m_text; }
    QCheckBox *timestampsBox() const { return m_timestamps; }
    QCheckBox *autoScrollBox() const { return m_autoScroll; }

private:
    QPlainTextEdit *m_text = nullptr;
    QCheckBox *m_timestamps = nullptr;
    QCheckBox *m_autoScroll = nullptr;
};

// Writes a line to the script log when there is one; drops it silently otherwise.
void appendScriptLogLine(const QString &text);
