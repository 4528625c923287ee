#!/usr/bin/env python3
"""Cooks the string sheet into one property list per language:
    tools/cook-strings.py SHEET.tsv MANIFEST OUT_DIR
writes OUT_DIR/gameinfo<SUFFIX>.plist for every "lang SUFFIX" line of the manifest. The sheet
has a header row "key _zh _en ...", then one row per key; lines starting with "#" are notes.
Texts are written as they stand: the game itself turns a backslash into a line break and a
"#" into a tab when it loads them. Fails (exit 1) when a table would miss a manifest key, a
cell is empty, or a key or language is given twice."""
import os
import sys
from xml.sax.saxutils import escape


def fail(msg):
    print(f"cook-strings: {msg}", file=sys.stderr)
    sys.exit(1)


def read_manifest(path):
    langs, keys = [], []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2 and parts[0] == "lang":
                langs.append(parts[1])
            elif len(parts) == 2 and parts[0] == "key":
                keys.append(parts[1])
    return langs, keys


def read_sheet(path):
    header, rows = None, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                if header[0] != "key" or len(set(header)) != len(header):
                    fail(f"{path}:{number}: header must be 'key' and distinct language suffixes")
                continue
            if len(cells) != len(header):
                fail(f"{path}:{number}: {len(cells)} cells, the header has {len(header)}")
            rows.append((number, cells))
    if header is None:
        fail(f"{path}: no header row")
    return header, rows


def main():
    if len(sys.argv) != 4:
        fail("usage: cook-strings.py SHEET.tsv MANIFEST OUT_DIR")
    sheet, manifest, out_dir = sys.argv[1:]
    langs, keys = read_manifest(manifest)
    header, rows = read_sheet(sheet)
    tables = {lang: {} for lang in header[1:]}
    order = []
    for number, cells in rows:
        key = cells[0]
        if key in order:
            fail(f"{sheet}:{number}: key {key} given twice")
        order.append(key)
        for lang, text in zip(header[1:], cells[1:]):
            if not text.strip():
                fail(f"{sheet}:{number}: {key} has no text for {lang}")
            tables[lang][key] = text
    for lang in langs:
        if lang not in tables:
            fail(f"{sheet}: no column for {lang}")
        missing = [k for k in keys if k not in tables[lang]]
        if missing:
            fail(f"{sheet}: {lang} lacks {', '.join(missing)}")
    os.makedirs(out_dir, exist_ok=True)
    for lang in langs:
        path = os.path.join(out_dir, f"gameinfo{lang}.plist")
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
        for key in order:
            lines.append(f"    <key>{escape(key)}</key>")
            lines.append(f"    <string>{escape(tables[lang][key])}</string>")
        lines += ["</dict>", "</plist>", ""]
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
