# SPDX-License-Identifier: MIT
# The table of make bench-buses, from the lines the buses' tests add to their times file, one a
# passing run: "STATE PLATFORM WINDOW_MS DIGIT_MS". Each state's row gives, on X11 and on Wayland,
# the medians over its runs of when the window appeared and when a typed digit showed (ms after
# exec), the slowest digit in brackets, and whether that median is within the 2 s a start may take.
#   awk -f table.awk TIMES
function median(list,    sorted, n, i, j, value) {
  n = split(list, sorted, " ")
  for (i = 2; i <= n; i++) {  # insertion sort: a handful of runs
    value = sorted[i] + 0
    for (j = i - 1; j >= 1 && sorted[j] + 0 > value; j--) sorted[j + 1] = sorted[j]
    sorted[j + 1] = value
  }
  return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}
function slowest(list,    values, i, most) {
  split(list, values, " ")
  for (i in values) if (values[i] + 0 > most) most = values[i] + 0
  return most
}
BEGIN { limit_ms = 2000 }
{
  if (!($1 in seen)) { seen[$1] = 1; order[++states] = $1 }
  window[$1, $2] = window[$1, $2] " " $3
  digit[$1, $2] = digit[$1, $2] " " $4
  runs[$1, $2]++
}
END {
  printf "%-36s %-26s %-26s %s\n", "state of the buses", "X11: window / digit", "Wayland: window / digit", "within 2 s"
  for (s = 1; s <= states; s++) {
    state = order[s]
    line = sprintf("%-36s", state)
    verdict = "yes"
    for (p = 1; p <= 2; p++) {
      platform = p == 1 ? "x11" : "wayland"
      if (!runs[state, platform]) { line = line sprintf(" %-26s", "-"); continue }
      d = median(digit[state, platform])
      if (d > limit_ms) verdict = "NO"
      line = line sprintf(" %-26s", sprintf("%d / %d ms (%d)", median(window[state, platform]), d,
                                           slowest(digit[state, platform])))
    }
    print line " " verdict
    if (verdict != "yes") late++
  }
  printf "medians of %d runs a state and platform at most; slowest digit in brackets\n", maxruns()
  exit late ? 1 : 0
}
function maxruns(    key, most) {
  for (key in runs) if (runs[key] > most) most = runs[key]
  return most
}
