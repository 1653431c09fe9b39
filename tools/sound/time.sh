# The quarter bell: one clear strike of a hand bell that rings out, about 1.4 s.
# Sourced by tools/make-assets.sh: $SOX is sox in repeatable mode, $RAW the
# 44.1 kHz float format of the work files, $1 the file to write.
# shellcheck disable=SC2086  # $SOX and $RAW hold several words each
$SOX -n $RAW "$1.low.wav" synth 1.4 sine 880 sine 1760 remix 1v0.7,2v0.3 fade l 0.002 1.4 1.38 fade l 0 1.4 1.38
$SOX -n $RAW "$1.high.wav" synth 0.6 sine 2429 sine 4752 sine 7858 remix 1v0.35,2v0.18,3v0.08 fade l 0.002 0.6 0.58 fade l 0 0.6 0.58
$SOX -n $RAW "$1.strike.wav" synth 0.01 whitenoise gain -6 highpass 2000 fade t 0 0.01 0.009 gain -6
$SOX -m "$1.low.wav" "$1.high.wav" "$1.strike.wav" $RAW "$1.mix.wav"
$SOX "$1.mix.wav" $RAW "$1" tremolo 5 8 reverb 25 50 50 70 0 reverse fade t 0.1 reverse
rm -f "$1".*.wav
