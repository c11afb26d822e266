"""Checks the real program on its default start page, with a name server of the check's own
(with-own-resolver) that does not know the page's host at first. The pane says the host was not
found, with no engine's module mapped into the program and no engine process started. Try
Again, while the name server hangs, says on the screen and to a screen reader that it is
trying, and then that the host was not found; the button keeps the focus. Once the name
resolves, Try Again starts the engine, which fetches the page and shows it in the pane.
    lookup-check.py PROGRAM_NAME"""

import http.server
import os
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

from atspi_window import (TITLE, application, engine_processes, fail, first, is_focused,
                          wait_for, window_id, xdotool)
from pane_text import read_pane
from screen_shot import Screen

HOST = "www.sorvan.example"
NOT_FOUND = f"The start page cannot be shown: {HOST} was not found."
LOADING = f"Loading the start page from {HOST}\u2026"
# Where the name resolves to: an address of the loopback range that nothing else serves.
PAGE_ADDRESS = "127.0.0.78"
PAGE_COLOUR = (0x12, 0x9a, 0x5c)
PAGE = (b"<html><body style='background: #129a5c'>the start page</body></html>")
FOLDER = os.environ["RESOLVER_DIR"]


def questions():
    try:
        with open(os.path.join(FOLDER, "questions")) as lines:
            return sum(1 for line in lines if line.split() == [HOST, "A"])
    except FileNotFoundError:
        return 0


def resolver_says(file, text):
    with open(os.path.join(FOLDER, file), "w") as out:
        out.write(text)


def module_mapped(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return "subnetcalc-pane" in maps.read()


class Descriptions:
    """Each description that an object's change made heard, as a screen reader hears it while
    the object has the focus."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(
            self.record, "object:property-change:accessible-description")

    def record(self, event):
        try:
            self.heard.append((event.source.name, event.source.description))
        except (GLib.GError, ValueError):
            pass

    def of(self, name):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return [description for source, description in self.heard if source == name]


def serve_page():
    """The start page on port 80 of PAGE_ADDRESS; the paths asked for are listed."""
    asked = []

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            asked.append(self.path)
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(PAGE)))
            self.end_headers()
            self.wfile.write(PAGE)

        def log_message(self, *arguments):
            pass

    server = http.server.HTTPServer((PAGE_ADDRESS, 80), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return asked


def pane_reads(words, seconds):
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "pane.png")
        deadline = time.time() + seconds
        read = ""
        while time.time() < deadline:
            try:
                read = read_pane((0, 0, 0), 0, picture)[2]
            except (ValueError, IndexError, TypeError):
                read = ""
            if all(word in read for word in words):
                return read
        fail(f"the pane never read {words} within {seconds} s; last read: {read!r}")


def main():
    program_name = sys.argv[1]
    app = wait_for("application on the accessibility bus", lambda: application(program_name),
                   60)
    window = wait_for("window named " + TITLE, lambda: first(app, pyatspi.ROLE_FRAME, TITLE))
    button = wait_for("Try Again button", lambda: first(window, pyatspi.ROLE_PUSH_BUTTON,
                                                         "Try Again"), 30)
    wait_for("the notice that the host was not found",
             lambda: button.description == NOT_FOUND or None, 30)
    pid = app.get_process_id()
    time.sleep(1)
    if questions() < 1:
        fail(f"{HOST} was never looked up")
    if module_mapped(pid) or engine_processes(app):
        fail(f"the engine started for a host that was not found: {engine_processes(app)}")

    # A try while the name server hangs: it is seen and heard, and it ends as it began.
    resolver_says("silent", HOST + "\n")
    heard = Descriptions()
    asked = questions()
    x_window = window_id()
    xdotool("windowfocus", "--sync", x_window)
    xdotool("key", "Tab")
    wait_for("the focus on Try Again", lambda: is_focused(button) or None, 10)
    xdotool("key", "Return")
    read = pane_reads(["Loading the start page from", HOST], 4)
    wait_for("the try heard, then its outcome",
             lambda: heard.of("Try Again")[-2:] == [LOADING, NOT_FOUND] or None, 15)
    if questions() != asked + 1:
        fail(f"one press asked for {HOST} {questions() - asked} times")
    if not is_focused(button):
        fail("Try Again lost the focus")

    # The name resolves: the engine starts and shows the page.
    page_requests = serve_page()
    resolver_says("silent", "")
    resolver_says("answers", f"{HOST} {PAGE_ADDRESS}\n")
    xdotool("key", "Return")
    wait_for("the start page's request", lambda: page_requests or None, 30)
    wait_for("the page on the screen", lambda: Screen().has(PAGE_COLOUR) or None, 30)
    if not module_mapped(pid) or not engine_processes(app):
        fail("the page shows, but no engine runs")
    print(f"PASS: not found with no engine; the try read {read!r} and was heard; "
          f"then {page_requests[0]} was shown")


main()
