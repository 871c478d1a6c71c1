# Sourced after ekran-wine.sh by the tests that look at the program's windows from outside, as a
# user sees them: on the X server of ekran_wine, through xdotool, xwininfo, ImageMagick and
# Tesseract.
#   wymagaj TOOL...               exits 77 (skipped) when a tool is missing
#   fail TEXT                     says FAIL and exits 1
#   okno TITLE                    the visible window of exactly this title (60 s at most)
#   klient WINDOW                 sets kx, ky, kw, kh: its client area on the screen
#   ramka WINDOW                  sets rl, rr, rt, rb: the window manager's frame (0 without one)
#   zrzut FILE                    a screenshot of the whole screen
#   wytnij FILE OUT X Y W H       the rectangle of FILE in OUT
#   obce_barwy FILE X Y W H RGB...  how many pixels of the rectangle have none of the colours
#   odczytaj FILE X Y W H         Tesseract's Polish reading of the rectangle, blanks made one
#   polski_jezyk DIR              LANG=pl_PL.UTF-8 with the locale built into DIR (Wine takes its
#                                 code page, 1250, from it), or exit 77 without its source
#   zachodni_jezyk                an English system with a Western code page (1252)
#   menedzer_okien NAME DIR       starts the window manager NAME (its log in DIR), sets wm to its
#                                 pid and waits until it manages the screen
#   skala_ekranu DPI              the prefix's screen at DPI dots per inch (96: 100 %, 144: 150 %)

# A command that fails ends the test (set -e) with a word of what it was.
trap 'echo "FAIL: \"$BASH_COMMAND\" exited with $? (line $LINENO)" >&2' ERR

wymagaj() {
  local narzedzie
  for narzedzie in "$@"; do
    command -v "$narzedzie" >/dev/null ||
      { echo "SKIP: $narzedzie is missing (scripts/install-deps windows)"; exit 77; }
  done
}

fail() { echo "FAIL: $*" >&2; exit 1; }

okno() {
  local id wzor
  wzor="^$(sed 's/[].[*^$\\/]/\\&/g' <<<"$1")\$"
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name "$wzor" 2>/dev/null); do
      # xdotool matches without regard to case; the title must be exactly this one.
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

klient() {
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "kx=" $NF}
    /Absolute upper-left Y/ {print "ky=" $NF} /Width:/ {print "kw=" $NF} /Height:/ {print "kh=" $NF}')"
}

ramka() {
  local wartosci
  wartosci="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')"
  IFS=, read -r rl rr rt rb <<<"${wartosci:-0,0,0,0}"
}

zrzut() { import -window root "$1"; }

wytnij() { convert "$1" -crop "$5x$6+$3+$4" +repage "$2"; }

obce_barwy() {
  local plik="$1" x="$2" y="$3" w="$4" h="$5"
  shift 5
  local znane="$*"
  convert "$plik" -crop "${w}x$h+$x+$y" +repage -depth 8 -format %c histogram:info:- |
    awk -v znane=" $znane " '{
      n = $1 + 0; rgb = $2; gsub(/[() ]/, "", rgb)
      if (index(znane, " " rgb " ") == 0) obce += n
    } END { print obce + 0 }'
}

odczytaj() {
  local plik="$1" x="$2" y="$3" w="$4" h="$5" tymczasowy
  tymczasowy="$(mktemp --suffix=.png)"
  # Each pixel's brightest channel, three times bigger, made black or white, in a white margin:
  # so black text reads alike on every surface of the windows (cream, sky blue, lime, red).
  convert "$plik" -crop "${w}x$h+$x+$y" +repage -colorspace HSB -channel B -separate +channel \
    -resize 300% -threshold 50% -bordercolor white -border 30 "$tymczasowy"
  tesseract "$tymczasowy" - -l pol --psm 7 2>/dev/null | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'
  rm -f "$tymczasowy"
}

polski_jezyk() {
  [ -d /usr/share/i18n/locales ] && [ -f /usr/share/i18n/locales/pl_PL ] ||
    { echo "SKIP: the Polish locale's source is missing (scripts/install-deps windows)"; exit 77; }
  mkdir -p "$1"
  localedef -i pl_PL -f UTF-8 "$1/pl_PL.UTF-8" 2>/dev/null || true
  [ -d "$1/pl_PL.UTF-8" ] || fail "localedef made no pl_PL.UTF-8"
  export LOCPATH="$1"
  # The shell itself cannot find the locale in LOCPATH, and would say so.
  { export LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8; } 2>/dev/null
}

zachodni_jezyk() { export LANG=C.UTF-8 LC_ALL=C.UTF-8; unset LOCPATH; }

menedzer_okien() {
  "$1" >"$2/$1.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "$1 did not take the screen"
}

skala_ekranu() {
  "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
