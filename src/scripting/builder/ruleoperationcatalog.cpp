/*
 * Holds the builder's operations as one constant table and answers questions about an operation
 * code: its row, its name, its task label and whether it counts as basic. The table stands in
 * picker order, so byCode keeps a second index by code, which find reads and operationName uses
 * through find. groupLabel and isBasic do not consult the table; they test the code against fixed
 * ranges, so a new operation has to be considered in those ranges as well as given a row.
 */
#include "scripting/builder/ruleoperationcatalog.h"

#include <array>

namespace {

// Picker order. Descriptions are searched by the picker's filter: a task word
// that would put an operation under a search for another group's word (such
// as "log" or "date") stays out of them.
const RuleOperation Catalog[] = {
    // Flow
    {0, "Comment", "Flow", "Add a comment line"},
    {8, "Return", "Flow", "Stop rule execution"},
    {9, "Return Value", "Flow", "Stop and return a value"},
    // Condition
    {1, "If", "Condition", "Begin a conditional block"},
    {2, "Else If", "Condition", "Test another condition"},
    {3, "Else", "Condition", "Run when no condition matched"},
    {4, "End If", "Condition", "End a conditional block"},
    // Switch/Case
    {15, "Switch", "Switch/Case", "Switch on a folder value"},
    {16, "Case", "Switch/Case", "Match a specific value"},
    {17, "Default Case", "Switch/Case", "Run when no case matched"},
    {18, "End Switch", "Switch/Case", "End a switch block"},
    // Loop
    {19, "For Each Child", "Loop", "Iterate child items"},
    {20, "End For", "Loop", "End a loop over child items"},
    {21, "For Each In Folder", "Loop", "Iterate items in a folder"},
    {22, "End For Folder", "Loop", "End a loop over folder items"},
    // Action
    {5, "Set Value", "Action", "Set a folder value on the current item"},
    {6, "Set Text", "Action", "Set the text of the current item"},
    {7, "Clear Value", "Action", "Clear a folder value on the current item"},
    {37, "Set Today", "Action", "Set a folder to today's date"},
    {38, "Set Now", "Action", "Set a folder to current date/time"},
    {41, "Set Item Done", "Action", "Mark the current item as done"},
    // Variable
    {23, "Set Variable", "Variable", "Set a local variable ($name = value)"},
    {24, "Increment Variable", "Variable", "Increment a variable ($name += value)"},
    {25, "Math Expression", "Variable", "Compute expression ($name = expr)"},
    {26, "Lua Expression", "Variable", "Imported Lua expression"},
    {27, "Function Call", "Variable", "Imported Lua/API function call"},
    // Aggregate
    {10, "Set Sum", "Aggregate", "Sum a folder and store in another"},
    {11, "Set Count", "Aggregate", "Count items in a folder and store"},
    {12, "Set Average", "Aggregate", "Average a folder and store in another"},
    {13, "Set Min", "Aggregate", "Store the smallest value of a folder in another"},
    {14, "Set Max", "Aggregate", "Store the largest value of a folder in another"},
    // String
    {31, "String Concatenate", "String", "Combine two folder values"},
    {32, "Upper Case", "String", "Store a folder value in capitals"},
    {33, "Lower Case", "String", "Store a folder value in small letters"},
    {34, "Trim", "String", "Store a folder value without surrounding blanks"},
    // Date
    {35, "Add Days", "Date", "Add a number of days to a date folder"},
    {36, "Date Difference", "Date", "Days between two date folders"},
    // Item
    {39, "Create Child", "Item", "Create a child of the current item"},
    {40, "Create Sibling", "Item", "Create a sibling after the current item"},
    // Search
    {42, "Lookup", "Search", "Find an item by folder value"},
    // Interaction
    {28, "Show Message", "Interaction", "Show a message to the user"},
    {29, "Ask Yes/No", "Interaction", "Ask a yes or no question and store the answer"},
    {30, "Input Box", "Interaction", "Ask for a text and store it"},
    // Logging
    {43, "Log", "Logging", "Write a message to the Script Log"},
    // System
    {44, "Get Filename", "System", "Get the document's file name into a variable"},
    {45, "Message Box", "System", "Show a message box and store the button pressed"},
    {46, "Debug", "System", "Write a debug message to the Script Log"},
    {47, "Set Result", "System", "Set the script result string"},
    // Session Var
    {48, "Get Session Var", "Session Var", "Read a session variable"},
    {49, "Set Session Var", "Session Var", "Store a session variable"},
    {50, "Has Session Var", "Session Var", "Check if a session variable is set"},
    // File Var
    {51, "Get File Var", "File Var", "Read a persistent file variable"},
    {52, "Set File Var", "File Var", "Store a persistent file variable"},
    {53, "Has File Var", "File Var", "Check if a file variable is set"},
    {54, "Delete File Var", "File Var", "Delete a file variable"},
    {55, "Delete All File Vars", "File Var", "Delete every file variable"},
    // Dialog
    {56, "Form Dialog", "Dialog", "Show a custom form and store results in a variable"},
    {57, "List Dialog", "Dialog", "Let the user pick from a list"},
    {58, "File Dialog", "Dialog", "Let the user choose a file"},
    // System
    {59, "Get Version", "System", "Get Larkspan version into a variable"},
    // Search
    {60, "Get Folder Items", "Search", "Get all items in a folder into a variable"},
    // Date Range
    {61, "Set Week Start", "Date Range", "Set folder to Monday of the week"},
    {62, "Set Week End", "Date Range", "Set folder to Sunday of the week"},
    {63, "Set Month Start", "Date Range", "Set folder to the first day of the month"},
    {64, "Set Month End", "Date Range", "Set folder to the last day of the month"},
    {65, "Set Month Weekday", "Date Range", "Set folder to first, last, or nth weekday of the month"},
    {66, "Set Year Start", "Date Range", "Set folder to January 1"},
    {67, "Set Year End", "Date Range", "Set folder to December 31"},
    // Child Agg
    {68, "Sum Children", "Child Agg", "Sum the children's folder values"},
    {69, "Count Children", "Child Agg", "Count children with non-empty folder values"},
    {70, "Min Children", "Child Agg", "Smallest folder value among the children"},
    {71, "Max Children", "Child Agg", "Largest folder value among the children"},
    {72, "Avg Children", "Child Agg", "Average folder value of the children"},
    {73, "Any Children", "Child Agg", "True if any child has a non-empty value"},
    {74, "All Children", "Child Agg", "True if all children have non-empty values"},
    // Parent Agg
    {75, "Sum Parents", "Parent Agg", "Sum folder values up the parent chain"},
    {76, "Count Parents", "Parent Agg", "Count ancestors with a non-empty folder value"},
    {77, "Any Parents", "Parent Agg", "True if any ancestor has a non-empty value"},
    {78, "Get Parent Value", "Parent Agg", "Get nearest ancestor's folder value"},
    {79, "Get Root Value", "Parent Agg", "Get top-level ancestor's folder value"},
    // Link Agg
    {80, "Sum Links", "Link Agg", "Sum a folder over the linked items"},
    {81, "Count Links", "Link Agg", "Count the linked items"},
    {82, "Min Links", "Link Agg", "Smallest folder value among the linked items"},
    {83, "Max Links", "Link Agg", "Largest folder value among the linked items"},
    {84, "Any Links", "Link Agg", "True if any linked item has a non-empty value"},
    // Item
    {85, "Delete Item", "Item", "Delete an item by GID"},
    {86, "Move Item", "Item", "Move an item to a new parent"},
    {87, "Get Siblings", "Item", "Get sibling GIDs into a variable"},
    {88, "Get Item Level", "Item", "Get the outline level of the current item"},
    {115, "Get Item Text", "Item", "Get the text of the current item"},
    {116, "Get Item Parent", "Item", "Get the parent GID of the current item"},
    {117, "Get Item Children", "Item", "Get the child GIDs of the current item"},
    {118, "Get Item Type", "Item", "Get item type (0=normal, 1=folder header)"},
    {119, "Get Selected Items", "Item", "Get the GIDs of the selected items"},
    {120, "Get Current Item", "Item", "Get the GID of the current item"},
    {121, "Get TLI Items", "Item", "Get the GIDs of the top-level items"},
    {122, "Is Valid Item ID", "Item", "Check if an item GID exists"},
    {123, "Get Max Item ID", "Item", "Get the highest item GID"},
    {124, "Get Item Index", "Item", "Get item's position among siblings"},
    {125, "Get Item Folders", "Item", "Get the folders the current item has values in"},
    {126, "Lock Item", "Item", "Lock an item (prevent editing)"},
    {127, "Unlock Item", "Item", "Unlock an item (allow editing)"},
    // Link
    {89, "Add Link", "Link", "Create a bidirectional link between items"},
    {90, "Remove Link", "Link", "Remove the link between two items"},
    {91, "Get Links", "Link", "Get the GIDs linked to the current item"},
    {92, "Has Link", "Link", "Check if the current item is linked to another"},
    // Dependency
    {93, "Add Dependency", "Dependency", "Make one item depend on another"},
    {94, "Remove Dependency", "Dependency", "Remove a dependency between two items"},
    {95, "Get Dependencies", "Dependency", "Get the items the current item depends on"},
    {96, "Has Dependency", "Dependency", "Check if the current item depends on another"},
    // Folder
    {97, "Create Folder", "Folder", "Create a new text folder"},
    {98, "Set Folder Name", "Folder", "Rename a folder"},
    {99, "Get Folder Name", "Folder", "Get a folder's name"},
    {100, "Get Folder ID", "Folder", "Get folder GID by name"},
    {101, "Get Folder Type", "Folder", "Get folder type (Date, Text, etc.)"},
    {102, "Get Sub Folders", "Folder", "Get the sub-folders of a folder"},
    {103, "Get Folder Rule", "Folder", "Get the rule script of a folder"},
    {104, "Set Folder Rule", "Folder", "Set the rule script of a folder"},
    {105, "Folder Count", "Folder", "Count the folders of the document"},
    {106, "Get Folder Outline", "Folder", "Get the folders under a folder"},
    {107, "Get Folders By Type", "Folder", "Get the folders of one type"},
    // Folder Value
    {108, "Get Folder Value", "Folder Value", "Read an item's folder value"},
    {109, "Set Folder Value", "Folder Value", "Write an item's folder value"},
    {110, "Get Folder Values", "Folder Value", "Read a multi-value folder as a list"},
    {111, "Set Folder Values", "Folder Value", "Write a list into a multi-value folder"},
    {112, "Add Folder Value", "Folder Value", "Add an item GID to a multi-value folder"},
    {113, "Remove Folder Value", "Folder Value", "Remove a folder value"},
    {114, "Get Referencing Items", "Folder Value", "Get items that reference a value"},
    // Timer
    {128, "Set Timer", "Timer", "Start a repeating timer (ms interval)"},
    {129, "Kill Timer", "Timer", "Stop a timer"},
    // Script
    {130, "Execute Script", "Script", "Run a Lua script text"},
    {131, "Trigger Rule", "Script", "Trigger a folder's rule for an item"},
    {178, "Start", "Script", "Launch an external program or URL"},
    // Calendar
    {132, "Get Tickler Color", "Calendar", "Get the tickler colour of Appointments"},
    {133, "Set Tickler Color", "Calendar", "Set the tickler colour of Appointments"},
    {134, "Is Show In Tickler", "Calendar", "Check if Appointments shows in the tickler"},
    {135, "Set Show In Tickler", "Calendar", "Show or hide Appointments in the tickler"},
    {136, "Set Calendar Date", "Calendar", "Go to a day in the calendar"},
    {137, "Get Calendar Date", "Calendar", "Get the day the calendar shows"},
    {138, "Get Tickler Items", "Calendar", "Get the items in the tickler"},
    {139, "Get Tickler Range", "Calendar", "Get tickler date range (start, end)"},
    // Date
    {140, "Date Format", "Date", "Format a date value with a pattern"},
    {141, "Parse Date", "Date", "Read a text as a date"},
    {142, "Date Parts", "Date", "Split a date into year, month and day"},
    {143, "Day Of Week", "Date", "Get day of week (1=Mon..7=Sun)"},
    {144, "Month Name", "Date", "Get the name of a month"},
    {145, "Week Number", "Date", "Get ISO week number"},
    {146, "Is Leap Year", "Date", "Check if a year is a leap year"},
    {147, "End Of Month", "Date", "Get the last day of the month"},
    // Recurring
    {148, "Get Folder Recurring", "Recurring", "Get the recurrence type of a folder"},
    {149, "Get Item Recurring", "Recurring", "Get the recurrence type of the current item"},
    {150, "Next Recurring Date", "Recurring", "Get next occurrence of recurring date"},
    {151, "Prev Recurring Date", "Recurring", "Get previous occurrence of recurring date"},
    {152, "Copy Date Folder", "Recurring", "Copy date folder value to another"},
    {153, "Get Warning Days", "Recurring", "Get the advance warning days of an appointment"},
    {154, "Set Warning Days", "Recurring", "Set the advance warning days of an appointment"},
    {155, "Get Carry Forward", "Recurring", "Get the carry-forward days of an appointment"},
    {156, "Set Carry Forward", "Recurring", "Set the carry-forward days of an appointment"},
    {157, "Multi-Day Appt Days", "Recurring", "Get number of days for multi-day appointment"},
    // Alarm
    {158, "Get Alarm Item", "Alarm", "Get the item of the alarm that went off"},
    {159, "Get Alarm Folder", "Alarm", "Get the folder of the alarm that went off"},
    // Notepad
    {160, "Get Current Notepad", "Notepad", "Get active notepad index"},
    {161, "Add Folder to Notepad", "Notepad", "Show a folder as a column of the notepad"},
    {162, "Remove Folder from Notepad", "Notepad", "Take a folder's column off the notepad"},
    {163, "Get View Names", "Notepad", "Get the names of the notepads"},
    {164, "Get View Columns", "Notepad", "Get the column folders of a notepad"},
    {165, "Get View TLIs", "Notepad", "Get the top-level items of a notepad"},
    {166, "Get View Folders", "Notepad", "Get filter folder GIDs for a view"},
    {167, "Create View", "Notepad", "Create a new notepad"},
    {168, "Get Popup Values", "Notepad", "Get the pop-up choices of a folder"},
    // File
    {169, "Open File", "File", "Open a Larkspan file"},
    {170, "Close File", "File", "Close the current file"},
    {171, "New File", "File", "Create a new file"},
    {172, "Change File", "File", "Switch to another open file"},
    {173, "Get Open Files", "File", "Get the paths of the open files"},
    // PhoneBook
    {174, "Show PhoneBook Item", "PhoneBook", "Show an item in the phone book"},
    // Calendar
    {175, "Get DayView Time", "Calendar", "Get start/end time for a day view item"},
    // Date
    {176, "Has Contain Date", "Date", "Check if folder contains a date value"},
    {177, "Get Contain Date", "Date", "Get the date value an item holds"},
};

// Stops the build when a row is added without raising RuleOp::Count, or the other way round. It
// compares the number of rows and not their codes, so a code used twice while another is left out
// would still compile. The 179 rows carry the codes 0 to 178, each once.
static_assert(std::size(Catalog) == RuleOp::Count);

// The catalog entry of every code, built once.
struct ByCode
{
    // Indexed by operation code. The braces set each slot to nullptr; the constructor relies on
    // this to see whether a slot is taken, and find to report a code that has no row.
    std::array<const RuleOperation *, RuleOp::Count> entry{};
    ByCode()
    {
        // The code serves as an index without a check, so each code in the table has to lie
        // between 0 and RuleOp::Count - 1. The second row, Return, has code 8 and lands in slot 8.
        // If two rows shared a code, the one earlier in picker order would stay.
        for (const RuleOperation &op : Catalog)
            if (!entry[size_t(op.type)])
                entry[size_t(op.type)] = &op;
    }
};

// Gives the one index that all lookups share. With it a lookup is a single array access instead of
// a walk through the rows, whose order says nothing about their codes.
const ByCode &byCode()
{
    // Built at the first call, not at program start. C++ makes other threads that arrive meanwhile
    // wait for the constructor, and afterwards the index is read but not written, so lookups need
    // no lock.
    static const ByCode table;
    return table;
}

// Both ends belong to the range, so inRange(9, 8, 9) is true. With first equal to last it tests a
// single code.
bool inRange(int type, int first, int last)
{
    return type >= first && type <= last;
}

} // namespace

