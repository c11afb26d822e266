"""Reads the running calculator the way a screen reader does, over AT-SPI: the window, the
address box's name, the button, the list's column headers and cells, and an error box. Drives
the window with xdotool. Exits non-zero with a message on the first thing that is missing."""

import sys

from atspi_window import (TITLE, application, box_text, calculate, check_calculation,
                          error_boxes, fail, first, result_table, wait_for, window_id)

CAPTIONS = ["IP Qty.", "Start IP", "End IP", "Subnet Mask", "Brocase IP"]


def main():
    program_name = sys.argv[1]
    app = wait_for("application on the accessibility bus", lambda: application(program_name))
    window = wait_for("window named " + TITLE, lambda: first(app, "frame", TITLE))

    box = first(window, "text")
    if box is None or box.name != "IP Address:":
        fail(f"address box reads {box.name if box else None!r}, not 'IP Address:'")
    if first(window, "push button", "Start") is None:
        fail("no push button named Start")
    table = result_table(window)
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    if headers != CAPTIONS:
        fail(f"column headers read {headers}")

    x_window = window_id()
    check_calculation(x_window, table)

    calculate(x_window, "10.0.0.abc")
    message = "'abc' is not a valid integer value."
    wait_for("error box reading " + message,
             lambda: next((b for b in error_boxes(app) if box_text(b) == message), None), 10)
    print("PASS: window, address box, button, list and error box are read over AT-SPI")


main()
