#!/usr/bin/env python3
"""Scores of a match record: per engine its wins, losses and draws, its score overall and by
colour, and its thinking time per move (median, 99th percentile, longest).

usage: match_stats.py RECORD.jsonl
RECORD is what the tournament referee writes with --record: one game per line, with the
players' names, the winner (null for a draw), the number of opening stones and every move's
thinking time after the opening.
"""
import json
import sys


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(p * len(values)))] if values else 0


def main(path):
    games = [json.loads(line) for line in open(path, encoding='utf-8') if line.strip()]
    if not games:
        print(f'{path}: no games')
        return 1
    names = sorted({g['first'] for g in games} | {g['second'] for g in games})
    # [wins, losses, draws] overall, as first and as second; and the move times
    table = {n: {'all': [0, 0, 0], 'first': [0, 0, 0], 'second': [0, 0, 0], 'ms': []} for n in names}
    endings = {}
    for g in games:
        endings[g['reason']] = endings.get(g['reason'], 0) + 1
        for name, colour in ((g['first'], 'first'), (g['second'], 'second')):
            k = 2 if g['winner'] is None else (0 if g['winner'] == name else 1)
            table[name]['all'][k] += 1
            table[name][colour][k] += 1
        # move_ms starts with the first move after the opening stones, colours alternating
        for i, ms in enumerate(g['move_ms']):
            mover = g['first'] if (g['opening'] + i) % 2 == 0 else g['second']
            table[mover]['ms'].append(ms)

    def score(wld):
        n = sum(wld)
        return 100.0 * (wld[0] + 0.5 * wld[2]) / n if n else 0.0

    print(f'games {len(games)}; endings ' + ', '.join(f'{k} {v}' for k, v in sorted(endings.items())))
    for n in names:
        t = table[n]
        w, lo, d = t['all']
        ms = t['ms']
        print(f"{n}: {w}-{lo}-{d} score {score(t['all']):.1f}% | "
              f"as first {t['first'][0]}W {t['first'][2]}D of {sum(t['first'])} ({score(t['first']):.1f}%) | "
              f"as second {t['second'][0]}W {t['second'][2]}D of {sum(t['second'])} ({score(t['second']):.1f}%) | "
              f"move ms median {percentile(ms, 0.5):.0f} p99 {percentile(ms, 0.99):.0f} "
              f"max {max(ms) if ms else 0:.0f} (n={len(ms)})")
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 2 or sys.argv[1] in ('-h', '--help'):
        print(__doc__.strip())
        sys.exit(0 if len(sys.argv) == 2 else 2)
    sys.exit(main(sys.argv[1]))
