#!/usr/bin/env bash
# Checks the game's pictures and sounds: every file of the catalogue is
# there under its exact name and nothing else is, each one decodes as what
# its name says, has the size the game's layout needs, follows the black-key
# rule of the GIFs, and every WAV has the one layout the game's reader takes.
#
# Needs imagemagick and sox (Debian packages of the same names).
# Usage: tools/check-assets.sh [folder]   (default: assets/ of this repository)
# Prints one line per fault and exits 1 if there was any.
set -euo pipefail

dir=${1:-$(cd "$(dirname "$0")/.." && pwd)/assets}
for tool in identify convert sox; do
    if ! command -v "$tool" >/dev/null; then
        echo "needs $tool: apt-get install imagemagick sox" >&2
        exit 2
    fi
done

faults=0
fault() {
    echo "FAULT: $*"
    faults=$((faults + 1))
}

# The picture catalogue in load order; its position is the picture index.
characters=("Rud E. Brask" "Gub Trott" "F. Fenn" "Ivo Plenk" "Tobbe Sundrik" "Q. X." "Zed Horma"
    "Hugo von Ek" "Mox Ulla")
labels=(Hits Misses ShotsFired Targets Birds Score)
pictures=(bkgnd.jpg startscreen.jpg aim.gif)
for n in 0 1 2 3 4 5 6 7 8 9; do pictures+=("no$n.gif"); done
for n in $(seq 1 15); do pictures+=("$(printf 'spl_%04d.gif' "$n")"); done
for name in "${characters[@]}"; do pictures+=("$name.gif"); done
pictures+=(LogoBird.gif)
for name in "${labels[@]}"; do pictures+=("$name.gif"); done
pictures+=(timescale.jpg)
for n in $(seq 0 12); do pictures+=("$(printf 'Birdlogo_%02d.gif' "$n")"); done
sounds=(bang.wav splash.wav aj.wav end.wav tick.wav time.wav)
others=(LICENSE.txt pelltor-64.png pelltor-256.png)

# --- names --------------------------------------------------------------------

[ "${#pictures[@]}" -eq 58 ] || fault "the catalogue in this script has ${#pictures[@]} pictures, not 58"
[ -d "$dir" ] || {
    echo "FAULT: no folder $dir"
    exit 1
}
expected=$(printf '%s\n' "${pictures[@]}" "${sounds[@]}" "${others[@]}" | LC_ALL=C sort)
present=$(cd "$dir" && find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)
while IFS= read -r name; do
    [ -n "$name" ] && fault "missing: \"$name\""
done < <(LC_ALL=C comm -23 <(echo "$expected") <(echo "$present"))
while IFS= read -r name; do
    [ -n "$name" ] && fault "not part of the assets: \"$name\""
done < <(LC_ALL=C comm -13 <(echo "$expected") <(echo "$present"))

# --- pictures -------------------------------------------------------------------

declare -A width height
# describe NAME: records the size; faults when it does not decode as one
# picture of the kind its name says, or (GIF) carries its own transparency.
describe() {
    local file=$dir/$1 info format w h alpha frames
    [ -f "$file" ] || return 1
    if ! info=$(identify -format '%m %w %h %A\n' "$file" 2>/dev/null); then
        fault "\"$1\" does not decode"
        return 1
    fi
    frames=$(echo "$info" | wc -l)
    read -r format w h alpha <<<"$(echo "$info" | head -n 1)"
    width[$1]=$w
    height[$1]=$h
    case "$1" in
    *.jpg) [ "$format" = JPEG ] || fault "\"$1\" is $format, not JPEG" ;;
    *.png) [ "$format" = PNG ] || fault "\"$1\" is $format, not PNG" ;;
    *.gif)
        [ "$format" = GIF ] || fault "\"$1\" is $format, not GIF"
        # the game keys out pure black; a GIF transparency index would key
        # some other palette entry and leave a coloured background visible
        [ "$alpha" = False ] || fault "\"$1\" has a transparency index; black is the only transparent colour"
        ;;
    esac
    [ "$frames" -eq 1 ] || fault "\"$1\" holds $frames images, not one"
    return 0
}

