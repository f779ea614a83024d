# SPDX-License-Identifier: MIT
"""Answers what sway's tree (swaymsg -t get_tree, read on stdin) says of a program's windows.

  sway_tree.py window PID TITLE   prints the id of that process's window of that title (status 1
                                  while it has none)
  sway_tree.py get ID FIELD       prints what sway says of that window: app_id, size (its client
                                  area, WxH), committed (the size it last drew itself at),
                                  floating (yes/no), focused (yes/no)
  sway_tree.py above ID OTHER     status 0 when sway draws window ID over window OTHER
"""
import json
import sys


def windows(node, workspace=None, floating=False):
    """(window, its workspace, whether it floats) of every window under node, floating ones in
    their stacking order (sway lists a workspace's floating windows bottom to top)."""
    if node.get("type") == "workspace":
        workspace = node
    if node.get("pid") is not None:
        yield node, workspace, floating
    for child in node.get("nodes", []):
        yield from windows(child, workspace, floating)
    for child in node.get("floating_nodes", []):
        yield from windows(child, workspace, True)


def by_id(tree, window_id):
    for node, workspace, floating in windows(tree):
        if node["id"] == int(window_id):
            return node, workspace, floating
    sys.exit(f"sway_tree: no window {window_id}")


def field(tree, window_id, name):
    node, _, floating = by_id(tree, window_id)
    if name == "size":
        # The client area: what sway gives the window inside its border and title bar.
        return f"{node['window_rect']['width']}x{node['window_rect']['height']}"
    if name == "committed":
        # The size the window last drew itself at.
        return f"{node['geometry']['width']}x{node['geometry']['height']}"
    if name == "floating":
        return "yes" if floating else "no"
    if name == "focused":
        return "yes" if node["focused"] else "no"
    return node[name]


def above(tree, window_id, other_id):
    """Floating windows are drawn over the tiled ones, each over the floating ones listed before it:
    the order in which windows() lists a workspace's windows, bottom to top."""
    node, workspace, floating = by_id(tree, window_id)
    other, other_workspace, _ = by_id(tree, other_id)
    if not floating or workspace is not other_workspace:
        return False
    order = [window["id"] for window, _, _ in windows(workspace)]
    return order.index(node["id"]) > order.index(other["id"])


def main():
    tree = json.load(sys.stdin)
    command = sys.argv[1]
    if command == "window":
        pid, title = int(sys.argv[2]), sys.argv[3]
        found = [node["id"] for node, _, _ in windows(tree) if node["pid"] == pid and node["name"] == title]
        if not found:
            sys.exit(1)
        print(found[0])
    elif command == "get":
        print(field(tree, sys.argv[2], sys.argv[3]))
    elif command == "above":
        sys.exit(0 if above(tree, sys.argv[2], sys.argv[3]) else 1)
    else:
        sys.exit(f"sway_tree: unknown command {command}")


if __name__ == "__main__":
    main()
