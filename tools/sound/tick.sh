# One countdown step: a dry woodblock tock, about 0.1 s.
# Sourced by tools/make-assets.sh: $SOX is sox in repeatable mode, $RAW the
# 44.1 kHz float format of the work files, $1 the file to write.
# shellcheck disable=SC2086  # $SOX and $RAW hold several words each
$SOX -n $RAW "$1.body.wav" synth 0.10 sine 1050 sine 2870 remix 1v0.8,2v0.25 fade l 0.001 0.10 0.095 fade l 0 0.10 0.09
$SOX -n $RAW "$1.knock.wav" synth 0.015 whitenoise gain -6 bandpass 3000 2q fade t 0 0.015 0.014
$SOX -m "$1.body.wav" "$1.knock.wav" $RAW "$1"
rm -f "$1".*.wav