// The order is that of the picker and not of the codes: Return with code 8 comes before If with
// code 1. A position in the span is therefore not an operation code, and find is the way from a
// code to its row. Rows of one group need not be neighbours either; those of Item, for example,
// stand in several places, so a caller that wants a group in one piece has to collect it.
std::span<const RuleOperation> RuleOperationCatalog::entries()
{
    // The array converts to a span over itself without a copy. It has static storage, so the span
    // stays valid for callers that keep it.
    return Catalog;
}

// Returns the row of a code, or nullptr when there is none, which callers have to test. The
// pointer leads into the static table: it stays valid while the program runs and must not be
// deleted.
const RuleOperation *RuleOperationCatalog::find(int type)
{
    // Tested while type is still signed. The cast below would turn -1 into a huge index, and
    // operator[] of the array is not required to check it.
    if (type < 0 || type > RuleOp::Last)
        return nullptr;
    // A slot that no row filled holds nullptr, so a code without a row gives the same answer as
    // one outside the range.
    return byCode().entry[size_t(type)];
}

// Sorts a code into broader task groups that are separate from the group texts in the table. Set
// Item Done, code 41, stands under Action there but gets Work with items here; Set Today, code 37,
// also stands under Action and gets Set a value. The answer comes from the number alone, so a code
// without a row gets a label too.
QString RuleOperationCatalog::groupLabel(int type)
{
    // Stays in place when no range below holds. That goes for unknown codes such as -1 and also
    // for known ones such as 31 to 34, the string operations. An operation with a new code appears
    // under this label until a range takes it in.
    const char *label = "Advanced Lua/API";
    // The ranges do not overlap, so the order of the branches makes no difference now; a code
    // added to two of them would get the label of the earlier branch. One range can span several
    // groups of the table: 68 to 84 covers the aggregates over children, parents and links.
    // Neighbouring codes can also part: 109, which writes a folder value, gets Set a value, while
    // 108, which reads one, keeps the default.
    if (inRange(type, 0, 0) || inRange(type, 8, 9))
        label = "Rule flow";
    else if (inRange(type, 1, 4) || inRange(type, 15, 18))
        label = "Check a condition";
    else if (inRange(type, 5, 7) || type == 37 || type == 38 || type == 109 || inRange(type, 111, 113))
        label = "Set a value";
    else if (inRange(type, 10, 14) || inRange(type, 68, 84))
        label = "Summarize values";
    else if (inRange(type, 19, 22))
        label = "Loop through items";
    else if (inRange(type, 23, 27) || inRange(type, 48, 55))
        label = "Variables and math";
    else if (inRange(type, 28, 30) || type == 43 || inRange(type, 45, 47) || inRange(type, 56, 58))
        label = "Show, ask, or log";
    else if (inRange(type, 35, 36) || inRange(type, 61, 67) || inRange(type, 140, 147) || inRange(type, 150, 152)
             || inRange(type, 176, 177))
        label = "Work with dates";
    else if (inRange(type, 39, 41) || inRange(type, 85, 86) || inRange(type, 89, 96) || inRange(type, 126, 127))
        label = "Work with items";
    else if (type == 42 || type == 60 || inRange(type, 99, 102) || inRange(type, 105, 107) || type == 168)
        label = "Find items and folders";
    // The labels are plain ASCII, which Latin-1 decodes unchanged. A label with characters beyond
    // Latin-1 would need fromUtf8, as operationName uses for the names.
    return QString::fromLatin1(label);
}

// True for a fixed set of 36 codes, chosen independently of groupLabel. Set Sum, Set Count and Set
// Average, 10 to 12, are in it, while Set Min and Set Max, 13 and 14, share their label but are
// not. A code without a row gives false.
bool RuleOperationCatalog::isBasic(int type)
{
    // The ends of the ranges matter: 0 to 8 includes Return but stops before Return Value at 9,
    // and 26 to 40 stops before Set Item Done at 41. A range takes in all codes between its ends,
    // so leaving one out means splitting the range.
    return inRange(type, 0, 8) || inRange(type, 10, 12) || inRange(type, 26, 40) || type == 42 || type == 43
        || inRange(type, 61, 67);
}

// Gives the name from the table as a QString of its own. An unknown code gives a question mark
// instead of an empty text or a failure, so callers need no check before they use the result.
QString operationName(int type)
{
    // find returns nullptr for a negative or too large code, so op has to be tested before its
    // name is read. operationName(-1) takes that path, while operationName(8) gives Return.
    const RuleOperation *op = RuleOperationCatalog::find(type);
    return op ? QString::fromUtf8(op->name) : QStringLiteral("?");
}
