#pragma once

#include <QLabel>
#include <QPointer>

class QMdiArea;

// The text in the document area while no document is open: how to begin. It
// sits in the middle of the area's viewport, follows its size, and hides as
// soon as a document window is in the area (and shows again when the last one
// is gone).
class EmptyAreaHint : public QLabel
{
    Q_OBJECT
public:
    EmptyAreaHint(QMdiArea *area, const QString &text);

    // Shown exactly while the area holds no document window.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QPointer<QMdiArea> m_area;
};

// The hint's text from the captions of the commands it names, as the menus
// show them (without the access-key marks): the File menu's title, "New
// Database...", "Manage Templates..." and "Open...", and their shortcuts.
QString emptyAreaHintText(const QString &fileMenu, const QString &newMenu, const QString &newDocument,
                          const QString &newShortcut, const QString &templates, const QString &open,
                          const QString &openShortcut);
