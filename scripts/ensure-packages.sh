#!/usr/bin/env bash
# Installs the Debian packages the suite needs, but only when one is missing,
# so that a machine that has them all is not touched.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev libsqlite3-dev
          fonts-liberation2 fontconfig poppler-utils mythes-da libtiff-tools "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q || echo "apt-get update failed; trying with the package lists at hand"
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
