#!/bin/sh
# How the window draws under Xvfb, where OpenGL is a software rasteriser: the game chooses SDL's
# software renderer into the window's framebuffer (without asking OpenGL where the machine has no
# graphics device at all), says so once at start and in
# `--version --verbose`, and draws the play scene that way; BAKEWORKS_RENDERER=accelerated keeps
# OpenGL. Skips (77) only when Xvfb cannot start.
# usage: drawing_test.sh BAKEWORKS
set -u
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

command -v xvfb-run >/dev/null 2>&1 || { echo "SKIP: no xvfb-run (package xvfb)"; exit 77; }
xvfb-run -a true >"$dir/xvfb.log" 2>&1 || { cat "$dir/xvfb.log"; echo "SKIP: Xvfb cannot start here"; exit 77; }
x() { env -u SDL_RENDER_DRIVER SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }

# What OpenGL is here, asked with the choice pinned to it.
gl=$(BAKEWORKS_RENDERER=accelerated x "$bin" --version --verbose 2>&1)
echo "$gl"
said=$(x "$bin" --version --verbose 2>&1)
echo "$said"
case "$gl" in
  *llvmpipe* | *softpipe* | *swrast*)
    case "$said" in
      *"drawing: software into the window (OpenGL here is "*", itself software)"*) ;;
      *"drawing: software into the window (no graphics device)"*)
        [ ! -e /dev/dri ] || fail "a graphics device is here, yet the game chose: $said" ;;
      *) fail "OpenGL is a software rasteriser here, yet the game chose: $said" ;;
    esac ;;
  *"drawing: software into the window (no accelerated renderer)"*)
    [ "$said" = "$gl" ] || fail "without OpenGL: $said" ;;
  *) echo "SKIP: this display draws with a GPU ($gl)"; exit 77 ;;
esac

printf 'frames 120\nscreenshot %s\n' "$dir/shot.png" >"$dir/script.txt"
x "$bin" --save-dir "$dir/saves" --lang en --seed 1 --script "$dir/script.txt" >"$dir/out" 2>"$dir/err" ||
  { cat "$dir/out" "$dir/err"; fail "the game exited $?"; }
[ "$(grep -c 'drawing with software into the window (' "$dir/err")" = 1 ] ||
  { cat "$dir/err"; fail "the choice is not logged once"; }
[ -s "$dir/shot.png" ] || { cat "$dir/out"; fail "no screenshot"; }
echo "ok"
