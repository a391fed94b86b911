#!/usr/bin/env bash
# Sets up, then builds the Debian source package and binary packages from
# debian/ the way a distribution does (dpkg-buildpackage, unsigned), from an
# upstream tarball made with git archive and a copy of the tree under
# build/deb, so that the tree itself stays clean. The build runs the tests
# unless DEB_BUILD_OPTIONS says nocheck. Prints the path of the .changes file
# last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2

version="$(dpkg-parsechangelog -S Version)"
upstream="${version%-*}"
out="$PWD/build/deb"
tree="$out/quillory-$upstream"
rm -rf "$out"
mkdir -p "$tree"
# The project as committed, with what is changed in its tracked files and not
# yet committed (a file git does not track is not part of it): the upstream
# tarball without debian/, and the tree to build from, with it.
commit="$(git stash create)"
commit="${commit:-HEAD}"
git archive --format=tar --prefix="quillory-$upstream/" "$commit" -- . ':(exclude)debian' \
  | xz -c >"$out/quillory_$upstream.orig.tar.xz"
git archive --format=tar "$commit" | tar -xf - -C "$tree"

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
# The source package and the binary packages, unsigned.
(cd "$tree" && dpkg-buildpackage -us -uc) >&2
realpath "$out/quillory_${version}_$(dpkg --print-architecture).changes"
