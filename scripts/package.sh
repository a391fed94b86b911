#!/usr/bin/env bash
# Sets up, builds and makes the Debian package; prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >&2
cd build/release
rm -f quillory_*.deb
cpack -G DEB >&2
realpath quillory_*.deb
