#!/usr/bin/env bash
# Installs what is missing, builds the suite (optimised), assembles the
# installation medium, installs the suite from it without pages into the
# system prefix and starts the installed drawing program on a sample
# crossword. Without a display it lists what was installed and converts the
# samples with vorkel-batch into out/ instead, and says where.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

scripts/ensure-packages.sh
cmake --preset release
cmake --build --preset release
cmake --build --preset release --target medium

mkdir -p out
bin="$root/build-release/bin"
medium="$root/build-release/medium"
# Qt wants a private runtime folder; a machine without a session has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$root/out/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi

# The suite's system (registry and drive C:) lives in a development prefix
# under out/ unless one is given. Installing again keeps the word base the
# user has changed.
export TAVLIX_PREFIX="${TAVLIX_PREFIX:-$root/out/prefix}"
report=$("$medium/installer" --silent --medium "$medium" --overwrite no)
echo "$report"
# "installed into C:\...\ (/host/folder)": the host folder is in brackets.
installed=$(sed -n 's/^installed into .* (\(.*\))$/\1/p' <<<"$report")
drawer="$installed/Vorkel"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo
    echo "Installed into $installed:"
    (cd "$installed" && find . -type f | sed 's|^\./|  |' | sort)
    echo
    echo "No display: converting the samples headlessly."
    "$bin/vorkel-batch" convert samples/uge01.ktd out/uge01.ktd
    "$bin/vorkel-batch" convert samples/raa-kryds.txt out/raa-kryds.ktd
    for sample in uge01 alle-pile; do
        "$bin/vorkel-batch" png "samples/$sample.ktd" "out/$sample.png" 1000
    done
    "$bin/vorkel-batch" image samples/uge01.ktd out/uge01.tif
    (cd out && "$bin/vorkel-batch" web ../samples/uge01.ktd uge01)
    echo "Wrote out/uge01.ktd and out/raa-kryds.ktd (the raw crossword in .KTD form),"
    echo "the drawings out/uge01.png and out/alle-pile.png, the print-shop picture"
    echo "out/uge01.tif, and the web files out/uge01.* (open out/uge01.html in a browser)."
    echo "Uninstall with: TAVLIX_PREFIX=\"$TAVLIX_PREFIX\" \"$installed/UnInst.exe\""
    exit 0
fi

# The installed program, started from its folder as its shortcut starts it;
# once it listens, the sample is handed to it as a builder hands one over.
cd "$drawer"
./Vorkel.exe "$@" &
program=$!
for _ in $(seq 1 50); do
    if "$bin/vorkel-handoff" "$drawer/primero.ktd" 2>/dev/null; then
        break
    fi
    kill -0 "$program" 2>/dev/null || break
    sleep 0.2
done
wait "$program"
