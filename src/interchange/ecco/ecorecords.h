#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The plain records an Ecco file decodes into. They hold copies of what was
// read, never pointers into the file, so they outlive the reader's buffers.

// A folder: a typed column of the outline, with its place in the folder outline.
struct EcoFolder
{
    int number = 0;
    int level = 0; // 0 as well for a folder outside the outline
    int typeCode = 4; // Ecco's: 1 check mark, 2 date, 3 number, 4 text, 5 pop-up, 9 to 14 dates
    bool isSystem = false;
    bool showInTickler = false; // date folders
    int ticklerColor = 0;       // date folders, 0 to 15
    QString name;
    QString createdDate; // "yyyy-MM-dd" or empty
    int ruleId = 0;
    int linkFolder = 0; // number folders
    QStringList choices; // pop-up folders
    // Tree links, set when the folders are loaded into a document.
    int nex = 0;
    int prv = 0;
    int par = 0;
    int sis = 0;

    friend bool operator==(const EcoFolder &, const EcoFolder &) = default;
};

// An item's reference to its value in a folder: the value's index among the
// folder's values.
struct EcoValueRef
{
    int folder = 0;
    int valueIndex = 0;
    friend bool operator==(const EcoValueRef &, const EcoValueRef &) = default;
};

// Where a text style starts in an item's text.
struct EcoFormatRef
{
    int position = 0;
    int style = 0;
    friend bool operator==(const EcoFormatRef &, const EcoFormatRef &) = default;
};

// An item, in outline order; depth 0 is the top level.
struct EcoItem
{
    int number = 0;
    int depth = 0;
    int homeFolder = 0;
    QString text;
    QString createdDate; // "yyyy-MM-dd" or empty
    QList<EcoValueRef> valueRefs; // in record order, folder 0 included
    QList<EcoFormatRef> formatRefs;

    // The folders the item belongs to: those of its value references, in
    // record order. Not kept twice, since a big file has many items.
    QList<int> folders() const
    {
        QList<int> list;
        list.reserve(valueRefs.size());
        for (const EcoValueRef &ref : valueRefs)
            list.append(ref.folder);
        return list;
    }

    friend bool operator==(const EcoItem &, const EcoItem &) = default;
};

// One entry of the file's text-style table: a font, a size, a colour and the
// usual character styles, each of which may be left unset.
struct EcoTextStyle
{
    int fontIndex = 0; // into the font-name list
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool superscript = false;
    bool subscript = false;
    int size = 0;        // 0 when the style sets none
    int colourIndex = 0; // into the 14-colour palette; 0 when the style sets none
    bool hasFont = false;
    bool hasSize = false;
    bool hasColour = false;

    friend bool operator==(const EcoTextStyle &, const EcoTextStyle &) = default;
};

// One column of a notepad, in column order.
struct EcoNotepadColumn
{
    int folderId = 0;
    int width = 0;
    int sortMode = 0;
    bool isTextColumn = false; // the column showing the item text itself
    bool displayMode = false;
    bool suppressed = false;
    bool visible = true;
    bool wordWrap = false;

    friend bool operator==(const EcoNotepadColumn &, const EcoNotepadColumn &) = default;
};

// A notepad: a saved view with its folders, columns and outline-level styles.
struct EcoNotepad
{
    int id = 0;
    QString name;
    QString kind; // "Calendar", "Notepad", "PhoneBook", "Folder" or "type<code>"
    QList<int> folderIds;
    int textStyle = 0;   // text style of the item-text column, 0 for none
    int contentRoot = 0; // first view root, 0 for none
    std::array<int, 9> levelStyles{}; // text style of outline levels 0 to 8, 0 for none
    QList<EcoNotepadColumn> columns;

    friend bool operator==(const EcoNotepad &, const EcoNotepad &) = default;
};

// A view root of a notepad: the folder it stands for and the items under it.
struct EcoViewRoot
{
    int notepadId = 0;
    int folderId = 0;
    QList<int> itemIds;

    friend bool operator==(const EcoViewRoot &, const EcoViewRoot &) = default;
};

// One condition of a saved filter, with Ecco's own operator code.
struct EcoFilterLine
{
    int folderId = 0;
    int operatorCode = 0;
    QString value;
    bool valueUnreadable = false; // the stored value could not be read and was left blank

    friend bool operator==(const EcoFilterLine &, const EcoFilterLine &) = default;
};

struct EcoFilter
{
    QString name;
    QList<EcoFilterLine> lines;

    friend bool operator==(const EcoFilter &, const EcoFilter &) = default;
};

// One rule text of a folder. A script is a rule line of the program's own
// ("++:") or a text marked as Lua; nothing here ever runs either.
struct EcoFolderRule
{
    int folderId = 0;
    int ruleRecord = 0;
    int seq = 0; // from 1 within the folder
    QString text;
    bool isScript = false;

    friend bool operator==(const EcoFolderRule &, const EcoFolderRule &) = default;
};

// A packed alarm definition of the file, decoded. Times are five-minute slots
// (1 to 288, 0 for none); the reminder masks give lead times (see
// eccoLeadTimesText).
struct EcoAlarmDefinition
{
    QByteArray packed; // the 21 bytes as they are in the file
    int eventSlot = 0;     // time of the alarm on the event's day
    int otherDaysSlot = 0; // time of day for reminders a day or more ahead
    int flags = 0;         // the definition's third byte, whole
    quint32 beforeBits = 0;
    quint32 afterBits = 0;
    QString beforeText;
    QString afterText;
    QString note;
    QString soundFile;  // a path as the file stored it, kept as text
    QString launchFile; // a path as the file stored it, kept as text

    bool ringsAtEvent() const { return flags & 0x04; }
    bool showsMessage() const { return flags & 0x08; }
    bool playsSound() const { return flags & 0x10; }
    bool launchesFile() const { return flags & 0x20; }
    bool confirmsLaunch() const { return flags & 0x40; }

    friend bool operator==(const EcoAlarmDefinition &, const EcoAlarmDefinition &) = default;
};

// A named alarm: its own copy of its definition (empty when the file lacks
// it), its name and the definition's number.
struct EcoNamedAlarm : EcoAlarmDefinition
{
    QString name;
    int definitionNumber = 0;

    friend bool operator==(const EcoNamedAlarm &, const EcoNamedAlarm &) = default;
};

// A touch-up: a named text style.
struct EcoTouchUp
{
    QString name;
    int style = 0;

    friend bool operator==(const EcoTouchUp &, const EcoTouchUp &) = default;
};

// A phone-book form: its name and the folders of its fields, in order.
struct EcoPhoneForm
{
    QString name;
    QList<int> folderIds;

    friend bool operator==(const EcoPhoneForm &, const EcoPhoneForm &) = default;
};
