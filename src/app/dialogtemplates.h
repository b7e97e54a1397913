#pragma once

#include <QDialog>

class MainWindow;
class QLabel;
class QListWidget;
class QPushButton;

// File > New > Manage Templates...: the templates of the shared templates folder.
// A new document is made as a copy of one, a template is opened itself for editing,
// the current document is saved as one, or one is deleted. Templates are never
// changed behind a window that has them open.
class DialogTemplates : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTemplates(MainWindow *mainWindow, QWidget *parent = nullptr);

    // The folder the dialog lists, fixed when it was built.
    const QString &templatesFolder() const { return m_folder; }

    void refreshList();
    void newFromTemplate();
    void openTemplate();
    void saveCurrentAsTemplate();
    void deleteTemplate();

private:
    QString selectedTemplate() const;

    MainWindow *m_mainWindow = nullptr;
    QString m_folder;
    QLabel *m_location = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_saveCurrent = nullptr;
    QPushButton *m_delete = nullptr;
};