# size_is NAME W H
size_is() {
    [ -n "${width[$1]:-}" ] || return 0
    [ "${width[$1]}x${height[$1]}" = "$2x$3" ] ||
        fault "\"$1\" is ${width[$1]}x${height[$1]}, not $2x$3"
}

# size_within NAME MINW MAXW MINH MAXH
size_within() {
    [ -n "${width[$1]:-}" ] || return 0
    if [ "${width[$1]}" -lt "$2" ] || [ "${width[$1]}" -gt "$3" ] ||
        [ "${height[$1]}" -lt "$4" ] || [ "${height[$1]}" -gt "$5" ]; then
        fault "\"$1\" is ${width[$1]}x${height[$1]}, outside $2..$3 x $4..$5"
    fi
}

declare -A holes
# black_rules NAME: the GIF has a transparent (pure black) area and something
# visible, and no pixel
# is so nearly black (any channel set, all below 16) that it would look like
# a hole or a dark halo next to the keyed-out black. Also counts the pure
# black pixels that cannot be reached from the border, for no_holes.
black_rules() {
    local black lit bright enclosed
    read -r black lit bright enclosed <<<"$(convert "$dir/${1}[0]" -alpha off \
        \( -clone 0 -fill white +opaque black -negate \) \
        \( -clone 0 -channel RGB -separate +channel -evaluate-sequence Max -threshold 0 \) \
        \( -clone 0 -channel RGB -separate +channel -evaluate-sequence Max -threshold 6% \) \
        \( -clone 0 -bordercolor black -border 1 -fill '#ff00ff' -fuzz 0 -draw 'color 0,0 floodfill' \
        -fill white +opaque black -negate \) \
        -delete 0 -colorspace gray -format '%[fx:round(mean*w*h)] ' info:)"
    holes[$1]=$enclosed
    [ "$black" -gt 0 ] || fault "\"$1\" has no pure black, so nothing of it is transparent"
    [ "$lit" -gt 0 ] || fault "\"$1\" is all black, so nothing of it is visible"
    [ "$lit" -eq "$bright" ] ||
        fault "\"$1\" has $((lit - bright)) nearly black pixels; visible pixels need a channel of 16 or more"
}

# no_holes NAME: all pure black is reachable from the border: the figure has
# no enclosed see-through spots.
no_holes() {
    [ -n "${holes[$1]:-}" ] || return 0
    [ "${holes[$1]}" -eq 0 ] || fault "\"$1\" has ${holes[$1]} pure black pixels enclosed by the drawing"
}

for name in "${pictures[@]}" "${others[@]:1}"; do
    describe "$name" || continue
    case "$name" in *.gif) black_rules "$name" ;; esac
done

size_is bkgnd.jpg 640 480
size_is startscreen.jpg 640 480

# targets: 50 to 110 pixels, the 4-point character the smallest of them
for name in "${characters[@]}" LogoBird; do
    size_within "$name.gif" 50 110 50 110
done
for name in "${characters[@]}" LogoBird "${labels[@]}"; do
    no_holes "$name.gif"
done
if [ -n "${width[Zed Horma.gif]:-}" ]; then
    smallest=$((${width[Zed Horma.gif]} * ${height[Zed Horma.gif]}))
    for name in "${characters[@]}"; do
        if [ "$name" != "Zed Horma" ] && [ -n "${width[$name.gif]:-}" ] &&
            [ "$smallest" -ge $((${width[$name.gif]} * ${height[$name.gif]})) ]; then
            fault "\"Zed Horma.gif\", worth 4 points, is not smaller than \"$name.gif\""
        fi
    done
fi

# the crosshair: about 48 pixels, odd sides so that one pixel is its centre,
# the aim point, and that pixel is drawn
if [ -n "${width[aim.gif]:-}" ]; then
    size_within aim.gif 40 56 40 56
    cx=$((${width[aim.gif]} / 2))
    cy=$((${height[aim.gif]} / 2))
    if [ $((${width[aim.gif]} % 2)) -eq 0 ] || [ $((${height[aim.gif]} % 2)) -eq 0 ]; then
        fault "\"aim.gif\" is ${width[aim.gif]}x${height[aim.gif]}: no single centre pixel"
    fi
    centre=$(convert "$dir/aim.gif[0]" -format "%[fx:p{$cx,$cy}.r + p{$cx,$cy}.g + p{$cx,$cy}.b > 0 ? 1 : 0]" info:)
    [ "$centre" -eq 1 ] || fault "\"aim.gif\" does not mark its centre pixel, the aim point"
