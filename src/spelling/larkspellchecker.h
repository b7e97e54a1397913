#pragma once

#include "spelling/spellwords.h"

#include <QCache>
#include <QMultiHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace yams::symspell {
class SymSpell;
}

// The spell checker that the cell editor's underlines, the document scan, the item
// context menu and the spell-check run share: whether a word is spelt correctly,
// suggestions, the user dictionary and the words ignored until the program ends. The
// dictionary of the language loads on a low-priority thread the first time it is needed;
// until it is active every word counts as correct.
class LarkSpellChecker : public QObject
{
    Q_OBJECT

public:
    // The one checker of the process, made on first use.
    static LarkSpellChecker &instance();

    // A checker of its own, for tests; the program uses instance().
    LarkSpellChecker();
    ~LarkSpellChecker() override;

    bool isCorrect(const QString &word);
    static bool isCheckableWord(const QString &word);
    QStringList suggestions(const QString &word, int maxCount);
    // True when the word reached the user dictionary file; it is known until the program
    // ends either way.
    bool addToDictionary(const QString &word);
    void ignore(const QString &word);
    void setEnabled(bool on);
    void setLanguage(const QString &code);
    void requestLoad();

    bool isEnabled() const { return m_enabled; }
    bool isLoaded() const { return m_loaded; }
    QString language() const { return m_language; }
    int wordCount() const { return m_wordCount; }
    qint64 loadMs() const { return m_loadMs; }
    bool dictionaryFound() const { return m_dictionaryFound; }

    // The user dictionary: spelling/custom.dic in the per-user data folder.
    static QString userDictionaryPath();
    // The folder whose spell/ and data/spelling/ hold the word files: the program's own
    // unless set (tests point it elsewhere); an empty text restores the default.
    void setProgramFolder(const QString &folder);
    // Asks every loader thread to stop and waits for it; also run when the application
    // quits, so that no thread outlives the event loop.
    void stopLoaders();

signals:
    void ready();
    void changed();

private:
    struct LoadResult;

    void beginLoad();
    void onLoadFinished(const std::shared_ptr<LoadResult> &result, quint64 generation);
    void loadUserDictionary();
    void indexWord(const QString &word, int64_t count);
    QString programFolder() const;

    bool m_enabled = true;
    bool m_loaded = false;
    bool m_loadStarted = false;
    quint64 m_generation = 0;
    QString m_language = QStringLiteral("en");
    std::unique_ptr<yams::symspell::SymSpell> m_engine;
    std::unique_ptr<yams::symspell::SymSpell> m_pendingEngine;
    int m_wordCount = 0;
    qint64 m_loadMs = 0;
    bool m_dictionaryFound = false;
    QSet<QString> m_words;
    FoldedWords m_byFolded;
    QCache<QString, bool> m_cache{4096};
    QSet<QString> m_ignored;
    QSet<QString> m_custom;
    QString m_programFolder;
};
