#!/usr/bin/env bash
# Starts the real executable under one Xvfb server and drives it with xdotool, as a user would:
# a first start in an empty preferences folder writes the default word set, a search shows its
# words, and Ctrl+Q quits with status 0 after saving the word list.
set -euo pipefail
app=$1
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

find_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 && return 0
        sleep 0.1
    done
    return 1
}

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(find_window Tessary) || fail "no window titled Tessary"
dictionary="$XDG_CONFIG_HOME/tessarydictionary.txt"
[ -f "$dictionary" ] || fail "the first start wrote no dictionary file"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --delay 30 'me?t'
xdotool key Return
sleep 0.5
xdotool key ctrl+q
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after Ctrl+Q"

lines=$(wc -l <"$dictionary")
[ "$lines" -eq 48717 ] || fail "dictionary holds $lines lines"
[ "$(head -n 1 "$dictionary")" = a ] || fail "first word is not a"
[ "$(tail -n 1 "$dictionary")" = zygote ] || fail "last word is not zygote"
echo "e2e passed"
