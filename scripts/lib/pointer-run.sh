# Sourced by the scripts that drive the real program with a pointer (scripts/window-check,
# scripts/chat-check, scripts/prize-check, scripts/session-check, scripts/relogin-check,
# scripts/tour-shots, tests/app/advert_window_test): builds the sanitizer build's programs unless
# CORVANA_RUN_BIN names them, runs them from a copy whose stand-in site takes a free port, starts
# a virtual screen of 1280x1024 with openbox (scripts/lib/virtual-screen.sh; a window manager is
# needed for minimising), and gives the steps of a run through scripts/run: start it, find the
# client window, click at places relative to it, chat, press 开始 and 继续, open and answer the
# leave confirmation, and finish with the leave seen by the table server, the lobby restored, the client
# ended and no sanitizer report. A check that fails, by fail or otherwise, leaves the failure
# report of scripts/lib/failure-report.sh (the run's log, any sanitizer report, the screen's logs,
# windows and picture, kept in a folder it names) before its processes are ended; with
# CORVANA_SHOT_DIR set, the run's log is copied there too. The caller sets check (its name) and
# runs from the repository's top folder.
fail() {
    echo "scripts/$check: $*" >&2
    exit 1
}

if [[ -z ${CORVANA_RUN_BIN:-} ]]; then
    scripts/install-deps
    cmake --preset asan >/dev/null
    cmake --build --preset asan --target corvana table-server test-lobby sounds
fi
built=$(realpath "${CORVANA_RUN_BIN:-build-asan/bin}")

# shellcheck source=lib/virtual-screen.sh
source scripts/lib/virtual-screen.sh
# shellcheck source=lib/run-ending.sh
source scripts/lib/run-ending.sh

work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    [[ -z ${CORVANA_SHOT_DIR:-} ]] || cp "$work/run.log" "$CORVANA_SHOT_DIR/" 2>/dev/null || true
    ((status == 0)) || report_failure "$check" "$work/run.log" "$work"/sanitizer*
    end_processes
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=lib/run-copy.sh
source scripts/lib/run-copy.sh
copy_programs "$built" "$work"