fi

# digits: one size, at most 29 wide, so that three of them with the game's
# 5-pixel gaps fit under a label of the score display
for n in 1 2 3 4 5 6 7 8 9; do
    [ -n "${width[no$n.gif]:-}" ] && [ -n "${width[no0.gif]:-}" ] &&
        size_is "no$n.gif" "${width[no0.gif]}" "${height[no0.gif]}"
done
size_within no0.gif 8 29 12 48

# labels: the digits are drawn 14 pixels below a label's top
for name in "${labels[@]}"; do
    size_within "$name.gif" 20 100 6 14
done

# the time bar: about 200 x 16, green at its left end, red at its right end,
# the part that is left when the time runs out
if [ -n "${width[timescale.jpg]:-}" ]; then
    size_within timescale.jpg 180 220 10 24
    bw=${width[timescale.jpg]}
    bh=${height[timescale.jpg]}
    ends=$(convert "$dir/timescale.jpg[0]" \
        \( +clone -crop "8x$((bh / 2))+4+$((bh / 4))" -scale '1x1!' \) \
        \( -clone 0 -crop "8x$((bh / 2))+$((bw - 12))+$((bh / 4))" -scale '1x1!' \) \
        -delete 0 -format '%[fx:p{0,0}.g > p{0,0}.r ? 1 : 0]' info:)
    [ "$ends" = 10 ] || fault "\"timescale.jpg\" does not run from green (left) to red (right)"
fi

