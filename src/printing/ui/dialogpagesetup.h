#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class PagePreviewWidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
struct PageSetup;

// Edits one page setup: its name, paper size and orientation, margins, the
// division of the sheet into print areas and the envelope address positions,
// beside a page picture in which the margins and address blocks can be
// dragged. The record is not touched while the dialog is open: after an
// accepted run the caller copies the values with applyTo(). "Test" prints a
// sample sheet of the values on screen.
class DialogPageSetup : public QDialog
{
    Q_OBJECT
public:
    // The settings pages, in the order of the "Edit Settings For" buttons.
    enum Section { PageSizeSection = 0, MarginsSection, PrintAreasSection, EnvelopeSection };

    // withEnvelopes offers the print areas and the envelope check box, and with
    // the record's envelope flag the envelope positions.
    DialogPageSetup(const PageSetup &setup, bool withEnvelopes, QWidget *parent = nullptr);
    ~DialogPageSetup() override;

    // Copies every value into the record and clears its cutSheets flag; false,
    // leaving the record as it was, for a blank name (which OK refuses anyway).
    bool applyTo(PageSetup &setup) const;

    // The "Test" button: the sheet on the default printer, and a message of what
    // happened.
    void printTestPage();

    // The checks of OK, one message at a time; accepts when all pass.
    void validateAndAccept();

    // ---- widgets, for tests --------------------------------------------------------
    QLineEdit *nameEdit() const { return m_name; }
    QPushButton *testButton() const { return m_test; }
    QComboBox *paperSizeList() const { return m_paperSize; }
    QLineEdit *widthEdit() const { return m_width; }
    QLineEdit *heightEdit() const { return m_height; }
    QRadioButton *portraitButton() const { return m_portrait; }
    QRadioButton *landscapeButton() const { return m_landscape; }
    QCheckBox *envelopeCheck() const { return m_envelope; }
    QRadioButton *sectionButton(int section) const;
    QLineEdit *marginTopEdit() const { return m_marginTop; }
    QLineEdit *marginBottomEdit() const { return m_marginBottom; }
    QLineEdit *marginLeftEdit() const { return m_marginLeft; }
    QLineEdit *marginRightEdit() const { return m_marginRight; }
    QComboBox *presetList() const { return m_preset; }
    QSpinBox *acrossSpin() const { return m_across; }
    QSpinBox *downSpin() const { return m_down; }
    QLineEdit *spaceColumnsEdit() const { return m_spaceColumns; }
    QLineEdit *spaceRowsEdit() const { return m_spaceRows; }
    QLabel *areaSizeLabel() const { return m_areaSize; }
    QLineEdit *returnLeftEdit() const { return m_returnLeft; }
    QLineEdit *returnTopEdit() const { return m_returnTop; }
    QLineEdit *mailLeftEdit() const { return m_mailLeft; }
    QLineEdit *mailTopEdit() const { return m_mailTop; }
    QStackedWidget *pages() const { return m_pages; }
    PagePreviewWidget *preview() const { return m_preview; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void build();
    void fill(const PageSetup &setup);
    void connectReactions();
    void onSectionChosen();
    void onPaperSizeEdited();
    void onOrientationToggled();
    void onEnvelopeToggled(bool checked);
    void onPresetChosen(int index);
    int currentSection() const;

    bool m_withEnvelopes = false;
    QLineEdit *m_name = nullptr;
    QPushButton *m_test = nullptr;
    QComboBox *m_paperSize = nullptr;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QCheckBox *m_envelope = nullptr;
    QButtonGroup *m_sections = nullptr;
    QLineEdit *m_marginTop = nullptr;
    QLineEdit *m_marginBottom = nullptr;
    QLineEdit *m_marginLeft = nullptr;
    QLineEdit *m_marginRight = nullptr;
    QComboBox *m_preset = nullptr;
    QSpinBox *m_across = nullptr;
    QSpinBox *m_down = nullptr;
    QLineEdit *m_spaceColumns = nullptr;
    QLineEdit *m_spaceRows = nullptr;
    QLabel *m_areaSize = nullptr;
    QLineEdit *m_returnLeft = nullptr;
    QLineEdit *m_returnTop = nullptr;
    QLineEdit *m_mailLeft = nullptr;
    QLineEdit *m_mailTop = nullptr;
    QStackedWidget *m_pages = nullptr;
    PagePreviewWidget *m_preview = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// Runs the page setup dialog modally on the record; true when the user accepted
// and the values were copied into it, false (the record unchanged) otherwise.
bool execPageSetupDialog(QWidget *parent, PageSetup &setup, bool withEnvelopes);

// Where the test sheet goes: a printer ready to paint on, or null when none is
// installed. By default the system's default printer (else its first one) in
// high resolution; tests hand in their own. An empty source restores that.
using TestPagePrinterSource = std::function<std::unique_ptr<QPrinter>()>;
void setTestPagePrinterSource(TestPagePrinterSource source);
