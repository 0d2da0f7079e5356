#!/usr/bin/env bash
# Builds the benchmarks (release build in build/bench) and prints the figures
# the game is held to, each beside its baseline and its target, with every
# program pinned to two cores. Usage:
#   tools/bench.sh [GROUP...]   groups: floor startup shutdown readers draw trace route memory (all when none)
# The floor is what a bare program pays for the game's window on this machine
# (bench/floor.cpp); the start-up is held to a multiple of its first present
# and each peak of memory to a margin over its peak, so it runs before them.
# Environment: KELVORS_BENCH_CPUS (the two cores, default 0,1), KELVORS_BENCH_RUNS
# (runs of the start-up, the shut-down, the draw path, the level player and the route search
# whose median counts, default 5), KELVORS_BENCH_JOBS (build jobs, default 3),
# KELVORS_BENCH_SAVE (a file to which the figures are written as a new
# baseline). The baselines are bench/baseline.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus=${KELVORS_BENCH_CPUS:-0,1}
runs=${KELVORS_BENCH_RUNS:-5}
jobs=${KELVORS_BENCH_JOBS:-3}
baseline_file=bench/baseline.txt
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(floor startup shutdown readers draw trace route memory)

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVORS_TESTS=OFF \
  -DKELVORS_BENCH=ON >/dev/null
cmake --build build/bench -j "$jobs" >/dev/null
bin=build/bench/bin

# One benchmark program on the two cores, its report as CSV (the game's own
# lines go to standard error, which is dropped).
bench_csv() {
  local program=$1
  shift
  taskset -c "$cpus" "$bin/$program" --benchmark_format=csv "$@" 2>/dev/null
}

# The value of a column of the first row of a CSV report; empty when absent.
csv_value() {
  awk -F, -v key="$2" 'NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); if ($i == key) c = i } }
    NR == 2 && c { print $c }' <<<"$1"
}

median() {
  printf '%s\n' "$@" | grep . | sort -g |
    awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Figures measured now, by key, in the order taken.
declare -A now=()
order=()
record() {
  now[$1]=$2
  order+=("$1")
}

rows=()
# row KEY TEXT TARGET-OPERATOR TARGET [FLOOR-KEY x|+] (the operator: <= or >=;
# "-" for none). With a floor the target holds for the figure over the
# floor's: as a multiple of it (x) or as the difference to it (+).
row() {
  rows+=("$1|$2|$3|$4|${5:-}|${6:-}")
}

# record_medians PROGRAM KEY=COLUMN...: the program run $runs times, each
# key recorded as the median of its column.
record_medians() {
  local program=$1 csv pair
  shift
  declare -A values=()
  for _ in $(seq "$runs"); do
    csv=$(bench_csv "$program")
    for pair in "$@"; do
      values[${pair%%=*}]+=" $(csv_value "$csv" "${pair#*=}")"
    done
  done
  for pair in "$@"; do
    # shellcheck disable=SC2086
    record "${pair%%=*}" "$(median ${values[${pair%%=*}]})"
  done
}

run_floor() {
  record_medians bench_floor floor_present_ms=present_ms floor_peak_mb=peak_rss_mb
  row floor_present_ms "floor: window, GL 3.3 context, one present, ms" - -
  row floor_peak_mb "floor: its peak MB" - -
}

run_startup() {
  local csv step
  declare -A steps=()
  local totals=() cpu=()
  for _ in $(seq "$runs"); do
    csv=$(bench_csv bench_first_screen --benchmark_filter=BM_FirstScreen/0)
    totals+=("$(csv_value "$csv" startup_ms)")
    cpu+=("$(csv_value "$csv" startup_cpu_ms)")
    for step in $(head -1 <<<"$csv" | tr ',' '\n' | tr -d '"' | grep '^step_'); do
      steps[$step]+=" $(csv_value "$csv" "$step")"
    done
  done
  record startup_ms "$(median "${totals[@]}")"
  row startup_ms "start-up to the first screen, ms" "<=" 3 floor_present_ms x
  record startup_cpu_ms "$(median "${cpu[@]}")"
  row startup_cpu_ms "  processor time of all threads, ms" - -
  for step in $(printf '%s\n' "${!steps[@]}" | sort); do
    # shellcheck disable=SC2086
    record "$step" "$(median ${steps[$step]})"
    row "$step" "  $(sed 's/^step_[0-9]*_//; s/_ms$//; s/_/ /g' <<<"$step"), ms" - -
  done
}

# From the game's quit flag, raised in the main menu, to the end of its process.
run_shutdown() {
  record_medians bench_shut_down shutdown_ms=shut_down_ms
  row shutdown_ms "quit flag to the end of the process, ms" "<=" 200
}

run_readers() {
  local binary text
  binary=$(bench_csv bench_xmlbin_read --benchmark_filter=BinaryThroughXmlBinReader)
  text=$(bench_csv bench_xmlbin_read --benchmark_filter=TextThroughXmlBinReader)
  record xmlbin_load_x "$(awk '{ print 1 / $1 }' <<<"$(csv_value "$binary" x_pugixml_load)")"
  record xmlbin_read_x "$(awk '{ print 1 / $1 }' <<<"$(csv_value "$binary" x_pugixml)")"
  record xmltext_read_x "$(awk '{ print 1 / $1 }' <<<"$(csv_value "$text" x_pugixml)")"
  row xmlbin_load_x "XmlBin binary load, times pugixml's parse" ">=" 5
  row xmlbin_read_x "  read and walk, times pugixml's" - -
  row xmltext_read_x "XML text read and walk, times pugixml's" ">=" 1
}

# The drawing benchmarks: each ratio against raw GL presenting from a back
# buffer as the device must, in wall and in processor time, and against raw
# GL drawing straight into the window.
run_draw() {
  local csv key name
  declare -A values=()
  for _ in $(seq "$runs"); do
    for name in quads:bench_graphics_device blits:bench_render_context; do
      csv=$(bench_csv "${name#*:}")
      for key in ratio cpu_ratio window_ratio; do
        values[${name%%:*}_$key]+=" $(csv_value "$csv" "$key")"
      done
    done
  done
  for name in quads blits; do
    for key in ratio cpu_ratio window_ratio; do
      # shellcheck disable=SC2086
      record "${name}_$key" "$(median ${values[${name}_$key]})"
    done
  done
  row quads_ratio "5,000 atlas quads / raw GL" "<=" 1.05
  row quads_cpu_ratio "  in processor time" - -
  row quads_window_ratio "  / raw GL drawing into the window" - -
  row blits_ratio "5,000 sprite blits / raw GL" "<=" 1.05
  row blits_cpu_ratio "  in processor time" - -
  row blits_window_ratio "  / raw GL drawing into the window" - -
}

run_trace() {
  record_medians bench_level_trace trace_speed=game_s_per_wall_s trace_cpu_speed=game_s_per_cpu_s
  row trace_speed "level-trace, game seconds per wall second" ">=" 500
  row trace_cpu_speed "  per second of processor time" - -
}

# The route search's ratios, each the median of its best-of-five ratio over
# the runs.
run_route() {
  local report kind
  declare -A ratios=()
  for _ in $(seq "$runs"); do
    report=$(taskset -c "$cpus" "$bin/bench_route_search" --benchmark_filter='FindPath|PlainAStar' \
      --benchmark_repetitions=5 2>/dev/null | grep '^route search')
    for kind in Maze Failing Link; do
      ratios[$kind]+=" $(sed -n "s/^route search \/ plain A\*, $kind: //p" <<<"$report")"
    done
  done
  for kind in Maze Failing Link; do
    # shellcheck disable=SC2086
    record "route_${kind,,}" "$(median ${ratios[$kind]})"
    row "route_${kind,,}" "route search / plain A*, ${kind,,}" "<=" 0.5
  done
}

# The menu screens by code, as bench/memory.cpp runs them.
screen_name() {
  case $1 in
  0) echo "first screen (logo splash)" ;;
  1000) echo "main menu" ;;
  1001) echo "scores" ;;
  2000) echo "chapter map" ;;
  1) echo "briefing of level 1" ;;
  300[1-5]) echo "chapter comic $(($1 - 3000))" ;;
  *) echo "screen $1" ;;
  esac
}

