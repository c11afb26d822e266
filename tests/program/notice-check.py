"""Reads the pane off the screen until its notice can be read there: the whole sentence that says
why the start page cannot be shown, with the host's name, and the Try Again button. The window
is found on the screen as the box that is not the desktop's colour; the pane is the design's
rectangle in it, scaled by the window's width over the design's.
    notice-check.py DESKTOP_RGB TITLE_BAR_HEIGHT
DESKTOP_RGB is like 00ff00; TITLE_BAR_HEIGHT is the design height of the window's own title bar
(0 where the platform draws it)."""

import os
import subprocess
import sys
import tempfile
import time

from screen_shot import Screen

DESIGN_WIDTH = 815
# The pane in the design, below the window's own title bar: left, top, right and bottom edges.
PANE = (2, 378, 813, 481)
WANTED = ["The start page cannot be shown:", "www.sorvan.example", "was not found.", "Try Again"]


def read_pane(desktop, title_bar, picture):
    screen = Screen()
    window = screen.box_unlike(desktop, 200)
    scale = (window[2] - window[0] + 1) / DESIGN_WIDTH
    left, top = window[0], window[1] + title_bar * scale
    box = [round(edge * scale) for edge in PANE]
    crop = f"{box[2] - box[0]}x{box[3] - box[1]}+{left + box[0]}+{round(top) + box[1]}"
    subprocess.run(["import", "-silent", "-window", "root", "-crop", crop, "+repage",
                    "-resize", f"{round(300 / scale)}%", picture], check=True)
    text = subprocess.run(["tesseract", picture, "-", "--psm", "6"],
                          capture_output=True, text=True).stdout
    return window, scale, " ".join(text.split())


def main():
    desktop = tuple(bytes.fromhex(sys.argv[1]))
    title_bar = int(sys.argv[2])
    deadline = time.time() + 60
    read = ""
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "pane.png")
        while time.time() < deadline:
            try:
                window, scale, read = read_pane(desktop, title_bar, picture)
            except (ValueError, IndexError, TypeError):
                read = ""
            if all(words in read for words in WANTED):
                print(f"PASS: the pane of the window at {window}, scale {scale:.2f}, reads: {read}")
                return
            time.sleep(1)
    missing = [words for words in WANTED if words not in read]
    print(f"FAIL: the pane never read {missing}; last read: {read!r}")
    sys.exit(1)


main()
