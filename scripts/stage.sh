#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One stage of make test: prints its name, runs the command, and prints how long it took; a failure
# names the stage. A command that ends with status 77 found that this machine cannot have what the
# stage needs (its archive lacks it): the stage is then unavailable, with the reason the command
# gave on its last line, and make test goes on. Each stage's result is added to the summary file,
# one line "NAME<tab>RESULT<tab>SECONDS", which make test prints last (stage.sh SUMMARY_FILE).
#   scripts/stage.sh SUMMARY_FILE NAME COMMAND [ARGUMENTS...]
#   scripts/stage.sh SUMMARY_FILE
set -uo pipefail
summary=${1:?usage: stage.sh SUMMARY_FILE [NAME COMMAND...]}
if [ $# -eq 1 ]; then
  awk -F'\t' '{ printf "%-14s %-72s %5d s\n", $1, $2, $3 }' "$summary"
  exit 0
fi
name=${2:?}
shift 2
mkdir -p "$(dirname "$summary")"
log="$summary.$name.log"
echo "==== make test: stage $name ===="
start=$SECONDS
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
elapsed=$((SECONDS - start))
if [ "$status" -eq 77 ]; then
  reason=$(grep -v '^[[:space:]]*$' "$log" | tail -n 1)
  printf '%s\tunavailable: %s\t%d\n' "$name" "$reason" "$elapsed" >>"$summary"
  echo "==== make test: stage $name UNAVAILABLE here: $reason ===="
  exit 0
fi
if [ "$status" -ne 0 ]; then
  printf '%s\tfailed\t%d\n' "$name" "$elapsed" >>"$summary"
  echo "==== make test: stage $name FAILED after $elapsed s (status $status) ===="
  echo "---- stages so far:" && "$0" "$summary"
  exit "$status"
fi
printf '%s\tpassed\t%d\n' "$name" "$elapsed" >>"$summary"
echo "==== make test: stage $name passed in $elapsed s ===="
