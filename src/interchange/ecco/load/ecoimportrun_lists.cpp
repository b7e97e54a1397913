// The lists half of an import: saved filters, folder rules, phone forms,
// layout settings, character formats and touch-ups.

#include "interchange/ecco/load/ecoimportrun_p.h"

#include "interchange/ecco/ecobinaryimport.h"
#include "interchange/ecco/ecodecode.h"
#include "storage/larkdocument.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Looks a text up under the context EcoImportLoader. A translation is found only if the catalogue
// files it under that same name, so the context must match wherever these texts are extracted.
QString tr(const char *text)
{
    return QCoreApplication::translate("EcoImportLoader", text);
}

// An Ecco rule pattern as a regular expression: "*" any run of characters,
// "?" any one, everything else itself.
QString wildcardPattern(const QString &text)
{
    // Literal stretches are copied whole: from marks where the stretch not yet copied begins. For
    // "a*b?" the star at 1 adds "a" and ".*", the question mark at 3 adds "b" and ".", which gives
    // "a.*b.".
    QString pattern;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('*') && c != QLatin1Char('?'))
            continue;
        pattern += QRegularExpression::escape(text.mid(from, i - from));
        pattern += c == QLatin1Char('*') ? QStringLiteral(".*") : QStringLiteral(".");
        from = i + 1;
    }
    // The stretch after the last wildcard, or the whole text when it has none. No anchors are
    // added, so whether a match must cover a whole text is up to the code that runs the pattern.
    pattern += QRegularExpression::escape(text.mid(from));
    return pattern;
}

// Gives a pointer into the caller's list, good only while that list lives unchanged, or nullptr
// for an index outside it. Callers treat nullptr as "no style".
const EcoTextStyle *styleAt(const QList<EcoTextStyle> &styles, int index)
{
    return index >= 0 && index < styles.size() ? &styles.at(index) : nullptr;
}

// Leaves *colour untouched when it returns false, so the caller's starting value stands as the "no
// colour" value: -1 in each channel for format runs, 0 for touch-ups.
bool paletteColour(const EcoTextStyle &style, EcoRgb *colour)
{
    if (!style.hasColour || style.colourIndex < 0 || style.colourIndex >= int(eccoPalette.size()))
        return false;
    *colour = eccoPalette[size_t(style.colourIndex)];
    return true;
}

// The font a style names, and whether it names one at all.
bool styleFont(const EcoTextStyle &style, const QStringList &fonts, QString *family)
{
    // As with the colour, *family keeps what the caller put there when this fails. An empty name
    // in the font list still counts as success.
    if (!style.hasFont || style.fontIndex < 0 || style.fontIndex >= fonts.size())
        return false;
    *family = fonts.at(style.fontIndex);
    return true;
}

} // namespace

bool EcoImportRun::writeFilters()
{
    return inSavepoint([&] {
        int filterId = 0;
        // Runs on across filters, unlike a position within one. A first filter with two lines and
        // a second with three get line ids 1 to 2 and 3 to 5.
        int lineId = 0;
        for (const EcoFilter &filter : m_reader.ecoFilters()) {
            ++filterId;
            if (!check(m_db.insertFilter(filterId, filter.name.isNull() ? QStringLiteral("") : filter.name,
                                         filterId)))
                return false;
            // Collected for the whole filter and without repeats, so three lines with the same
            // note give one warning that mentions it once.
            QStringList notes;
            int unreadable = 0;
            for (const EcoFilterLine &line : filter.lines) {
                // Fresh for each line, so that a note left by one operator code cannot be credited
                // to the next line.
                QString note;
                const int op = ecoFilterOperator(line.operatorCode, &note);
                if (!note.isEmpty() && !notes.contains(note))
                    notes.append(note);
                if (!check(m_db.insertFilterLine(++lineId, filterId, folderGid(line.folderId), op,
                                                 line.value.isNull() ? QStringLiteral("") : line.value, 0)))
                    return false;
                // The line is written all the same and only counted here, so the filter keeps its
                // number of conditions and one warning can cover them together.
                if (line.valueUnreadable)
                    ++unreadable;
            }
            if (!notes.isEmpty())
                m_reader.addWarning(tr("Filter \"%1\": %2.").arg(filter.name, notes.join(QStringLiteral("; "))));
            if (unreadable > 0)
                m_reader.addWarning(tr("Filter \"%1\": %2 condition(s) use a comparison value that cannot be "
                                       "represented (a date relative to today, or a numeric value); the value was "
                                       "left blank and needs to be re-entered.")
                                        .arg(filter.name)
                                        .arg(unreadable));
        }
        return true;
    });
}

