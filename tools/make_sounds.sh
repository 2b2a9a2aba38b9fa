#!/usr/bin/env bash
# Writes every sound of the game under assets/Music/, synthesised with sox: tones, chords,
# noise, envelopes and filters. Re-run it to rebuild them; the results are committed, so neither
# the build nor the tests run it. Needs Debian's sox and libsox-fmt-all (for mp3).
#
# Every file ends normalised to a -3 dBFS peak, mono. Loops (music and ambience) are made
# seamless by folding their tail (or reverb ring) back over their head.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/assets/Music"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p "$out/Music" "$out/SoundFX/Animal"

# Fixed seeds: the same script writes the same sounds.
RANDOM=7
SOX=(sox -R -V1)
UI_RATE=44100
AMB_RATE=22050

# new FILE RATE SYNTH-ARGS...: a mono sound from nothing.
new() {
  local file=$1 rate=$2
  shift 2
  "${SOX[@]}" -n -r "$rate" -c 1 -b 16 "$file" "$@"
}

# mix OUT IN...: sums the inputs at full level (normalising comes at the end).
mix() {
  local o=$1
  shift
  local args=()
  for f in "$@"; do args+=(-v 1 "$f"); done
  "${SOX[@]}" -m "${args[@]}" -b 32 -e floating-point "$o"
}

peak_db() {  # FILE: its peak in dBFS
  "${SOX[@]}" "$1" -n stat 2>&1 | awk '/Maximum amplitude/ { print 20 * log($3) / log(10) }'
}

# Final encodings: peak at -3 dBFS, no tags beyond a blank comment. The encoder moves the peak
# (its low-pass and phase shifts), so an mp3 is encoded twice, the second time corrected by what
# the first one decoded to.
mp3() {  # IN ASSET-PATH RATE KBPS
  "${SOX[@]}" "$1" -c 1 -C "$4" --comment "" "$out/$2" rate "$3" gain -n -3
  local fix
  fix=$(echo "-3 - $(peak_db "$out/$2")" | bc -l)
  "${SOX[@]}" "$1" -c 1 -C "$4" --comment "" "$out/$2" rate "$3" gain -n -3 gain "$fix"
}
# An mp3 loop: the decoder adds a few milliseconds of silence at the start and a little more at
# the end, so the loop is made to pass its seam at the low point of its swells (the envelopes
# below start at their trough) and its very ends are faded to keep the seam from clicking.
mp3_loop() {  # IN ASSET-PATH RATE KBPS
  "${SOX[@]}" "$1" -b 32 -e floating-point ends.wav fade q 0.015 "$(soxi -D "$1")" 0.015
  mp3 ends.wav "$2" "$3" "$4"
}
wav() {  # IN ASSET-PATH RATE
  "${SOX[@]}" "$1" -c 1 -b 16 --comment "" "$out/$2" rate "$3" gain -n -3
}

# loop IN OUT LENGTH FOLD: IN holds LENGTH + FOLD seconds; the last FOLD seconds are blended
# into the first with equal-power fades, so OUT (LENGTH seconds) repeats without a seam.
loop() {
  local in=$1 o=$2 len=$3 fold=$4
  "${SOX[@]}" "$in" -b 32 -e floating-point head.wav trim 0 "$fold" fade q "$fold"
  "${SOX[@]}" "$in" -b 32 -e floating-point tail.wav trim "$len" "$fold" fade q 0 "$fold" "$fold"
  "${SOX[@]}" "$in" -b 32 -e floating-point body.wav trim "$fold" "$(echo "$len - $fold" | bc -l)"
  mix seam.wav head.wav tail.wav
  "${SOX[@]}" seam.wav body.wav "$o"
}

# fold_tail IN OUT LENGTH: IN is LENGTH seconds plus a ring-out (reverb); the ring-out is added
# to the head, as it would sound when the loop starts again.
fold_tail() {
  local in=$1 o=$2 len=$3
  local total ring
  total=$(soxi -D "$in")
  ring=$(echo "$total - $len" | bc -l)
  "${SOX[@]}" "$in" -b 32 -e floating-point ring.wav trim "$len" "$ring"
  "${SOX[@]}" "$in" -b 32 -e floating-point main.wav trim 0 "$len"
  mix "$o" main.wav ring.wav
}

