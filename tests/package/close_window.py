#!/usr/bin/python3
"""Waits for a top-level window with the given caption on $DISPLAY and asks it
to close, the way a window manager's close button does (WM_DELETE_WINDOW).

Usage: close_window.py CAPTION [SECONDS]
Exits 0 once the request is sent, 1 if no such window showed up in time."""

import sys
import time

from Xlib import X, display, protocol


def name_of(screen, node):
    """The window's caption: its UTF-8 _NET_WM_NAME, else its WM_NAME."""
    utf8 = node.get_full_property(screen.intern_atom("_NET_WM_NAME"),
                                  screen.intern_atom("UTF8_STRING"))
    if utf8 is not None:
        value = utf8.value
        return value.decode("utf-8") if isinstance(value, bytes) else value
    return node.get_wm_name()


def find(screen, node, caption):
    if name_of(screen, node) == caption:
        return node
    for child in node.query_tree().children:
        found = find(screen, child, caption)
        if found is not None:
            return found
    return None


def main():
    caption = sys.argv[1]
    deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 20)
    screen = display.Display()
    root = screen.screen().root
    window = None
    while window is None and time.monotonic() < deadline:
        window = find(screen, root, caption)
        if window is None:
            time.sleep(0.2)
    if window is None:
        print(f"no window named {caption!r}", file=sys.stderr)
        return 1
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    screen.flush()
    print(f"asked window 0x{window.id:x} ({caption!r}) to close")
    return 0


if __name__ == "__main__":
    sys.exit(main())
