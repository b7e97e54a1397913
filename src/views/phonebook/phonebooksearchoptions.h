#pragma once

#include "views/phonebook/phonebookcontacts.h"

class QWidget;

// The "PhoneBook Search" dialog: which fields a search looks in, whether a
// name search takes the title and notes along, whether the search bar asks for
// the fields each time, and whether a text must begin a value or may stand
// anywhere in it. Runs modally; on OK the options take what the dialog shows
// and true comes back, on Cancel they are left as they were.
bool runPhonebookSearchOptions(QWidget *parent, PhoneSearchOptions *options);

// The small menu of search fields ("Name", "Company", "Any Field") under the
// anchor's bottom-left corner. The chosen PhoneSearchBy, or -1 when the menu
// was dismissed without a choice.
int promptPhonebookSearchBy(QWidget *anchor);
