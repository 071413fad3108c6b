#!/usr/bin/env bash
# Every delivery format at 1920 x 1080, 25 frames a second: quillaby-render --video (composing the
# page and encoding) against ffmpeg encoding the same frames from a raw RGBA file with the same
# encoder settings (reading a file, no composing). Frames per second on the wall clock and peak
# memory (resident set) of each run; the ratio is ours over ffmpeg's frames per second.
# Target: a ratio of at least 1 for every format.
#
# Usage: bench/formats-vs-ffmpeg.sh BUILD_DIR
set -euo pipefail

build_dir=${1:-build}
renderer="$build_dir/quillaby-render"

for program in ffmpeg ffprobe "$renderer" /usr/bin/time; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "formats-vs-ffmpeg: $program is missing; skipped"
    exit 0
  fi
done

source "$(dirname "$0")/long-roll.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen QUILLABY_SETTINGS="$work/Quillaby.ini"

# A long roll of role and name lines, PAL 4:3, rolling at 120 pixels a second: at 1080 lines
# (1.875 output rows a model row) that is 9 rows a frame.
project="$work/long.qby"
long_roll_project "$project" "${FORMATS_BENCH_LINES:-40}" 1 120

hd=(--size 1920x1080 --rate 25)

# Runs a command line; prints: wall-seconds peak-megabytes
timed() {
  /usr/bin/time -f '%e %M' -o "$work/time" bash -c "$1" >/dev/null 2>"$work/log" || {
    cat "$work/log" >&2
    return 1
  }
  awk '{ printf "%s %.0f\n", $1, $2 / 1024 }' "$work/time"
}

# The frames as raw RGBA, made once from our own lossless pictures.
mkdir "$work/png"
"$renderer" "${hd[@]}" --codec png --video "$work/png/f_%05d.png" "$project" 2>/dev/null
frames=$(ls "$work/png" | wc -l)
ffmpeg -nostdin -v error -i "$work/png/f_%05d.png" -f rawvideo -pix_fmt rgba "$work/raw.rgba"
rm -rf "$work/png"
raw=(-nostdin -v error -y -f rawvideo -pix_fmt rgba -s 1920x1080 -r 25 -i "$work/raw.rgba")

echo "== $frames frames at 1920x1080, 25 fps"
printf '%-16s %9s %9s %9s %9s %7s\n' format "ours fps" "ours MB" "ffm fps" "ffm MB" ratio

measure() { # NAME CODEC OUTPUT FFMPEG-ARGUMENTS...
  local name=$1 codec=$2 output=$3
  shift 3
  rm -rf "$work/out" && mkdir "$work/out"
  read -r ours_wall ours_mb < <(timed "'$renderer' ${hd[*]} --codec $codec --video '$work/out/ours$output' '$project'")
  read -r ffm_wall ffm_mb < <(timed "ffmpeg ${raw[*]} $* '$work/out/ffm$output'")
  awk -v n="$name" -v f="$frames" -v ow="$ours_wall" -v om="$ours_mb" -v fw="$ffm_wall" -v fm="$ffm_mb" \
    'BEGIN { printf "%-16s %9.1f %9d %9.1f %9d %7.2f\n", n, f / ow, om, f / fw, fm, fw / ow }'
}

bt709=(-color_primaries bt709 -color_trc bt709 -colorspace bt709)
measure "H.264" h264 .mp4 -c:v libx264 -crf 18 -pix_fmt yuv420p "${bt709[@]}" -movflags +faststart
measure "HEVC Main 10" hevc .mp4 -c:v libx265 -crf 18 -profile:v main10 -pix_fmt yuv420p10le -tag:v hvc1 \
  -x265-params log-level=error "${bt709[@]}"
measure "ProRes 422" prores422 .mov -c:v prores_ks -profile:v standard -vendor apl0 -pix_fmt yuv422p10le "${bt709[@]}"
measure "ProRes 422 HQ" prores422hq .mov -c:v prores_ks -profile:v hq -vendor apl0 -pix_fmt yuv422p10le "${bt709[@]}"
measure "ProRes 4444" prores4444 .mov -c:v prores_ks -profile:v 4444 -vendor apl0 -pix_fmt yuva444p10le "${bt709[@]}"
measure "DNxHR LB" dnxhr-lb .mxf -c:v dnxhd -profile:v dnxhr_lb -pix_fmt yuv422p "${bt709[@]}"
measure "DNxHR HQ" dnxhr-hq .mxf -c:v dnxhd -profile:v dnxhr_hq -pix_fmt yuv422p "${bt709[@]}"
measure "DNxHR HQX" dnxhr-hqx .mxf -c:v dnxhd -profile:v dnxhr_hqx -pix_fmt yuv422p10le "${bt709[@]}"
measure "DNxHR 444" dnxhr-444 .mxf -c:v dnxhd -profile:v dnxhr_444 -pix_fmt yuv444p10le "${bt709[@]}"
measure "FFV1" ffv1 .mkv -c:v ffv1 -level 3 -slicecrc 1 -g 1 -pix_fmt bgr0
measure "PNG" png _%05d.png -c:v png -pred paeth -pix_fmt rgba
measure "TIFF 16-bit" tiff _%05d.tif -c:v tiff -compression_algo deflate -pix_fmt rgb48le
measure "DPX 10-bit" dpx _%05d.dpx -c:v dpx -pix_fmt gbrp10le
measure "OpenEXR half" exr _%05d.exr -c:v exr -format half -compression zip16 -pix_fmt gbrpf32le
