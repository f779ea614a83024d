#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The pictures that software centres show of the program (named in the metainfo, under the
# homepage, which is docs/): the window at its default settings with its frame and shadow, on a
# light desktop and on a dark one.
#   scripts/software-centre-screenshots.sh [program]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/deskcalc}
scripts/install-deps.sh screenshots
mkdir -p docs/screenshots
scripts/screenshot.sh --framed "$program" docs/screenshots/window-light.png
scripts/screenshot.sh --framed --dark "$program" docs/screenshots/window-dark.png
