#!/usr/bin/env python3
"""Writes the SVG sources of the help atlas (the three illustrated pages and the arrows) into
assets/art/atlas/help/. Run from the repository root after changing a drawing here."""
import os

OUT = "assets/art/atlas/help"

DEFS = '''  <defs>
    <linearGradient id="wood" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#F2C98A"/><stop offset="1" stop-color="#D89C55"/>
    </linearGradient>
    <radialGradient id="bs" cx="0.36" cy="0.3" r="0.78"><stop offset="0" stop-color="#707075"/><stop offset="0.4" stop-color="#2A2A2E"/><stop offset="1" stop-color="#040405"/></radialGradient>
    <radialGradient id="ws" cx="0.36" cy="0.3" r="0.8"><stop offset="0" stop-color="#FFFFFF"/><stop offset="0.7" stop-color="#EEEBE3"/><stop offset="1" stop-color="#B3AEA2"/></radialGradient>
    <radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0.55" stop-color="#FFF6A8"/><stop offset="0.7" stop-color="#FFD23C" stop-opacity="0.9"/><stop offset="1" stop-color="#FF9A00" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="green" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9ADF55"/><stop offset="1" stop-color="#38891C"/></linearGradient>
    <filter id="sh" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur stdDeviation="5"/></filter>
    <filter id="ss" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="1.5"/></filter>
  </defs>
'''


def board(x, y, cols, rows, pitch):
    w, h = (cols - 1) * pitch, (rows - 1) * pitch
    m = pitch * 0.7
    s = f'  <rect x="{x - m + 3}" y="{y - m + 8}" width="{w + 2 * m}" height="{h + 2 * m}" rx="16" fill="#000" opacity="0.35" filter="url(#sh)"/>\n'
    s += f'  <rect x="{x - m}" y="{y - m}" width="{w + 2 * m}" height="{h + 2 * m}" rx="16" fill="url(#wood)" stroke="#A8662E" stroke-width="3"/>\n  <g stroke="#5E3716" stroke-width="2">'
    for c in range(cols):
        s += f'<path d="M{x + c * pitch} {y} V{y + h}"/>'
    for r in range(rows):
        s += f'<path d="M{x} {y + r * pitch} H{x + w}"/>'
    return s + '</g>\n'


def stone(cx, cy, r, black):
    g = 'bs' if black else 'ws'
    hx, hy = cx - r * 0.3, cy - r * 0.38
    return (f'  <circle cx="{cx + 1.5}" cy="{cy + 2.5}" r="{r}" fill="#2B1405" opacity="0.4" filter="url(#ss)"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{g})"/>\n'
            f'  <ellipse cx="{hx}" cy="{hy}" rx="{r * 0.35}" ry="{r * 0.2}" fill="#fff" '
            f'opacity="{0.5 if black else 0.9}" transform="rotate(-30 {hx} {hy})"/>\n')


def check(cx, cy):
    return (f'  <circle cx="{cx}" cy="{cy}" r="30" fill="url(#green)" stroke="#245E16" stroke-width="3"/>\n'
            f'  <path d="M{cx - 13} {cy + 1} L{cx - 3} {cy + 11} L{cx + 14} {cy - 10}" fill="none" '
            f'stroke="#fff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>\n')


def page(name, comment, body):
    with open(os.path.join(OUT, name), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="500" height="520" viewBox="0 0 500 520">\n'
                f'  <!-- {comment} Written by tools/art/help-pages.py. -->\n' + DEFS + body + '</svg>\n')


