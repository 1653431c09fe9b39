# A shot: the sharp crack of an air rifle over a short low thump, about 0.34 s.
# Sourced by tools/make-assets.sh: $SOX is sox in repeatable mode, $RAW the
# 44.1 kHz float format of the work files, $1 the file to write.
# shellcheck disable=SC2086  # $SOX and $RAW hold several words each
$SOX -n $RAW "$1.crack.wav" synth 0.30 whitenoise gain -6 highpass 700 lowpass 6000 fade l 0.001 0.30 0.295 fade l 0 0.30 0.29
$SOX -n $RAW "$1.thump.wav" synth 0.20 sine 170:45 fade l 0.002 0.20 0.19 gain -2
$SOX -n $RAW "$1.click.wav" synth 0.012 square 2400 fade t 0 0.012 0.011 gain -8
$SOX -m "$1.crack.wav" "$1.thump.wav" "$1.click.wav" $RAW "$1.mix.wav"
$SOX "$1.mix.wav" $RAW "$1" pad 0 0.04 reverb 15 40 20 50 0
rm -f "$1".*.wav