run_memory() {
  local name peak driver kind arg most=0
  while read -r name peak driver; do
    kind=${name%%/*}
    arg=${name#*/}
    arg=${arg%%/*}
    if [ "$kind" = BM_MenuScreenMemory ]; then
      record "mem_screen_$arg" "$peak"
      row "mem_screen_$arg" "peak MB, $(screen_name "$arg")" "<=" 75 floor_peak_mb +
    else
      record "mem_level_$arg" "$peak"
      row "mem_level_$arg" "peak MB, level $arg" "<=" 75 floor_peak_mb +
    fi
    most=$(awk -v a="$most" -v b="$driver" 'BEGIN { print (b > a) ? b : a }')
  done < <(bench_csv bench_memory | awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); if ($i == "peak_rss_mb") c = i; if ($i == "driver_code_mb") d = i } }
    NR > 1 { gsub(/"/, "", $1); print $1, $c, $d }')
  record mem_driver_code "$most"
  row mem_driver_code "  of a peak, the GL driver's code, MB (most)" - -
}

for group in "${groups[@]}"; do
  "run_$group"
done

declare -A before=()
if [ -f "$baseline_file" ]; then
  while read -r key value; do
    [[ $key == \#* || -z $key ]] || before[$key]=$value
  done <"$baseline_file"
fi

# The figure over the floor's: "x2.5" or "+80.1"; empty without a floor.
over_floor() {
  local value=$1 floor=$2 how=$3
  [ -n "$how" ] && [ -n "$value" ] && [ -n "$floor" ] || return 0
  awk -v v="$value" -v f="$floor" -v h="$how" \
    'BEGIN { if (h == "x") printf "x%.2f", v / f; else printf "+%.1f", v - f }'
}

printf '%-50s %10s %10s %10s %10s  %s\n' "figure (on cores $cpus)" before now "over floor" target met
for entry in "${rows[@]}"; do
  IFS='|' read -r key text operator target floor_key how <<<"$entry"
  value=${now[$key]:-}
  floor=""
  [ -z "$floor_key" ] || floor=${now[$floor_key]:-}
  relative=$(over_floor "$value" "$floor" "$how")
  held=${relative#[x+]}
  [ -n "$how" ] || held=$value
  met=""
  if [ "$operator" != - ] && [ -n "$held" ]; then
    met=$(awk -v v="$held" -v t="$target" -v o="$operator" \
      'BEGIN { print ((o == "<=" && v <= t) || (o == ">=" && v >= t)) ? "yes" : "NO" }')
  fi
  [ "$operator" = - ] && goal="" || goal="$operator $how$target"
  printf '%-50s %10s %10s %10s %10s  %s\n' "$text" "${before[$key]:--}" "${value:--}" \
    "${relative:--}" "$goal" "$met"
done

if [ -n "${KELVORS_BENCH_SAVE:-}" ]; then
  for key in "${order[@]}"; do
    echo "$key ${now[$key]}"
  done >"$KELVORS_BENCH_SAVE"
fi
