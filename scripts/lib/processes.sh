# Sourced by the scripts that start programs in the background and wait on them (scripts/run,
# scripts/lib/virtual-screen.sh and its users, scripts/long-session,
# tests/tools/run_script_test). wait_for SECONDS COMMAND... polls the command until it succeeds,
# for that many seconds of the clock; ended PID tells a process that has gone; child_named NAME
# PID finds the child of process PID that runs program NAME; end_process PID [SECONDS] ends a
# child of this shell; end_processes ends the caller's pids that are still its children, newest
# first, so a run quits its lobby and client while the screen is still there, each given the
# time its own clean-up takes.

# Waits up to $1 seconds for the command after it to succeed. The seconds are the clock's, not a
# count of tries: on a loaded machine each try takes much longer than the pause between tries
# (a "10 s" wait counted in tries took 16 s). The time since the machine started is read, as no
# change of the time of day moves it.
wait_for() {
    local up _ deadline
    read -r up _ </proc/uptime
    deadline=$((10#${up/./} + $1 * 100))
    shift
    until "$@"; do
        read -r up _ </proc/uptime
        ((10#${up/./} < deadline)) || return 1
        sleep 0.1
    done
}

# True once the process has ended (an ended child of this shell stays a zombie until waited for).
# Read from /proc rather than asked of ps, which takes a good part of a second on a loaded machine.
ended() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
    stat=${stat##*) }
    [[ ${stat%% *} == Z ]]
}

# True while process $1 is a child of this shell. The number of a child that has ended and been
# waited for goes to the next process the system starts, anyone's: only a child is signalled.
own_child() { [[ $(ps -o ppid= -p "$1" 2>/dev/null) -eq $$ ]]; }

# Prints the child of process $2 that runs program $1 (as ps names it). A search of all the
# machine's command lines would also find the same program started by another run.
child_named() {
    local pid name
    while read -r pid name; do
        [[ $name == "$1" ]] && echo "$pid" && return 0
    done < <(ps -o pid=,comm= --ppid "$2" 2>/dev/null)
    return 1
}

# The seconds a child has to end once asked before it is killed, so that a process that does not
# take the request cannot hold the script for ever. A child whose own clean-up takes longer
# (scripts/run ends its server and its lobby) is given its time in end_grace_of, by its pid:
# killed in the middle of that clean-up, it would leave what it was ending running.
end_grace=10
declare -gA end_grace_of=()

# Asks child $1 to end and waits for it; one that is still there after $2 seconds (end_grace
# unless given) is killed.
end_process() {
    own_child "$1" || return 0
    kill "$1" 2>/dev/null || true
    wait_for "${2:-$end_grace}" ended "$1" || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

end_processes() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        end_process "${pids[i]}" "${end_grace_of[${pids[i]}]:-$end_grace}"
    done
    pids=()
}
