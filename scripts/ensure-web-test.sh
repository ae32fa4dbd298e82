#!/usr/bin/env bash
# Installs what the web player's browser test needs, but only what is missing:
# Node.js with npm and Debian's chromium, then playwright-core in tests/web
# (the browser itself never comes from npm; the test drives Debian's).
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    missing+=(nodejs npm)
fi
if [ ! -x /usr/bin/chromium ]; then
    missing+=(chromium)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        echo "apt-get update failed; trying with the package lists at hand"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ ! -d tests/web/node_modules/playwright-core ]; then
    echo "Installing the browser test's node packages in tests/web"
    (cd tests/web && npm ci --no-audit --no-fund)
fi
