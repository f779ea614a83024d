# SPDX-License-Identifier: MIT
"""Lays out every text of a right-to-left translation by the Unicode bidirectional algorithm, as
a renderer does (Debian's FriBidi library), and fails where a left-to-right run of it would not
read as written:

  bidi_check.py FILE...   Qt Linguist sources (.ts) and gettext catalogues (.po)

Each translated text, its placeholders filled in (a count %n as "5000", any other placeholder with
the hardest text an outside source gives, "-1.5e3"), must
  - read right to left where it holds a right-to-left letter, by its own first strong character
    (a desktop entry or a software centre takes the paragraph's direction from it), and
  - show each left-to-right run in the order it is written: every stretch between right-to-left
    letters that holds a digit or a Latin letter ("7 / 2 =", "-1.5e3", "deskcalc", "M+"), less its
    surrounding blanks, brackets, quotes and punctuation.
"""
import ctypes
import re
import sys
import xml.etree.ElementTree as ElementTree

FRIBIDI_PAR_ON = 0x40  # the paragraph's direction from its first strong character
FRIBIDI_PAR_RTL = 0x111
SAMPLES = [(re.compile(r"%n"), "5000"), (re.compile(r"%L?\d"), "-1.5e3")]
# Right-to-left letters (Hebrew, Arabic and their presentation forms), and the marks that steer
# the algorithm: they are no part of a run.
RIGHT_TO_LEFT = "\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufeff"
MARKS = "\u200e\u200f\u202a-\u202e\u2066-\u2069"
RUN_SEPARATOR = re.compile(f"[{RIGHT_TO_LEFT}{MARKS}]+")
HAS_RIGHT_TO_LEFT = re.compile(f"[{RIGHT_TO_LEFT}]")
LEFT_TO_RIGHT_CONTENT = re.compile(r"[0-9A-Za-z]")
RUN_EDGES = " \t\n,;:!?\"'“”„«»()[]{}."

try:
    fribidi = ctypes.CDLL("libfribidi.so.0")
except OSError:
    sys.exit("bidi: the FriBidi library libfribidi.so.0 is missing (Debian: libfribidi0)")
fribidi.fribidi_log2vis.restype = ctypes.c_int
fribidi.fribidi_log2vis.argtypes = [ctypes.POINTER(ctypes.c_uint32), ctypes.c_int, ctypes.POINTER(ctypes.c_uint32),
                                    ctypes.POINTER(ctypes.c_uint32), ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]


def visual(text, direction):
    """The text in visual order (left to right on the screen) and the paragraph's direction."""
    length = len(text)
    logical = (ctypes.c_uint32 * length)(*map(ord, text))
    shown = (ctypes.c_uint32 * length)()
    paragraph = ctypes.c_uint32(direction)
    if fribidi.fribidi_log2vis(logical, length, ctypes.byref(paragraph), shown, None, None, None) == 0:
        sys.exit(f"bidi: FriBidi could not lay out {text!r}")
    return "".join(map(chr, shown)), paragraph.value


def ts_texts(path):
    for message in ElementTree.parse(path).iter("message"):
        translation = message.find("translation")
        forms = translation.findall("numerusform") or [translation]
        yield from (form.text for form in forms if form.text)


PO_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
PO_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def po_texts(path):
    """Every msgstr of the catalogue but its header."""
    texts, current = [], None
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("msgstr"):
                current = []
                texts.append(current)
            elif not line.startswith('"'):
                current = None
                continue
            if current is not None:
                current.extend(re.sub(r"\\(.)", lambda m: PO_ESCAPES[m.group(1)], s) for s in PO_STRING.findall(line))
    return [text for text in ("".join(parts) for parts in texts) if text and "Content-Type:" not in text]


def runs(text):
    for stretch in RUN_SEPARATOR.split(text):
        run = stretch.strip(RUN_EDGES)
        if LEFT_TO_RIGHT_CONTENT.search(run):
            yield run


def faults(text):
    for pattern, sample in SAMPLES:
        text = pattern.sub(sample, text)
    if not HAS_RIGHT_TO_LEFT.search(text):
        return
    shown, direction = visual(text, FRIBIDI_PAR_ON)
    if direction != FRIBIDI_PAR_RTL:
        yield f"reads left to right (its first strong character is left-to-right): {text!r}"
    shown = re.sub(f"[{MARKS}]", "", shown)
    for run in runs(text):
        if run not in shown:
            yield f"{run!r} shows out of order in {shown!r}"


def main(paths):
    found = []
    for path in paths:
        texts = list(ts_texts(path) if path.endswith(".ts") else po_texts(path))
        if not texts:
            sys.exit(f"bidi: {path} holds no translated text")
        found += [f"{path}: {fault}" for text in texts for fault in faults(text)]
    for fault in found:
        print(f"bidi: {fault}", file=sys.stderr)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main(sys.argv[1:])
