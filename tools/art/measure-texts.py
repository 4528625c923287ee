#!/usr/bin/env python3
"""Measures every text of the string sheet in the font and size its screen draws it with and
reports the ones wider than their place: tools/art/measure-texts.py [BUILD_DIR]
A review aid for translators (not part of the build). Widths are of the widest line; "\\" in a
text is a line break. Wrapped texts (messages, tips) are checked by line count instead."""
import os
import subprocess
import sys

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
SHEET = "assets/strings/gameinfo.tsv"
# The font each language's labels end up with, and its font scale.
FONTS = {"_zh": ("Noto-Sans-CJK-SC-Bold", 1.0), "_en": (os.path.join(BUILD, "app/fonts/arial.ttf"), 0.95),
         "_ja": ("Noto-Sans-CJK-JP", 0.95), "_ko": ("Noto-Sans-CJK-KR", 1.0),
         "_ar": ("DejaVu-Sans", 0.95)}
SCALE = {"_fr": 0.9, "_it": 0.95, "_de": 0.92, "_sp": 0.95, "_ru": 0.9, "_hu": 0.95, "_pt": 0.9,
         "_tr": 0.95, "_uk": 0.9, "_ro": 0.95, "_be": 0.9}
# key prefix or name -> (font size, widest line in design units, most lines when wrapped)
PLACES = {
    "str_black_win": (126, 680, 2), "str_white_win": (126, 680, 2), "str_tie": (126, 680, 1),
    "str_fir": (60, 480, 1), "model_single": (60, 430, 1), "model_double": (60, 430, 1),
    "title_setting": (64, 400, 1), "title_help": (60, 410, 1), "setting_ok": (31.7, 230, 1),
    "setting_difficulty": (29.4, 520, 1), "setting_chess_color": (29.4, 520, 1),
    "setting_order": (29.4, 520, 1), "level_primary": (23.8, 190, 1), "level_middle": (23.8, 190, 1),
    "level_senior": (23.8, 190, 1), "random_first": (23.8, 190, 1),
    "str_black_first": (54, 480, 1), "str_white_first": (54, 480, 1),
    "str_player_black": (42, 180, 1), "str_player_white": (42, 180, 1),
    "str_ok": (28.2, 200, 1), "str_cancel": (28.2, 200, 1), "str_continue": (28.2, 200, 1),
    "str_renew": (28.2, 200, 1), "str_restart": (27.6, 150, 1), "str_lose": (27.6, 150, 1),
    "str_undo": (27.6, 150, 1), "str_sound_on": (26, 150, 1), "str_sound_off": (26, 150, 1),
    "str_help": (26, 150, 1), "str_comment": (26, 150, 1), "str_about": (26, 150, 1),
    "more_games": (26, 150, 1), "str_waiting": (37.5, 600, 1),
    "help_tips": (30, 528, 3), "str_confirm_lose": (36, 480, 3), "str_reward_undo": (36, 480, 3),
    "str_continue_game": (36, 480, 3),
}
# the radio captions share a row with a second option on the right: the narrower place wins
RADIO = {"str_player_black", "str_player_white", "str_black_first", "str_white_first"}


def width(text, font, size):
    out = subprocess.run(["convert", "-font", font, "-pointsize", f"{size:.1f}", f"label:{text}",
                          "-format", "%w", "info:"], capture_output=True, text=True)
    return int(out.stdout or 0)


def main():
    rows = [line.rstrip("\n").split("\t") for line in open(SHEET, encoding="utf-8")
            if line.strip() and not line.startswith("#")]
    header, rows = rows[0], rows[1:]
    bad = 0
    for cells in rows:
        key = cells[0]
        place = PLACES.get(key) or PLACES.get(key.rsplit("_", 1)[0])
        if not place:
            continue
        size, limit, lines = place
        for lang, text in zip(header[1:], cells[1:]):
            font, scale = FONTS.get(lang, ("Noto-Sans-Regular", SCALE.get(lang, 1.0)))
            checks = [(size, limit, lines)]
            if key in RADIO:
                checks.append((23.8, 190, 1))
            for sz, lim, most in checks:
                parts = text.split("\\")
                widths = [width(p, font, sz * scale) for p in parts]
                if most == 1 or len(parts) > 1:
                    over = max(widths) > lim or len(parts) > most
                else:  # wrapped: roughly how many lines at that width
                    over = widths[0] > lim * most * 0.85
                if over:
                    bad += 1
                    print(f"{key} {lang}: {max(widths)} > {lim} at {sz * scale:.1f}  {text}")
    print(f"{bad} texts too wide")


if __name__ == "__main__":
    main()