rnd() {  # rnd MIN MAX (integers)
  echo $((RANDOM % ($2 - $1 + 1) + $1))
}

# ---------------------------------------------------------------- interface sounds (< 0.5 s)

# A soft bell-like blip: a sine with its octave, quick decay.
new t1.wav $UI_RATE synth 0.14 sine 1046.5 fade l 0.003 0.14 0.13
new t2.wav $UI_RATE synth 0.14 sine 2093 fade l 0.002 0.14 0.13 vol 0.25
mix tap.wav t1.wav t2.wav
mp3 tap.wav Music/tapNotify.mp3 $UI_RATE 64

# Two quick rising tones.
new b.wav $UI_RATE synth 0.07 triangle 659.3 fade q 0.003 0.07 0.03 : \
  synth 0.11 triangle 987.8 fade l 0.003 0.11 0.1
"${SOX[@]}" b.wav b2.wav lowpass 5000
mp3 b2.wav Music/ButtonPressed.mp3 $UI_RATE 64

# A gentle up-step, E5 to A5.
new s.wav $UI_RATE synth 0.08 sine 659.3 fade q 0.004 0.08 0.02 : \
  synth 0.16 sine 880 fade l 0.004 0.16 0.15
new s2.wav $UI_RATE synth 0.08 sine 1318.5 vol 0.2 fade q 0.004 0.08 0.02 : \
  synth 0.16 sine 1760 vol 0.2 fade l 0.004 0.16 0.15
mix sel.wav s.wav s2.wav
mp3 sel.wav Music/menuSelectioN.mp3 $UI_RATE 64

# A bright major arpeggio, C6 E6 G6 with a held C7.
new p.wav $UI_RATE synth 0.07 pluck 1046.5 : synth 0.07 pluck 1318.5 : synth 0.07 pluck 1568 : \
  synth 0.24 pluck 2093 fade l 0 0.24 0.2
new pb.wav $UI_RATE synth 0.45 sine 523.25 fade l 0.01 0.45 0.4 vol 0.3
mix purchase.wav p.wav pb.wav
mp3 purchase.wav Music/purchaseSuccesful.mp3 $UI_RATE 64

# "Cha-ching": a noise scrape, then a metallic bell chord.
new c1.wav $UI_RATE synth 0.06 whitenoise highpass 3000 fade l 0.001 0.06 0.05 pad 0 0.36
new c2.wav $UI_RATE synth 0.36 sine 1318.5 fade l 0.002 0.36 0.34 pad 0.06
new c3.wav $UI_RATE synth 0.36 sine 1975.5 fade l 0.002 0.36 0.3 vol 0.7 pad 0.06
new c4.wav $UI_RATE synth 0.36 sine 3951 fade l 0.002 0.36 0.2 vol 0.35 pad 0.06
mix cash.wav c1.wav c2.wav c3.wav c4.wav
mp3 cash.wav Music/CashPurchase.mp3 $UI_RATE 64

# A wooden thud: a falling low sine over a short burst of dark noise.
new k1.wav $UI_RATE synth 0.2 sine 180-70 fade l 0.002 0.2 0.18
new k2.wav $UI_RATE synth 0.05 brownnoise lowpass 1200 fade l 0.001 0.05 0.045 pad 0 0.15
mix block.wav k1.wav k2.wav
mp3 block.wav Music/BlockPlacing.mp3 $UI_RATE 64

# Rustling grass: band-passed noise chopped by two fast tremolos.
new g.wav $UI_RATE synth 0.42 pinknoise highpass 1500 lowpass 6500 tremolo 23 85 tremolo 37 70 \
  fade q 0.03 0.42 0.18
mp3 g.wav Music/rustlingGrass.mp3 $UI_RATE 64

