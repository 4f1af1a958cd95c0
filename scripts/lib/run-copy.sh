# Sourced by the scripts that run the real program through scripts/run on a copy of their own
# (scripts/lib/pointer-run.sh, scripts/long-session). copy_programs BUILT DIR copies the client,
# the stand-ins and what lies beside them from the build folder BUILT into DIR/run/bin (beside
# links to the shared sounds and to the browser library's folder, where the client looks for
# them), sets bin to that folder and points its web settings at a free port
# for the stand-in site: a check does not need the fixed port that other runs on this machine
# may hold, and the hand history it keeps stays in its own folder.
copy_programs() {
    local built=$1 dir=$2 file site_port
    mkdir -p "$dir/run/bin"
    ln -s "$built/../common" "$dir/run/common"
    [[ ! -d $built/../lib ]] || ln -s "$built/../lib" "$dir/run/lib"
    cp "$built"/{corvana,table-server,test-lobby} "$dir/run/bin/"
    for file in "$built"/*; do
        # The settings and data beside the programs, not the other programs nor what a client of
        # an earlier run wrote there (hand history, stakes, tournament configuration): each run
        # starts as a new installation.
        case ${file##*/} in
        info.qx | userinfo.ini | match-config) continue ;;
        esac
        [[ -x $file && ! -d $file ]] || cp -r "$file" "$dir/run/bin/"
    done
    bin=$dir/run/bin
    site_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    sed -i "s|^site=http://127\.0\.0\.1:[0-9]*|site=http://127.0.0.1:$site_port|" "$bin/web.ini"
}
