"""Reads a program's windows from the accessibility bus, as a screen reader does.

Usage: atspi_read.py PID            the program's tree
       atspi_read.py PID SECONDS    the program's change notices for SECONDS
The tree: one line per object of the program with process id PID, tab-separated: depth, the
title of its window, role, name, text (line breaks as the two characters \\n; "-" where the
object has no text interface), and its top, left, width and height on screen.
The notices: one line each, tab-separated: the kind, the role and name of the object, and what
came with it (the inserted text, the new name).
Run with the system's Python, which has the pyatspi module (Debian: python3-pyatspi).
"""

import sys

import pyatspi
from gi.repository import GLib


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return "-"
    return text.getText(0, -1)


def extents_of(accessible):
    try:
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return -1, -1, -1, -1
    return extents.y, extents.x, extents.width, extents.height


def clean(field):
    return str(field).replace("\t", " ").replace("\n", "\\n")


def walk(accessible, depth, window, out):
    role = accessible.getRoleName()
    name = accessible.name or ""
    if depth == 1:
        window = name
    fields = [depth, window, role, name, text_of(accessible), *extents_of(accessible)]
    out.append("\t".join(clean(field) for field in fields))
    for child in accessible:
        try:
            walk(child, depth + 1, window, out)
        except Exception:  # a window that closed while it was read
            continue


def listen(pid, seconds):
    def heard(event):
        try:
            if event.source.get_process_id() != pid:
                return
            role, name = event.source.getRoleName(), event.source.name or ""
        except Exception:  # the object went away meanwhile
            return
        fields = [event.type, role, name, event.any_data]
        print("\t".join(clean(field) for field in fields), flush=True)

    kinds = ["object:text-changed", "object:property-change:accessible-name"]
    pyatspi.Registry.registerEventListener(heard, *kinds)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()


def main():
    pid = int(sys.argv[1])
    if len(sys.argv) > 2:
        listen(pid, float(sys.argv[2]))
        return
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            walk(app, 0, "", out)
    if not out:
        sys.exit(f"no program with process id {pid} on the accessibility bus")
    print("\n".join(out))


if __name__ == "__main__":
    main()
