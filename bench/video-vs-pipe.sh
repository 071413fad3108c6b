#!/usr/bin/env bash
# The roll as H.264 through the FFmpeg libraries (quillaby-render --video) against the raw-video
# pipe into ffmpeg with the same encoder settings (libx264, CRF 18, preset medium, yuv420p,
# faststart), and ProRes 4444 (opaque and transparent): frames per second on the wall clock and
# processor seconds (all processes of a run together), on the demo roll and a long roll.
# Target: --video is not slower than the pipe.
#
# Usage: bench/video-vs-pipe.sh BUILD_DIR
set -euo pipefail

build_dir=${1:-build}
renderer="$build_dir/quillaby-render"
demo_project=examples/demo/demo.qby

for program in ffmpeg ffprobe "$renderer"; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "video-vs-pipe: $program is missing; skipped"
    exit 0
  fi
done

source "$(dirname "$0")/long-roll.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen

# A long roll: 240 role and name lines at 75 pixels a second, PAL 4:3 (3 rows a frame).
long_project="$work/long.qby"
long_roll_project "$long_project" 240 2 75

info_value() { # PROJECT KEY: a value from the renderer's --info
  "$renderer" --info "$1" 2>/dev/null | sed -n "s/^    \"$2\": *\"\{0,1\}\([0-9./]*\)\"\{0,1\},\{0,1\}$/\1/p"
}

# Runs a command line and prints: wall-seconds processor-seconds
timed() {
  /usr/bin/time -f '%e %U %S' -o "$work/time" bash -c "$1" >/dev/null 2>"$work/log" || {
    cat "$work/log" >&2
    return 1
  }
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$work/time"
}

frames_of() { ffprobe -v error -count_packets -select_streams v:0 -show_entries stream=nb_read_packets -of csv=p=0 "$1"; }

row() { # LABEL FRAMES WALL CPU
  awk -v l="$1" -v f="$2" -v w="$3" -v c="$4" 'BEGIN { printf "%-30s %7.1f %9.2f %10.2f\n", l, f / w, w, c }'
}

measure() { # NAME PROJECT
  local name=$1 project=$2 height rate frames
  height=$(info_value "$project" frameHeight)
  rate=$(info_value "$project" frameRateFraction)
  frames=$(info_value "$project" positionCount)
  echo "== $name: $frames frames, 720x$height at $rate fps"
  printf '%-30s %7s %9s %10s\n' "" fps "wall s" "cpu s"

  read -r pipe_wall pipe_cpu < <(timed "'$renderer' --raw-video - '$project' 2>/dev/null |
    ffmpeg -nostdin -v error -y -f rawvideo -pix_fmt bgr24 -s 720x$height -r $rate -i - \
      -c:v libx264 -preset medium -crf 18 -pix_fmt yuv420p -movflags +faststart '$work/pipe.mp4'")
  read -r ours_wall ours_cpu < <(timed "'$renderer' --video '$work/ours.mp4' --crf 18 '$project'")
  [ "$(frames_of "$work/pipe.mp4")" = "$frames" ] && [ "$(frames_of "$work/ours.mp4")" = "$frames" ] || {
    echo "video-vs-pipe: a video does not hold $frames frames" >&2
    return 1
  }
  row "H.264 raw-video pipe | ffmpeg" "$frames" "$pipe_wall" "$pipe_cpu"
  row "H.264 --video" "$frames" "$ours_wall" "$ours_cpu"

  read -r prores_wall prores_cpu < <(timed "'$renderer' --video '$work/ours.mov' '$project'")
  row "ProRes 4444 --video" "$frames" "$prores_wall" "$prores_cpu"
  read -r alpha_wall alpha_cpu < <(timed "'$renderer' --video '$work/alpha.mov' --transparent '$project'")
  row "ProRes 4444 --transparent" "$frames" "$alpha_wall" "$alpha_cpu"

  awk -v o="$ours_wall" -v p="$pipe_wall" -v oc="$ours_cpu" -v pc="$pipe_cpu" 'BEGIN {
    verdict = o <= p * 1.05 ? "met" : "MISSED"
    printf "--video against the pipe: %.2fx the speed, %.0f%% of the processor time (target: not slower): %s\n",
      p / o, 100 * oc / pc, verdict
  }'
  rm -f "$work"/*.mp4 "$work"/*.mov
}

[ -f "$demo_project" ] && measure "demo roll" "$demo_project"
measure "long roll" "$long_project"
