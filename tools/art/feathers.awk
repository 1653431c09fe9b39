# Prints one frame of the bird-hit animation as SVG: awk -v frame=F -f feathers.awk
# F runs from 0 to 12 (13 frames at 25 frames a second: 0.52 s). Every frame
# is the same 128 x 128 square centred on the spot where the bird was: a puff
# of down that bursts and thins out while the bird's feathers fly apart,
# then sink and rock as they drift down, shrinking away.

# A fixed pseudo-random value in [0, 1) for a piece number, the same in every awk.
function hash(n) { h = sin(n * 12.9898 + 78.233) * 43758.5453; return h - int(h) }

function feather(x, y, len, angle, fill) {
    printf "  <g transform=\"translate(%.2f %.2f) rotate(%.1f) scale(%.3f)\">\n", x, y, angle, len / 24
    print "    <path d=\"M0 -12 C6 -8 6 1 1.2 7 L-1.2 7 C-2.8 4 -4.6 1 -5 -2 L-2.4 -1 C-4.6 -4 -3.6 -9 0 -12 Z\" fill=\"" fill "\" stroke=\"@outline@\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>"
    print "    <path d=\"M0 -9 Q0.8 2 0 12\" fill=\"none\" stroke=\"@outline@\" stroke-width=\"1.4\" stroke-linecap=\"round\"/>"
    print "  </g>"
}

BEGIN {
    PI = atan2(0, -1)
    t = frame / 12
    split("@sky@ @blue@ @yellow@ @sky@ @white@ @blue@", colour, " ")
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 128 128\" width=\"128\" height=\"128\">"

    # the puff: a ring of round lumps that grows, then shrinks away by frame 7
    if (frame <= 7) {
        grow = (frame <= 2) ? 0.8 + 0.1 * frame : 1 - (frame - 2) / 6
        spread = 20 + 4 * frame
        for (i = 0; i < 8; i++) {
            a = i * 2 * PI / 8 + 0.3
            printf "  <circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"@white@\" stroke=\"@outline@\" stroke-width=\"2\"/>\n", 64 + spread * cos(a), 64 + spread * sin(a), (10 + 3 * hash(i)) * grow
        }
        if (frame <= 3)
            printf "  <circle cx=\"64\" cy=\"64\" r=\"%.2f\" fill=\"@white@\"/>\n", spread * 1.05
    }

    # feathers: fast out, then slower, sinking and rocking as they fall
    for (i = 0; i < 11; i++) {
        a = (i + 0.5 * hash(i + 7)) * 2 * PI / 11
        reach = 26 + 16 * hash(i + 30)
        out = 1 - (1 - t) ^ 3
        x = 64 + (8 + reach * out) * cos(a)
        y = 64 + (8 + reach * out) * sin(a) * 0.8 + 14 * t * t
        len = (24 + 6 * hash(i + 60)) * ((t < 0.6) ? 1 : 1 - (t - 0.6) / 0.5)
        rock = 35 * sin(t * 3 * PI + i)
        feather(x, y, len, a * 180 / PI + 90 + rock, colour[1 + i % 6])
    }

    print "</svg>"
}
