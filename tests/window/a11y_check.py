# SPDX-License-Identifier: MIT
"""Reads and drives the running deskcalc through the accessibility bus, as a screen reader would.

  a11y_check.py check                  every check below; exits 0 when all pass
  a11y_check.py press NAME...          presses the keys of those accessible names, in order (returns
                                       once each is handled)
  a11y_check.py shows TEXT             waits until the display box reads TEXT
  a11y_check.py size                   prints the size of the window Form1 as the toolkit reports it
                                       (WxH, the client area: without any frame or decoration)
  a11y_check.py texts                  prints what a screen reader says of the keys, the display box
                                       and the trace label (a JSON list, in the tree's order)
  a11y_check.py translated EN LANG     every text of the dump LANG translates the same text of the
                                       English dump EN, but a key's name that is its digit
"""
import json
import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# A wait gives up only on a hang: the bound of the desktop's scripts, which session.sh exports.
TIMEOUT_SECONDS = float(os.environ.get("DESKCALC_HANG_SECONDS", "60"))
POLL_SECONDS = 0.02
# Every call on the accessibility bus waits as long (libatspi's own limit is 800 ms, which a loaded
# machine can reach, and a press whose key opens the modal box returns only once it has closed).
Atspi.set_timeout(int(TIMEOUT_SECONDS * 1000), int(TIMEOUT_SECONDS * 1000))
# The program this test started (its process id, where the test names it): the registry may still
# list one that an earlier test has ended.
PROGRAM_PID = int(os.environ.get("DESKCALC_PID", "0"))


def fail(what):
    print(f"a11y: {what}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    """Polls probe() until it returns something true, for at most TIMEOUT_SECONDS."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while True:
        try:
            found = probe()
        except gi.repository.GLib.Error:
            found = None  # the tree is changing under us: ask again
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what}")
        time.sleep(POLL_SECONDS)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "deskcalc" and PROGRAM_PID in (0, app.get_process_id()):
            return app
    return None


def window(app, test):
    """The application's first top-level window that passes the test."""
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and test(child):
            return child
    return None


def form():
    app = application()
    return app and window(app, lambda node: node.get_name() == "Form1")


def error_box():
    return window(application(), lambda node: node.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG))


# Roles by their AT-SPI value: their names change between releases ("push button", later "button").
def with_role(root, role):
    return [node for node in descendants(root) if node.get_role() == role]


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def key(root, name):
    for button in with_role(root, Atspi.Role.PUSH_BUTTON):
        if button.get_name() == name:
            return button
    fail(f"no push button named {name!r}")


def action_name(node, index):
    # Deprecated in the Python binding only, for a clash of names; the call itself is what we want.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return Atspi.Action.get_action_name(node, index)


def press(root, name):
    Atspi.Action.do_action(key(root, name), 0)


