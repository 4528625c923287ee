#!/usr/bin/env python3
"""Lays the cooked pictures out as the screens place them (750 x 1334 design units) so the art
can be judged together: tools/art/mockups.py [BUILD_DIR] writes BUILD_DIR/mockup-*.png.
A review aid only: positions follow the screens' layouts, texts are drawn with the game's fonts
but without its label engine. Needs ImageMagick."""
import os
import subprocess
import sys
import tempfile

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
WORK = os.path.join(BUILD, "assets", "work", "atlas")
RES = os.path.join(BUILD, "app")
W, H = 750, 1334
FONT_EN = os.path.join(RES, "fonts", "arial.ttf")
FONT_ZH = "Noto-Sans-CJK-SC-Bold"
TMP = tempfile.mkdtemp()


def size(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True,
                         check=True).stdout.split()
    return int(out[0]), int(out[1])


def frame(atlas, name):
    return os.path.join(WORK, atlas, name)


class Screen:
    count = 0  # text pictures of every screen share one folder

    def __init__(self):
        self.ops = []

    def image(self, path, x, y, ax=0.5, ay=0.5, scale=1.0, tint=None, opacity=1.0):
        """Places a picture with its anchor (ax, ay) at (x, y), y measured from the bottom."""
        w, h = size(path)
        w2, h2 = w * scale, h * scale
        left, top = x - ax * w2, H - y - (1 - ay) * h2
        sub = ["(", path]
        if scale != 1.0:
            sub += ["-resize", f"{w2:.0f}x{h2:.0f}!"]
        if tint:
            sub += ["-channel", "RGB", "-fill", "rgb(%d,%d,%d)" % tint, "-colorize", "0",
                    "(", "+clone", "-fill", "rgb(%d,%d,%d)" % tint, "-colorize", "100", ")",
                    "-compose", "multiply", "-composite", "+channel"]
        if opacity < 1:
            sub += ["-channel", "A", "-evaluate", "multiply", str(opacity), "+channel"]
        sub += [")"]
        self.ops += sub + ["-geometry", f"+{left:.0f}+{top:.0f}", "-compose", "over", "-composite"]
        return left, top, w2, h2

    def text(self, s, x, y, size, fill, font=FONT_EN, stroke=None, sw=0, ax=0.5, ay=0.5, width=0):
        Screen.count += 1
        path = os.path.join(TMP, f"t{Screen.count}.png")
        base = ["convert", "-background", "none", "-font", font, "-pointsize", str(size)]
        if width:
            base += ["-size", f"{width}x"]
        layers = []
        if stroke and sw:
            layers.append(base + ["-fill", stroke, "-stroke", stroke, "-strokewidth", str(2 * sw),
                                  ("caption:" if width else "label:") + s, os.path.join(TMP, "s.png")])
        layers.append(base + ["-fill", fill, ("caption:" if width else "label:") + s,
                              os.path.join(TMP, "f.png")])
        for cmd in layers:
            subprocess.run(cmd, check=True)
        if stroke and sw:
            subprocess.run(["convert", os.path.join(TMP, "s.png"), os.path.join(TMP, "f.png"),
                            "-gravity", "center", "-compose", "over", "-composite", path], check=True)
        else:
            os.replace(os.path.join(TMP, "f.png"), path)
        self.image(path, x, y, ax, ay)

    def write(self, name, background):
        cmd = ["convert", "-size", f"{W}x{H}", "xc:black"]
        bw, bh = size(background)
        scale = max(W / bw, H / bh)
        cmd += ["(", background, "-resize", f"{bw * scale:.0f}x{bh * scale:.0f}!", ")",
                "-gravity", "center", "-composite", "-gravity", "northwest"] + self.ops
        out = os.path.join(BUILD, f"mockup-{name}.png")
        subprocess.run(cmd + [out], check=True)
        print(out)


def cell(x, y, board_w=712):
    s = board_w * 0.068
    return 0.025 * board_w + (x + 1) * s, 0.975 * board_w - (y + 1) * s


