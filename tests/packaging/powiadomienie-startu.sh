#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# powiadomienie-startu.sh <sources> <program>: the program, started as a desktop starts an entry
# with StartupNotify=true, completes the startup notification on an X server of its own
# (powiadomienie-startu.py). Skipped without xvfb and python3-xlib (scripts/install-deps x11).
set -euo pipefail
zrodla="$1"
program="$2"
. "$zrodla/tests/app/x11/serwer.sh"
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || {
  echo "SKIP: python3-xlib is missing (scripts/install-deps x11)"
  exit 77
}
serwer_x
/usr/bin/python3 "$zrodla/tests/packaging/powiadomienie-startu.py" "$program"
