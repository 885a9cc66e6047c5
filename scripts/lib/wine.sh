# Sourced by the scripts: a Wine prefix of our own and, when asked for, displays of our own.
# stop_wine ends every process that the other functions started.

display_processes=()

# Starts the given number of Xvfb displays and lists them in WYN_DISPLAYS; the first becomes DISPLAY.
start_displays() {
    local count=$1 number_file
    WYN_DISPLAYS=
    while ((count-- > 0)); do
        number_file=$(mktemp)
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 </dev/null &
        display_processes+=($!)
        until [[ -s $number_file ]]; do
            kill -0 $! 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
            sleep 0.05
        done
        WYN_DISPLAYS+=":$(<"$number_file") "
        rm "$number_file"
    done
    export WYN_DISPLAYS DISPLAY=${WYN_DISPLAYS%% *}
}

# Makes the prefix in the given folder if it is not there yet, and keeps its server up.
start_wine() {
    export WINEPREFIX=$1 WINEDEBUG=-all
    # Without the last, a crash would wait in a debugger box.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
    mkdir -p "$WINEPREFIX"
    wineserver -k 2>/dev/null && wineserver -w
    wineserver -p >/dev/null 2>&1 </dev/null
    wine_started=yes
    [[ -e $WINEPREFIX/system.reg ]] || echo "== Making a Wine prefix"
    # Wine's own services start here, so that they do not hold on to the output of a later program.
    wine wineboot >/dev/null 2>&1 </dev/null
    # Without a window manager Wine waits up to two seconds at each window's close for one to answer. The careless
    # user closes a box or window every few events, so its windows, and its program's alone, go unmanaged.
    wine reg add 'HKCU\Software\Wine\AppDefaults\test_careless_user.exe\X11 Driver' /v Managed /d N /f \
        >/dev/null 2>&1 </dev/null
}

stop_wine() {
    if [[ -n ${wine_started:-} ]]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if ((${#display_processes[@]} > 0)); then
        kill "${display_processes[@]}" 2>/dev/null || true
        wait "${display_processes[@]}" 2>/dev/null || true
    fi
}
