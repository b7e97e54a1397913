/*
 * Keeps short interface texts in one process-wide table that holds a single language at a time. A
 * refill lays down the English texts first and then overwrites the translated ids with the column
 * of the chosen language, so the lookups never need to know which language is set. A text already
 * fetched is a copy and stays as it was after a refill, so views have to ask again when the
 * language changes. The language command list and the locale lookup do not use the table; they
 * work from fixed lists of their own.
 */
#include "settings/uistrings.h"

#include "commands/commandids.h"

#include <QHash>
#include <QLocale>

namespace {

constexpr int kLanguageCount = 10;
// Ids below this are row numbers of kTexts, so a row inserted in the middle shifts the id of each
// row after it. Ids 27 and 28 index kEnglishOnly from 0. A row added at the end takes id 27 and
// moves the English-only ids up to 28 and 29; kTextCount has to grow with it.
constexpr int kTranslatedIds = 27;
constexpr int kTextCount = 29;

// Column order of kTexts; "en" is column 0.
const char *const kLanguages[kLanguageCount] = {"en", "cn", "de", "es", "fr", "he", "jp", "ko", "pt", "uk"};

// Ids 0 to 26, one row per id, columns in the order of kLanguages.
const char *const kTexts[kTranslatedIds][kLanguageCount] = {
    {"Calendar", "日历", "Kalender", "Calendario", "Calendrier", "לוח שנה", "カレンダー", "캘린더", "Calendário", "Календар"},
    {"PhoneBook", "电话簿", "Telefonbuch", "Agenda", "Carnet d'adresses", "ספר טלפונים", "電話帳", "전화번호부", "Agenda", "Телефонна книга"},
    {"Notebook", "笔记本", "Notizbuch", "Cuaderno", "Carnet", "מחברת", "ノート", "노트", "Caderno", "Зошит"},
    {"Notepad", "记事本", "Notizblock", "Bloc de notas", "Bloc-notes", "פנקס", "メモ帳", "메모장", "Bloco de notas", "Блокнот"},
    {"Folder", "文件夹", "Ordner", "Carpeta", "Dossier", "תיקייה", "フォルダ", "폴더", "Pasta", "Тека"},
    {"Folders", "文件夹", "Ordner", "Carpetas", "Dossiers", "תיקיות", "フォルダ", "폴더", "Pastas", "Теки"},
    {"All Items", "所有项目", "Alle Einträge", "Todos los elementos", "Tous les éléments", "כל הפריטים", "すべての項目", "모든 항목", "Todos os itens", "Всі елементи"},
    {"Appointments", "约会", "Termine", "Citas", "Rendez-vous", "פגישות", "予定", "약속", "Compromissos", "Зустрічі"},
    {"New Folder...", "新建文件夹...", "Neuer Ordner...", "Nueva carpeta...", "Nouveau dossier...", "תיקייה חדשה...", "新しいフォルダ...", "새 폴더...", "Nova pasta...", "Нова тека..."},
    {"Untitled", "无标题", "Unbenannt", "Sin título", "Sans titre", "ללא שם", "無題", "제목 없음", "Sem título", "Без назви"},
    {"[Locked]", "[锁定]", "[Gesperrt]", "[Bloqueado]", "[Verrouillé]", "[נעול]", "[ロック]", "[잠김]", "[Bloqueado]", "[Заблоковано]"},
    {"Day Planner", "日程表", "Tagesplaner", "Planificador", "Agenda quotidien", "יומן", "デイプランナー", "일정 관리", "Planejador", "Планувальник"},
    {"Tickler", "催办", "Wiedervorlage", "Recordatorio", "Rappel", "תזכורת", "備忘", "리마인더", "Lembrete", "Справа"},
    {"Ticklers", "催办", "Wiedervorlagen", "Recordatorios", "Rappels", "תזכורות", "備忘", "리마인더", "Lembretes", "Справи"},
    {"Add...", "添加...", "Neu...", "Añadir...", "Ajouter...", "הוסף...", "追加...", "추가...", "Novo...", "Додати..."},
    {"&Dy", "&日", "Ta&g", "&Dí", "&Jr", "&יום", "&日", "&일", "&Di", "Д&н"},
    {"W&k", "&周", "&Wo", "&Sm", "&Sm", "ש&ב", "&週", "&주", "&Sm", "Т&ж"},
    {"&Mo", "&月", "&Mo", "&Ms", "&Ms", "ח&ד", "&月", "&월", "&Ms", "М&с"},
    {"&Yr", "&年", "&Jr", "A&ñ", "An", "ש&נ", "&年", "&년", "An", "Р&к"},
    {"Scratch", "草稿", "Notizen", "Borrador", "Brouillon", "טיוטה", "下書き", "메모", "Rascunho", "Чернетка"},
    {"Search for...", "搜索...", "Suchen nach...", "Buscar...", "Rechercher...", "חפש...", "検索...", "검색...", "Pesquisar...", "Шукати..."},
    {"Search", "搜索", "Suchen", "Buscar", "Rechercher", "חפש", "検索", "검색", "Pesquisar", "Шукати"},
    {"Next", "下一个", "Weiter", "Siguiente", "Suivant", "הבא", "次へ", "다음", "Próximo", "Далі"},
    {"New...", "新建...", "Neu...", "Nuevo...", "Nouveau...", "חדש...", "新規...", "새...", "Novo...", "Нове..."},
    {"&Query...", "查询(&Q)...", "S&uchabfrage...", "Cons&ulta...", "Re&quête...", "&שאילתא...", "検索(&Q)...", "조회(&Q)...", "&Pesquisa avançada...", "&Запит..."},
    {"Un-Query", "取消查询", "Abfrage aufheben", "Deshacer consulta", "Annuler la requête", "בטל שאילתא", "検索解除", "조회 해제", "Desfazer pesquisa", "Скасувати запит"},
    {"Select a contact to view details.", "选择联系人查看详情。", "Kontakt auswählen, um Details anzuzeigen.", "Seleccione un contacto para ver detalles.", "Sélectionnez un contact pour voir les détails.", "בחר איש קשר לצפייה בפרטים.", "連絡先を選択して詳細を表示。", "연락처를 선택하세요.", "Selecione um contato para ver detalhes.", "Оберіть контакт для перегляду."},
};

// The last two ids have no translations yet and read the same in every language.
const char *const kEnglishOnly[kTextCount - kTranslatedIds] = {"Dial Phone", "Tile Calendar and PhoneBook"};

// The local static is built on first use, so a lookup made before any fill meets an empty table
// instead of an unconstructed one. Refills and lookups share it without a lock and belong on one
// thread.
QHash<int, QString> &table()
{
    static QHash<int, QString> texts;
    return texts;
}

} // namespace

