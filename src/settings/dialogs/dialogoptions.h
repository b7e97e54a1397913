#pragma once

#include <QDialog>
#include <QHash>
#include <QList>

#include <memory>

class DurationPicker;
class QGridLayout;
class HolidayEngine;
class LarkTabWidget;
class OptionsHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The program-wide options, one page per topic. The pages show the options as they
// are when the dialog is built; nothing changes while it is open except "Restore All",
// which acts at once. OK writes every control back, makes the changes take effect
// and saves; Cancel, Escape and the close box discard the edits.
class DialogOptions : public QDialog
{
    Q_OBJECT
public:
    // Page numbers callers pass.
    enum Page { General = 0, Backup = 1, Display = 2, Tooltips = 3, Spelling = 4, Scripting = 5, Colors = 6,
                Calendar = 7, PhoneBook = 8 };

    // `tabIndex` outside the pages opens the first; `subTabIndex` is taken for the
    // pages with sub-pages and opens none of them but the first. A null parent makes
    // the dialog a child of nothing.
    DialogOptions(OptionsHost &host, int tabIndex, int subTabIndex, QWidget *parent = nullptr);
    ~DialogOptions() override;

    LarkTabWidget *tabWidget() const { return m_tabs; }
    // The page of a page number, null when there is none.
    QWidget *page(int number) const { return m_pages.value(number); }

    // True when a "larkspan.ini" (or "Larkspan.ini") lies in the program's folder,
    // the same test that chooses where the settings live.
    static bool isPortableMode();

private:
    void buildPages(int tabIndex, int subTabIndex);
    QWidget *buildGeneralPage();
    QWidget *buildBackupPage();
    QWidget *buildDisplayPage();
    QWidget *buildTooltipsPage();
    QWidget *buildSpellingPage();
    QWidget *buildScriptingPage();
    QWidget *buildCalendarPage();
    QWidget *buildCalendarDisplayPage();
    QWidget *buildDayHoursPage();
    QWidget *buildHolidaysPage();
    QWidget *buildPhoneBookPage();
    void updateDayLengthLabel();
    void computeHolidayPreview();
    // A holiday kind ("public", "christian"...) named in the interface language.
    static QString holidayTypeText(const QString &type);
    void showSuppressedCount();
    void applyChanges();
    // Colors
    QWidget *buildColorsPage();
    void addColorSection(const QString &title);
    QPushButton *addColorRow(const QString &caption, const QColor &color, bool background,
                             const std::shared_ptr<QColor> &shared);
    void resetColorsToDefaults();
    void applyColorSwatches();
    void applySharedColors(bool holidayColors);

    OptionsHost &m_host;
    LarkTabWidget *m_tabs = nullptr;
    QHash<int, QWidget *> m_pages;

    // General
    QComboBox *m_language = nullptr;
    QCheckBox *m_startMinimized = nullptr;
    QCheckBox *m_showTray = nullptr;
    QCheckBox *m_minimizeToTray = nullptr;
    QCheckBox *m_closeToTray = nullptr;
    // Backup
    QCheckBox *m_backupOnClose = nullptr;
    QCheckBox *m_autoBackup = nullptr;
    QSpinBox *m_backupMinutes = nullptr;
    QSpinBox *m_backupKeep = nullptr;
    // Display
    QLineEdit *m_clockFormat = nullptr;
    QLineEdit *m_defaultFonts = nullptr;
    QLabel *m_suppressedLabel = nullptr;
    QPushButton *m_restoreAll = nullptr;
    // Tooltips
    QCheckBox *m_tipFolder = nullptr;
    QCheckBox *m_tipNotepad = nullptr;
    QCheckBox *m_tipFollowCursor = nullptr;
    QCheckBox *m_tipCalendar = nullptr;
    QCheckBox *m_tipFolderType = nullptr;
    QCheckBox *m_tipItemCount = nullptr;
    // Spelling
    QCheckBox *m_spellEnabled = nullptr;
    QComboBox *m_spellLanguage = nullptr;
    // Scripting
    QCheckBox *m_allowProcessLaunch = nullptr;
    // Calendar
    QList<QCheckBox *> m_calDisplay; // the eight display boxes, in page order
    DurationPicker *m_startOfDay = nullptr;
    DurationPicker *m_endOfDay = nullptr;
    QLabel *m_dayLength = nullptr;
    QComboBox *m_slotInterval = nullptr;
    DurationPicker *m_apptDuration = nullptr;
    QComboBox *m_firstDayOfWeek = nullptr;
    QList<QCheckBox *> m_holidayDays; // by day number, Sunday 0
    QComboBox *m_country = nullptr;
    QList<QCheckBox *> m_religions; // Christian, Orthodox, Jewish, Islamic, Hindu, Buddhist, Chinese, Shinto, Sikh
    QSpinBox *m_previewYear = nullptr;
    QPlainTextEdit *m_preview = nullptr;
    // Colors: one swatch per row of the colour table, in table order; the rows whose
    // colour the calendar shares keep it in a colour object of their own as well.
    struct ColorSwatch
    {
        int row = 0; // in the page's colour table
        QPushButton *swatch = nullptr;
        std::shared_ptr<QColor> shared;
    };
    QList<ColorSwatch> m_colorSwatches;
    QGridLayout *m_colorGrid = nullptr;
    int m_colorGridRow = 0;
};
