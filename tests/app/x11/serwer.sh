# Sourced by the X11 tests: an X server of their own (Xvfb picks a free display itself, so
# parallel runs never meet), with openbox on it when asked, all ended on exit.
#   serwer_x [openbox]      sets DISPLAY; exits 77 (skipped) where a tool is missing
# Needs: xvfb, x11-utils, xdotool, and openbox when asked (scripts/install-deps x11).

# The tests import okna.py from the source tree, which must stay as it was checked out.
export PYTHONDONTWRITEBYTECODE=1

serwer_x() {
  local brak=() narzedzie
  for narzedzie in Xvfb xprop xwininfo xdotool "$@"; do
    command -v "$narzedzie" >/dev/null || brak+=("$narzedzie")
  done
  if [ ${#brak[@]} -gt 0 ]; then
    echo "SKIP: missing ${brak[*]} (scripts/install-deps x11)"
    exit 77
  fi
  katalog_x="$(mktemp -d)"
  procesy_x=()
  trap sprzatnij_x EXIT
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$katalog_x/display" \
    2>"$katalog_x/xvfb.log" &
  procesy_x+=($!)
  local i
  for i in $(seq 100); do
    [ -s "$katalog_x/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$katalog_x/display" ]; then
    echo "Xvfb did not start:"
    cat "$katalog_x/xvfb.log"
    exit 1
  fi
  export DISPLAY=":$(cat "$katalog_x/display")" XDG_RUNTIME_DIR="$katalog_x"
  if [ "${1:-}" = openbox ]; then
    openbox --sm-disable >"$katalog_x/openbox.log" 2>&1 &
    procesy_x+=($!)
    # openbox names itself on the root window once it manages the screen.
    for i in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
}

sprzatnij_x() {
  local p
  for p in "${procesy_x[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$katalog_x"
}
