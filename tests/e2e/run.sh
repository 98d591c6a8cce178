#!/usr/bin/env bash
# Starts the real executable under one Xvfb server and drives it with xdotool, as a user would,
# through one flow after another: a first start in an empty preferences folder writes the
# default word set, a search, the About box, the help window, the update check, and Ctrl+Q,
# which quits with status 0 after saving the word list.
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
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/app.log" ] && sed 's/^/app: /' "$work/app.log" >&2
    exit 1
}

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

# Addresses the app hands to the system reach a stand-in that only writes them down: Qt gives
# them to the first xdg-open on the PATH before it looks for any browser or mail program.
opened="$work/opened"
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$opened"
EOF
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# Waits up to ten seconds for a command to succeed.
wait_until() {
    local end=$((SECONDS + 10))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

visible_window() {
    local pattern ids
    pattern=$(printf '%s' "$1" | sed 's/[][\.^$*+?(){}|]/\\&/g')
    ids=$(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null) || return 1
    echo "${ids%%$'\n'*}"
}
find_window() { wait_until visible_window "$1" || fail "no window titled $1"; }
no_window() { ! visible_window "$1" >/dev/null; }
wait_gone() { wait_until no_window "$1" || fail "the window titled $1 is still open"; }

# With no window manager, focus goes where it is put.
focus() { xdotool windowfocus --sync "$1"; }

# The close box: the window manager asks the window to close with WM_DELETE_WINDOW.
close_box() {
    /usr/bin/python3 - "$1" <<'EOF'
import sys
from Xlib import X, display, protocol
d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
window.send_event(protocol.event.ClientMessage(
    window=window, client_type=d.intern_atom("WM_PROTOCOLS"),
    data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])))
d.flush()
EOF
}

# Chooses an item of the main window's menu bar with the keyboard: Alt+F opens the File menu,
# Right moves on menu by menu (the overflow of a narrow bar included), Down item by item.
main_window=""
choose() {
    local menu=$1 item=$2 keys=(alt+f)
    for _ in $(seq "$menu"); do keys+=(Right); done
    for _ in $(seq "$item"); do keys+=(Down); done
    focus "$main_window"
    xdotool key --delay 50 "${keys[@]}" Return
}
CHECK_FOR_UPDATE=3 CHECK_NOW=0 HELP=4 SHOW_HELP=0 ABOUT=1

# A message box is titled with the application's name: the other window of the main window's title.
message_box() {
    local ids id
    ids=$(xdotool search --onlyvisible --name '^Tessary$' 2>/dev/null) || return 1
    for id in $ids; do
        [ "$id" != "$main_window" ] && echo "$id" && return 0
    done
    return 1
}

# Reads a window's text off the screen, as the user sees it, one line of text a line.
screen_text() { import -window "$1" png:- | tesseract - - 2>/dev/null; }
window_shows() { screen_text "$1" | grep -qF "$2"; }

clipboard() { xclip -selection clipboard -o 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
clipboard_starts_with() { [[ $(clipboard) == "$1"* ]]; }
# Selects all text of the focused text control and copies it, as a user would, then waits for
# the clipboard to pass a test: copy_all WHAT TEST ARGUMENT.
copy_all() {
    local what=$1
    shift
    xdotool key ctrl+a ctrl+c
    wait_until "$@" || fail "$what: copied $(clipboard)"
}

# Waits until the running app has handled all that was sent to it, so that what a handler does
# late is seen: its event loop must copy the search field to the clipboard.
settled() {
    kill -0 "$app_pid" 2>/dev/null || fail "the app ended after $1"
    printf 'waiting' | xclip -selection clipboard -i
    focus "$main_window"
    copy_all "the app after $1" clipboard_is "$pattern"
}

start() {
    "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
    main_window=$(find_window Tessary)
    dictionary="$XDG_CONFIG_HOME/tessarydictionary.txt"
    [ -f "$dictionary" ] || fail "the first start wrote no dictionary file"
}

# The list shows the words that fit, one a row, and ends with its last row; the hint above it
# names the same words on a line of its own, which the rows, being whole lines, tell apart.
pattern='me?t'
rows="meat,meet,melt,That's all folks!"
list_rows() { screen_text "$main_window" | grep -xE "${rows//,/|}" | paste -sd,; }
search_shown() { [ "$(list_rows)" = "$rows" ]; }
search() {
    focus "$main_window"
    xdotool type --delay 30 "$pattern"
    xdotool key Return
    wait_until search_shown || fail "the list shows $(list_rows)"
}

order_page_opened() { grep -qE '^http://[^/]+/\?.+&lang=en$' "$opened" 2>/dev/null; }

# Return presses the default button, which hands over the order page and leaves the box open.
about_box() {
    choose $HELP $ABOUT
    local box
    box=$(find_window About...)
    focus "$box"
    xdotool key Return
    wait_until order_page_opened || fail "Return in the About box opened no order page"
    [ "$(wc -l <"$opened")" -eq 1 ] || fail "Return opened $(cat "$opened")"
    visible_window About... >/dev/null || fail "Return closed the About box"
    close_box "$box"
    wait_gone About...
    settled "closing the About box"
}

# Typed text replaces the help text; a help window shown again holds the help text anew.
help_window() {
    local help text
    choose $HELP $SHOW_HELP
    help=$(find_window Help)
    focus "$help"
    copy_all "the help text" clipboard_starts_with "Use this utility to find crossword puzzle words"
    text=$(clipboard)
    xdotool type --delay 10 'zebra crossing'
    copy_all "typing into the help window" clipboard_is "zebra crossing"
    close_box "$help"
    wait_gone Help
    settled "closing the help window"
    choose $HELP $SHOW_HELP
    help=$(find_window Help)
    focus "$help"
    copy_all "a help window shown again" clipboard_is "$text"
    close_box "$help"
    wait_gone Help
}

# No host can be reached here: the update window reports a communication error with its code.
update_check() {
    choose $CHECK_FOR_UPDATE $CHECK_NOW
    local self_test box
    self_test=$(find_window "Self Test")
    focus "$self_test"
    xdotool key Return
    box=$(wait_until message_box) || fail "no message box after Check for Updates"
    visible_window Update >/dev/null || fail "no update window under the message box"
    no_window "Self Test" || fail "the self-test window stayed open during the check"
    wait_until window_shows "$box" "(Code: " || fail "the message box names no error code"
    focus "$box"
    xdotool key Return
    wait_gone Update
    settled "the check"
    no_window "Self Test" || fail "a self-test window stayed open after the check"
    ! message_box >/dev/null || fail "a message box stayed open after the check"
}

quit() {
    focus "$main_window"
    xdotool key ctrl+q
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status after Ctrl+Q"
    local lines
    lines=$(wc -l <"$dictionary")
    [ "$lines" -eq 48717 ] || fail "dictionary holds $lines lines"
    [ "$(head -n 1 "$dictionary")" = a ] || fail "first word is not a"
    [ "$(tail -n 1 "$dictionary")" = zygote ] || fail "last word is not zygote"
}

for flow in start search about_box help_window update_check quit; do
    $flow
    echo "passed: $flow"
done
echo "e2e passed"
