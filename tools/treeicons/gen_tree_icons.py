#!/usr/bin/python3
"""Draws the folder window's images and cursors into resources/icons/.

Images: folder.bmp, folderopen.bmp, folderhoist.bmp, plus.bmp, minus.bmp, each
16 x 16. Cursors: treemove.cur, treedit.cur, treefolderadd.cur and
treefolderremove.cur, each 32 x 32 with the pointing tip at the horizontal
centre, 2 pixels from the top, where the program puts the hot spot.

Everything is drawn without anti-aliasing on an opaque magenta (255, 0, 255)
background, which the program turns transparent. Like the command icon sheets the
files hold PNG data under the names the program uses.
Needs python3-pil.  Run: /usr/bin/python3 tools/treeicons/gen_tree_icons.py
"""
import os
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "icons")

KEY = (255, 0, 255, 255)
INK = (40, 44, 60, 255)
WHITE = (255, 255, 255, 255)
GREY = (128, 128, 128, 255)
YELLOW = (245, 200, 50, 255)
DARKYELLOW = (205, 150, 30, 255)
LIGHTYELLOW = (255, 236, 150, 255)
BLUE = (40, 100, 200, 255)
GREEN = (30, 142, 62, 255)
RED = (200, 40, 40, 255)
PENCIL = (240, 170, 40, 255)


def canvas(size):
    img = Image.new("RGBA", (size, size), KEY)
    return img, ImageDraw.Draw(img)


def save(img, name):
    img.convert("RGB").save(os.path.join(OUT, name), format="PNG")


# ---- 16 x 16 images ----------------------------------------------------------
def closed_folder(d, ox=0, oy=0):
    # Tab, then the body; a light top edge gives it some depth.
    d.polygon([(ox + 1, oy + 3), (ox + 6, oy + 3), (ox + 7, oy + 4), (ox + 7, oy + 5), (ox + 1, oy + 5)],
              fill=DARKYELLOW, outline=INK)
    d.rectangle([ox + 1, oy + 5, ox + 14, oy + 13], fill=YELLOW, outline=INK)
    d.line([(ox + 2, oy + 6), (ox + 13, oy + 6)], fill=LIGHTYELLOW)


def open_folder(d, ox=0, oy=0):
    # The back of the folder with its tab, a white sheet inside, and the front flap
    # tilted open over it.
    d.polygon([(ox + 1, oy + 2), (ox + 6, oy + 2), (ox + 7, oy + 3), (ox + 13, oy + 3), (ox + 13, oy + 13),
               (ox + 1, oy + 13)], fill=DARKYELLOW, outline=INK)
    d.rectangle([ox + 3, oy + 4, ox + 11, oy + 9], fill=WHITE, outline=INK)
    d.polygon([(ox + 1, oy + 13), (ox + 4, oy + 7), (ox + 15, oy + 7), (ox + 12, oy + 13)],
              fill=YELLOW, outline=INK)
    d.line([(ox + 5, oy + 8), (ox + 13, oy + 8)], fill=LIGHTYELLOW)


def folder_images():
    img, d = canvas(16)
    closed_folder(d)
    save(img, "folder.bmp")

    img, d = canvas(16)
    open_folder(d)
    save(img, "folderopen.bmp")

    # A hoisted view: the closed folder lifted by a blue arrow at its right.
    img, d = canvas(16)
    closed_folder(d, -1, 2)
    d.polygon([(12, 0), (15, 4), (13, 4), (13, 9), (11, 9), (11, 4), (9, 4)], fill=BLUE, outline=INK)
    save(img, "folderhoist.bmp")

    for name, vertical in (("plus.bmp", True), ("minus.bmp", False)):
        img, d = canvas(16)
        d.rectangle([3, 3, 11, 11], fill=WHITE, outline=GREY)
        d.line([(5, 7), (9, 7)], fill=INK)
        if vertical:
            d.line([(7, 5), (7, 9)], fill=INK)
        save(img, name)


# ---- 32 x 32 cursors -----------------------------------------------------------
TIP = (16, 2)


def arrow(d):
    # A classic pointer whose tip is the hot spot: black outline, white body.
    x, y = TIP
    pts = [(x, y), (x, y + 16), (x + 4, y + 12), (x + 7, y + 18), (x + 9, y + 17), (x + 6, y + 11),
           (x + 11, y + 11)]
    d.polygon(pts, fill=WHITE, outline=INK)


def badge_folder(d, ox, oy):
    d.rectangle([ox, oy, ox + 4, oy + 1], fill=DARKYELLOW, outline=INK)
    d.rectangle([ox, oy + 2, ox + 11, oy + 9], fill=YELLOW, outline=INK)


def cursors():
    # Move: the pointer with a four-way arrow cross under its right side.
    img, d = canvas(32)
    arrow(d)
    cx, cy = 24, 25
    d.line([(cx - 6, cy), (cx + 6, cy)], fill=INK, width=1)
    d.line([(cx, cy - 6), (cx, cy + 6)], fill=INK, width=1)
    for tri in ([(cx - 7, cy), (cx - 4, cy - 3), (cx - 4, cy + 3)], [(cx + 7, cy), (cx + 4, cy - 3), (cx + 4, cy + 3)],
                [(cx, cy - 7), (cx - 3, cy - 4), (cx + 3, cy - 4)], [(cx, cy + 7), (cx - 3, cy + 4), (cx + 3, cy + 4)]):
        d.polygon(tri, fill=INK)
    save(img, "treemove.cur")

    # Edit: a pencil whose point is the hot spot, writing downwards.
    img, d = canvas(32)
    x, y = TIP
    d.polygon([(x, y), (x - 2, y + 5), (x + 2, y + 5)], fill=WHITE, outline=INK)
    d.point((x, y), fill=INK)
    d.point((x, y + 1), fill=INK)
    d.rectangle([x - 2, y + 6, x + 2, y + 20], fill=PENCIL, outline=INK)
    d.line([(x, y + 7), (x, y + 19)], fill=DARKYELLOW)
    d.rectangle([x - 2, y + 21, x + 2, y + 23], fill=GREY, outline=INK)
    d.rectangle([x - 2, y + 24, x + 2, y + 26], fill=RED, outline=INK)
    save(img, "treedit.cur")

    # Add as a column: the pointer carrying a folder with a green plus; remove from
    # the view: the same with a red cross.
    plus = [((25, 19), (30, 19)), ((25, 20), (30, 20)), ((27, 17), (27, 22)), ((28, 17), (28, 22))]
    cross = [((25, 17), (30, 22)), ((26, 17), (30, 21)), ((30, 17), (25, 22)), ((29, 17), (25, 21))]
    for name, colour, strokes in (("treefolderadd.cur", GREEN, plus), ("treefolderremove.cur", RED, cross)):
        img, d = canvas(32)
        arrow(d)
        badge_folder(d, 17, 20)
        d.rectangle([24, 16, 31, 23], fill=colour, outline=INK)
        for a, b in strokes:
            d.line([a, b], fill=WHITE)
        save(img, name)


if __name__ == "__main__":
    folder_images()
    cursors()
