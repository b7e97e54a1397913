#!/usr/bin/python3
"""Draws the browse button's picture of the export dialogs into resources/img/:
filesave.png, 16 x 16, a blue diskette with a white label and a grey shutter on a
transparent background. Needs python3-pil.
Run: /usr/bin/python3 tools/fileicons/gen_filesave_icon.py
"""
import os
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "img", "filesave.png")

BODY = (40, 90, 170, 255)
EDGE = (20, 45, 100, 255)
LABEL = (250, 250, 250, 255)
LINE = (150, 170, 200, 255)
SHUTTER = (190, 195, 205, 255)

img = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
d = ImageDraw.Draw(img)
# The body, with its top right corner cut off.
d.polygon([(1, 1), (13, 1), (14, 2), (14, 14), (1, 14)], fill=BODY, outline=EDGE)
# The label with two written lines.
d.rectangle([3, 2, 12, 7], fill=LABEL)
d.line([(4, 4), (11, 4)], fill=LINE)
d.line([(4, 6), (9, 6)], fill=LINE)
# The metal shutter with its window.
d.rectangle([4, 10, 11, 14], fill=SHUTTER)
d.rectangle([8, 11, 9, 13], fill=BODY)
img.save(OUT)
