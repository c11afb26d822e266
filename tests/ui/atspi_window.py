"""Reading the running calculator over AT-SPI, as a screen reader does, and driving it with
xdotool: what the checks of the real program share."""

import subprocess
import sys
import time

import pyatspi

TITLE = "Sorvan IP Subnet Calc"
FIRST_ROW = ["1", "192.168.1.10", "192.168.1.10", "255.255.255.255", "192.168.1.10"]
LAST_ROW = ["256", "192.168.1.0", "192.168.1.255", "255.255.255.0", "192.168.1.255"]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, find, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {seconds} s")


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for child in node:
        yield from descendants(child, depth + 1)


def first(root, role, name=None):
    for node in descendants(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def result_table(window):
    tree = first(window, "tree") or first(window, "tree table") or first(window, "table")
    if tree is None:
        fail("no result list")
    return tree.queryTable()


def error_boxes(app):
    return [node for node in descendants(app) if node.getRoleName() in ("alert", "dialog")]


def box_text(box):
    label = first(box, "label")
    return label.name if label else None


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout.split()


def window_id():
    return wait_for("X window", lambda: (xdotool("search", "--name", f"^{TITLE}$") or [None])[0])


def calculate(window, address):
    xdotool("mousemove", "--window", window, "500", "48", "click", "1")
    xdotool("key", "--window", window, "ctrl+a", "BackSpace")
    xdotool("type", "--window", window, "--delay", "10", address)
    xdotool("key", "--window", window, "Return")


def check_calculation(window, table):
    calculate(window, "192.168.1.10")
    wait_for("nine rows", lambda: table.nRows == 9 or None, 10)
    rows = [[table.getAccessibleAt(r, c).name for c in range(5)] for r in (0, 8)]
    if rows != [FIRST_ROW, LAST_ROW]:
        fail(f"first and last rows read {rows}")
