#!/usr/bin/env bash
# Sets up the machine, then configures and builds everything with the release preset.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release
