# SPDX-License-Identifier: MIT
"""Works the running deskcalc as a screen-reader user does, beside a running Orca, and judges what
Orca said. SPEECH is Orca's debug file, written a line at a time while Orca runs: each "SPEECH
OUTPUT: '...'" line in it is an utterance, spoken while Orca handled the event its log names.

  screen_reader_drive.py ready SPEECH          waits until Orca says it is on
  screen_reader_drive.py keys SPEECH PLACES    checks what flat review needs of every key, then works the
                                               keys of STEPS, through their Press action and by pointer
                                               clicks (xdotool), each once its display line shows and
                                               Orca has spoken what it should; after them, reviews the
                                               first row of keys (flat review) and waits for Orca to
                                               speak the first key's name. Prints what Orca said of the
                                               error box, then the display lines it spoke
  screen_reader_drive.py judge SPEECH ERROR LINE...
                                               after Orca has ended: the display line of every key that
                                               changed it was spoken once, in order, and the error box

PLACES is the build's key-places file: caption, client left, top, width, height and accessible name
(in English; the display box's line, captioned "display", is not a key). Orca and the program
speak the language of LANGUAGE (empty: English): the keys are then found by their places, and what
Orca says of its own in its own translation.
"""
import gettext
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from a11y_check import (POLL_SECONDS, TIMEOUT_SECONDS, error_box, fail, form, key, text_of,  # noqa: E402
                        wait_for, with_role)

# Each step: how the key is pressed, its accessible name (in English), and the display line it
# leaves, written with a point: the locale's decimal separator (DECIMAL_SEPARATOR) stands for it.
PRESS, CLICK = "press", "click"
ERROR = None  # the key opens an error box, which speaks for itself
STEPS = [
    (PRESS, "7", "7"),
    (PRESS, "Divide (/)", "7"),  # changes nothing: says nothing
    (PRESS, "2", "2"),
    (PRESS, "Equals (=)", "3.5"),
    (PRESS, "Change sign (-/+)", "-3.5"),
    (PRESS, "Square root (Sqrt)", "-3.5"),  # no root of a negative number: nothing changes
    (PRESS, "Backspace", "-3."),
    (CLICK, "Clear (C)", "0"),
    (CLICK, "Clear (C)", "0"),
    (CLICK, "4", "4"),
    (CLICK, "Memory add (M+)", "4"),
    (CLICK, "Reciprocal (1/X)", "0.25"),
    (CLICK, "Memory recall (MR)", "4"),
    (CLICK, "Divide (/)", "4"),
    (CLICK, "0", "0"),
    # Pressed, not clicked: Orca handles a click's events after the box it opens has become active,
    # takes the box for the window it was in already, and speaks its button alone.
    (PRESS, "Equals (=)", ERROR),
    (PRESS, "Memory recall (MR)", "4"),
]


# Orca 43 and 48 present a message box with its title, its message and its button; Orca 51
# (Debian unstable) with its role and title alone, whatever the box says: there the box is judged
# by them ("alert deskcalc").
ORCA_READS_MESSAGE_BOXES = int(os.environ.get("ORCA_MAJOR_VERSION", "0")) < 51
LANGUAGES = [language for language in os.environ.get("LANGUAGE", "").split(":") if language]
# Orca's words, in its own translation where the language has one.
ORCA_WORDS = gettext.translation("orca", "/usr/share/locale", languages=LANGUAGES, fallback=True)
READY_TEXT = ORCA_WORDS.gettext("Screen reader on.")
ENGLISH_ERROR_SPOKEN = "Floating point division by zero." if ORCA_READS_MESSAGE_BOXES else "alert deskcalc"
# The events by which a line is spoken without the focus moving: the toolkit's announcement, or
# where the toolkit has none, a notification showing, of which Orca 43 says what it is first.
ANNOUNCEMENT = "object:announcement"
SHOWING, NOTIFICATION_ROLE = "object:state-changed:showing", "notification "

