"""Watches who owns the X clipboard, as a clipboard manager does: XFixes tells of every new
owner, however briefly it holds it. Prints "watching" once it listens, then a line for each
change: "CLIPBOARD <owner window>". Runs until it is ended.
    clipboard-owner-watch.py"""

import sys

from Xlib import display
from Xlib.ext import xfixes


def main():
    screen = display.Display()
    if not screen.has_extension("XFIXES"):
        print("no XFIXES extension", file=sys.stderr)
        sys.exit(1)
    screen.xfixes_query_version()
    clipboard = screen.intern_atom("CLIPBOARD")
    root = screen.screen().root
    screen.xfixes_select_selection_input(root, clipboard, xfixes.XFixesSetSelectionOwnerNotifyMask)
    screen.sync()
    print("watching", flush=True)
    while True:
        event = screen.next_event()
        # By name: the display decodes the events with its own load of the extension's module.
        if type(event).__name__ == "SetSelectionOwnerNotify":
            owner = getattr(event.owner, "id", event.owner)
            print(f"CLIPBOARD {owner}", flush=True)


main()
