# Prints one frame of the target-hit splash as SVG: awk -v frame=F -f splash.awk
# F runs from 0 to 14 (15 frames at 25 frames a second: 0.6 s). Every frame
# is the same 128 x 128 square with the hit point at its centre: a jagged
# flash that pops and vanishes, a ring of air and a burst of confetti that
# flies out, falls a little, spins and shrinks.

# A fixed pseudo-random value in [0, 1) for a piece number, the same in every awk.
function hash(n) { h = sin(n * 12.9898 + 78.233) * 43758.5453; return h - int(h) }

function star(cx, cy, rOut, rIn, points, turn, fill,    i, a, r, d) {
    d = ""
    for (i = 0; i < 2 * points; i++) {
        a = turn + i * PI / points
        r = (i % 2 == 0) ? rOut : rIn
        d = d sprintf("%s%.2f %.2f ", (i == 0 ? "M" : "L"), cx + r * sin(a), cy - r * cos(a))
    }
    printf "  <path d=\"%sZ\" fill=\"%s\" stroke=\"@outline@\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>\n", d, fill
}

BEGIN {
    PI = atan2(0, -1)
    t = frame / 14
    split("@red@ @yellow@ @blue@ @green@ @pink@ @orange@ @purple@ @sky@", colour, " ")
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 128 128\" width=\"128\" height=\"128\">"

    # the ring of air, frames 1 to 7
    if (frame >= 1 && frame <= 7) {
        ring = (frame - 1) / 6
        printf "  <circle cx=\"64\" cy=\"64\" r=\"%.2f\" fill=\"none\" stroke=\"@white@\" stroke-width=\"%.2f\"/>\n", 16 + 40 * ring, 5 * (1 - ring) + 1
    }

    # confetti: 16 pieces, evenly spread with a little jitter
    if (frame >= 1) {
        for (i = 0; i < 16; i++) {
            a = (i + 0.6 * hash(i)) * 2 * PI / 16
            reach = 26 + 22 * hash(i + 40)
            out = 1 - (1 - t) ^ 2
            x = 64 + (10 + reach * out) * cos(a)
            y = 64 + (10 + reach * out) * sin(a) + 14 * t * t
            size = (7 + 3 * hash(i + 80)) * (1 - 0.7 * t ^ 2)
            spin = (hash(i + 120) - 0.5) * 720 * t
            fill = colour[1 + i % 8]
            if (i % 3 == 0)
                star(x, y, size * 1.4, size * 0.6, 5, spin * PI / 180, fill)
            else if (i % 3 == 1)
                printf "  <rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"%s\" stroke=\"@outline@\" stroke-width=\"1.8\" transform=\"rotate(%.1f %.2f %.2f)\"/>\n", x - size, y - size * 0.6, 2 * size, 1.2 * size, fill, spin, x, y
            else
                printf "  <circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"%s\" stroke=\"@outline@\" stroke-width=\"1.8\"/>\n", x, y, size * 0.8, fill
        }
    }
    # the flash on top: largest in frame 1, gone after frame 4
    flash = (frame == 0) ? 0.75 : (frame == 1) ? 1 : (frame == 2) ? 0.85 : (frame == 3) ? 0.55 : (frame == 4) ? 0.3 : 0
    if (flash > 0) {
        star(64, 64, 40 * flash, 20 * flash, 9, frame * 0.15, "@yellow@")
        star(64, 64, 22 * flash, 11 * flash, 9, 0.35 + frame * 0.15, "@white@")
    }

    print "</svg>"
}
