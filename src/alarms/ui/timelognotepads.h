#pragma once

class LarkFileWindow;
class QWidget;

// True when the file window shows a "Time & Expenses" notepad, or has just
// been given one with the expense folders as columns. With ask, the user is
// asked first and false means they declined.
bool ensureTimeExpensesNotepad(QWidget *parent, LarkFileWindow *window, bool ask = true);

// The index among the open notepads of the Phone / Time Log notepad: the
// open one, a hidden one shown again, or a new one on the log folder with
// the company and log columns. -1 without a file window.
int openPhoneTimeLogNotepad(LarkFileWindow *window);
