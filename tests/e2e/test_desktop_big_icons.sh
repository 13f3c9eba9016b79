# Icons at the largest size the decoders take (2048 x 2048 pixels in all,
# 4096 a side), made here: a PNG, a BMP of 4096 x 1024 and a progressive
# JPEG. Their pixels are more than one X request can carry, so the window
# gets them scaled down, the aspect kept; the notice shows its window and
# ends by itself after its 3 s with exit code 0, and the trainer runs on
# with one of them until E ends it.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/veda.sh"
source "$(dirname "$0")/trainer.sh"

# The icon's "width height" as the window manager reads it.
icon_size() { e2e_window_icon "$1" | awk -F, '{ print $1, $2 }'; }

# Largest side at most 256, and as wide as the picture's aspect gives.
icon_fits() {
  local size=$1 width=$2 height=$3
  awk -v s="$size" -v w="$width" -v h="$height" 'BEGIN {
    split(s, got, " ")
    if (got[1] < 1 || got[2] < 1 || got[1] > 256 || got[2] > 256) exit 1
    expected = got[2] * w / h
    exit !(got[1] >= expected - 1 && got[1] <= expected + 1)
  }'
}

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"   # the trainer needs a sound device

pictures=$E2E_DIR/pictures
mkdir -p "$pictures"
convert -size 2048x2048 gradient:red-blue "$pictures/square.png"
convert -size 4096x1024 gradient:yellow-green -type TrueColor "$pictures/wide.bmp"
convert -size 2048x2048 plasma:fractal -interlace JPEG -quality 85 "$pictures/progressive.jpg"

for picture in "$pictures/square.png:2048:2048" "$pictures/wide.bmp:4096:1024" "$pictures/progressive.jpg:2048:2048"; do
  IFS=: read -r file width height <<<"$picture"
  e2e_log "icon file: $file"
  cp "$file" "$E2E_BIN/qx7rvicon.bmp"
  veda_start_watched
  sleep 0.3
  size=$(icon_size "$VEDA_WINDOW")
  e2e_check "the icon of $width x $height scaled to fit, aspect kept: [$size]" icon_fits "$size" "$width" "$height"
  veda_check_times_out
  e2e_check_eq "messages" "" "$(veda_watched_messages)"
done

cp "$pictures/square.png" "$E2E_BIN/qx7rvicon.bmp"
trainer_start "$TRAINER_COUSINE_SIZE"
sleep 1.5   # the X server's answer to the icon came long before
e2e_check "the trainer's icon scaled to fit" icon_fits "$(icon_size "$TRAINER_WINDOW")" 2048 2048
trainer_keys e
e2e_wait_exit "$TRAINER_PID" 15
e2e_check_eq "the trainer's exit code after E" 0 "$E2E_EXIT"
e2e_check_eq "the trainer's messages" "" "$(cat "$E2E_DIR/trainer.err")"
