#!/usr/bin/python3
"""Draws the icons of the print dialog and of the print preview's toolbar into
resources/img/, 16 x 16 with a transparent background: docprint.png,
docpdf.png, docprintpreview.png, Zoom-In.png, Zoom-Out.png, mm-First.png,
mm-Previous.png, mm-Play.png, mm-Last.png, Landscape.png, Portrait.png,
"View One Page.png", "View Two Pages.png", "View Four Pages.png",
"View-Page Width.png" and "View-Fit To Window.png".
Each is drawn at four times its size and scaled down, for smooth edges.
Needs python3-pil.  Run: /usr/bin/python3 tools/printicons/gen_print_icons.py
"""
import os
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "img")

S = 4  # drawing scale
INK = (60, 60, 70, 255)
PAPER = (255, 255, 255, 255)
BLUE = (40, 100, 200, 255)
RED = (200, 40, 40, 255)
GREY = (150, 150, 160, 255)
GLASS = (200, 225, 250, 255)


def canvas():
    img = Image.new("RGBA", (16 * S, 16 * S), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def box(x0, y0, x1, y1):
    return [x0 * S, y0 * S, x1 * S - 1, y1 * S - 1]


def page(d, x0, y0, x1, y1, lines=True):
    d.rectangle(box(x0, y0, x1, y1), fill=PAPER, outline=INK, width=S)
    if lines:
        for y in range(y0 + 3, y1 - 1, 2):
            d.line([(x0 + 2) * S, y * S, (x1 - 2) * S, y * S], fill=GREY, width=S // 2)


def magnifier(d, cx, cy, r, sign=None):
    d.line([(cx + r - 1) * S, (cy + r - 1) * S, (cx + r + 3) * S, (cy + r + 3) * S], fill=INK, width=2 * S)
    d.ellipse([(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S], fill=GLASS, outline=INK, width=S)
    if sign:
        d.line([(cx - r + 2) * S, cy * S, (cx + r - 2) * S, cy * S], fill=INK, width=S)
        if sign == "+":
            d.line([cx * S, (cy - r + 2) * S, cx * S, (cy + r - 2) * S], fill=INK, width=S)


def printer(d):
    page(d, 4, 1, 12, 7, lines=False)
    d.rounded_rectangle(box(1, 6, 15, 12), radius=S, fill=GREY, outline=INK, width=S)
    page(d, 4, 10, 12, 15, lines=False)
    d.rectangle(box(12, 7, 14, 8), fill=BLUE)


def triangle(d, x0, x1, left):
    if left:
        d.polygon([(x1 * S, 3 * S), (x1 * S, 13 * S), (x0 * S, 8 * S)], fill=BLUE)
    else:
        d.polygon([(x0 * S, 3 * S), (x0 * S, 13 * S), (x1 * S, 8 * S)], fill=BLUE)


def bar(d, x):
    d.rectangle(box(x, 3, x + 2, 13), fill=BLUE)


def draw(name):
    img, d = canvas()
    if name == "docprint.png":
        printer(d)
    elif name == "docpdf.png":
        page(d, 2, 1, 14, 15)
        d.rectangle(box(1, 9, 15, 14), fill=RED)
        for x0, x1 in ((3, 5), (7, 9), (11, 13)):
            d.rectangle(box(x0, 10, x1, 13), outline=PAPER, width=S // 2)
    elif name == "docprintpreview.png":
        page(d, 1, 1, 11, 15)
        magnifier(d, 9, 8, 4)
    elif name in ("Zoom-In.png", "Zoom-Out.png"):
        magnifier(d, 7, 7, 5, "+" if name == "Zoom-In.png" else "-")
    elif name == "mm-First.png":
        bar(d, 2)
        triangle(d, 5, 13, True)
    elif name == "mm-Previous.png":
        triangle(d, 4, 12, True)
    elif name == "mm-Play.png":
        triangle(d, 4, 12, False)
    elif name == "mm-Last.png":
        triangle(d, 3, 11, False)
        bar(d, 12)
    elif name == "Landscape.png":
        page(d, 1, 4, 15, 13)
    elif name == "Portrait.png":
        page(d, 4, 1, 13, 15)
    elif name == "View One Page.png":
        page(d, 4, 1, 12, 15)
    elif name == "View Two Pages.png":
        page(d, 1, 2, 8, 14)
        page(d, 8, 2, 15, 14)
    elif name == "View Four Pages.png":
        for x, y in ((1, 1), (9, 1), (1, 9), (9, 9)):
            page(d, x, y, x + 6, y + 6, lines=False)
    elif name == "View-Page Width.png":
        page(d, 3, 1, 13, 15)
        d.line([1 * S, 8 * S, 15 * S, 8 * S], fill=BLUE, width=S)
        d.polygon([(0, 8 * S), (3 * S, 5 * S), (3 * S, 11 * S)], fill=BLUE)
        d.polygon([(16 * S, 8 * S), (13 * S, 5 * S), (13 * S, 11 * S)], fill=BLUE)
    elif name == "View-Fit To Window.png":
        d.rectangle(box(1, 1, 15, 15), outline=BLUE, width=S)
        page(d, 4, 3, 12, 13)
    return img.resize((16, 16), Image.LANCZOS)


NAMES = ["docprint.png", "docpdf.png", "docprintpreview.png", "Zoom-In.png", "Zoom-Out.png", "mm-First.png",
         "mm-Previous.png", "mm-Play.png", "mm-Last.png", "Landscape.png", "Portrait.png", "View One Page.png",
         "View Two Pages.png", "View Four Pages.png", "View-Page Width.png", "View-Fit To Window.png"]

for n in NAMES:
    draw(n).save(os.path.join(OUT, n))
