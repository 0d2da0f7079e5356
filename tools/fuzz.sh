#!/usr/bin/env bash
# tools/fuzz.sh [TARGET] [SECONDS]: builds the fuzz build (build/fuzz, Clang,
# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer) and runs one
# target, or every target (as many at once as there are cores), for SECONDS
# each (60 unless given). Each run grows build/fuzz/corpus/TARGET from the
# seeds (build/fuzz/seeds/TARGET, or build/test/seeds/TARGET) and the target's
# regression inputs
# (fuzz/regressions/TARGET); an input that crashes, hangs (10 s), leaks or
# runs out of memory is written to build/fuzz/findings/TARGET/ and makes the
# script fail once every target has run. FUZZ_JOBS sets the build's jobs.
# When the test build has made the demo content (build/test/game), the seeds
# come from it (build/test/seeds) and the fuzz build builds neither the
# content tools nor the data tool again: only the targets and what they link.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-all}
seconds=${2:-60}
bash tools/install-deps.sh
jobs=${FUZZ_JOBS:-$(nproc)}
content=""
test_seeds=""
if [ -f build/test/game/data/directories.xml ]; then
  content=$PWD/build/test/game
  cmake --build build/test --target fuzz_seeds -j "$jobs"
  test_seeds=$PWD/build/test/seeds
fi
seeds=${test_seeds:-$PWD/build/fuzz/seeds}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKELVORS_FUZZ=ON -DKELVORS_FUZZ_CONTENT="$content" -DKELVORS_FUZZ_SEEDS="$test_seeds" \
  -DKELVORS_TESTS=OFF -DKELVORS_BENCH=OFF >/dev/null
cmake --build build/fuzz --target fuzz_all -j "$jobs"
# The build's and the runs' times go where ./test puts its phases' times.
echo "fuzz-build $SECONDS s" >>"${KELVORS_PHASE_TIMES:-/dev/null}"
runs_start=$SECONDS

targets=()
if [ "$target" = all ]; then
  for source in fuzz/targets/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
else
  [ -f "fuzz/targets/$target.cpp" ] || { echo "no fuzz target $target" >&2; exit 2; }
  targets=("$target")
fi

# libFuzzer checks for leaks after every input, where a reader's leak shows;
# the check at exit, after the GL driver's threads have gone, is left out.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:leak_check_at_exit=0:allocator_may_return_null=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp}
# The GL driver and its libraries are loaded at start, so that their
# thread-local data is static: the leak checker of this toolchain misreads the
# dynamic kind glibc hands out and crashes in the middle of a run.
preload=()
for library in /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so /lib/x86_64-linux-gnu/libEGL_mesa.so.0 \
  /lib/x86_64-linux-gnu/libGLdispatch.so.0; do
  [ -f "$library" ] && preload+=("$library")
done
export LD_PRELOAD=$(IFS=:; echo "${preload[*]}")
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Absolute paths: the targets change their working folder.
root=$PWD
# One target's run; its log keeps what it printed, and its status is the run's.
run_target() {
  local name=$1
  local corpus=$root/build/fuzz/corpus/$name findings=$root/build/fuzz/findings/$name
  mkdir -p "$corpus" "$findings" "$seeds/$name"
  local inputs=("$corpus" "$seeds/$name")
  [ -d "fuzz/regressions/$name" ] && inputs+=("$root/fuzz/regressions/$name")
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
                 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f "fuzz/dictionaries/$name.dict" ] && options+=(-dict="$root/fuzz/dictionaries/$name.dict")
  "build/fuzz/bin/fuzz_$name" "${options[@]}" "${inputs[@]}" 2>"build/fuzz/$name.log"
}
# As many targets at once as there are cores: each runs for its own seconds
# of wall time and keeps to one core.
declare -A pids=()
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  run_target "$name" &
  pids[$name]=$!
done
failed=()
for name in "${targets[@]}"; do
  echo "== fuzz_$name for ${seconds}s"
  if ! wait "${pids[$name]}"; then
    failed+=("$name")
    tail -n 40 "build/fuzz/$name.log" >&2
  fi
  grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)" \
    "build/fuzz/$name.log" || true
done
echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
echo "fuzz-runs $((SECONDS - runs_start)) s" >>"${KELVORS_PHASE_TIMES:-/dev/null}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in build/fuzz/findings/)" >&2
  exit 1
fi