# Orca 43: "PROCESS OBJECT EVENT object:...", 48: "START PRIORITY-2 OBJECT EVENT object:...", 51:
# "START HIGH -PRIORITY OBJECT EVENT OBJECT:..." (event names are compared in lower case).
EVENT_START = re.compile(r"^vvvvv (?:PROCESS OBJECT EVENT|START (?:PRIORITY-\d+|\S+ -PRIORITY) OBJECT EVENT) (\S+)")
# After the text come its voice's settings: " voice=NAME", or a dictionary, "{...}", or for a line of
# flat review a list of its parts' voices, "[{...}]"; Orca 51 breaks a long dictionary over lines.
UTTERANCE = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:[\[{].*)?$")


def utterances(speech):
    """(event, text) of every utterance in the file so far; event is the event Orca was handling."""
    event = None
    said = []
    with open(speech, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\r\n")
            if line.startswith("vvvvv "):
                started = EVENT_START.match(line)
                event = started and started.group(1).lower()
            elif line.startswith("^^^^^ "):
                event = None
            elif (spoken := UTTERANCE.search(line)) is not None:
                said.append((event, spoken.group(1)))
    return said


def spoken_line(event, text):
    """The display line an utterance speaks, as (text, ended by Orca), or None when it speaks none.
    Orca ends what it says of a notification with a full stop where the line has none."""
    if event == ANNOUNCEMENT:
        return text, False
    if event == SHOWING and text.startswith(NOTIFICATION_ROLE):
        return text[len(NOTIFICATION_ROLE):].rstrip("."), True
    return None


def spoken_lines(speech):
    return [line for event, text in utterances(speech) if (line := spoken_line(event, text)) is not None]


def heard_as(spoken, lines):
    """The spoken lines are the display lines, one for one; a line ending in a point is heard as
    it would be without it where Orca ends the utterance itself."""
    return len(spoken) == len(lines) and all(
        text == (line.rstrip(".") if ended_by_orca else line) for (text, ended_by_orca), line in zip(spoken, lines))


def said(speech, text):
    """Orca said the sentence (ending it with a full stop of its own, or not)."""
    return any(spoken.rstrip(".") == text.rstrip(".") for _, spoken in utterances(speech))


# The exit status of a run in which Orca fell silent: a wait for what it had to say ran out while its
# log had not grown for the latter half of it, though the keys had given it events. Such an Orca
# hears neither the desktop nor its SIGTERM; the test then runs once more with a new Orca. An Orca
# that hears and says the wrong thing, or nothing it should, fails the run as ever.
ORCA_FELL_SILENT = 75


def wait_for_orca(what, speech, probe):
    """Polls probe() as wait_for does; where it runs out on an Orca that fell silent, ends the run
    with ORCA_FELL_SILENT."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    size, grew = os.path.getsize(speech), time.monotonic()
    while not probe():
        if os.path.getsize(speech) != size:
            size, grew = os.path.getsize(speech), time.monotonic()
        if time.monotonic() > deadline:
            if deadline - grew > TIMEOUT_SECONDS / 2:
                print(f"a11y: Orca fell silent while the test waited for {what}", file=sys.stderr)
                sys.exit(ORCA_FELL_SILENT)
            fail(f"timed out waiting for {what}")
        time.sleep(POLL_SECONDS)


def ready(speech):
    wait_for("Orca to say it is on", lambda: said(speech, READY_TEXT))


def read_places(path):
    """The keys' places by their English names, in the design's order (the tree's order)."""
    places = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            caption, left, top, width, height, name = line.rstrip("\n").split(" ", 5)
            if caption == "display":  # the display box, not a key
                continue
            places[name] = (int(left), int(top), int(width), int(height))
    return places


def keys_by_english_name(root, places):
    """Every key by its English name: in English, the key of that name; in another language, the
    key of the design's row (the keys stand in the tree in the design's order)."""
    buttons = with_role(root, Atspi.Role.PUSH_BUTTON)
    if len(buttons) != len(places):
        fail(f"{len(buttons)} keys, designed {len(places)}")
    if not LANGUAGES:
        return {name: key(root, name) for name in places}
    return dict(zip(places, buttons))


def extents(node):
    return Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)


def check_flat_review(root, places, buttons):
    """Flat review presents what shows on the screen: every key showing, named as designed (in
    English), its screen rectangle where the design puts it, inside the window."""
    window = extents(root)
    if not LANGUAGES:
        named = sorted(button.get_name() for button in with_role(root, Atspi.Role.PUSH_BUTTON))
        if named != sorted(places):
            fail(f"the keys are named {named}, designed {sorted(places)}")
    for name, (left, top, width, height) in places.items():
        button = buttons[name]
        states = button.get_state_set()
        for state in (Atspi.StateType.SHOWING, Atspi.StateType.VISIBLE):
            if not states.contains(state):
                fail(f"the key {name!r} is not {state.value_nick}")
        box = extents(button)
        place = (box.x - window.x, box.y - window.y, box.width, box.height)
        if place != (left, top, width, height):
            fail(f"the key {name!r} is at {place} in the window, designed at {(left, top, width, height)}")
        if box.x < window.x or box.y < window.y or box.x + box.width > window.x + window.width \
           or box.y + box.height > window.y + window.height:
            fail(f"the key {name!r} reaches outside the window")


def click(node):
    box = extents(node)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "--delay", "0", "1"], check=True)


