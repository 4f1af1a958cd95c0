# Sourced by scripts/run and by the scripts that start it in the background and end it
# (scripts/lib/pointer-run.sh, scripts/long-session, tests/tools/run_script_test); brings in
# scripts/lib/processes.sh. The time scripts/run's exit takes at most, once it is asked to end:
# it ends its table server and the reader of its command pipe (end_grace each at most), quits
# its lobby, which ends its client first (lobby_quit_seconds, seconds on a loaded machine in a
# sanitizer build), and kills a lobby that has not gone by then, with its client. Whoever ends
# a run gives it run_end_seconds: killed in the middle of its clean-up, a run leaves its lobby
# and client running, and under a pointer check on an X server that is then ended under them.

# shellcheck source=lib/processes.sh
source "${BASH_SOURCE[0]%/*}/processes.sh"

lobby_quit_seconds=30
# The last five for what is not waited for: the kills, the folder's removal.
run_end_seconds=$((2 * end_grace + lobby_quit_seconds + 5))

# Adds run $1 (scripts/run started in the background) to the caller's pids, which
# end_processes ends, with the time its exit takes.
add_run() {
    pids+=("$1")
    end_grace_of[$1]=$run_end_seconds
}

# Ends run $1, a child of this shell, giving it the time its exit takes.
end_run() { end_process "$1" "$run_end_seconds"; }