# animations: frames of one size, drawn round the middle, since the game
# centres every frame on the hit point
# animation FIRST-INDEX COUNT: pictures[FIRST..] are the frames
animation() {
    local first=$1 count=$2 name i box bw bh bx by
    local base=${pictures[$first]}
    [ -n "${width[$base]:-}" ] || return 0
    for ((i = first + 1; i < first + count; i++)); do
        name=${pictures[$i]}
        [ -n "${width[$name]:-}" ] && size_is "$name" "${width[$base]}" "${height[$base]}"
    done
    box=$(convert "$dir/${base}[0]" -alpha off -bordercolor black -border 1 -trim -format '%w %h %X %Y' info:)
    read -r bw bh bx by <<<"$box"
    bx=$((${bx#+} - 1))
    by=$((${by#+} - 1))
    if [ $(((2 * bx + bw - ${width[$base]}) ** 2)) -gt 64 ] || [ $(((2 * by + bh - ${height[$base]}) ** 2)) -gt 64 ]; then
        fault "\"$base\" is not drawn round its middle (drawing ${bw}x${bh} at $bx,$by)"
    fi
}
animation 13 15
animation 45 13

# the playfield wraps at every edge: across the wrap the picture may change no
# more than it does between any two neighbouring columns (rows) inside it,
# give or take a quarter for the JPEG coding of the picture's edges
seam() { # roll ("+1+0" or "+0+1"), profile size ("640x1!" or "1x480!")
    convert "$dir/bkgnd.jpg[0]" \( +clone -roll "$1" \) -compose difference -composite \
        -colorspace gray -scale "$2" -depth 16 txt:- | tail -n +2 |
        sed -E 's/^[0-9]+,[0-9]+: \(([0-9.]+).*/\1/' |
        awk 'NR == 1 { wrap = $1 } NR > 1 && $1 > inside { inside = $1 } END { print (wrap <= 1.25 * inside) ? "ok" : wrap " against at most " inside " inside" }'
}
if [ "${width[bkgnd.jpg]:-}" = 640 ] && [ "${height[bkgnd.jpg]:-}" = 480 ]; then
    across=$(seam +1+0 '640x1!')
    [ "$across" = ok ] || fault "\"bkgnd.jpg\" does not tile across: the wrap-around change is $across"
    down=$(seam +0+1 '1x480!')
    [ "$down" = ok ] || fault "\"bkgnd.jpg\" does not tile down: the wrap-around change is $down"
fi

size_is pelltor-64.png 64 64
size_is pelltor-256.png 256 256

# --- sounds ---------------------------------------------------------------------

# u32 FILE OFFSET, u16 FILE OFFSET, tag FILE OFFSET: little-endian fields
u32() { od -A n -t u4 -j "$2" -N 4 --endian=little "$1" | tr -d ' '; }
u16() { od -A n -t u2 -j "$2" -N 2 --endian=little "$1" | tr -d ' '; }
tag() { dd if="$1" bs=1 skip="$2" count=4 status=none | tr -d '\000'; }

# wav NAME MIN-SECONDS MAX-SECONDS
wav() {
    local file=$dir/$1 size channels rate bits seconds peak
    [ -f "$file" ] || return 0
    size=$(stat -c %s "$file")
    if [ "$size" -lt 46 ]; then
        fault "\"$1\" is too short for a WAV file ($size bytes)"
        return
    fi
    # the reader takes exactly: RIFF, WAVE, a PCM "fmt " chunk, then "data"
    if [ "$(tag "$file" 0)" != RIFF ] || [ "$(tag "$file" 8)" != WAVE ]; then
        fault "\"$1\" is not RIFF/WAVE"
        return
    fi
    [ "$(tag "$file" 12)" = "fmt " ] || fault "\"$1\": the first chunk is \"$(tag "$file" 12)\", not \"fmt \""
    [ "$(u32 "$file" 16)" = 16 ] || fault "\"$1\": the format chunk is $(u32 "$file" 16) bytes, not 16"
    [ "$(tag "$file" 36)" = data ] || fault "\"$1\": the chunk after the format is \"$(tag "$file" 36)\", not \"data\""
    [ "$(u32 "$file" 40)" = $((size - 44)) ] ||
        fault "\"$1\": the data chunk holds $(u32 "$file" 40) bytes, the file $((size - 44)) after the header"
    [ "$(u32 "$file" 4)" = $((size - 8)) ] || fault "\"$1\": the RIFF length $(u32 "$file" 4) is not the file size less 8"
    [ "$(u16 "$file" 20)" = 1 ] || fault "\"$1\": format tag $(u16 "$file" 20), not 1 (PCM)"
    channels=$(u16 "$file" 22)
    rate=$(u32 "$file" 24)
    bits=$(u16 "$file" 34)
    [ "$bits" = 16 ] || fault "\"$1\": $bits bits per sample, not 16"
    [ "$channels" = 1 ] || [ "$channels" = 2 ] || fault "\"$1\": $channels channels"
    [ "$rate" = 44100 ] || [ "$rate" = 22050 ] || fault "\"$1\": $rate samples per second"
    [ "$(u16 "$file" 32)" = $((channels * 2)) ] || fault "\"$1\": block alignment $(u16 "$file" 32)"
    [ "$(u32 "$file" 28)" = $((rate * channels * 2)) ] || fault "\"$1\": byte rate $(u32 "$file" 28)"
    [ "$rate" -gt 0 ] && [ "$channels" -gt 0 ] || return
    seconds=$(awk -v d="$((size - 44))" -v r="$rate" -v c="$channels" 'BEGIN { printf "%.3f", d / (r * c * 2) }')
    awk -v s="$seconds" -v lo="$2" -v hi="$3" 'BEGIN { exit !(s >= lo && s <= hi) }' ||
        fault "\"$1\" lasts $seconds s, outside $2..$3 s"
    # peaks normalised near -3 dBFS
    peak=$(sox "$file" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    awk -v p="$peak" 'BEGIN { exit !(p != "" && p >= -3.6 && p <= -2.4) }' ||
        fault "\"$1\" peaks at ${peak:-?} dBFS, not near -3"
}
wav bang.wav 0.05 0.399
wav splash.wav 0.1 1.0
wav aj.wav 0.1 1.0
wav end.wav 1.2 1.8
wav tick.wav 0.02 0.3
wav time.wav 0.3 2.0

if [ "$faults" -gt 0 ]; then
    echo "$faults fault(s) in $dir"
    exit 1
fi
echo "all ${#pictures[@]} pictures, ${#sounds[@]} sounds and the icons in $dir are fine"