# A round "bloop": a sine gliding up, with a soft fifth.
new a1.wav $UI_RATE synth 0.28 sine 330-740 fade l 0.005 0.28 0.2
new a2.wav $UI_RATE synth 0.28 sine 495-1110 fade l 0.005 0.28 0.2 vol 0.3
mix animal.wav a1.wav a2.wav
mp3 animal.wav Music/AnimalPlacing.mp3 $UI_RATE 64

# A marimba-like note with a small pitch bloop: fundamental plus a fast-dying 4th harmonic.
new m1.wav $UI_RATE synth 0.35 sine 587-523 fade l 0.002 0.35 0.33
new m2.wav $UI_RATE synth 0.08 sine 2092 fade l 0.001 0.08 0.075 vol 0.4 pad 0 0.27
new m3.wav $UI_RATE synth 0.35 sine 1569 fade l 0.002 0.35 0.2 vol 0.15
mix marimba.wav m1.wav m2.wav m3.wav
mp3 marimba.wav Music/MarimbaBloop.mp3 $UI_RATE 64

# A cheerful pop: a fast upward sweep, then a tiny sparkle.
new h1.wav $UI_RATE synth 0.09 sine 400-1300 fade l 0.001 0.09 0.06
new h2.wav $UI_RATE synth 0.1 sine 2637 fade l 0.001 0.1 0.09 vol 0.35 pad 0.06
mix pop.wav h1.wav h2.wav
mp3 pop.wav Music/happyPop.mp3 $UI_RATE 64

# Water poured on a plant: a short hiss of band-passed noise dying away, and three droplets.
new w1.wav $UI_RATE synth 0.32 pinknoise sinc 700-5000 fade q 0.004 0.32 0.28 vol 0.6
new w2.wav $UI_RATE synth 0.05 sine 1100-2300 fade l 0.001 0.05 0.04 vol 0.35 pad 0.07
new w3.wav $UI_RATE synth 0.05 sine 1400-2800 fade l 0.001 0.05 0.04 vol 0.3 pad 0.15
new w4.wav $UI_RATE synth 0.05 sine 950-1900 fade l 0.001 0.05 0.04 vol 0.25 pad 0.23
mix splash.wav w1.wav w2.wav w3.wav w4.wav
mp3 splash.wav Music/WaterSplash.mp3 $UI_RATE 64

# ------------------------------------------------------------------------- animal calls

# Moo: a low sawtooth rising a little then falling, through "oo" formants, with a slow wobble.
new moo.wav $UI_RATE synth 0.35 sawtooth 105-135 : synth 0.9 sawtooth 135-92
"${SOX[@]}" moo.wav moo2.wav lowpass 1100 equalizer 320 1.2q 8 equalizer 800 2q 4 \
  tremolo 5 25 fade q 0.18 1.25 0.45
mp3 moo2.wav SoundFX/Animal/Mooing.mp3 $UI_RATE 64

# Baa: a bleating sawtooth (fast wobble) through "aa" formants.
new baa.wav $UI_RATE synth 0.75 sawtooth 310-285
"${SOX[@]}" baa.wav baa2.wav equalizer 750 1.5q 10 equalizer 1250 2q 6 lowpass 3500 \
  tremolo 7.5 70 fade q 0.05 0.75 0.3
mp3 baa2.wav SoundFX/Animal/Sheep.mp3 $UI_RATE 64

# Goat: higher and harsher than the sheep, a stuttering "meh-eh-eh".
new goat.wav $UI_RATE synth 0.6 square 420-380
"${SOX[@]}" goat.wav goat2.wav lowpass 2800 equalizer 650 1.5q 9 equalizer 1700 2q 6 \
  tremolo 11 85 fade q 0.03 0.6 0.25
mp3 goat2.wav SoundFX/Animal/GoatNoise.mp3 $UI_RATE 64

