#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One stage of make test: prints its name, runs the command, and prints how long it took; a failure
# names the stage. Each stage's time is also added to the summary file that make test prints last.
#   scripts/stage.sh SUMMARY_FILE NAME COMMAND [ARGUMENTS...]
set -uo pipefail
summary=${1:?usage: stage.sh SUMMARY_FILE NAME COMMAND...}
name=${2:?}
shift 2
mkdir -p "$(dirname "$summary")"
echo "==== make test: stage $name ===="
start=$SECONDS
"$@"
status=$?
elapsed=$((SECONDS - start))
if [ "$status" -ne 0 ]; then
  printf '%-12s failed after %d s\n' "$name" "$elapsed" >>"$summary"
  echo "==== make test: stage $name FAILED after $elapsed s (status $status) ===="
  echo "---- stages so far:" && cat "$summary"
  exit "$status"
fi
printf '%-12s %5d s\n' "$name" "$elapsed" >>"$summary"
echo "==== make test: stage $name passed in $elapsed s ===="
