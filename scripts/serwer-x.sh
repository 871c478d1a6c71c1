# SPDX-License-Identifier: MIT
# Sourced by everything that needs an X server of its own (the X11, screen-reader and depth-16
# tests, the Windows build's tests under Wine, the screenshot recipe, the benchmarks):
#   serwer_x_uruchom FOLDER [Xvfb options...]   starts Xvfb, its log in FOLDER/xvfb.log; sets
#                                               serwer_x_ekran (":N") and serwer_x_pid, or prints
#                                               the log and returns 1 where it does not start
#   serwer_x_zakoncz                            ends it and waits for it
# The display is the caller's to hand to its own children (DISPLAY="$serwer_x_ekran"); nothing here
# exports it.
#
# Xvfb picks the display number itself (-displayfd): it takes the number's lock before it writes
# it, so parallel servers never meet, where a number chosen beforehand from the lock files can be
# taken by another server in between.
#
# -noreset: an X server resets when its last client disconnects, and a reset drops every client
# whose connection it has accepted but not yet set up. A short-lived client (xprop, the AT-SPI bus
# launcher, which connects only to set AT_SPI_BUS) that leaves just as the program connects then
# makes the program fail with "could not connect to display". tests/serwer-x/odtworz-reset counts
# it.

serwer_x_uruchom() {
  local folder="$1"
  shift
  rm -f "$folder/display"
  mkfifo "$folder/display"
  Xvfb -displayfd 3 -noreset -nolisten tcp "$@" 3>"$folder/display" 2>"$folder/xvfb.log" &
  serwer_x_pid=$!
  local numer=""
  # Xvfb writes the number once it takes connections; the pipe ends empty if it exits first.
  read -r -t 60 numer <"$folder/display" || true
  rm -f "$folder/display"
  if [ -z "$numer" ]; then
    echo "Xvfb did not start:"
    cat "$folder/xvfb.log"
    serwer_x_zakoncz
    return 1
  fi
  serwer_x_ekran=":$numer"
}

serwer_x_zakoncz() {
  [ -n "${serwer_x_pid:-}" ] || return 0
  kill "$serwer_x_pid" 2>/dev/null || true
  wait "$serwer_x_pid" 2>/dev/null || true
  serwer_x_pid=""
}
