# SPDX-License-Identifier: MIT
# What a Wayland client's protocol log (WAYLAND_DEBUG=client on its stderr) tells of it. The log
# names objects NAME@ID, or from libwayland 1.23 on NAME#ID.

# The compositor offers the global interface NAME.
wayland_log_offers() { grep -q "global([0-9]*, \"$2\"" "$1"; }  # log name
# The client bound the global interface NAME.
wayland_log_binds() { grep -q "bind([0-9]*, \"$2\"" "$1"; }  # log name

# The client's requests that show what it drew, in order: "attached WxH" for each buffer attached
# to a surface, "icon-picture WxH" for each picture added to a window icon, "icon-set" for each
# icon set on a window; a buffer's size is the one it was created with (an id is taken again once
# its buffer is gone).
wayland_log_drawn() {  # log
  awk 'match($0, /create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, [0-9]+, [0-9]+/) {
         split(substr($0, RSTART, RLENGTH), f, /[(@#, ]+/); size[f[5]] = f[7] "x" f[8] }
       match($0, /\.attach\(wl_buffer[@#][0-9]+/) {
         split(substr($0, RSTART, RLENGTH), f, /[@#]/); print "attached " size[f[2]] }
       match($0, /xdg_toplevel_icon_v1[@#][0-9]+\.add_buffer\(wl_buffer[@#][0-9]+/) {
         split(substr($0, RSTART, RLENGTH), f, /[@#(]/); print "icon-picture " size[f[4]] }
       /-> xdg_toplevel_icon_manager_v1[@#][0-9]+\.set_icon\(xdg_toplevel[@#]/ { print "icon-set" }' "$1"
}
