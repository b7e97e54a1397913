// The short hint a panel gives the status bar after a change of mode, folders,
// selection, hoisting or read-only state, and the option pushes a notepad
// panel accepts without using them.

#include "views/panel/larkviewpanel.h"

#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "views/grid/larkoutlineview.h"
#include "views/phonebook/phonebookpanel.h"

void LarkViewPanel::setStatusHint(const QString &text)
{
    m_statusHint = text;
    emit statusHintChanged(text);
}

void LarkViewPanel::updateStatusHint()
{
    if (!m_document)
        return;
    const LarkModel &model = m_document->model();
    switch (m_panelMode) {
    case PanelNotepad: {
        const LarkGridCore *view = currentView();
        if (!view)
            return;
        if (const LarkGid current = view->currentItem()) {
            const LarkNode *node = model.item(current);
            setStatusHint(node && node->locked ? uiText(10) : QString());
            return;
        }
        // Counted by the view once per row build: a selection change must
        // not walk 100,000 rows.
        QString hint = tr("%1 items").arg(view->textItemRowCount());
        const auto *outline = qobject_cast<const LarkOutlineView *>(view);
        if (outline && outline->hoistActive())
            hint += QStringLiteral(" [Hoisted]");
        if (view->isReadOnly())
            hint += QStringLiteral(" [Read-Only]");
        setStatusHint(hint);
        return;
    }
    case PanelCalendar:
        setStatusHint(QString());
        return;
    case PanelPhonebook:
        // A contact being worked on keeps whatever the phone book last said.
        if (!m_phonebookPanel || m_phonebookPanel->view()->currentItem() == 0)
            setStatusHint(QString());
        return;
    case PanelNotepadAlt: {
        const LarkGid current = m_mainView->currentItem();
        if (current == 0) {
            setStatusHint(QStringLiteral("Notepad2"));
            return;
        }
        const LarkNode *node = model.item(current);
        setStatusHint(node ? node->text : QString());
        return;
    }
    default:
        return;
    }
}

// A notepad panel draws no clock, no language-dependent texts and no
// calendars of other cultures; the main window pushes these to every panel
// alike.
void LarkViewPanel::setDateTimeFormat(const QString &) {}
void LarkViewPanel::setLanguage(const QString &) {}
void LarkViewPanel::setShowChineseCalendar(bool) {}
void LarkViewPanel::setShowIslamicCalendar(bool) {}
void LarkViewPanel::setShowJapaneseCalendar(bool) {}
void LarkViewPanel::setShowJewishCalendar(bool) {}