def game():
    sc = Screen()
    t = lambda n: frame("tessel", n)
    bar_l, bar_t, bw, bh = sc.image(t("game_top_bar.png"), W / 2, H, 0.5, 1.0)
    bar_y0 = H - bh
    sc.image(t("icon_clock.png"), W / 2, bar_y0 + 0.6 * bh)
    iw, ih = size(t("icon_clock.png"))
    cx, cy = W / 2 - iw / 2 + 0.6 * iw, bar_y0 + 0.6 * bh - ih / 2 + 0.34 * ih
    digits = os.path.join(RES, "nums", "green_time_num.png")
    gw, gh = size(digits)
    for i, ch in enumerate("01:23"):
        k = 10 if ch == ":" else int(ch)
        g = os.path.join(TMP, f"g{i}.png")
        subprocess.run(["convert", digits, "-crop", f"{gw // 11}x{gh}+{k * (gw // 11)}+0",
                        "+repage", g], check=True)
        sc.image(g, cx - 2.5 * (gw // 11) + (i + 0.5) * (gw // 11), cy)
    for x, icon in [(0.15 * bw, "btn_back.png"), (0.85 * bw, "btn_sound_on.png")]:
        sc.image(t("btn_blue.png"), x, bar_y0 + 0.5 * bh)
        sc.image(t(icon), x, bar_y0 + 0.5 * bh)
    board_y = 0.5 * H
    bl, btop, bwid, bhgt = sc.image(t("game_grid.png"), W / 2, board_y)
    panel_y = ((H - 0.9 * bh) + (board_y + 0.5 * bhgt)) / 2
    pw, ph = size(t("game_player_bg.png"))
    for i, (icon, name) in enumerate([("black_player.png", "Black"), ("white_player.png", "White")]):
        px = W * (0.25 if i == 0 else 0.75)
        sc.image(t("game_player_bg.png"), px, panel_y)
        sc.image(t(icon), px - pw / 2 + 0.22 * pw, panel_y)
        sc.text(name, px - pw / 2 + 0.9 * pw, panel_y, 42, "rgb(255,224,0)", ax=1.0)
    sc.image(t("player_light.png"), 0.25 * W, panel_y)
    stones = [(6, 6, 0), (7, 6, 1), (7, 7, 0), (5, 5, 1), (8, 8, 0), (6, 7, 1), (5, 7, 0),
              (4, 6, 1), (6, 5, 0)]
    for x, y, colour in stones:
        px, py = cell(x, y)
        wx, wy = bl + px, board_y - bhgt / 2 + py
        if (x, y) == (6, 5):
            sc.image(t("chess_select.png"), wx, wy)
        sc.image(t("black_chess.png" if colour == 0 else "white_chess.png"), wx, wy)
    px, py = cell(9, 5)
    sc.image(t("float_shadow.png"), bl + px, board_y - bhgt / 2 + py)
    sc.image(t("white_chess_float.png"), bl + px, board_y - bhgt / 2 + py)
    y = (board_y - 0.5 * bhgt) / 2
    ow, oh = size(t("btn_game_op.png"))
    xs = [W / 2 - ow - 0.01 * W, W / 2, W / 2 + ow + 0.01 * W]
    for i, (icon, label) in enumerate([("icon_reset.png", "Restart"), ("icon_hints.png", "Resign"),
                                       ("icon_undo.png", "Undo")]):
        sc.image(t("btn_game_op.png"), xs[i], y)
        if i == 1:
            sc.image(t("btn_game_op_light.png"), xs[i], y)
        icw, ich = size(t(icon))
        sc.image(t(icon), xs[i] - ow / 2 + 0.28 * ow, y, scale=(oh / 2) / ich)
        sc.text(label, xs[i] - ow / 2 + 0.64 * ow, y, 0.3 * oh * 0.95, "white")
    dw, dh = size(t("dot.png"))
    s = (oh / 2) / dh
    sc.image(t("dot.png"), xs[2] + ow / 2, y + oh / 2, 1.0, 1.0, scale=s, tint=(24, 210, 104))
    sc.text("3", xs[2] + ow / 2 - dw * s / 2, y + oh / 2 - dh * s / 2, 0.7 * oh * s, "white")
    sc.write("game", os.path.join(RES, "bgs", "common_bg.png"))

    # The same board at the end of a game: the win banner and the result dialog.
    sc2 = Screen()
    sc2.ops = list(sc.ops)
    sc2.image(t("fir_bg.png"), W / 2, board_y + 60, 0.5, 0.0)
    fw, fh = size(t("fir_bg.png"))
    sc2.text("Five in a Row!", W / 2 - fw / 2 + 0.55 * fw, board_y + 60 + 0.39 * fh, 60 * 0.95,
             "rgb(255,234,90)", stroke="rgb(132,15,0)", sw=4)
    sc2.write("game-win", os.path.join(RES, "bgs", "common_bg.png"))


def dim(sc, alpha=180):
    path = os.path.join(TMP, f"dim{alpha}.png")
    subprocess.run(["convert", "-size", f"{W}x{H}", f"xc:rgba(0,0,0,{alpha / 255:.3f})", path],
                   check=True)
    sc.image(path, W / 2, H / 2)


def result(text, name, two_lines=False):
    sc = Screen()
    dim(sc)
    g = lambda n: frame("game_over", n)
    l, top, bw, bh = sc.image(g("result_bg.png"), 0.5 * W, 0.6 * H)
    x0, y0 = 0.5 * W - bw / 2, 0.6 * H - bh / 2
    sc.text(text, x0 + 0.5 * bw, y0 + 0.26 * bh, 126 * 0.9, "rgb(255,224,25)",
            font="/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf" if two_lines else FONT_EN, stroke="rgb(132,15,0)", sw=4)
    sc.image(g("result_fg.png"), x0 + 0.5 * bw, y0 + 0.5 * bh)
    bgw, bgh = size(g("btn_game_over.png"))
    for fx, icon in [(0.3, "icon_home.png"), (0.7, "icon_restart.png")]:
        sc.image(g("btn_game_over.png"), x0 + fx * bw, y0 - 0.1 * bh)
        iw, ih = size(g(icon))
        sc.image(g(icon), x0 + fx * bw, y0 - 0.1 * bh, scale=0.8 * bgh / ih)
    sc.write(name, os.path.join(BUILD, "mockup-game-win.png"))


def menu(lang):
    sc = Screen()
    m = lambda n: frame("menu", n)
    sc.image(m("menu_top.png"), W / 2, H, 0.5, 1.0)
    sc.image(m("menu_title.png" if lang == "zh" else "menu_title_en.png"), W / 2, 0.8 * H)
    mw, mh = size(m("menu_btn.png"))
    labels = ["单人对战", "双人对战"] if lang == "zh" else ["1 Player", "2 Players"]
    font = FONT_ZH if lang == "zh" else FONT_EN
    for i, label in enumerate(labels):
        y = 0.42 * H + (mh + 1) / 2 * (1 if i == 0 else -1)
        sc.image(m("menu_btn.png"), W / 2, y)
        if i == 0:
            sc.image(m("menu_btn_glow.png"), W / 2, y)
        sc.text(label, W / 2, y, 60, "rgb(119,11,27)", font=font, stroke="rgb(244,240,176)", sw=4)
    items = [("sound_on_fill.png", "Sound on"), ("icon_help_fill.png", "Help"),
             ("icon_rate_fill.png", "Rate"), ("icon_info_fill.png", "About"),
             ("icon_more_fill.png", "More Games")]
    iw, ih = size(m("sound_on_fill.png"))
    total = len(items) * iw + (len(items) - 1) * 0.1 * W
    for i, (icon, label) in enumerate(items):
        x = W / 2 - total / 2 + iw / 2 + i * (iw + 0.1 * W)
        sc.image(m("bottom_btn_green.png"), x, 0.08 * H)
        sc.image(m(icon), x, 0.08 * H)
        if i == 1:
            sc.image(m("bottom_btn_light.png"), x, 0.08 * H)
        sc.text(label, x, 0.08 * H - ih / 2 - 0.25 * ih, 26, "white")
    sc.write(f"menu-{lang}", os.path.join(RES, "bgs", "common_bg.png"))


def settings():
    sc = Screen()
    dim(sc)
    bg = os.path.join(RES, "bgs", "setting_bg.png")
    l, t_, bw, bh = sc.image(bg, W / 2, H / 2)
    x0, y0 = W / 2 - bw / 2, H / 2 - bh / 2
    c = lambda n: frame("common", n)
    sc.image(c("btn_close.png"), x0 + 0.95 * bw, y0 + 0.88 * bh)
    sc.image(frame("common_btns", "green_btn_bg.png"), x0 + 0.5 * bw, y0 + 0.095 * bh)
    gw, gh = size(frame("common_btns", "green_btn_bg.png"))
    sc.text("Start", x0 + 0.5 * bw, y0 + 0.095 * bh, gh * 0.33 * 0.95, "white",
            stroke="rgb(76,115,0)", sw=4)
    sc.text("Settings", x0 + 0.5 * bw, y0 + 0.89 * bh, 0.1 * bw * 0.95, "rgb(252,235,154)",
            stroke="rgb(138,44,19)", sw=4)
    rows = [("Difficulty", 0.3, 0.68, ["Easy", "Medium", "Hard"], 1),
            ("Your stones", 0.16, 0.48, ["Black", "White"], 0),
            ("First move", 0.3, 0.28, ["Black first", "White first", "Random"], 2)]
    for title, hfrac, yfrac, options, selected in rows:
        boxw, boxh = 0.84 * bw, hfrac * bw
        box = os.path.join(TMP, f"box{yfrac}.png")
        # nine-slice stretch of the 60 x 60 box with 20-pixel caps
        subprocess.run(["convert", c("settings_inner.png"), "-define", "distort:viewport=%dx%d" % (boxw, boxh),
                        "-filter", "point", "-distort", "Affine", "0,0 0,0", box], check=True)
        src = c("settings_inner.png")
        parts = []
        cw = int(boxw) - 40
        chh = int(boxh) - 40
        subprocess.run(["convert", "(", src, "-crop", "20x20+0+0", ")",
                        "(", src, "-crop", "20x20+20+0", "-resize", f"{cw}x20!", ")",
                        "(", src, "-crop", "20x20+40+0", ")", "+append", "+repage", os.path.join(TMP, "r1.png")], check=True)
        subprocess.run(["convert", "(", src, "-crop", "20x20+0+20", "-resize", f"20x{chh}!", ")",
                        "(", src, "-crop", "20x20+20+20", "-resize", f"{cw}x{chh}!", ")",
                        "(", src, "-crop", "20x20+40+20", "-resize", f"20x{chh}!", ")", "+append", "+repage", os.path.join(TMP, "r2.png")], check=True)
        subprocess.run(["convert", "(", src, "-crop", "20x20+0+40", ")",
                        "(", src, "-crop", "20x20+20+40", "-resize", f"{cw}x20!", ")",
                        "(", src, "-crop", "20x20+40+40", ")", "+append", "+repage", os.path.join(TMP, "r3.png")], check=True)
        subprocess.run(["convert", os.path.join(TMP, "r1.png"), os.path.join(TMP, "r2.png"),
                        os.path.join(TMP, "r3.png"), "-append", "+repage", box], check=True)
        bx0, by0 = x0 + 0.5 * bw - boxw / 2, y0 + yfrac * bh - boxh / 2
        sc.image(box, x0 + 0.5 * bw, y0 + yfrac * bh)
        sc.text(title, bx0, by0 + boxh + 0.04 * bw, 0.046 * bw * 0.95, "rgb(246,142,38)",
                stroke="rgb(119,66,22)", sw=1, ax=0.0)
        spots = [(0.11, 0.72), (0.6, 0.72), (0.11, 0.28)] if len(options) == 3 else [(0.11, 0.5), (0.6, 0.5)]
        rw, rh = size(c("radiobtn_bg.png"))
        for k, (opt, (fx, fy)) in enumerate(zip(options, spots)):
            x, y = bx0 + fx * boxw, by0 + fy * boxh
            sc.image(c("radiobtn_bg.png"), x, y, scale=0.85)
            if k == selected:
                sc.image(c("radiobtn_selected.png"), x, y, scale=0.85)
            sc.text(opt, x - 0.85 * rw / 2 + 0.85 * 1.15 * rw, y, 0.5 * rw * 0.85 * 0.95, "black", ax=0.0)
    sc.write("settings", os.path.join(RES, "bgs", "common_bg.png"))


def confirm():
    sc = Screen()
    dim(sc)
    c = lambda n: frame("common", n)
    l, t_, bw, bh = sc.image(c("prompt_bg.png"), W / 2, H / 2)
    x0, y0 = W / 2 - bw / 2, H / 2 - bh / 2
    sc.text("You have an unfinished game. Continue it?", x0 + 0.5 * bw, y0 + 0.67 * bh,
            0.06 * bw * 0.95, "white", width=int(0.8 * bw))
    pw, ph = size(c("btn_prompt_green.png"))
    for k, (f, label, outline) in enumerate([("btn_prompt_green.png", "Continue", "rgb(44,113,50)"),
                                            ("btn_prompt_yellow.png", "New Game", "rgb(111,47,0)")]):
        x = x0 + 0.5 * bw + (k - 0.5) * (pw + 0.08 * bw)
        sc.image(c(f), x, y0 + 0.25 * bh)
        if k == 1:
            sc.image(c("btn_prompt_light.png"), x, y0 + 0.25 * bh)
        sc.text(label, x, y0 + 0.25 * bh - ph / 2 + 0.42 * ph, 0.32 * ph * 0.95, "white",
                stroke=outline, sw=2)
    sc.write("confirm", os.path.join(RES, "bgs", "common_bg.png"))


def lottery():
    sc = Screen()
    dim(sc)
    r = lambda n: frame("random_order", n)
    l, t_, bw, bh = sc.image(r("random_color_bg.png"), W / 2, H / 2)
    x0, y0 = W / 2 - bw / 2, H / 2 - bh / 2
    px, py = x0 + 0.5 * bw, y0 + 0.517 * bh
    aw, ah = size(r("random_arrow.png"))
    rot = os.path.join(TMP, "arrow.png")
    # rotate 120 degrees clockwise about the bottom centre: pad to a square around the pivot
    subprocess.run(["convert", r("random_arrow.png"), "-background", "none", "-gravity", "north",
                    "-extent", f"{aw}x{2 * ah}", "-gravity", "center", "-extent", f"{2 * ah}x{2 * ah}",
                    "-rotate", "120", "-gravity", "center", "-extent", f"{2 * ah}x{2 * ah}", rot], check=True)
    sc.image(rot, px, py)
    sc.image(r("random_star.png"), px, py)
    ww, wh = size(r("wood_bg.png"))
    sc.image(r("wood_bg.png"), W / 2, 0.2 * H)
    sc.text("Black first", W / 2, 0.2 * H - wh / 2 + 0.45 * wh, int(0.26 * wh) * 0.95,
            "rgb(255,242,0)", stroke="rgb(67,29,9)", sw=4)
    sc.write("lottery", os.path.join(RES, "bgs", "common_bg.png"))


def helppanel():
    sc = Screen()
    dim(sc)
    bg = os.path.join(RES, "bgs", "help_bg.png")
    l, t_, bw, bh = sc.image(bg, W / 2, H / 2)
    x0, y0 = W / 2 - bw / 2, H / 2 - bh / 2
    h = lambda n: frame("help", n)
    sc.text("How to Play", x0 + 0.5 * bw, y0 + 0.86 * bh, 60 * 0.95, "rgb(253,238,162)",
            stroke="rgb(138,44,19)", sw=4)
    sc.text("Touch the board: a stone follows your finger. Lift your finger to place it on a crossing.",
            x0 + 0.1 * bw, y0 + 0.74 * bh, 30 * 0.95, "rgb(107,66,43)", ax=0.0, ay=1.0,
            width=int(0.8 * bw))
    pw, ph = 0.8 * bw, 0.6 * bh
    sc.image(h("help_0.png"), x0 + 0.5 * bw, y0 + 0.02 * bh + 0.53 * ph)
    sc.image(frame("common", "btn_close.png"), x0 + 0.98 * bw, y0 + 0.85 * bh)
    sc.image(h("arrow_left_nor.png"), x0 - 0.01 * bw, y0 + 0.4 * bh)
    sc.image(h("arrow_right_dow.png"), x0 + 1.01 * bw, y0 + 0.4 * bh)
    sc.write("help", os.path.join(RES, "bgs", "common_bg.png"))


game()
result("Black Wins", "result")
result("Победа\nчёрных", "result-ru", two_lines=True)
menu("en")
menu("zh")
settings()
confirm()
lottery()
helppanel()
