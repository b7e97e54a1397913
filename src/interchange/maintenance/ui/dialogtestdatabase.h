#pragma once

#include <QDialog>

struct sqlite3;
class QPlainTextEdit;
class QPushButton;

// File > Database > Test: runs the health check of an open document's
// database and shows its report. The connection is borrowed, never closed.
class DialogTestDatabase : public QDialog
{
    Q_OBJECT
public:
    DialogTestDatabase(sqlite3 *db, const QString &filePath, QWidget *parent = nullptr);
    ~DialogTestDatabase() override;

    // Clears the report and runs the checks again.
    void runTests();

    QPlainTextEdit *resultsEdit() const { return m_results; }
    QPushButton *runButton() const { return m_run; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    sqlite3 *m_db = nullptr;
    QString m_filePath;
    QPlainTextEdit *m_results = nullptr;
    QPushButton *m_run = nullptr;
    QPushButton *m_cancel = nullptr;
};
