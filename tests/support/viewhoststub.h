/*
 * Implements the view host by choosing, at call time, between what the test set, the wrapped
 * program and a neutral result. The members are public and read afresh on each call, so a test can
 * change an answer between two calls. Answers that are plain objects are held as pointers, the
 * rest as functions, and an empty one of either kind means "not set".
 */
#pragma once

#include "views/viewhost.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

// A program for views under test: each answer is a function the test sets.
// One left empty goes to the real program when one is given, else answers as
// a program that does nothing (no command taken, no options, nothing opened
// or launched, every dialog cancelled).
class ViewHostStub : public ViewHost
{
public:
    ViewHostStub() = default;
    explicit ViewHostStub(ViewHost *program) : program(program) {}

    // Held as a plain pointer and not deleted here, so the caller keeps it alive. The
    // constructor's parameter has the same name; in the initializer the outer name is the member.
    ViewHost *program = nullptr;
    std::function<bool(int commandId)> command;
    // Null counts as "not set", so while a program is given a test cannot force a null answer
    // through this pointer.
    const LarkOptions *options = nullptr;
    std::function<bool(PhoneSearchOptions *)> readSearchOptions;
    std::function<void(const PhoneSearchOptions &)> saveSearchOptions;
    std::function<bool(bool *formOnRight, bool *formVisible)> readLayout;
    std::function<bool()> useCalendar;
    HolidayEngine *holidays = nullptr;
    std::function<void(LarkCalendarView &)> calendarSetup;
    std::function<bool(const QUrl &)> urlOpener;
    std::function<bool(LarkDocument *, LarkGid)> itemLauncher;
    std::function<void(LarkDocument &)> closeRules;
    std::function<void(LarkViewPanel &, const QString &name, LarkGid folder)> notepadAdder;
    std::function<QColor(const QColor &initial, const QString &title, QWidget *parent)> colorPicker;
    std::function<void(LarkViewPanel &, LarkOutlineView *, LarkGid item, const PhoneForm &)> applyForm;
    std::function<QDialog *(LarkViewPanel &, LarkOutlineView *, const PhoneForm &, std::function<void()>)> queryForm;

    bool runCommand(int commandId) override
    {
        // The conditional binds looser than &&, so this reads as command, or else (program and its
        // answer). A function that returns false is final: the program is not asked as well.
        return command ? command(commandId) : program && program->runCommand(commandId);
    }
    const LarkOptions *programOptions() const override
    {
        // When both pointers are null the first branch returns options, which is then the null
        // answer itself.
        return options || !program ? options : program->programOptions();
    }
    bool readPhoneSearchOptions(PhoneSearchOptions *o) const override
    {
        return readSearchOptions ? readSearchOptions(o) : program && program->readPhoneSearchOptions(o);
    }
    void savePhoneSearchOptions(const PhoneSearchOptions &o) override
    {
        if (saveSearchOptions)
            saveSearchOptions(o);
        else if (program)
            program->savePhoneSearchOptions(o);
    }
    bool readPhoneLayout(bool *formOnRight, bool *formVisible) const override
    {
        // With neither a function nor a program the result is false and both output flags keep the
        // values the caller gave them.
        return readLayout ? readLayout(formOnRight, formVisible)
                          : program && program->readPhoneLayout(formOnRight, formVisible);
    }
    bool phoneUsesCalendar() const override
    {
        return useCalendar ? useCalendar() : program && program->phoneUsesCalendar();
    }
    HolidayEngine *holidayEngine() const override
    {
        // The same choice as for the options: a set engine wins, and null is returned only when
        // the program is missing or itself returns null.
        return holidays || !program ? holidays : program->holidayEngine();
    }
    void setUpCalendar(LarkCalendarView &view) override
    {
        if (calendarSetup)
            calendarSetup(view);
        else if (program)
            program->setUpCalendar(view);
    }
    bool openUrl(const QUrl &url) override { return urlOpener ? urlOpener(url) : program && program->openUrl(url); }
    bool launchItem(LarkDocument *document, LarkGid item) override
    {
        return itemLauncher ? itemLauncher(document, item) : program && program->launchItem(document, item);
    }
    void runCloseRules(LarkDocument &document) override
    {
        if (closeRules)
            closeRules(document);
        else if (program)
            program->runCloseRules(document);
    }
    void addNotepad(LarkViewPanel &panel, const QString &name, LarkGid folder) override
    {
        if (notepadAdder)
            notepadAdder(panel, name, folder);
        else if (program)
            program->addNotepad(panel, name, folder);
    }
    QColor pickColor(const QColor &initial, const QString &title, QWidget *parent) override
    {
        if (colorPicker)
            return colorPicker(initial, title, parent);
        // A default QColor is invalid, which is how a cancelled colour choice is told from a real
        // colour.
        return program ? program->pickColor(initial, title, parent) : QColor();
    }
    void openApplyFormDialog(LarkViewPanel &panel, LarkOutlineView *view, LarkGid item, const PhoneForm &form) override
    {
        if (applyForm)
            applyForm(panel, view, item, form);
        else if (program)
            program->openApplyFormDialog(panel, view, item, form);
    }
    QDialog *makeQueryFormDialog(LarkViewPanel &panel, LarkOutlineView *view, const PhoneForm &form,
                                 std::function<void()> letterCleared) override
    {
        // letterCleared is moved in both branches, but only one of them runs in a call, so the
        // callback is handed on intact.
        if (queryForm)
            return queryForm(panel, view, form, std::move(letterCleared));
        return program ? program->makeQueryFormDialog(panel, view, form, std::move(letterCleared)) : nullptr;
    }
};
