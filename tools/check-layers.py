#!/usr/bin/env python3
"""Refuses an include that runs against the layer order.

The order is written once, in the README's layout section, on the line that starts with
"Layer order:", as folders from the top of the repository. Every quoted include is read from
the top of the repository ("engine/scene/Node.h"), so its path names the layer it reaches
into: the deepest folder of the order that holds it ("match/data/GameData.h" is match/data,
"match/GameBoard.h" is match).

Usage: check-layers.py [REPO]   (prints FILE:LINE: reason for each wrong include, exit 1)
"""
import os
import re
import sys

SOURCE_EXT = ('.h', '.hpp', '.cpp', '.cc', '.c', '.mm')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# The engine's own libraries below the scene graph: each may include itself and io only.
ENGINE_LIBS = {'engine/io': {'engine/io'},
               'engine/text': {'engine/text', 'engine/io'},
               'engine/audio': {'engine/audio', 'engine/io'}}


def read_order(repo):
    """Returns the layers from the top down, each a list of folders ('match/data' is one)."""
    with open(os.path.join(repo, 'README.md'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('Layer order:'):
                chain = re.search(r'`([^`]+)`', line)
                if chain:
                    return [[n.strip() for n in step.split(',')] for step in chain.group(1).split('→')]
    sys.exit('check-layers: README.md has no "Layer order:" line with a `a → b` chain')


class Layers:
    def __init__(self, repo):
        self.order = read_order(repo)
        # A folder renamed or moved and not in the line would leave its layer unchecked.
        missing = [n for step in self.order for n in step if not os.path.isdir(os.path.join(repo, n))]
        if missing:
            sys.exit('check-layers: the "Layer order:" line names %s, not a folder of the tree'
                     % ', '.join(missing))
        self.rank = {}
        for i, step in enumerate(self.order):
            for name in step:
                self.rank[name] = len(self.order) - i  # higher is further up
        # A folder of the order inside another (match/data in match) is a layer of its own.
        self.folders = sorted(list(self.rank) + ['rules'], key=len, reverse=True)

    def layer_of(self, path):
        """The layer of a repository path: the deepest folder of the order holding it, or
        None for folders outside the order."""
        for folder in self.folders:
            if path.startswith(folder + '/'):
                return folder
        return None

    def check(self, src, target):
        """Returns why src may not include target, or None when it may."""
        if not os.path.exists(target_path(self, target)):
            return 'includes "%s", which is not a path from the top of the repository' % target
        src_top, dst_top = src.split('/', 1)[0], target.split('/', 1)[0]
        if dst_top in ('app', 'tests', 'bench') and src_top != dst_top and src_top not in ('tests', 'bench'):
            return 'includes %s/, which nothing below it may include' % dst_top
        if src_top in ('tests', 'bench'):
            return None if dst_top != 'tests' or src_top == 'tests' else 'bench includes tests/'
        for lib, allowed in ENGINE_LIBS.items():
            if src.startswith(lib + '/'):
                if not any(target.startswith(a + '/') for a in allowed):
                    return '%s may include only %s' % (lib, ', '.join(sorted(allowed)))
                return None
        src_layer, dst_layer = self.layer_of(src), self.layer_of(target)
        if src_layer is None or dst_layer is None:
            return None
        if src_layer == 'rules':
            if dst_layer == 'rules':
                return None
            if os.path.splitext(os.path.basename(src))[0] == 'Player' and dst_layer == 'engine':
                return None
            return 'rules/ depends on the standard library alone (Player may use the engine)'
        if dst_layer == 'rules':
            # rules sits beside the game's layers: the match and everything above it use it
            if self.rank[src_layer] >= self.rank['match']:
                return None
            return '%s may not include rules/' % src_layer
        if self.rank[dst_layer] > self.rank[src_layer]:
            return 'runs upward: %s includes %s' % (src_layer, dst_layer)
        if self.rank[dst_layer] == self.rank[src_layer] and src_layer != dst_layer:
            return '%s and %s sit side by side and may not include each other' % (src_layer, dst_layer)
        return None


REPO = '.'


def target_path(layers, target):
    return os.path.join(REPO, target)


def main():
    global REPO
    REPO = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    layers = Layers(REPO)
    # The top folders; a layer inside another is walked with it.
    folders = [name.split('/', 1)[0] for step in layers.order for name in step]
    folders += ['rules', 'tests', 'bench']
    faults = 0
    for folder in sorted(set(folders)):
        root = os.path.join(REPO, folder)
        for dirpath, dirnames, filenames in os.walk(root):
            dirnames[:] = [d for d in dirnames if d not in ('corpus', 'ref')]
            for name in sorted(filenames):
                if not name.endswith(SOURCE_EXT):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, REPO).replace(os.sep, '/')
                with open(full, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        why = layers.check(rel, m.group(1))
                        if why:
                            print('%s:%d: %s' % (rel, number, why))
                            faults += 1
    if faults:
        print('check-layers: %d include(s) against the layer order' % faults)
        return 1
    print('check-layers: every include follows the layer order')
    return 0


if __name__ == '__main__':
    sys.exit(main())
