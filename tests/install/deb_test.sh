#!/bin/sh
# The Debian package: cpack makes it from the build, it passes Debian's checks (lintian,
# desktop-file-validate, appstreamcli), holds the icon at every usual size, the AppStream entry, the
# manual page and its copyright, depends on Debian's libraries, and the game unpacked from it into a
# temporary root (dpkg -x) starts headless and reads its data from that root.
# usage: deb_test.sh SOURCE_DIR BUILD_DIR
set -u
src="$1"
build="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir/out" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail "cpack"; }
deb=$(ls "$dir"/out/bakeworks_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { cat "$dir/cpack.log"; fail "no package was made"; }
"$src/scripts/check_package.sh" "$deb" || fail "Debian's checks"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libbox2d2 libssl3 fonts-nanum; do
  echo "$depends" | grep -q "$lib" || fail "the package does not depend on $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "not in section games"

root="$dir/root"
dpkg -x "$deb" "$root" || fail "dpkg -x"
for size in 16 22 24 32 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/bakeworks.png" ] || fail "no ${size} px icon"
done
[ -s "$root/usr/share/icons/hicolor/scalable/apps/bakeworks.svg" ] || fail "no scalable icon"
[ -s "$root/usr/share/man/man6/bakeworks.6.gz" ] || fail "no manual page"
[ -s "$root/usr/share/doc/bakeworks/copyright" ] || fail "no copyright file"
grep -q '<screenshot' "$root"/usr/share/metainfo/*.metainfo.xml || fail "the AppStream entry shows no screenshot"
grep -o 'screenshots/[a-z0-9_]*\.png' "$root"/usr/share/metainfo/*.metainfo.xml | while read -r shot; do
  [ -s "$src/docs/$shot" ] || { echo "FAIL: the AppStream entry names $shot, which docs/ does not hold"; exit 1; }
done || exit 1

unset BAKEWORKS_DATA_DIR
cd /
out=$(printf 'scene\nwait 3\nscene\n' | "$root/usr/games/bakeworks" --headless --seed 1 --lang en --save-dir "$dir/saves" --script -)
code=$?
echo "$out"
[ "$code" -eq 0 ] || fail "the unpacked game exited $code"
echo "$out" | grep -q '"scene":"Tutorial"' || fail "the unpacked game did not reach its first scene"
mv "$root/usr/share/bakeworks/content/floors.json" "$dir/floors.json"
out=$(printf 'scene\n' | "$root/usr/games/bakeworks" --headless --lang en --save-dir "$dir/saves" --script - 2>&1)
echo "$out" | grep -q "$root/usr/share/bakeworks/content/floors.json" || fail "the unpacked game reads its data from elsewhere"
echo "ok"
