#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# archiwum-zrodel.sh <sources> <folder>: the source tarball of scripts/dist. It holds exactly the
# commit's files under trofeusz-<version>/, the same bytes from a second checkout; unpacked in an
# empty folder, with git out of reach, it configures, builds and passes the Qt-free tests, and
# every dated file it configures carries the date of debian/changelog's top entry, as
# dpkg-parsechangelog reads it; dpkg-buildpackage -S makes from it a source package that lintian
# has nothing to say of.
set -euo pipefail
. "$(dirname "$0")/wspolne.sh"
zrodla="$(cd "$1" && pwd)"
katalog="$(mkdir -p "$2" && cd "$2" && pwd)"
wymagaj git cmake ninja dpkg-parsechangelog
commit="$(commit_zrodel "$zrodla")"
rm -rf "$katalog"
mkdir -p "$katalog"

tarball="$("$zrodla/scripts/dist" "$commit" "$katalog/dist")"
wersja="${tarball##*/trofeusz-}"
wersja="${wersja%.tar.gz}"
echo "$tarball: $(stat -c %s "$tarball") bytes"
tar -tzf "$tarball" | grep -v '/$' | sort >"$katalog/w-archiwum"
git -C "$zrodla" ls-tree -r --name-only "$commit" | sed "s|^|trofeusz-$wersja/|" | sort \
  >"$katalog/w-commicie"
diff "$katalog/w-commicie" "$katalog/w-archiwum" || {
  echo "the tarball holds other files than commit $commit (<) does"
  exit 1
}
klon "$zrodla" "$commit" "$katalog/klon"
drugi="$("$katalog/klon/scripts/dist" "$commit" "$katalog/dist-z-klonu")"
cmp "$tarball" "$drugi"
sha256sum "$tarball" "$drugi" | sed "s|$katalog/||"

# Unpacked where no repository encloses it, configured as a packager's shell would (no
# SOURCE_DATE_EPOCH), with a git that fails the test if anyone calls it.
puste="$katalog/puste"
mkdir -p "$puste/bin"
tar -xzf "$tarball" -C "$puste"
cat >"$puste/bin/git" <<GIT
#!/bin/sh
echo "git \$*" >>"$puste/git-wolany"
exit 1
GIT
chmod +x "$puste/bin/git"
export GIT_CEILING_DIRECTORIES="$puste"
unset SOURCE_DATE_EPOCH
budowa="$puste/budowa"
PATH="$puste/bin:$PATH" w_logu "$katalog/cmake.log" cmake -S "$puste/trofeusz-$wersja" \
  -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTROFEUSZ_BUILD_BENCH=OFF
PATH="$puste/bin:$PATH" w_logu "$katalog/build.log" cmake --build "$budowa" -j "$(nproc)" \
  --target quiz_tests
PATH="$puste/bin:$PATH" w_logu "$katalog/quiz_tests.log" "$budowa/tests/quiz/quiz_tests"
tail -n 1 "$katalog/quiz_tests.log"
if [ -e "$puste/git-wolany" ]; then
  echo "the build from the tarball called git:"
  cat "$puste/git-wolany"
  exit 1
fi

# CPack's source package would pack the folder as it lies; it says where the tarball comes from.
if cpack --config "$budowa/CPackSourceConfig.cmake" -B "$katalog/cpack-zrodla" \
  >"$katalog/cpack-zrodla.log" 2>&1 || ! grep -q 'scripts/dist' "$katalog/cpack-zrodla.log"; then
  cat "$katalog/cpack-zrodla.log"
  echo "cpack --config CPackSourceConfig.cmake does not send its user to scripts/dist"
  exit 1
fi

# The dates: the top entry's, as dpkg reads it, in every dated file of the tarball's build.
changelog="$puste/trofeusz-$wersja/debian/changelog"
data="$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" +%F)"
echo "debian/changelog: $(dpkg-parsechangelog -l "$changelog" -S Version), $data"
zle=0
grep -F "<release version=\"$wersja\" date=\"$data\"/>" "$budowa"/packaging/*.metainfo.xml ||
  zle=1
for strona in "$budowa"/packaging/dokumenty/{en,pl}/trofeusz.1; do
  grep -E "^\.TH TROFEUSZ 1 \"$data\" \"Trofeusz $wersja\"" "$strona" || zle=1
done
zcat "$budowa/packaging/dokumenty/changelog.Debian.gz" | cmp - "$changelog" || zle=1
grep -F "set(ENV{SOURCE_DATE_EPOCH} $(dpkg-parsechangelog -l "$changelog" -S Timestamp))" \
  "$budowa/packaging/CPackCzas.cmake" || zle=1
[ "$zle" -eq 0 ] || {
  echo "a dated file does not carry $data"
  exit 1
}

# Debian's source package from the tarball as its upstream tarball.
command -v dpkg-buildpackage >/dev/null && command -v dh >/dev/null &&
  command -v lintian >/dev/null || pomin "dpkg-buildpackage, debhelper or lintian is missing (scripts/install-deps debian): the source package is not made"
deb="$katalog/deb"
mkdir -p "$deb"
cp "$tarball" "$deb/trofeusz_$wersja.orig.tar.gz"
tar -xzf "$tarball" -C "$deb"
(cd "$deb/trofeusz-$wersja" && w_logu "$katalog/source.log" dpkg-buildpackage -S -us -uc -d)
ls "$deb"
lintian_czysty "$deb"/trofeusz_*_source.changes "$deb"/trofeusz_*.dsc
