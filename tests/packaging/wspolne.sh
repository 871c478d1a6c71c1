# SPDX-License-Identifier: MIT
# Helpers of the packaging tests written in shell; sourced. A missing tool ends the test as
# skipped (exit 77, the tests' SKIP_RETURN_CODE) with the reason.

pomin() {
  echo "SKIP: $*"
  exit 77
}

wymagaj() {
  local narzedzie
  for narzedzie; do
    command -v "$narzedzie" >/dev/null ||
      pomin "$narzedzie is missing (scripts/install-deps debian)"
  done
}

# The commit to test: the source folder's HEAD. What is not committed is not in it.
commit_zrodel() {
  git -C "$1" rev-parse --verify -q HEAD^{commit} 2>/dev/null ||
    pomin "$1 is not a git checkout: the test builds its commit from fresh clones"
  if [ -n "$(git -C "$1" status --porcelain --untracked-files=no 2>/dev/null)" ]; then
    echo "note: $1 has changes that are not committed; the test builds HEAD without them" >&2
  fi
}

# A fresh clone of commit $2 of repository $1 in folder $3, its work tree at that commit.
klon() {
  git clone -q --no-checkout "$1" "$3"
  git -C "$3" checkout -q --detach "$2"
}

# The build dependencies of debian/control in source folder $1, checked as dpkg-buildpackage does.
zaleznosci_budowy() {
  local brak
  brak="$(cd "$1" && dpkg-checkbuilddeps 2>&1)" ||
    pomin "the build dependencies are not installed (${brak##*: })"
}

# lintian -I --pedantic on the files given: nothing but its note on running as root.
lintian_czysty() {
  local uwagi
  uwagi="$(lintian -I --pedantic "$@" 2>&1 | grep -v 'running with root privileges')" || true
  echo "lintian -I --pedantic ${*##*/}: ${uwagi:-nothing}"
  [ -z "$uwagi" ]
}

# Runs a command quietly into a log; on failure prints the log's end and fails.
w_logu() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAILED: $* (log: $log)" >&2
    return 1
  fi
}