# Pig: three short nasal grunts of low sawtooth and dark noise.
grunt() {  # OUT LEN F1 F2 GAP
  new gs.wav $UI_RATE synth "$2" sawtooth "$3-$4"
  new gn.wav $UI_RATE synth "$2" brownnoise vol 0.6
  mix gm.wav gs.wav gn.wav
  "${SOX[@]}" gm.wav -b 16 "$1" lowpass 900 equalizer 380 1q 8 tremolo 28 60 \
    fade q 0.02 "$2" 0.06 pad 0 "$5"
}
grunt g1.wav 0.16 95 80 0.08
grunt g2.wav 0.13 105 85 0.07
grunt g3.wav 0.22 90 70 0
"${SOX[@]}" g1.wav g2.wav g3.wav pig.wav
mp3 pig.wav SoundFX/Animal/PigGrunt.mp3 $UI_RATE 64

# Chicken: quick clucks, then a longer "ba-gawk".
cluck() {  # OUT LEN F1 F2 GAP
  new "$1" $UI_RATE synth "$2" square "$3-$4" lowpass 2600 equalizer 1100 2q 6 \
    fade l 0.004 "$2" "$(echo "$2 * 0.7" | bc -l)" pad 0 "$5"
}
cluck k1.wav 0.07 650 820 0.07
cluck k2.wav 0.06 700 880 0.09
cluck k3.wav 0.07 640 800 0.12
cluck k4.wav 0.1 720 980 0.03
cluck k5.wav 0.28 1000 640 0
"${SOX[@]}" k1.wav k2.wav k3.wav k4.wav k5.wav chicken.wav
mp3 chicken.wav SoundFX/Animal/Chicken.mp3 $UI_RATE 64

# Duck: two nasal quacks, a buzzy sawtooth falling in pitch through a narrow high formant.
quack() {  # OUT LEN F1 F2 GAP
  new qs.wav $UI_RATE synth "$2" sawtooth "$3-$4"
  "${SOX[@]}" qs.wav "$1" highpass 400 equalizer 1400 4q 14 equalizer 2600 4q 8 lowpass 4000 \
    fade q 0.01 "$2" 0.08 pad 0 "$5"
}
quack q1.wav 0.17 290 230 0.12
quack q2.wav 0.22 280 210 0
"${SOX[@]}" q1.wav q2.wav duck.wav
mp3 duck.wav SoundFX/Animal/DuckQuaking.mp3 $UI_RATE 64

# ------------------------------------------------------------------------------- ambience

# chirps OUT SECONDS MIN-GAP MAX-GAP LOW-HZ HIGH-HZ: a line of little bird phrases over silence.
# The phrases keep clear of the loop's seam: none starts in the first half second or ends in the
# last second; the result is padded with silence to SECONDS + PAD.
chirps() {
  local o=$1 total=$2 gmin=$3 gmax=$4 lo=$5 hi=$6 after=$7
  local args=() t=0 n f1 f2 len gap
  # Times count in tenths of a second; a chirp with its pause takes about one.
  while :; do
    gap=$(rnd "$gmin" "$gmax")
    t=$((t + gap))
    [ "$t" -ge $((total * 10 - 10)) ] && break
    args+=(synth "$((gap / 10)).$((gap % 10))" sine 1 vol 0 :)
    n=$(rnd 2 5)
    for ((i = 0; i < n; i++)); do
      f1=$(rnd "$lo" "$hi")
      f2=$((f1 + $(rnd -900 1400)))
      len=0.0$(rnd 4 9)
      args+=(synth "$len" sine "$f1-$f2" fade q 0.005 "$len" 0.02 : synth 0.04 sine 1 vol 0 :)
    done
    t=$((t + n))
  done
  unset 'args[${#args[@]}-1]'
  new "$o" $AMB_RATE "${args[@]}"
  "${SOX[@]}" "$o" -b 32 -e floating-point "ch-$o" pad 0 "$total" trim 0 "$((total + after))"
  mv "ch-$o" "$o"
}

# swell FREQ FLOOR: an amplitude envelope for "synth" (a sine from its trough at time 0, never
# below FLOOR percent); its period must divide the loop's length.
swell() {
  echo synth "$T" sine amod "$1" "$2" 75
}

