# SPDX-License-Identifier: MIT
# Sourced by everything that needs an X server of its own (the X11, screen-reader and depth-16
# tests, the Windows build's tests under Wine, the screenshot recipe, the benchmarks):
#   serwer_x_uruchom [--przez COMMAND... --] FOLDER [Xvfb options...]
#       starts Xvfb (through COMMAND, such as taskset -c 3, where given), its log in
#       FOLDER/xvfb.log; sets serwer_x_ekran (":N") and serwer_x_pid, or prints the log and
#       returns 1 where it does not start. Each server started needs a folder of its own while it
#       runs.
#   serwer_x_zakoncz    ends every server started here and waits for them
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

serwer_x_pidy=()

serwer_x_uruchom() {
  local przez=()
  if [ "${1:-}" = --przez ]; then
    shift
    while [ "$1" != -- ]; do
      przez+=("$1")
      shift
    done
    shift
  fi
  local folder="$1"
  shift
  rm -f "$folder/display"
  mkfifo "$folder/display"
  "${przez[@]}" Xvfb -displayfd 3 -noreset -nolisten tcp "$@" 3>"$folder/display" \
    2>"$folder/xvfb.log" &
  serwer_x_pid=$!
  serwer_x_pidy+=("$serwer_x_pid")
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
  local pid
  for pid in "${serwer_x_pidy[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${serwer_x_pidy[@]}"; do wait "$pid" 2>/dev/null || true; done
  serwer_x_pidy=()
  serwer_x_pid=""
}
