# The bird's squawk when it is hit: "aj-aj!", a spoken "aj" from espeak-ng
# bent up into a bird's rasp, twice, the second higher and quicker, over a
# reedy squeal that rises and falls; about 0.43 s.
# shellcheck disable=SC2086  # $SOX and $RAW hold several words each
# Sourced by tools/make-assets.sh: $SOX is sox in repeatable mode, $RAW the
# 44.1 kHz float format of the work files, $1 the file to write.
espeak-ng -v sv -p 99 -s 260 -w "$1.voice.wav" "aj!"
$SOX "$1.voice.wav" $RAW "$1.aj1.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse \
    rate 44100 pitch 900 overdrive 12 gain -6 highpass 500 tremolo 38 45 \
    fade t 0.003 reverse fade t 0.015 reverse
$SOX "$1.voice.wav" $RAW "$1.aj2.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse \
    rate 44100 pitch 1200 tempo 1.25 overdrive 14 gain -6 highpass 500 tremolo 44 45 \
    fade t 0.003 reverse fade t 0.015 reverse pad 0.22
# the reed: a vibrato sawtooth squeal up, then down
$SOX -n $RAW "$1.up.wav" synth 0.10 sawtooth 900:1500 synth 0.10 sine fmod 40
$SOX -n $RAW "$1.down.wav" synth 0.14 sawtooth 1500:800 synth 0.14 sine fmod 40
$SOX "$1.up.wav" "$1.down.wav" $RAW "$1.reed.wav" gain -6 bandpass 1600 1.5q fade t 0.005 reverse fade t 0.1 reverse gain -12
$SOX -m "$1.aj1.wav" "$1.aj2.wav" "$1.reed.wav" $RAW "$1.mix.wav"
$SOX "$1.mix.wav" $RAW "$1" pad 0 0.06 reverse fade t 0.06 reverse
rm -f "$1".*.wav
