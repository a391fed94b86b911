#!/usr/bin/env bash
# Builds the Debian package and proves it the way a user meets it: installs it
# with apt, checks the installed files, starts the installed program under
# Xvfb, finds its window by caption and asks it to close (the program must exit
# with 0), then removes the package with apt and checks that nothing of it is
# left, not even configuration.
set -euo pipefail
cd "$(dirname "$0")/.."

caption="Quillory 1.0 | by Varnokel"
expected="$PWD/tests/package/installed-files.txt"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

fail() {
  echo "package test: $*" >&2
  exit 1
}
installed() {
  dpkg-query -W -f='${Status}' quillory 2>/dev/null | grep -q "ok installed"
}

if installed; then
  fail "quillory is already installed on this machine; remove it before running this test"
fi
deb="$(scripts/package.sh | tail -n 1)"

echo "== lintian"
# Every report at warning level or above fails the test.
lintian --fail-on error,warning --display-level ">=warning" "$deb"

workdir="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  if installed; then
    $sudo apt-get purge -y -q quillory >/dev/null || true
  fi
  rm -rf "$workdir"
}
trap cleanup EXIT

echo "== install $deb"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb"

echo "== installed files"
[ "$(command -v quillory)" = /usr/bin/quillory ] || fail "quillory is not on the PATH"
desktop-file-validate /usr/share/applications/org.quillory.Quillory.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.quillory.Quillory.metainfo.xml
dpkg -L quillory | while read -r path; do
  if [ -f "$path" ]; then echo "$path"; fi
done | sort >"$workdir/installed"
diff -u <(sort "$expected") "$workdir/installed" || fail "the package holds other files than expected"

echo "== name and rename the example catalogue with the installed quillory-name"
mkdir -p "$workdir/catalogue/scans"
cp docs/example/books.csv "$workdir/catalogue/"
for scan in 0001.djvu 0002.djvu 0003.pdf 0004.djvu; do
  printf 'scan %s' "$scan" >"$workdir/catalogue/scans/$scan"
done
[ "$(quillory-name --version)" = "quillory-name $(dpkg-query -W -f='${Version}' quillory)" ] \
  || fail "quillory-name does not name the package's version"
quillory-name --rename --apply --journal "$workdir/catalogue/batch.journal" \
  "$workdir/catalogue/books.csv" || fail "quillory-name did not rename the example catalogue"
[ "$(cat "$workdir/catalogue/scans/Weber K. Grundlagen der Optik (2001)(de).pdf")" = "scan 0003.pdf" ] \
  || fail "the example's third scan was not renamed with its bytes"
quillory-name --undo "$workdir/catalogue/batch.journal" >/dev/null \
  || fail "quillory-name could not undo its renames"
[ -f "$workdir/catalogue/scans/0003.pdf" ] || fail "undo did not restore the example's names"

echo "== start, show the window, close it"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$workdir/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
[ -s "$workdir/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$workdir/display")"
(cd "$workdir" && exec quillory) &
app_pid=$!
/usr/bin/python3 tests/package/close_window.py "$caption" 30 || fail "no window named '$caption' appeared"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "quillory exited with $status after its window was closed"
echo "quillory exited with 0"

echo "== start with a scan attached, find it in the caption, close it"
printf 'scan' >"$workdir/scan 0001.djvu"
(cd "$workdir" && exec quillory "scan 0001.djvu") &
app_pid=$!
/usr/bin/python3 tests/package/close_window.py "$caption — scan 0001.djvu" 30 \
  || fail "no window named '$caption — scan 0001.djvu' appeared"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "quillory FILE exited with $status after its window was closed"
[ -f "$workdir/scan 0001.djvu" ] || fail "the attached scan was touched"

echo "== remove"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -q quillory
state="$(dpkg-query -W -f='${db:Status-Status}' quillory 2>/dev/null || true)"
[ -z "$state" ] || [ "$state" = not-installed ] || fail "dpkg still holds quillory as '$state'"
while read -r path; do
  [ ! -e "$path" ] || fail "$path is left after removal"
done <"$expected"
echo "package test: passed"
