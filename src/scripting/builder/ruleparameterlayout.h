#pragma once

#include <array>
#include <cstddef>

// The page of labelled rows on which the builder edits a step's fields, and
// which of the page's rows an operation uses. Each page always maps its rows
// to the same fields:
//
//   Comment        Comment: extra
//   Condition      Folder: folder, Condition: condOp, Value: value
//   FolderValue    Folder: folder, Value: value
//   Text           Text: value
//   Value          Value: value
//   Aggregate      Source folder: folder, Store in: targetFolder
//   None           (no rows)
//   Folder         Folder: folder
//   Match          Match value: value
//   Variable       Variable: variable, Value / Expression: value
//   Message        Message / Prompt: value, Store result in: variable
//   SourceAndStore Source folder: folder, Store in: targetFolder
//   TwoFolders     First folder: folder, Second folder: extra,
//                  Separator: value, Store in: targetFolder
//   AddDays        Date folder: folder, Days to add: value,
//                  Store in: targetFolder
//   MonthWeekday   Month from: folder, Which: value, Weekday: extra,
//                  Offset days: variable, Store in: targetFolder
//   ItemText       Item text: value
//   Lookup         Search folder: folder, Match value: value,
//                  Store GID in: variable
//   Key            Key: variable, Value: value, Store in: folder
enum class RuleParamPage {
    Comment,
    Condition,
    FolderValue,
    Text,
    Value,
    Aggregate,
    None,
    Folder,
    Match,
    Variable,
    Message,
    SourceAndStore,
    TwoFolders,
    AddDays,
    MonthWeekday,
    ItemText,
    Lookup,
    Key,
};
constexpr int RuleParamPageCount = 18;
constexpr int RuleParamMaxRows = 5;

enum class RuleRowState {
    Shown,    // edited and stored
    Disabled, // shown empty and greyed; not stored
    Hidden,   // hidden with its label, emptied; not stored
};

struct RuleParamLayout
{
    RuleParamPage page = RuleParamPage::None;
    std::array<RuleRowState, RuleParamMaxRows> rows{};
    // The page's "as typed" value row is stored trimmed for this operation
    // (Lua Expression, Move Item; the link operations on the lookup page).
    bool trimValue = false;

    bool stores(int row) const { return row >= 0 && row < RuleParamMaxRows && rows[std::size_t(row)] == RuleRowState::Shown; }
};

// The number of rows of a page.
int ruleParamRowCount(RuleParamPage page);

// The layout of an operation; an unknown code has the page None.
RuleParamLayout ruleParamLayout(int type);
