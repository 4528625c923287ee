#!/usr/bin/env python3
"""Writes the board picture's SVG source (assets/art/atlas/tessel/game_grid.svg).

The 13 x 13 crossings sit where the game places stones: pitch 0.068 W, first line at
0.025 W + pitch from the left and from the top. Lines are 2 px wide on whole pixels so they
render crisp; each lies within half a pixel of the exact position. Run it again after changing
the board's size or look."""
import struct
import sys

SIZE = 712  # 0.95 of the 750-unit design width, square
N = 13


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def crossing(i):
    pitch = f32(SIZE * 0.068)
    return f32(0.025 * SIZE + f32((i + 1) * pitch))


def main(out):
    pos = [round(crossing(i)) for i in range(N)]
    lo, hi = pos[0], pos[-1]
    lines = []
    for p in pos:
        lines.append(f'<rect x="{p - 1}" y="{lo - 1}" width="2" height="{hi - lo + 2}"/>')
        lines.append(f'<rect x="{lo - 1}" y="{p - 1}" width="{hi - lo + 2}" height="2"/>')
    stars = [(3, 3), (9, 3), (3, 9), (9, 9), (6, 6)]
    dots = "\n    ".join(f'<circle cx="{pos[x]}" cy="{pos[y]}" r="5.5"/>' for x, y in stars)
    m = 14  # the frame around the playing field, outside the outer lines
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <!-- The board: warm wooden slab, 13 x 13 lines, five star points. Written by
       tools/board-svg.py from the cell formula; edit that script, not this file. -->
  <defs>
    <linearGradient id="wood" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#F2C98A"/><stop offset="0.5" stop-color="#E6B46F"/><stop offset="1" stop-color="#D89C55"/>
    </linearGradient>
    <filter id="grain" x="0" y="0" width="1" height="1">
      <feTurbulence type="fractalNoise" baseFrequency="0.0035 0.06" numOctaves="4" seed="11"/>
      <feColorMatrix values="0 0 0 0 0.55  0 0 0 0 0.32  0 0 0 0 0.12  0 0 0 1.1 -0.42"/>
      <feComposite in2="SourceGraphic" operator="in"/>
    </filter>
    <radialGradient id="vignette" cx="0.5" cy="0.45" r="0.75">
      <stop offset="0.6" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#5A2E0C" stop-opacity="0.28"/>
    </radialGradient>
    <linearGradient id="bevel" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#FFF1D0" stop-opacity="0.9"/><stop offset="0.5" stop-color="#FFF1D0" stop-opacity="0"/>
      <stop offset="0.5" stop-color="#5A2E0C" stop-opacity="0"/><stop offset="1" stop-color="#5A2E0C" stop-opacity="0.7"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="{SIZE}" height="{SIZE}" rx="22" fill="#B97A3C"/>
  <rect x="3" y="3" width="{SIZE - 6}" height="{SIZE - 6}" rx="19" fill="url(#wood)"/>
  <rect x="3" y="3" width="{SIZE - 6}" height="{SIZE - 6}" rx="19" fill="#fff" filter="url(#grain)"/>
  <rect x="3" y="3" width="{SIZE - 6}" height="{SIZE - 6}" rx="19" fill="url(#vignette)"/>
  <rect x="2" y="2" width="{SIZE - 4}" height="{SIZE - 4}" rx="20" fill="none" stroke="url(#bevel)" stroke-width="4"/>
  <rect x="{lo - m}" y="{lo - m}" width="{hi - lo + 2 * m}" height="{hi - lo + 2 * m}" rx="4" fill="none" stroke="#7A4A1E" stroke-opacity="0.55" stroke-width="3"/>
  <rect x="{lo - m + 2}" y="{lo - m + 2}" width="{hi - lo + 2 * m - 4}" height="{hi - lo + 2 * m - 4}" rx="3" fill="none" stroke="#FFE9C0" stroke-opacity="0.45" stroke-width="1.5"/>
  <g fill="#5E3716">
    {chr(10).join('    ' + l for l in lines).strip()}
    <rect x="{lo - 2}" y="{lo - 2}" width="{hi - lo + 4}" height="4"/>
    <rect x="{lo - 2}" y="{hi - 2}" width="{hi - lo + 4}" height="4"/>
    <rect x="{lo - 2}" y="{lo - 2}" width="4" height="{hi - lo + 4}"/>
    <rect x="{hi - 2}" y="{lo - 2}" width="4" height="{hi - lo + 4}"/>
    {dots}
  </g>
</svg>
"""
    with open(out, "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/art/atlas/tessel/game_grid.svg")
