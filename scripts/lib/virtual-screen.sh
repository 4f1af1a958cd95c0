# Sourced by the scripts that need a virtual screen with a window manager
# (scripts/lib/pointer-run.sh, scripts/bench). start_virtual_screen FOLDER starts Xvfb with one
# screen of 1280x1024 on the first free display (or :N with CORVANA_DISPLAY=N), then openbox on
# it (a window manager is needed for minimising and gives the windows their focus, as a desktop
# does), keeps its notes in FOLDER, adds both processes to the caller's pids (which the caller
# ends) and exports DISPLAY. It fails through the caller's fail.
start_virtual_screen() {
    local folder=$1
    Xvfb ${CORVANA_DISPLAY:+:$CORVANA_DISPLAY} -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$folder/display" 2>"$folder/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do
        [[ -s $folder/display ]] && break
        sleep 0.1
    done
    [[ -s $folder/display ]] || fail "Xvfb did not start: $(cat "$folder/xvfb.log")"
    export DISPLAY=:$(cat "$folder/display")
    openbox --sm-disable >"$folder/openbox.log" 2>&1 &
    pids+=($!)
}
