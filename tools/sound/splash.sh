# A hit: the clack of a knocked-down target, then two bright prize-bell
# notes going up, about 0.62 s.
# Sourced by tools/make-assets.sh: $SOX is sox in repeatable mode, $RAW the
# shellcheck disable=SC2086  # $SOX and $RAW hold several words each
# 44.1 kHz float format of the work files, $1 the file to write.
$SOX -n $RAW "$1.clack.wav" synth 0.04 whitenoise gain -6 bandpass 2200 1.2q fade l 0 0.04 0.038 gain 8
# bell notes: the fundamental and the inharmonic partials of a small bell
$SOX -n $RAW "$1.ding1.wav" synth 0.45 sine 1319 sine 2638 sine 3640 sine 7120 remix 1v0.6,2v0.25,3v0.2,4v0.06 fade l 0.003 0.45 0.44
$SOX -n $RAW "$1.ding2.wav" synth 0.50 sine 1976 sine 3952 sine 5454 remix 1v0.6,2v0.25,3v0.18 fade l 0.003 0.50 0.49 pad 0.11
$SOX -m "$1.clack.wav" "$1.ding1.wav" "$1.ding2.wav" $RAW "$1.mix.wav"
$SOX "$1.mix.wav" $RAW "$1" pad 0 0.01 reverb 20 50 40 60 0 reverse fade t 0.05 reverse
rm -f "$1".*.wav
