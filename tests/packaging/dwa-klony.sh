#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dwa-klony.sh <sources> <folder>: the packages do not depend on the checkout. The sources' commit
# is cloned twice, into folders of different names, the files of one clone dated 2001 and of the
# other 2024 (touch -d); each clone builds dpkg-buildpackage's packages and cpack's .deb of a
# release build, and each pair must be the same bytes. Then dpkg-buildpackage's package against
# cpack's: the same files with the same contents and the same control fields but for the
# differences named below, and lintian has nothing to say of its .changes.
set -euo pipefail
. "$(dirname "$0")/wspolne.sh"
zrodla="$1"
katalog="$2"
wymagaj git cmake ninja cpack file dpkg-buildpackage dpkg-checkbuilddeps dh lintian
commit="$(commit_zrodel "$zrodla")"
zaleznosci_budowy "$zrodla"
rm -rf "$katalog"
mkdir -p "$katalog"
rdzenie="$(nproc)"
na_klon=$((rdzenie > 1 ? rdzenie / 2 : 1))
# As a packager's shell runs them: each build finds its own time.
unset SOURCE_DATE_EPOCH

zbuduj() {
  local k="$katalog/$1" czas="$2"
  mkdir -p "$k"
  klon "$zrodla" "$commit" "$k/trofeusz"
  find "$k/trofeusz" -path "$k/trofeusz/.git" -prune -o -exec touch -h -d "$czas" {} +
  (cd "$k/trofeusz" && w_logu "$k/dpkg-buildpackage.log" \
    env DEB_BUILD_OPTIONS="nocheck parallel=$na_klon" dpkg-buildpackage -us -uc -b)
  local budowa="$k/trofeusz/build/pakiet"
  w_logu "$k/cmake.log" cmake -S "$k/trofeusz" -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTROFEUSZ_BUILD_TESTS=OFF -DTROFEUSZ_BUILD_BENCH=OFF
  w_logu "$k/build.log" cmake --build "$budowa" -j "$na_klon"
  w_logu "$k/cpack.log" cpack -G DEB -B "$k/cpack" --config "$budowa/CPackConfig.cmake"
}
start=$SECONDS
zbuduj pierwszy "2001-02-03 04:05:06" &
pierwszy=$!
zbuduj drugi-klon "2024-07-08 09:10:11" &
drugi=$!
wait "$pierwszy"
wait "$drugi"
echo "two clones built in $((SECONDS - start)) s on $rdzenie cores"

a="$katalog/pierwszy"
b="$katalog/drugi-klon"
rozne=0
for deb in "$a"/*.deb "$a"/cpack/*.deb; do
  wzgledny="${deb#"$a"/}"
  sha256sum "$deb" "$b/$wzgledny" | sed "s|$katalog/||"
  if ! cmp -s "$deb" "$b/$wzgledny"; then
    rozne=1
    echo "DIFFERENT: $wzgledny"
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$deb" "$b/$wzgledny" | head -n 80 || true
    else
      mkdir -p "$katalog/roznica/a" "$katalog/roznica/b"
      dpkg-deb -R "$deb" "$katalog/roznica/a/${wzgledny//\//_}"
      dpkg-deb -R "$b/$wzgledny" "$katalog/roznica/b/${wzgledny//\//_}"
      diff -rq "$katalog/roznica/a" "$katalog/roznica/b" || true
    fi
  fi
done

# dpkg-buildpackage's package against cpack's.
deb=("$a"/trofeusz_*.deb)
cpack_deb=("$a"/cpack/trofeusz_*.deb)
[ "${deb[0]##*/}" = "${cpack_deb[0]##*/}" ] || {
  echo "DIFFERENT names: ${deb[0]##*/} and ${cpack_deb[0]##*/}"
  rozne=1
}
pliki() { dpkg-deb -c "$1" | awk '{print $1, $2, $6}' | sort -k3; }
# dh_builddeb's archive names its root folder; dh_lintian installs the package's overrides
# (debian/trofeusz.lintian-overrides), which cpack's package does not carry.
pliki "${deb[0]}" | grep -v -E ' \./$| \./usr/share/lintian/' >"$katalog/pliki.dpkg"
pliki "${cpack_deb[0]}" >"$katalog/pliki.cpack"
if ! diff "$katalog/pliki.cpack" "$katalog/pliki.dpkg"; then
  echo "DIFFERENT file lists (cpack <, dpkg-buildpackage >)"
  rozne=1
fi
mkdir -p "$katalog/dpkg" "$katalog/cpack"
dpkg-deb -x "${deb[0]}" "$katalog/dpkg"
dpkg-deb -x "${cpack_deb[0]}" "$katalog/cpack"
rm -r "$katalog/dpkg/usr/share/lintian"
# The program is built with Debian's flags (dpkg-buildflags: -O2, debug symbols split off into
# the -dbgsym package) in one, with the project's Release flags (-O3, its hardening) in the other.
if ! diff -r "$katalog/cpack/usr/share" "$katalog/dpkg/usr/share" ||
  ! diff <(ls "$katalog/cpack/usr/bin") <(ls "$katalog/dpkg/usr/bin"); then
  echo "DIFFERENT contents"
  rozne=1
fi
# Installed-Size follows the program's size; Maintainer is debian/control's in one and the
# author's build settings (ImieNazwisko, Email) in the other.
# (cpack ends its control file with a blank line.)
pola() { dpkg-deb -f "$1" | grep -v -E '^(Installed-Size|Maintainer):|^$' | sort; }
if ! diff <(pola "${cpack_deb[0]}") <(pola "${deb[0]}"); then
  echo "DIFFERENT control fields (cpack <, dpkg-buildpackage >)"
  rozne=1
fi
dpkg-deb -f "${cpack_deb[0]}" Installed-Size Maintainer | sed 's/^/cpack: /'
dpkg-deb -f "${deb[0]}" Installed-Size Maintainer | sed 's/^/dpkg-buildpackage: /'

lintian_czysty "$a"/trofeusz_*.changes || rozne=1
exit "$rozne"
