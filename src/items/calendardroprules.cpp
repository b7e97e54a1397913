/*
 * Maps the surface a drag starts on and the one it lands on to a drop action, using only its
 * arguments and touching no document. The outline mode mapping supplies the surface values that
 * the rule lookup switches on.
 */
#include "items/calendardroprules.h"

DropRule dropRuleFor(DropSurface source, DropSurface target)
{
    DropRule rule;
    rule.source = source;
    rule.target = target;
    switch (target) {
    case DropSurface::CalendarDay:
        if (source == DropSurface::Notepad || source == DropSurface::PhoneBook) {
            rule.action = DropAction::CreateChildSubItem;
            rule.prefix = QStringLiteral("Appt. - ");
        } else {
            // Both calendar surfaces as source get here, so a tickler item dropped on a day gives
            // up its old date instead of gaining a child.
            rule.action = DropAction::MoveDateFolderValue;
        }
        break;
    case DropSurface::CalendarTickler:
        if (source == DropSurface::CalendarTickler) {
            rule.action = DropAction::MoveDateFolderValue;
        } else {
            // Unlike a drop on a day, this also covers day items: an appointment dropped on the
            // tickler stays and gets a child.
            rule.action = DropAction::CreateChildSubItem;
            rule.prefix = QStringLiteral("Tickler - ");
            rule.datePick = true;
        }
        break;
    case DropSurface::Notepad:
        rule.action = DropAction::CreateLinkedItem;
        break;
    case DropSurface::PhoneBook:
        rule.action = source == DropSurface::PhoneBook ? DropAction::ReorderWithinSurface : DropAction::CreateLinkedItem;
        break;
    }
    return rule;
}

DropSurface dropSurfaceOfOutlineMode(int outlineMode)
{
    switch (outlineMode) {
    case 1:
        return DropSurface::PhoneBook;
    case 2:
        return DropSurface::CalendarTickler;
    case 3:
        return DropSurface::CalendarDay;
    default:
        return DropSurface::Notepad;
    }
}
