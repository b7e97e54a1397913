#!/usr/bin/python3
"""Draws the thirteen command icon sheets into resources/icons/gfx_<sheet>.bmp.

Each sheet is 128 pixels wide: rows of eight 16 x 16 cells, drawn without
anti-aliasing on an opaque magenta (255, 0, 255) background, which the program
turns transparent. The files hold PNG data under the ".bmp" names the program uses.
Needs python3-pil and fonts-dejavu-core.  Run: /usr/bin/python3 tools/iconsheets/gen_icon_sheets.py
"""
import os
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "icons")
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
BOLD7 = ImageFont.truetype(FONT_DIR + "DejaVuSans-Bold.ttf", 7)
BOLD9 = ImageFont.truetype(FONT_DIR + "DejaVuSans-Bold.ttf", 9)
BOLD11 = ImageFont.truetype(FONT_DIR + "DejaVuSans-Bold.ttf", 11)
SERIF11 = ImageFont.truetype(FONT_DIR + "DejaVuSerif-Bold.ttf", 11)
ITAL11 = ImageFont.truetype(FONT_DIR + "DejaVuSerif-BoldItalic.ttf", 11)
BOLD14 = ImageFont.truetype(FONT_DIR + "DejaVuSans-Bold.ttf", 14)
SERIF14 = ImageFont.truetype(FONT_DIR + "DejaVuSerif-Bold.ttf", 14)
ITAL14 = ImageFont.truetype(FONT_DIR + "DejaVuSerif-BoldItalic.ttf", 14)

KEY = (255, 0, 255, 255)
INK = (40, 44, 60, 255)
WHITE = (255, 255, 255, 255)
PAPER = (250, 250, 240, 255)
GREY = (150, 150, 160, 255)
LIGHT = (215, 218, 225, 255)
BLUE = (40, 100, 200, 255)
LBLUE = (140, 180, 235, 255)
GREEN = (30, 150, 60, 255)
RED = (210, 40, 40, 255)
YELLOW = (245, 200, 50, 255)
ORANGE = (240, 140, 30, 255)
BROWN = (150, 100, 50, 255)
PURPLE = (120, 60, 170, 255)
TEAL = (20, 140, 150, 255)


# ---- primitives -----------------------------------------------------------------
def doc(d, x=2, y=1, w=10, h=14, fill=PAPER, lines=True):
    d.polygon([(x, y), (x + w - 4, y), (x + w - 1, y + 3), (x + w - 1, y + h - 1), (x, y + h - 1)],
              fill=fill, outline=INK)
    d.line([(x + w - 4, y), (x + w - 4, y + 3), (x + w - 1, y + 3)], fill=INK)
    if lines:
        for yy in range(y + 5, y + h - 2, 2):
            d.line([(x + 2, yy), (x + w - 3, yy)], fill=GREY)


def folder(d, x=1, y=3, w=14, h=11, fill=YELLOW):
    d.rectangle([x, y, x + 5, y + 2], fill=fill, outline=INK)
    d.rectangle([x, y + 2, x + w - 1, y + h - 1], fill=fill, outline=INK)


def disk(d, x=2, y=2, s=12, fill=BLUE):
    d.rectangle([x, y, x + s - 1, y + s - 1], fill=fill, outline=INK)
    d.rectangle([x + 3, y, x + s - 4, y + 4], fill=LIGHT, outline=INK)
    d.rectangle([x + 2, y + 7, x + s - 3, y + s - 1], fill=WHITE, outline=INK)


def cylinder(d, x=3, y=2, w=10, h=12, fill=TEAL):
    d.rectangle([x, y + 2, x + w - 1, y + h - 3], fill=fill)
    d.ellipse([x, y + h - 5, x + w - 1, y + h - 1], fill=fill, outline=INK)
    d.rectangle([x + 1, y + 2, x + w - 2, y + h - 4], fill=fill)
    d.line([(x, y + 2), (x, y + h - 3)], fill=INK)
    d.line([(x + w - 1, y + 2), (x + w - 1, y + h - 3)], fill=INK)
    d.ellipse([x, y, x + w - 1, y + 4], fill=LBLUE, outline=INK)


def star(d, cx=8, cy=8, r=6, fill=YELLOW):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=fill, outline=INK)


def badge_plus(d, x=10, y=10, c=GREEN):
    d.rectangle([x, y + 2, x + 5, y + 3], fill=c)
    d.rectangle([x + 2, y, x + 3, y + 5], fill=c)


def badge_minus(d, x=10, y=12, c=RED):
    d.rectangle([x, y, x + 5, y + 1], fill=c)


def badge_x(d, x=10, y=10, c=RED):
    d.line([(x, y), (x + 5, y + 5)], fill=c, width=2)
    d.line([(x, y + 5), (x + 5, y)], fill=c, width=2)


def check(d, x=2, y=7, c=GREEN, s=1.0):
    d.line([(x, y + 2), (x + 3 * s, y + 5 * s), (x + 10 * s, y - 3 * s)], fill=c, width=2)


def arrow(d, direction, x, y, n=8, c=GREEN):
    """A filled arrow of length n pointing `direction` ('r','l','u','d') from (x, y)."""
    if direction == "r":
        d.rectangle([x, y - 1, x + n - 4, y + 1], fill=c)
        d.polygon([(x + n - 4, y - 3), (x + n, y), (x + n - 4, y + 3)], fill=c)
    elif direction == "l":
        d.rectangle([x - n + 4, y - 1, x, y + 1], fill=c)
        d.polygon([(x - n + 4, y - 3), (x - n, y), (x - n + 4, y + 3)], fill=c)
    elif direction == "u":
        d.rectangle([x - 1, y - n + 4, x + 1, y], fill=c)
        d.polygon([(x - 3, y - n + 4), (x, y - n), (x + 3, y - n + 4)], fill=c)
    else:
        d.rectangle([x - 1, y, x + 1, y + n - 4], fill=c)
        d.polygon([(x - 3, y + n - 4), (x, y + n), (x + 3, y + n - 4)], fill=c)


