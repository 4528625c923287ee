#!/usr/bin/env python3
"""Versions the browser build's files: writes files.json and stamps the page's URLs.

Usage: stamp.py APP_DIR   (build-web/app; tools/web/build.sh runs it after the build)

files.json lists every file the page ships with its content hash and byte size. The page
and the service worker read it: the loading screen's progress counts the bytes it expects
from it, the worker caches what it lists. Every file except the page itself (*.html),
sw.js, manifest.webmanifest and files.json is requested as NAME?v=HASH, so a server can
let browsers keep those for good (a new build has new hashes) and revalidate the rest.

In tessel.html and manifest.webmanifest a URL written as NAME?v=@HASH@ (or one stamped
before, NAME?v=<hex>) gets NAME's hash, and the block between /*@FILES*/ and /*FILES@*/
in tessel.html gets the file table. Running it again after a rebuild stamps afresh.

Files only one language uses (its font face, its loading title) are marked "onDemand": the
page fetches the one it needs, and the worker keeps those it has seen, instead of bringing
every language's to every player.
"""
import hashlib
import json
import os
import re
import sys

# Not part of the page: the node tools, CMake's own files, precompressed copies (made later
# from what is listed here) and the list itself.
SKIP_NAMES = {'files.json', 'cmake_install.cmake', 'CTestTestfile.cmake', 'Makefile',
              'build.ninja'}
SKIP_DIRS = {'CMakeFiles'}
SKIP_PATTERN = re.compile(r'^tessel-ai\.|\.(br|gz|cmake|ninja|a|o|map)$|^\.')
UNVERSIONED = re.compile(r'(\.html|^sw\.js|^manifest\.webmanifest|^files\.json)$')
STAMP = re.compile(r'([A-Za-z0-9_./-]+)\?v=(?:@HASH@|[0-9a-f]{16})')
FILES_BLOCK = re.compile(r'/\*@FILES\*/.*?/\*FILES@\*/', re.S)
ON_DEMAND = re.compile(r'^(fonts/[^/]+\.ttf|loading/title_[a-z]+\.png)$')


def shipped(app_dir):
    out = []
    for root, dirs, files in os.walk(app_dir):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith('.'))
        for name in sorted(files):
            if name in SKIP_NAMES or SKIP_PATTERN.search(name):
                continue
            path = os.path.join(root, name)
            out.append(os.path.relpath(path, app_dir).replace(os.sep, '/'))
    return out


def digest(path):
    h = hashlib.sha256()
    with open(path, 'rb') as f:
        for chunk in iter(lambda: f.read(1 << 20), b''):
            h.update(chunk)
    return h.hexdigest()[:16]


def entry(app_dir, name):
    path = os.path.join(app_dir, name)
    return {'hash': digest(path), 'size': os.path.getsize(path)}


def described(name, e):
    d = {'hash': e['hash'], 'size': e['size'], 'versioned': not UNVERSIONED.search(name)}
    if ON_DEMAND.search(name):
        d['onDemand'] = True
    return d


def stamp_urls(text, table, where):
    def one(m):
        name = m.group(1)
        if name not in table:
            sys.exit(f'stamp.py: {where} names {name}, which the build did not make')
        return f'{name}?v={table[name]["hash"]}'
    return STAMP.sub(one, text)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: stamp.py APP_DIR')
    app_dir = sys.argv[1]
    page = os.path.join(app_dir, 'tessel.html')
    if not os.path.isfile(page):
        sys.exit(f'stamp.py: no tessel.html in {app_dir}')
    names = shipped(app_dir)
    # Everything but the two stamped files first: their stamps name the others' hashes.
    table = {n: entry(app_dir, n) for n in names}
    manifest = os.path.join(app_dir, 'manifest.webmanifest')
    if os.path.isfile(manifest):
        with open(manifest, encoding='utf-8') as f:
            text = stamp_urls(f.read(), table, 'manifest.webmanifest')
        json.loads(text)  # a broken manifest is a build fault, not a page that half works
        with open(manifest, 'w', encoding='utf-8') as f:
            f.write(text)
        table['manifest.webmanifest'] = entry(app_dir, 'manifest.webmanifest')
    with open(page, encoding='utf-8') as f:
        html = f.read()
    html = stamp_urls(html, table, 'tessel.html')
    listed = {n: described(n, e) for n, e in table.items() if n != 'tessel.html'}
    if not FILES_BLOCK.search(html):
        sys.exit('stamp.py: tessel.html has no /*@FILES*/ ... /*FILES@*/ block')
    html = FILES_BLOCK.sub(lambda m: '/*@FILES*/' + json.dumps(listed, sort_keys=True) +
                           '/*FILES@*/', html)
    with open(page, 'w', encoding='utf-8') as f:
        f.write(html)
    table['tessel.html'] = entry(app_dir, 'tessel.html')
    files = {n: described(n, table[n]) for n in sorted(table)}
    # The build's version: changes whenever any shipped file does.
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    with open(os.path.join(app_dir, 'files.json'), 'w', encoding='utf-8') as f:
        json.dump({'version': version, 'files': files}, f, indent=1, sort_keys=True)
        f.write('\n')
    total = sum(e['size'] for e in files.values())
    print(f'stamp.py: {len(files)} files, {total} bytes, version {version}')


if __name__ == '__main__':
    main()
