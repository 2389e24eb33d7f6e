#!/usr/bin/env bash
# Takes the screenshots in this folder: velmora.exe under Wine on an Xvfb display, used as a
# person uses it. Three small photos (two with an Exif segment) are picked in the open dialog,
# then "清除隐私" is pressed. Then, on an English system (en_US.UTF-8, code page 1252), photos
# named in Korean, with an emoji, in Latin accents and in Chinese are picked in the dialog of a
# Chinese-named folder. Last, the three photos are picked again on displays at 150% and 200%
# (144 and 192 DPI). Needs the Windows build, ImageMagick, xdotool and python3
# (`scripts/setup-deps screenshots` installs them).
#
# docs/make-screenshots.sh [path/to/velmora.exe]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps screenshots
exe=$(realpath "${1:-build/windows/src/app/velmora.exe}")
out=$(pwd)/docs

# A Wine prefix of its own in a temporary folder, removed afterwards with the photos made on its
# drive C.
work=$(mktemp -d)
export WINEPREFIX=$work/wineprefix
source scripts/wine-env
clean_up() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [ -z "${VELMORA_XVFB_PID:-}" ] || kill "$VELMORA_XVFB_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap clean_up EXIT
velmora_display
velmora_wine_prefix

# The photos, in a folder of drive C that the list shows as C:\照片: the dialog opens in the
# program's working folder.
photos="$WINEPREFIX/drive_c/照片"
docs/make-sample-photos.sh "$photos"

# Crops the screen to a window, frame included.
shoot() {
    local window=$1 file=$2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$file"
    echo "screenshot: docs/$file"
}

(cd "$photos" && wine "$exe" >/dev/null 2>&1 &)
main=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
xdotool windowfocus --sync "$main"
xdotool mousemove 0 0
# Tab from the list to "选择照片", Space presses it.
xdotool key --window "$main" Tab space
sleep 1
dialog=$(xdotool search --sync --onlyvisible --name '^打开$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# Click the first file, shift-click the third: the three are selected, the third (clicked last)
# previewed.
xdotool mousemove $((X + 160)) $((Y + 78)) click 1
sleep 0.3
xdotool mousemove $((X + 170)) $((Y + 114)) keydown shift click 1 keyup shift
sleep 1
shoot "$dialog" velmora-dialog.png
# Alt+O presses "打开(O)", wherever the dialog's layout put it. The keys go to the dialog as
# typed (it has the keyboard after the clicks): Wine's dialog refuses events sent to its window.
xdotool key alt+o
xdotool mousemove 0 0
sleep 1.5
shoot "$main" velmora-listed.png
# The keyboard is back on "选择照片"; Tab goes on to "清除隐私" (the tab order is list,
# select, clear privacy, empty).
xdotool key --window "$main" Tab space
sleep 1.5
shoot "$main" velmora-cleared.png
xdotool key --window "$main" alt+F4 || true
wineserver -w

# An English Windows: the same prefix with the system language of en_US.UTF-8.
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
photos="$WINEPREFIX/drive_c/照片 Photos"
docs/make-sample-photos.sh "$photos"
mv "$photos/海边日落.jpg" "$photos/사진.jpg"
mv "$photos/IMG_0042.JPG" "$photos/😀 웃음.jpg"
cp "$photos/山顶.jpg" "$photos/Köln_São.jpg"
(cd "$photos" && wine "$exe" >/dev/null 2>&1 &)
main=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
xdotool windowfocus --sync "$main"
xdotool mousemove 0 0
xdotool key --window "$main" Tab space
sleep 1
dialog=$(xdotool search --sync --onlyvisible --name '^Open$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# The first file, then Shift+End: every file of the folder.
xdotool mousemove $((X + 160)) $((Y + 78)) click 1
sleep 0.3
xdotool key shift+End
sleep 0.5
xdotool key alt+o
xdotool mousemove 0 0
sleep 1.5
shoot "$main" velmora-english.png
xdotool key --window "$main" alt+F4 || true
wineserver -w

# Displays at 150% and 200%: each scale has a prefix of its own (scripts/wine-env). The dialog is
# larger there, so the photos are picked with the keyboard: Shift+Tab from the file-name box to
# the list of files, Home, Shift+End.
export VELMORA_LANG=zh_CN.UTF-8
for scale in 150:144 200:192; do
    export WINEPREFIX=$work/wineprefix VELMORA_DPI=${scale#*:}
    source scripts/wine-env
    velmora_wine_prefix
    photos="$WINEPREFIX/drive_c/照片"
    docs/make-sample-photos.sh "$photos"
    (cd "$photos" && wine "$exe" >/dev/null 2>&1 &)
    main=$(xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
    xdotool windowfocus --sync "$main"
    xdotool mousemove 0 0
    xdotool key --window "$main" Tab space
    xdotool search --sync --onlyvisible --name '^打开$' >/dev/null
    sleep 1
    xdotool key shift+Tab Home shift+End
    sleep 0.5
    xdotool key alt+o
    xdotool mousemove 0 0
    sleep 1.5
    shoot "$main" "velmora-${scale%:*}.png"
    xdotool key --window "$main" alt+F4 || true
    wineserver -w
done