// Rules arrive as text only. A pattern becomes an auto-assign rule; a rule
// line of the expression language or a text marked as Lua is kept under the
// code the rule editor never offers, where only rule lines ever match and
// nothing runs as a script.
bool EcoImportRun::writeRules()
{
    // Rows and model entries are made in the same loop, still in file order and with duplicates.
    // The tidying of the model's list below happens only once every row is written.
    const bool written = inSavepoint([&] {
        for (const EcoFolderRule &eco : m_reader.ecoFolderRules()) {
            LarkRule rule;
            rule.folderGid = folderGid(eco.folderId);
            rule.seq = eco.seq;
            rule.enabled = true;
            if (eco.isScript) {
                rule.name = QStringLiteral("Imported Ecco Slang rule %1.%2").arg(eco.ruleRecord).arg(eco.seq);
                rule.script = eco.text.isNull() ? QStringLiteral("") : eco.text;
                rule.triggerType = LarkRule::ExpressionRule;
            } else {
                rule.name = QStringLiteral("Imported Ecco auto-assign rule %1.%2").arg(eco.ruleRecord).arg(eco.seq);
                // Only wildcard rules are converted. A script's text is kept character for
                // character above, since "*" and "?" in it are not wildcards.
                rule.script = wildcardPattern(eco.text);
                rule.triggerType = LarkRule::AutoAssign;
            }
            // The raw text is filed under the file's own folder number, as
            // the rule record named it.
            if (!check(m_db.saveFolderRule(rule.folderGid, rule.seq, rule.name, rule.script, rule.triggerType, 1))
                || !check(m_db.setMetadata(QStringLiteral("ecco:folder:%1:rule:%2:raw").arg(eco.folderId).arg(eco.seq),
                                           eco.text.isNull() ? QStringLiteral("") : eco.text)))
                return false;
            m_model.folderRules.append(rule);
        }
        return true;
    });
    if (!written)
        return false;
    // As the file holds them: by folder and position, a later rule of the
    // same place having replaced the earlier.
    QList<LarkRule> &rules = m_model.folderRules;
    // The sort has to be stable: rules with the same folder and seq must stay in file order,
    // because the loop below lets the last of them win.
    std::stable_sort(rules.begin(), rules.end(), [](const LarkRule &a, const LarkRule &b) {
        return a.folderGid != b.folderGid ? a.folderGid < b.folderGid : a.seq < b.seq;
    });
    QList<LarkRule> kept;
    kept.reserve(rules.size());
    for (const LarkRule &rule : std::as_const(rules)) {
        // Looking at the last kept rule is enough, since sorting has put duplicates side by side.
        // For seq 1, 2, 2 in one folder, the first 2 is overwritten by the second and two rules
        // remain.
        if (!kept.isEmpty() && kept.constLast().folderGid == rule.folderGid && kept.constLast().seq == rule.seq)
            kept.last() = rule;
        else
            kept.append(rule);
    }
    // rules is a reference to the model's list, so this assignment is what changes the model.
    rules = kept;
    return true;
}

