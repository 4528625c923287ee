#!/usr/bin/env python3
"""Cuts one face of a Debian font file down to the characters the game draws.

usage: cook-font.py SHEET OUT SOURCE FACE [--rename FAMILY] [--code DIR]...

The characters kept are every text of the string sheet (all languages), printable ASCII,
Latin-1's letters and signs, a few typographic marks, and the non-ASCII characters of the
string literals in the game's code under each --code folder (the splash's Chinese notice is
one). Face FACE of SOURCE (a collection holds several) is written to OUT as a font of one
face, opened with index 0. Shaping tables are kept whole, so Arabic still joins and kerning
stays. --rename gives the cut face a family name of its own: a licence that reserves the
original's name for the unchanged font asks for that.
"""
import argparse
import os
import pathlib
import sys
import tempfile

from fontTools import subset
from fontTools.ttLib import TTFont

from code_literals import literals

# Marks that texts and numbers around them may need beyond Latin-1.
EXTRA = '\u2013\u2014\u2018\u2019\u201c\u201d\u2022\u2026\u2190\u2192\u00d7\u00b7'


def sheet_characters(path):
    chars = set()
    lines = pathlib.Path(path).read_text(encoding='utf-8').splitlines()
    for line in lines:
        if not line or line.startswith('#') or line.startswith('key\t'):
            continue
        for cell in line.split('\t')[1:]:
            chars.update(cell)
    # In a text a backslash is a line break and "#" a tab: neither is drawn.
    return chars


def code_characters(folders):
    chars = set()
    for folder in folders:
        for src in sorted(pathlib.Path(folder).rglob('*')):
            if src.suffix not in ('.cpp', '.h'):
                continue
            for literal in literals(src.read_text(encoding='utf-8')):
                chars.update(c for c in literal if ord(c) > 0x7E)
    return chars


def wanted_characters(sheet, folders):
    chars = sheet_characters(sheet) | code_characters(folders)
    chars.update(chr(c) for c in range(0x20, 0x7F))
    chars.update(chr(c) for c in range(0xA0, 0x100))
    chars.update(EXTRA)
    return {c for c in chars if ord(c) >= 0x20 and c not in '\\#\x7f'} | {' '}


def rename(font, family):
    names = font['name']
    style = names.getDebugName(2) or 'Regular'
    full = family if style == 'Regular' else f'{family} {style}'
    ps = (family + '-' + style).replace(' ', '')
    for record in list(names.names):
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID in (4, 18):
            record.string = full
        elif record.nameID == 6:
            record.string = ps
        elif record.nameID == 3:
            record.string = f'{ps}; cut for Tessel'
        elif record.nameID == 17:
            record.string = style


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('sheet')
    parser.add_argument('out')
    parser.add_argument('source')
    parser.add_argument('face', type=int)
    parser.add_argument('--rename', default='')
    parser.add_argument('--code', action='append', default=[])
    args = parser.parse_args()

    chars = wanted_characters(args.sheet, args.code)
    options = subset.Options()
    options.font_number = args.face
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    options.glyph_names = False
    options.drop_tables += ['FFTM']
    # Faces without their subroutines compress better than with them.
    options.desubroutinize = True
    font = subset.load_font(args.source, options, dontLoadGlyphNames=True)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[ord(c) for c in chars])
    cutter.subset(font)
    if args.rename:
        rename(font, args.rename)
    missing = sorted(c for c in chars if ord(c) > 0x7F and ord(c) not in font.getBestCmap())
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    # Written beside and renamed, so an interrupted cook never leaves half a font.
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(os.path.abspath(args.out)), suffix='.tmp')
    os.close(fd)
    try:
        subset.save_font(font, tmp, options)
        os.chmod(tmp, 0o644)
        os.replace(tmp, args.out)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)
    kept = len(font.getBestCmap())
    print(f'cook-font: {args.out}: {kept} characters of {len(chars)} wanted '
          f'({len(missing)} not in face {args.face} of {os.path.basename(args.source)}), '
          f'{os.path.getsize(args.out)} bytes')
    return 0


if __name__ == '__main__':
    sys.exit(main())
