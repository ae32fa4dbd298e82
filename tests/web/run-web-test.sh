#!/usr/bin/env bash
# Writes the web files for a crossword with vorkel-batch, then checks the page
# it wrote in the browser (with the fixture crosswords).
# Usage: run-web-test.sh NODE VORKEL-BATCH CROSSWORD OUT-DIR
# vorkel-batch leaves kryds.tmp in the current folder: run it in a scratch one.
set -euo pipefail
node=$1 batch=$2 crossword=$3 out=$4
name=$(basename "${crossword%.*}")

rm -rf "$out"
mkdir -p "$out"
"$batch" web "$crossword" "$out/$name"
for file in "$name.los" "$name.led" "${name}_applet_tag.htm" "$name.html"; do
    if [ ! -s "$out/$file" ]; then
        echo "vorkel-batch web wrote no $file (or an empty one)" >&2
        exit 1
    fi
done
exec "$node" "$(dirname "$0")/player.test.mjs" --out "$out" --html "$out/$name.html"
