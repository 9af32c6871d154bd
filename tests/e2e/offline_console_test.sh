#!/bin/sh
# The built game, headless, as a player who leaves and comes back: at level 8, 1,000 s away offer
# 1,000 dollars (3,000 with the advert) and are paid once; five hours away offer the cap of 4,000.
# With both advert providers unready the player is told so; a bad --adverts is refused.
# usage: offline_console_test.sh PATH/TO/bakeworks
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "FAIL: $1"
    exit 1
}
run() {  # run CLOCK [OPTIONS...] < script
    clock="$1"
    shift
    "$game" --headless --seed 1 --lang en --save-dir "$dir" --clock "$clock" "$@" --script - 2>"$dir/log"
}
expect() {  # expect OUTPUT LINE
    echo "$1" | grep -qxF "$2" || fail "no line $2 in: $1"
}

printf 'wait 3\ncall TutorialManager.TutorialComplete\nwait 6\nset PlayerManager.level 8\ncall PlayerManager.Save\nquit\n' |
    run "2026-06-01 09:00:00" >/dev/null || fail "first play"

out=$(printf 'wait 6\nget GameManager.sec\nget GameManager.revenueText\nget GameManager.adRevenueText\nget GameManager.offerOpen\nget PlayerManager.dollar\ntap RevenueBtn\nget PlayerManager.dollar\ncall GameManager.OnClickRevenue\ncall GameManager.OnClickAdRevenue\nget PlayerManager.dollar\nget GameManager.offerOpen\nquit\n' |
    run "2026-06-01 09:16:40")
echo "$out"
expect "$out" '{"GameManager.sec":1000}'
expect "$out" '{"GameManager.revenueText":"1,000"}'
expect "$out" '{"GameManager.adRevenueText":"3,000"}'
expect "$out" '{"GameManager.offerOpen":true}'
expect "$out" '{"GameManager.offerOpen":false}'
before=$(echo "$out" | grep '^{"PlayerManager.dollar"' | sed -n 1p | sed 's/.*://; s/}//')
after=$(echo "$out" | grep '^{"PlayerManager.dollar"' | sed -n 2p | sed 's/.*://; s/}//')
last=$(echo "$out" | grep '^{"PlayerManager.dollar"' | sed -n 3p | sed 's/.*://; s/}//')
awk -v a="$after" -v b="$before" 'BEGIN { exit !(a - b == 1000) }' || fail "collecting paid $before -> $after"
[ "$after" = "$last" ] || fail "a second collect paid again: $after -> $last"

out=$(printf 'wait 6\nget GameManager.revenue\nget GameManager.revenueText\nget GameManager.adRevenueText\ntap AdRevenueBtn\nget InfoMessageManager.infoText\nget GameManager.offerOpen\nquit\n' |
    run "2026-06-01 14:17:00" --adverts first=unready,second=unready)
echo "$out"
expect "$out" '{"GameManager.revenue":4000.0}'
expect "$out" '{"GameManager.adRevenueText":"12,000"}'
expect "$out" '{"InfoMessageManager.infoText":"Ad failed to load"}'
expect "$out" '{"GameManager.offerOpen":true}'
grep -qxF "bakeworks: adverts: AD FAIL" "$dir/log" || fail "no AD FAIL in the log"

printf 'quit\n' | run "2026-06-01 15:00:00" --adverts first=slow >/dev/null
[ $? -eq 2 ] || fail "a bad --adverts was not refused"
grep -q "ready, unready or failing" "$dir/log" || fail "the refusal does not say what is allowed"
echo "ok"
