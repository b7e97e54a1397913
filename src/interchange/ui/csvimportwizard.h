#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class CsvBreakWidget;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

// The "Import Wizard": reads a delimited or fixed-width text file, lets the
// user choose how its lines split into cells (page 0: the delimiter and the
// header box; page 1: column breaks on a ruler, for fixed width), shows the
// columns as they will be imported (page 2) and hands back the header row and
// the data rows. It never touches a document.
class CsvImportWizard : public QDialog
{
    Q_OBJECT
public:
    enum Delimiter { Comma, Tab, Semicolon, Pipe, FixedWidth };

    explicit CsvImportWizard(const QString &path, QWidget *parent = nullptr);

    // The result of the last parse, read after exec() returned Accepted.
    QList<QStringList> rows;
    QStringList headers;

    bool hasHeaderRow() const;
    // The preview table's alternate row colour (the main window's option).
    void setAlternateRowColor(const QColor &color);

    // The file's lines as read, all of them.
    const QStringList &lines() const { return m_lines; }
    int pageIndex() const { return m_page; }
    void showPage(int page);

    // The widgets, for the tests that drive them.
    QRadioButton *delimiterButton(Delimiter which) const { return m_delimiters.at(which); }
    QCheckBox *headerBox() const { return m_headerBox; }
    QLabel *filePreview() const { return m_filePreview; }
    QLabel *hintLabel() const { return m_hint; }
    CsvBreakWidget *breakRuler() const { return m_ruler; }
    QTableWidget *previewTable() const { return m_table; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void buildPages();
    Delimiter chosenDelimiter() const;
    void next();
    void back();
    void parseDelimited();
    void parseFixedWidth();
    void buildPreview();

    QStringList m_lines;
    int m_page = 0;
    QList<QRadioButton *> m_delimiters;
    QCheckBox *m_headerBox = nullptr;
    QLabel *m_filePreview = nullptr;
    QLabel *m_hint = nullptr;
    CsvBreakWidget *m_ruler = nullptr;
    QTableWidget *m_table = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_cancel = nullptr;
};
