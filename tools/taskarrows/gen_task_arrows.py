#!/usr/bin/python3
"""Draws the reorder buttons' arrows into resources/img/: taskup.png and
taskdown.png, 16 x 16, a filled blue triangle on a transparent background.
Needs python3-pil.  Run: /usr/bin/python3 tools/taskarrows/gen_task_arrows.py
"""
import os
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "img")

FILL = (40, 100, 200, 255)
EDGE = (20, 50, 120, 255)


def arrow(up):
    img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if up:
        pts = [(8, 3), (14, 11), (2, 11)]
    else:
        pts = [(2, 4), (14, 4), (8, 12)]
    d.polygon(pts, fill=FILL, outline=EDGE)
    return img


for name, up in (("taskup.png", True), ("taskdown.png", False)):
    arrow(up).save(os.path.join(OUT, name))
