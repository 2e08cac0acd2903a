#!/bin/sh
# Draws the program's two grey logos into data/ as GIF images (the format the printed
# pages name): a horizontal one (a mast sending arcs of waves, beside the name) for the
# printed results page and the about box, and a vertical one (the same mast above the
# name) for the printed summary page. Their background is the panels' grey.
# Needs ImageMagick's convert and the DejaVu fonts.
# Run from the top of the source tree: sh tools/logos/make_logos.sh
set -e
out=data
# The mast with its foot at ($1, $2) and three arcs of waves opening to the right.
mast() {
  x=$1
  y=$2
  cat <<MVG
stroke '#404040' stroke-width 3 fill none
line $x,$y $x,$((y - 30))
line $((x - 9)),$y $x,$((y - 14))
line $((x + 9)),$y $x,$((y - 14))
stroke-width 2 stroke '#606060'
arc $((x - 8)),$((y - 38)) $((x + 8)),$((y - 22)) -60,60
arc $((x - 15)),$((y - 45)) $((x + 15)),$((y - 15)) -55,55
stroke '#808080'
arc $((x - 22)),$((y - 52)) $((x + 22)),$((y - 8)) -50,50
MVG
}

convert -size 168x52 xc:'#c0c0c0' -draw "$(mast 24 50)" \
  -fill '#303030' -font DejaVu-Sans-Bold -pointsize 22 -annotate +54+33 'Halvane' \
  -fill '#505050' -font DejaVu-Sans -pointsize 9 -annotate +55+45 'liaisons radio HF' \
  +dither -colors 16 "$out/logoqzgris_h.gif"

convert -size 96x96 xc:'#c0c0c0' -draw "$(mast 40 50)" \
  -fill '#303030' -font DejaVu-Sans-Bold -pointsize 18 -annotate +9+75 'Halvane' \
  -fill '#505050' -font DejaVu-Sans -pointsize 9 -annotate +9+89 'liaisons radio HF' \
  +dither -colors 16 "$out/logoqzgris_v.gif"
