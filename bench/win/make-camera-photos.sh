#!/usr/bin/env bash
# Fills a folder with camera-sized photos for bench_win's open dialog figures: one 3000 x 2000
# JPEG made with ImageMagick (a gradient, a shape and some grain, about 1.7 MB), copied under
# COUNT names. Keep the folder out of the repository.
#
# bench/win/make-camera-photos.sh FOLDER [COUNT]   (default 500)
set -euo pipefail
folder=${1:?usage: make-camera-photos.sh FOLDER [COUNT]}
count=${2:-500}
mkdir -p "$folder"
first="$folder/photo0001.jpg"
convert -size 3000x2000 gradient:'#4a90d9'-'#f5d76e' -fill '#2e7d32' \
    -draw "polygon 0,2000 1100,900 2200,2000" -attenuate 0.3 +noise Gaussian -quality 90 "$first"
for i in $(seq 2 "$count"); do
    cp "$first" "$(printf '%s/photo%04d.jpg' "$folder" "$i")"
done
echo "make-camera-photos: $count photos of 3000 x 2000 in $folder"
