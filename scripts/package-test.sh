#!/usr/bin/env bash
# Builds the Debian packages from debian/ and proves them the way a user meets
# them: lintian on the upload, then both installed with apt, their files and
# dependencies checked, their autopkgtests run by autopkgtest against the
# installed programs (quillory-name on the example catalogue; the window
# started under Xvfb and closed), and both removed with apt, leaving nothing
# behind.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(quillory quillory-name)
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

fail() {
  echo "package test: $*" >&2
  exit 1
}
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"
}

for package in "${packages[@]}"; do
  if installed "$package"; then
    fail "$package is already installed on this machine; remove it before running this test"
  fi
done
changes="$(scripts/package.sh | tail -n 1)"
out="$(dirname "$changes")"

dsc="$(realpath "$out"/quillory_*.dsc)"
echo "== lintian --pedantic -I $changes $dsc"
# The upload and, on its own, the source package: an error or a warning
# fails the test, and so does any hardening tag.
lintian --pedantic -I --fail-on error,warning "$changes" "$dsc" | tee "$out/lintian.txt"
if grep -q hardening "$out/lintian.txt"; then
  fail "lintian reports a hardening tag"
fi

cleanup() {
  for package in "${packages[@]}"; do
    if installed "$package"; then
      $sudo apt-get purge -y -q "$package" >/dev/null || true
    fi
  done
}
trap cleanup EXIT

debs=()
for package in "${packages[@]}"; do
  debs+=("$(realpath "$out/${package}_"*.deb)")
done
echo "== install ${debs[*]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${debs[@]}"

echo "== installed files"
for package in "${packages[@]}"; do
  expected="tests/package/$package.files"
  dpkg -L "$package" | while read -r path; do
    if [ -f "$path" ]; then echo "$path"; fi
  done | sort | diff -u <(sort "$expected") - || fail "$package holds other files than expected"
done
desktop-file-validate /usr/share/applications/org.quillory.Quillory.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.quillory.Quillory.metainfo.xml
depends="$(dpkg-query -W -f='${Depends}' quillory-name)"
if grep -qi qt <<<"$depends"; then
  fail "quillory-name depends on Qt: $depends"
fi
echo "quillory-name depends on: $depends"

echo "== autopkgtests against the installed packages"
autopkgtest --no-built-binaries "${debs[@]}" . -- null

echo "== remove"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -q "${packages[@]}"
for package in "${packages[@]}"; do
  state="$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)"
  [ -z "$state" ] || [ "$state" = not-installed ] || fail "dpkg still holds $package as '$state'"
  while read -r path; do
    [ ! -e "$path" ] || fail "$path is left after removal"
  done <"tests/package/$package.files"
done
echo "package test: passed"
