"""Checks the running calculator after its browser pane has failed to start: one error box
says why, in exactly the words given; once it is answered no other box follows, the window goes on
calculating, and no browser engine process was started.
    pane-failure-check.py PROGRAM_NAME MESSAGE"""

import sys
import time

import pyatspi

from atspi_window import (TITLE, application, box_text, check_calculation, engine_processes,
                          error_boxes, fail, first, ok_button, result_table, wait_for, window_id)


def main():
    program_name, expected = sys.argv[1:3]
    app = wait_for("application on the accessibility bus", lambda: application(program_name),
                   60)
    window = wait_for("window named " + TITLE, lambda: first(app, pyatspi.ROLE_FRAME, TITLE))

    boxes = wait_for("error box", lambda: error_boxes(app) or None)
    text = box_text(boxes[0])
    if len(boxes) != 1 or text != expected:
        fail(f"error boxes read {[box_text(b) for b in boxes]}, expected {expected!r}")
    wait_for("OK button", lambda: ok_button(app), 10).queryAction().doAction(0)
    wait_for("error box to close", lambda: None if error_boxes(app) else True, 10)

    check_calculation(window_id(), result_table(window))
    time.sleep(1)
    if error_boxes(app):
        fail(f"another box appeared: {[box_text(b) for b in error_boxes(app)]}")
    children = engine_processes(app)
    if children:
        fail(f"the program started processes {children}")
    print(f"PASS: {text}")


main()
