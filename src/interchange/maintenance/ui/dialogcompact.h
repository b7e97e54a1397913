#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QPlainTextEdit;
class QPushButton;
class QLabel;

// File > Database > Compact: the choice of vacuum and reindex, and the log of
// what a run did. The work itself is the owner's compactFunction.
class DialogCompact : public QDialog
{
    Q_OBJECT
public:
    DialogCompact(const QString &filePath, QWidget *parent = nullptr);
    ~DialogCompact() override;

    std::function<QStringList()> compactFunction;

    bool vacuumChecked() const;
    bool reindexChecked() const;

    QCheckBox *vacuumBox() const { return m_vacuum; }
    QCheckBox *reindexBox() const { return m_reindex; }
    QPushButton *compactButton() const { return m_compact; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *clearLogButton() const { return m_clear; }
    QPlainTextEdit *log() const { return m_log; }
    QLabel *sizeLabel() const { return m_size; }

private:
    void updateCompactButton();
    void runCompact();
    void clearLog();

    QString m_filePath;
    QLabel *m_size = nullptr;
    QCheckBox *m_vacuum = nullptr;
    QCheckBox *m_reindex = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QPushButton *m_compact = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_clear = nullptr;
};
