#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Prints each startup-notification message that X clients send to the root window, one a line, as
# launchers and window managers receive them: a message is a run of client messages of 20 bytes
# each (_NET_STARTUP_INFO_BEGIN, then _NET_STARTUP_INFO), ended by a NUL byte. Only the C library
# and libX11 are needed, through ctypes. Runs until it is stopped; "ready" on the first line says
# that it is listening.
import ctypes
import sys

PROPERTY_CHANGE_MASK = 1 << 22
CLIENT_MESSAGE = 33


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def main():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("startup-notices: cannot open the display")
    begin = x.XInternAtom(display, b"_NET_STARTUP_INFO_BEGIN", 0)
    more = x.XInternAtom(display, b"_NET_STARTUP_INFO", 0)
    x.XSelectInput(display, x.XDefaultRootWindow(display), PROPERTY_CHANGE_MASK)
    # A round trip: once it returns, the server has taken the selection, so that every message sent
    # after "ready" reaches this client (a flush only sends it, for the server to read some time).
    x.XSync(display, 0)
    print("ready", flush=True)
    pending = {}  # by the sending window: the bytes so far of its message
    event = Event()
    while True:
        x.XNextEvent(display, ctypes.byref(event))
        message = event.client
        if event.type != CLIENT_MESSAGE or message.message_type not in (begin, more):
            continue
        if message.message_type == begin:
            pending[message.window] = b""
        elif message.window not in pending:
            continue  # the middle of a message whose beginning was missed
        text = pending[message.window] + ctypes.string_at(ctypes.addressof(message.data), 20)
        if b"\0" in text:
            print(text.split(b"\0", 1)[0].decode("utf-8", "replace"), flush=True)
            del pending[message.window]
        else:
            pending[message.window] = text


main()
