#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# chroot-bookworm.sh <sources> <folder>: the source package as a distribution builds it. The
# sources' commit becomes the upstream tarball (scripts/dist) and the source package
# (dpkg-buildpackage -S); pbuilder builds that in a clean Debian 12 chroot made by debootstrap,
# with only the Build-Depends installed and the build's own tests run, then runs the package's
# autopkgtests in the same chroot; piuparts installs and purges the result in a chroot of its own.
# The chroots are made once from the mirror of this machine's apt sources and kept, as tarballs, in
# ~/.cache/trofeusz-debian (TROFEUSZ_DEBIAN_CACHE); they are made again after 14 days.
set -euo pipefail
. "$(dirname "$0")/wspolne.sh"
zrodla="$(cd "$1" && pwd)"
katalog="$2"
wymagaj git dpkg-buildpackage dh pbuilder piuparts debootstrap lintian
[ "$(id -u)" -eq 0 ] || pomin "pbuilder and piuparts make their chroots as root"
commit="$(commit_zrodel "$zrodla")"

# The mirror: the first Debian archive in apt's own sources (not its security archive).
lustro="$(apt-get indextargets --format '$(ORIGIN) $(REPO_URI)' 'Created-By: Packages' |
  awk '$1 == "Debian" && $2 !~ /security/ {print $2; exit}')"
[ -n "$lustro" ] || pomin "apt's sources name no Debian archive to make a bookworm chroot from"
sprawdz="$(mktemp)"
if ! timeout 60 /usr/lib/apt/apt-helper download-file "${lustro%/}/dists/bookworm/Release" \
  "$sprawdz" >/dev/null 2>&1; then
  rm -f "$sprawdz"
  pomin "debootstrap cannot reach the mirror ${lustro} (no dists/bookworm/Release)"
fi
rm -f "$sprawdz"
echo "mirror: $lustro"

pamiec="${TROFEUSZ_DEBIAN_CACHE:-$HOME/.cache/trofeusz-debian}"
mkdir -p "$pamiec"
rm -rf "$katalog"
mkdir -p "$katalog/wynik" "$katalog/haki" "$katalog/autopkgtest"
rdzenie="$(nproc)"

# One run at a time makes or uses the cached chroots.
exec 9>"$pamiec/blokada"
flock 9
swiezy() { [ -s "$1" ] && [ -n "$(find "$1" -mtime -14)" ]; }
start=$SECONDS
baza="$pamiec/bookworm-pbuilder.tgz"
if ! swiezy "$baza"; then
  w_logu "$katalog/pbuilder-create.log" pbuilder create --basetgz "$baza.nowy" \
    --distribution bookworm --mirror "$lustro" --debootstrapopts --variant=buildd
  mv "$baza.nowy" "$baza"
  echo "pbuilder chroot made in $((SECONDS - start)) s"
fi

# The source package, from the upstream tarball alone.
start=$SECONDS
tarball="$("$zrodla/scripts/dist" "$commit" "$katalog/dist")"
wersja="${tarball##*/trofeusz-}"
wersja="${wersja%.tar.gz}"
mkdir -p "$katalog/zrodla"
cp "$tarball" "$katalog/zrodla/trofeusz_$wersja.orig.tar.gz"
tar -xzf "$tarball" -C "$katalog/zrodla"
(cd "$katalog/zrodla/trofeusz-$wersja" &&
  w_logu "$katalog/source.log" dpkg-buildpackage -S -us -uc -d)
dsc=("$katalog"/zrodla/trofeusz_*.dsc)

# After the build, in the build chroot: the package's autopkgtests, the summary kept outside.
cat >"$katalog/haki/B20autopkgtest" <<HAK
#!/bin/sh
set -e
apt-get install -y --no-install-recommends autopkgtest >/dev/null
cd /build/trofeusz-*/
kod=0
autopkgtest --summary "$katalog/autopkgtest/summary" /build/*.deb ./ -- null || kod=\$?
cat "$katalog/autopkgtest/summary"
exit \$kod
HAK
chmod +x "$katalog/haki/B20autopkgtest"
if ! w_logu "$katalog/pbuilder-build.log" pbuilder build --basetgz "$baza" \
  --buildresult "$katalog/wynik" --hookdir "$katalog/haki" --bindmounts "$katalog/autopkgtest" \
  --debbuildopts "-j$rdzenie" "${dsc[0]}"; then
  grep -E '^[0-9]+/[0-9]+ Test|tests passed|FAIL|autopkgtest' "$katalog/pbuilder-build.log" | tail -n 40
  exit 1
fi
echo "pbuilder build with the tests and autopkgtest: $((SECONDS - start)) s on $rdzenie cores"
grep -E 'tests passed, ' "$katalog/pbuilder-build.log" | sed '1s/^/build: /; 2s/^/autopkgtest suite: /'
cat "$katalog/autopkgtest/summary"
grep -q -v -E ' (PASS|SKIP)' "$katalog/autopkgtest/summary" && exit 1
lintian_czysty "$katalog"/zrodla/trofeusz_*_source.changes "${dsc[0]}"

start=$SECONDS
piuparts_baza="$pamiec/bookworm-piuparts.tgz"
zapisz=()
if swiezy "$piuparts_baza"; then
  zapisz=(--basetgz "$piuparts_baza")
else
  rm -f "$piuparts_baza"
  zapisz=(--save "$piuparts_baza")
fi
deb=("$katalog"/wynik/trofeusz_*.deb)
w_logu "$katalog/piuparts.log" piuparts -d bookworm -m "$lustro" "${zapisz[@]}" "${deb[0]}"
werdykt="$(grep -o -E '(PASS|FAIL): .*' "$katalog/piuparts.log" | tail -n 1)"
echo "piuparts: $werdykt ($((SECONDS - start)) s)"
[ "$werdykt" = "PASS: All tests." ]
