#!/usr/bin/env python3
"""Writes FILE.br and FILE.gz beside every file of a built page, for servers that send them.

usage: compress.py DIR
Brotli at its highest quality and gzip at level 9, made once per build so that no server
compresses on the fly. A form is kept only when it saves at least 5 % (pictures and music are
compressed already), and forms left from an earlier build whose file is gone or newer are
removed. Each form is written beside and renamed, so a server never sends half of one.
Prints one line per file: raw, gzip and brotli sizes.
"""
import gzip
import os
import sys
import tempfile

try:
    import brotli
except ImportError:
    sys.exit('compress.py: no brotli module: install python3-brotli (tools/deps.sh)')

FORMS = (('.br', lambda data: brotli.compress(data, quality=11)),
         ('.gz', lambda data: gzip.compress(data, compresslevel=9, mtime=0)))
WORTH = 0.95
BUILD_LEFTOVERS = ('.a', '.o', '.cmake', '.cmake.br', '.cmake.gz', '.a.br', '.a.gz')


def write_beside(path, data, mtime):
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix='.compress-')
    try:
        with os.fdopen(fd, 'wb') as f:
            f.write(data)
        os.chmod(tmp, 0o644)
        # The form carries its file's time: a server takes an older form for a stale one.
        os.utime(tmp, ns=(mtime, mtime))
        os.replace(tmp, path)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)


def compress_tree(root):
    rows = []
    for folder, dirs, files in os.walk(root):
        # The build's own leftovers beside the page are never served.
        dirs[:] = sorted(d for d in dirs if d != 'CMakeFiles')
        for name in sorted(files):
            path = os.path.join(folder, name)
            if (name.startswith('.compress-') or os.path.islink(path) or
                    name.endswith(BUILD_LEFTOVERS)):
                continue
            base, ext = os.path.splitext(path)
            if ext in ('.br', '.gz'):
                # A form whose file is gone is left over from an earlier build.
                if not os.path.isfile(base):
                    os.unlink(path)
                continue
            info = os.stat(path)
            data = None
            sizes = {}
            for suffix, pack in FORMS:
                form = path + suffix
                if os.path.isfile(form) and os.stat(form).st_mtime_ns == info.st_mtime_ns:
                    sizes[suffix] = os.path.getsize(form)
                    continue
                if data is None:
                    with open(path, 'rb') as f:
                        data = f.read()
                packed = pack(data)
                if len(packed) <= WORTH * len(data):
                    write_beside(form, packed, info.st_mtime_ns)
                    sizes[suffix] = len(packed)
                elif os.path.exists(form):
                    os.unlink(form)
            rows.append((os.path.relpath(path, root), info.st_size, sizes.get('.gz'),
                         sizes.get('.br')))
    return rows


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit('usage: compress.py DIR')
    rows = compress_tree(sys.argv[1])
    total = [0, 0, 0]
    print(f'{"file":40} {"raw":>10} {"gzip":>10} {"brotli":>10}')
    for name, raw, gz, br in rows:
        total[0] += raw
        total[1] += gz if gz is not None else raw
        total[2] += br if br is not None else raw
        shown = [str(x) if x is not None else '-' for x in (gz, br)]
        print(f'{name:40} {raw:>10} {shown[0]:>10} {shown[1]:>10}')
    print(f'{"total (as sent)":40} {total[0]:>10} {total[1]:>10} {total[2]:>10}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
