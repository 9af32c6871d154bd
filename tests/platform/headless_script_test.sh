#!/bin/sh
# The built game run headless from a script on standard input: a bad line prints an error as JSON
# and makes the run exit non-zero; the same script without it exits zero.
# usage: headless_script_test.sh PATH/TO/bakeworks
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

out=$(printf 'scene\nbogus\nscene\n' | "$game" --headless --seed 1 --save-dir "$dir" --script -)
code=$?
echo "$out"
if [ "$code" -eq 0 ]; then
    echo "FAIL: a script with a bad line exited 0"
    exit 1
fi
if ! echo "$out" | grep -q '^{"error":'; then
    echo "FAIL: no {\"error\": ...} line for the bad command"
    exit 1
fi
if [ "$(echo "$out" | grep -c '^{"scene":')" -ne 2 ]; then
    echo "FAIL: the commands around the bad line did not both answer"
    exit 1
fi

out=$(printf 'scene\nframes 2\n' | "$game" --headless --seed 1 --save-dir "$dir" --script -)
code=$?
echo "$out"
if [ "$code" -ne 0 ]; then
    echo "FAIL: a clean script exited $code"
    exit 1
fi
echo "ok"
