/*
 * Asks by how many days to move the dates of the selected items and whether to count business days
 * only. It changes no date itself: the caller runs the dialog and, once it is accepted, reads
 * days() and businessDaysOnly().
 */
#include "alarms/ui/dialogmovedates.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DialogMoveDates::DialogMoveDates(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Move Items' Dates"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(320, 120);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(tr("For all selected Items, move all dates forward or\nbackward:")));
    auto *row = new QHBoxLayout;
    row->addSpacing(12);
    row->addWidget(new QLabel(tr("Add")));
    m_days = new QSpinBox;
    // The spin box holds typed numbers to this range too, so days() never leaves -9999 to 9999.
    m_days->setRange(-9999, 9999);
    // OK stays enabled at 0, so a caller can receive an accepted dialog that asks for no move.
    m_days->setValue(0);
    m_days->setFixedWidth(60);
    row->addWidget(m_days);
    row->addWidget(new QLabel(tr("days to each date")));
    row->addStretch(1);
    layout->addLayout(row);
    auto *hint = new QHBoxLayout;
    hint->addSpacing(12);
    hint->addWidget(new QLabel(tr("(Negative numbers are permitted)")));
    hint->addStretch(1);
    layout->addLayout(hint);
    auto *business = new QHBoxLayout;
    business->addSpacing(12);
    // Starts unticked, which means calendar days.
    m_business = new QCheckBox(tr("Count business days only"));
    business->addWidget(m_business);
    business->addStretch(1);
    layout->addLayout(business);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(tr("&OK"));
    // Enter in the dialog accepts it.
    m_ok->setDefault(true);
    m_ok->setFixedWidth(75);
    auto *cancel = new QPushButton(tr("&Cancel"));
    cancel->setFixedWidth(75);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int DialogMoveDates::days() const
{
    // The sign gives the direction: 7 moves forward and -7 back.
    return m_days->value();
}

bool DialogMoveDates::businessDaysOnly() const
{
    return m_business->isChecked();
}
