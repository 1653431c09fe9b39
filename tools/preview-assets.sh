#!/usr/bin/env bash
# Makes pictures to look at after changing the art, without building the
# game: contact sheets of the keyed pictures on grey and on black, the
# background tiled 2 x 2 with its seams in the middle, and a mock-up of a
# frame of play laid out as the game draws it (black keyed out).
#
# Needs imagemagick. Usage: tools/preview-assets.sh [output folder]
# (default: preview/ in the repository root, which git ignores).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
assets=$root/assets
out=${1:-$root/preview}
mkdir -p "$out"
cd "$assets"

characters=("Rud E. Brask.gif" "Gub Trott.gif" "F. Fenn.gif" "Ivo Plenk.gif" "Tobbe Sundrik.gif"
    "Q. X..gif" "Zed Horma.gif" "Hugo von Ek.gif" "Mox Ulla.gif" LogoBird.gif)
others=(aim.gif Score.gif Hits.gif Misses.gif Birds.gif ShotsFired.gif Targets.gif no?.gif)

for backdrop in grey50 black; do
    montage "${characters[@]}" "${others[@]}" -transparent black -background "$backdrop" \
        -geometry +6+6 -tile 10x "$out/sheet-$backdrop.png"
    montage spl_*.gif Birdlogo_*.gif -transparent black -background "$backdrop" \
        -geometry +2+2 -tile 15x "$out/frames-$backdrop.png"
done

convert bkgnd.jpg -write mpr:tile +delete \( mpr:tile mpr:tile +append \) \( mpr:tile mpr:tile +append \) \
    -append -crop 640x480+320+240 +repage "$out/bkgnd-seams.png"

# A frame of play: the background scrolled by (200, 130), a few targets, a
# splash and a bird hit in progress, the score display, the time bar three
# quarters full and the crosshair in the middle.
sprite() { # picture, x, y
    printf '%s\n' "(" "$1" -transparent black ")" -geometry "+$2+$3" -composite
}
bar_width=$(identify -format '%w' timescale.jpg)
bar_height=$(identify -format '%h' timescale.jpg)
left=$((bar_width * 3 / 4))
mapfile -t layers < <(
    sprite "Gub Trott.gif" 40 120
    sprite "Hugo von Ek.gif" 470 300
    sprite "Zed Horma.gif" 300 160
    sprite "F. Fenn.gif" 150 330
    sprite LogoBird.gif 520 110
    sprite spl_0004.gif 340 250
    sprite Birdlogo_03.gif 60 250
    x=20
    for label in Score Hits Misses Birds; do
        sprite "$label.gif" "$x" 20
        x=$((x + 105))
    done
    digit_step=$(($(identify -format '%w' no0.gif) + 5))
    x=20
    for value in 012 009 003 001; do
        for ((i = 0; i < 3; i++)); do
            sprite "no${value:i:1}.gif" $((x + 3 + i * digit_step)) 34
        done
        x=$((x + 105))
    done
    printf '%s\n' "(" timescale.jpg -crop "${left}x${bar_height}+$((bar_width - left))+0" +repage ")" \
        -geometry "+$((bar_width - left + 10))+450" -composite
    aim_w=$(identify -format '%w' aim.gif)
    aim_h=$(identify -format '%h' aim.gif)
    sprite aim.gif $((320 - aim_w / 2)) $((240 - aim_h / 2))
)
convert bkgnd.jpg -roll +200+130 "${layers[@]}" "$out/mockup.png"

echo "wrote $out: sheet-*.png, frames-*.png, bkgnd-seams.png, mockup.png"
