#!/usr/bin/env python3
"""Every character of every string table has a glyph in the face that draws it.

The cooked fonts are cut to the characters the game draws, so a text added to the sheet
without a new cook of its font would show a blank box. Each table is checked against the
face its language is drawn with: the Chinese and the Latin font files of the labels, and in
the browser the faces it ships for Japanese, Korean and Arabic (the desktop leaves those to
the installed fonts). A character that face lacks must be in the Latin face, the next one
the text renderer tries (the Latin words and marks inside an Arabic text).
usage: check-font-glyphs.py MANIFEST COOKED_DIR WEB_ONLY_DIR
"""
import pathlib
import plistlib
import sys

from fontTools.ttLib import TTFont

LATIN = 'fonts/arial.ttf'
# Table suffix -> the face its labels are drawn with (kit/ZonLabelUtils.cpp for the font
# files, engine/text/SystemFontsWeb.cpp for the browser's faces); the rest: the Latin face.
FACE_OF_TABLE = {
    '_zh': 'fonts/font_fzcyt.ttf',
    '_ja': 'fonts/web_ja.ttf',
    '_ko': 'fonts/web_ko.ttf',
    '_ar': 'fonts/web_arabic.ttf',
}


def manifest(path):
    fonts, langs = {}, []
    for line in pathlib.Path(path).read_text(encoding='utf-8').splitlines():
        parts = line.split()
        if len(parts) >= 2 and parts[0] in ('font', 'webfont'):
            fonts[parts[1]] = parts[0]
        elif len(parts) == 2 and parts[0] == 'lang':
            langs.append(parts[1])
    return fonts, langs


def drawn(text):
    # As the game loads a table: a backslash is a line break, "#" a tab; neither is a glyph.
    return {c for c in text if c not in '\\#\n\t'}


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    fonts, langs = manifest(sys.argv[1])
    roots = {'font': pathlib.Path(sys.argv[2]), 'webfont': pathlib.Path(sys.argv[3])}
    faces = {}
    failures = []
    for name, kind in fonts.items():
        path = roots[kind] / name
        if not path.is_file():
            failures.append(f'{path}: missing')
            continue
        if path.read_bytes()[:4] == b'ttcf':
            failures.append(f'{path}: a collection; the game opens face 0 of a one-face file')
            continue
        faces[name] = set(TTFont(str(path), lazy=True).getBestCmap())
    for face in set(FACE_OF_TABLE.values()) | {LATIN}:
        if face not in fonts:
            failures.append(f'{face}: not in the manifest')
    if not langs:
        failures.append('no string tables in the manifest')
    checked = 0
    for suffix in langs:
        face = FACE_OF_TABLE.get(suffix, LATIN)
        if face not in faces or LATIN not in faces:
            continue
        table_path = roots['font'] / 'strings' / f'gameinfo{suffix}.plist'
        with open(table_path, 'rb') as f:
            table = plistlib.load(f)
        for key, text in sorted(table.items()):
            for c in sorted(drawn(str(text))):
                checked += 1
                if ord(c) in faces[face] or ord(c) in faces[LATIN]:
                    continue
                where = face if face == LATIN else f'{face} nor in {LATIN}'
                failures.append(f'{table_path.name} {key}: U+{ord(c):04X} {c!r} not in {where}')
    for line in failures:
        print(line)
    print(f'check-font-glyphs: {checked} characters of {len(langs)} tables, '
          f'{len(failures)} problems')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