def page0():
    P, X0, Y0 = 70, 75, 75
    s = board(X0, Y0, 6, 6, P)
    for c, r, b in [(1, 1, True), (2, 2, False), (3, 2, True), (2, 3, True), (1, 3, False)]:
        s += stone(X0 + c * P, Y0 + r * P, 28, b)
    tx, ty = X0 + 3 * P, Y0 + 3 * P
    s += f'  <circle cx="{tx}" cy="{ty}" r="36" fill="none" stroke="#4CAF2E" stroke-width="4" stroke-dasharray="9 6"/>\n'
    s += f'  <circle cx="{tx + 8}" cy="{ty + 10}" r="30" fill="#2B1405" opacity="0.3" filter="url(#sh)"/>\n'
    s += f'  <circle cx="{tx}" cy="{ty}" r="30" fill="url(#bs)" opacity="0.88"/>\n'
    hx, hy = tx + 22, ty + 26
    s += f'''  <g transform="translate({hx} {hy}) rotate(-28)">
    <path d="M0 0 C-6 0 -10 4 -10 10 V64 C-18 58 -30 56 -34 64 C-38 72 -20 86 -8 104 C2 118 14 124 34 124 C58 124 72 108 72 86 V54 C72 47 66 44 60 44 C56 44 52 46 51 50 C50 42 45 39 39 39 C34 39 30 42 29 46 C28 39 23 36 17 36 C14 36 11 37 10 40 V10 C10 4 6 0 0 0 Z" fill="#FFE3C8" stroke="#7A4A2A" stroke-width="3.5" stroke-linejoin="round"/>
    <path d="M29 46 V70 M51 50 V72 M10 40 V66" fill="none" stroke="#C98E6A" stroke-width="2.5" stroke-linecap="round"/>
  </g>
'''
    s += (f'  <path d="M{X0 + 5 * P - 10} {Y0 + 1 * P} C{X0 + 5 * P + 30} {Y0 + 1.5 * P} {X0 + 4.4 * P} '
          f'{Y0 + 2.6 * P} {tx + 44} {ty - 40}" fill="none" stroke="#E8321E" stroke-width="6" '
          'stroke-linecap="round" stroke-dasharray="2 12"/>\n')
    s += f'  <path d="M{tx + 30} {ty - 52} l26 2 l-10 24 Z" fill="#E8321E"/>\n'
    page('help_0.svg', 'Help page 1: placing a stone. A lifted stone follows the finger and snaps to '
         'the free crossing; lifting the finger puts it down.', s)


def page1():
    P, X0, Y0 = 62, 64, 60
    s = board(X0, Y0, 7, 5, P)
    line = [(c, 5 - c) for c in range(1, 6)]
    for c, r in line:
        s += f'  <circle cx="{X0 + c * P}" cy="{Y0 + r * P}" r="36" fill="url(#halo)"/>\n'
    for c, r in line:
        s += stone(X0 + c * P, Y0 + r * P, 25, True)
    for c, r in [(2, 4), (3, 4), (4, 3), (5, 2), (6, 1)]:
        s += stone(X0 + c * P, Y0 + r * P, 25, False)
    s += (f'  <path d="M{X0 + 0.6 * P} {Y0 + 4.4 * P} L{X0 + 5.4 * P} {Y0 - 0.4 * P}" stroke="#E8321E" '
          'stroke-width="7" stroke-linecap="round" opacity="0.85"/>\n')
    Y1, P2, X1 = 420, 58, 60
    s += board(X1, Y1, 6, 1, P2)
    for c in range(6):
        s += f'  <circle cx="{X1 + c * P2}" cy="{Y1}" r="33" fill="url(#halo)"/>\n'
    for c in range(6):
        s += stone(X1 + c * P2, Y1, 23, False)
    s += f'  <path d="M{X1 - 20} {Y1} H{X1 + 5 * P2 + 20}" stroke="#E8321E" stroke-width="6" stroke-linecap="round" opacity="0.85"/>\n'
    s += check(448, 62) + check(448, 420)
    page('help_1.svg', 'Help page 2: five stones in an unbroken line win, across, down or diagonally; '
         'six or more count as well.', s)


