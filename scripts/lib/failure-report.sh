# Sourced through scripts/lib/virtual-screen.sh. report_failure NAME LOG [REPORT...] keeps what
# explains a failed check in a new folder under $TMPDIR (or /tmp), whose path it prints, and
# prints the text of it, since a CI log shows only what was printed: the last command that failed
# in the script itself (a script can end on a command that was killed, and then says nothing
# else), the last lines of the run's log LOG (none when LOG is empty), each sanitizer REPORT, and
# for each virtual screen in screens the X server's and the window manager's logs, whether a
# window manager holds the screen, and the windows with their ids, names, classes, places, map
# states and WM_STATE; a picture of each screen is saved there. Call it before the screens'
# processes are ended. A part that cannot be had is said so, and nothing in the report fails the
# caller.

# The last command that failed, in the script's own shell or its functions (an exit status of
# 128 and more is a signal's).
failed_command=
set -E
trap 'failed_command="$BASH_COMMAND (${BASH_SOURCE[0]##*/} line $LINENO) with status $?"' ERR

report_failure() (
    set +e
    exec >&2
    name=$1 log=$2
    shift 2
    kept=$(mktemp -d "${TMPDIR:-/tmp}/corvana-$name-failure.XXXXXX")
    echo "==== $name failed; what explains it is kept in $kept"
    [[ -z $failed_command ]] || echo "---- the last command that failed: $failed_command"
    if [[ -n $log ]]; then
        cp "$log" "$kept/" 2>/dev/null
        echo "---- the last 40 lines of ${log##*/}"
        tail -n 40 "$log" 2>&1
    fi
    for report in "$@"; do
        [[ -f $report ]] || continue
        cp "$report" "$kept/"
        echo "---- sanitizer report ${report##*/}"
        head -n 300 "$report"
    done
    screen=0
    for folder in "${screens[@]}"; do
        screen=$((screen + 1))
        report_screen "$folder" "$kept/screen-$screen"
    done
    echo "==== end of the report on $name (kept in $kept)"
)

# Prints what virtual screen FOLDER shows and keeps its logs, windows and picture under $2.
report_screen() {
    local folder=$1 kept=$2 display
    mkdir -p "$kept"
    cp "$folder/xvfb.log" "$folder/openbox.log" "$kept/" 2>/dev/null
    display=:$(cat "$folder/display" 2>/dev/null)
    # The displays its search for a free one found taken say nothing of this screen.
    echo "---- virtual screen $display: the X server's log (last 20 lines but for its search)"
    grep -v 'server already running\|SocketCreateListener() failed' "$folder/xvfb.log" 2>&1 |
        tail -n 20
    echo "---- virtual screen $display: the window manager's log (last 20 lines)"
    tail -n 20 "$folder/openbox.log" 2>&1
    if ! DISPLAY=$display xdpyinfo >/dev/null 2>&1; then
        echo "---- virtual screen $display does not answer"
        return
    fi
    echo "---- virtual screen $display: its windows"
    DISPLAY=$display describe_windows | tee "$kept/windows.txt"
    if DISPLAY=$display timeout 30 import -window root "$kept/screen.png" 2>/dev/null; then
        echo "---- virtual screen $display: its picture is $kept/screen.png"
    else
        echo "---- virtual screen $display: no picture could be taken"
    fi
}

# The window manager that holds the screen, then each window that has a class (the programs'
# windows, not the window manager's frames) with its id, name, class and place as xwininfo
# gives them, its map state and its WM_STATE (none for a window no window manager manages).
describe_windows() {
    local check id line map state
    if window_manager_ready; then
        check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK | sed 's/.*# //')
        echo "a window manager holds the screen:" \
            "$(xprop -id "$check" -notype _NET_WM_NAME | sed 's/.*= //')"
    else
        echo "no window manager holds the screen"
    fi
    echo "active window: $(xprop -root -notype _NET_ACTIVE_WINDOW 2>/dev/null | sed 's/.*# //')"
    LC_ALL=C.UTF-8 xwininfo -root -tree | grep ': ("' | while read -r id line; do
        map=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^[[:space:]]*Map State: //p')
        state=$(xprop -id "$id" WM_STATE 2>/dev/null |
            sed -n 's/^[[:space:]]*window state: //p')
        echo "$id $line  map: ${map:-gone}  WM_STATE: ${state:-none}"
    done
}
