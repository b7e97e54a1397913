/*
 * Declares a dialog that edits a character format held in its own widgets and a separate colour
 * member. setCharacterFormat() is the way in and characterFormat() the way out, so a caller loads
 * first, runs the dialog, then reads. The list, field and box accessors expose the live controls
 * beside that path.
 */
#pragma once

#include "formatting/characterformat.h"

#include <QDialog>

// Forward declarations are enough here because these widgets are held and returned only as
// pointers.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Character": a family, a style, a point size, four effects and a colour, with
// a live preview. Works on a copy: the caller reads characterFormat() after OK.
class DialogCharacterFormat : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCharacterFormat(QWidget *parent = nullptr);

    void setCharacterFormat(const CharacterFormat &format);
    CharacterFormat characterFormat() const;

    // The size field's number: 8 when it is none, else clamped to 1..200.
    static int parseFontSize(const QString &text);

    // These accessors are const yet hand out the dialog's own widgets, not copies: a change made
    // through them changes what the user sees.
    QListWidget *familyList() const { return m_familyList; }
    QListWidget *styleList() const { return m_styleList; }
    QListWidget *sizeList() const { return m_sizeList; }
    QLineEdit *familyEdit() const { return m_familyEdit; }
    QLineEdit *styleEdit() const { return m_styleEdit; }
    QLineEdit *sizeEdit() const { return m_sizeEdit; }
    QCheckBox *strikeOutBox() const { return m_strikeOut; }
    QCheckBox *superscriptBox() const { return m_superscript; }
    QCheckBox *subscriptBox() const { return m_subscript; }
    QLabel *preview() const { return m_preview; }
    QComboBox *writingSystemBox() const { return m_writingSystem; }

public slots:
    void updatePreview();

private:
    void populateFontList();
    void populateStyleList();
    void populateSizeList();
    void onFamilyRowChanged();
    void onFontTextEdited(const QString &text);
    void onWritingSystemChanged();
    void chooseColor();
    void restyleColorButton();
    // Gives two results: the font as the return value and a style string through the pointer.
    QFont chosenFont(QString *style) const;

    QLineEdit *m_familyEdit = nullptr;
    QListWidget *m_familyList = nullptr;
    QLineEdit *m_styleEdit = nullptr;
    QListWidget *m_styleList = nullptr;
    QLineEdit *m_sizeEdit = nullptr;
    QListWidget *m_sizeList = nullptr;
    QComboBox *m_writingSystem = nullptr;
    QCheckBox *m_underline = nullptr;
    QCheckBox *m_strikeOut = nullptr;
    QCheckBox *m_superscript = nullptr;
    QCheckBox *m_subscript = nullptr;
    QPushButton *m_colorButton = nullptr;
    QLabel *m_preview = nullptr;
    // Starts as a valid black, whereas a default-constructed QColor would be invalid.
    QColor m_color{Qt::black};
    bool m_typingFamily = false;
    bool m_settingFamilyField = false;
};
