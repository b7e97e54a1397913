#pragma once

#include "interchange/ecco/ecorecords.h"
#include "interchange/ecco/ecorecordtable.h"
#include "model/foldervaluedetails.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct WholeFileRead;

// Reads one Ecco Pro file (.eco, or an .ect template) whole into memory and
// decodes it into plain collections, without touching any document and
// without ever writing to the file.
//
// parse() fails only when the file cannot be read or its container (header and
// segment table) is not one; what the passes over the records cannot decode is
// skipped, replaced by a placeholder or reported in warnings(). After parse()
// the object holds only the decoded collections, the general records and the
// password record: the file's bytes are released.
class EcoBinaryImport
{
public:
    static constexpr quint32 Magic = 0x378B6010;

    // How the file is read; tests put a stand-in here to play out failures
    // the machine cannot produce on demand (an open refused as root, say).
    using FileReader = std::function<WholeFileRead(const QString &path, qint64 sizeLimit)>;

    EcoBinaryImport();
    ~EcoBinaryImport();
    EcoBinaryImport(const EcoBinaryImport &) = delete;
    EcoBinaryImport &operator=(const EcoBinaryImport &) = delete;

    void setFileReader(FileReader reader);

    // Reads and decodes the file at path. False with errorText() set when the
    // file cannot be read or is not an Ecco file; the decoded collections and
    // warnings then stay as they were. A second call starts again from the file.
    bool parse(const QString &path);

    // The first half of parse: reads the file, accepts or refuses its
    // container and indexes its heaps, without decoding any record. The
    // file's bytes stay until the next read or the object's end.
    bool readContainer(const QString &path);

    // How long each stage of the last parse took, in nanoseconds, in the
    // order the stages ran.
    const QList<QPair<QString, qint64>> &stageTimes() const { return m_stageTimes; }

    QString errorText() const { return m_errorText; }
    void setErrorText(const QString &text) { m_errorText = text; }
    // The open failed because access was refused (the file may be held by
    // another program): the caller can ask the user to close it there.
    bool fileLocked() const { return m_fileLocked; }
    QStringList warnings() const { return m_warnings; }
    // Appends a warning for the user; an empty text is ignored.
    void addWarning(const QString &text);

    // The file's password.
    bool hasPassword() const { return m_hasPassword; }
    QByteArray passwordBlock() const { return m_passwordBlock; }
    // True when there is no password or its record is of the known format.
    bool canVerifyPassword() const;
    // Without a password only the empty text matches; with one, exactly the
    // password (letter case counts).
    bool checkPassword(const QString &password) const;
    // The 24-byte password record of that password: signature, format 3,
    // digest length 16 and the MD5 of the password in Windows-1252. Empty
    // when the password holds a character Windows-1252 lacks.
    static QByteArray makePasswordBlock(const QString &password);

    quint32 magic() const { return m_magic; }
    quint16 formatVersion() const { return m_formatVersion; }
    quint16 formatFlags() const { return m_formatFlags; }
    quint32 segmentTableOffset() const { return m_segmentTableOffset; }

    // The folders in outline order, then those outside the outline and the
    // placeholders for folders named but missing.
    const QList<EcoFolder> &ecoFolders() const { return m_ecoFolders; }
    // The same for the loader, which fills in the folders' tree links.
    QList<EcoFolder> &ecoFoldersToLink() { return m_ecoFolders; }
    // The items in outline order (preorder), with their depths.
    const QList<EcoItem> &ecoItems() const { return m_ecoItems; }

    // Folder values by folder number, then value index.
    const QHash<int, QHash<int, QString>> &valueTexts() const { return m_valueTexts; }
    const QHash<int, QHash<int, FolderValueDetails>> &valueDetails() const { return m_valueDetails; }
    const QHash<int, QHash<int, int>> &valueAlarmRefs() const { return m_valueAlarmRefs; }
    const QHash<int, int> &folderTypeCodes() const { return m_folderTypeCodes; }
    const QHash<int, QStringList> &popupChoicesByFolder() const { return m_popupChoicesByFolder; }
    const QSet<int> &dateFormatFlagFolders() const { return m_dateFormatFlagFolders; }

    // The notepads: the built-in ones, those of the file's order list, then
    // the rest by number.
    const QList<EcoNotepad> &ecoNotepads() const { return m_ecoNotepads; }
    // The view roots by their record number in heap 2.
    const QHash<int, EcoViewRoot> &ecoViewRoots() const { return m_ecoViewRoots; }
    const QList<EcoFilter> &ecoFilters() const { return m_ecoFilters; }
    const QList<EcoFolderRule> &ecoFolderRules() const { return m_ecoFolderRules; }
    const QList<EcoPhoneForm> &ecoPhoneForms() const { return m_ecoPhoneForms; }

    // Alarm definitions by number, and the named alarms in list order.
    const QHash<int, EcoAlarmDefinition> &ecoAlarmDefinitions() const { return m_ecoAlarmDefinitions; }
    const QList<EcoNamedAlarm> &ecoNamedAlarms() const { return m_ecoNamedAlarms; }
    const QList<EcoTouchUp> &ecoTouchUps() const { return m_ecoTouchUps; }
    // The document's settings ("version", "flags", "active_notepad",
    // "secondary_view", "open_views", "calendar_folder_id", "DefaultFont",
    // "DefaultFontSize"), as decimal text.
    const QHash<QString, QString> &ecoLayoutKeys() const { return m_ecoLayoutKeys; }

