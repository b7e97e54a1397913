#pragma once

#include <QDialog>

class QTextBrowser;

// Magic > Usage...: shows the usage report read-only; it follows no link.
class DialogUsage : public QDialog
{
    Q_OBJECT
public:
    explicit DialogUsage(const QString &html, QWidget *parent = nullptr);

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser = nullptr;
};
