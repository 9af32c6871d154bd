#!/bin/sh
# The real window under Xvfb: full screen goes on and off (F11's path), and a restart opens the
# window where and as big as it was left, full screen included; a place off every display opens
# centred at the default size and is written over at once. Skips (77) only when Xvfb cannot start.
# usage: window_test.sh BAKEWORKS
set -u
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

command -v xvfb-run >/dev/null 2>&1 || { echo "SKIP: no xvfb-run (package xvfb)"; exit 77; }
xvfb-run -a -s "-screen 0 1600x1200x24" true >"$dir/xvfb.log" 2>&1 || {
  cat "$dir/xvfb.log"; echo "SKIP: Xvfb cannot start here"; exit 77; }

# run NAME <<script : the game in a window on a 1600x1200 screen, the script's answers in NAME.out
run() {
  cat >"$dir/$1.txt"
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1600x1200x24" \
    "$bin" --save-dir "$dir/saves" --lang en --seed 1 --script "$dir/$1.txt" >"$dir/$1.out" 2>"$dir/$1.err"
  code=$?
  [ "$code" -eq 0 ] || { cat "$dir/$1.out" "$dir/$1.err"; fail "$1: the game exited $code"; }
}
# window NAME N : the window part of the Nth state answer of run NAME, as "x y w h fullscreen"
window() {
  grep '"window"' "$dir/$1.out" | sed -n "${2}p" | python3 -c '
import json, sys
w = json.loads(sys.stdin.read())["window"]
print(w["x"], w["y"], w["width"], w["height"], str(w["fullscreen"]).lower())'
}
expect() {
  got=$(window "$1" "$2")
  [ "$got" = "$3" ] || { cat "$dir/$1.out" "$dir/$1.err"; fail "$1 #$2: window is \"$got\", not \"$3\""; }
}

run first <<'SCRIPT'
frames 5
state
call GameWindow.Place 100 80 600 1000
frames 10
state
call GameWindow.ToggleFullscreen
frames 10
state
call GameWindow.ToggleFullscreen
frames 10
state
SCRIPT
expect first 1 "530 120 540 960 false"   # a first start: centred at the default size
expect first 2 "100 80 600 1000 false"
got=$(window first 3)
case "$got" in *" 1600 1200 true") ;; *) cat "$dir/first.out"; fail "full screen: \"$got\"" ;; esac
expect first 4 "100 80 600 1000 false"   # back to the place it had

run second <<'SCRIPT'
frames 5
state
call GameWindow.ToggleFullscreen
frames 10
SCRIPT
expect second 1 "100 80 600 1000 false"  # restored

run third <<'SCRIPT'
frames 5
state
call GameWindow.ToggleFullscreen
frames 10
state
call GameWindow.Place 5000 4000 600 1000
frames 10
SCRIPT
got=$(window third 1)
case "$got" in *" 1600 1200 true") ;; *) cat "$dir/third.out"; fail "left full screen, restarted: \"$got\"" ;; esac
expect third 2 "100 80 600 1000 false"   # full screen off: its own place again

run fourth <<'SCRIPT'
frames 5
state
SCRIPT
expect fourth 1 "530 120 540 960 false"  # off every display: centred, default size
grep -q "off every display" "$dir/fourth.err" || fail "no word of the unusable place"

run fifth <<'SCRIPT'
frames 5
state
SCRIPT
expect fifth 1 "530 120 540 960 false"
grep -q "off every display" "$dir/fifth.err" && fail "the unusable place was not written over"
echo "ok"
