# Sourced by the scripts that drive the real program with a pointer (scripts/window-check,
# scripts/chat-check, scripts/prize-check, scripts/tour-shots): builds the sanitizer build's
# programs unless CORVANA_RUN_BIN names them, starts an Xvfb screen of 1280x1024 (the first free
# display, or :N with CORVANA_DISPLAY=N) with openbox (a window manager is needed for minimising),
# and gives the steps of a run through scripts/run: start it, find the client window, click at
# places relative to it, open and answer the leave confirmation, and finish with the leave seen
# by the table server, the lobby restored, the client ended and no sanitizer report. The caller
# sets check (its name) and runs from the repository's top folder.
fail() {
    echo "scripts/$check: $*" >&2
    exit 1
}

if [[ -z ${CORVANA_RUN_BIN:-} ]]; then
    scripts/install-deps
    cmake --preset asan >/dev/null
    cmake --build --preset asan --target corvana table-server test-lobby sounds
fi
bin=$(realpath "${CORVANA_RUN_BIN:-build-asan/bin}")

work=$(mktemp -d)
pids=()
# Newest first: a run quits its lobby and client while the screen is still there.
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A runtime folder of its own keeps the run's lock and lobby endpoint apart from a player's run.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0:log_path=$work/sanitizer
export UBSAN_OPTIONS=${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:log_path=$work/sanitizer
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/tests/lsan.supp
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

Xvfb ${CORVANA_DISPLAY:+:$CORVANA_DISPLAY} -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# True once the process has ended (an ended child of this shell stays a zombie until waited for).
ended() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1") == Z* ]]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
corner() { xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd' '; }
run_said() { grep -q -- "$1" "$work/run.log"; }
sanitizer_reports() { compgen -G "$work/sanitizer*" >/dev/null; }

# The viewable window of the client's named $1; prints its id.
shown_window() {
    local id
    for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
        viewable "$id" && echo "$id" && return 0
    done
    return 1
}

# Brings the window back to the screen: the client puts itself away when its own turn clock
# runs out, and a check must not mistake that for its own doing.
restore() {
    iconic "$1" || return 0
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_for 5 bash -c "! xprop -id $1 WM_STATE | grep -q Iconic" || fail "the window stayed minimised"
    sleep 0.3
}

click_at() { # window, x, y (relative to the window)
    local left top
    read -r left top < <(corner "$1")
    xdotool mousemove $((left + $2)) $((top + $3)) click 1
}

# The leave confirmation is the window named "退出"; prints its id once it shows.
confirmation() { shown_window '退出'; }

# Opens the leave confirmation with a click at ($1, $2) on the client window and clicks at
# ($3, $4) in it. A deal unloads an open confirmation, so one that is gone before the click is
# opened again.
click_in_confirmation() {
    local dialog _
    for _ in 1 2 3; do
        restore "$window"
        click_at "$window" "$1" "$2"
        wait_for 10 confirmation >/dev/null || fail "the leave confirmation did not show"
        if dialog=$(confirmation); then
            click_at "$dialog" "$3" "$4"
            return 0
        fi
    done
    fail "the leave confirmation went away three times before it was clicked"
}

# Its confirm button (确定) stands at (56, 112), 67 by 27; the cancel button mirrors it about
# the window's middle.
confirm_at() { click_in_confirmation "$1" "$2" 89 125; }
cancel_at() { click_in_confirmation "$1" "$2" $((320 - 89)) 125; }

start_run() {
    rm -f "$work"/sanitizer*
    CORVANA_RUN_BIN=$bin scripts/run >"$work/run.log" 2>&1 &
    run_pid=$!
    pids+=("$run_pid")
    wait_for 120 bash -c "xdotool search --class corvana >/dev/null" ||
        fail "the client window did not come up: $(tail -5 "$work/run.log")"
    window=$(xdotool search --class corvana | head -1)
    wait_for 30 viewable "$window" || fail "the client window is not shown"
    client_pid=$(xdotool getwindowpid "$window")
    sleep 1
}

finish_run() {
    local how=$1
    # A run that missed its leave goes on playing: it is given a minute, not forever.
    wait_for 60 ended "$run_pid" ||
        fail "$how: the run did not end: $(grep -v 'lobby: \(post\|minimize\)' "$work/run.log" | tail -5)"
    wait "$run_pid" || fail "$how: the run failed: $(tail -5 "$work/run.log")"
    run_said '^server: client left the table' || fail "$how: the table server saw no leave"
    run_said '^lobby: restore' || fail "$how: the lobby got no restore"
    run_said 'the client left the table; the run ends' || fail "$how: the run ended otherwise"
    # The lobby ends the client when the run quits it; the client must end cleanly.
    wait_for 30 bash -c "! kill -0 $client_pid 2>/dev/null" || fail "$how: the client did not end"
    if sanitizer_reports; then
        cat "$work"/sanitizer* >&2
        fail "$how: the sanitizer reported the above"
    fi
    echo "$check: $how: the client left the table, the lobby is back, no sanitizer report"
}

