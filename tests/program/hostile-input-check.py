"""Types an address whose fourth part is markup naming a named pipe as a picture, and checks
that the error box shows the markup as text, that the program never opens the pipe, and that
it goes on calculating.
    hostile-input-check.py PROGRAM_NAME PIPE"""

import errno
import os
import sys
import time

import pyatspi

from atspi_window import (TITLE, application, box_text, check_calculation, enter_text,
                          error_boxes, fail, first, ok_button, result_table, wait_for,
                          window_id)


def pipe_has_reader(pipe):
    """A writer may open a pipe without blocking only while a reader holds it open."""
    try:
        os.close(os.open(pipe, os.O_WRONLY | os.O_NONBLOCK))
        return True
    except OSError as error:
        if error.errno != errno.ENXIO:
            raise
        return False


def main():
    program_name, pipe = sys.argv[1:3]
    app = wait_for("application on the accessibility bus", lambda: application(program_name),
                   60)
    window = wait_for("window named " + TITLE, lambda: first(app, pyatspi.ROLE_FRAME, TITLE))
    x_window = window_id()

    markup = f"<img src='{pipe}'><b>x</b><a href='mailto:a@b.example'>mail</a>"
    enter_text(x_window, window, "1.2.3." + markup)
    message = f"'{markup}' is not a valid integer value."
    deadline = time.time() + 10
    boxes = []
    while time.time() < deadline and not boxes:
        if pipe_has_reader(pipe):
            fail("the program opened the pipe named in the address")
        boxes = error_boxes(app)
        time.sleep(0.05)
    if [box_text(box) for box in boxes] != [message]:
        fail(f"error boxes read {[box_text(box) for box in boxes]}, not {message!r}")
    for _ in range(20):
        if pipe_has_reader(pipe):
            fail("the program opened the pipe named in the address")
        time.sleep(0.05)

    wait_for("OK button", lambda: ok_button(app), 10).queryAction().doAction(0)
    wait_for("error box to close", lambda: None if error_boxes(app) else True, 10)
    check_calculation(x_window, result_table(window))
    print("PASS: the markup was shown as text, and nothing it named was opened")


main()
