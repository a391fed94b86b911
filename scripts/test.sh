#!/usr/bin/env bash
# Sets up, builds and runs every test:
#  0. the plain Release build that a distribution or a user makes, with the
#     compiler's own flags and no warnings as errors, must build;
#  1. the whole suite in the optimised build;
#  2. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer
#     (any report fails it);
#  3. each fuzz target for a short, bounded time;
#  4. the Debian package: lintian, then install with apt, start, close, remove.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
cmake -S . -B build/plain -DCMAKE_BUILD_TYPE=Release
cmake --build build/plain --parallel
ctest --preset release

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

scripts/fuzz.sh 30

scripts/package-test.sh
