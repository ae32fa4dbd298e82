#!/usr/bin/env bash
# Runs one test program in a world of its own: no display, and private
# runtime, data, prefix and working folders that are removed afterwards.
# Usage: run-isolated.sh PROGRAM [ARGS...]
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/tavlix-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/runtime" "$root/data" "$root/prefix" "$root/work" "$root/config"
chmod 700 "$root/runtime"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$root/runtime"
export XDG_DATA_HOME="$root/data"
export XDG_CONFIG_HOME="$root/config"
export TAVLIX_PREFIX="$root/prefix"
export HOME="$root/work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
cd "$root/work"
"$@"
