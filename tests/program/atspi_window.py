"""Reading the running calculator over AT-SPI, as a screen reader does, and driving it with
xdotool: what the checks of the real program share."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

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
    """The node and everything under it. Objects can vanish while they are read (the browser
    pane comes and goes in the tree as it starts); those are passed over."""
    if node is None or depth > 12:
        return
    yield node
    try:
        children = list(node)
    except (GLib.GError, ValueError):
        return
    for child in children:
        yield from descendants(child, depth + 1)


def role_and_name(node):
    """The node's role, as pyatspi's ROLE_ constants: their names changed between AT-SPI
    versions ("push button" became "button"), the roles did not."""
    try:
        return node.getRole(), node.name
    except (GLib.GError, ValueError):
        return None, None


def first(root, role, name=None):
    for node in descendants(root):
        node_role, node_name = role_and_name(node)
        if node_role == role and (name is None or node_name == name):
            return node
    return None


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def result_table(window):
    tree = (first(window, pyatspi.ROLE_TREE) or first(window, pyatspi.ROLE_TREE_TABLE)
            or first(window, pyatspi.ROLE_TABLE))
    if tree is None:
        fail("no result list")
    return tree.queryTable()


def error_boxes(app):
    return [node for node in descendants(app) if role_and_name(node)[0] in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)]


def ok_button(app):
    """The OK button of the error box, read afresh: the box's objects may be replaced while it
    is being built."""
    for box in error_boxes(app):
        button = first(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
        if button is not None:
            return button
    return None


def box_text(box):
    label = first(box, pyatspi.ROLE_LABEL)
    return label.name if label else None


class SpokenNotes:
    """Records the notes a screen reader would read out: a notification object that becomes
    showing (what Qt before 6.8 sends), or an announcement (Qt 6.8 on); each with the name of the
    window it belongs to, which a screen reader finds by walking up from the object, the
    children the object claims but cannot give, which a screen reader walking down would
    stumble on, and whether the object says it is read-only (None for an announcement, which
    has no object of its own)."""

    KINDS = ("object:state-changed:showing", "object:announcement")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.record, *self.KINDS)

    def record(self, event):
        try:
            if event.type == "object:announcement":
                text, read_only = str(event.any_data), None
            elif event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                text = event.source.name
                read_only = event.source.getState().contains(pyatspi.STATE_READ_ONLY)
            else:
                return
            self.heard.append((text, window_name(event.source), missing_children(event.source),
                               read_only))
        except (GLib.GError, ValueError):
            pass

    def notes(self):
        """What has been heard so far; events are delivered while the main loop is pumped."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return [text for text, *_ in self.heard]

    def source_of(self, note):
        """Where the note was heard from: the name of its window, or None where it has none, how
        many children its object claims but cannot give, and whether it says it is read-only."""
        self.notes()
        return next((tuple(heard) for text, *heard in self.heard if text == note),
                    (None, None, None))

    def clear(self):
        self.notes()
        self.heard.clear()


def missing_children(node):
    return sum(1 for index in range(node.childCount) if node.getChildAtIndex(index) is None)


def window_name(node):
    """The name of the frame that holds the node, the node itself included."""
    for _ in range(12):
        if node is None:
            return None
        if node.getRole() == pyatspi.ROLE_FRAME:
            return node.name
        node = node.parent
    return None


def is_focused(node):
    try:
        return node.getState().contains(pyatspi.STATE_FOCUSED)
    except (GLib.GError, ValueError):
        return False


def engine_processes(app):
    """The processes the program started: its browser engine's, once its pane has started."""
    return subprocess.run(["pgrep", "-P", str(app.get_process_id())], capture_output=True,
                          text=True).stdout.split()


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout.split()


def window_id():
    return wait_for("X window", lambda: (xdotool("search", "--name", f"^{TITLE}$") or [None])[0])


def calculate(window, address):
    # With no window manager, nothing gives the window the keyboard back after a message box
    # has had it; a click does, where a window manager runs.
    xdotool("windowfocus", window)
    xdotool("mousemove", "--window", window, "500", "48", "click", "1")
    xdotool("key", "--window", window, "ctrl+a", "BackSpace")
    xdotool("type", "--window", window, "--delay", "30", address)
    xdotool("key", "--window", window, "Return")


def enter_text(window, app_window, text):
    """Puts any text into the address box as a paste would, and presses Enter. xdotool types
    characters missing from the keyboard map by remapping a key for a moment, which a busy
    program may read after the map has changed back; the text is set over AT-SPI instead."""
    address_box = first(app_window, pyatspi.ROLE_TEXT)
    if address_box is None:
        fail("no address box")
    address_box.queryEditableText().setTextContents(text)
    xdotool("windowfocus", window)
    xdotool("mousemove", "--window", window, "500", "48", "click", "1")
    xdotool("key", "--window", window, "Return")


def check_calculation(window, table):
    """Types 192.168.1.10 and Enter, and reads the first and last rows. Input that comes while a
    closing message box still holds the window is lost, as it would be for a person, who would
    simply try again; so does this, twice."""
    for attempt in range(3):
        calculate(window, "192.168.1.10")
        deadline = time.time() + 5
        while time.time() < deadline and table.nRows != 9:
            time.sleep(0.1)
        if table.nRows == 9:
            break
    else:
        fail("no nine rows after three tries")
    rows = [[table.getAccessibleAt(r, c).name for c in range(5)] for r in (0, 8)]
    if rows != [FIRST_ROW, LAST_ROW]:
        fail(f"first and last rows read {rows}")
