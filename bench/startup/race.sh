#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The start-up race: deskcalc, the bare-toolkit floor and every installed peer calculator, each
# started once per round in a rotating order on a private desktop (an X server and a session bus:
# the build's target bench-startup runs it there), timed by startup-probe from exec to first map
# and first paint, with the peak resident set once painted.
# The first round warms the caches and is not counted. Prints min and median per contender and
# the ratios of deskcalc's medians to each other's.
#   race.sh [--rounds N] [--build DIR] [--language LOCALE]... [--also NAME=PROGRAM]...
#                                                                (defaults: 15 rounds, build)
# Each --language adds deskcalc started in that locale (LANG=LOCALE, LANGUAGE and LC_ALL unset) as a
# contender of its own, deskcalc-LOCALE: its translations' cost, in the same race. --also adds a
# contender, such as a second build of deskcalc to compare with the first.
# Peers are Debian's galculator, speedcrunch, qalculate-gtk, kcalc, gnome-calculator and x11-apps
# (xcalc); this script installs nothing and races those that are there.
set -euo pipefail
rounds=15 build=build languages=() also=()
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --language) languages+=("$2"); shift 2 ;;
    --also) also+=(--also "$2"); shift 2 ;;
    *) echo "usage: race.sh [--rounds N] [--build DIR] [--language LOCALE]... [--also NAME=PROGRAM]..." >&2; exit 2 ;;
  esac
done
build=$(cd "$build" && pwd)
readonly peers=(galculator speedcrunch qalculate-gtk kcalc gnome-calculator xcalc)
readonly pause=0.3  # lets the killed program's windows go and the server settle between runs

[ -n "${DESKCALC_BENCH_SCREEN:-}" ] ||
  { echo "race: runs on the benchmarks' desktop: cmake --build $build --target bench-startup" >&2; exit 1; }

probe=$build/bench/startup-probe
[ -x "$probe" ] || { echo "race: $probe is not built" >&2; exit 1; }
names=() commands=() locales=()
add() { names+=("$1"); commands+=("$2"); locales+=("${3:-}"); }
if [ -x "$build/deskcalc" ]; then
  add deskcalc "$build/deskcalc"
  for locale in "${languages[@]}"; do add "deskcalc-$locale" "$build/deskcalc" "$locale"; done
else
  echo "race: $build/deskcalc is not built" >&2
fi
[ -x "$build/bench/startup-floor" ] && add floor "$build/bench/startup-floor"
for ((i = 1; i < ${#also[@]}; i += 2)); do add "${also[i]%%=*}" "${also[i]#*=}"; done
for peer in "${peers[@]}"; do
  if path=$(command -v "$peer"); then add "$peer" "$path"; fi
done
count=${#names[@]}
[ "$count" -gt 0 ] || { echo "race: nothing to race" >&2; exit 1; }

# One line per counted run, kept beside the probe for a second look: NAME map_ms=.. paint_ms=.. rss_kib=..
results=$build/bench/startup-race-runs.txt
: >"$results"
for ((round = 0; round <= rounds; round++)); do
  for ((i = 0; i < count; i++)); do
    k=$(((i + round) % count))
    if [ -n "${locales[k]}" ]; then
      line=$(env -u LANGUAGE -u LC_ALL LANG="${locales[k]}" "$probe" "${commands[k]}" || true)
    else
      line=$("$probe" "${commands[k]}" || true)
    fi
    [ "$round" -gt 0 ] && echo "${names[k]} $line" >>"$results"
    sleep "$pause"
  done
done

echo "start-up race: $rounds rounds (+1 warm-up) in rotating order; Xvfb ${DESKCALC_BENCH_SCREEN:-}," \
  "no window manager, private session bus; times from exec, in ms"
awk -v order="${names[*]}" '
  function median(list, n,   sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) { t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  function minimum(list, n,   m, i) { m = list[1]; for (i = 2; i <= n; i++) if (list[i] < m) m = list[i]; return m }
  {
    name = $1; runs[name]++
    for (f = 2; f <= NF; f++) { split($f, kv, "="); value[kv[1]] = kv[2] }
    if (value["paint_ms"] == "timeout") { failed[name]++; next }
    n = ++ok[name]
    map[name, n] = value["map_ms"]; paint[name, n] = value["paint_ms"]; rss[name, n] = value["rss_kib"] / 1024
  }
  END {
    count = split(order, names, " ")
    for (c = 1; c <= count; c++) {
      name = names[c]; n = ok[name]
      if (n == 0) continue
      for (i = 1; i <= n; i++) { m[i] = map[name, i]; p[i] = paint[name, i]; r[i] = rss[name, i] }
      mapmin[name] = minimum(m, n); mapmed[name] = median(m, n)
      paintmin[name] = minimum(p, n); paintmed[name] = median(p, n)
      rssmin[name] = minimum(r, n); rssmed[name] = median(r, n)
    }
    printf "%-22s %8s %8s %9s %9s %8s %8s %8s %8s\n", "", "map", "map", "paint", "paint", "RSS", "RSS", "paint", "RSS"
    printf "%-22s %8s %8s %9s %9s %8s %8s %8s %8s\n", "contender", "min", "median", "min", "median", "min MiB", "med MiB",
           "ratio", "ratio"
    for (c = 1; c <= count; c++) {
      name = names[c]
      if (ok[name] == 0) { printf "%-22s no paint in %d runs\n", name, runs[name]; continue }
      pr = ("deskcalc" in paintmed) ? sprintf("%.2f", paintmed["deskcalc"] / paintmed[name]) : "-"
      rr = ("deskcalc" in rssmed) ? sprintf("%.2f", rssmed["deskcalc"] / rssmed[name]) : "-"
      note = failed[name] ? sprintf("(%d of %d runs without paint)", failed[name], runs[name]) : ""
      printf "%-22s %8.1f %8.1f %9.1f %9.1f %8.1f %8.1f %8s %8s %s\n", name, mapmin[name], mapmed[name],
             paintmin[name], paintmed[name], rssmin[name], rssmed[name], pr, rr, note
    }
    print "ratio: median of deskcalc divided by median of the contender"
  }' "$results"
