# The end of a game: a fairground "ta-da", four plucked notes going up to a
# held major chord with a soft organ under it, about 1.5 s.
# Sourced by tools/make-assets.sh: $SOX is sox in repeatable mode, $RAW the
# shellcheck disable=SC2086  # $SOX and $RAW hold several words each
# 44.1 kHz float format of the work files, $1 the file to write.
note() { # length, file to write, note names: a plucked note or chord with a square-wave organ under it
    local len=$1 out=$2; shift 2
    local pluck=() organ=()
    for n in "$@"; do pluck+=(pluck "$n"); organ+=(square "$n"); done
    $SOX -n $RAW "$out.p.wav" synth "$len" "${pluck[@]}" remix - gain -n -4
    $SOX -n $RAW "$out.o.wav" synth "$len" "${organ[@]}" remix - gain -12 lowpass 2400 tremolo 6 20 fade q 0.01 "$len" 0.2 gain -n -16
    $SOX -m "$out.p.wav" "$out.o.wav" $RAW "$out"
}
note 0.13 "$1.n1.wav" G4
note 0.13 "$1.n2.wav" C5
note 0.13 "$1.n3.wav" E5
note 0.13 "$1.n4.wav" G5
note 0.98 "$1.n5.wav" C5 E5 G5 C6
$SOX "$1.n1.wav" "$1.n2.wav" "$1.n3.wav" "$1.n4.wav" "$1.n5.wav" $RAW "$1.tune.wav"
$SOX "$1.tune.wav" $RAW "$1" reverb 30 50 60 80 0 reverse fade t 0.35 reverse
rm -f "$1".*.wav
