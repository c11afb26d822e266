"""Reads the text of the window's browser pane off the screen. The window is found on the
screen as the box that is not the desktop's colour; the pane is the design's rectangle in it,
scaled by the window's width over the design's."""

import subprocess

from screen_shot import Screen

DESIGN_WIDTH = 815
# The pane in the design, below the window's own title bar: left, top, right and bottom edges.
PANE = (2, 378, 813, 481)


def read_pane(desktop, title_bar, picture):
    """The window's box on the screen, its scale, and the words read in its pane, one space
    apart. DESKTOP is the desktop's (r, g, b); TITLE_BAR the design height of the window's own
    title bar (0 where the platform draws it); PICTURE a file to crop into."""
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