def check():
    root = wait_for("the window Form1 on the accessibility bus", form)

    buttons = with_role(root, Atspi.Role.PUSH_BUTTON)
    if len(buttons) != 25:
        fail(f"{len(buttons)} push buttons, expected 25")
    for button in buttons:
        actions = [action_name(button, i) for i in range(Atspi.Action.get_n_actions(button))]
        if "Press" not in actions:
            fail(f"button {button.get_name()!r} has the actions {actions}, no Press")

    boxes = [node for node in with_role(root, Atspi.Role.TEXT) if node.get_state_set().contains(Atspi.StateType.EDITABLE)]
    if len(boxes) != 1:
        fail(f"{len(boxes)} editable text boxes, expected 1")
    display = boxes[0]
    if "EditableText" not in display.get_interfaces():
        fail(f"the display box has the interfaces {display.get_interfaces()}, no EditableText")
    wait_for("the display to read '0'", lambda: text_of(display) == "0")

    for name in ("7", "Divide (/)", "2", "Equals (=)"):
        press(root, name)
    wait_for("the display to read '3.5'", lambda: text_of(display) == "3.5")
    labels = lambda: [label.get_name() for label in with_role(root, Atspi.Role.LABEL)]  # noqa: E731
    wait_for("a label reading the trace '43.523.5'", lambda: "43.523.5" in labels())
    trace = next(label for label in with_role(root, Atspi.Role.LABEL) if label.get_name() == "43.523.5")
    if not trace.get_description():
        fail("the trace label has no description")

    # The key that opens the error box does not return before the box is closed: pressed from a
    # second process, while this one reads the box and presses its OK button.
    for name in ("Clear (C)", "5", "Divide (/)", "0"):
        press(root, name)
    equals = subprocess.Popen([sys.executable, __file__, "press", "Equals (=)"])
    try:
        box = wait_for("the error box", error_box)
        texts = [label.get_name() for label in with_role(box, Atspi.Role.LABEL)]
        if "Floating point division by zero." not in texts:
            fail(f"the error box reads {texts}")
        Atspi.Action.do_action(key(box, "OK"), 0)
        wait_for("the error box to close", lambda: error_box() is None)
    finally:
        try:
            status = equals.wait(timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            equals.kill()
            equals.wait()
            fail("the press of '=' never returned")
    if status != 0:
        fail(f"pressing '=' ended with status {status}")
    wait_for("the display to read '0' after the error", lambda: text_of(display) == "0")
    print("a11y: all checks passed")


def spoken_texts(root):
    """(control, what, text) of every name and description a screen reader says of the window's
    controls; the trace label's name is the trace itself, in no language."""
    display = [node for node in with_role(root, Atspi.Role.TEXT)
               if node.get_state_set().contains(Atspi.StateType.EDITABLE)]
    texts = []
    for role, nodes in (("key", with_role(root, Atspi.Role.PUSH_BUTTON)), ("display", display),
                        ("trace", with_role(root, Atspi.Role.LABEL))):
        for index, node in enumerate(nodes):
            if role != "trace":
                texts.append((f"{role} {index}", "name", node.get_name()))
            texts.append((f"{role} {index}", "description", node.get_description()))
    return texts


def dump_texts():
    root = wait_for("the window Form1 on the accessibility bus", form)
    wait_for("the display to read '0'", lambda: text_of(display_of(root)) == "0")
    json.dump(spoken_texts(root), sys.stdout, ensure_ascii=False)


def display_of(root):
    return next(node for node in with_role(root, Atspi.Role.TEXT)
                if node.get_state_set().contains(Atspi.StateType.EDITABLE))


# The one text that stays as it is in every language: a key's name that is its digit.
STAYS = re.compile(r"[0-9]")


def translated(english_path, language_path):
    with open(english_path, encoding="utf-8") as english_file, open(language_path, encoding="utf-8") as language_file:
        english, language = json.load(english_file), json.load(language_file)
    if not english:
        fail(f"{english_path}: no texts")
    if [text[:2] for text in english] != [text[:2] for text in language]:
        fail(f"{language_path}: the controls differ from English's")
    untranslated = [f"{control} {what}: {source!r}"
                    for (control, what, source), (_, _, said) in zip(english, language)
                    if not said or (said == source and not (what == "name" and STAYS.fullmatch(source)))]
    if untranslated:
        fail(f"{language_path}: {len(untranslated)} texts stay English: {'; '.join(untranslated)}")


if __name__ == "__main__":
    if sys.argv[1:2] == ["press"]:
        for name in sys.argv[2:]:
            press(wait_for("the window Form1", form), name)
    elif sys.argv[1:2] == ["shows"]:
        shown = display_of(wait_for("the window Form1", form))
        wait_for(f"the display to read {sys.argv[2]!r}", lambda: text_of(shown) == sys.argv[2])
    elif sys.argv[1:2] == ["size"]:
        extents = Atspi.Component.get_extents(wait_for("the window Form1", form), Atspi.CoordType.WINDOW)
        print(f"{extents.width}x{extents.height}")
    elif sys.argv[1:2] == ["texts"]:
        dump_texts()
    elif sys.argv[1:2] == ["translated"]:
        translated(sys.argv[2], sys.argv[3])
    else:
        check()
