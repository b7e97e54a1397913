#pragma once

#include "model/larkgid.h"

#include <functional>

class HolidayEngine;
class LarkCalendarView;
class LarkDocument;
class LarkOutlineView;
class LarkViewPanel;
class QColor;
class QDialog;
class QString;
class QUrl;
class QWidget;
struct LarkOptions;
struct PhoneForm;
struct PhoneSearchOptions;

// What the views of a document ask of the program around them. The program
// hands one host to each document window, which hands it on to its panels and
// they to their cell editor, phone books and calendars; a view without a host
// (a tool, a test that needs none) does without what only the program can do.
// The host outlives every view it was handed to, or takes itself back first.
class ViewHost
{
public:
    virtual ~ViewHost() = default;

    // ---- commands ---------------------------------------------------------------------
    // Runs a command as its menu entry would, through the program's gates;
    // false when the program took no command.
    virtual bool runCommand(int commandId) = 0;

    // ---- options ----------------------------------------------------------------------
    // The program's options; null when it has none to apply.
    virtual const LarkOptions *programOptions() const = 0;
    // The saved phone-book search options; false leaves the panel on its own.
    virtual bool readPhoneSearchOptions(PhoneSearchOptions *options) const = 0;
    virtual void savePhoneSearchOptions(const PhoneSearchOptions &options) = 0;
    // Where the phone book's form goes and whether it shows; false: no answer.
    virtual bool readPhoneLayout(bool *formOnRight, bool *formVisible) const = 0;
    // Whether the calendar goes beside the phone book.
    virtual bool phoneUsesCalendar() const = 0;

    // ---- the calendar -----------------------------------------------------------------
    // The holidays the calendars mark; null for none.
    virtual HolidayEngine *holidayEngine() const = 0;
    // Gives a new calendar what it takes from the program (options, where its
    // splitter and sidebar are kept).
    virtual void setUpCalendar(LarkCalendarView &view) = 0;

    // ---- leaving the program ----------------------------------------------------------
    // Hands an address to the desktop; true when it was taken.
    virtual bool openUrl(const QUrl &url) = 0;
    // Offers an item to the launch tools before any editor opens; true when
    // one launched it.
    virtual bool launchItem(LarkDocument *document, LarkGid item) = 0;

    // ---- documents and notepads -------------------------------------------------------
    // Runs the close rules of a document about to close.
    virtual void runCloseRules(LarkDocument &document) = 0;
    // "Add Folder to Notepad": a new notepad of the folder in the panel's window.
    virtual void addNotepad(LarkViewPanel &panel, const QString &name, LarkGid folder) = 0;

    // ---- dialogs ----------------------------------------------------------------------
    // The colour chooser behind a colour swatch; invalid when cancelled.
    virtual QColor pickColor(const QColor &initial, const QString &title, QWidget *parent) = 0;
    // Opens the apply dialog of a phone-book form on an item.
    virtual void openApplyFormDialog(LarkViewPanel &panel, LarkOutlineView *view, LarkGid item,
                                     const PhoneForm &form) = 0;
    // Makes (without showing) the query dialog of a form; it calls
    // letterCleared when it takes the letter filter away. Null for none.
    virtual QDialog *makeQueryFormDialog(LarkViewPanel &panel, LarkOutlineView *view, const PhoneForm &form,
                                         std::function<void()> letterCleared) = 0;
};
