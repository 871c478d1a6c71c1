# shellcheck shell=bash
# What scripts/windows-toolchain and scripts/web-toolchain share: the cache folder with its lock,
# progress lines, long steps with their logs, and Debian's sources through a private apt setup.
# Sourced; the caller sets `tool` (the name in its progress lines) first.

say() { printf '%s [%s] %s\n' "$tool" "$(date +%H:%M:%S)" "$*" >&2; }

source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }
version_of() { dpkg-query -W -f='${Version}' "$1"; }

# toolchain_cache <cache folder> <key>: sets root, prefix and log for
# <cache folder>/<key>, holds its lock for the rest of the script (a second build of the same
# versions, from another checkout or a test run beside CI, waits for the first and then reuses
# it), and ends the script at once, printing the prefix, when that build is already complete.
toolchain_cache() {
  local cache="$1" key
  key="$(printf '%s' "$2" | tr ':+~' '.._')"
  root="$cache/$key"
  prefix="$root/prefix"
  log="$root/logs"
  mkdir -p "$cache"
  exec 9>"$cache/$key.lock"
  if ! flock -n 9; then
    say "waiting for another build of $key"
    flock 9
  fi
  if [ -f "$root/complete" ]; then
    say "reusing $root"
    echo "$prefix"
    exit 0
  fi
  mkdir -p "$log" "$root/src"
}

# step <name> <command>...: runs a long step with its output in $log/<name>.log, printing the
# build's progress every 20 s, and its log's end when it fails.
step() {
  local name="$1"; shift
  say "$name ..."
  local t0=$SECONDS
  "$@" >"$log/$name.log" 2>&1 &
  local pid=$! shown=$SECONDS last
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if [ $((SECONDS - shown)) -ge 20 ] && kill -0 "$pid" 2>/dev/null; then
      shown=$SECONDS
      last="$(grep -ao '^\[[0-9]*/[0-9]*\]' "$log/$name.log" | tail -n 1 || true)"
      say "$name ... ${last:-working} ($((SECONDS - t0)) s)"
    fi
  done
  if ! wait "$pid"; then
    say "$name failed; the end of $log/$name.log:"
    tail -n 40 "$log/$name.log" >&2
    exit 1
  fi
  say "$name done in $((SECONDS - t0)) s"
}

# fetch_sources <source package=version>...: Debian's sources into $root/src, through a private
# apt configuration: the machine's own entries with "deb-src" for "deb", in a lists folder of our
# own, so the system's apt setup is left as it is.
fetch_sources() {
  local apt="$root/apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
  : >"$apt/sources.list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:.*\<deb\>.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -nE 's/^deb[[:space:]]+/deb-src /p' "$f" >>"$apt/sources.list"
  done
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
  # apt's download user could not write into our cache folder.
  [ "$(id -u)" -ne 0 ] || opts+=(-o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -q
  cd "$root/src"
  apt-get "${opts[@]}" source -q "$@"
}

# source_tree <prefix of the folder's name>: the unpacked source folder in $root/src.
source_tree() { find "$root/src" -maxdepth 1 -type d -name "$1-*" | head -n 1; }

# fetch_sources_once <source package=version>...: fetches unless every one is unpacked already.
fetch_sources_once() {
  local s missing=0
  for s in "$@"; do
    [ -n "$(source_tree "${s%%=*}")" ] || missing=1
  done
  [ "$missing" -eq 0 ] || step sources fetch_sources "$@"
}

# toolchain_done: the build folder goes, the cache is marked complete, the prefix is printed.
toolchain_done() {
  rm -rf "$root/build"
  touch "$root/complete"
  say "toolchain ready in $((SECONDS - toolchain_start)) s"
  echo "$prefix"
}
