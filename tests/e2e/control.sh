#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tallyard developers
# SPDX-License-Identifier: MIT

# Remote control as a meet uses it, on two screens (the board, and the audience window on the
# second): nothing is let in before a device pairs; F3 opens the pairing window on the
# operator's screen and none of it shows on the audience's; a script pairs with the code and
# runs commands (refused from another origin); a phone in Chromium opens /control with the
# code, and its first button, reached with Tab and pressed with Enter, starts the Routine clock
# on the board; every command taken is in commands.csv beside the results. E2E_KEEP=<folder>
# keeps the pictures: the pairing window, the control page at a phone's and a tablet's size.
set -euo pipefail
for tool in chromium curl python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
E2E_SCREENS="1280x1024 1024x768"
source "$(dirname "$0")/lib.sh"
ensure_window_manager
on1() { DISPLAY="$own_display.1" "$@"; }
keep() { [ -z "${E2E_KEEP:-}" ] || { mkdir -p "$E2E_KEEP"; cp "$1" "$E2E_KEEP/"; }; }
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
base="http://127.0.0.1:$port"
results="$work/meet/results.csv"
mkdir -p "$work/meet"

start_program --serve "127.0.0.1:$port" --control --gamepads --audience-screen 1 --results "$results"
wait_for 20 grep -q "^$base/  " "$work/log" || fail "--serve did not serve on $port"
grep -q "^$base/control  " "$work/log" || fail "the control page's address is not told"
open_board
on1 wait_window --screen 1 --name '^Tallyard$' >/dev/null || fail "no audience window on screen 1"

state() { curl -s "$base/state"; }
version() { state | python3 -c 'import json, sys; print(json.load(sys.stdin)["version"])'; }
running() { state | python3 -c 'import json, sys; sys.exit(0 if json.load(sys.stdin)["clocks"]["routine"]["running"] else 1)'; }
# post <path> [curl arguments...]: prints the status.
post() { local path=$1; shift; curl -s -o "$work/answer" -w '%{http_code}' -X POST "$@" "$base$path"; }

# Before any pairing: refused, and the board as it was.
before=$(version)
[ "$(post /api/command/routine)" = 401 ] || fail "a command without a token was not refused"
[ "$(post /api/command/routine -H 'Authorization: Bearer AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA')" = 401 ] \
  || fail "a command with a made-up token was not refused"
[ "$(version)" = "$before" ] || fail "a refused command changed the board"

# F3: the pairing window on the operator's screen; the audience window as it was.
on1 import -window root "$work/audience-before.png"
xdotool key F3
remote=$(wait_window --screen 0 --name 'Remote control') || fail "F3 opened no pairing window"
wait_for 5 grep -q "pairing code [0-9]\{8\}" "$work/log" || fail "no pairing code was told"
code=$(grep -o "pairing code [0-9]\{8\}" "$work/log" | tail -1 | grep -o '[0-9]\{8\}')
sleep 1
import -window root "$work/pairing-window.png"
keep "$work/pairing-window.png"
on1 import -window root "$work/audience-after.png"
! differ "$work/audience-before.png" "$work/audience-after.png" || fail "the pairing window showed on the audience's screen"
! state | grep -q "$code" || fail "the pairing code is in /state"
! curl -s "$base/" | grep -q "$code" || fail "the pairing code is on a web view"

# A script pairs and runs commands, answered with the state after each.
[ "$(post /api/pair --data "code=$code&device=script")" = 200 ] || fail "the code did not pair: $(cat "$work/answer")"
token=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["token"])' "$work/answer")
auth=(-H "Authorization: Bearer $token")
[ "$(post '/api/command/score?value=9.85' "${auth[@]}")" = 200 ] || fail "score was refused: $(cat "$work/answer")"
grep -q '"9.850"' "$work/answer" || fail "the answer is not the state after the score: $(cat "$work/answer")"
[ "$(post /api/command/number "${auth[@]}" --data-binary 12)" = 200 ] || fail "number was refused"
[ "$(post /api/command/score "${auth[@]}" --data-binary 25)" = 400 ] || fail "a score above 19.999 was taken"
[ "$(post /api/command/fly "${auth[@]}")" = 404 ] || fail "a command that is none was not refused"
before=$(version)
[ "$(post /api/command/routine "${auth[@]}" -H 'Origin: http://evil.example')" = 403 ] \
  || fail "a command from another origin was not refused"
[ "$(version)" = "$before" ] || fail "a command from another origin changed the board"
# Gone from the window: the pairing window closes with Esc.
activate "$remote"
xdotool key Escape
window_gone 'Remote control' || fail "Esc did not close the pairing window"

# A phone: the control page with the code pairs by itself; Tab reaches the Routine button.
open_control() {
  local width=$1 height=$2 url=$3 profile="$work/profile-$RANDOM"
  chromium --no-sandbox --no-first-run --disable-background-networking --disable-component-update \
    --disable-sync --disable-gpu --user-data-dir="$profile" --window-position=0,0 \
    --window-size="$width,$height" --app="$url" >"$work/browser.log" 2>&1 &
  browser_pid=$!
  win=$(wait_window --all --pid "$browser_pid" --name 'Tallyard') || fail "Chromium opened no window for $url"
  xdotool windowsize "$win" "$width" "$height" 2>/dev/null || true
}
close_control() { kill "$browser_pid" 2>/dev/null || true; wait "$browser_pid" 2>/dev/null || true; }
title_has() { xdotool getwindowname "$win" 2>/dev/null | grep -q -- "$1"; }
running && fail "the Routine clock runs before the phone pressed anything"
open_control 390 844 "$base/control#pair=$code"
wait_for 20 title_has 'Control' || fail "the control page did not load: $(xdotool getwindowname "$win")"
sleep 2 # the pairing's answer
activate "$win"
xdotool key Tab Return
wait_for 5 running || fail "the phone's first button did not start the Routine clock"
import -window "$win" "$work/control-phone.png"
keep "$work/control-phone.png"
close_control
open_control 1024 768 "$base/control#pair=$code"
wait_for 20 title_has 'Control' || fail "the control page did not load at a tablet's size"
sleep 2
import -window "$win" "$work/control-tablet.png"
keep "$work/control-tablet.png"
close_control

# The log: each command taken from outside the keyboard, by device.
grep -q ',score,9.85,network: script' "$work/meet/commands.csv" \
  || fail "commands.csv lacks the script's score: $(cat "$work/meet/commands.csv")"
grep -q ',routine,,network: ' "$work/meet/commands.csv" || fail "commands.csv lacks the phone's routine"
no_crash_report || fail "the program reported a crash"
echo "paired by code only, refused otherwise; the pairing window stays off the audience's screen; a phone starts the clock"
