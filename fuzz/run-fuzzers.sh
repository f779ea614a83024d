#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs each libFuzzer target of a fuzz build for a bounded time, from the seeds in fuzz/seeds/
# (and the replay scenarios, for the key scripts) plus the corpus that earlier runs grew in
# BUILD/corpus/. A finding fails the run; its input is left in BUILD/findings/.
#   usage: fuzz/run-fuzzers.sh BUILD_DIR SECONDS_PER_TARGET
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)

# Seed lists hold one seed a line (printf %b escapes); the doubles' list holds 16 hex digits.
write_seeds() {
  local target=$1 dir=$2 n=0 line bytes i
  rm -rf "$dir" && mkdir -p "$dir"
  while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
    n=$((n + 1))
    if [ "$target" = fuzz_shown_text ]; then
      bytes=""
      for i in 14 12 10 8 6 4 2 0; do bytes+="\\x${line:$i:2}"; done
      printf "$bytes" >"$dir/seed-$n"
    else
      printf '%b' "$line" >"$dir/seed-$n"
    fi
  done <"$here/seeds/$target.txt"
  if [ "$target" = fuzz_key_script ]; then
    for scenario in "$here"/../tests/scenarios/*.txt; do
      [ -e "$scenario" ] && cp "$scenario" "$dir/scenario-$(basename "$scenario")"
    done
  fi
  return 0
}

status=0
for target in fuzz_text_reading fuzz_shown_text fuzz_key_script; do
  corpus=$build/corpus/$target
  seeds=$build/seeds/$target
  mkdir -p "$corpus" "$build/findings"
  write_seeds "$target" "$seeds"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build/findings/$target-")
  [ -f "$here/$target.dict" ] && options+=(-dict="$here/$target.dict")
  # Display lines long enough to pass the 12,000 digits TextToValue weighs one by one.
  [ "$target" = fuzz_text_reading ] && options+=(-max_len=16384)
  log=$build/$target.log
  if "$build/fuzz/$target" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1; then
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
    echo "$target: $runs inputs run in $seconds s, no finding (corpus: $(ls "$corpus" | wc -l) inputs)"
  else
    echo "$target: FINDING, see $log and $build/findings/"
    grep -E 'finding:|ERROR|SUMMARY|runtime error' "$log" | head -20 || true
    status=1
  fi
done
exit $status