    // The lines of a rule record among the general records, in either of
    // its two forms.
    QStringList readRuleLines(quint16 number) const;

    // The name of one folder record, empty when none can be found.
    static QString readFolderName(QByteArrayView record);
    // The body of one item record: its text, and its value and format
    // references.
    static QString readItemBody(QByteArrayView record, QList<EcoValueRef> *valueRefs, QList<EcoFormatRef> *formatRefs);

    // The records of the general heap, kept after parse for the loader.
    const EcoRecordTable &generalRecords() const { return m_generalRecords; }

    // A string-list record (a pool record number, a count and offsets into the
    // pool) read through its pool among the general records: one text per
    // offset, empty where the pool lacks it; no texts at all when the list is
    // malformed or its pool is missing.
    QStringList readStringList(QByteArrayView record) const;
    // The general record of that number as one zero-terminated text.
    QString recordText(int number) const;

    // Adds the layout keys of one text style under a prefix ("font", "size",
    // "bold", "italic", "underline", "colorR", "colorG", "colorB").
    void storeTextStyleKeys(const QString &prefix, const EcoTextStyle &style);
    const QList<EcoTextStyle> &ecoTextStyles() const { return m_ecoTextStyles; }
    const QStringList &ecoFontNames() const { return m_ecoFontNames; }
    const QHash<QString, QString> &ecoStyleKeys() const { return m_ecoStyleKeys; }

    // What the loader wrote into a document: the folder values and the
    // character-format runs.
    int importedValueCount() const { return m_importedValueCount; }
    int importedFormatRunCount() const { return m_importedFormatRunCount; }
    void setImportedCounts(int values, int formatRuns)
    {
        m_importedValueCount = values;
        m_importedFormatRunCount = formatRuns;
    }

private:
    struct Container;

    bool readFile(const QString &path);
    bool readHeader(Container &container);
    bool readSegmentTable(Container &container);
    void buildHeapIndex();
    void runPasses();
    void timed(const QString &stage, const std::function<void()> &work);
    void readFolders();
    void readFolderValues();
    void copyPopupChoices();
    void readItems();
    void readNotepads();
    QHash<int, QString> scanNotepadNames(const EcoRecordTable &notepads) const;
    void readNotepadContents();
    void readFilters();
    void readFilterValue(QByteArrayView value, EcoFilterLine *line) const;
    int folderTypeCodeOf(int folder) const;
    void readFolderRules();
    void readPhoneForms();
    void extractFontNames();
    void readTextStyles();
    void readTouchUps();
    void readNamedAlarms();
    void readLayout();
    void addMissingFolders();
    EcoRecordTable parseHeap(QByteArrayView directory) const;
    void readPasswordBlock();
    void releaseFile();

    const EcoRecordTable &heap(int kind) const { return m_heaps[size_t(kind)]; }

    FileReader m_fileReader;

    QByteArray m_fileData;
    quint32 m_magic = 0;
    quint16 m_formatVersion = 0;
    quint16 m_formatFlags = 0;
    quint32 m_segmentTableOffset = 0;
    // Segment id to its bytes, a view into m_fileData; ascending ids.
    QMap<quint16, QByteArrayView> m_segments;
    // Heap kind to the segment id of its directory.
    QHash<int, quint16> m_heapDirectories;
    // Heap kinds 1 to 6 while the file is decoded; index 0 is unused.
    std::array<EcoRecordTable, 7> m_heaps;
    EcoRecordTable m_generalRecords;

    QList<EcoFolder> m_ecoFolders;
    QList<EcoItem> m_ecoItems;
    QHash<int, QHash<int, QString>> m_valueTexts;
    QHash<int, QHash<int, FolderValueDetails>> m_valueDetails;
    QHash<int, QHash<int, int>> m_valueAlarmRefs;
    QHash<int, int> m_folderTypeCodes;
    QHash<int, QStringList> m_popupChoicesByFolder;
    QSet<int> m_dateFormatFlagFolders;
    QList<EcoNotepad> m_ecoNotepads;
    QHash<int, EcoViewRoot> m_ecoViewRoots;
    QList<EcoFilter> m_ecoFilters;
    QList<EcoFolderRule> m_ecoFolderRules;
    QList<EcoPhoneForm> m_ecoPhoneForms;
    QHash<int, EcoAlarmDefinition> m_ecoAlarmDefinitions;
    QList<EcoNamedAlarm> m_ecoNamedAlarms;
    QList<EcoTouchUp> m_ecoTouchUps;
    QHash<QString, QString> m_ecoLayoutKeys;
    QList<EcoTextStyle> m_ecoTextStyles;
    QStringList m_ecoFontNames;
    QHash<QString, QString> m_ecoStyleKeys;

    QByteArray m_passwordBlock;
    bool m_hasPassword = false;
    QString m_errorText;
    bool m_fileLocked = false;
    QStringList m_warnings;
    QList<QPair<QString, qint64>> m_stageTimes;
    int m_importedValueCount = 0;
    int m_importedFormatRunCount = 0;
};