def display_box(root):
    boxes = [node for node in with_role(root, Atspi.Role.TEXT)
             if node.get_state_set().contains(Atspi.StateType.EDITABLE)]
    if len(boxes) != 1:
        fail(f"{len(boxes)} editable text boxes, expected 1")
    return boxes[0]


def focus_again(window, accessible):
    """Gives the X focus to the root window until the window (accessible, on the accessibility bus)
    is no longer active, then to the window again: the window is activated anew, and Orca presents
    it as a window it comes to. (The toolkit takes a focus that comes back at once for one that
    never left, and tells nobody.)"""
    root = subprocess.run(["xdotool", "search", "--maxdepth", "0", "--name", ""], check=True,
                          capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", root], check=True)
    wait_for(f"the window {accessible.get_name()!r} to lose the focus",
             lambda: not accessible.get_state_set().contains(Atspi.StateType.ACTIVE))
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def box_window():
    """The error box's X window: the program's window that is transient for its main window."""
    main = int(os.environ["DESKCALC_WINDOW"])
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", os.environ["DESKCALC_PID"], "--name", ""],
                           check=True, capture_output=True, text=True)
    boxes = [window for window in found.stdout.split() if transient_for(window) == main]
    if len(boxes) != 1:
        fail(f"{len(boxes)} windows of the program are transient for its main window, expected the error box")
    return boxes[0]


def transient_for(window):
    """The window that window is transient for, or None."""
    shown = subprocess.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], check=True, capture_output=True,
                           text=True).stdout
    found = re.search(r"window id # (0x[0-9a-f]+)", shown)
    return found and int(found.group(1), 16)


def close_error_box(speech):
    """Waits for Orca to present the error box and closes it; returns what Orca said of it."""
    box = wait_for("the error box", error_box)
    if not LANGUAGES:
        spoken = ENGLISH_ERROR_SPOKEN
    elif ORCA_READS_MESSAGE_BOXES:  # the box's message, in the language
        spoken = next(label.get_name() for label in with_role(box, Atspi.Role.LABEL) if label.get_name() != "")
        if spoken == ENGLISH_ERROR_SPOKEN:
            fail(f"the error box speaks English in {LANGUAGES[0]}: {spoken!r}")
    else:  # the box's role as the toolkit names it in the language, and its title
        spoken = f"{box.get_localized_role_name()} {box.get_name()}"
    button = with_role(box, Atspi.Role.PUSH_BUTTON)[0]
    # Orca presents a window as it becomes active, with its title and message; where it finds the
    # box active before it handles the box's activation (looking for the active window on an input
    # event of its own), it takes the box for the window it was in already and speaks the button
    # alone. A user then hears the box by leaving it and coming back, which the test does too.
    def button_spoken():
        return any(text.startswith(button.get_name()) for _, text in utterances(speech))

    wait_for_orca(f"Orca to say {spoken!r} or the box's button", speech,
                  lambda: said(speech, spoken) or button_spoken())
    if not said(speech, spoken):
        focus_again(box_window(), box)
    wait_for_orca(f"Orca to say {spoken!r}", speech, lambda: said(speech, spoken))
    Atspi.Action.do_action(button, 0)
    wait_for("the error box to close", lambda: error_box() is None)
    return spoken


