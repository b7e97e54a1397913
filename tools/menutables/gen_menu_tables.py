#!/usr/bin/python3
"""Writes resources/data/menu_<lang>.csv for the ten languages and src/commands/commandids.h.

Run from anywhere: /usr/bin/python3 tools/menutables/gen_menu_tables.py
(with --ids-only it writes only src/commands/commandids.h).
The structure lives in structure.py; each other language's captions in tr_<lang>.py
(CAPTIONS, lines of "KEY|Caption" keyed by command name, menu path or special name;
tooltips under "<special name>.tip"). Captions cannot hold commas: the table has no quoting.
The command names and their ids live in commandids.py; every command a menu row names
must be there.
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import structure as S  # noqa: E402
import commandids as C  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "resources", "data")
IDS_HEADER = os.path.join(HERE, "..", "..", "src", "commands", "commandids.h")
LANGS = ["en", "de", "es", "fr", "pt", "uk", "he", "cn", "jp", "ko"]
HEADER = "Type,MenuPath,IDM,SpriteSheet,IconIdx,Caption,Shortcut,DocAction,Checkable,Tooltip"
# Tables without page setups and time-and-expense billing.
WITHOUT_PRINT_EXTRAS = {"fr", "he", "cn", "jp"}


def rows_for(lang, tr):
    english = lang == "en"
    out = []
    skip_next_sep = False
    for r in S.ROWS:
        kind = r[0]
        if kind == "COMMENT":
            out.append("# " + r[1])
            continue
        if kind == "SEP":
            if skip_next_sep:
                skip_next_sep = False
                continue
            marker = r[2] if len(r) > 2 else ""
            out.append(f"SEPARATOR,{r[1]},,,,,{marker},0,0")
            continue
        if kind == "MENU":
            out.append(f"MENU,{r[1]},,,,{tr(r[1], r[2])},,0,0")
            continue
        if kind == "SUBMENU":
            path, sheet, idx, cap = r[1], r[2], r[3], r[4]
            if not english and path == "View/NotepadTab":
                continue
            doc = "0" if path in S.SUBMENU_DOC0 else "1"
            icon = str(idx)
            out.append(f"SUBMENU,{path},,{sheet},{icon},{tr(path, cap)},,{doc},0")
            continue
        if kind == "SPECIAL":
            path, name, cap, tip = r[1], r[2], r[3], r[4]
            out.append(f"SPECIAL,{path},{name},,,{tr(name, cap)},,1,1,{tr(name + '.tip', tip)}")
            continue
        assert kind == "ACTION", r
        path, idm, sheet, idx, cap = r[1], r[2], r[3], r[4], r[5]
        if not english:
            if idm == "FI_DBSCRAMBLE":
                skip_next_sep = True
                continue
            if path == "View/NotepadTab":
                continue
            if lang in WITHOUT_PRINT_EXTRAS and idm in ("FI_PAGESETUPS", "TL_TIMEX"):
                continue
        doc = "0" if idm in S.DOC0 else "1"
        chk = "1" if idm in S.CHECKABLE else "0"
        if not english and idm in ("TL_LAUNCH_ITEM", "TL_LAUNCH_CUR"):
            doc = "0"
        if not english and idm == "PHN_SHOW_ALL":
            chk = "0"
        caption = tr(idm, cap)
        name = idm
        if not english and idm == "CAL_SHOW_RECURRING":
            name = ""  # a plain entry in these tables
        shortcut = S.SHORTCUTS.get(idm, "")
        # Copy and Paste stand twice; only the later row, the one the command registry
        # keeps, holds the key. Two actions with one key would trigger neither, and a
        # reset of the shortcuts gives the registry's action its default.
        if idm in ("ED_COPY", "ED_PASTE") and path == "Edit":
            shortcut = ""
        icon = str(idx)
        out.append(f"ACTION,{path},{name},{sheet},{icon},{caption},{shortcut},{doc},{chk}")
    return out


def parse_captions(text):
    """Captions as lines of "KEY|Caption"; blank lines are skipped."""
    captions = {}
    for line in text.splitlines():
        line = line.strip()
        if not line:
            continue
        key, _, caption = line.partition("|")
        if not caption or key in captions:
            raise SystemExit(f"bad or repeated caption line: {line}")
        captions[key] = caption
    return captions


def write_command_ids():
    """One constexpr id per command name, and the table in order for the look-up by name."""
    names = [n for n, _ in C.COMMANDS]
    if len(set(names)) != len(names):
        raise SystemExit("a command name stands twice in commandids.py")
    known = set(names)
    for r in S.ROWS:
        if r[0] == "ACTION" and r[2] and r[2] not in known:
            raise SystemExit(f"the menu names {r[2]}, which commandids.py does not know")
    for n, i in C.COMMANDS + C.UNNAMED:
        if not 1001 <= i <= 9206:
            raise SystemExit(f"{n}: id {i} outside 1001..9206")
    lines = [
        "// Written by tools/menutables/gen_menu_tables.py from tools/menutables/commandids.py.",
        "// Do not edit: change the list there and run the generator again.",
        "#pragma once",
        "",
        "// A command's numeric id as it travels inside the program: on every command action",
        "// (property \"IDM\"), in the views' requests and in the dispatcher. 0 is no command.",
        "using CommandId = int;",
        "",
        "// One row of the built-in command table.",
        "struct CommandTableEntry",
        "{",
        "    const char *name;",
        "    CommandId id;",
        "};",
        "",
        "namespace CommandIds {",
    ]
    for n, i in C.COMMANDS:
        lines.append(f"inline constexpr CommandId {n} = {i};")
    lines.append("")
    lines.append("// Ids the dispatcher carries out that no name maps to.")
    for n, i in C.UNNAMED:
        lines.append(f"inline constexpr CommandId {n} = {i};")
    lines.append("")
    lines.append("// The end of the item range the dispatcher's gates cover; no command of its own.")
    lines.append(f"inline constexpr CommandId ITEM_RANGE_LAST = {C.ITEM_RANGE_LAST};")
    lines.append("")
    lines.append("// Every named command in table order.")
    lines.append("inline constexpr CommandTableEntry Table[] = {")
    for n, _ in C.COMMANDS:
        lines.append(f"    {{\"{n}\", {n}}},")
    lines.append("};")
    lines.append("} // namespace CommandIds")
    lines.append("")
    lines.append("// Ids that no name maps to: the menus that offer bookmarks compute them from the slot.")
    lines.append("namespace CommandBlocks {")
    counts = {}
    for name, first, count_name, count in C.BLOCKS:
        lines.append(f"inline constexpr CommandId {name} = {first};")
        counts[count_name] = count
    for count_name, count in counts.items():
        lines.append(f"inline constexpr int {count_name} = {count};")
    lines.append("} // namespace CommandBlocks")
    with open(IDS_HEADER, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines) + "\n")


def main():
    write_command_ids()
    if "--ids-only" in sys.argv[1:]:
        return
    for lang in LANGS:
        if lang == "en":
            def tr(key, english):
                return english
        else:
            captions = parse_captions(importlib.import_module("tr_" + lang).CAPTIONS)

            def tr(key, english, captions=captions, lang=lang):
                # The language entries show each language's own name everywhere.
                if key.startswith("TL_LANG_"):
                    return english
                if key not in captions:
                    raise SystemExit(f"{lang}: no caption for {key} ({english})")
                return captions[key]
        lines = [HEADER] + rows_for(lang, tr)
        for line in lines:
            if not line.startswith("#"):
                fields = line.split(",")
                if len(fields) not in (9, 10):
                    raise SystemExit(f"{lang}: a caption holds a comma: {line}")
        with open(os.path.join(OUT, f"menu_{lang}.csv"), "w", encoding="utf-8", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
