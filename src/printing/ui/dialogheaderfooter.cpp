#include "printing/ui/dialogheaderfooter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The system's families; a family the system lacks stands first, so that OK
// keeps it and printing lets Qt substitute one.
void fillFamilies(QComboBox *list, const QString &family)
{
    const QStringList families = QFontDatabase::families();
    list->addItems(families);
    if (!family.isEmpty() && !families.contains(family))
        list->insertItem(0, family);
    const int index = list->findText(family, Qt::MatchExactly);
    list->setCurrentIndex(std::max(index, 0));
}

} // namespace

DialogHeaderFooter::DialogHeaderFooter(const HeaderFooterSettings &settings, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Header and Footer"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(350, 280);

    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    main->addLayout(left, 1);
    main->addLayout(right, 0);

    auto group = [this, left](const QString &title, QLineEdit *&text, QComboBox *&font, QSpinBox *&size,
                              const QString &textValue, const QString &family, int points) {
        auto *box = new QGroupBox(title, this);
        auto *grid = new QGridLayout(box);
        text = new QLineEdit(textValue, box);
        font = new QComboBox(box);
        font->setEditable(false);
        fillFamilies(font, family);
        size = new QSpinBox(box);
        size->setRange(4, 72);
        size->setFixedWidth(48);
        size->setValue(std::clamp(points, 4, 72));
        grid->addWidget(new QLabel(tr("Text:"), box), 0, 0);
        grid->addWidget(text, 0, 1, 1, 2);
        grid->addWidget(new QLabel(tr("Font:"), box), 1, 0);
        grid->addWidget(font, 1, 1);
        grid->addWidget(size, 1, 2);
        left->addWidget(box);
    };
    group(tr("Page Header"), m_headerText, m_headerFont, m_headerSize, settings.headerText, settings.headerFontFamily,
          settings.headerFontSize);
    group(tr("Page Footer"), m_footerText, m_footerFont, m_footerSize, settings.footerText, settings.footerFontFamily,
          settings.footerFontSize);
    m_printDate = new QCheckBox(tr("Print Date in Footer"), this);
    m_printDate->setChecked(settings.footerPrintDate);
    m_pageNumber = new QCheckBox(tr("Page Number in Footer"), this);
    m_pageNumber->setChecked(settings.footerPageNumber);
    left->addWidget(m_printDate);
    left->addWidget(m_pageNumber);
    left->addStretch(1);

    auto *ok = new QPushButton(tr("&OK"), this);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    ok->setFixedWidth(72);
    cancel->setFixedWidth(72);
    ok->setDefault(true);
    right->addWidget(ok);
    right->addWidget(cancel);
    right->addStretch(1);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DialogHeaderFooter::~DialogHeaderFooter() = default;

HeaderFooterSettings DialogHeaderFooter::settings() const
{
    HeaderFooterSettings s;
    s.headerText = m_headerText->text();
    s.headerFontFamily = m_headerFont->currentText();
    s.headerFontSize = m_headerSize->value();
    s.footerText = m_footerText->text();
    s.footerFontFamily = m_footerFont->currentText();
    s.footerFontSize = m_footerSize->value();
    s.footerPrintDate = m_printDate->isChecked();
    s.footerPageNumber = m_pageNumber->isChecked();
    return s;
}
