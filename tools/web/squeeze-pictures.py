#!/usr/bin/env python3
"""The browser build's copy of the cooked resources, with its pictures made smaller.

usage: squeeze-pictures.py SRC DST
Mirrors the resource tree SRC (a desktop build's cooked tree) into DST. The backgrounds
(bgs/) are reduced to a palette of at most 256 colours by pngquant, with its slowest and best
search and a quality floor of 93: soft gradients under everything, they look the same side
by side at the phone's pixel size. The atlases are copied as they are: their stones, glows
and glossy highlights show the dithering at that size. So is a background that would not
shrink. The desktop keeps its own lossless pictures, which its reference shots compare
against. Other files are copied.
A file already up to date in DST is left alone, and files gone from SRC are removed.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

DIRS = ('res', 'bgs', 'nums', 'fonts', 'sound', 'strings')
PNGQUANT = ['--quality=93-100', '--speed', '1', '--strip']
LOSSY = ('bgs',)


def squeeze(src, dst):
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(dst), suffix='.png')
    os.close(fd)
    try:
        done = subprocess.run(['pngquant'] + PNGQUANT + ['--force', '--output', tmp, '--', src],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode == 0 and os.path.getsize(tmp) < os.path.getsize(src):
            os.chmod(tmp, 0o644)
            os.replace(tmp, dst)
            return True
        shutil.copyfile(src, dst)
        return False
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)


def main():
    if len(sys.argv) != 3 or not os.path.isdir(sys.argv[1]):
        sys.exit('usage: squeeze-pictures.py SRC DST')
    if shutil.which('pngquant') is None:
        sys.exit('squeeze-pictures.py: no pngquant: install it (tools/deps.sh)')
    src_root, dst_root = sys.argv[1], sys.argv[2]
    before = after = 0
    # What each copy was made from, and with which settings: a copy is redone when its
    # source or the settings change. The copies get times of their own, so that the page's
    # link, which packs them, sees them change.
    os.makedirs(dst_root, exist_ok=True)
    record_path = os.path.join(dst_root, '.squeezed.json')
    settings = ' '.join(PNGQUANT + list(LOSSY))
    try:
        with open(record_path) as f:
            record = json.load(f)
        if record.get('settings') != settings:
            record = {}
    except (OSError, ValueError):
        record = {}
    made = record.get('files', {})
    files = {}
    wanted = {os.path.normpath(record_path)}
    for top in DIRS:
        for folder, dirs, names in os.walk(os.path.join(src_root, top)):
            dirs.sort()
            rel_folder = os.path.relpath(folder, src_root)
            os.makedirs(os.path.join(dst_root, rel_folder), exist_ok=True)
            for name in sorted(names):
                src = os.path.join(folder, name)
                rel = os.path.join(rel_folder, name)
                dst = os.path.join(dst_root, rel)
                wanted.add(os.path.normpath(dst))
                info = os.stat(src)
                source = [info.st_size, info.st_mtime_ns]
                if made.get(rel) != source or not os.path.exists(dst):
                    if name.endswith('.png') and top in LOSSY:
                        squeeze(src, dst)
                    else:
                        shutil.copyfile(src, dst)
                files[rel] = source
                if name.endswith('.png'):
                    before += info.st_size
                    after += os.path.getsize(dst)
    for folder, _, names in os.walk(dst_root):
        for name in names:
            path = os.path.normpath(os.path.join(folder, name))
            if path not in wanted:
                os.unlink(path)
    with open(record_path, 'w') as f:
        json.dump({'settings': settings, 'files': files}, f)
    print(f'squeeze-pictures: pictures {before} -> {after} bytes')
    return 0


if __name__ == '__main__':
    sys.exit(main())
