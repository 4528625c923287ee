#!/usr/bin/env python3
"""Writes game_win.txt: a game that black (the person, moving first) wins by taps against
the primary AI, with a dump at the start, at five in a row and with the result panel.

The AI is deterministic under --seed, so the taps are found by playing: run the game with the
taps so far, read the board from the dump, choose the next tap (win, block a four, else the
cell with the best line score), and go on until five. Run it again when the simple AI or
the board's timing changes.
usage: make-game-win.py TESSEL_BINARY OUT_FILE
"""
import json
import os
import struct
import subprocess
import sys
import tempfile

N = 13
SEED = 7
DIRS = ((1, 0), (0, 1), (1, 1), (1, -1))


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def fraction(x, y, size=712.0):
    # The cell's centre as fractions of the board picture (origin bottom-left).
    s = f32(size * 0.068)
    px = f32(0.025 * size + f32((x + 1) * s))
    py = f32(0.975 * size - f32((y + 1) * s))
    return px / size, py / size


def tap_lines(x, y):
    fx, fy = fraction(x, y)
    return [f"press frame=game_grid.png at={fx:.5f},{fy:.5f}", "sync", "wait 2.3"]


def find(node, type_name):
    if node.get("type") == type_name:
        return node
    for child in node.get("children", []):
        found = find(child, type_name)
        if found:
            return found
    return None


def run(binary, lines, work):
    script = os.path.join(work, "s.txt")
    with open(script, "w") as f:
        f.write("\n".join(["wait 0.5"] + lines + ["dump state.json"]) + "\n")
    data = os.path.join(work, "data")
    subprocess.run(["rm", "-rf", data])
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    subprocess.run([binary, "--headless", "--game", "single", "--seed", str(SEED),
                    "--data-dir", data, "--script", script], cwd=work, env=env,
                   stderr=subprocess.DEVNULL, check=True)
    with open(os.path.join(work, "state.json")) as f:
        return find(json.load(f)["scene"], "GameBoard")


def board_of(record):
    cells = {}
    if record:
        for i, move in enumerate(record.split("#")):
            x, y = map(int, move.split("|"))
            cells[(x, y)] = i % 2
    return cells


WEIGHT = (0, 1, 12, 160, 4000, 10 ** 7)


def windows(cells, x, y, side):
    # Every run of five cells through (x, y) that holds no enemy stone, scored by its own
    # stones counting (x, y) as one of them.
    total = 0
    for dx, dy in DIRS:
        for start in range(-4, 1):
            own = 0
            ok = True
            for k in range(5):
                cx, cy = x + (start + k) * dx, y + (start + k) * dy
                if not (0 <= cx < N and 0 <= cy < N):
                    ok = False
                    break
                if (cx, cy) == (x, y):
                    own += 1
                    continue
                c = cells.get((cx, cy))
                if c is None:
                    continue
                if c != side:
                    ok = False
                    break
                own += 1
            if ok:
                total += WEIGHT[own]
    return total


def choose(cells):
    if not cells:
        return (6, 6)
    best, best_score = None, -1
    for x in range(N):
        for y in range(N):
            if (x, y) in cells:
                continue
            if not any((x + a, y + b) in cells for a in (-2, -1, 0, 1, 2) for b in (-2, -1, 0, 1, 2)):
                continue
            score = windows(cells, x, y, 0) * 1.6 + windows(cells, x, y, 1)
            if score > best_score:
                best, best_score = (x, y), score
    return best


def main(binary, out):
    lines = []
    with tempfile.TemporaryDirectory() as work:
        for _ in range(60):
            board = run(binary, lines, work)
            if board["state"] != 2:
                break
            cell = choose(board_of(board["record"] if board["moves"] >= 2 else ""))
            lines += tap_lines(*cell)
        board = run(binary, lines, work)
        if board["state"] not in (3, 4) or board["result"] != 2:
            sys.exit(f"no win found: state {board['state']} result {board['result']}")
    # Look at once after the winning tap, not after the wait that follows it.
    last = max(i for i, line in enumerate(lines) if line.startswith("press"))
    body = ["wait 0.5", "dump start.json"] + lines[:last + 1] + [
        "wait 0.3", "dump five.json", "wait 4", "dump over.json",
        "press frame=icon_restart.png", "wait 1", "dump restarted.json"]
    with open(out, "w") as f:
        f.write("# A game black wins by taps against the primary AI under --seed 7 (written by\n")
        f.write("# make-game-win.py; each tap waits for the AI's answer), then the result\n")
        f.write("# panel's restart.\n")
        f.write("\n".join(body) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
