#!/bin/sh
# Makes the game's sound clips with sox: 44.1 kHz, 16-bit, mono WAV files in the given folder.
# Every clip is synthesised here; nothing is downloaded. Levels are set with "gain -n" (peak in dB)
# so that the loudest clip peaks at -3 dB and small interface sounds sit well below it.
set -eu

out=${1:?usage: make-clips.sh OUTPUT_FOLDER}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# clip NAME PEAK_DB SOX_ARGUMENTS...: one synthesised clip, normalised to PEAK_DB.
clip() {
    name=$1
    peak=$2
    shift 2
    sox -V1 -n -r 44100 -b 16 -c 1 "$work/$name.raw.wav" "$@"
    sox -V1 "$work/$name.raw.wav" -b 16 "$out/$name.wav" gain -n "$peak"
}

# note FILE LENGTH PITCH...: one plucked note (a chord when several pitches are given).
note() {
    file=$1
    length=$2
    first=$3
    shift 3
    mix=""
    for pitch in "$@"; do
        mix="$mix pluck mix $pitch"
    done
    # shellcheck disable=SC2086  # the chord's generators are separate words
    sox -V1 -n -r 44100 -b 16 -c 1 "$work/$file.wav" synth "$length" pluck "$first" $mix \
        fade q 0.005 "$length" 0.05
}

# sequence NAME PEAK_DB NOTE_FILE...: notes joined one after another into a clip.
sequence() {
    name=$1
    peak=$2
    shift 2
    files=""
    for file in "$@"; do
        files="$files $work/$file.wav"
    done
    # shellcheck disable=SC2086
    sox -V1 $files -b 16 "$out/$name.wav" reverb 20 gain -n "$peak"
}

clip click -12 synth 0.03 sine 1800 fade q 0.002 0.03 0.025
clip tick -16 synth 0.02 sine 2600 fade q 0.001 0.02 0.018
clip bip -12 synth 0.09 square 1320 lowpass 4000 fade q 0.005 0.09 0.04
clip drop -8 synth 0.14 sine 260:110 fade q 0.003 0.14 0.1
clip chime -6 synth 0.9 pluck C6 pluck mix G6 pluck mix E7 fade q 0.002 0.9 0.6
clip explosion -4 synth 0.9 brownnoise lowpass 900 fade q 0.004 0.9 0.8
clip popup-open -10 synth 0.16 sine 480:1200 fade q 0.01 0.16 0.08
clip popup-close -10 synth 0.16 sine 1200:480 fade q 0.01 0.16 0.08
clip poof -10 synth 0.35 pinknoise highpass 900 lowpass 5000 fade q 0.02 0.35 0.3
clip cancel -10 synth 0.22 square 520:260 lowpass 2500 fade q 0.005 0.22 0.1
clip power-up -8 synth 0.5 square 300:1500 lowpass 3000 tremolo 18 60 fade q 0.01 0.5 0.15
clip attack-rock -6 synth 0.35 brownnoise sine mix 80:40 lowpass 300 fade q 0.002 0.35 0.3
clip awesome-power -8 synth 0.8 sine 220:440 sine mix 277:554 sine mix 330:660 fade q 0.02 0.8 0.3

note c4 0.12 C4
note e4 0.12 E4
note g4 0.12 G4
note c5 0.12 C5
note e5 0.12 E5
note g5 0.12 G5
note c6 0.12 C6
note cl 0.5 C4 E4 G4
note cm 0.5 C5 E5 G5
note ch 0.6 C6 E6 G6
note win 0.9 C5 E5 G5 C6
note b3 0.2 B3
note gs3 0.2 G#3
note lose 0.9 E3 G3 B3
sequence fanfare-low -6 c4 e4 g4 cl
sequence fanfare-mid -5 c5 e5 g5 cm
sequence fanfare-high -4 c6 g5 c6 ch
sequence win -3 c5 e5 g5 c6 win
sequence lose -5 b3 gs3 lose

# The game music: a soft arpeggio of four chords that loops without a seam (no reverb tail).
for chord in "C4 E4 G4 B4" "A3 C4 E4 G4" "F3 A3 C4 E4" "G3 B3 D4 F4"; do
    for pitch in $chord $chord; do
        note "m$(printf '%s' "$pitch" | tr '#' s)" 0.25 "$pitch"
        printf '%s\n' "$work/m$(printf '%s' "$pitch" | tr '#' s).wav"
    done
done >"$work/music.list"
# shellcheck disable=SC2046
sox -V1 $(cat "$work/music.list") -b 16 "$out/music-loop.wav" gain -n -18
