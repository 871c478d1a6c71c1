# Sourced by the X11 tests: an X server of their own (scripts/serwer-x.sh), with openbox on it when
# asked, all ended on exit.
#   serwer_x [openbox]      sets DISPLAY; exits 77 (skipped) where a tool is missing
# Needs: xvfb, x11-utils, xdotool, and openbox when asked (scripts/install-deps x11).
. "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/serwer-x.sh"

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
  openbox_x=""
  trap sprzatnij_x EXIT
  serwer_x_uruchom "$katalog_x" -screen 0 1024x768x24 || exit 1
  export DISPLAY="$serwer_x_ekran" XDG_RUNTIME_DIR="$katalog_x"
  if [ "${1:-}" = openbox ]; then
    openbox --sm-disable >"$katalog_x/openbox.log" 2>&1 &
    openbox_x=$!
    # openbox names itself on the root window once it manages the screen.
    local i
    for i in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
}

sprzatnij_x() {
  [ -z "$openbox_x" ] || kill "$openbox_x" 2>/dev/null || true
  serwer_x_zakoncz
  wait 2>/dev/null || true
  rm -rf "$katalog_x"
}
