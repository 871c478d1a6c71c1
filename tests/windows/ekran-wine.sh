# Sourced by the tests on Qt's windows platform: a Wine prefix and an X server of their own.
#   ekran_wine WINE_RUN WORK_DIR    sets WINEPREFIX, QT_QPA_PLATFORM and DISPLAY, and on exit
#                                   ends the prefix's Wine processes, then the X server
# A test with more to end on exit names it in the function koniec_testu.

ekran_wine() {
  local wine_run="$1"
  rm -rf "$2"
  mkdir -p "$2"
  # A prefix of its own: its Wine desktop is tied to this X server, and both end with the test.
  export WINEPREFIX="$2/wine"
  # Wine 8 has no per-monitor (v2) DPI awareness, Qt's default on Windows, and Qt 6.4 then fails
  # to create its windows; at 96 dpi the system-wide awareness shows the same pixels.
  export QT_QPA_PLATFORM=windows:dpiawareness=1
  # The display's number is free when no X server holds its lock.
  local numer=$((90 + RANDOM % 400))
  while [ -e "/tmp/.X$numer-lock" ]; do numer=$((numer + 1)); done
  Xvfb ":$numer" -screen 0 1024x768x24 -nolisten tcp >"$2/xvfb.log" 2>&1 &
  xvfb_wine=$!
  wineserver_wine="$(sed -n "s/^wineserver='\(.*\)'$/\1/p" "$wine_run")"
  trap koniec_wine EXIT
  export DISPLAY=":$numer"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$numer" ] && break; sleep 0.1; done
}

koniec_wine() {
  if declare -F koniec_testu >/dev/null; then koniec_testu; fi
  "$wineserver_wine" -k 2>/dev/null || true
  kill "$xvfb_wine" 2>/dev/null || true
}
