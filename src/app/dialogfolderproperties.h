#pragma once

#include "model/larkgid.h"
#include "items/folderproperties.h"
#include "model/larkrule.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class LarkFileWindow;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTextBrowser;
class QWidget;
class RuleListEditor;

// Everything that defines one folder in one window: name, column caption, type,
// how its cell is drawn in the current notepad, the lookup settings, alignment,
// format, tickler, pop-up choices and, on a second tab built when first shown,
// its rules. The dialog writes nothing; the opener reads the getters after OK
// and stores what differs. A stored value that a list does not offer is kept as
// an extra entry, so OK on an untouched dialog gives back what was stored.
class DialogFolderProperties : public QDialog
{
    Q_OBJECT
public:
    // Only for a folder the window's model holds. cellDisplayMode is the display
    // mode of the folder's column in the current notepad (0 without one).
    DialogFolderProperties(LarkFileWindow *window, LarkGid folder, int cellDisplayMode, bool hasSubfolders,
                           QWidget *parent = nullptr);
    ~DialogFolderProperties() override;

    QString folderName() const;
    // Empty unless the Column box is ticked.
    QString columnName() const;
    int folderType() const;
    int cellDisplayMode() const;
    int alignment() const;
    int format() const;
    QStringList popupChoices() const;
    LarkGid sourceFolder() const;
    int relationMode() const;
    LarkGid reverseOfFolder() const;
    LarkGid viaFolder() const;
    LarkGid valueFolder() const;
    bool showInTickler() const;
    int ticklerColor() const;
    // The rules as edited on the Rules tab, or as copied when it was never shown.
    QList<LarkRule> rules() const;
    // Everything the getters give, for storing.
    FolderPropertyChoices choices() const;
    // Whether the type could be changed: no item holds a value and the folder is
    // no system folder.
    bool isTypeEditable() const { return m_typeEditable; }

    // ---- the widgets, for those who drive the dialog ------------------------------
    QTabWidget *tabs() const { return m_tabs; }
    QLineEdit *nameEdit() const { return m_name; }
    QCheckBox *columnCheck() const { return m_columnCheck; }
    QLineEdit *columnEdit() const { return m_columnEdit; }
    QLabel *flagsLabel() const { return m_flags; }
    QComboBox *typeBox() const { return m_type; }
    QRadioButton *valueButton() const { return m_valueButton; }
    QRadioButton *subfolderButton() const { return m_subfolderButton; }
    QLabel *subfolderLabel() const { return m_subfolderLabel; }
    QComboBox *sourceBox() const { return m_source; }
    QComboBox *relationBox() const { return m_relation; }
    QComboBox *reverseBox() const { return m_reverse; }
    QComboBox *viaBox() const { return m_via; }
    QComboBox *valueBox() const { return m_value; }
    QComboBox *alignmentBox() const { return m_align; }
    QComboBox *formatBox() const { return m_format; }
    QCheckBox *ticklerCheck() const { return m_tickler; }
    QComboBox *ticklerColorBox() const { return m_ticklerColor; }
    QPlainTextEdit *choicesEdit() const { return m_choices; }
    QTextBrowser *infoBox() const { return m_info; }
    // What the information box was given, before the browser rewrote it.
    const QString &infoHtml() const { return m_infoHtml; }
    // Null until the Rules tab was first shown.
    RuleListEditor *ruleEditor() const { return m_ruleEditor; }

    // The Format list's entries for a type: captions with an example each.
    void fillFormatCombo(int type);

private:
    void updateTypeRows();
    void updateRelationRows(int mode);
    void setRowShown(QWidget *field, bool shown);
    void onTabChanged(int index);

    LarkFileWindow *m_window = nullptr;
    LarkGid m_gid = 0;
    QString m_displayName;
    bool m_typeEditable = false;
    QList<LarkRule> m_rules;

    QTabWidget *m_tabs = nullptr;
    QWidget *m_rulesPage = nullptr;
    RuleListEditor *m_ruleEditor = nullptr;
    QFormLayout *m_form = nullptr;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_columnCheck = nullptr;
    QLineEdit *m_columnEdit = nullptr;
    QLabel *m_flags = nullptr;
    QComboBox *m_type = nullptr;
    QRadioButton *m_valueButton = nullptr;
    QRadioButton *m_subfolderButton = nullptr;
    QLabel *m_subfolderLabel = nullptr;
    QComboBox *m_source = nullptr;
    QComboBox *m_relation = nullptr;
    QComboBox *m_reverse = nullptr;
    QComboBox *m_via = nullptr;
    QComboBox *m_value = nullptr;
    QComboBox *m_align = nullptr;
    QComboBox *m_format = nullptr;
    QCheckBox *m_tickler = nullptr;
    QComboBox *m_ticklerColor = nullptr;
    QLabel *m_choicesLabel = nullptr;
    QPlainTextEdit *m_choices = nullptr;
    QTextBrowser *m_info = nullptr;
    QString m_infoHtml;
};
