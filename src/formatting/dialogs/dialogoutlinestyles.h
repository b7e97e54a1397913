#pragma once

#include "storage/outlinelevelstyle.h"

#include <QColor>
#include <QDialog>
#include <QList>

class QTableWidget;
class QTextEdit;

// "Outline Styles": a font, size, bold, italic, underline and colour for each
// of the nine outline levels, with a preview. Works on a copy; the caller reads
// styles() after OK.
class DialogOutlineStyles : public QDialog
{
    Q_OBJECT

public:
    // styles holds at least nine levels.
    explicit DialogOutlineStyles(const QList<OutlineLevelStyle> &styles, QWidget *parent = nullptr);
    ~DialogOutlineStyles() override;

    QList<OutlineLevelStyle> styles() const;

    QTableWidget *table() const { return m_table; }
    QTextEdit *preview() const { return m_preview; }
    void pickLevelColor(int row);
    void updatePreview();

private:
    void restyleButton(int row);

    QTableWidget *m_table = nullptr;
    QTextEdit *m_preview = nullptr;
    QList<QColor> m_levelColors;
};
