#!/usr/bin/env bash
# The crash run of the recovery copies. Each run copies the demo into a fresh folder,
# starts the window editing it (a step every 50 to 150 ms, a recovery copy every
# interval), kills it with SIGKILL at a random moment, starts it again and restores what
# it is offered. Every run must restore exactly the last copy that was written (or none
# when the kill came before the first), with the project's folder unchanged and nothing
# left in the state folder once the restored project is dropped. Prints each run and
# the largest loss of work: from the first step the copy did not hold to the kill.
#
#   bench/chaos/recovery-chaos.sh [build folder] [runs] [interval ms]
set -euo pipefail
build_dir=${1:-build}
runs=${2:-50}
interval=${3:-1000}
session="$build_dir/bench/chaos/chaos_session"
[ -x "$session" ] || { echo "build $session first (cmake --build $build_dir --target chaos_session)"; exit 2; }
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
demo=$(dirname "$0")/../../examples/demo
failures=0
results="$work/results"
: > "$results"

for run in $(seq 1 "$runs"); do
  dir="$work/run$run"
  mkdir -p "$dir/project" "$dir/state" "$dir/home/runtime"
  chmod 700 "$dir/home/runtime"
  cp "$demo"/* "$dir/project/"
  project="$dir/project/demo.qby"
  manifest_before=$(cd "$dir/project" && find . -type f -printf '%p %s %T@\n' | sort | sha1sum)
  export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/home/runtime"

  "$session" edit "$project" "$dir/state" "$interval" "$dir/log" 2>/dev/null &
  pid=$!
  # Once the project is open (the first line of the log), somewhere within four
  # intervals and a half of editing.
  for _ in $(seq 1 300); do
    [ -s "$dir/log" ] && break
    sleep 0.1
  done
  sleep "$(awk -v seed="$RANDOM" -v i="$interval" 'BEGIN { srand(seed); printf "%.3f", rand() * i * 4.5 / 1000 }')"
  killed_at=$(date +%s%3N)
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true

  "$session" check "$project" "$dir/state" "$dir/report" 2>/dev/null
  manifest_after=$(cd "$dir/project" && find . -type f -printf '%p %s %T@\n' | sort | sha1sum)
  left=$( (find "$dir/state/recovery" -type f 2>/dev/null || true) | wc -l)
  folder_same=yes
  [ "$manifest_before" = "$manifest_after" ] || folder_same=no

  python3 - "$dir/log" "$dir/report" "$killed_at" "$folder_same" "$left" "$run" "$project" >> "$results" <<'PY' || failures=$((failures + 1))
import sys
log_path, report_path, killed_at, folder_same, left, run, project = sys.argv[1:]
killed_at = int(killed_at)
steps, copies = [], []
# Killed before it had even opened the project: nothing was edited.
import os
for line in (open(log_path) if os.path.exists(log_path) else []):
    kind, when, digest = line.split()
    (steps if kind == "step" else copies).append((int(when), digest))
report = dict(line.rstrip("\n").split(" ", 1) for line in open(report_path) if not line.startswith("said "))
problems = []
if folder_same != "yes":
    problems.append("the project's folder changed")
if left != "0":
    problems.append(f"{left} files left in the recovery folder")
if copies:
    last_copy = copies[-1][1]
    # A copy may be complete on disk while its log line was not yet written.
    later = [d for (w, d) in steps if w >= copies[-1][0]]
    if report["hash"] != last_copy and report["hash"] not in later:
        problems.append("the restored project is not the last copy")
    if report["path"] != project or report["modified"] != "1" or report["questions"] != "1":
        problems.append(f"restored as {report}")
    # The step the copy held: the last one with that state before the copy was logged.
    matches = [i for i, (w, d) in enumerate(steps) if d == report["hash"]]
    before = [i for i in matches if steps[i][0] <= copies[-1][0]]
    held = before[-1] if before else (matches[0] if matches else 0)
else:
    if report["questions"] != "0" or report["path"] != "":
        problems.append(f"offered a copy that was never written: {report}")
    held = len(steps) - 1 if not steps else 0
if report.get("messages", "0") != "0":
    problems.append("messages were shown")
lost = steps[held + 1:]
loss = (killed_at - lost[0][0]) / 1000 if lost else 0.0
since_copy = (killed_at - copies[-1][0]) / 1000 if copies else None
print(f"run {run}: {len(steps) - 1} steps, {len(copies)} copies, {len(lost)} steps lost, "
      f"loss {loss:.2f} s" + (f", last copy {since_copy:.2f} s before the kill" if copies else "") +
      (" FAILED: " + "; ".join(problems) if problems else ""))
sys.exit(1 if problems else 0)
PY
  tail -n 1 "$results"
done

echo "== $runs runs, interval $interval ms: $failures failed"
awk '/loss/ { for (i = 1; i <= NF; i++) if ($i == "loss") { v = $(i + 1) + 0; if (v > max) max = v } }
     END { printf "largest loss of work: %.2f s\n", max }' "$results"
[ "$failures" -eq 0 ]
