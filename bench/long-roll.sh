# Sourced by the benchmark scripts (not run on its own).
# long_roll_project FILE LINES PAUSE VELOCITY: a PAL 4:3 project of LINES role and name lines,
# 40 rows apart from row 600, with one pan control that rests PAUSE seconds and rolls at
# VELOCITY pixels a second.
long_roll_project() {
  local file=$1 lines=$2 pause=$3 velocity=$4 i v
  {
    echo '<?xml version="1.0" encoding="iso-8859-1"?>'
    echo '<QUILLABY version="1"><format>1</format><ratio>1</ratio><background>1</background><direction>1</direction>'
    echo '<textmodes><textmode id="Role"><font>Arial</font><size>14</size><style>I</style><color>11184810</color>'
    echo '<alignment>right</alignment><h>0</h><h2>372</h2><linespace>1.3</linespace><layer>middle</layer></textmode>'
    echo '<textmode id="Name"><font>Arial</font><size>16</size><style>B</style><color>16777215</color>'
    echo '<alignment>left</alignment><h>372</h><h2>0</h2><linespace>1.3</linespace><layer>middle</layer></textmode></textmodes><textfields>'
    for i in $(seq 0 $((lines - 1))); do
      v=$((600 + i * 40))
      echo "<textfield v=\"$v\"><text>Department $((i % 17 + 1)) lead</text><textmode>Role</textmode></textfield>"
      echo "<textfield v=\"$v\"><text>Crew member number $i</text><textmode>Name</textmode></textfield>"
    done
    echo "</textfields><pancontrols><pancontrol v=\"0\"><pause>$pause</pause><vel>$velocity</vel></pancontrol></pancontrols></QUILLABY>"
  } >"$file"
}
