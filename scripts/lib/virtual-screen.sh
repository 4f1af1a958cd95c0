# Sourced by the scripts that need a virtual screen with a window manager
# (scripts/lib/pointer-run.sh, scripts/bench); brings in scripts/lib/processes.sh and
# scripts/lib/failure-report.sh, and gives the X clients that read the screen (xdpyinfo, xprop,
# xwininfo) a time limit. start_virtual_screen FOLDER starts Xvfb with one screen of
# 1280x1024 on the first free display (or :N with CORVANA_DISPLAY=N) and waits until it answers,
# then starts openbox on it (a window manager is needed for minimising and gives the windows
# their focus, as a desktop does) and waits until openbox has taken the screen; an openbox that
# has not within 30 seconds is ended and started once more. The screen's notes (display,
# xvfb.log, openbox.log) stay in FOLDER, which joins screens for report_failure; both processes
# join the caller's pids, which the caller ends with end_processes; DISPLAY is exported. It fails
# through the caller's fail.

# shellcheck source=lib/processes.sh
source scripts/lib/processes.sh
# shellcheck source=lib/failure-report.sh
source scripts/lib/failure-report.sh

screens=()

# An X server that has stopped answering (stopped, or starved on a loaded machine) must not hold
# a check for ever: the X clients that read the screen give up after ten seconds, which reads as
# "not so" (not ready, no such window). They stand in for the programs in the scripts that source
# this and, exported, in the shells those start (bash -c "... xprop ..."); timeout runs the
# program itself.
xdpyinfo() { timeout 10 xdpyinfo "$@"; }
xprop() { timeout 10 xprop "$@"; }
xwininfo() { timeout 10 xwininfo "$@"; }
export -f xdpyinfo xprop xwininfo

display_answers() { xdpyinfo >/dev/null 2>&1; }

# True once a window manager has taken the screen: the root window's _NET_SUPPORTING_WM_CHECK
# names a window whose own property names itself (one that has ended can leave the root's
# property naming a window that is gone).
window_manager_ready() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    check=${check##*# }
    [[ $check == 0x* ]] || return 1
    [[ $(xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"# $check" ]]
}

# True once window manager $1 has taken the screen or ended.
window_manager_settled() { window_manager_ready || ended "$1"; }

start_virtual_screen() {
    local folder=$1 attempt manager
    screens+=("$folder")
    # Without -noreset the server starts afresh whenever its last client leaves (the probe
    # below, before any window manager), which takes seconds on a loaded machine and wipes
    # the root window's properties.
    Xvfb ${CORVANA_DISPLAY:+:$CORVANA_DISPLAY} -displayfd 3 -noreset -screen 0 1280x1024x24 \
        -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
    pids+=($!)
    wait_for 30 test -s "$folder/display" || fail "Xvfb did not start: $(cat "$folder/xvfb.log")"
    DISPLAY=:$(cat "$folder/display")
    export DISPLAY
    wait_for 30 display_answers || fail "the virtual screen $DISPLAY does not answer"
    for attempt in 1 2; do
        openbox --sm-disable >>"$folder/openbox.log" 2>&1 &
        manager=$!
        pids+=("$manager")
        wait_for 30 window_manager_settled "$manager" || true
        window_manager_ready && return 0
        echo "openbox did not take the virtual screen $DISPLAY (attempt $attempt):" \
            "$(tail -3 "$folder/openbox.log")" >&2
        end_process "$manager"
    done
    fail "no window manager took the virtual screen $DISPLAY"
}
