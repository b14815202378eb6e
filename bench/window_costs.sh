#!/usr/bin/env bash
# What the real game costs in its window, on one core under a virtual X server: the time from the start
# to the first picture on the screen, the share of the core on a screen left alone and with the window in
# the background (the resume dialog up behind the other window), and the peak of resident memory meanwhile.
#
#   bench/window_costs.sh [BUILD_FOLDER] [WxH] [CORE] [SCREEN]
#
# SCREEN is the one left alone: "title" (the default), after its intro, with its clouds, wheels and
# flowers moving; "resume", the resume dialog that comes up over the title when the window is back in
# front after another window had the focus; or "sponge", the first washing screen waiting for the sponge,
# reached by tapping Play, the first child and the first bicycle.
#
# Needs Xvfb, xdotool, xmessage and ImageMagick's import. The first picture is found by taking
# screenshots, so it is known to within one screenshot's time, which is printed beside it; the game's trace
# also says when its launch picture was shown, to within a hundredth of a second.
set -euo pipefail

build=${1:-build}
size=${2:-1280x768}
core=${3:-0}
screen=${4:-title}
case $screen in
title | resume | sponge) ;;
*) echo "no such screen to leave alone: $screen (title, resume or sponge)" >&2; exit 2 ;;
esac
display=:$((90 + RANDOM % 100))
settle_seconds=${SETTLE_SECONDS:-12}
measure_seconds=${MEASURE_SECONDS:-10}

work=$(mktemp -d)
pids=()
stop() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT

# -noreset: the server would start over whenever a picture-taking client left, dropping a game connecting then.
Xvfb "$display" -screen 0 "${size}x24" -br -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

now() { date +%s.%N; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { print a - b }'; }
# The clock ticks of user and system time that the process has used, and their sum in seconds.
cpu_seconds() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$1/stat"; }
# More than one colour on the whole screen.
shows_a_picture() {
    [ "$(import -window root -format '%k' info:- 2>/dev/null || echo 1)" != 1 ]
}

started=$(now)
taskset -c "$core" "$build/brimlo" --window "$size" --data-dir "$work/data" --seed 1 --trace >"$work/game.log" 2>&1 &
game=$!
pids=("$game" "${pids[@]}")

shot_seconds=0
while true; do
    shot_started=$(now)
    shows_a_picture && break
    shot_seconds=$(minus "$(now)" "$shot_started")
    kill -0 "$game" 2>/dev/null || { echo "the game ended early:"; cat "$work/game.log"; exit 1; }
done
first_picture=$(minus "$(now)" "$started")

# Through the preloader and the title's intro, to a screen that only waits for a tap.
sleep "$settle_seconds"
window=$(xdotool search --pid "$game" | head -1)
xdotool windowfocus --sync "$window"

# Another window, which takes the focus when asked: the game takes that as going to the background.
elsewhere() {
    if [ -z "${other:-}" ]; then
        xmessage -geometry +0+0 "elsewhere" >/dev/null 2>&1 &
        pids=("$!" "${pids[@]}")
        for _ in $(seq 50); do
            other=$(xdotool search --class xmessage | head -1 || true)
            [ -n "$other" ] && break
            sleep 0.1
        done
    fi
    xdotool windowfocus --sync "$other"
    [ "$(xdotool getwindowfocus)" = "$other" ] || { echo "the game kept the focus"; exit 1; }
}

# A tap at a point of the 1280 x 768 stage, which the window stretches over its size, and time for the
# next screen to come in. The mouse then rests in the bottom right corner, where no screen has anything: on
# the bicycle it would be the sponge, scrubbing.
tap() {
    local width=${size%x*} height=${size#*x}
    xdotool mousemove --window "$window" "$(($1 * width / 1280))" "$(($2 * height / 768))" click 1
    xdotool mousemove --window "$window" "$((width - 10))" "$((height - 10))"
    sleep 3
}

case $screen in
resume)
    elsewhere
    sleep 1
    xdotool windowfocus --sync "$window"
    sleep 1
    ;;
sponge)
    # Play, the first child, the first bicycle.
    tap 640 652
    tap 400 526
    tap 665 460
    ;;
esac

share() {
    local before after
    before=$(cpu_seconds "$game")
    sleep "$measure_seconds"
    after=$(cpu_seconds "$game")
    awk -v a="$after" -v b="$before" -v s="$measure_seconds" 'BEGIN { printf "%.2f", 100 * (a - b) / s }'
}
still=$(share)

elsewhere
sleep 1
background=$(share)

peak=$(awk '/VmHWM/ { print $2 / 1024 }' "/proc/$game/status")
printf 'window %s, core %s\n' "$size" "$core"
# The game's own trace says how long after the process began its launch picture was on the screen.
shown=$(sed -n 's/.*launch picture shown \([0-9]*\) ms after the start.*/\1/p' "$work/game.log" | head -1)
printf 'first picture, by the game   %s\n' "${shown:+$(awk -v ms="$shown" 'BEGIN { printf "%.3f s", ms / 1000 }')}"
printf 'first picture on the screen  %.3f s (screenshots take %.3f s)\n' "$first_picture" "$shot_seconds"
printf 'share of the core, %-10s %s %%\n' "$screen" "$still"
printf 'share of the core, background %s %%\n' "$background"
printf 'peak resident memory          %.1f MB\n' "$peak"
