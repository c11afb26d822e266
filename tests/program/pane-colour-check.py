"""Reads the screen until the start page, of one colour, has shown and stays put, then checks
that it covers the browser pane's rectangle edge to edge and shows nowhere else. The pane's
rectangle is the design's, scaled, from the window's top-left corner, which is found on the
screen as the box that is not the desktop's colour.
    pane-colour-check.py DESKTOP_RGB SCALE TITLE_BAR_HEIGHT
DESKTOP_RGB is like 00ff00; TITLE_BAR_HEIGHT is the design height of the window's own title bar
(0 where the platform draws it)."""

import sys
import time

from screen_shot import Screen

PAGE = (0xff, 0x00, 0xff)
# The pane in the design, below the window's own title bar: left, top, right and bottom edges.
PANE = (2, 378, 813, 481)


def page_as_shown(seconds=60):
    deadline = time.time() + seconds
    last = None
    while time.time() < deadline:
        screen = Screen()
        found = screen.find(PAGE) if screen.has(PAGE) else []
        if found and found == last:
            return screen, found
        last = found
        time.sleep(0.5)
    print(f"FAIL: the page's colour was not seen to settle on the screen within {seconds} s")
    sys.exit(1)


def main():
    desktop = tuple(bytes.fromhex(sys.argv[1]))
    scale = float(sys.argv[2])
    title_bar = int(sys.argv[3])
    screen, found = page_as_shown()
    window = screen.box_unlike(desktop, 200)
    xs = [x for x, _ in found]
    ys = [y for _, y in found]
    shown = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)
    left, top = window[0], window[1]
    expected = (left + PANE[0] * scale, top + (title_bar + PANE[1]) * scale,
                left + PANE[2] * scale, top + (title_bar + PANE[3]) * scale)
    area = (shown[2] - shown[0]) * (shown[3] - shown[1])
    report = (f"the page shows at {shown} in {len(found)} pixels; the pane is at "
              f"{tuple(round(edge, 1) for edge in expected)} in the window at {window}")
    # At a fractional scale an edge falls between two pixels, and either may be the pane's.
    if any(abs(got - wanted) > (0 if scale.is_integer() else 1)
           for got, wanted in zip(shown, expected)):
        print("FAIL: the page does not cover the pane:", report)
        sys.exit(1)
    if len(found) != area:
        print("FAIL: the page's colour is not one rectangle:", report)
        sys.exit(1)
    print("PASS:", report)


main()
