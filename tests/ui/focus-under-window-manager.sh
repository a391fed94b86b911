#!/usr/bin/env bash
# Starts PROGRAM with a scan on an X server of its own (Xvfb) under a window
# manager that activates new windows (icewm), three times, and fails unless
# the form, not the desk, is the active window each time once the desk has
# appeared. Skips (77) where the X server, the window manager or xdotool is
# missing.
set -euo pipefail
program="$1"
for tool in Xvfb icewm xdotool c44; do
  command -v "$tool" > /dev/null || { echo "no $tool: skipped"; exit 77; }
done
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
scan="$work/scan.djvu"
{
  printf 'P6\n850 1100\n255\n'
  head -c $((850 * 1100 * 3)) /dev/zero | tr '\0' '\377'
} > "$work/page.ppm"
c44 "$work/page.ppm" "$scan" > /dev/null
Xvfb -displayfd 3 -screen 0 1600x1000x24 3> "$work/display" 2> /dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
HOME="$work" icewm > /dev/null 2>&1 &
pids+=($!)
export QT_QPA_PLATFORM=xcb
# Whether the form is the active window, and stays so for as long as the
# desk could be activated by showing, once the desk has appeared.
form_keeps_focus() {
  rm -rf "$work/config" "$work/state"
  XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" "$program" "$scan" > /dev/null 2>&1 &
  local quillory=$!
  pids+=("$quillory")
  local outcome=1
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name ' — scans$' > /dev/null 2>&1 && break
    sleep 0.05
  done
  local steady=0 active=""
  for _ in $(seq 600); do
    active="$(xdotool getactivewindow getwindowname 2> /dev/null || true)"
    case "$active" in
      "Quillory "*"| by "*) steady=$((steady + 1)) ;;
      *) steady=0 ;;
    esac
    if [ "$steady" -ge 40 ]; then
      outcome=0
      break
    fi
    sleep 0.05
  done
  echo "active: ${active:-none}"
  kill "$quillory"
  wait "$quillory" 2> /dev/null || true
  return "$outcome"
}
for round in 1 2 3; do
  form_keeps_focus || { echo "round $round: the desk took the focus"; exit 1; }
done
