#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

// Chooses the date-stamp pattern from the presets or as typed. Every sample shows the
// moment the dialog was built, so the list does not shift while the user reads it.
class DialogDateFormat : public QDialog
{
    Q_OBJECT
public:
    DialogDateFormat(const QString &currentFormat, QWidget *parent = nullptr);
    ~DialogDateFormat() override;

    // The custom field exactly as typed, spaces included.
    QString format() const;
    // The moment every sample shows.
    QDateTime moment() const { return m_moment; }

    static const QStringList &datePresets();

private:
    QListWidget *m_presets = nullptr;
    QLineEdit *m_custom = nullptr;
    QLabel *m_sample = nullptr;
    QDateTime m_moment;
};
