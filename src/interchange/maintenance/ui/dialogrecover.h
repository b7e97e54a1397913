#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// File > Database > Recover: recover the open document or a file on disk to
// an SQL file, or dump the open document's tables to CSV files.
class DialogRecover : public QDialog
{
    Q_OBJECT
public:
    DialogRecover(bool documentOpen, QWidget *parent = nullptr);
    ~DialogRecover() override;

    bool isOpenFileChosen() const;
    // Set when the dialog was closed through "Dump to CSV...".
    bool csvDumpChosen() const { return m_csvDump; }

    QRadioButton *openFileButton() const { return m_openFile; }
    QRadioButton *diskFileButton() const { return m_diskFile; }
    QPushButton *recoverButton() const { return m_recover; }
    QPushButton *csvButton() const { return m_csv; }

private:
    QRadioButton *m_openFile = nullptr;
    QRadioButton *m_diskFile = nullptr;
    QPushButton *m_recover = nullptr;
    QPushButton *m_csv = nullptr;
    bool m_csvDump = false;
};
