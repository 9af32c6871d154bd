# Sourced by the screenshot walks (tools/shots/*.sh) with their arguments [BUILD_DIR] [OUT_DIR]:
# sets here, build and out, a headless game drawn by the software renderer (byte-identical shots),
# a scratch folder $work removed on exit, and `run LANG <<script`, which plays a console script on a
# fresh copy of the save folder "$seeded" (the walk makes it) and stops the walk on any error.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/screenshots}"
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_RENDER_DRIVER=software
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
seeded="$work/seeded"

run() {
  local lang="$1"
  dir="$(mktemp -d -p "$work")"  # left set: a walk may read the run's answers in "$dir/out.txt"
  cp -r "$seeded/." "$dir/"
  cat >"$dir/script.txt"
  "$build/bakeworks" --headless --seed 7 --save-dir "$dir" --lang "$lang" --script "$dir/script.txt" \
    >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt" >&2; exit 1; }
  if grep -q '"error"' "$dir/out.txt"; then grep '"error"' "$dir/out.txt" >&2; exit 1; fi
}