void initUiStrings(const QString &languageCode)
{
    QHash<int, QString> &texts = table();
    texts.clear();
    // English goes in for each id before the language is looked at, so an unknown code still
    // leaves a complete table.
    for (int id = 0; id < kTranslatedIds; ++id)
        texts.insert(id, QString::fromUtf8(kTexts[id][0]));
    for (int id = kTranslatedIds; id < kTextCount; ++id)
        texts.insert(id, QString::fromUtf8(kEnglishOnly[id - kTranslatedIds]));

    // Starts at 1 because column 0, English, is already in. For "de" the loop stops at column 2
    // and replaces ids 0 to 26, so id 0 turns from "Calendar" into "Kalender" while ids 27 and 28
    // keep their English text.
    for (int column = 1; column < kLanguageCount; ++column) {
        if (languageCode != QLatin1String(kLanguages[column]))
            continue;
        for (int id = 0; id < kTranslatedIds; ++id)
            texts.insert(id, QString::fromUtf8(kTexts[id][column]));
        break;
    }
}

QString uiText(int id)
{
    // value() gives an empty string for an unknown id and, unlike operator[], adds no entry for
    // it.
    return table().value(id);
}

// The numbers are row positions in kTexts and must follow any reordering there. A name outside the
// four, "Notepad" included, comes back unchanged even where the table has a translation for it.
QString localizedSystemNotepadName(const QString &name)
{
    if (name == QLatin1String("Calendar"))
        return uiText(0);
    if (name == QLatin1String("PhoneBook"))
        return uiText(1);
    if (name == QLatin1String("Notebook"))
        return uiText(2);
    if (name == QLatin1String("Scratch"))
        return uiText(19);
    return name;
}

QString notepadDisplayName(const QString &name)
{
    const QString shown = localizedSystemNotepadName(name);
    // For a system name the lookup is empty only while the table is unfilled; the English name
    // then stands in, so a tab is not left blank.
    return shown.isEmpty() ? name : shown;
}

QList<QPair<QString, int>> languageCommandList()
{
    using namespace CommandIds;
    // The order is that of the menu and differs from the column order of kLanguages, so a position
    // in one list must not be used in the other.
    return {
        {QStringLiteral("en"), TL_LANG_EN}, {QStringLiteral("cn"), TL_LANG_CN}, {QStringLiteral("he"), TL_LANG_HE},
        {QStringLiteral("fr"), TL_LANG_FR}, {QStringLiteral("jp"), TL_LANG_JP}, {QStringLiteral("es"), TL_LANG_ES},
        {QStringLiteral("de"), TL_LANG_DE}, {QStringLiteral("ko"), TL_LANG_KO}, {QStringLiteral("pt"), TL_LANG_PT},
        {QStringLiteral("uk"), TL_LANG_UK},
    };
}

QLocale interfaceLocale(const QString &languageCode)
{
    struct Entry
    {
        const char *code;
        QLocale::Language language;
        QLocale::Territory territory;
    };
    // The codes need this table because "cn" and "jp" are not ISO language codes and QLocale would
    // not read them as Chinese and Japanese. "pt" goes with Brazil, so its dates and formats are
    // the Brazilian ones.
    static const Entry kLocales[] = {
        {"de", QLocale::German, QLocale::Germany},        {"es", QLocale::Spanish, QLocale::Spain},
        {"fr", QLocale::French, QLocale::France},         {"pt", QLocale::Portuguese, QLocale::Brazil},
        {"uk", QLocale::Ukrainian, QLocale::Ukraine},     {"he", QLocale::Hebrew, QLocale::Israel},
        {"cn", QLocale::Chinese, QLocale::China},         {"jp", QLocale::Japanese, QLocale::Japan},
        {"ko", QLocale::Korean, QLocale::SouthKorea},
    };
    for (const Entry &e : kLocales)
        if (languageCode == QLatin1String(e.code))
            return QLocale(e.language, e.territory);
    return QLocale::system();
}
