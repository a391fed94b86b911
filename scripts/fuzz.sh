#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (the fuzz preset) and runs
# each for the given number of seconds (default 60), or only the targets named
# after it:  scripts/fuzz.sh 600 compose mask
# Each run starts from a copy of the target's corpus in fuzz/corpus, so the
# committed corpus stays as it is. A crash or a failed property stops the run,
# saves the input under build/fuzz/findings and fails the script; copy it into
# fuzz/corpus/<target>/ to keep it as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(compose mask transliterate filter read_name catalogue book page page_reply)
fi

scripts/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz

findings="$PWD/build/fuzz/findings"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/leaks.supp"
mkdir -p "$findings"
for target in "${targets[@]}"; do
  work="$(mktemp -d)"
  cp fuzz/corpus/"$target"/* "$work"/
  echo "== fuzzing $target for $seconds s"
  if ! build/fuzz/fuzz/"${target}"_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
      "$work" 2>"$work.log"; then
    tail -n 40 "$work.log" >&2
    rm -rf "$work" "$work.log"
    echo "fuzz: $target found a problem; the input is in $findings" >&2
    exit 1
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$work.log" || true
  rm -rf "$work" "$work.log"
done
