#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer (clang, AddressSanitizer, UBSan).
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   fuzz each target for SECONDS (default 3600), all
#                                           targets at once across the cores; new inputs go to
#                                           build-fuzz/corpus/<target>/, crashes to
#                                           fuzz/crashes/<target>/
#   scripts/fuzz.sh --replay [TARGET...]    run each target once over fuzz/corpus/<target>/ and
#                                           fuzz/regressions/<target>/; with CI=true, then fuzz
#                                           each for FUZZ_CI_SECONDS (default 20)
#   scripts/fuzz.sh --list                  the target names
#
# Exits non-zero when any target crashed. Environment: FUZZ_JOBS (parallel targets,
# default: the number of cores), BAKEWORKS_FUZZ_BUILD_DIR (default build-fuzz).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BAKEWORKS_FUZZ_BUILD_DIR:-$here/build-fuzz}"
jobs="${FUZZ_JOBS:-$(nproc)}"

all_targets() {
  sed -n '/^set(BAKEWORKS_FUZZ_TARGETS/,/)/p' "$here/fuzz/CMakeLists.txt" |
    sed -e 's/set(BAKEWORKS_FUZZ_TARGETS//' -e 's/)//' | tr -s ' \n' '\n' | sed '/^$/d'
}

mode=fuzz
seconds=3600
case "${1:-}" in
  --replay) mode=replay; shift ;;
  --list) all_targets; exit 0 ;;
  -h|--help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  '') ;;
  *[!0-9]*) ;;
  *) seconds="$1"; shift ;;
esac
targets=("$@")
((${#targets[@]})) || mapfile -t targets < <(all_targets)
for t in "${targets[@]}"; do
  all_targets | grep -qx "$t" || { echo "fuzz: no target \"$t\" (see scripts/fuzz.sh --list)" >&2; exit 2; }
done

# ---- tools: clang and its fuzzer runtime, from the same package list as setup.sh ----------
packages=()
mapfile -t packages < <(sed -n '/^packages=(/,/)/p' "$here/scripts/setup.sh" |
  sed -e 's/packages=(//' -e 's/)//' | tr -s ' \n' '\n' | sed '/^$/d')
for p in clang libclang-rt-14-dev; do
  printf '%s\n' "${packages[@]}" | grep -qx "$p" || echo "fuzz: warning: scripts/setup.sh does not list $p" >&2
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "fuzz: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# ---- build ---------------------------------------------------------------------------------
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$here/fuzz" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" --target fuzz_all --parallel "$(nproc)"
# Run from links to the binaries just built, so a rebuild during a long run cannot pull a
# running target out from under it.
export bin="$build_dir/run"
mkdir -p "$bin"
for t in "${targets[@]}"; do ln -f "$build_dir/fuzz_$t" "$bin/fuzz_$t"; done

# ---- run -----------------------------------------------------------------------------------
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export here build_dir
export logs="$build_dir/logs"
export flags="-timeout=25 -rss_limit_mb=2560 -print_final_stats=1"
mkdir -p "$logs"

# fuzz <target> <seconds>: new inputs go to the work corpus in the build folder, so the
# committed seeds stay as they are.
fuzz() {
  local t="$1" work="$build_dir/corpus/$1"
  mkdir -p "$work" "$here/fuzz/crashes/$t"
  local dirs=("$work" "$here/fuzz/corpus/$t")
  [ -d "$here/fuzz/regressions/$t" ] && dirs+=("$here/fuzz/regressions/$t")
  # shellcheck disable=SC2086
  "$bin/fuzz_$t" $flags -max_total_time="$2" -artifact_prefix="$here/fuzz/crashes/$t/" "${dirs[@]}"
}

# replay <target>: every committed input once.
replay() {
  local t="$1" inputs=()
  for d in "$here/fuzz/corpus/$t" "$here/fuzz/regressions/$t"; do
    [ -d "$d" ] || continue
    while IFS= read -r -d '' f; do inputs+=("$f"); done < <(find "$d" -type f -print0 | sort -z)
  done
  ((${#inputs[@]})) || { echo "no inputs"; return 0; }
  # shellcheck disable=SC2086
  "$bin/fuzz_$t" $flags "${inputs[@]}"
}
export -f fuzz replay

# run_all <fuzz|replay> [seconds]: every target, $jobs at a time, one line each at the end.
run_all() {
  local what="$1" secs="${2:-}" failed=0
  for t in "${targets[@]}"; do rm -f "$logs/$t.$what.status"; done
  printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c \
    "start=\$SECONDS; if $what {} $secs >\"\$logs/{}.$what.log\" 2>&1; then r=ok; else r=failed; fi
     echo \"\$r \$((SECONDS - start))\" >\"\$logs/{}.$what.status\""
  local total=0
  for t in "${targets[@]}"; do
    local log="$logs/$t.$what.log" verdict=failed took=0
    read -r verdict took <"$logs/$t.$what.status" || true
    total=$((total + took))
    if [ "$verdict" = ok ]; then
      local runs
      runs="$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)"
      echo "fuzz: $t ok, ${took} s${runs:+, $runs runs}"
    else
      failed=1
      echo "fuzz: $t FAILED (log: $log)"
      grep -a -m4 -E 'ERROR:|fuzz check failed|runtime error:|Test unit written|Running:' "$log" | sed 's/^/    /' || true
    fi
  done
  [ "$what" = fuzz ] && echo "fuzz: $total target-seconds ($(awk "BEGIN { printf \"%.2f\", $total / 3600 }") hours) of fuzzing"
  return "$failed"
}

status=0
if [ "$mode" = replay ]; then
  echo "fuzz: replaying ${#targets[@]} targets over their corpus and regressions"
  run_all replay || status=1
  if [ "${CI:-}" = "true" ]; then
    ci_seconds="${FUZZ_CI_SECONDS:-20}"
    echo "fuzz: CI: fuzzing each target for ${ci_seconds} s"
    run_all fuzz "$ci_seconds" || status=1
  fi
else
  echo "fuzz: ${#targets[@]} targets for ${seconds} s each, ${jobs} at a time"
  run_all fuzz "$seconds" || status=1
fi
exit "$status"
