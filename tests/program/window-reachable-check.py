"""Finds the running calculator's window over AT-SPI, as a screen reader does, on the session
bus this check is given.
    window-reachable-check.py PROGRAM_NAME"""

import sys

import pyatspi

from atspi_window import TITLE, application, first, wait_for


def main():
    app = wait_for("application on the accessibility bus", lambda: application(sys.argv[1]), 60)
    wait_for("window named " + TITLE, lambda: first(app, pyatspi.ROLE_FRAME, TITLE))
    print(f"PASS: {TITLE} is reachable over AT-SPI")


main()