def page2():
    P, X0, Y0 = 62, 70, 60
    s = board(X0, Y0, 6, 4, P)
    for c, r, b in [(1, 1, True), (2, 1, False), (2, 2, True), (3, 2, False)]:
        s += stone(X0 + c * P, Y0 + r * P, 25, b)
    for c, r, b in [(3, 1, True), (4, 2, False)]:
        s += f'  <g opacity="0.35">\n{stone(X0 + c * P, Y0 + r * P, 25, b)}  </g>\n'
        s += f'  <circle cx="{X0 + c * P}" cy="{Y0 + r * P}" r="29" fill="none" stroke="#E8321E" stroke-width="3" stroke-dasharray="7 5"/>\n'
    # the undo button with its badge, an arrow from it to the stones it takes back
    bx, by = 60, 330
    s += f'''  <rect x="{bx}" y="{by + 7}" width="200" height="76" rx="30" fill="#245E16"/>
  <rect x="{bx}" y="{by}" width="200" height="76" rx="30" fill="url(#green)" stroke="#245E16" stroke-width="3"/>
  <rect x="{bx + 14}" y="{by + 5}" width="172" height="24" rx="12" fill="#fff" opacity="0.35"/>
  <g transform="translate({bx + 100} {by + 38}) scale(1.05) translate(-32 -32)">
    <path d="M22 24 H38 A14 14 0 0 1 38 52 H24" fill="none" stroke="#FFFFFF" stroke-width="6.5" stroke-linecap="round"/>
    <path d="M8 24 L24 11 V37 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>
  </g>
  <circle cx="{bx + 196}" cy="{by + 4}" r="22" fill="#18D268" stroke="#fff" stroke-width="4"/>
  <text x="{bx + 196}" y="{by + 13}" font-family="Noto Sans" font-weight="bold" font-size="26" text-anchor="middle" fill="#fff">3</text>
  <path d="M{bx + 150} {by - 8} C{bx + 170} {by - 60} {X0 + 3.3 * P} {Y0 + 3.4 * P} {X0 + 3.4 * P} {Y0 + 2.7 * P}" fill="none" stroke="#E8321E" stroke-width="5" stroke-linecap="round" stroke-dasharray="2 11"/>
'''
    cx, cy = 372, 372
    s += f'''  <rect x="{cx - 72}" y="{cy - 64}" width="144" height="128" rx="14" fill="#000" opacity="0.3" filter="url(#sh)"/>
  <rect x="{cx - 72}" y="{cy - 70}" width="144" height="128" rx="14" fill="url(#wood)" stroke="#A8662E" stroke-width="3"/>
  <g stroke="#5E3716" stroke-width="1.5">
    <path d="M{cx - 50} {cy - 48} V{cy + 36} M{cx - 22} {cy - 48} V{cy + 36} M{cx + 6} {cy - 48} V{cy + 36} M{cx + 34} {cy - 48} V{cy + 36}"/>
    <path d="M{cx - 50} {cy - 48} H{cx + 50} M{cx - 50} {cy - 20} H{cx + 50} M{cx - 50} {cy + 8} H{cx + 50} M{cx - 50} {cy + 36} H{cx + 50}"/>
  </g>
  <circle cx="{cx - 22}" cy="{cy - 20}" r="11" fill="url(#bs)"/><circle cx="{cx + 6}" cy="{cy - 20}" r="11" fill="url(#ws)"/>
  <circle cx="{cx + 6}" cy="{cy + 8}" r="11" fill="url(#bs)"/>
  <path d="M{cx + 38} {cy - 74} h26 v52 l-13 -10 l-13 10 Z" fill="#E8321E" stroke="#7A1610" stroke-width="2.5" stroke-linejoin="round"/>
  <circle cx="{cx}" cy="{cy + 88}" r="30" fill="url(#green)" stroke="#245E16" stroke-width="3"/>
  <path d="M{cx - 9} {cy + 72} L{cx + 15} {cy + 88} L{cx - 9} {cy + 104} Z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>
'''
    page('help_2.svg', 'Help page 3: undo takes back the last two stones (your move and the reply); '
         'a game you leave is kept and can be continued.', s)


def arrow(name, left, pressed):
    face = ('#FFF6C8', '#FFD04A', '#F3A21E') if pressed else ('#FFE27A', '#F9B62F', '#D97E12')
    d = ('M58 12 L14 55 L58 98 V72 C62 72 66 70 66 64 V46 C66 40 62 38 58 38 Z' if left else
         'M14 12 L58 55 L14 98 V72 C10 72 6 70 6 64 V46 C6 40 10 38 14 38 Z')
    side = 'left' if left else 'right'
    comment = f'Help page arrow, {side}' + (', pressed: lit up and pushed in.' if pressed else ': a golden arrow.')
    dy = 3 if pressed else 0
    s = f'''<svg xmlns="http://www.w3.org/2000/svg" width="72" height="110" viewBox="0 0 72 110">
  <!-- {comment} Written by tools/art/help-pages.py. -->
  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{face[0]}"/><stop offset="0.55" stop-color="{face[1]}"/><stop offset="1" stop-color="{face[2]}"/>
    </linearGradient>
    <filter id="b" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="3"/></filter>
  </defs>
'''
    if pressed:
        s += f'  <path d="{d}" fill="none" stroke="#FFF6A0" stroke-width="10" stroke-linejoin="round" filter="url(#b)" transform="translate(0 {dy})"/>\n'
    else:
        s += f'  <path d="{d}" fill="#8A4A0E" stroke="#8A4A0E" stroke-width="6" stroke-linejoin="round" transform="translate(0 5)"/>\n'
    s += f'  <path d="{d}" fill="url(#g)" stroke="#8A4A0E" stroke-width="3.5" stroke-linejoin="round" transform="translate(0 {dy})"/>\n</svg>\n'
    with open(os.path.join(OUT, name), "w") as f:
        f.write(s)


page0()
page1()
page2()
for left in (True, False):
    for pressed in (False, True):
        arrow(f"arrow_{'left' if left else 'right'}_{'dow' if pressed else 'nor'}.svg", left, pressed)