# Waves: dark noise swelling every 8 seconds; fizz: bright hiss following each wave.
L=24
F=2
T=$((L + F))
new w1.wav $AMB_RATE synth $T brownnoise $(swell 0.125 15) lowpass 700
new w2.wav $AMB_RATE synth $T pinknoise $(swell 0.125 10) highpass 200 lowpass 1600 vol 0.6
mix waves.wav w1.wav w2.wav

chirps birds1.wav $L 15 40 2600 4200 $F
"${SOX[@]}" birds1.wav birdsq.wav vol 0.35
mix ocean_birds.wav waves.wav birdsq.wav
loop ocean_birds.wav ocean_birds_loop.wav $L $F
mp3_loop ocean_birds_loop.wav Music/ocean-waves-birdsong.mp3 $AMB_RATE 48

new fz.wav $AMB_RATE synth $T whitenoise synth $T sine amod 0.125 5 65 highpass 3500 lowpass 9000 \
  tremolo 31 90 vol 0.35
mix ocean_fizz.wav waves.wav fz.wav
loop ocean_fizz.wav ocean_fizz_loop.wav $L $F
mp3_loop ocean_fizz_loop.wav Music/ocean-waves-fizzing.mp3 $AMB_RATE 48

# Meadow: a faint leafy hush under two kinds of bird.
new leaves.wav $AMB_RATE synth $T pinknoise $(swell 0.25 40) highpass 600 lowpass 3000 vol 1.5
chirps birds2.wav $L 6 22 2400 4400 $F
chirps birds3.wav $L 12 35 1500 2600 $F
"${SOX[@]}" birds3.wav birds3q.wav vol 0.6
"${SOX[@]}" birds2.wav birds2q.wav vol 0.5
mix nature.wav leaves.wav birds2q.wav birds3q.wav
loop nature.wav nature_loop.wav $L $F
mp3_loop nature_loop.wav Music/nature-birds-enviroment.mp3 $AMB_RATE 48

# Mountain wind: two bands of noise, each slowly swelling at its own pace.
new wd1.wav $AMB_RATE synth $T pinknoise $(swell 0.083333 20) sinc 250-900
new wd2.wav $AMB_RATE synth $T pinknoise $(swell 0.166667 10) bandpass 1300 3q vol 0.5
mix wind.wav wd1.wav wd2.wav
loop wind.wav wind_loop.wav $L $F
mp3_loop wind_loop.wav Music/wind-blowing-enviroment.mp3 $AMB_RATE 48

# -------------------------------------------------------------------------------- weather

# Rain: steady hiss with a low patter, short and seamless.
RL=8
new r1.wav $AMB_RATE synth $((RL + 1)) pinknoise highpass 900 lowpass 7000 vol 0.7
new r2.wav $AMB_RATE synth $((RL + 1)) whitenoise highpass 2000 tremolo 17 60 tremolo 43 50 vol 0.3
new r3.wav $AMB_RATE synth $((RL + 1)) brownnoise lowpass 400 vol 0.4
mix rain.wav r1.wav r2.wav r3.wav
loop rain.wav rain_loop.wav $RL 1
wav rain_loop.wav Music/RainLoop.wav $AMB_RATE

# Thunder: a sharp crack, then a long uneven rumble.
new th1.wav $AMB_RATE synth 0.25 whitenoise lowpass 4000 fade l 0.001 0.25 0.23
new th2.wav $AMB_RATE synth 4 brownnoise lowpass 350 tremolo 2.3 60 tremolo 0.7 50 \
  fade q 0.05 4 3.2 pad 0.08
new th3.wav $AMB_RATE synth 2.6 brownnoise lowpass 200 fade q 0.4 2.6 1.8 vol 0.8 pad 1.2
mix thunder.wav th1.wav th2.wav th3.wav
mp3 thunder.wav Music/LoudThunder.mp3 $AMB_RATE 48

