#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The layout and licence checks fail when they cannot look: outside a git checkout the layout
# check has no file list, and a file that only quotes the licence tag does not carry it.
set -uo pipefail
checks=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check scripts: $*" >&2
  exit 1
}

mkdir "$work/not-a-checkout"
printf '// SPDX-License-Identifier: MIT\nint x;\n' >"$work/not-a-checkout/a.cpp"
GIT_CEILING_DIRECTORIES=$work bash "$checks/check-format.sh" "$work/not-a-checkout" >/dev/null 2>&1 &&
  fail "check-format.sh passed where git could list nothing"

mkdir "$work/quoting"
printf '#!/usr/bin/env bash\n# Looks for ("SPDX-License-Identifier: MIT") in files.\ntrue\n' >"$work/quoting/quote.sh"
bash "$checks/check-spdx.sh" "$work/quoting" >/dev/null 2>&1 && fail "check-spdx.sh passed a file that only quotes the tag"
printf '#!/usr/bin/env bash\n# SPDX-License-Identifier: MIT\ntrue\n' >"$work/quoting/quote.sh"
bash "$checks/check-spdx.sh" "$work/quoting" >/dev/null 2>&1 || fail "check-spdx.sh failed a file with the licence line"

mkdir "$work/empty"
bash "$checks/check-spdx.sh" "$work/empty" >/dev/null 2>&1 && fail "check-spdx.sh passed a tree with no sources"
echo "check scripts: both fail when they cannot look"
