#!/usr/bin/env bash
# Sets up, builds and runs every test:
#  1. the whole suite in the optimised build;
#  2. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
#     (any report fails it);
#  3. each fuzz target for a short, bounded time;
#  4. the Debian package: install with apt, start, close, remove.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
ctest --preset release

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

scripts/fuzz.sh 30

scripts/package-test.sh