bool EcoImportRun::writePhoneForms()
{
    // The forms are built in the model first; savePhoneForms() at the end is given no list of its
    // own. Clearing both fields keeps forms already in the model from mixing with the imported
    // ones.
    m_model.phoneForms.clear();
    m_model.activePhoneFormId = -1;
    const QList<EcoPhoneForm> &forms = m_reader.ecoPhoneForms();
    for (qsizetype i = 0; i < forms.size(); ++i) {
        PhoneForm form;
        // Ids count from 1 in file order, which leaves -1 free to mean that no form is active.
        form.id = qint32(i + 1);
        form.name = forms.at(i).name.isNull() ? QStringLiteral("") : forms.at(i).name;
        for (const int folder : forms.at(i).folderIds)
            form.folderGids.append(folderGid(folder));
        // The first form called "Default", in any case, becomes the active one. The test for a
        // negative id keeps a second form of that name from taking over.
        if (m_model.activePhoneFormId < 0 && form.name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
            m_model.activePhoneFormId = form.id;
        m_model.phoneForms.append(form);
    }
    // Without a "Default" the first form is active; without any forms the id stays -1.
    if (m_model.activePhoneFormId < 0 && !m_model.phoneForms.isEmpty())
        m_model.activePhoneFormId = m_model.phoneForms.first().id;
    return check(m_doc.savePhoneForms());
}

bool EcoImportRun::writeLayout()
{
    return inSavepoint([&] {
        const auto &layout = m_reader.ecoLayoutKeys();
        for (auto it = layout.cbegin(); it != layout.cend(); ++it) {
            // The prefix keeps layout keys in a group of their own in the metadata: a key "x" is
            // stored as "ecoconfig:x".
            if (!check(m_db.setMetadata(QStringLiteral("ecoconfig:") + it.key(), it.value())))
                return false;
        }
        const auto &styles = m_reader.ecoStyleKeys();
        for (auto it = styles.cbegin(); it != styles.cend(); ++it) {
            // Style keys get no prefix here, so the reader has to supply the complete metadata
            // name.
            if (!check(m_db.setMetadata(it.key(), it.value())))
                return false;
        }
        return true;
    });
}

bool EcoImportRun::writeFormatRuns()
{
    const QList<EcoTextStyle> &styles = m_reader.ecoTextStyles();
    const QStringList &fonts = m_reader.ecoFontNames();
    // Set back before the loop because it counts the rows written by this step, one at a time, and
    // not the references in the file.
    m_formatRunCount = 0;
    return inSavepoint([&] {
        QList<FormatRun> runs;
        for (const EcoItem &item : m_reader.ecoItems()) {
            runs.clear();
            for (const EcoFormatRef &ref : item.formatRefs) {
                const EcoTextStyle *style = styleAt(styles, ref.style);
                // Positions in the file count from 1 and charPos from 0, so position 1 becomes 0.
                // References at zero or below, or to a style that is not in the list, make no run.
                if (ref.position <= 0 || !style)
                    continue;
                FormatRun run;
                run.charPos = ref.position - 1;
                // The font bit needs a name that is not empty, although styleFont() accepts an
                // empty one.
                const bool hasFamily = styleFont(*style, fonts, &run.fontFamily) && !run.fontFamily.isEmpty();
                if (run.fontFamily.isNull())
                    run.fontFamily = QStringLiteral("");
                const bool styled = style->bold || style->italic || style->underline || style->superscript
                                    || style->subscript;
                // The mask tells which kinds of attribute the run sets, and styleFlags which
                // styles are on. A bold italic style with a size, but no font or colour, has mask
                // 2 + 4 = 6 and flags 1 + 2 = 3.
                run.styleMask = (hasFamily ? 1 : 0) | (style->hasSize ? 2 : 0) | (styled ? 4 : 0)
                                | (style->hasColour ? 8 : 0);
                run.styleFlags = (style->bold ? 1 : 0) | (style->italic ? 2 : 0) | (style->underline ? 4 : 0)
                                 | (style->superscript ? 32 : 0) | (style->subscript ? 64 : 0);
                // Stays -1 in each channel when the style has no usable palette colour, which
                // keeps it apart from black.
                EcoRgb colour{-1, -1, -1};
                paletteColour(*style, &colour);
                run.colorR = colour.red;
                run.colorG = colour.green;
                run.colorB = colour.blue;
                run.fontSize = style->size;
                // One run per position: a later one replaces it, as in the file.
                const auto same = std::find_if(runs.begin(), runs.end(),
                                               [&](const FormatRun &r) { return r.charPos == run.charPos; });
                if (same != runs.end())
                    *same = run;
                else
                    runs.append(run);
            }
            if (runs.isEmpty())
                continue;
            // A plain sort will do, since no two runs share a position by now.
            std::sort(runs.begin(), runs.end(),
                      [](const FormatRun &a, const FormatRun &b) { return a.charPos < b.charPos; });
            const LarkGid gid = itemGid(item.number);
            for (const FormatRun &run : std::as_const(runs)) {
                if (!check(m_db.insertFormatRun(gid, run.charPos, run.styleMask, run.fontFamily, run.fontSize,
                                                run.styleFlags, run.colorR, run.colorG, run.colorB)))
                    return false;
                ++m_formatRunCount;
            }
            // The item must already be in the model, so the items have to be written before this
            // step.
            m_model.mutableItem(gid)->formatRuns = runs;
        }
        return true;
    });
}

bool EcoImportRun::writeTouchUps()
{
    const QList<EcoTouchUp> &touchUps = m_reader.ecoTouchUps();
    // Nothing to write counts as success, and no savepoint is opened for it.
    if (touchUps.isEmpty())
        return true;
    const QList<EcoTextStyle> &styles = m_reader.ecoTextStyles();
    const QStringList &fonts = m_reader.ecoFontNames();
    return inSavepoint([&] {
        for (qsizetype i = 0; i < touchUps.size(); ++i) {
            const EcoTouchUp &touchUp = touchUps.at(i);
            // These defaults stand when the style index is out of range: the touch-up is still
            // written, with no font, size 0, black and an empty mask.
            QString family = QStringLiteral("");
            int size = 0;
            bool bold = false, italic = false, underline = false;
            EcoRgb colour{0, 0, 0};
            int mask = 0;
            if (const EcoTextStyle *style = styleAt(styles, touchUp.style)) {
                if (styleFont(*style, fonts, &family))
                    mask |= 1;
                // A size of zero or less is treated as no size: both the value and its bit stay 0.
                if (style->hasSize && style->size > 0) {
                    size = style->size;
                    mask |= 2;
                }
                bold = style->bold;
                italic = style->italic;
                underline = style->underline;
                // Bold, italic and underline each have a bit of their own here, unlike in
                // writeFormatRuns(), where a single bit covers the styles. A bold style with a
                // size and a colour, but no font, gives 2 + 4 + 64 = 70.
                mask |= (bold ? 4 : 0) | (italic ? 8 : 0) | (underline ? 16 : 0);
                if (paletteColour(*style, &colour))
                    mask |= 64;
            }
            // The id is the index plus 1 and the index itself is passed as well, so the first
            // touch-up has 1 and 0 and the file's order is kept.
            if (!check(m_db.insertTouchUp(int(i) + 1, touchUp.name.isNull() ? QStringLiteral("") : touchUp.name,
                                          int(i), family.isNull() ? QStringLiteral("") : family, size, bold ? 1 : 0,
                                          italic ? 1 : 0, underline ? 1 : 0, 0, colour.red, colour.green,
                                          colour.blue, mask, 0, 0)))
                return false;
        }
        return true;
    });
}