# A runtime folder of its own keeps the run's lock and lobby endpoint apart from a player's run.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0:log_path=$work/sanitizer
export UBSAN_OPTIONS=${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:log_path=$work/sanitizer
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/tests/lsan.supp
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

start_virtual_screen "$work"

# How long the client may take to answer a click or a key (a window minimised or brought back,
# a card shown or gone) before a check takes it for a failure: on a loaded machine the sanitizer
# build has taken more than five seconds to minimise its window.
answer_seconds=20

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
corner() { xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd' '; }
run_said() { grep -q -- "$1" "$work/run.log"; }
# How many lines of the run's log match $1.
run_count() { grep -c -- "$1" "$work/run.log" || true; }
sanitizer_reports() { compgen -G "$work/sanitizer*" >/dev/null; }

# With CORVANA_SHOT_DIR set, saves the screen there as $1.png.
shot() {
    [[ -n ${CORVANA_SHOT_DIR:-} ]] || return 0
    mkdir -p "$CORVANA_SHOT_DIR"
    sleep 0.5
    import -window root "$CORVANA_SHOT_DIR/$1.png"
}

# The viewable window of the client's named $1; prints its id.
shown_window() {
    local id
    for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
        viewable "$id" && echo "$id" && return 0
    done
    return 1
}

# The client's table window, the managed one named "Corvana" (a hidden 1x1 window Qt makes for
# the program is named "corvana", which xdotool's names match too, regardless of case).
table_window() {
    local id
    for id in $(xdotool search --class corvana 2>/dev/null); do
        xprop -id "$id" WM_NAME 2>/dev/null | grep -q '= "Corvana"$' || continue
        xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' && echo "$id" && return 0
    done
    return 1
}

# Sets window to the table window's id, looking again for up to answer_seconds: one look can
# miss it (xdotool ends on the X error of a window that goes while it searches, and the
# browser's windows come and go while the advert pane starts). Without one, fails naming the
# window it was (in hex, as the failure report lists the windows).
find_table_window() {
    local was=${window:-}
    wait_for "$answer_seconds" look_up_table_window ||
        fail "the table window is gone${was:+ (it was $(printf '0x%x' "$was"))}"
}
look_up_table_window() { window=$(table_window); }

# Brings the table window back to the screen (and sets window to its id): the client puts itself
# away when its own turn clock runs out, and a check must not mistake that for its own doing.
restore() {
    find_table_window
    iconic "$window" || return 0
    xdotool windowactivate "$window" 2>/dev/null || true
    wait_for "$answer_seconds" bash -c "! xprop -id $window WM_STATE | grep -q Iconic" ||
        fail "the window stayed minimised"
    sleep 0.3
}

# The colour on the screen at $2, $3 in window $1, as "red green blue".
pixel_at() {
    local left top
    read -r left top < <(corner "$1")
    import -window root -crop "1x1+$((left + $2))+$((top + $3))" -depth 8 txt:- |
        sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

click_at() { # window, x, y (relative to the window)
    local left top
    read -r left top < <(corner "$1")
    xdotool mousemove $((left + $2)) $((top + $3)) click 1
}

# The leave confirmation is the window named "退出"; prints its id once it shows.
confirmation() { shown_window '退出'; }

# Opens the leave confirmation with a click at ($1, $2) on the client window and clicks at
# ($3, $4) in it. A deal unloads an open confirmation, on a loaded machine sometimes before a
# look could see it, so one that does not show or is gone before the click is opened again.
click_in_confirmation() {
    local dialog _
    for _ in 1 2 3; do
        restore
        click_at "$window" "$1" "$2"
        wait_for 10 confirmation >/dev/null || continue
        if dialog=$(confirmation); then
            click_at "$dialog" "$3" "$4"
            return 0
        fi
    done
    fail "the leave confirmation did not show, or went away before it was clicked, three times"
}

# Its confirm button (确定) stands at (56, 112), 67 by 27; the cancel button mirrors it about
# the window's middle.
confirm_at() { click_in_confirmation "$1" "$2" 89 125; }
cancel_at() { click_in_confirmation "$1" "$2" $((320 - 89)) 125; }

# True while no table window is on the screen.
no_table_window() { ! table_window >/dev/null; }

# True once the table window is there or the run has ended.
window_or_run_ended() { table_window >/dev/null || ended "$run_pid"; }

start_run() {
    rm -f "$work"/sanitizer*
    # The X server takes an ended client's windows away only once it has seen the client go: the
    # last run's table, still there a moment, would be taken for this run's.
    wait_for 30 no_table_window || fail "the table window of the last run is still there"
    CORVANA_RUN_BIN=$bin scripts/run >"$work/run.log" 2>&1 &
    run_pid=$!
    add_run "$run_pid"
    # Two minutes for the window, unless the run ends before.
    wait_for 120 window_or_run_ended || true
    look_up_table_window || fail "the client window did not come up: $(tail -5 "$work/run.log")"
    wait_for 30 viewable "$window" ||
        fail "the client window ($(printf 0x%x "$window")) is not shown"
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
    ! sanitizer_reports || fail "$how: the sanitizer reported what the report below shows"
    echo "$check: $how: the client left the table, the lobby is back, no sanitizer report"
}


# The table server took a chat message of kind $1 (0 a typed line, 2 a phrase, 3 an emoticon)
# beyond the $2 it had taken before (0 unless given).
taken() {
    wait_for 10 bash -c "(( \$(grep -c '^server: chat from client: kind $1\$' '$work/run.log') > ${2:-0} ))"
}

# Types a line into the chat box and sends it with Enter; with $2, takes that shot before Enter.
send_line() {
    local before
    before=$(run_count '^server: chat from client: kind 0$')
    restore
    click_at "$window" 444 768 # the chat box
    xdotool type --delay 40 "$1"
    [[ -z ${2:-} ]] || shot "$2"
    xdotool key Return
    taken 0 "$before"
}

# A new hand puts the side windows away, so a window that went before its click is opened again.
send_phrase() {
    local phrases left top before
    before=$(run_count '^server: chat from client: kind 2$')
    restore
    shown_window '常用短语' >/dev/null || click_at "$window" 689 695 # the speech button
    wait_for 10 shown_window '常用短语' >/dev/null || fail "the speech button showed no phrases"
    phrases=$(shown_window '常用短语') || return 1
    shot phrases
    read -r left top < <(corner "$phrases")
    # The first line of list 2, which the window shows first.
    xdotool mousemove $((left + 60)) $((top + 30)) click --repeat 2 --delay 80 1
    taken 2 "$before"
}

send_emoticon() {
    local picker before name='使用一次动态表情，扣除50金币'
    before=$(run_count '^server: chat from client: kind 3$')
    restore
    shown_window "$name" >/dev/null || click_at "$window" 661 695 # the emoticon button
    wait_for 10 shown_window "$name" >/dev/null || fail "the emoticon button showed no picker"
    picker=$(shown_window "$name") || return 1
    click_at "$picker" 54 80 # the first cell
    taken 3 "$before"
}

# Runs step $1 up to three times until it succeeds; fails naming it by $2.
attempts() {
    local _
    for _ in 1 2 3; do
        "$1" && return 0
    done
    fail "$2 failed three times"
}

# Fails when the table server refused any packet of the client.
no_refusals() {
    if run_said '^server: refused'; then
        grep '^server: refused' "$work/run.log" >&2
        fail "the table server refused the above"
    fi
}

# Presses 继续 until the table server has one more ready message than before. The settlement
# may still be on its way when the server has sent it: until it has unlocked the button a click
# does nothing, so the button is pressed again now and then.
press_continue() {
    local before _
    before=$(run_count '^server: client ready')
    for _ in 1 2 3 4 5; do
        restore
        click_at "$window" 755 734
        wait_for 2 bash -c "(( \$(grep -c '^server: client ready' '$work/run.log') > $before ))" && return 0
    done
    return 1
}

# Whether the client has taken the seats and the goods of the last login's table: the goods list,
# which follows the seats, makes it declare its stake.
table_set() {
    awk '/^server: client logged in$/ { set = 0 } /^server: stake / { set = 1 } END { exit !set }' \
        "$work/run.log"
}
# Fails unless the table is set within a minute.
await_table_set() {
    wait_for 60 table_set || fail "the table was not set after the login (no stake declared)"
}

# A new player's first press at a table: 开始, which has no clock before the first hand; the
# table server deals that hand on the ready message it sends. The player presses it once the
# table is set, as it shows all four seats: a press before clears the table and drops what the
# client has not yet read of the login's news. A sanitizer build on a loaded machine may send
# the ready message after press_continue has stopped looking.
press_start() {
    local before
    await_table_set
    before=$(run_count '^server: client ready')
    press_continue ||
        wait_for 20 bash -c "(( \$(grep -c '^server: client ready' '$work/run.log') > $before ))" ||
        fail "开始 sent no ready message"
}
