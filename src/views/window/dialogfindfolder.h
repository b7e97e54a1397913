#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;

// The small modal search box of the folder window. It stays open after each Find
// and only reports the request; the opener searches and reads the three getters.
class DialogFindFolder : public QDialog
{
    Q_OBJECT
public:
    explicit DialogFindFolder(const QString &initialText, QWidget *parent = nullptr);

    QString searchText() const;
    bool matchCase() const;
    bool wholeWords() const;

Q_SIGNALS:
    void findRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateFindButton();

    QComboBox *m_text = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWords = nullptr;
    QPushButton *m_find = nullptr;
};
