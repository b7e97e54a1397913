#pragma once

class QDialog;
class QWidget;

// The question before a scramble: the user types YES to enable OK. The
// caller runs it and owns it.
QDialog *createScrambleConfirmation(QWidget *parent);
