#!/usr/bin/env python3
"""Packs the files the first screen does not need into one download the page fetches later.

usage: pack-late.py OUT DIR MOUNT
Every file under DIR goes into OUT under MOUNT (DIR/bgm_1.mp3 as MOUNT/bgm_1.mp3). The layout,
read by tools/web/pre.js: a 4-byte little-endian length, that many bytes of a JSON list of
[path, size] in order, then the files' bytes one after another. Written beside and renamed.
"""
import json
import os
import struct
import sys
import tempfile


def main():
    if len(sys.argv) != 4 or not os.path.isdir(sys.argv[2]):
        sys.exit('usage: pack-late.py OUT DIR MOUNT')
    out, root, mount = sys.argv[1], sys.argv[2], sys.argv[3].rstrip('/')
    entries, blobs = [], []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            with open(path, 'rb') as f:
                data = f.read()
            rel = os.path.relpath(path, root).replace(os.sep, '/')
            entries.append([f'{mount}/{rel}', len(data)])
            blobs.append(data)
    index = json.dumps(entries, separators=(',', ':')).encode('utf-8')
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(os.path.abspath(out)), suffix='.tmp')
    try:
        with os.fdopen(fd, 'wb') as f:
            f.write(struct.pack('<I', len(index)))
            f.write(index)
            for data in blobs:
                f.write(data)
        os.chmod(tmp, 0o644)
        os.replace(tmp, out)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)
    print(f'pack-late: {out}: {len(entries)} files, {os.path.getsize(out)} bytes')
    return 0


if __name__ == '__main__':
    sys.exit(main())
