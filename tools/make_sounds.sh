#!/usr/bin/env bash
# Generates the eight answer-feedback sounds into resources/sounds/.
#
# Each file is mono 16-bit PCM WAV at 16000 Hz, trimmed of leading and trailing
# silence, normalised to -1 dBFS peak and fitted into 0.6-1.0 s: too long clips are sped up (tempo,
# pitch kept), too short ones are padded with silence at the end.
#
# Needs espeak-ng and sox. Usage: tools/make_sounds.sh [output-dir]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../resources/sounds}"
mkdir -p "$out"

for tool in espeak-ng sox soxi; do
    command -v "$tool" >/dev/null || { echo "make_sounds: $tool not found" >&2; exit 1; }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

MIN=0.6
MAX=1.0

# make NAME VOICE PITCH SPEED SEMITONES TEXT
#   PITCH/SPEED: espeak-ng -p/-s; SEMITONES: extra sox pitch shift (0 = none).
make() {
    local name="$1" voice="$2" pitch="$3" speed="$4" semis="$5" text="$6"
    local raw="$tmp/$name.raw.wav" trimmed="$tmp/$name.trim.wav" dst="$out/$name.wav"

    espeak-ng -v "$voice" -p "$pitch" -s "$speed" -w "$raw" "$text"

    local effects=(silence 1 0.02 1% reverse silence 1 0.02 1% reverse)
    if [[ "$semis" != 0 ]]; then
        effects+=(pitch "$((semis * 100))")
    fi
    sox "$raw" -r 16000 -c 1 -b 16 -e signed-integer "$trimmed" "${effects[@]}" rate 16000

    local len
    len="$(soxi -D "$trimmed")"
    if awk -v l="$len" -v m="$MAX" 'BEGIN { exit !(l > m) }'; then
        # Speed up to 95 % of the upper bound, keeping the pitch.
        local factor
        factor="$(awk -v l="$len" -v m="$MAX" 'BEGIN { printf "%.4f", l / (m * 0.95) }')"
        sox "$trimmed" -b 16 "$dst" tempo -s "$factor" rate 16000
    elif awk -v l="$len" -v m="$MIN" 'BEGIN { exit !(l < m) }'; then
        local pad
        pad="$(awk -v l="$len" -v m="$MIN" 'BEGIN { printf "%.4f", m - l + 0.02 }')"
        sox "$trimmed" -b 16 "$dst" pad 0 "$pad"
    else
        sox "$trimmed" -b 16 "$dst" pad 0 0.05
    fi
    # A short fade-out avoids a click if the trim cut mid-waveform; all clips
    # are normalised to the same peak so the voices sound equally loud.
    sox "$dst" "$tmp/$name.fade.wav" fade t 0.005 -0 0.03 gain -n -1
    mv "$tmp/$name.fade.wav" "$dst"

    printf '%-20s %s s\n' "$name.wav" "$(soxi -D "$dst")"
}

# Mandarin: the plain "cmn" voice misreads 确/错, so feed tone-numbered pinyin.
make Chinese_Right cmn-latn-pinyin 50 150 0 "zheng4 que4"
make Chinese_Wrong cmn-latn-pinyin 50 150 0 "cuo4 wu4"

# Child: the same Mandarin text, high espeak pitch plus a shift up by sox.
make Child_Right   cmn-latn-pinyin 80 160 4 "zheng4 que4"
make Child_Wrong   cmn-latn-pinyin 80 160 4 "cuo4 wu4"

# Cantonese reads the traditional characters correctly (zing3 kok3 / co3 ng6).
make Yueyu_Right   yue 50 150 0 "正確"
make Yueyu_Wrong   yue 50 150 0 "錯誤"

make English_Right en-us 50 160 0 "Correct"
make English_Wrong en-us 50 160 0 "Wrong"
