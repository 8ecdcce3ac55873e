#!/usr/bin/env bash
# The kill -9 soak: starts the game again and again while it earns coins, kills it with SIGKILL at
# a random moment each time, and checks that no kill loses a change the game had confirmed.
#   tools/soak/kill9.sh [KILLS] [BINARY]        defaults: 100 kills of build/pinnet
# A change is confirmed once the game has read it back from its store: the soak script earns one
# coin, lets the end-of-frame save run, then prints the stored text (dump-key). After each kill
# the stored balance must be at least the highest one printed so far, the saved game must read
# back, and no store file may have been moved aside or a text set aside as unreadable.
set -euo pipefail
kills=${1:-100}
bin=${2:-build/pinnet}
[ -x "$bin" ] || { echo "kill9: no game binary at $bin (build it first: ./run test, or cmake --build build)" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pinnet-kill9.XXXXXX")
trap 'rm -rf "$work"' EXIT
data=$work/data
{
  echo "frames 3"
  for _ in $(seq 1 20000); do
    echo "currency Coin 1 soak"
    echo "frames 61"
    echo "dump-key GameData"
  done
} >"$work/earn.scn"

coins() { grep -o '"currencies":\[[0-9]*' | grep -o '[0-9]*$'; }

confirmed=0
for kill in $(seq 1 "$kills"); do
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$bin" --headless --no-draw --data-dir "$data" --script "$work/earn.scn" \
    >"$work/out.txt" 2>"$work/err.txt" &
  pid=$!
  sleep "$(awk -v seed="$RANDOM$kill" 'BEGIN { srand(seed); printf "%.3f", 0.02 + rand() * 0.9 }')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Only whole lines: the kill may cut the last one.
  printed=$(grep '}$' "$work/out.txt" | coins | tail -1 || true)
  if [ -n "$printed" ] && [ "$printed" -gt "$confirmed" ]; then confirmed=$printed; fi
  status=0
  stored_text=$("$bin" --data-dir "$data" --get-key GameData 2>"$work/get.txt") || status=$?
  if [ "$status" -eq 1 ] && [ "$confirmed" -eq 0 ]; then continue; fi  # killed before the first save
  if [ "$status" -ne 0 ]; then
    echo "kill9: after kill $kill the saved game cannot be read: $(cat "$work/get.txt")" >&2
    exit 1
  fi
  stored=$(echo "$stored_text" | coins)
  if [ "$stored" -lt "$confirmed" ]; then
    echo "kill9: kill $kill lost a confirmed change: $confirmed coins were confirmed, $stored are stored" >&2
    exit 1
  fi
  if compgen -G "$data/*damaged*" >/dev/null; then
    echo "kill9: after kill $kill a store file was moved aside as damaged: $(ls "$data")" >&2
    exit 1
  fi
  if "$bin" --data-dir "$data" --get-key GameData.unreadable >/dev/null 2>&1; then
    echo "kill9: after kill $kill the saved text was found unreadable" >&2
    exit 1
  fi
done
backup=$("$bin" --data-dir "$data" --get-key GameData.backup | coins)
echo "kill9: $kills kills at random moments, $confirmed confirmed changes, stored balance $stored (backup $backup): none lost"
