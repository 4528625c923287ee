#!/usr/bin/env python3
"""Every resource name the game's code spells out is one the manifest (and so the cook) has.

Scans the C++ sources of the game's folders for string literals that name a picture, atlas,
sound, font or string table, and checks each against assets/manifest.txt. Names built at run
time (with a %d in them) are the code's own business and are skipped.
usage: check-code-names.py MANIFEST SOURCE_DIR...
"""
import pathlib
import re
import sys

# The literal reader is shared with the font cook, in tools/.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tools'))
from code_literals import literals  # noqa: E402

RESOURCE = re.compile(r'^[A-Za-z0-9_./-]+\.(png|plist|mp3|wav|ttf)$')


def manifest_names(path):
    names, frames = set(), set()
    suffixes = []
    for line in pathlib.Path(path).read_text(encoding='utf-8').splitlines():
        parts = line.split()
        if not parts or parts[0].startswith('#'):
            continue
        kind = parts[0]
        if kind == 'atlas':
            names.update({f'res/{parts[1]}.plist', f'res/{parts[1]}.png'})
        elif kind == 'frame':
            frames.add(parts[1])
        elif kind in ('image', 'sound', 'font', 'webfont'):
            names.add(parts[1])
        elif kind == 'lang':
            suffixes.append(parts[1])
    for s in suffixes:
        names.add(f'strings/gameinfo{s}.plist')
        names.add(f'gameinfo{s}.plist')  # the translation sheet tool's output names
    names.add('strings/gameinfo.plist')  # the template the language suffix goes into
    return names, frames


def main():
    names, frames = manifest_names(sys.argv[1])
    missing = []
    for root in sys.argv[2:]:
        for src in sorted(pathlib.Path(root).rglob('*')):
            if src.suffix not in ('.cpp', '.h') or 'gallery' in src.parts:
                continue
            for name in literals(src.read_text(encoding='utf-8')):
                if '%' in name or not RESOURCE.match(name):
                    continue
                known = name in names if '/' in name else (name in frames or name in names)
                if not known:
                    missing.append(f'{src}: "{name}" is not in the manifest')
    for line in missing:
        print(line)
    print(f'check-code-names: {len(missing)} unknown resource names')
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
