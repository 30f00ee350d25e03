#!/usr/bin/env bash
# Draws the program's icon with ImageMagick: a solution curve over a pair of
# axes, with the method's steps marked on it, on a light tile. The 16 and 32
# pixel pictures are drawn each on its own pixel grid; the larger ones (48 to
# 256, for the desktop's icon theme) are the 32 pixel drawing scaled up. The
# PNGs are committed; run this again only to change the picture.
set -euo pipefail
cd "$(dirname "$0")"

draw() {  # size, output, draw commands
  local size=$1 out=$2; shift 2
  convert -size "${size}x${size}" xc:none "$@" -colors 255 "PNG8:$out"
}

draw 32 ode-methods-32.png \
  -fill '#f4f8ff' -stroke '#2b4c7e' -strokewidth 1 -draw 'roundrectangle 0.5,0.5 31.5,31.5 5,5' \
  -stroke '#404040' -strokewidth 1.5 -draw 'line 5,27 29,27' -draw 'line 5,27 5,4' \
  -fill none -stroke '#d03020' -strokewidth 2 -draw 'path "M 5,7 C 10,22 17,24 29,24"' \
  -fill '#1f5fbf' -stroke '#1f5fbf' -strokewidth 1 \
  -draw 'circle 9.5,15.5 9.5,17.5' -draw 'circle 15,20.5 15,22.5' -draw 'circle 22,22.8 22,24.8'

draw 16 ode-methods-16.png \
  -fill '#f4f8ff' -stroke '#2b4c7e' -strokewidth 1 -draw 'roundrectangle 0.5,0.5 15.5,15.5 2,2' \
  -stroke '#404040' -strokewidth 1 -draw 'line 3.5,12.5 13.5,12.5' -draw 'line 3.5,12.5 3.5,2.5' \
  -fill none -stroke '#d03020' -strokewidth 1 -draw 'path "M 4.5,3.5 C 6,9 9,10.5 13.5,10.5"' \
  -fill '#1f5fbf' -stroke none -draw 'circle 6.5,7.5 6.5,8.6' -draw 'circle 10,10 10,11.1'

# The 32 pixel drawing in one piece; large() multiplies every length in it
# (ImageMagick's own "scale" does not; and a wide stroke of the curve needs
# round joins, or it is drawn closed).
picture_32="fill '#f4f8ff' stroke '#2b4c7e' stroke-width 1 roundrectangle 0.5,0.5 31.5,31.5 5,5
  stroke '#404040' stroke-width 1.5 line 5,27 29,27 line 5,27 5,4
  fill none stroke '#d03020' stroke-width 2 stroke-linejoin round path 'M 5,7 C 10,22 17,24 29,24'
  fill '#1f5fbf' stroke '#1f5fbf' stroke-width 1
  circle 9.5,15.5 9.5,17.5 circle 15,20.5 15,22.5 circle 22,22.8 22,24.8"

large() {  # size
  local size=$1 scaled
  scaled=$(printf '%s' "$picture_32" |
    SIZE=$size perl -pe 's/(?<![#\w.])(\d+(?:\.\d+)?)/$1 * $ENV{SIZE} \/ 32/ge')
  convert -size "${size}x${size}" xc:none -draw "$scaled" -strip "PNG32:ode-methods-$size.png"
}

for size in 48 64 128 256; do large "$size"; done
