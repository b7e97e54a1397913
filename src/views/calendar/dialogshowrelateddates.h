#pragma once

#include "model/larkgid.h"
#include "storage/relateddate.h"

#include <QDialog>
#include <QList>

class LarkDocument;
class QLabel;
class QListWidget;
class QPushButton;

// Lists the related dates of one item and adds, edits and deletes them. Each
// change is written to the document at once and the list is read back from
// it, so what it shows is what the file holds.
class DialogShowRelatedDates : public QDialog
{
    Q_OBJECT
public:
    DialogShowRelatedDates(LarkDocument *document, LarkGid itemGid, const QString &itemText,
                           QWidget *parent = nullptr);

    // "2026-05-01 9:00 AM-10:00 AM  Flight  (notes...)" as the list shows it.
    static QString lineText(const RelatedDate &date);

    const QList<RelatedDate> &records() const { return m_records; }
    QListWidget *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    // Says why the last change did not reach the file; hidden while all is well.
    QLabel *errorLabel() const { return m_error; }

    void reload();
    void onAdd();
    void onEdit();
    void onDelete();

private:
    void showError(const QString &text);

    LarkDocument *m_document = nullptr;
    LarkGid m_itemGid = 0;
    QString m_itemText;
    QList<RelatedDate> m_records;
    QListWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QLabel *m_error = nullptr;
};
