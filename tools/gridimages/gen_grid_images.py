#!/usr/bin/python3
"""Draws the pictures of the outline grid into resources/img/.

  folder.bmp, folderminus.bmp         16 x 16 folder-section icons (open, collapsed)
  ball.bmp, ballplus.bmp, ballminus.bmp
                                      16 x 16 item bullets (leaf, collapsed, expanded parent)
  taskcancel.png, taskdone.png        16 x 16 header buttons (cancel, accept)
  columnmove.cur, treemove.cur, treefolderremove.cur
                                      32 x 32 pointer shapes, hot spot in the middle

The ".bmp" pictures are opaque with a magenta (255, 0, 255) background that the
program makes transparent; the ".png" and ".cur" pictures carry real alpha.
Every file holds PNG data under the name the program loads it by.
Needs python3-pil.  Run: /usr/bin/python3 tools/gridimages/gen_grid_images.py
"""
import os
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "img")

KEY = (255, 0, 255, 255)
CLEAR = (0, 0, 0, 0)
INK = (40, 44, 60, 255)
WHITE = (255, 255, 255, 255)
YELLOW = (245, 200, 50, 255)
DYELLOW = (200, 150, 30, 255)
BLUE = (40, 100, 200, 255)
LBLUE = (140, 180, 235, 255)
GREEN = (30, 150, 60, 255)
RED = (210, 40, 40, 255)


def sheet(size, bg):
    img = Image.new("RGBA", (size, size), bg)
    return img, ImageDraw.Draw(img)


def save(img, name):
    img.save(os.path.join(OUT, name), format="PNG")


def folder_icon(name, collapsed):
    img, d = sheet(16, KEY)
    d.rectangle([1, 3, 6, 5], fill=DYELLOW, outline=INK)
    d.rectangle([1, 5, 14, 13], fill=YELLOW, outline=INK)
    if collapsed:
        d.rectangle([5, 8, 10, 9], fill=INK)
    else:
        d.line([(3, 7), (12, 7)], fill=WHITE)
    save(img, name)


def ball(name, sign):
    img, d = sheet(16, KEY)
    d.ellipse([3, 3, 12, 12], fill=BLUE, outline=INK)
    d.ellipse([5, 5, 7, 7], fill=LBLUE)
    if sign in ("+", "-"):
        d.rectangle([5, 7, 10, 8], fill=WHITE)
    if sign == "+":
        d.rectangle([7, 5, 8, 10], fill=WHITE)
    save(img, name)


def task_button(name, done):
    img, d = sheet(16, CLEAR)
    if done:
        d.line([(2, 8), (6, 12), (13, 3)], fill=GREEN, width=3)
    else:
        d.line([(3, 3), (12, 12)], fill=RED, width=3)
        d.line([(3, 12), (12, 3)], fill=RED, width=3)
    save(img, name)


def pointer_base():
    img, d = sheet(32, CLEAR)
    # A small arrow whose tip sits at the middle, where the hot spot is.
    d.polygon([(16, 16), (16, 28), (19, 25), (22, 31), (24, 30), (21, 24), (26, 24)], fill=WHITE, outline=INK)
    return img, d


def column_move():
    img, d = pointer_base()
    d.rectangle([4, 4, 28, 11], fill=LBLUE, outline=INK)
    d.line([(16, 4), (16, 11)], fill=INK)
    d.polygon([(1, 7), (4, 4), (4, 11)], fill=INK)
    d.polygon([(31, 7), (28, 4), (28, 11)], fill=INK)
    save(img, "columnmove.cur")


def tree_move():
    img, d = pointer_base()
    d.rectangle([3, 3, 13, 6], fill=LBLUE, outline=INK)
    d.rectangle([6, 9, 13, 12], fill=LBLUE, outline=INK)
    d.line([(4, 6), (4, 10), (6, 10)], fill=INK)
    save(img, "treemove.cur")


def tree_folder_remove():
    img, d = pointer_base()
    d.rectangle([2, 4, 6, 6], fill=DYELLOW, outline=INK)
    d.rectangle([2, 6, 13, 13], fill=YELLOW, outline=INK)
    d.line([(9, 1), (14, 6)], fill=RED, width=2)
    d.line([(9, 6), (14, 1)], fill=RED, width=2)
    save(img, "treefolderremove.cur")


def main():
    os.makedirs(OUT, exist_ok=True)
    folder_icon("folder.bmp", False)
    folder_icon("folderminus.bmp", True)
    ball("ball.bmp", "")
    ball("ballplus.bmp", "+")
    ball("ballminus.bmp", "-")
    task_button("taskcancel.png", False)
    task_button("taskdone.png", True)
    column_move()
    tree_move()
    tree_folder_remove()


if __name__ == "__main__":
    main()
