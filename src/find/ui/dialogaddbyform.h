#pragma once

#include "find/ui/formvaluetable.h"
#include "model/larkgid.h"
#include "model/phoneform.h"

#include <QDialog>
#include <QPointer>
#include <QSize>

class LarkDocument;
class LarkGridCore;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Adds items by filling in a phone form: the item text and a value for each
// folder of the form. It stays open for the next item; "Based on Last" refills
// the values from the item just added. In apply mode it edits an existing
// item's text and values instead and closes once they are written. Every add
// and every apply is one undoable edit.
class DialogAddByForm : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAddByForm(QWidget *parent = nullptr);
    ~DialogAddByForm() override;

    // ---- set-up, in this order -------------------------------------------------------
    void setDocument(LarkDocument *document);
    void setView(LarkGridCore *view);
    void applyForm(const PhoneForm &form);
    // New items are filed in this folder (0: none); the phone book's folder
    // makes an empty name or "No Name" the contact's display name.
    LarkGid homeFolder = 0;
    void setAddToViewOptionVisible(bool visible);
    // Based on Last starts from the contact of this item.
    void primeBasedOnLast(LarkGid item);
    void enterApplyMode(LarkGid item);
    // Restores the window's place from the group of the main settings file,
    // and saves it there when the dialog closes.
    void setGeometryKey(const QString &group, const QSize &defaultSize);

    // ---- what the user does ---------------------------------------------------------------
public slots:
    void onAdd();
    void onAddAsSub();
    void onClearValue();
    void onAllDefaults();
    void onBasedOnLastClicked();

signals:
    // A short note for the status bar (an apply refused on a locked item).
    void statusMessage(const QString &text, int timeoutMs);

public:
    // The contact an item belongs to: the item below the top that holds it.
    LarkGid contactOfItem(LarkGid item) const;
    void loadValuesFromItem(LarkGid item, bool withName);
    void clearAllValues();
    // The item added last (0 before the first add).
    LarkGid lastItem() const { return m_lastItem; }
    bool isApplyMode() const { return m_applyMode; }

    QLineEdit *nameEdit() const { return m_nameEdit; }
    QTableWidget *table() const { return m_table; }
    QCheckBox *addToActiveViewBox() const { return m_addToActiveView; }
    QPushButton *basedOnLastButton() const { return m_basedOnLast; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *addAsSubButton() const { return m_addAsSub; }
    QPushButton *clearValueButton() const { return m_clearCurrentValue; }
    QPushButton *clearAllButton() const { return m_clearAllValues; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void addFromForm(bool asChild);
    void applyToItem();
    void updateBasedOnLastCaption();
    bool isCheckRow(int row) const;
    void clearValueCell(int row);
    QList<struct FormEntryValue> formValues() const;
    static QString settingsPath();

    QPointer<LarkDocument> m_document;
    QPointer<LarkGridCore> m_view;
    PhoneForm m_form;
    bool m_applyMode = false;
    bool m_addToViewOptionShown = false;
    LarkGid m_applyItem = 0;
    QLineEdit *m_nameEdit = nullptr;
    QTableWidget *m_table = nullptr;
    QCheckBox *m_addToActiveView = nullptr;
    QPushButton *m_basedOnLast = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_addAsSub = nullptr;
    QPushButton *m_clearCurrentValue = nullptr;
    QPushButton *m_clearAllValues = nullptr;
    bool m_tableReady = false;
    ValueEditorState m_valueEditor;
    std::function<bool(int)> m_canEdit;
    LarkGid m_lastItem = 0;
    QString m_geometryGroup;
    QSize m_geometryDefaultSize{-1, -1};
};
