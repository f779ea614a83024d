#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command holding the shared CPU lock, so that no other build or benchmark disturbs it.
# When a caller already holds the lock (flock /tmp/deskcalc-cpu.lock make bench), its descriptor
# is inherited: the command then runs at once instead of waiting for its own parent.
set -euo pipefail
lock=${DESKCALC_CPU_LOCK:-/tmp/deskcalc-cpu.lock}
for fd in /proc/$$/fd/*; do
  if [ "$(readlink "$fd")" = "$lock" ] && flock -n "${fd##*/}"; then exec "$@"; fi
done
exec flock "$lock" "$@"
