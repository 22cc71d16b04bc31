#!/usr/bin/env bash
# Checks that everything configure found on this machine comes from a Debian package that the
# set-up's package list brings in by its Depends alone (recommended packages are not installed
# by set-up, so a machine that happens to have them would hide a missing entry).
#
#   check_packages.sh [--cache FILE] CMakeCache.txt package...
#
# Looked at: the CMake package configurations (the *_DIR entries of the cache that hold a
# *Config.cmake or *-config.cmake file) and the libraries found through pkg-config (the
# pkgcfg_lib_* entries). Each missing package gives one line naming it; the status is then 1.
# The closure of the list is kept in FILE (default: beside the cache) until the list or the
# package lists of apt change, so that a repeated set-up costs one dpkg query.
set -euo pipefail

cache_file=
if [ "${1:-}" = "--cache" ]; then
  cache_file=$2
  shift 2
fi
cmake_cache=$1
shift
packages=("$@")
[ -n "$cache_file" ] || cache_file="$(dirname "$cmake_cache")/setup-package-closure.txt"

say() { echo "setup.sh: $*" >&2; }

[ -r "$cmake_cache" ] || { say "no $cmake_cache to check"; exit 1; }

# What configure found, outside the source and build folders.
build_dir=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cmake_cache")
source_dir=$(sed -n 's/^[A-Za-z0-9_]*_SOURCE_DIR:STATIC=//p' "$cmake_cache" | head -n1)
found=()   # file<TAB>what found it
while IFS='=' read -r entry value; do
  name=${entry%%:*}
  case "$value" in ''|*-NOTFOUND) continue ;; esac
  if [ -n "$build_dir" ] && [[ "$value" == "$build_dir"* ]]; then continue; fi
  if [ -n "$source_dir" ] && [[ "$value" == "$source_dir"* ]]; then continue; fi
  case "$entry" in
    *_DIR:PATH)
      config=
      for f in "$value"/*Config.cmake "$value"/*-config.cmake; do
        [ -f "$f" ] && { config=$f; break; }
      done
      [ -n "$config" ] && found+=("$config"$'\t'"CMake package ${name%_DIR}")
      ;;
    pkgcfg_lib_*:FILEPATH)
      found+=("$value"$'\t'"pkg-config library ${name#pkgcfg_lib_}")
      ;;
  esac
done < <(grep -E '^[A-Za-z0-9_.+-]+:(PATH|FILEPATH)=' "$cmake_cache")
((${#found[@]})) || exit 0

# Every package the list brings in by Depends and Pre-Depends, recursively.
key=$({ printf '%s\n' "${packages[@]}"; stat -c %Y /var/lib/apt/lists /var/lib/dpkg/status 2>/dev/null; } | sha256sum | cut -d' ' -f1)
if [ ! -r "$cache_file" ] || [ "$(head -n1 "$cache_file")" != "$key" ]; then
  if ! closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
      --no-replaces --no-enhances "${packages[@]}" 2>/dev/null); then
    say "apt-cache cannot list what the package list depends on"
    exit 1
  fi
  { echo "$key"; grep -v '^ ' <<<"$closure" | sed 's/^<\(.*\)>$/\1/; s/:.*$//' | sort -u; } >"$cache_file.new"
  mv "$cache_file.new" "$cache_file"
fi
declare -A brought=()
while read -r p; do brought[$p]=1; done < <(tail -n +2 "$cache_file")

# Who owns each file, in one query. A symbolic link may be packaged under its target's name.
files=()
for item in "${found[@]}"; do files+=("${item%%$'\t'*}"); done
declare -A owners=()
while IFS= read -r line; do
  [[ "$line" == diversion* ]] && continue
  path=${line#*: }
  pkgs=${line%%: /*}
  owners[$path]=$pkgs
done < <(dpkg -S "${files[@]}" 2>/dev/null || true)

declare -A reported=()
status=0
for item in "${found[@]}"; do
  file=${item%%$'\t'*}
  what=${item#*$'\t'}
  pkgs=${owners[$file]:-}
  if [ -z "$pkgs" ]; then
    real=$(readlink -f "$file" || true)
    pkgs=$(dpkg -S "$real" 2>/dev/null | sed -n '1s/: \/.*$//p' || true)
  fi
  if [ -z "$pkgs" ]; then
    say "$what ($file) comes from no Debian package: install it through a package and add that package to the list"
    status=1
    continue
  fi
  ok=
  first=
  IFS=', ' read -r -a list <<<"$pkgs"
  for p in "${list[@]}"; do
    p=${p%%:*}
    [ -n "$p" ] || continue
    [ -n "$first" ] || first=$p
    [ -n "${brought[$p]:-}" ] && ok=1
  done
  if [ -z "$ok" ] && [ -z "${reported[$first]:-}" ]; then
    reported[$first]=1
    say "add $first to the package list: it holds the $what ($file), which nothing in the list depends on"
    status=1
  fi
done
exit $status