def text(d, s, x, y, font=BOLD9, c=INK):
    d.text((x, y), s, font=font, fill=c)


def ctext(d, s, font=BOLD9, c=INK, dy=0):
    l, t, r, b = d.textbbox((0, 0), s, font=font)
    d.text(((16 - (r - l)) // 2 - l, (16 - (b - t)) // 2 - t + dy), s, font=font, fill=c)


def clock(d, x=1, y=1, s=14, fill=WHITE):
    d.ellipse([x, y, x + s - 1, y + s - 1], fill=fill, outline=INK)
    cx, cy = x + s // 2, y + s // 2
    d.line([(cx, cy), (cx, y + 3)], fill=INK)
    d.line([(cx, cy), (cx + 3, cy)], fill=INK)


def calendar(d, x=1, y=2, w=14, h=13, head=RED, label=None):
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=WHITE, outline=INK)
    d.rectangle([x + 1, y + 1, x + w - 2, y + 3], fill=head)
    if label is None:
        for yy in range(y + 5, y + h - 1, 3):
            for xx in range(x + 2, x + w - 2, 3):
                d.point((xx, yy), fill=INK)
                d.point((xx + 1, yy), fill=INK)
    else:
        l, t, r, b = d.textbbox((0, 0), label, font=BOLD7)
        d.text((x + (w - (r - l)) // 2 - l, y + 5 - t), label, font=BOLD7, fill=INK)


def outline_rows(d, levels, x=1, y=2, c=INK, hi=None):
    """Item rows: a bullet and a bar per level (0 = top)."""
    for i, lv in enumerate(levels):
        yy = y + i * 3
        xx = x + lv * 3
        col = c
        if hi is not None and i in hi[0]:
            d.rectangle([xx - 1, yy - 1, 15, yy + 1], fill=hi[1])
        d.rectangle([xx, yy, xx + 1, yy + 1], fill=col)
        d.line([(xx + 3, yy), (14, yy)], fill=col)


def phone(d, x=2, y=3, c=INK):
    d.rectangle([x, y + 3, x + 11, y + 10], fill=c)
    d.rectangle([x + 1, y, x + 10, y + 2], fill=c)
    d.ellipse([x + 3, y + 4, x + 8, y + 9], fill=WHITE)
    d.ellipse([x + 5, y + 6, x + 6, y + 7], fill=c)


def person(d, x=4, y=1, c=BLUE):
    d.ellipse([x + 2, y, x + 6, y + 4], fill=(240, 200, 160, 255), outline=INK)
    d.pieslice([x, y + 5, x + 8, y + 15], 180, 360, fill=c, outline=INK)
    d.line([(x, y + 10), (x + 8, y + 10)], fill=INK)


def window(d, x=1, y=2, w=14, h=12, title=BLUE):
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=WHITE, outline=INK)
    d.rectangle([x + 1, y + 1, x + w - 2, y + 2], fill=title)


def bell(d, x=3, y=1, c=YELLOW):
    d.pieslice([x, y + 1, x + 10, y + 13], 180, 360, fill=c, outline=INK)
    d.rectangle([x, y + 7, x + 10, y + 10], fill=c, outline=INK)
    d.line([(x + 1, y + 7), (x + 9, y + 7)], fill=c)
    d.ellipse([x + 4, y + 11, x + 6, y + 13], fill=INK)


def magnifier(d, x=1, y=1, c=INK):
    d.ellipse([x, y, x + 8, y + 8], fill=LBLUE, outline=c)
    d.line([(x + 7, y + 7), (x + 12, y + 12)], fill=c, width=3)


def grid(d, x=1, y=2, cols=3, rows=3, cw=4, rh=4, fill=WHITE, head=None):
    d.rectangle([x, y, x + cols * cw, y + rows * rh], fill=fill, outline=INK)
    if head:
        d.rectangle([x + 1, y + 1, x + cols * cw - 1, y + rh - 1], fill=head)
    for i in range(1, cols):
        d.line([(x + i * cw, y), (x + i * cw, y + rows * rh)], fill=INK)
    for j in range(1, rows):
        d.line([(x, y + j * rh), (x + cols * cw, y + j * rh)], fill=INK)


def column_icon(d, label, c=BLUE):
    grid(d, 1, 1, 2, 3, 7, 4, head=LIGHT)
    d.rectangle([8, 1, 15, 13], fill=c, outline=INK)
    l, t, r, b = d.textbbox((0, 0), label, font=BOLD7)
    d.text((8 + (8 - (r - l)) // 2 - l, 5 - t), label, font=BOLD7, fill=WHITE)


def scissors(d):
    d.ellipse([1, 9, 6, 14], outline=INK, width=2)
    d.ellipse([9, 9, 14, 14], outline=INK, width=2)
    d.line([(5, 9), (11, 1)], fill=GREY, width=2)
    d.line([(10, 9), (4, 1)], fill=GREY, width=2)


def clipboard(d):
    d.rectangle([2, 2, 13, 15], fill=BROWN, outline=INK)
    d.rectangle([5, 1, 10, 3], fill=LIGHT, outline=INK)
    d.rectangle([4, 5, 11, 13], fill=WHITE)


def two_docs(d):
    doc(d, 1, 1, 9, 11)
    doc(d, 6, 4, 9, 11)


def envelope(d, x=1, y=3, w=14, h=10):
    d.rectangle([x, y, x + w - 1, y + h - 1], fill=WHITE, outline=INK)
    d.line([(x, y), (x + w // 2, y + h // 2), (x + w - 1, y)], fill=INK)


def gear(d, cx=8, cy=8, c=GREY):
    import math
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        r = 7 if i % 2 == 0 else 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(pts, fill=c, outline=INK)
    d.ellipse([cx - 2, cy - 2, cx + 2, cy + 2], fill=WHITE, outline=INK)


def printer(d):
    d.rectangle([4, 1, 11, 6], fill=WHITE, outline=INK)
    d.rectangle([1, 6, 14, 12], fill=GREY, outline=INK)
    d.rectangle([4, 10, 11, 15], fill=WHITE, outline=INK)
    d.point((12, 8), fill=GREEN)


def box(d, fill=BROWN):
    d.rectangle([1, 5, 14, 14], fill=fill, outline=INK)
    d.rectangle([0, 2, 15, 5], fill=fill, outline=INK)
    d.rectangle([6, 7, 9, 8], fill=INK)


def lock(d, x=3, y=1, c=YELLOW):
    d.arc([x + 1, y, x + 8, y + 9], 180, 360, fill=INK, width=2)
    d.line([(x + 1, y + 4), (x + 1, y + 6)], fill=INK, width=2)
    d.line([(x + 8, y + 4), (x + 8, y + 6)], fill=INK, width=2)
    d.rectangle([x, y + 6, x + 9, y + 14], fill=c, outline=INK)
    d.rectangle([x + 4, y + 9, x + 5, y + 11], fill=INK)


def flag(d, x=3, y=1, c=RED):
    d.line([(x, y), (x, y + 14)], fill=INK, width=2)
    d.polygon([(x + 2, y), (x + 11, y + 3), (x + 2, y + 7)], fill=c, outline=INK)


def pencil(d, x=4, y=12):
    d.polygon([(x, y + 2), (x + 1, y - 1), (x + 9, y - 9), (x + 11, y - 7), (x + 3, y + 1)],
              fill=ORANGE, outline=INK)


def bookmark(d, x=4, y=1, c=RED):
    d.polygon([(x, y), (x + 8, y), (x + 8, y + 14), (x + 4, y + 10), (x, y + 14)], fill=c, outline=INK)


def bulb(d):
    d.ellipse([3, 1, 12, 10], fill=YELLOW, outline=INK)
    d.rectangle([5, 10, 10, 14], fill=GREY, outline=INK)


def question(d, fill=BLUE):
    d.ellipse([1, 1, 14, 14], fill=fill, outline=INK)
    ctext(d, "?", BOLD11, WHITE)


def sync_arrows(d, c=GREEN):
    d.arc([2, 2, 13, 13], 200, 340, fill=c, width=2)
    d.arc([2, 2, 13, 13], 20, 160, fill=c, width=2)
    d.polygon([(11, 1), (15, 5), (10, 6)], fill=c)
    d.polygon([(4, 14), (0, 10), (5, 9)], fill=c)


def markdown_mark(d):
    d.rectangle([0, 3, 15, 12], fill=WHITE, outline=INK)
    d.line([(2, 10), (2, 5), (4, 7), (6, 5), (6, 10)], fill=INK, width=1)
    d.line([(11, 5), (11, 9)], fill=INK, width=2)
    d.polygon([(8, 8), (14, 8), (11, 11)], fill=INK)


def letter_doc(d, s, c=BLUE, font=BOLD7):
    doc(d, 1, 1, 12, 14, lines=False)
    l, t, r, b = d.textbbox((0, 0), s, font=font)
    d.text((1 + (12 - (r - l)) // 2 - l, 6 - t), s, font=font, fill=c)


# ---- the cells, sheet by sheet, in cell order -------------------------------------
def _(*steps):
    def draw(d):
        for s in steps:
            s(d)
    return draw


F = lambda f, *a, **k: (lambda d: f(d, *a, **k))  # noqa: E731

SHEETS = {}

SHEETS["file"] = [
    _(F(cylinder), F(star, 11, 11, 4)),                                  # 0 new database
    _(F(doc, fill=LBLUE), F(star, 11, 11, 4, GREEN)),                    # 1 templates
    _(F(letter_doc, "Ec", PURPLE), F(arrow, "r", 8, 12, 7)),             # 2 import Ecco
    _(F(folder), F(arrow, "u", 11, 10, 6, BLUE)),                        # 3 open
    _(F(disk)),                                                          # 4 save
    _(F(disk), F(pencil, 6, 13)),                                        # 5 save as
    _(F(doc), F(badge_x)),                                               # 6 close
    _(F(clock, fill=LIGHT), F(pencil, 6, 14)),                           # 7 manage recent
    _(F(star, 7, 8, 7), F(badge_plus)),                                  # 8 add favourite
    _(F(star, 8, 8, 7)),                                                 # 9 favourites
    _(F(cylinder, 1, 1, 8, 10), F(cylinder, 7, 4, 8, 11, GREEN)),        # 10 synchronised copy
    _(F(cylinder, 1, 2, 8, 12), F(arrow, "r", 7, 8, 8, ORANGE)),         # 11 export changes
    _(F(cylinder, 7, 2, 8, 12), F(arrow, "r", 0, 8, 8, GREEN)),          # 12 import changes
    _(F(cylinder, 6, 2, 9, 12), F(arrow, "r", 0, 8, 7, BLUE)),           # 13 database import
    _(F(cylinder, 1, 2, 9, 12), F(arrow, "r", 8, 8, 7, BLUE)),           # 14 database export
    _(F(letter_doc, "OP", ORANGE)),                                      # 15 OPML
    _(F(calendar, label="iC")),                                          # 16 iCalendar
    _(F(markdown_mark)),                                                 # 17 Markdown
    _(F(letter_doc, "OP", GREEN), F(arrow, "l", 15, 13, 6, GREEN)),      # 18 import OPML
    _(F(box)),                                                           # 19 archive
    _(F(cylinder), F(arrow, "d", 8, 0, 5, RED), F(arrow, "u", 8, 15, 5, RED)),  # 20 compact
    _(F(cylinder), F(text, "?!", 4, 5, BOLD7, WHITE)),                   # 21 scramble
    _(F(cylinder), F(check, 5, 8, GREEN, 0.8)),                          # 22 test
    _(F(cylinder), F(badge_plus, 9, 9, RED)),                            # 23 recover
    _(F(folder), F(clock, 7, 7, 8)),                                     # 24 backup folder
    _(F(doc), F(text, "i", 6, 5, BOLD9, BLUE)),                          # 25 properties
    _(F(printer)),                                                       # 26 print
    _(F(doc, 1, 1, 11, 14), F(gear, 11, 11)),                            # 27 page setups
    _(F(window, 1, 2, 10, 12), F(arrow, "r", 6, 8, 9, RED)),             # 28 exit
    _(F(letter_doc, "FM", TEAL), F(arrow, "r", 9, 13, 6, BLUE)),         # 29 export FreeMind
    _(F(letter_doc, "FM", TEAL), F(arrow, "l", 15, 13, 6, GREEN)),       # 30 import FreeMind
    _(F(clock)),                                                         # 31 recent files
]

SHEETS["edit"] = [
    _(lambda d: d.arc([3, 3, 14, 14], 180, 90, fill=BLUE, width=2), F(arrow, "l", 6, 5, 6, BLUE)),  # 0 undo
    _(F(scissors)),                                                      # 1 cut
    _(F(two_docs)),                                                      # 2 copy
    _(F(clipboard), F(doc, 7, 6, 8, 9)),                                 # 3 paste
    _(F(badge_x, 2, 2), lambda d: d.line([(2, 2), (13, 13)], fill=RED, width=3),
      lambda d: d.line([(2, 13), (13, 2)], fill=RED, width=3)),          # 4 delete
    _(F(folder), F(badge_minus, 9, 9)),                                  # 5 remove from folder
    _(F(magnifier)),                                                     # 6 find
    _(F(magnifier), F(text, "ab", 6, 8, BOLD7, RED)),                    # 7 find and replace
    _(F(magnifier), F(arrow, "r", 7, 13, 8, GREEN)),                     # 8 find next
    _(F(window), lambda d: d.line([(8, 3), (8, 13)], fill=INK), F(arrow, "r", 3, 9, 9, GREEN)),   # 9 left/right pane
    _(F(window), lambda d: d.line([(1, 8), (14, 8)], fill=INK), F(arrow, "d", 8, 3, 9, GREEN)),   # 10 top/bottom pane
    _(F(calendar, label="12"), F(clock, 9, 9, 7)),                       # 11 date stamp
    _(F(calendar, label="dd"), F(gear, 12, 12)),                         # 12 date stamp format
    _(lambda d: d.line([(12, 2), (12, 9), (4, 9)], fill=INK, width=2), F(arrow, "l", 6, 9, 5, INK)),  # 13 new line
    _(F(arrow, "r", 1, 8, 11, INK), lambda d: d.line([(14, 3), (14, 12)], fill=INK, width=2)),   # 14 tab
    _(F(grid, 1, 1, 3, 3, 4, 4), F(text, "\u03a9", 5, 4, BOLD7, BLUE)),  # 15 symbol
]

SHEETS["view"] = [
    _(F(calendar)),                                                      # 0 calendar
    _(lambda d: d.rectangle([2, 1, 13, 14], fill=BROWN, outline=INK),
      lambda d: d.rectangle([4, 3, 13, 12], fill=WHITE, outline=INK), F(phone, 5, 4)),  # 1 phone book
    _(F(doc, fill=(255, 250, 200, 255)), F(badge_plus)),                 # 2 new notepad
    _(F(doc, fill=(255, 250, 200, 255)), F(gear, 11, 11)),               # 3 manage notepads
    _(F(doc, 1, 1, 9, 11, fill=(255, 250, 200, 255)), F(doc, 6, 4, 9, 11, fill=(255, 250, 200, 255))),  # 4 copy notepad
    _(F(window), lambda d: d.rectangle([2, 4, 6, 12], fill=YELLOW, outline=INK)),  # 5 folder window
    _(F(folder), F(check, 5, 8, GREEN, 0.7)),                            # 6 choose folders
    _(F(bookmark)),                                                      # 7 file bookmarks
]

SHEETS["notepad"] = [
    _(F(window), lambda d: d.rectangle([2, 11, 7, 13], fill=ORANGE, outline=INK)),   # 0 tabs at the bottom
    _(F(window), lambda d: d.rectangle([2, 4, 7, 6], fill=ORANGE, outline=INK)),     # 1 tabs at the top
    _(F(window), lambda d: d.rectangle([2, 4, 4, 12], fill=ORANGE, outline=INK)),    # 2 tabs at the side
    _(F(window), F(calendar, 7, 6, 7, 7)),                               # 3 add calendar view
    _(F(window), F(phone, 6, 5)),                                        # 4 add phone book view
    _(F(doc, fill=(255, 250, 200, 255))),                                # 5 notepad
    _(F(bookmark, c=BLUE), F(text, "G", 5, 2, BOLD7, WHITE)),            # 6 global bookmarks
    _(F(bookmark), F(pencil, 6, 14)),                                    # 7 name bookmarks
]

SHEETS["item"] = [
    _(F(outline_rows, [0, 1, 0]), F(badge_plus)),                        # 0 add item
    _(F(outline_rows, [0, 1]), F(arrow, "r", 4, 12, 8, GREEN)),          # 1 add right
    _(F(outline_rows, [1, 0]), F(arrow, "l", 12, 12, 8, GREEN)),         # 2 add left
    _(F(outline_rows, [0]), lambda d: d.line([(8, 4), (8, 14)], fill=RED), F(outline_rows, [0, 0], 1, 8)),  # 3 split
    _(F(outline_rows, [0, 0]), F(arrow, "u", 8, 14, 6, GREEN)),          # 4 join
    _(lambda d: d.ellipse([1, 1, 14, 14], fill=BLUE, outline=INK), F(ctext, "i", BOLD11, WHITE)),  # 5 information
    _(F(outline_rows, [0, 1, 2, 3])),                                    # 6 show levels
    _(F(outline_rows, [0, 0, 0]), F(badge_minus, 10, 13)),               # 7 hide sub-items
    _(F(outline_rows, [0, 1]), F(badge_plus, 10, 10)),                   # 8 expand one level
    _(F(outline_rows, [0, 1, 2, 1, 2])),                                 # 9 all sub-items
    _(F(outline_rows, [0, 0, 0, 0])),                                    # 10 first level only
    _(F(outline_rows, [0, 0, 0], 1, 6), F(arrow, "u", 12, 13, 12, BLUE)),  # 11 move up
    _(F(outline_rows, [0, 0, 0], 1, 6), F(arrow, "d", 12, 2, 12, BLUE)),   # 12 move down
    _(F(outline_rows, [1, 1], 1, 9), F(arrow, "l", 12, 4, 10, BLUE)),     # 13 move left
    _(F(outline_rows, [0, 0], 1, 9), F(arrow, "r", 3, 4, 10, BLUE)),      # 14 move right
    _(lambda d: d.rectangle([2, 2, 13, 13], fill=WHITE, outline=INK), F(check, 3, 7)),  # 15 mark done
    _(F(lock)),                                                          # 16 lock
    _(F(flag)),                                                          # 17 mark
    _(F(flag, 1, 1), F(arrow, "r", 8, 12, 7, BLUE)),                     # 18 gather marked
    _(F(flag, 3, 1, GREY), F(badge_x)),                                  # 19 unmark all
    _(F(outline_rows, [0, 1, 1, 0], hi=({1, 2}, LBLUE)), F(text, "S", 10, 5, BOLD7, RED)),  # 20 sticky selection
    _(F(outline_rows, [0, 1, 1, 0], hi=({1, 2}, LBLUE))),                # 21 all children
    _(F(outline_rows, [1, 1, 1], 1, 3, hi=({0, 1, 2}, LBLUE))),          # 22 all siblings
    _(F(outline_rows, [0, 1, 0, 1], hi=({0, 2}, LBLUE)), F(badge_x, 11, 10, GREY)),  # 23 unfiltered
    _(F(outline_rows, [0, 1, 0, 1], hi=({0, 1, 2, 3}, LBLUE))),          # 24 all items
    _(F(outline_rows, [0, 1, 0, 1], hi=({0, 1}, LBLUE)), lambda d: d.ellipse([10, 11, 15, 15], fill=WHITE, outline=INK)),  # 25 visible
    _(F(outline_rows, [0, 1, 0, 1], hi=({1, 3}, LBLUE))),                # 26 same level
    _(F(outline_rows, [0, 1, 2], hi=({1, 2}, LBLUE)), F(arrow, "d", 2, 8, 7, GREEN)),  # 27 deeper levels
    _(F(outline_rows, [0, 1, 2], hi=({0, 1}, LBLUE)), F(arrow, "u", 13, 15, 7, GREEN)),  # 28 higher levels
    _(F(outline_rows, [0, 1, 0, 1], hi=({0, 2}, LBLUE)), F(arrow, "r", 9, 13, 6, RED)),  # 29 invert
    _(F(outline_rows, [1, 2], 1, 9), F(arrow, "u", 4, 8, 7, ORANGE)),    # 30 hoist
    _(F(outline_rows, [0, 1], 1, 3), F(arrow, "d", 12, 7, 8, ORANGE)),   # 31 unhoist all
    _(F(outline_rows, [1, 2], 1, 9), F(arrow, "u", 4, 8, 7, PURPLE)),  # 32 rehoist
    _(F(outline_rows, [1, 2], 1, 9), F(arrow, "u", 4, 8, 7, ORANGE), F(arrow, "u", 9, 8, 7, ORANGE)),  # 33 hoist one up
    _(lambda d: d.rectangle([1, 1, 14, 14], fill=LBLUE, outline=BLUE), F(outline_rows, [0, 1, 1])),  # 34 select
    _(F(outline_rows, [0, 0], 1, 6), F(arrow, "u", 12, 7, 6, BLUE), F(arrow, "d", 12, 9, 6, BLUE)),  # 35 move items
    _(F(doc, fill=(255, 250, 200, 255)), F(outline_rows, [0, 1], 3, 6)),  # 36 outline note
    _(F(outline_rows, [0, 1, 1]), F(arrow, "d", 13, 9, 6, GREEN)),       # 37 show sub-items
    _(F(person), F(badge_x)),                                            # 38 delete name
    _(F(person), F(badge_plus)),                                         # 39 new name
]

SHEETS["format"] = [
    _(F(ctext, "A", SERIF11, BLUE, -2), lambda d: d.rectangle([1, 13, 14, 15], fill=RED)),  # 0 character
    _(F(ctext, "A", SERIF14, INK)),                                      # 1 plain
    _(F(ctext, "B", BOLD14, INK)),                                       # 2 bold
    _(F(ctext, "I", ITAL14, INK)),                                       # 3 italic
    _(F(ctext, "U", BOLD14, INK, -1), lambda d: d.line([(3, 14), (12, 14)], fill=INK)),  # 4 underline
    _(F(ctext, "S", BOLD14, INK), lambda d: d.line([(1, 8), (14, 8)], fill=RED, width=2)),  # 5 strikethrough
    _(F(text, "x", 0, 2, BOLD11), F(text, "2", 9, 0, BOLD9, BLUE)),       # 6 superscript
    _(F(text, "x", 0, 0, BOLD11), F(text, "2", 9, 6, BOLD9, BLUE)),       # 7 subscript
    _(F(text, "A", 0, 1, SERIF11, INK), F(text, "a", 8, 4, ITAL11, RED)),  # 8 style
    _(F(ctext, "F", SERIF14, TEAL)),                                     # 9 font
    _(F(text, "A", 0, 3, BOLD9), F(text, "A", 7, 0, BOLD11)),            # 10 size
    _(lambda d: [d.rectangle(r, fill=c, outline=INK) for r, c in
                 (([1, 1, 7, 7], RED), ([8, 1, 14, 7], GREEN), ([1, 8, 7, 14], BLUE), ([8, 8, 14, 14], YELLOW))]),  # 11 colour
    _(lambda d: d.line([(3, 13), (10, 6)], fill=BROWN, width=3), lambda d: d.ellipse([8, 1, 14, 7], fill=PURPLE, outline=INK), F(badge_plus, 0, 0)),  # 12 new touch up
    _(lambda d: d.line([(3, 13), (10, 6)], fill=BROWN, width=3), lambda d: d.ellipse([8, 1, 14, 7], fill=PURPLE, outline=INK)),  # 13 manage touch ups
    _(F(outline_rows, [0, 1, 2]), F(text, "A", 10, 6, BOLD9, RED)),      # 14 outline style
    _(F(text, "1.", 0, 0, BOLD7, BLUE), F(text, "2.", 0, 8, BOLD7, BLUE), lambda d: [d.line([(8, y), (14, y)], fill=INK) for y in (4, 12)]),  # 15 show labels
    _(F(text, "1.", 0, 0, BOLD7, BLUE), F(arrow, "d", 3, 7, 8, ORANGE), lambda d: [d.line([(8, y), (14, y)], fill=INK) for y in (4, 12)]),  # 16 skip label
    _(F(text, "1.", 0, 4, BOLD7, BLUE), lambda d: d.arc([7, 3, 15, 11], 200, 160, fill=GREEN, width=2)),  # 17 restart sequence
    _(F(text, "1.", 0, 0, BOLD7, BLUE), F(text, "a.", 0, 8, BOLD7, BLUE), F(badge_plus)),  # 18 new label set
    _(F(text, "1.", 0, 0, BOLD7, BLUE), F(text, "a.", 0, 8, BOLD7, BLUE), F(gear, 12, 12)),  # 19 manage label sets
    _(lambda d: d.line([(2, 14), (9, 7)], fill=BROWN, width=3), lambda d: d.ellipse([7, 1, 14, 8], fill=ORANGE, outline=INK)),  # 20 touch ups
    _(F(text, "1", 0, 0, BOLD7, BLUE), F(text, "2", 0, 8, BOLD7, BLUE), F(outline_rows, [1, 1, 1, 1], 2, 2)),  # 21 outline labels
    _(lambda d: [d.line([(1, y), (13, y)], fill=INK) for y in (3, 7)], lambda d: d.line([(1, 11), (7, 11)], fill=INK),
      lambda d: d.line([(13, 7), (13, 12), (10, 12)], fill=BLUE), F(arrow, "l", 11, 12, 4, BLUE)),  # 22 word wrap
    _(lambda d: d.rectangle([1, 1, 14, 6], fill=LIGHT, outline=INK), lambda d: d.line([(3, 9), (12, 9)], fill=INK),
      lambda d: d.line([(12, 3), (12, 12), (9, 12)], fill=BLUE), F(arrow, "l", 10, 12, 4, BLUE)),  # 23 header word wrap
]

SHEETS["tools"] = [
    _(F(text, "A", 0, 0, BOLD7, BLUE), F(text, "Z", 0, 8, BOLD7, BLUE), F(arrow, "d", 11, 1, 14, INK)),  # 0 sort
    _(F(outline_rows, [0, 1, 1]), F(arrow, "u", 13, 15, 7, GREEN)),      # 1 ascending
    _(F(outline_rows, [0, 1, 1]), F(arrow, "d", 13, 8, 7, RED)),         # 2 descending
    _(lambda d: d.polygon([(1, 2), (14, 2), (9, 8), (9, 14), (6, 12), (6, 8)], fill=LBLUE, outline=INK), F(badge_plus)),  # 3 new filter
    _(lambda d: d.polygon([(1, 2), (14, 2), (9, 8), (9, 14), (6, 12), (6, 8)], fill=LBLUE, outline=INK)),  # 4 manage filters
    _(lambda d: d.polygon([(1, 2), (14, 2), (9, 8), (9, 14), (6, 12), (6, 8)], fill=LIGHT, outline=INK), F(badge_x)),  # 5 ignore filters
    _(F(doc), lambda d: [d.rectangle([6, y, 10, y + 1], outline=BLUE) for y in (5, 9)], F(badge_plus)),  # 6 new form
    _(F(doc), lambda d: [d.rectangle([6, y, 10, y + 1], outline=BLUE) for y in (5, 9)]),  # 7 manage forms
    _(F(ctext, "\u03a3", BOLD14, BLUE)),                                 # 8 sum
    _(lambda d: d.polygon([(7, 1), (11, 6), (9, 6), (9, 11), (5, 11), (5, 6), (3, 6)], fill=RED, outline=INK),
      lambda d: d.polygon([(5, 12), (7, 15), (9, 12)], fill=ORANGE)),    # 9 launch item
    _(F(window), F(arrow, "u", 8, 13, 9, RED)),                          # 10 launch tools
    _(F(window), F(gear, 10, 10)),                                       # 11 manage launch tools
    _(F(doc), F(arrow, "u", 11, 14, 9, RED)),                            # 12 launch current
    _(F(envelope)),                                                      # 13 e-mail
    _(F(bell), F(badge_plus, 10, 0)),                                    # 14 set alarm
    _(F(bell), F(check, 8, 11, GREEN, 0.6)),                             # 15 review alarms
    _(F(bell), F(gear, 12, 12)),                                         # 16 named alarms
    _(F(doc, fill=(255, 240, 180, 255)), F(check, 3, 8, RED, 0.8)),      # 17 ticklers
    _(F(calendar), F(arrow, "r", 3, 10, 11, BLUE)),                      # 18 move dates
    _(F(clock, 1, 1, 10), F(text, "$", 9, 5, BOLD9, GREEN)),             # 19 time and expense
    _(F(clock), lambda d: d.rectangle([10, 10, 15, 15], fill=RED, outline=INK)),  # 20 time logger
    _(F(phone, 1, 1), F(clock, 8, 8, 8)),                                # 21 phone / time log
    _(lambda d: d.rectangle([0, 4, 15, 11], fill=LIGHT, outline=INK),
      lambda d: [d.rectangle([x, 6, x + 2, 9], fill=c) for x, c in ((2, BLUE), (6, GREEN), (10, RED))]),  # 22 toolbar
    _(F(gear)),                                                          # 23 options
]

SHEETS["magic"] = [
    _(F(text, "f", 1, 1, ITAL11, BLUE), F(text, "x", 7, 4, BOLD9, INK)),  # 0 evaluate expression
    _(F(doc), F(text, "{}", 4, 4, BOLD7, PURPLE)),                       # 1 global rules
    _(F(window, title=INK), F(text, ">_", 3, 4, BOLD7, GREEN)),          # 2 script log
    _(F(grid, 1, 1, 3, 3, 4, 4, head=LBLUE), lambda d: d.rectangle([6, 6, 8, 8], fill=ORANGE)),  # 3 cross tab
    _(lambda d: d.rectangle([0, 4, 15, 12], fill=LIGHT, outline=INK), F(text, "Ctl", 1, 5, BOLD7, INK)),  # 4 keyboard
    _(lambda d: d.ellipse([1, 4, 8, 11], outline=ORANGE, width=2), lambda d: d.line([(8, 8), (15, 8)], fill=ORANGE, width=2),
      lambda d: d.line([(13, 8), (13, 12)], fill=ORANGE, width=2)),      # 5 logins (key)
    _(F(window), lambda d: [d.point((x, y), fill=LBLUE) for x in range(2, 14) for y in range(4, 13) if (x + y) % 2]),  # 6 transparency
    _(F(text, "abc", 0, 0, BOLD7, INK), lambda d: d.line([(1, 10), (4, 13), (14, 5)], fill=RED, width=2)),  # 7 spelling
]

SHEETS["column"] = [
    _(F(grid, 1, 2, 3, 3, 4, 4, head=LIGHT)),                            # 0 show columns
    _(F(column_icon, "F", YELLOW)),                                      # 1 existing folder
    _(F(column_icon, "T")),                                              # 2 text
    _(F(column_icon, "#")),                                              # 3 number
    _(F(column_icon, "\u2713", GREEN)),                                  # 4 check mark
    _(F(column_icon, "D", RED)),                                         # 5 date
    _(F(column_icon, "\u25be", PURPLE)),                                 # 6 pop-up list
    _(F(column_icon, "R", TEAL)),                                        # 7 relation
    _(F(grid, 1, 2, 1, 3, 5, 4, head=LIGHT), lambda d: [d.rectangle([x, y, x + 5, y + 1], fill=c) for x, y, c in ((7, 6, BLUE), (9, 10, GREEN))]),  # 8 Gantt
    _(F(grid, 1, 2, 3, 3, 4, 4, head=LIGHT), F(badge_x, 9, 9)),          # 9 remove column
    _(F(grid, 1, 2, 2, 3, 6, 4, head=LIGHT), F(arrow, "r", 2, 8, 5, BLUE), F(arrow, "l", 11, 8, 5, BLUE)),  # 10 merge / move
    _(F(grid, 1, 2, 3, 3, 4, 4, head=LIGHT), F(gear, 11, 11)),           # 11 column properties
    _(lambda d: [d.line([(1, y), (1 + w, y)], fill=INK, width=2) for y, w in ((2, 13), (6, 8), (10, 13), (14, 6))]),  # 12 left
    _(lambda d: [d.line([(14 - w, y), (14, y)], fill=INK, width=2) for y, w in ((2, 13), (6, 8), (10, 13), (14, 6))]),  # 13 right
    _(lambda d: [d.line([(8 - w // 2, y), (8 + w // 2, y)], fill=INK, width=2) for y, w in ((2, 12), (6, 8), (10, 12), (14, 6))]),  # 14 centre
    _(lambda d: d.line([(1, 3), (1, 12)], fill=INK), lambda d: d.line([(14, 3), (14, 12)], fill=INK),
      F(arrow, "l", 7, 8, 6, BLUE), F(arrow, "r", 8, 8, 6, BLUE)),       # 15 width
]

SHEETS["window"] = [
    _(F(window, 1, 1, 10, 9), F(window, 5, 6, 10, 9)),                   # 0 cascade
    _(F(window, 1, 1, 14, 7), F(window, 1, 8, 14, 7)),                   # 1 tile horizontally
    _(F(window, 1, 1, 7, 14), F(window, 8, 1, 7, 14)),                   # 2 tile vertically
    _(F(window)),                                                        # 3 document window
    _(F(window), F(badge_plus)),                                         # 4 new window
    _(F(window), lambda d: d.line([(4, 11), (11, 11)], fill=INK, width=2)),  # 5 minimise
    _(F(window), lambda d: d.rectangle([4, 5, 11, 11], outline=INK)),    # 6 maximise
    _(F(window), F(badge_x, 5, 5)),                                      # 7 close window
]

SHEETS["calendar"] = [
    _(F(calendar), F(badge_plus)),                                       # 0 add appointment
    _(F(calendar), lambda d: d.rectangle([3, 8, 12, 10], fill=BLUE)),    # 1 multi-day item
    _(F(calendar, head=ORANGE), F(check, 3, 9, RED, 0.7)),               # 2 tickler
    _(F(calendar, 1, 1, 10, 10), F(calendar, 6, 6, 10, 10, head=BLUE)),  # 3 related date
    _(F(calendar, 1, 1, 10, 10), F(calendar, 6, 6, 10, 10, head=BLUE), F(magnifier, 8, 8)),  # 4 show related
    _(F(bell)),                                                          # 5 alarm
    _(F(calendar), lambda d: d.arc([5, 6, 12, 13], 0, 300, fill=GREEN, width=2)),  # 6 recurring
    _(F(calendar), F(arrow, "r", 3, 10, 10, BLUE)),                      # 7 next
    _(F(calendar), F(arrow, "l", 12, 10, 10, BLUE)),                     # 8 previous
    _(F(calendar), F(text, "?", 6, 5, BOLD9, BLUE)),                     # 9 go to date
    _(F(calendar, 1, 2, 14, 13)),                                        # 10 no sidebar
    _(lambda d: [calendar(d, x, 4, 5, 8) for x in (0, 5, 10)]),          # 11 three months
    _(F(calendar, 1, 2, 10, 13), lambda d: d.rectangle([12, 2, 14, 14], fill=BLUE, outline=INK)),  # 12 day sidebar
    _(F(calendar, 1, 2, 10, 13), lambda d: [d.rectangle([12, y, 14, y + 1], fill=GREEN) for y in range(2, 15, 2)]),  # 13 week sidebar
    _(F(calendar, 1, 2, 10, 13), lambda d: d.rectangle([12, 2, 14, 14], fill=ORANGE, outline=INK),
      lambda d: d.line([(13, 3), (13, 13)], fill=WHITE)),                # 14 month sidebar
    _(F(calendar), F(sync_arrows)),                                      # 15 sync
]

SHEETS["phone"] = [
    _(F(person), F(badge_plus)),                                         # 0 new name
    _(F(person), F(badge_x)),                                            # 1 delete name
    _(F(person, 0), F(doc, 8, 6, 7, 9, fill=(255, 250, 200, 255))),      # 2 outline note
    _(F(person, 0, 1, GREEN), F(person, 7, 1)),                          # 3 all names
    _(F(doc), F(person, 5, 4, BLUE), F(badge_plus)),                     # 4 new form
    _(F(doc), F(gear, 11, 11)),                                          # 5 manage forms
    _(F(doc), F(badge_minus, 9, 12)),                                    # 6 hide form
    _(F(window), lambda d: d.rectangle([9, 4, 13, 12], fill=LBLUE, outline=INK)),  # 7 form on the right
    _(F(window), lambda d: d.line([(8, 3), (8, 13)], fill=INK), lambda d: d.rectangle([9, 4, 13, 12], fill=LBLUE)),  # 8 form beside
    _(F(phone)),                                                         # 9 dial
    _(F(person, 0), F(calendar, 8, 7, 8, 8)),                            # 10 calendar
    _(F(person, 0), F(gear, 11, 11)),                                    # 11 phone options
    _(F(person, 0), F(magnifier, 6, 4)),                                 # 12 search options
    _(F(envelope), F(text, "@", 5, 2, BOLD7, BLUE)),                     # 13 address printing
    _(F(envelope, 1, 1), F(envelope, 3, 5)),                             # 14 mail merge
    _(F(doc, fill=LBLUE), F(person, 4, 3)),                              # 15 change form
]

SHEETS["help"] = [
    _(F(question)),                                                      # 0 help
    _(lambda d: d.rectangle([2, 1, 13, 14], fill=BLUE, outline=INK), lambda d: d.rectangle([4, 3, 11, 12], fill=WHITE),
      lambda d: [d.line([(5, y), (10, y)], fill=GREY) for y in (5, 7, 9)]),  # 1 contents
    _(lambda d: d.rectangle([0, 4, 15, 12], fill=LIGHT, outline=INK), F(text, "K", 2, 4, BOLD7, INK), F(text, "?", 9, 4, BOLD7, BLUE)),  # 2 shortcuts
    _(F(folder), F(text, "log", 1, 6, BOLD7, INK)),                      # 3 logs folder
    _(lambda d: d.polygon([(8, 1), (15, 14), (1, 14)], fill=YELLOW, outline=INK), F(text, "!", 6, 4, BOLD9, INK)),  # 4 report issue
    _(lambda d: d.ellipse([1, 1, 14, 14], fill=GREEN, outline=INK), F(ctext, "i", BOLD11, WHITE)),  # 5 about
    _(F(question, TEAL), F(magnifier, 6, 6)),                            # 6 search
    _(F(folder), F(text, "?", 6, 4, BOLD9, BLUE)),                       # 7 folders help
]

RESOURCE = {"item": "items"}
CELLS = {"file": 32, "edit": 16, "view": 8, "item": 40, "format": 24, "tools": 24, "magic": 8,
         "column": 16, "window": 8, "calendar": 16, "phone": 16, "help": 8, "notepad": 8}


def main():
    for name, cells in SHEETS.items():
        assert len(cells) == CELLS[name], (name, len(cells))
        rows = (len(cells) + 7) // 8
        sheet = Image.new("RGB", (128, rows * 16), KEY[:3])
        for i, draw in enumerate(cells):
            cell = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
            d = ImageDraw.Draw(cell)
            d.fontmode = "1"  # no anti-aliasing: every pixel is either ink or key
            draw(d)
            bg = Image.new("RGBA", (16, 16), KEY)
            # Hard alpha so no half-transparent pixel blends into magenta.
            alpha = cell.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
            bg.paste(cell, (0, 0), alpha)
            sheet.paste(bg.convert("RGB"), ((i % 8) * 16, (i // 8) * 16))
        path = os.path.join(OUT, f"gfx_{RESOURCE.get(name, name)}.bmp")
        sheet.save(path, format="PNG")


if __name__ == "__main__":
    main()
