#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The accessibility bus's launcher as a desktop has it on the session bus (org.a11y.Bus at
/org/a11y/bus), naming an accessibility bus of the test's choice:

  fake_a11y_launcher.py A11Y_BUS_ADDRESS [--screen-reader on|off] [--lifetime SECONDS]

GetAddress answers A11Y_BUS_ADDRESS; the org.a11y.Status properties say whether a screen reader is
on. SIGUSR1 turns the screen reader on as a user would: PropertiesChanged announces it, and the
launcher prints "screen reader on" once every connection that read those properties has answered a
Ping sent after the signal. A bus delivers a connection's messages in the order they were sent, so
by then each of those programs has been handed the change. Prints "ready" once the name is owned;
ends by itself after its lifetime (600 s unless told).
"""
import argparse
import signal
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACES = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" name="address" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="readwrite"/>
    <property name="ScreenReaderEnabled" type="b" access="readwrite"/>
  </interface>
</node>""")
PATH = "/org/a11y/bus"
STATUS = "org.a11y.Status"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("address")
    parser.add_argument("--screen-reader", choices=["on", "off"], default="off")
    parser.add_argument("--lifetime", type=float, default=600)
    arguments = parser.parse_args()
    status = {"IsEnabled": arguments.screen_reader == "on",
              "ScreenReaderEnabled": arguments.screen_reader == "on"}
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    loop = GLib.MainLoop()

    def call(connection, sender, path, interface, method, parameters, invocation):
        invocation.return_value(GLib.Variant("(s)", (arguments.address,)))

    readers = set()

    def get_property(connection, sender, path, interface, name):
        readers.add(sender)
        return GLib.Variant("b", status[name])

    def turn_screen_reader_on():
        status["IsEnabled"] = status["ScreenReaderEnabled"] = True
        changed = {name: GLib.Variant("b", True) for name in status}
        bus.emit_signal(None, PATH, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                        GLib.Variant("(sa{sv}as)", (STATUS, changed, [])))
        for reader in sorted(readers):
            try:
                bus.call_sync(reader, "/", "org.freedesktop.DBus.Peer", "Ping", None, None,
                              Gio.DBusCallFlags.NONE, -1, None)
            except GLib.Error:
                pass  # a reader that has gone is handed nothing
        print("screen reader on", flush=True)
        return GLib.SOURCE_CONTINUE

    for interface in INTERFACES.interfaces:
        bus.register_object(PATH, interface, call, get_property, None)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, turn_screen_reader_on)
    GLib.timeout_add(int(arguments.lifetime * 1000), loop.quit)

    def owned(*_):
        print("ready", flush=True)

    Gio.bus_own_name_on_connection(bus, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE, owned, lambda *_: loop.quit())
    loop.run()


if __name__ == "__main__":
    sys.exit(main())
