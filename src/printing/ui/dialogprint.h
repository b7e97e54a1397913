#pragma once

#include "printing/headerfootersettings.h"

#include <QDate>
#include <QDialog>
#include <QFont>
#include <QList>

#include <functional>

class KwDateEdit;
class LarkDocument;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSettings;
class QSpinBox;
class QVBoxLayout;
struct PageSetup;

// The print dialog: printer, page setup, header and footer, print font, copies
// and the options of what is printed (a notepad, the calendar or the phone
// book). It remembers its choices in larkspan_print.ini: the common groups and
// the group of its mode, written when it is accepted. The print reads the
// chosen settings through the accessors while the dialog exists.
class DialogPrint : public QDialog
{
    Q_OBJECT
public:
    enum Mode { NotepadMode = 0, CalendarMode = 1, PhoneBookMode = 2 };
    enum Result { None = 0, Print = 1, ExportPdf = 2, Preview = 4 };

    // The phone-book options of the main settings: the defaults of the phone
    // book's page.
    struct PhonePrintOptions
    {
        bool newPagePerLetter = false;
        bool swapNames = false;
        bool bothAddresses = false;
        bool limitLevel = false;
        int maxLevel = 1;
        bool skipHidden = false;
        bool printIcons = false;
    };

    // What the dialog uses of the main window. Without a host the Page list
    // holds Letter alone and "Setup..." does nothing.
    struct Host
    {
        std::function<QList<PageSetup>()> pageSetups;
        // Edits one page setup in the page setup dialog and stores the list;
        // false when nothing changed.
        std::function<bool(int index, QWidget *parent, bool withEnvelopes)> editPageSetup;
        PhonePrintOptions phoneOptions;
    };

    // mode: a Mode; any other value prints as a notepad. document may be null.
    DialogPrint(LarkDocument *document, int mode, QWidget *parent = nullptr, const Host *host = nullptr);
    ~DialogPrint() override;

    // The settings file of the print dialog.
    static QString settingsPath();

    int mode() const { return m_mode; }
    Result printResult() const { return m_result; }

    // The calendar view's date and mode: the date range is built around it.
    void setCalendarAnchor(const QDate &anchor, int format);

    // ---- the chosen settings -------------------------------------------------------
    QString printerName() const;
    int pageSetupIndex() const;
    int copies() const;
    QFont printFont() const { return font(); }
    const HeaderFooterSettings &headerFooter() const { return m_headerFooter; }
    QString headerText() const { return m_headerFooter.headerText; }
    QString headerFontFamily() const { return m_headerFooter.headerFontFamily; }
    int headerFontSize() const { return m_headerFooter.headerFontSize; }
    QString footerText() const { return m_headerFooter.footerText; }
    QString footerFontFamily() const { return m_headerFooter.footerFontFamily; }
    int footerFontSize() const { return m_headerFooter.footerFontSize; }
    bool footerPrintDate() const { return m_headerFooter.footerPrintDate; }
    int calendarFormat() const;
    QDate fromDate() const;
    QDate toDate() const;
    int calendarSections() const;
    bool printAllItems() const;
    bool itemsOnlyToLevel() const;
    int maxLevel() const;
    bool skipHiddenSubs() const;
    bool printItemIcons() const;
    bool printColumns() const;
    int phoneStyle() const;
    bool newPagePerLetter() const;
    bool phoneLimitLevel() const;
    int phoneMaxLevel() const;
    bool phonePrintIcons() const;
    bool twoSided() const;
    bool reverseOrder() const;
    bool multipleCopiesOnPage() const;
    bool customColumns() const;
    bool skipMinimizedColumns() const;
    bool swapNames() const;
    bool bothAddresses() const;
    bool phoneSkipHidden() const;
    QString returnAddress() const { return m_returnAddress; }

    // ---- widgets, for tests --------------------------------------------------------
    QComboBox *printerList() const { return m_printer; }
    QComboBox *pageList() const { return m_page; }
    QComboBox *formatList() const { return m_format; }
    QSpinBox *copiesSpin() const { return m_copies; }
    QPushButton *previewButton() const { return m_previewButton; }
    QPushButton *printButton() const { return m_printButton; }
    QPushButton *pdfButton() const { return m_pdfButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *notesColumnsButton() const { return m_notesColumnsButton; }
    QPushButton *setupButton() const { return m_setupButton; }
    KwDateEdit *fromEdit() const { return m_from; }
    KwDateEdit *toEdit() const { return m_to; }

Q_SIGNALS:
    void previewRequested();

public Q_SLOTS:
    void onPreview();
    void onPageSetup();
    void onHeaderFooter();
    void onFontSelect();
    void onNotesColumns();
    void onManageLabels();
    void onReturnAddress();

private:
    void buildCommon();
    void buildCalendarPage(QVBoxLayout *layout);
    void buildNotepadPage(QVBoxLayout *layout);
    void buildPhonePage(QVBoxLayout *layout);
    void fillPageList();
    void loadSettings();
    void saveSettings();
    void updateDateRange();
    void finish(Result result);

    LarkDocument *m_document = nullptr;
    int m_mode = NotepadMode;
    Result m_result = None;
    Host m_host;
    bool m_hasHost = false;
    QDate m_calendarAnchor;
    bool m_anchorSet = false;
    PhonePrintOptions m_phone;
    QString m_returnAddress;
    HeaderFooterSettings m_headerFooter;
    bool m_printersAvailable = false;

    QComboBox *m_printer = nullptr;
    QComboBox *m_page = nullptr;
    QPushButton *m_setupButton = nullptr;
    QComboBox *m_format = nullptr;
    QPushButton *m_notesColumnsButton = nullptr;
    QSpinBox *m_copies = nullptr;
    QCheckBox *m_twoSided = nullptr;
    QCheckBox *m_reverse = nullptr;
    QCheckBox *m_multiCopy = nullptr;
    QPushButton *m_previewButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_pdfButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    // calendar
    KwDateEdit *m_from = nullptr;
    KwDateEdit *m_to = nullptr;
    QRadioButton *m_bothSections = nullptr;
    QRadioButton *m_appointmentsOnly = nullptr;
    QRadioButton *m_ticklersOnly = nullptr;
    QCheckBox *m_groupSummary = nullptr;
    // notepad
    QRadioButton *m_allItems = nullptr;
    QRadioButton *m_selectedItems = nullptr;
    QCheckBox *m_toLevel = nullptr;
    QSpinBox *m_level = nullptr;
    QCheckBox *m_skipHidden = nullptr;
    QCheckBox *m_printIcons = nullptr;
    QCheckBox *m_printColumns = nullptr;
    QCheckBox *m_skipMinimized = nullptr;
    QCheckBox *m_customColumns = nullptr;
    QPushButton *m_columnsButton = nullptr;
    // phone book
    QRadioButton *m_phoneEntire = nullptr;
    QRadioButton *m_phoneInView = nullptr;
    QRadioButton *m_phoneSelected = nullptr;
    QComboBox *m_phoneSort = nullptr;
    QCheckBox *m_oneNamePerArea = nullptr;
    QComboBox *m_phoneStyle = nullptr;
    QCheckBox *m_newPagePerLetter = nullptr;
    QCheckBox *m_swapNames = nullptr;
    QCheckBox *m_bothAddresses = nullptr;
    QCheckBox *m_phoneLimit = nullptr;
    QSpinBox *m_phoneLevel = nullptr;
    QCheckBox *m_phoneSkipHidden = nullptr;
    QCheckBox *m_phonePrintIcons = nullptr;
};
