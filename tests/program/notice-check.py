"""Reads the pane off the screen until its notice can be read there: the whole sentence that says
why the start page cannot be shown, with the host's name, and the Try Again button.
    notice-check.py DESKTOP_RGB TITLE_BAR_HEIGHT
DESKTOP_RGB is like 00ff00; TITLE_BAR_HEIGHT is the design height of the window's own title bar
(0 where the platform draws it)."""

import os
import sys
import tempfile
import time

from pane_text import read_pane

WANTED = ["The start page cannot be shown:", "www.sorvan.example", "was not found.", "Try Again"]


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
