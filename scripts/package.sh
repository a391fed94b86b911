#!/usr/bin/env bash
# Sets up, then builds the Debian packages from debian/ the way a distribution
# does (dpkg-buildpackage, binary packages only, unsigned), in a copy of the
# source tree under build/deb so that the tree itself stays clean. The build
# runs the tests unless DEB_BUILD_OPTIONS says nocheck. Prints the path of
# the .changes file last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2

version="$(dpkg-parsechangelog -S Version)"
upstream="${version%-*}"
out="$PWD/build/deb"
tree="$out/quillory-$upstream"
rm -rf "$out"
mkdir -p "$tree"
# The files of the project as they stand, without what git ignores.
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' path; do
  [ -e "$path" ] && printf '%s\0' "$path"
done | tar --null -T - -cf - | tar -xf - -C "$tree"

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$tree" && dpkg-buildpackage -us -uc -b) >&2
realpath "$out/quillory_${version}_$(dpkg --print-architecture).changes"
