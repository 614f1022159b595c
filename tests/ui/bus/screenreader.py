#!/usr/bin/python3
"""What a screen reader learns of the game over the accessibility bus, for the bus tests.

  screenreader.py tree           the game window's tree as a reader walks it: one line a node,
                                 depth, role and name, tab-separated
  screenreader.py listen         prints "ready", then every notice as it appears
                                 ("notice<TAB>words") and every part that takes the focus
                                 ("focus<TAB>name<TAB>its panel's name") until it is stopped
  screenreader.py press NAME     presses the node of that name through its action
  screenreader.py labels         every node a label names, as a reader says it: the label's
                                 words, the role, the name (tab-separated)
"""
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW = "Das Kolibrix "  # the game's window, whatever program shows it


def window(timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            for frame in app or []:
                if frame is not None and frame.name == WINDOW:
                    return frame
        time.sleep(0.1)
    sys.exit("no window %r on the accessibility bus" % WINDOW)


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def tree():
    for depth, node in walk(window()):
        print("%d\t%s\t%s" % (depth, node.getRoleName(), node.name), flush=True)


def listen():
    # A notice is read as a screen reader reads it: when it appears, by asking its name (afresh:
    # the name a change event brings is the part itself, not its words). The asking waits until
    # the event is handled: while a question to the game is out, the next events come in, and
    # each must be read after the one before it.
    appeared = []

    def read_appeared():
        while appeared:
            source = appeared.pop(0)
            if source.getRole() == pyatspi.ROLE_NOTIFICATION:
                source.clearCache()
                print("notice\t%s" % source.name, flush=True)
        return False

    def showing(event):
        if event.detail1 == 1:
            if not appeared:
                GLib.idle_add(read_appeared)
            appeared.append(event.source)

    # A part that takes the focus is read with the panel it lies in, as a reader names the
    # container it enters.
    def focused(event):
        if event.detail1 == 1:
            source = event.source
            source.clearCache()
            parent = source.parent
            print("focus\t%s\t%s" % (source.name, parent.name if parent is not None else ""), flush=True)

    window()
    pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    print("ready", flush=True)
    pyatspi.Registry.start()


def labels():
    for _, node in walk(window()):
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                words = [relation.getTarget(i).name for i in range(relation.getNTargets())]
                print("%s\t%s\t%s" % (" ".join(words), node.getRoleName(), node.name), flush=True)


def press(name):
    seen = []
    for _, node in walk(window()):
        seen.append(node.name)
        if node.name == name:
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i).lower() == "press":
                    print("pressed" if action.doAction(i) else "refused", flush=True)
                    return
    sys.exit("nothing named %r to press among %r" % (name, seen))


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "tree":
        tree()
    elif command == "listen":
        listen()
    elif command == "labels":
        labels()
    elif command == "press" and len(sys.argv) == 3:
        press(sys.argv[2])
    else:
        sys.exit(__doc__)
