/*
 * Decides which input rows the rule builder offers for an operation code. ruleParamLayout tests
 * the code against a chain of fixed lists, and the first match picks the page and the state of its
 * rows; a code that matches none gets the page without rows. Results depend on the arguments
 * alone, with no shared state. The row lists given here are as long as ruleParamRowCount says for
 * their page, so the two must change together.
 */
#include "scripting/builder/ruleparameterlayout.h"

#include <initializer_list>

namespace {

constexpr RuleRowState S = RuleRowState::Shown;
constexpr RuleRowState D = RuleRowState::Disabled;
constexpr RuleRowState H = RuleRowState::Hidden;

bool among(int type, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == type)
            return true;
    return false;
}

bool between(int type, int first, int last)
{
    return type >= first && type <= last;
}

// Builds a layout from the states of the page's rows, top to bottom. The list must hold at most
// RuleParamMaxRows states, the size of the array it is copied into.
RuleParamLayout layout(RuleParamPage page, std::initializer_list<RuleRowState> rows, bool trimValue = false)
{
    RuleParamLayout l;
    l.page = page;
    // Shown is the enum's zero value and so the array's default; without this fill, rows past the
    // end of the list would count as stored.
    l.rows.fill(H);
    std::size_t i = 0;
    for (RuleRowState r : rows)
        l.rows[i++] = r;
    l.trimValue = trimValue;
    return l;
}

} // namespace

int ruleParamRowCount(RuleParamPage page)
{
    switch (page) {
    case RuleParamPage::None:
        return 0;
    case RuleParamPage::Comment:
    case RuleParamPage::Text:
    case RuleParamPage::Value:
    case RuleParamPage::Folder:
    case RuleParamPage::Match:
    case RuleParamPage::ItemText:
        return 1;
    case RuleParamPage::FolderValue:
    case RuleParamPage::Aggregate:
    case RuleParamPage::Variable:
    case RuleParamPage::Message:
    case RuleParamPage::SourceAndStore:
        return 2;
    case RuleParamPage::Condition:
    case RuleParamPage::AddDays:
    case RuleParamPage::Lookup:
    case RuleParamPage::Key:
        return 3;
    case RuleParamPage::TwoFolders:
        return 4;
    case RuleParamPage::MonthWeekday:
        return 5;
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // about a page left out.
    return 0;
}

RuleParamLayout ruleParamLayout(int type)
{
    using P = RuleParamPage;
    if (type == 0)
        return layout(P::Comment, {S});
    if (type == 1 || type == 2)
        return layout(P::Condition, {S, S, S});
    if (among(type, {5, 98, 104, 109, 111, 112, 113}))
        return layout(P::FolderValue, {S, S});
    if (type == 7)
        return layout(P::FolderValue, {S, D});
    if (type == 6)
        return layout(P::Text, {S});
    if (among(type, {9, 47, 97, 130, 133, 135, 136, 154, 156, 167, 169, 172, 178}))
        return layout(P::Value, {S});
    if (type == 8)
        return layout(P::Value, {D});
    if (between(type, 10, 14) || between(type, 68, 79) || type == 81)
        return layout(P::Aggregate, {S, S});
    if (among(type, {15, 21, 37, 38, 131, 161, 162}))
        return layout(P::Folder, {S});
    if (type == 16)
        return layout(P::Match, {S});
    // Only 86 has its value trimmed here; the others keep it as typed.
    if (among(type, {23, 24, 25, 27, 56, 57, 58, 86, 93, 94, 96, 100, 107, 122, 128, 141, 144, 146, 164, 165, 166}))
        return layout(P::Variable, {S, S}, type == 86);
    if (type == 26)
        return layout(P::Variable, {H, S}, true);
    if (among(type, {44, 85, 87, 88, 95, 105, 123, 124, 125, 129, 132, 134, 137, 138, 139, 149, 153, 155, 157, 158,
                     159, 160, 163, 173, 174, 175})
        || between(type, 115, 121))
        return layout(P::Variable, {S, D});
    if (type == 59)
        return layout(P::Variable, {S, H});
    if (among(type, {28, 43, 46}))
        return layout(P::Message, {S, H});
    if (among(type, {29, 30, 45}))
        return layout(P::Message, {S, S});
    if (among(type, {32, 33, 34, 61, 62, 63, 64, 66, 67, 152}))
        return layout(P::SourceAndStore, {S, S});
    if (type == 31)
        return layout(P::TwoFolders, {S, S, S, S});
    // The separator row is hidden rather than left out, so that the target folder stays the fourth
    // row.
    if (among(type, {36, 80, 82, 83, 84}))
        return layout(P::TwoFolders, {S, S, H, S});
    if (type == 35)
        return layout(P::AddDays, {S, S, S});
    if (type == 65)
        return layout(P::MonthWeekday, {S, S, S, S, S});
    if (type == 39 || type == 40)
        return layout(P::ItemText, {S});
    // 42 and 140 share the page, but their value is stored untrimmed.
    if (among(type, {42, 89, 90, 92, 140}))
        return layout(P::Lookup, {S, S, S}, type == 89 || type == 90 || type == 92);
    if (among(type, {60, 91, 99, 101, 102, 103, 106, 108, 110, 114, 142, 143, 145, 147, 148, 150, 151, 168, 176, 177}))
        return layout(P::Lookup, {S, H, S});
    // The third row fills the folder field, which for these codes holds the name that the display
    // text puts after the $.
    if (among(type, {48, 50, 51, 53}))
        return layout(P::Key, {S, H, S});
    if (type == 49 || type == 52)
        return layout(P::Key, {S, S, H});
    if (type == 54)
        return layout(P::Key, {S, H, H});
    // 3, 4, 17 to 20, 22, 41, 55, 126, 127, 170, 171 and unknown codes
    return layout(P::None, {});
}
