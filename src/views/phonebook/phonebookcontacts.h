#pragma once

#include "model/larkfolder.h"
#include "model/larkgid.h"
#include "model/larkitemtable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class LarkDocument;
class LarkModel;

// The texts a phone book shows, sorts, indexes and searches a contact by. A
// contact is a top-level item of the phone-book folder; its parts are values
// in folders whose names say what they hold ("First Name", "Company",
// "Mr./Ms."). All of these only read the model.
//
// A contact's values are tried in folder-tree order, so which value wins never
// changes from one run to the next. Callers that ask about many contacts build
// the order once (ContactFolderOrder) and pass it; without one it is built for
// the call.
using ContactFolderOrder = QHash<LarkGid, int>;
ContactFolderOrder contactFolderOrder(const LarkModel &model);

// The item's text, unless it is no name; else its first name value, else its
// first company value, else its first title value (possibly empty).
QString contactDisplayName(const LarkModel *model, LarkGid contact, const ContactFolderOrder *order = nullptr);
// The first non-empty value in a company folder, or empty.
QString contactCompanyName(const LarkModel *model, LarkGid contact, const ContactFolderOrder *order = nullptr);
// The item's text unless it is no name, then every non-blank value text, trimmed.
QStringList contactSearchTexts(const LarkModel *model, LarkGid contact, const ContactFolderOrder *order = nullptr);

// What an index tab filters by: empty for "All" (and an empty text), the
// digits for "123", the tab's own text for a letter tab.
QString tabKeyCharacters(const QString &tabText);

// What a contact is indexed under: 0 its name, 1 its company, 2 any of its texts.
enum PhoneSearchBy : int { PhoneSearchByName = 0, PhoneSearchByCompany = 1, PhoneSearchByAnyField = 2 };
// Whether the contact of a row (its top-level item) has an indexed text whose
// first character, upper-cased, is one of the upper-case keys.
bool contactKeyMatches(const LarkModel *model, const QString &upperKeys, int searchBy, LarkGid rowGid,
                       const ContactFolderOrder *order = nullptr);

// The phone book's top-level items in name order: contacts with a name first,
// by their lower-cased names (UTF-16 order, ties keep their order), nameless
// ones last. rowsWhenEmpty stands in for an empty top-level list: the view's
// rows, of which the top-level items listed in the folder are taken. The new
// order is written in one checked transaction; on a refused write the model
// and the file are as they were, false comes back and error says why.
// changed tells whether the order moved (false for a write-free call).
// keys, when given, are the names kept from the last sort.
class PhoneNameKeys;
bool sortPhonebookByName(LarkDocument &document, LarkGid folder, const QList<LarkGid> &rowsWhenEmpty, bool *changed,
                         QString *error = nullptr, PhoneNameKeys *keys = nullptr);

// How a search looks at contacts.
struct PhoneSearchOptions
{
    int searchBy = PhoneSearchByName;
    bool searchNotes = true;      // note fields are searched too
    bool searchFirstName = false; // with names, the title field too
    bool beginsWith = true;       // else the text may stand anywhere
    bool promptSearch = false;    // the search bar asks for the fields each time

    friend bool operator==(const PhoneSearchOptions &, const PhoneSearchOptions &) = default;
};

// Both trimmed and case-folded; an empty text never matches.
bool phoneTextMatches(const QString &text, const QString &pattern, bool beginsWith);
// What a search compares a value with: "checked" for a ticked check mark, the
// value's text otherwise, empty for no value or an unticked one.
QString phoneValueSearchText(const LarkModel &model, LarkGid folder, const QVariant &value);
// Whether one item's text, or one of the fields the options name, matches.
// The fields are tried in folder-tree order.
bool phoneContactMatches(const LarkModel &model, LarkGid item, const QString &pattern,
                         const PhoneSearchOptions &options, const ContactFolderOrder *order = nullptr);

// The number a dial command offers for an item: the first non-empty value of
// a phone folder (a text folder whose name holds "#", "phone", "tel" or "fax"
// and not "mail") named for work, then home, cell, mobile, alt and fax; else
// the first non-empty phone value. Folders are tried in folder-tree order.
QString contactDialNumber(const LarkModel &model, LarkGid item);
// The number an appointment made from a contact names: the first non-empty
// value of a text folder whose name holds "phone" and "work" or "business",
// else of any text folder whose name holds "phone"; empty when none.
QString contactWorkPhone(const LarkModel &model, LarkGid item);

// What texts kept per item were worked out from: a copy of the model's item
// table (its storage stays shared until the model writes) and its folders.
// Following the model again names the items of the parts of the table
// written since; a change of the folders, which name what a value holds and
// give the order values are tried in, renews everything.
class PhoneModelWatch
{
public:
    // Calls forget for each item of the parts of the table written since the
    // last call and returns true; false when everything kept must go.
    bool follow(const LarkModel &model, const std::function<void(LarkGid)> &forget);
    // The folder-tree order as of the last follow.
    const ContactFolderOrder &order() const { return m_order; }
    void clear();

private:
    const LarkModel *m_model = nullptr;
    LarkItemTable m_snapshot;
    QHash<LarkGid, LarkFolder> m_folders;
    LarkGid m_rootFolder = 0;
    ContactFolderOrder m_order;
};

// The names the phone book sorts by (contactDisplayName, trimmed and
// lower-cased), kept per contact between sorts; only the contacts written
// since are named again.
class PhoneNameKeys
{
public:
    QString key(const LarkModel &model, LarkGid contact);
    void clear();

private:
    PhoneModelWatch m_watch;
    QHash<LarkGid, QString> m_keys;
};

// The case-folded texts a search compares, kept per item between searches so
// that a search costs a lookup and a compare per item, not a folding of every
// value; the next question renews only the items written since.
class PhoneSearchIndex
{
public:
    // phoneContactMatches, with the pattern trimmed and case-folded already.
    bool matches(const LarkModel &model, LarkGid item, const QString &foldedPattern, const PhoneSearchOptions &options);
    // Every character of the item's texts together, as Text keeps them: a
    // pattern with a character outside them matches none of the item's
    // texts, whatever the options.
    quint64 characters(const LarkModel &model, LarkGid item);
    static quint64 patternCharacters(const QString &foldedPattern);
    void clear();

    // A folded text with the set of its characters, folded into 64 bits, so
    // that most texts that cannot hold a pattern are passed over at once.
    struct Text
    {
        QString folded;
        quint64 characters = 0;
    };
    struct Field
    {
        Text text; // trimmed and case-folded
        quint8 kinds = 0;
    };
    struct Entry
    {
        Text text;
        QList<Field> fields; // in folder-tree order
    };

private:
    void follow(const LarkModel &model);
    const Entry *entry(const LarkModel &model, LarkGid item);

    PhoneModelWatch m_watch;
    QHash<LarkGid, Entry> m_entries;
    Text m_pattern;
};