# Cold wind: a whistling narrow band over a breathy one, looping.
WL=12
T=$((WL + 2))
new cw1.wav $AMB_RATE synth $T pinknoise $(swell 0.25 30) bandpass 850 8q
new cw2.wav $AMB_RATE synth $T pinknoise $(swell 0.166667 30) sinc 300-2500 vol 0.5
mix cold.wav cw1.wav cw2.wav
loop cold.wav cold_loop.wav $WL 2
mp3_loop cold_loop.wav Music/windyCold.mp3 $AMB_RATE 48

# ------------------------------------------------------------------------- main menu music

# 120 beats a minute, a bar of 2 seconds; 16 bars in C major, ending on G to lead back to C.
BARS=(C G Am F C G F G Am F C G F C G G)
declare -A CHORD=([C]="-9 -5 -2" [G]="-10 -7 -2" [Am]="-12 -9 -5" [F]="-12 -9 -4")
declare -A ROOT=([C]=-21 [G]=-26 [Am]=-24 [F]=-28)
# Eighth notes in semitones from A4; r is a rest.
MELODY=(
  "7 10 15 10 7 r 5 7" "5 r 2 5 10 r 5 r" "3 7 12 7 3 r 2 3" "0 3 8 3 12 r 10 r"
  "10 7 3 7 10 r 12 10" "5 10 14 10 5 r r r" "8 12 15 12 8 r 7 8" "10 r 5 r 2 5 10 r"
  "12 r 7 3 7 r 12 14" "15 r 12 8 12 r 10 8" "7 r 10 7 3 5 7 r" "5 r 10 r 14 r 12 10"
  "12 10 8 12 15 r 12 r" "10 7 3 7 10 r 7 r" "5 10 14 17 14 r 10 r" "8 r 5 r 2 r 5 r"
)
R=$AMB_RATE
bars=()
for i in "${!BARS[@]}"; do
  c=${BARS[$i]}
  read -r n1 n2 n3 <<<"${CHORD[$c]}"
  "${SOX[@]}" -n -r $R -c 3 pad3.wav synth 2 triangle "%$n1" triangle "%$n2" triangle "%$n3"
  "${SOX[@]}" pad3.wav -b 32 -e floating-point pad.wav remix 1-3 lowpass 1600 \
    fade q 0.12 2 0.45 vol 0.3
  r=${ROOT[$c]}
  new bass.wav $R synth 0.5 pluck "%$r" fade 0 0.5 0.1 : synth 0.5 pluck "%$((r + 12))" \
    fade 0 0.5 0.1 : synth 0.5 pluck "%$r" fade 0 0.5 0.1 : synth 0.5 pluck "%$((r + 7))" \
    fade 0 0.5 0.1
  "${SOX[@]}" bass.wav -b 32 -e floating-point bassv.wav vol 0.9
  mel=()
  for n in ${MELODY[$i]}; do
    if [ "$n" = r ]; then
      mel+=(synth 0.25 sine 1 vol 0 :)
    else
      mel+=(synth 0.25 pluck "%$n" fade 0.003 0.25 0.08 :)
    fi
  done
  unset 'mel[${#mel[@]}-1]'
  new mel.wav $R "${mel[@]}"
  hat=()
  for _ in 1 2 3 4; do
    hat+=(synth 0.25 sine 1 vol 0 : synth 0.03 whitenoise highpass 7000 fade l 0 0.03 0.028 vol 0.25
      pad 0 0.22 :)
  done
  unset 'hat[${#hat[@]}-1]'
  new hat.wav $R "${hat[@]}"
  mix "bar$(printf %02d "$i").wav" pad.wav bassv.wav mel.wav hat.wav
  bars+=("bar$(printf %02d "$i").wav")
done
"${SOX[@]}" "${bars[@]}" song.wav
"${SOX[@]}" song.wav -b 32 -e floating-point wet.wav pad 0 3 lowpass 6000 reverb 35 50 70 40 0 -6
fold_tail wet.wav song_loop.wav 32
wav song_loop.wav Music/BossandJoy.wav $R

echo "sounds written to $out"
