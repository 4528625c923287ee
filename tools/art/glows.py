#!/usr/bin/env python3
"""Writes the SVG sources of the buttons' pressed glows: each is laid centred over its button,
so it is drawn 12 units larger on every side to let a soft halo spill around the face, with a
sheen and a bright rim on the face itself. Run from the repository root."""

PAD = 12
# frame -> (atlas, button width, height, face x, y, w, h, corner radius or "circle")
GLOWS = {
    "btn_prompt_light": ("common", 220, 88, 3, 2, 214, 76, 30),
    "green_btn_glow": ("common_btns", 260, 96, 3, 3, 254, 82, 34),
    "btn_game_op_light": ("tessel", 228, 92, 3, 3, 222, 80, 32),
    "menu_btn_glow": ("menu", 480, 140, 10, 6, 460, 112, 52),
    "btn_game_over_glow": ("game_over", 140, 128, 6, 4, 128, 110, 34),
    "btn_close_glow": ("common", 84, 84, 5, 4, 74, 74, "circle"),
    "btn_blue_light": ("tessel", 88, 88, 5, 5, 78, 78, "circle"),
    "bottom_btn_light": ("menu", 80, 80, 4, 4, 72, 72, "circle"),
}


def shape(x, y, w, h, r, extra):
    if r == "circle":
        return f'<circle cx="{x + w / 2}" cy="{y + h / 2}" r="{w / 2}" {extra}/>'
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {extra}/>'


for name, (atlas, bw, bh, x, y, w, h, r) in GLOWS.items():
    x, y = x + PAD, y + PAD
    W, H = bw + 2 * PAD, bh + 2 * PAD
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <!-- Pressed look of a button, laid centred over it: a warm halo around the face, a sheen on it
       and a bright rim. Written by tools/art/glows.py. -->
  <defs>
    <filter id="halo" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4.5"/></filter>
    <radialGradient id="sheen" cx="0.5" cy="0.4" r="0.65">
      <stop offset="0" stop-color="#FFFFF0" stop-opacity="0.6"/><stop offset="1" stop-color="#FFFFF0" stop-opacity="0.18"/>
    </radialGradient>
  </defs>
  {shape(x, y, w, h, r, 'fill="none" stroke="#FFE66A" stroke-width="12" filter="url(#halo)"')}
  {shape(x, y, w, h, r, 'fill="url(#sheen)"')}
  {shape(x + 1, y + 1, w - 2, h - 2, r if r == "circle" else r - 1, 'fill="none" stroke="#FFFFFF" stroke-width="3"')}
</svg>
'''
    with open(f"assets/art/atlas/{atlas}/{name}.svg", "w") as f:
        f.write(svg)
