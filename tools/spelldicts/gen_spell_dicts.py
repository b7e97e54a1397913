#!/usr/bin/env python3
"""Writes the four spell-check word files beside the program from Debian's word lists.

    gen_spell_dicts.py OUTPUT_FOLDER

Inputs (installed by scripts/bootstrap): scowl (English lists of sizes 10 to 50), wngerman,
wfrench and wspanish (/usr/share/dict), and dasher-data, whose training texts give how often
each word occurs. Each file lists one lower-case word and its count per line, by falling
count, so the loader's cap on the indexed words keeps the most frequent for suggestions.
Words the text lacks follow it: in English by list size (a smaller size counts more), in the
other languages shorter before longer. Every count is above 0.

Each word goes through the checker's own word rule first (lower case, no leading or
trailing non-letters, two characters or more, no digit, no "@", not a link), so the file
holds only words the checker can meet; a line the rule refuses ("x", "http", "M.") is left
out and two lines that come out alike count once.
"""
import os
import re
import sys
import unicodedata

SCOWL = "/usr/share/dict/scowl"
DASHER = "/usr/share/dasher"
SCOWL_SIZES = (10, 20, 35, 40, 50)
SCOWL_KINDS = ("english-words", "english-upper", "english-contractions", "english-proper-names",
               "american-words", "american-upper", "american-proper-names")
FRENCH_ELISIONS = ("l", "d", "qu", "j", "n", "s", "c", "m", "t")

# Letters, with apostrophes and hyphens between them, as the checker splits text.
WORD = re.compile(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*")


def is_letter(c):
    return unicodedata.category(c).startswith("L")


def normalize(text):
    """The checker's word rule: the normalised word, or None when it is refused."""
    word = text.lower()
    begin, end = 0, len(word)
    while begin < end and not is_letter(word[begin]):
        begin += 1
    while end > begin and not is_letter(word[end - 1]):
        end -= 1
    word = word[begin:end]
    # The checker counts UTF-16 code units.
    if len(word.encode("utf-16-le")) < 4:
        return None
    if any(unicodedata.category(c) == "Nd" or c == "@" for c in word):
        return None
    if word.startswith("http") or any(c.isspace() for c in word):
        return None
    return word


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        text = data.decode("latin-1")
    return [line.strip() for line in text.splitlines() if line.strip() and not line.startswith("#")]


def need(path, package):
    if not os.path.exists(path):
        sys.exit(f"gen_spell_dicts: {path} is missing; install the Debian package {package} (scripts/bootstrap does)")


def corpus_counts(name):
    path = os.path.join(DASHER, name)
    need(path, "dasher-data")
    counts = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for token in WORD.findall(f.read()):
            token = normalize(token.replace("\u2019", "'"))
            if token:
                counts[token] = counts.get(token, 0) + 1
    return counts


def write(path, counts):
    rows = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        for word, count in rows:
            f.write(f"{word} {count}\n")
    os.replace(tmp, path)


def english():
    need(SCOWL, "scowl")
    size_rank = {}
    for rank, size in enumerate(SCOWL_SIZES):
        for kind in SCOWL_KINDS:
            path = os.path.join(SCOWL, f"{kind}.{size}")
            if not os.path.exists(path):
                continue
            for line in read_lines(path):
                word = normalize(line)
                if word:
                    size_rank.setdefault(word, rank)
    text = corpus_counts("training_english_GB.txt")
    base = len(SCOWL_SIZES)
    return {w: text[w] + base if w in text else base - rank for w, rank in size_rank.items()}


def other(list_path, package, corpus, elisions=()):
    need(list_path, package)
    words = {w for w in map(normalize, read_lines(list_path)) if w}
    text = corpus_counts(corpus)
    base = 1 + max(len(w) for w in words)
    counts = {w: text[w] + base if w in text else base - len(w) for w in words}
    for token, n in text.items():
        head, sep, rest = token.partition("'")
        if sep and head in elisions and rest in words:
            counts[token] = max(counts.get(token, 0), n + base)
    return counts


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write(os.path.join(out, "frequency_dictionary_en_82_765.txt"), english())
    write(os.path.join(out, "de-100k.txt"), other("/usr/share/dict/ngerman", "wngerman", "training_german_DE.txt"))
    write(os.path.join(out, "es-100l.txt"), other("/usr/share/dict/spanish", "wspanish", "training_spanish_ES.txt"))
    write(os.path.join(out, "fr-100k.txt"),
          other("/usr/share/dict/french", "wfrench", "training_french_FR.txt", FRENCH_ELISIONS))


if __name__ == "__main__":
    main()
