#pragma once

#include "printing/headerfootersettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The page header and footer of a print: their texts, fonts and sizes, and
// whether the footer carries the print date and the page number.
class DialogHeaderFooter : public QDialog
{
    Q_OBJECT
public:
    DialogHeaderFooter(const HeaderFooterSettings &settings, QWidget *parent = nullptr);
    ~DialogHeaderFooter() override;

    // The settings as the controls show them.
    HeaderFooterSettings settings() const;

    QLineEdit *headerTextEdit() const { return m_headerText; }
    QComboBox *headerFontList() const { return m_headerFont; }
    QSpinBox *headerSizeSpin() const { return m_headerSize; }
    QLineEdit *footerTextEdit() const { return m_footerText; }
    QComboBox *footerFontList() const { return m_footerFont; }
    QSpinBox *footerSizeSpin() const { return m_footerSize; }
    QCheckBox *printDateCheck() const { return m_printDate; }
    QCheckBox *pageNumberCheck() const { return m_pageNumber; }

private:
    QLineEdit *m_headerText = nullptr;
    QComboBox *m_headerFont = nullptr;
    QSpinBox *m_headerSize = nullptr;
    QLineEdit *m_footerText = nullptr;
    QComboBox *m_footerFont = nullptr;
    QSpinBox *m_footerSize = nullptr;
    QCheckBox *m_printDate = nullptr;
    QCheckBox *m_pageNumber = nullptr;
};
