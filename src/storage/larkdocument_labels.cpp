/*
 * Loads and saves the outline label sets and the per-level text styles of a document. Label sets
 * are read into a map by id, completed with the built-in sets the file lacks, and replaced as a
 * whole on saving. Styles are kept as metadata entries, one for each property of each level, under
 * keys that stylePrefix and styleKey build for both directions. A notepad may have styles of its
 * own; otherwise those of the file apply.
 */
#include "storage/larkdocument.h"
#include "storage/larkdocument_p.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <limits>

using namespace larkdoc;

namespace {

constexpr int LevelCount = 9;

// A level of a built-in set: only its id and name, indent 0.
OutlineLabel plainLevel(int level)
{
    OutlineLabel label;
    label.id = level;
    // Names count from 1 while ids count from 0, so id 0 is called Level 1.
    label.name = QStringLiteral("Level %1").arg(level + 1);
    label.indentLevel = 0;
    return label;
}

// Set names are matched without regard to case, so a stored set called "calendar" counts as
// Calendar and is not added a second time.
bool isNamed(const OutlineLabelSet &set, QStringView name)
{
    return set.name.compare(name, Qt::CaseInsensitive) == 0;
}

// Brings a PhoneBook or Calendar set to its fixed shape: a system set of nine
// plain levels numbered 0 to 8. Returns whether anything changed.
bool enforceFixedShape(OutlineLabelSet &set)
{
    bool changed = false;
    if (!set.system) {
        set.system = true;
        changed = true;
    }
    if (set.labels.size() < LevelCount) {
        // Only the missing tail is added: a set with 6 levels gets those with ids 6, 7 and 8 and
        // keeps its first six.
        for (int i = int(set.labels.size()); i < LevelCount; ++i)
            set.labels.append(plainLevel(i));
        changed = true;
    } else if (set.labels.size() > LevelCount) {
        // Levels beyond the ninth are dropped from the end.
        set.labels.resize(LevelCount);
        changed = true;
    }
    for (int i = 0; i < LevelCount; ++i) {
        OutlineLabel &label = set.labels[i];
        // Ids follow the position in the list, whatever the file stored. This runs after the size
        // is corrected, so that each of the nine places exists.
        if (label.id != i) {
            label.id = i;
            changed = true;
        }
        // Only an empty name is filled in; a name the user gave to a level is kept.
        if (label.name.isEmpty()) {
            label.name = QStringLiteral("Level %1").arg(i + 1);
            changed = true;
        }
        // Tested before clearing so that changed is set only if some formatting was really there.
        if (!label.label.isEmpty() || !label.prefix.isEmpty() || !label.suffix.isEmpty() || !label.text.isEmpty()
            || !label.fontStyle.isEmpty() || label.indentLevel != 0 || label.cumulative) {
            label.label.clear();
            label.prefix.clear();
            label.suffix.clear();
            label.text.clear();
            label.fontStyle.clear();
            label.indentLevel = 0;
            label.cumulative = false;
            changed = true;
        }
    }
    return changed;
}

// File-wide styles have no prefix, and 0 or a negative id means the file. Notepad 3 gives
// "notepad_3_".
QString stylePrefix(int notepadId)
{
    return notepadId > 0 ? QStringLiteral("notepad_%1_").arg(notepadId) : QString();
}

// For notepad 3, level 0 and "font" the key is "notepad_3_outline_style_0_font"; for the file it
// is "outline_style_0_font". Loading and saving must both come through here, as a key spelled
// differently would not be found again.
QString styleKey(const QString &prefix, int level, const char *suffix)
{
    return prefix + QStringLiteral("outline_style_%1_").arg(level) + QLatin1String(suffix);
}

// A stored number that is not a 32-bit decimal integer reads as 0.
int storedInt(const QString &value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

// Returns the sets ordered by id, with any built-in sets that were added at the end. PhoneBook and
// Calendar are corrected in the returned copy only.
QList<OutlineLabelSet> LarkDocument::loadOutlineLabelSets()
{
    QMap<int, OutlineLabelSet> byId;
    m_db.forEachOutlineLabelSetRow([&](int id, const QString &name, int /*seq*/, int system) {
        OutlineLabelSet set;
        set.id = id;
        set.name = textOrEmpty(name);
        set.system = system != 0;
        byId.insert(id, set);
    });
    m_db.forEachOutlineLabelRow([&](int setId, int id, const QString &name, int /*seq*/, const QString &label,
                                  const QString &prefix, const QString &suffix, const QString &text,
                                  const QString &fontStyle, int indentLevel, int cumulative) {
        auto it = byId.find(setId);
        if (it == byId.end()) {
            // Levels whose set row is gone are kept under a stand-in set rather
            // than lost.
            OutlineLabelSet orphan;
            orphan.id = setId;
            orphan.name = tr("Unnamed");
            it = byId.insert(setId, orphan);
        }
        OutlineLabel level;
        level.id = id;
        level.name = textOrEmpty(name);
        level.label = textOrEmpty(label);
        level.prefix = textOrEmpty(prefix);
        level.suffix = textOrEmpty(suffix);
        level.text = textOrEmpty(text);
        level.fontStyle = textOrEmpty(fontStyle);
        level.indentLevel = indentLevel;
        level.cumulative = cumulative != 0;
        it->labels.append(level);
    });

    // The built-in sets a file lacks, and the fixed shape of two of them, are
    // supplied here each time and written only when the user saves the sets:
    // reading a document never writes to it.
    QList<OutlineLabelSet> sets = byId.values();

    static const QStringView builtins[3] = {u"PhoneBook", u"Calendar", u"Tickler"};
    // Each added set joins the list before the next name is checked, so its id counts as used. An
    // empty file gets PhoneBook 0, Calendar 1 and Tickler 2.
    for (QStringView name : builtins) {
        const bool present =
            std::any_of(sets.cbegin(), sets.cend(), [name](const OutlineLabelSet &s) { return isNamed(s, name); });
        if (present)
            continue;
        // One above the highest id in use; a file whose ids reach the top of
        // the range gets the lowest free one instead of a number that wraps.
        qint64 nextId = 0;
        // The sum is made in 64 bits, as adding 1 to the highest int would overflow. Ids 2 and 5
        // give 6.
        for (const OutlineLabelSet &s : std::as_const(sets))
            nextId = std::max(nextId, qint64(s.id) + 1);
        // With 2147483647 in use the next id would be 2147483648, which no int can hold, so the
        // search starts again from 0.
        if (nextId > std::numeric_limits<int>::max()) {
            QSet<int> used;
            for (const OutlineLabelSet &s : std::as_const(sets))
                used.insert(s.id);
            nextId = 0;
            while (used.contains(int(nextId)))
                ++nextId;
        }
        OutlineLabelSet set;
        set.id = int(nextId);
        set.name = name.toString();
        set.system = true;
        for (int i = 0; i < LevelCount; ++i)
            set.labels.append(plainLevel(i));
        sets.append(set);
    }

    // Runs after the missing sets are added and over the whole list, so sets with the same name in
    // different case all get the fixed shape. Tickler is left alone and may have any levels.
    for (OutlineLabelSet &set : sets) {
        if (isNamed(set, u"PhoneBook") || isNamed(set, u"Calendar"))
            enforceFixedShape(set);
    }
    return sets;
}

// Replaces all stored sets with the given list, so a set left out of it is gone from the file.
// Callers should pass the full list from loadOutlineLabelSets, not just the changed sets.
bool LarkDocument::saveOutlineLabelSets(const QList<OutlineLabelSet> &sets)
{
    if (!m_db.isOpen())
        return false;
    return m_db.transaction([&] {
        // Levels are cleared before the sets they belong to. Both tables have to be empty before
        // the inserts, as the same ids are normally written again.
        if (!m_db.clearOutlineLabels() || !m_db.clearOutlineLabelSets())
            return false;
        for (int i = 0; i < sets.size(); ++i) {
            const OutlineLabelSet &set = sets.at(i);
            if (!m_db.insertOutlineLabelSet(set.id, textOrEmpty(set.name), i, set.system ? 1 : 0))
                return false;
            // The position in the list is stored as the sequence number, next to the level's own
            // id.
            for (int j = 0; j < set.labels.size(); ++j) {
                const OutlineLabel &l = set.labels.at(j);
                if (!m_db.insertOutlineLabel(set.id, l.id, textOrEmpty(l.name), j, textOrEmpty(l.label),
                                           textOrEmpty(l.prefix), textOrEmpty(l.suffix), textOrEmpty(l.text),
                                           textOrEmpty(l.fontStyle), l.indentLevel, l.cumulative ? 1 : 0))
                    return false;
            }
        }
        return true;
    });
}

QList<OutlineLevelStyle> LarkDocument::loadOutlineStyles(int notepadId)
{
    if (!m_db.isOpen())
        return {};

    // Reads one complete group of nine levels under a prefix. Properties without an entry keep the
    // defaults of OutlineLevelStyle, and anyPresent turns true if at least one entry was found.
    auto readStyles = [this](const QString &prefix, bool *anyPresent) {
        QList<OutlineLevelStyle> styles;
        styles.reserve(LevelCount);
        for (int level = 0; level < LevelCount; ++level) {
            OutlineLevelStyle style;
            style.level = level;
            auto read = [&](const char *suffix, auto apply) {
                const QString value = m_db.getMetadata(styleKey(prefix, level, suffix));
                // Null means that there is no entry. A stored empty text is not null, so it is
                // applied and counts as present.
                if (!value.isNull()) {
                    apply(value);
                    *anyPresent = true;
                }
            };
            read("font", [&](const QString &v) { style.font = v; });
            read("size", [&](const QString &v) { style.size = storedInt(v); });
            read("bold", [&](const QString &v) { style.bold = storedInt(v) != 0; });
            read("italic", [&](const QString &v) { style.italic = storedInt(v) != 0; });
            read("underline", [&](const QString &v) { style.underline = storedInt(v) != 0; });
            read("colorR", [&](const QString &v) { style.colorR = storedInt(v); });
            read("colorG", [&](const QString &v) { style.colorG = storedInt(v); });
            read("colorB", [&](const QString &v) { style.colorB = storedInt(v); });
            styles.append(style);
        }
        return styles;
    };

    if (notepadId > 0) {
        bool ownPresent = false;
        QList<OutlineLevelStyle> own = readStyles(stylePrefix(notepadId), &ownPresent);
        // One entry is enough for the notepad's group to be used alone. The two groups are never
        // mixed: if only the font of level 2 is stored for the notepad, everything else comes from
        // the defaults and not from the file's styles.
        if (ownPresent)
            return own;
    }
    bool filePresent = false;
    return readStyles(QString(), &filePresent);
}

// Writes all eight properties of each given level and leaves the entries of other levels as they
// are. Once a notepad has an entry, loadOutlineStyles stops falling back to the file's styles for
// it.
bool LarkDocument::saveOutlineStyles(const QList<OutlineLevelStyle> &styles, int notepadId)
{
    if (!m_db.isOpen())
        return false;
    const QString prefix = stylePrefix(notepadId);
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return m_db.transaction([&] {
        for (const OutlineLevelStyle &s : styles) {
            // The chain stops at the first entry that cannot be written, and the transaction is
            // then ended with false.
            const bool ok = m_db.setMetadata(styleKey(prefix, s.level, "font"), textOrEmpty(s.font))
                && m_db.setMetadata(styleKey(prefix, s.level, "size"), QString::number(s.size))
                && m_db.setMetadata(styleKey(prefix, s.level, "bold"), flag(s.bold))
                && m_db.setMetadata(styleKey(prefix, s.level, "italic"), flag(s.italic))
                && m_db.setMetadata(styleKey(prefix, s.level, "underline"), flag(s.underline))
                && m_db.setMetadata(styleKey(prefix, s.level, "colorR"), QString::number(s.colorR))
                && m_db.setMetadata(styleKey(prefix, s.level, "colorG"), QString::number(s.colorG))
                && m_db.setMetadata(styleKey(prefix, s.level, "colorB"), QString::number(s.colorB));
            if (!ok)
                return false;
        }
        return true;
    });
}
