# Sourced by the tests on Qt's windows platform: a Wine prefix and an X server of their own.
#   ekran_wine WINE_RUN WORK_DIR    sets WINEPREFIX, QT_QPA_PLATFORM and DISPLAY, and on exit
#                                   ends the prefix's Wine processes, then the X server
# A test with more to end on exit names it in the function koniec_testu.
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/serwer-x.sh"

ekran_wine() {
  local wine_run="$1"
  rm -rf "$2"
  mkdir -p "$2"
  # A prefix of its own: its Wine desktop is tied to this X server, and both end with the test.
  export WINEPREFIX="$2/wine"
  # Wine 8 has no per-monitor (v2) DPI awareness, Qt's default on Windows, and Qt 6.4 then fails
  # to create its windows; at 96 dpi the system-wide awareness shows the same pixels.
  export QT_QPA_PLATFORM=windows:dpiawareness=1
  wineserver_wine="$(sed -n "s/^wineserver='\(.*\)'$/\1/p" "$wine_run")"
  serwer_x_uruchom "$2" -screen 0 1024x768x24 || exit 1
  trap koniec_wine EXIT
  export DISPLAY="$serwer_x_ekran"
}

koniec_wine() {
  if declare -F koniec_testu >/dev/null; then koniec_testu; fi
  "$wineserver_wine" -k 2>/dev/null || true
  serwer_x_zakoncz
}
