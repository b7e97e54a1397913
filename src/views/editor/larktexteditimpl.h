#pragma once

#include <QString>
#include <QTextEdit>

class LarkCellEditor;

// A link of the edited text: [start, end) of the characters that share one
// target; start is -1 when there is none.
struct LinkRange
{
    int start = -1;
    int end = -1;
    QString key;
};

// The rich-text child of the cell editor. Pasted and dropped images become
// pending attachments of the editor under temporary names, and a link can be
// turned back into plain text from the context menu.
class LarkTextEditImpl : public QTextEdit
{
    Q_OBJECT

public:
    explicit LarkTextEditImpl(LarkCellEditor *owner);
    ~LarkTextEditImpl() override;

    LinkRange linkRangeAt(QPoint position) const;
    void makeLinkPlainText(const LinkRange &range);
    LarkCellEditor *owner() const { return m_owner; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    LarkCellEditor *m_owner = nullptr;
};
