#!/usr/bin/env bash
# Takes the Linux program's screenshots in this folder: velmora (the Qt build) on an Xvfb display
# with a window manager (openbox) for the title bar, used as a person uses it. Three small photos
# (two with an Exif segment) are picked in the open dialog. At 100% and at 150% (QT_SCALE_FACTOR,
# as a desktop set to 150% scales Qt programs), and on a dark theme. Needs the native build, ImageMagick,
# xdotool, openbox, python3 and qt6ct for the dark theme (`scripts/setup-deps screenshots`
# installs them).
#
# docs/make-linux-screenshots.sh [path/to/velmora]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps screenshots
program=$(realpath "${1:-build/native/src/app/linux/velmora}")
out=$(pwd)/docs
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

# Everything this script makes besides the screenshots lies in one temporary folder.
work=$(mktemp -d)
program_pid="" wm_pid=""
clean_up() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "${VELMORA_XVFB_PID:-}" ] || kill "$VELMORA_XVFB_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap clean_up EXIT

source scripts/display-env
# A virtual screen of the given size with openbox on it, in place of the one before. The 150%
# shots get a screen of half as many pixels again, so that the dialog opens as at 100%.
screen() {
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "${VELMORA_XVFB_PID:-}" ] || kill "$VELMORA_XVFB_PID" 2>/dev/null || true
    wm_pid="" VELMORA_XVFB_PID=""
    unset DISPLAY
    velmora_display "$1"
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
}

# The same photos as the Windows screenshots, in a folder the dialog opens in (the working one),
# named 照片 as the dialog and the list show it.
photos=$work/照片
docs/make-sample-photos.sh "$photos"

# Where a window's client area is on the screen: X, Y, WIDTH, HEIGHT.
place() {
    eval "$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)/X=\1/p;
        s/^ *Absolute upper-left Y: *\(-\?[0-9]*\)/Y=\1/p; s/^ *Width: *\([0-9]*\)/WIDTH=\1/p;
        s/^ *Height: *\([0-9]*\)/HEIGHT=\1/p')"
}

# Crops the screen to a window, the frame the window manager drew included.
shoot() {
    local window=$1 file=$2 left right top bottom
    place "$window"
    IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
                                                sed 's/.*= //')
    import -window root -crop \
        "$((WIDTH + left + right))x$((HEIGHT + top + bottom))+$((X - left))+$((Y - top))" \
        +repage "$out/$file"
    echo "screenshot: docs/$file"
}

# Starts the program in the photos' folder, picks the three photos in the open dialog and
# takes the dialog's screenshot (when named) and the window's. VELMORA_SHOT_SCALE is the scale
# in percent (100 unless set).
pick_and_shoot() {
    local dialog_shot=$1 window_shot=$2 scale=${VELMORA_SHOT_SCALE:-100}
    (cd "$photos" && QT_SCALE_FACTOR=$(awk "BEGIN { print $scale / 100 }") exec "$program" \
        >/dev/null 2>&1) &
    program_pid=$!
    main=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
    xdotool windowfocus --sync "$main"
    xdotool mousemove 0 0
    # Tab from the list to "选择照片", Space presses it.
    xdotool key --window "$main" Tab space
    dialog=$(xdotool search --sync --onlyvisible --name '^打开$|^Open$' | head -1)
    sleep 1
    place "$dialog"
    # Click the first file, then select all three: the first is previewed.
    xdotool mousemove $((X + 165 * scale / 100)) $((Y + 77 * scale / 100)) click 1
    sleep 0.3
    xdotool key ctrl+a
    xdotool mousemove 0 0
    sleep 1
    [ -z "$dialog_shot" ] || shoot "$dialog" "$dialog_shot"
    xdotool key Return  # 打开
    sleep 1.5
    shoot "$main" "$window_shot"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

screen 1024x600x24
pick_and_shoot velmora-linux-dialog.png velmora-linux-listed.png

# The same window on a dark desktop theme: qt6ct's "darker" colours, as a desktop sets them.
theme=$work/config
mkdir -p "$theme/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$theme/qt6ct/qt6ct.conf"
XDG_CONFIG_HOME=$theme QT_QPA_PLATFORMTHEME=qt6ct pick_and_shoot "" velmora-linux-dark.png

screen 1536x900x24
VELMORA_SHOT_SCALE=150 pick_and_shoot velmora-linux-dialog-150.png velmora-linux-listed-150.png
