#pragma once

#include <QString>
#include <QWidget>

class QMenu;

// A flat caption with an arrow part that pops its menu up below itself, as the
// folder panel's "Folder" button. The width fits the caption exactly, so the
// header keeps the rest of its width for the spacer.
class DropDownButton : public QWidget
{
    Q_OBJECT
public:
    DropDownButton(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    int arrowWidth() const { return m_arrowWidth; }
    bool isPressed() const { return m_pressed; }

    // Not owned; the caller keeps it alive as long as the button.
    QMenu *menu = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_text;
    bool m_pressed = false;
    int m_arrowWidth = 14;
};
