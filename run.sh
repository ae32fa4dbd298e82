#!/usr/bin/env bash
# Installs what is missing, builds the suite (optimised) and starts the
# drawing program on the sample crossword. Without a display it converts the
# samples with vorkel-batch into out/ instead and says where.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

scripts/ensure-packages.sh
cmake --preset release
cmake --build --preset release

mkdir -p out
bin="$root/build-release/bin"
# Qt wants a private runtime folder; a machine without a session has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$root/out/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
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
    exit 0
fi

# Until the installer lands, the program runs in a development system of its
# own under out/: a registry that knows the picture folder, and a working
# folder that keeps its Vorkel.ini.
export TAVLIX_PREFIX="$root/out/prefix"
mkdir -p "$TAVLIX_PREFIX" out/work
if [ ! -f "$TAVLIX_PREFIX/registry.reg" ]; then
    pix="Z:${root//\//\\\\}\\\\resources\\\\pictures"
    printf 'REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\Vorkel.Application\\Tegninger]\r\n@="%s"\r\n\r\n' \
        "$pix" > "$TAVLIX_PREFIX/registry.reg"
fi
cp -n samples/*.ktd samples/raa-kryds.txt out/work/ 2>/dev/null || true
# The word base's code tables are read from the working folder.
cp -n resources/wordbase/*.HAC out/work/ 2>/dev/null || true
cd out/work
exec "$bin/vorkel" "$@"
