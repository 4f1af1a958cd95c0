# Sourced by scripts/run and by tests/tools/run_script_test, which ends runs; brings in
# scripts/lib/processes.sh. The time scripts/run's exit takes at most, once it is asked to end:
# it ends its table server and the reader of its command pipe (end_grace each at most), quits
# its lobby, which ends its client first (lobby_quit_seconds, seconds on a loaded machine in a
# sanitizer build), and kills a lobby that has not gone by then, with its client.

# shellcheck source=lib/processes.sh
source "${BASH_SOURCE[0]%/*}/processes.sh"

lobby_quit_seconds=30
# The last five for what is not waited for: the kills, the folder's removal.
run_end_seconds=$((2 * end_grace + lobby_quit_seconds + 5))
