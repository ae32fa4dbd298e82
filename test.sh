#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test headlessly.
set -euo pipefail
cd "$(dirname "$0")"

scripts/ensure-packages.sh
scripts/ensure-web-test.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan "$@"
