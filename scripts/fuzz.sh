#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang and libFuzzer in build-fuzz/ and
# fuzzes each for SECONDS (default 60), as many at once as there are cores. Starts
# from the committed corpus and keeps what it finds in build-fuzz/corpus/TARGET;
# a crash, a broken property, a leak or a hang stops that target, leaves its input
# in build-fuzz/findings/TARGET, and makes the whole run fail.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
#   bash scripts/fuzz.sh --merge [TARGET...]   # new inputs that add coverage, into
#                                              # tests/fuzz/corpus (commit them)
#
# Needs the `fuzz` extras of scripts/setup.sh (clang, its libFuzzer runtime).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=build-fuzz
all=(table_apply json_apply item_load value_text save_failure)

merge=0
seconds=60
if [[ ${1:-} == --merge ]]; then
  merge=1
  shift
elif [[ ${1:-} =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all[@]}")

dictionary() {
  case "$1" in
    table_apply) echo tests/fuzz/table.dict ;;
    json_apply) echo tests/fuzz/json.dict ;;
    value_text) echo tests/fuzz/value.dict ;;
  esac
}

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVOSS_FUZZ=ON -DTARVOSS_GUI=OFF -DTARVOSS_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" \
  --target "${targets[@]/#/fuzz_}"

# The save target syncs its files: on a file system in memory that costs nothing.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
# Every report fatal, with its stack; the leak check stays on.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

if [[ $merge -eq 1 ]]; then
  for target in "${targets[@]}"; do
    "$build/tests/fuzz/fuzz_$target" -merge=1 "tests/fuzz/corpus/$target" \
      "$build/corpus/$target" 2>&1 | grep -E '^MERGE-OUTER: [0-9]+ new files' || true
  done
  exit 0
fi

# One target: its own corpus folder (the committed inputs are read, not changed).
fuzz_one() {
  local target=$1 dict
  dict=$(dictionary "$target")
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
    ${dict:+-dict="$dict"} "$build/corpus/$target" "tests/fuzz/corpus/$target" \
    >"$build/findings/$target.log" 2>&1
}

cores=$(nproc 2>/dev/null || echo 2)
failed=()
pending=("${targets[@]}")
while [[ ${#pending[@]} -gt 0 ]]; do
  batch=("${pending[@]:0:cores}")
  pending=("${pending[@]:cores}")
  pids=()
  for target in "${batch[@]}"; do
    fuzz_one "$target" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    target=${batch[$i]}
    log="$build/findings/$target.log"
    if wait "${pids[$i]}"; then
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
      edges=$(grep -oE 'cov: [0-9]+' "$log" | tail -n1)
      echo "fuzz_$target: ${runs:-?} runs in $seconds s, $edges edges, no finding"
    else
      echo "fuzz_$target: FINDING (input in $build/findings/$target/):"
      grep -E -A12 '^broken:|ERROR: |SUMMARY: ' "$log" | head -n 40
      failed+=("$target")
    fi
  done
done
[[ ${#failed[@]} -eq 0 ]] || {
  echo "scripts/fuzz.sh: findings in ${failed[*]}" >&2
  exit 1
}
