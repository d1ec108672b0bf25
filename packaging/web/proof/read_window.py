"""Reads one window of the page in Firefox from the desktop's accessibility bus, as a screen
reader does: the texts (paragraphs) of the dialog named NAME, one a line.

Usage: read_window.py NAME
Exits 1 when no such dialog is shown. Run with the system's Python, which has the pyatspi module
(Debian: python3-pyatspi), on the session bus of the reader's desktop.
"""

import sys

import pyatspi


def texts_of(accessible, out):
    for child in accessible:
        if child is None:
            continue
        role = child.getRole()
        if role == pyatspi.ROLE_PUSH_BUTTON:
            continue
        if role == pyatspi.ROLE_PARAGRAPH:
            out.append(child.queryText().getText(0, -1))
        else:
            texts_of(child, out)


def main(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or "firefox" not in (app.name or "").lower():
            continue
        dialog = pyatspi.findDescendant(
            app, lambda x: x is not None and x.getRole() == pyatspi.ROLE_DIALOG
            and x.name == name and x.getState().contains(pyatspi.STATE_SHOWING))
        if dialog is not None:
            out = []
            texts_of(dialog, out)
            print("\n".join(out))
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
