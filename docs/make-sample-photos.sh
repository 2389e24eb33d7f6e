#!/usr/bin/env bash
# Makes the three small photos the screenshots show in FOLDER (emptied first): 海边日落.jpg and
# IMG_0042.JPG with an Exif segment, 山顶.jpg without. IMG_0042.JPG is a portrait photo stored on
# its side, as a phone stores it, with the Exif orientation 6 that turns it upright. Needs
# ImageMagick and python3.
#
# docs/make-sample-photos.sh FOLDER
set -euo pipefail
photos=$1
rm -rf "$photos"
mkdir -p "$photos"
convert -size 320x240 gradient:'#4a90d9'-'#f5d76e' -fill '#2e7d32' \
    -draw "polygon 0,240 110,120 220,240" -quality 85 -strip "$photos/海边日落.jpg"
convert -size 320x240 gradient:'#87ceeb'-'#ffffff' -fill '#5d4037' \
    -draw "polygon 40,240 180,70 320,240" -quality 85 -strip "$photos/山顶.jpg"
convert -size 240x320 gradient:'#ffcc80'-'#8d6e63' -fill '#ffffff' \
    -draw "circle 120,110 120,160" -draw "polygon 50,320 120,180 190,320" -rotate -90 \
    -quality 85 -strip "$photos/IMG_0042.JPG"
python3 - "$photos/海边日落.jpg" "$photos/IMG_0042.JPG" <<'PY'
import struct, sys
# An Exif APP1 segment right behind the start-of-image marker, as a camera writes it: a
# little-endian TIFF header and an IFD with the camera's make, and for the phone's photo the
# orientation (6: turn a quarter clockwise to stand upright).
for path, orientation in zip(sys.argv[1:], (None, 6)):
    data = open(path, 'rb').read()
    make = b'Velmora Camera\0'
    count = 1 if orientation is None else 2
    make_at = 8 + 2 + 12 * count + 4
    entries = struct.pack('<HHII', 0x010F, 2, len(make), make_at)
    if orientation is not None:
        entries += struct.pack('<HHIHH', 0x0112, 3, 1, orientation, 0)
    ifd = struct.pack('<H', count) + entries + b'\0' * 4
    payload = b'Exif\0\0' + b'II*\0' + struct.pack('<I', 8) + ifd + make
    open(path, 'wb').write(data[:2] + b'\xff\xe1' + struct.pack('>H', len(payload) + 2) +
                           payload + data[2:])
PY