# Orca's flat review of the desktop keyboard layout: the next line (keypad 9).
REVIEW_NEXT_LINE = "KP_Page_Up"


def review_first_row(speech, english_name, first_key):
    """From the display box, flat review's next line is the first row of keys: Orca speaks their
    names, the first key's first, in the language of the run."""
    name = first_key.get_name()
    if LANGUAGES and name == english_name:
        fail(f"the key {english_name!r} is not named in {LANGUAGES[0]}")
    subprocess.run(["xdotool", "key", "--delay", "0", REVIEW_NEXT_LINE], check=True)
    wait_for_orca(f"Orca to speak the key name {name!r} in flat review", speech,
                  lambda: any(text.startswith(name) for _, text in utterances(speech)))


def localized(line):
    return line.replace(".", os.environ.get("DECIMAL_SEPARATOR", ".")) if line is not ERROR else line


def keys(speech, places_path):
    root = wait_for("the window Form1 on the accessibility bus", form)
    places = read_places(places_path)
    buttons = keys_by_english_name(root, places)
    check_flat_review(root, places, buttons)
    display = display_box(root)
    wait_for("the display to read '0'", lambda: text_of(display) == "0")
    # The window has the focus: Orca presents the display box, with its description.
    description = display.get_description()
    wait_for_orca("Orca to present the display box", speech, lambda: said(speech, description))
    shown = "0"
    expected = []
    error_spoken = None
    for how, name, line in STEPS:
        line = localized(line)
        if how == PRESS:
            Atspi.Action.do_action(buttons[name], 0)
        else:
            click(buttons[name])
        if line is ERROR:
            error_spoken = close_error_box(speech)
            continue
        wait_for(f"the display to read {line!r} after {name!r}", lambda: text_of(display) == line)
        if line != shown:
            expected.append(line)
            wait_for_orca(f"Orca to speak {line!r}, after {[text for text, _ in spoken_lines(speech)]}",
                          speech, lambda: spoke_so_far(speech, expected))
            shown = line
    # Flat review once the keys are done: Orca does not present a window that becomes active while
    # its last key is one it consumed (it takes it for a side effect of that key's grab), so the
    # error box after the review key was heard as its button alone whenever its activation reached
    # Orca before the click's event. With no window manager nothing gives the window the focus back
    # after the box: the test does, as at the start, and Orca presents the display box again.
    focus_again(os.environ["DESKCALC_WINDOW"], root)
    wait_for_orca("Orca to present the display box again", speech,
                  lambda: [spoken.rstrip(".") for _, spoken in utterances(speech)].count(description.rstrip(".")) >= 2)
    review_first_row(speech, *next(iter(buttons.items())))
    print("\n".join([error_spoken] + expected))


def spoke_so_far(speech, expected):
    """Orca has spoken the expected lines, and nothing but them; fails on a line it should not have
    spoken."""
    spoken = spoken_lines(speech)
    if heard_as(spoken[:len(expected)], expected):
        return True
    if len(spoken) >= len(expected):
        fail(f"Orca spoke the display lines {[text for text, _ in spoken]}, expected {expected}")
    return False


def judge(speech, error_spoken, expected):
    spoken = spoken_lines(speech)
    if not heard_as(spoken, expected):
        fail(f"Orca spoke the display lines {[text for text, _ in spoken]}, expected {expected}")
    if not said(speech, error_spoken):
        fail(f"Orca never said {error_spoken!r}")


if __name__ == "__main__":
    command = sys.argv[1:2]
    if command == ["ready"]:
        ready(sys.argv[2])
    elif command == ["keys"]:
        keys(sys.argv[2], sys.argv[3])
    elif command == ["judge"]:
        judge(sys.argv[2], sys.argv[3], sys.argv[4:])
    else:
        fail(f"unknown command {sys.argv[1:]}")
