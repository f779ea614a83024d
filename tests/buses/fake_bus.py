#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A D-Bus address that takes connections and then stops answering, at one of two points:

  silent    accepts each connection and never reads or writes a byte (a frozen dbus-daemon)
  no-hello  completes the authentication and then reads every message without a reply, so a
            client that authenticated waits for the answer to its Hello

  fake_bus.py MODE SOCKET_PATH [--lifetime SECONDS]

Prints the address (unix:path=SOCKET_PATH) on standard output once it listens, and ends by itself
after its lifetime (600 s unless told), so that a test that dies cannot leave it behind.
"""
import argparse
import os
import selectors
import socket
import sys
import time

# Any 32 hex digits: clients only check the form of the server's GUID.
SERVER_GUID = "0123456789abcdef0123456789abcdef"


class Authenticator:
    """The server's side of the line-based authentication, for one client; EXTERNAL is accepted
    at once, as a local bus does for a peer of the same user."""

    def __init__(self, connection):
        self.connection = connection
        self.pending = b""
        self.done = False

    def feed(self, data):
        self.pending += data
        if self.pending.startswith(b"\0"):
            self.pending = self.pending[1:]
        while not self.done and b"\r\n" in self.pending:
            line, self.pending = self.pending.split(b"\r\n", 1)
            self.answer(line)

    def answer(self, line):
        words = line.split(b" ")
        command = words[0]
        if command == b"AUTH" and words[1:2] == [b"EXTERNAL"]:
            # With its identity in the line, or (sd-bus) in a DATA line that follows the challenge.
            reply = f"OK {SERVER_GUID}" if len(words) > 2 else "DATA"
        elif command == b"AUTH":
            reply = "REJECTED EXTERNAL"
        elif command == b"DATA":
            reply = f"OK {SERVER_GUID}"
        elif command == b"NEGOTIATE_UNIX_FD":
            reply = "AGREE_UNIX_FD"
        elif command == b"BEGIN":
            self.done = True  # from here on every byte is a message, and none is answered
            return
        elif command == b"CANCEL":
            reply = "REJECTED EXTERNAL"
        else:
            reply = "ERROR"
        self.connection.sendall(reply.encode() + b"\r\n")


def serve(mode, path, lifetime):
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    if os.path.exists(path):
        os.unlink(path)
    listener.bind(path)
    listener.listen(64)
    print(f"unix:path={path}", flush=True)
    selector = selectors.DefaultSelector()
    selector.register(listener, selectors.EVENT_READ)
    clients = []  # held open: a closed socket would tell the client that the bus is gone
    deadline = time.monotonic() + lifetime
    while (remaining := deadline - time.monotonic()) > 0:
        for key, _ in selector.select(remaining):
            if key.fileobj is listener:
                connection, _ = listener.accept()
                clients.append(connection)
                if mode == "no-hello":
                    selector.register(connection, selectors.EVENT_READ, Authenticator(connection))
                continue
            data = key.fileobj.recv(65536)
            if data:
                key.data.feed(data)
            else:
                selector.unregister(key.fileobj)
    os.unlink(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mode", choices=["silent", "no-hello"])
    parser.add_argument("path")
    parser.add_argument("--lifetime", type=float, default=600)
    arguments = parser.parse_args()
    serve(arguments.mode, arguments.path, arguments.lifetime)


if __name__ == "__main__":
    sys.exit(main())
