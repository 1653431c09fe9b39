#!/usr/bin/env bash
# Regenerates every picture and sound of Pelltor in assets/ from the sources
# in this repository: hand-drawn SVG in tools/art/ (colours from
# tools/art/palette.txt) and sox / espeak-ng recipes in tools/sound/.
# The generated files are committed, so building and playing the game need
# none of the tools below; only whoever changes a drawing or a sound does.
#
# Tools, all Debian 12 packages:
#   apt-get install librsvg2-bin imagemagick sox espeak-ng fonts-dejavu-core
#
# Usage: tools/make-assets.sh [--pictures | --sounds]
# Afterwards run tools/check-assets.sh, look at the pictures, and commit.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
art=$root/tools/art
sound=$root/tools/sound
out=$root/assets

make_pictures=1
make_sounds=1
case "${1:-}" in
'') ;;
--pictures) make_sounds=0 ;;
--sounds) make_pictures=0 ;;
*)
    echo "usage: $0 [--pictures | --sounds]" >&2
    exit 2
    ;;
esac

missing=()
for tool in rsvg-convert convert sox espeak-ng; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
# the lettering uses DejaVu Sans Bold and DejaVu Serif Bold
for font in DejaVuSans-Bold.ttf DejaVuSerif-Bold.ttf; do
    fc-list | grep -q "$font" || missing+=("$font")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "missing: ${missing[*]}" >&2
    echo "install: apt-get install librsvg2-bin imagemagick sox espeak-ng fonts-dejavu-core" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# --- pictures ---------------------------------------------------------------

# palette.txt lines "name #rrggbb" become sed replacements of @name@.
palette_sed=$(grep -v '^#' "$art/palette.txt" | awk 'NF == 2 { printf "s/@%s@/%s/g;", $1, $2 }')

# paint SOURCE.svg OUT.png: the SVG with its palette filled in, rendered at the
# pixel size its width and height give. The filled-in copy is written into the
# work folder, so image elements in it find the other pictures rendered there.
paint() {
    local copy
    copy="$work/filled-$(basename "$1")"
    sed "$palette_sed" "$1" >"$copy"
    if grep -q '@[a-z]*@' "$copy"; then
        echo "$1: colour not in the palette: $(grep -o '@[a-z]*@' "$copy" | sort -u | tr '\n' ' ')" >&2
        exit 1
    fi
    rsvg-convert "$copy" -o "$2"
}

# keyed_gif IN.png OUT.gif: the game draws GIFs with pure black as the
# transparent colour. Edge pixels that are at least half covered become solid
# and are blended with the outline's near-black, the rest become pure black;
# every visible pixel is lifted to at least (24, 24, 24), so no part of the
# drawing can vanish with the key. The visible colours are reduced to 255
# before the black is put in, so the palette never merges the two.
keyed_gif() {
    convert "$1" \
        \( -clone 0 -background '#181818' -alpha remove -alpha off -evaluate max 9.5% +dither -colors 255 \) \
        \( -clone 0 -alpha extract -threshold 50% \) \
        -delete 0 -alpha off -compose CopyOpacity -composite \
        -background black -compose Over -alpha remove -alpha off -strip "$2"
}

# opaque_jpg IN.png OUT.jpg
opaque_jpg() {
    convert "$1" -background black -alpha remove -alpha off \
        -quality 90 -sampling-factor 1x1 -strip "$2"
}

make_pictures() {
    echo "pictures"
    local name frame

    # the playfield first: the start screen is painted over it
    paint "$art/bkgnd.svg" "$work/bkgnd.png"
    opaque_jpg "$work/bkgnd.png" "$out/bkgnd.jpg"

    for name in "Rud E. Brask" "Gub Trott" "F. Fenn" "Ivo Plenk" "Tobbe Sundrik" "Q. X." \
        "Zed Horma" "Hugo von Ek" "Mox Ulla" "LogoBird"; do
        paint "$art/$name.svg" "$work/$name.png"
        keyed_gif "$work/$name.png" "$out/$name.gif"
    done

    paint "$art/startscreen.svg" "$work/startscreen.png"
    opaque_jpg "$work/startscreen.png" "$out/startscreen.jpg"

    paint "$art/aim.svg" "$work/aim.png"
    keyed_gif "$work/aim.png" "$out/aim.gif"

    # the digit strip holds ten 24-pixel cells, 0 to 9
    paint "$art/digits.svg" "$work/digits.png"
    convert "$work/digits.png" -crop 10x1@ +repage "$work/digit-%d.png"
    for frame in 0 1 2 3 4 5 6 7 8 9; do
        keyed_gif "$work/digit-$frame.png" "$out/no$frame.gif"
    done

    # the label strip holds six tickets, top to bottom in this order
    paint "$art/labels.svg" "$work/labels.png"
    convert "$work/labels.png" -crop 1x6@ +repage "$work/label-%d.png"
    frame=0
    for name in Score Hits Misses Birds ShotsFired Targets; do
        keyed_gif "$work/label-$frame.png" "$out/$name.gif"
        frame=$((frame + 1))
    done

    paint "$art/timescale.svg" "$work/timescale.png"
    opaque_jpg "$work/timescale.png" "$out/timescale.jpg"

    for frame in $(seq 0 14); do
        awk -v frame="$frame" -f "$art/splash.awk" >"$work/splash.svg"
        paint "$work/splash.svg" "$work/splash.png"
        keyed_gif "$work/splash.png" "$out/$(printf 'spl_%04d.gif' $((frame + 1)))"
    done

    for frame in $(seq 0 12); do
        awk -v frame="$frame" -f "$art/feathers.awk" >"$work/feathers.svg"
        paint "$work/feathers.svg" "$work/feathers.png"
        keyed_gif "$work/feathers.png" "$out/$(printf 'Birdlogo_%02d.gif' "$frame")"
    done

    paint "$art/icon.svg" "$work/icon.png"
    for size in 64 256; do
        convert "$work/icon.png" -resize "${size}x${size}" -strip \
            -define png:exclude-chunks=date,time "$out/pelltor-$size.png"
    done
}

# --- sounds -----------------------------------------------------------------

# The recipes write 44.1 kHz float work files; each sound is then brought to
# 16-bit mono PCM with its peak at -3 dBFS. sox writes the canonical 44-byte
# header (a 16-byte "fmt " chunk, then "data"), the only layout the game's
# reader accepts. -R makes noise and dither repeatable.
make_sounds() {
    echo "sounds"
    local name
    export SOX="sox -R" RAW="-r 44100 -b 32 -e floating-point"
    for name in bang splash aj end tick time; do
        (
            set -e
            # shellcheck source=/dev/null
            . "$sound/$name.sh" "$work/$name.raw.wav"
        )
        sox -R "$work/$name.raw.wav" -r 44100 -c 1 -b 16 -e signed-integer "$out/$name.wav" gain -n -3
    done
}

[ "$make_pictures" -eq 0 ] || make_pictures
[ "$make_sounds" -eq 0 ] || make_sounds
echo "done: $out"
