"""Reads the running calculator the way a screen reader does, over AT-SPI: the window, the
address box's name, the button, the banner's and the list's names, the list's column headers and
cells, the note read out after a calculation, and an error box. The window is read as it is once
its browser pane has started, with no error box up. Drives the window with xdotool.
Exits non-zero with a message on the first thing that is missing."""

import sys
import time

import pyatspi

from atspi_window import (TITLE, SpokenNotes, application, box_text, calculate,
                          check_calculation, engine_processes, error_boxes, fail, first,
                          is_focused, result_table, wait_for, window_id)

CAPTIONS = ["IP Qty.", "Start IP", "End IP", "Subnet Mask", "Brocase IP"]
NOTE = "9 subnets for 192.168.1.10"


def main():
    program_name = sys.argv[1]
    app = wait_for("application on the accessibility bus", lambda: application(program_name),
                   60)
    window = wait_for("window named " + TITLE, lambda: first(app, pyatspi.ROLE_FRAME, TITLE))
    wait_for("browser engine's processes", lambda: engine_processes(app) or None)
    time.sleep(1)
    if error_boxes(app):
        fail(f"an error box is up: {[box_text(b) for b in error_boxes(app)]}")

    box = first(window, pyatspi.ROLE_TEXT)
    if box is None or box.name != "IP Address:":
        fail(f"address box reads {box.name if box else None!r}, not 'IP Address:'")
    if first(window, pyatspi.ROLE_PUSH_BUTTON, "Start") is None:
        fail("no push button named Start")
    banner = first(window, pyatspi.ROLE_IMAGE)
    if banner is None or banner.name != "Sorvan IP Subnet Calculator":
        fail(f"banner reads {banner.name if banner else None!r}")
    tree = first(window, pyatspi.ROLE_TREE)
    if tree is None or tree.name != "Subnets":
        fail(f"result list reads {tree.name if tree else None!r}, not 'Subnets'")
    table = result_table(window)
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    if headers != CAPTIONS:
        fail(f"column headers read {headers}")

    x_window = window_id()
    notes = SpokenNotes()
    check_calculation(x_window, table)
    wait_for(f"note '{NOTE}'", lambda: NOTE in notes.notes() or None, 10)
    window_of_note, missing_children, read_only = notes.source_of(NOTE)
    if window_of_note != TITLE:
        fail(f"the note was heard from {window_of_note!r}, not from the window")
    if missing_children:
        fail(f"the note's object claims {missing_children} children it cannot give")
    if read_only is False:
        fail("the note's object does not say it is read-only, as a field to type in would")
    if not is_focused(box):
        fail("the focus left the address box after Enter")
    focused_cells = [(r, c) for r in range(table.nRows) for c in range(table.nColumns)
                     if is_focused(table.getAccessibleAt(r, c))]
    if focused_cells:
        fail(f"cells report the focus after Enter: {focused_cells}")

    # Nothing to calculate, nothing to say; the note above shows that notes are heard.
    notes.clear()
    calculate(x_window, "192.168.1.")
    time.sleep(1.5)
    if notes.notes():
        fail(f"a note without a calculation: {notes.notes()}")

    calculate(x_window, "10.0.0.abc")
    message = "'abc' is not a valid integer value."
    wait_for("error box reading " + message,
             lambda: next((b for b in error_boxes(app) if box_text(b) == message), None), 10)
    print("PASS: window, address box, button, list and error box are read over AT-SPI")


main()
