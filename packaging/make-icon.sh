#!/usr/bin/env bash
# One size of the application icon from the source image:  make-icon.sh SOURCE SIZE OUTPUT
# 8-bit RGBA without the time and name chunks ImageMagick would add, so the bytes depend only on
# the source image and the size.
set -euo pipefail
source=$1 size=$2 output=$3
mkdir -p "$(dirname "$output")"
convert "$source" -resize "${size}x${size}" -depth 8 -strip \
  -define png:exclude-chunks=date,time -define png:color-type=6 "PNG32:$output"
