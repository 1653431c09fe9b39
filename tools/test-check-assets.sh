#!/usr/bin/env bash
# Tests tools/check-assets.sh: it must pass the committed assets, and on a
# copy in which one file per rule is broken it must fail and name each fault.
#
# Needs imagemagick and sox. Usage: tools/test-check-assets.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
check=$root/tools/check-assets.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

if ! bash "$check" "$root/assets" >"$work/clean.log"; then
    echo "FAIL: the committed assets do not pass:"
    cat "$work/clean.log"
    failed=1
fi

broken=$work/assets
cp -a "$root/assets" "$broken"
cd "$broken"

# Each case: how the copy is broken, then the text the check must print.
# Every case breaks a different file, so that the faults do not mask each other.
cases=()
breaks() { # description, fragment of the expected fault line; the breaking ran just before
    cases+=("$1|$2")
}

rm "Q. X..gif"
breaks "a missing picture" 'missing: "Q. X..gif"'

touch notes.txt
breaks "a file that is not an asset" 'not part of the assets: "notes.txt"'

convert -size 480x640 gradient:'#3060c0'-'#e0c080' -rotate 90 -quality 90 bkgnd.jpg
breaks "a background that does not wrap" '"bkgnd.jpg" does not tile across'

convert startscreen.jpg png:startscreen.jpg
breaks "a PNG under a .jpg name" '"startscreen.jpg" is PNG, not JPEG'

convert aim.gif -resize '48x48!' aim.gif
breaks "a crosshair without a centre pixel" '"aim.gif" is 48x48: no single centre pixel'

convert "Tobbe Sundrik.gif" -transparent black "Tobbe Sundrik.gif"
breaks "a GIF transparency index" '"Tobbe Sundrik.gif" has a transparency index'

convert "Gub Trott.gif" -fill '#0a0a0a' -draw 'rectangle 36,40 38,42' "Gub Trott.gif"
breaks "nearly black pixels" '"Gub Trott.gif" has 9 nearly black pixels'

convert "Rud E. Brask.gif" -fill black -draw 'rectangle 46,60 49,63' "Rud E. Brask.gif"
breaks "a see-through hole" '"Rud E. Brask.gif" has 16 pure black pixels enclosed'

convert "Zed Horma.gif" -resize '100x100!' "Zed Horma.gif"
breaks "a 4-point character larger than others" '"Zed Horma.gif", worth 4 points, is not smaller'

convert no7.gif -resize '26x32!' no7.gif
breaks "digits of two sizes" '"no7.gif" is 26x32, not 24x32'

convert no3.gif -fill white -opaque black no3.gif
breaks "a GIF without transparent black" '"no3.gif" has no pure black'

convert Score.gif -background black -gravity north -extent 86x16 Score.gif
breaks "a label too tall for the digits under it" '"Score.gif" is 86x16, outside'

convert timescale.jpg -flop timescale.jpg
breaks "a time bar the wrong way round" '"timescale.jpg" does not run from green (left) to red (right)'

convert spl_0007.gif -resize '120x120!' spl_0007.gif
breaks "splash frames of two sizes" '"spl_0007.gif" is 120x120, not 128x128'

convert spl_0001.gif -background black -splice 40x0 -crop 128x128+0+0 +repage spl_0001.gif
breaks "a first frame off its middle" '"spl_0001.gif" is not drawn round its middle'

convert Birdlogo_00.gif Birdlogo_01.gif Birdlogo_00.gif
breaks "an animated GIF" '"Birdlogo_00.gif" holds 2 images'

convert Birdlogo_12.gif -fill black -colorize 100 Birdlogo_12.gif
breaks "an empty animation frame" '"Birdlogo_12.gif" is all black'

convert pelltor-64.png -resize 48x48 pelltor-64.png
breaks "a wrong icon size" '"pelltor-64.png" is 48x48, not 64x64'

# a LIST chunk between the format and the data chunk
{
    head -c 36 splash.wav
    printf 'LIST\004\000\000\000INFO'
    tail -c +37 splash.wav
} >splash.tmp && mv splash.tmp splash.wav
breaks "a WAV with a LIST chunk" '"splash.wav": the chunk after the format is "LIST"'

sox tick.wav -b 8 -e unsigned-integer tick.tmp.wav && mv tick.tmp.wav tick.wav
breaks "8-bit samples" '"tick.wav": 8 bits per sample'

sox time.wav -b 32 -e floating-point time.tmp.wav && mv time.tmp.wav time.wav
breaks "float samples" '"time.wav": format tag 3'

sox bang.wav bang.tmp.wav pad 0 0.2 && mv bang.tmp.wav bang.wav
breaks "a shot sound that is too long" '"bang.wav" lasts 0.540 s'

sox aj.wav aj.tmp.wav gain -10 && mv aj.tmp.wav aj.wav
breaks "a sound that is too quiet" '"aj.wav" peaks at -13.00 dBFS'

printf 'junk' >>end.wav
breaks "bytes after the data chunk" '"end.wav": the data chunk holds'

cd "$work"
if bash "$check" "$broken" >"$work/broken.log"; then
    echo "FAIL: the broken copy passed the check"
    failed=1
fi
for entry in "${cases[@]}"; do
    description=${entry%%|*}
    expected=${entry#*|}
    if ! grep -qF -- "$expected" "$work/broken.log"; then
        echo "FAIL: not caught: $description (expected: $expected)"
        failed=1
    fi
done

if [ "$failed" -ne 0 ]; then
    echo "--- what the check printed for the broken copy:"
    cat "$work/broken.log"
    exit 1
fi
echo "check-assets.sh passes the assets and catches all ${#cases[@]} kinds of fault"
