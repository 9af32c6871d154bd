#!/bin/sh
# `cmake --install` into a temporary prefix: the installed game starts from there with no
# BAKEWORKS_DATA_DIR and reads its data from the prefix (a file taken out of the prefix is what
# stops it), the desktop entry passes desktop-file-validate and the icons are in place.
# usage: install_test.sh BUILD_DIR
set -u
build="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
prefix="$dir/prefix"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; fail "cmake --install"; }
unset BAKEWORKS_DATA_DIR
cd /
out=$(printf 'scene\nwait 3\nscene\n' | "$prefix/bin/bakeworks" --headless --seed 1 --lang en --save-dir "$dir/saves" --script -)
code=$?
echo "$out"
[ "$code" -eq 0 ] || fail "the installed game exited $code"
echo "$out" | grep -q '"scene":"Tutorial"' || fail "the installed game did not reach its first scene"

mv "$prefix/share/bakeworks/content/floors.json" "$dir/floors.json"
out=$(printf 'scene\n' | "$prefix/bin/bakeworks" --headless --lang en --save-dir "$dir/saves" --script - 2>&1)
code=$?
echo "$out"
[ "$code" -ne 0 ] || fail "the installed game started without its data: it reads another copy"
echo "$out" | grep -q "$prefix/share/bakeworks/content/floors.json" || fail "no message naming the missing file"

desktop-file-validate "$prefix/share/applications/bakeworks.desktop" || fail "desktop-file-validate"
grep -q '^Icon=bakeworks$' "$prefix/share/applications/bakeworks.desktop" || fail "the entry names no icon"
[ -s "$prefix/share/icons/hicolor/scalable/apps/bakeworks.svg" ] || fail "no scalable icon"
[ -s "$prefix/share/icons/hicolor/256x256/apps/bakeworks.png" ] || fail "no 256 px icon"
echo "ok"
