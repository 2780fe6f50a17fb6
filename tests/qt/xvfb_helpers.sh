# Shared steps of the journeys through the real window, sourced by their
# scripts after they set `program` (the program with a printer file); it
# makes their folder `work` through ../script_helpers.sh, and the program's
# stderr goes to $work/err. Every step waits for what it acts on: the
# machine may be busy with other tests.
. "$(dirname "$0")/../script_helpers.sh"

title='^Lotto - Simulation - Teilsysteme - Version 3\.1$'

# The keyboard of the virtual screen: the German layout, on which "ü" has a
# key of its own. A character that no key gives is typed by xdotool on a key
# it maps for a moment, and the program may read the keymap only after that
# key is mapped back: the character would be lost.
setxkbmap -layout de -variant nodeadkeys || fail "no German keyboard layout"

# The message boxes are titled "Lotto"; the file dialog "Fileselect".
# The finders set `box` to the open message box, or `window` to the main
# window. A search fails now and then when a window goes away while it is
# looked at, so they are waited for like everything else.
box_found() {
  box=$(xdotool search --onlyvisible --name '^Lotto$' | head -n 1)
  [ -n "$box" ]
}
box_closed() { ! box_found; }
main_window_found() {
  window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
  [ -n "$window" ]
}
window_gone() { ! xdotool search --onlyvisible --name '^Lotto$' | grep -qx "$1"; }

# True when the keys typed go to window $1.
has_keyboard() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

# True when the keys typed go to the canvas. A message box or dialog that
# closes hands the focus back to nobody: the keys then go to the window
# below the pointer.
keys_reach_canvas() {
  main_window_found || return 1
  focus=$(xdotool getwindowfocus) || return 1
  [ "$focus" = "$window" ] && return 0
  xdotool getmouselocation --shell | grep -qx "WINDOW=$window" &&
    ! xdotool search --onlyvisible --pid "$pid" | grep -qx "$focus"
}

# Answers the next message box with the keys given (the focus starts on its
# first button, or on the default one) and waits until that box is gone;
# another box may follow at once.
answer() {
  await box_found || fail "no message box for: $*"
  await has_keyboard "$box" || fail "the message box did not take the keys $*"
  xdotool key "$@"
  await window_gone "$box" || fail "the message box took no $*"
}

# The program's windows besides the main window and the window "Lotto -
# Verlauf", which may stand beside it: a menu, a box, a dialog.
other_windows() {
  main_window_found || return 1
  beside=$(xdotool search --onlyvisible --name '^Lotto - Verlauf$' | head -n 1)
  xdotool search --onlyvisible --pid "$pid" | grep -vx "$window" | grep -vx "${beside:-none}"
}

# Chooses entry N of the menu whose title lies at x in the menu bar, with the
# mouse: keys pressed before the menu has taken the keyboard would go to the
# window below it. The entries are alike, so the middle of entry N lies
# N - 1/2 entries below the menu's top (its frame is less than half an entry).
menu() {
  await box_closed || fail "a message box is open before the menu at x $1"
  xdotool mousemove "$1" 8 click 1
  # A click that came while the program was too busy to take it is given once more.
  await menu_shown || { xdotool mousemove "$1" 8 click 1 && await menu_shown; } || fail "menu at x $1 did not open"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * (2 * $2 - 1) / (2 * $(entries_at "$1")))) click 1
  await sh -c "! xdotool search --onlyvisible --pid $pid | grep -qx $popup" || fail "menu at x $1 stayed open"
}
# True when a menu popup is mapped; sets `popup` and its geometry X, Y, WIDTH, HEIGHT.
menu_shown() {
  popup=$(other_windows | head -n 1)
  [ -n "$popup" ] && eval "$(xdotool getwindowgeometry --shell "$popup")" && [ "$HEIGHT" -gt 1 ]
}
DATEI=30 EINGABEN=95 LOS=180 VOLLSYSTEME=272 TEILSYSTEME=365 DRUCKEN=447 INFORMATION=529

# How many entries the menu at x holds.
entries_at() {
  case $1 in
  "$DATEI") echo 4 ;;
  "$INFORMATION") echo 5 ;;
  "$VOLLSYSTEME" | "$DRUCKEN") echo 1 ;;
  *) echo 2 ;;
  esac
}

# A tip number file line: the name, then the numbers behind the separator 0xAC.
tip_line() {
  printf '%s' "$1"
  shift
  for n in "$@"; do printf '\254%02d' "$n"; done
  printf '\r\n'
}

type_line() {
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# "Los geht's" > "Neues Spiel" with "Eingabe": types the six numbers, the
# Zusatzzahl and the Superzahl given; the questions of the period follow.
new_game_typed() {
  menu $LOS 1
  answer space
  await keys_reach_canvas || fail "the keys do not reach the canvas for the draw"
  for n in "$@"; do type_line "$n"; done
}

# Types a line given as the names of its keys ("J udiaeresis r g e n"), which
# needs no locale, unlike a text with umlauts.
type_keys() {
  xdotool key --delay 20 "$@" Return
}

dialog_found() {
  dialog=$(xdotool search --onlyvisible --name '^Fileselect$' | head -n 1)
  [ -n "$dialog" ]
}

# Types a full path into the file dialog and takes it with Return.
file_dialog() {
  await dialog_found || fail "no file dialog for $1"
  await has_keyboard "$dialog" || fail "the file dialog did not take the keys for $1"
  xdotool type --delay 10 "$1"
  xdotool key Return
  await sh -c "! xdotool search --onlyvisible --name '^Fileselect\$'" || fail "the file dialog stayed open for $1"
}

# "Datei" > "Tipzahlen laden" with the file given, which no message follows.
load_tips() {
  menu $DATEI 2
  file_dialog "$1"
  await box_closed || fail "a message after loading $1"
}

# "Vollsysteme" > "System wählen": a full system of $1 numbers for $2
# players, whose buttons stand in order from 6 numbers and from 1 player.
full_system() {
  menu $VOLLSYSTEME 1
  answer $(tab_keys $(($1 - 6))) space
  answer $(tab_keys $(($2 - 1))) space
}
# The key Tab N times.
tab_keys() {
  tabbed=0
  while [ "$tabbed" -lt "$1" ]; do
    printf 'Tab '
    tabbed=$((tabbed + 1))
  done
}

# The game of the live runs, live_run_under_xvfb.sh and limits_under_xvfb.sh:
# a full system of 13 numbers for four players whose tip numbers, loaded
# from a file, cover all 49 numbers, so that big wins come every few draws.
thirteen_for_four() {
  {
    tip_line Anna 1 2 3 4 5 6 7 8 9 10 11 12 13
    tip_line Bernd 14 15 16 17 18 19 20 21 22 23 24 25 26
    tip_line Carla 27 28 29 30 31 32 33 34 35 36 37 38 39
    tip_line Dieter 37 38 39 40 41 42 43 44 45 46 47 48 49
  } >"$work/tips.DAT"
  full_system 13 4
  load_tips "$work/tips.DAT"
}

# "Los geht's" entry $1, "Neues Spiel" or "Spiel fortsetzen", with random
# draws ("Zufall") and no end ("Unendlich"); the question of the display
# follows.
endless_random_run() {
  menu $LOS "$1"
  answer Tab space
  answer Tab Tab Tab space
}

# Starts the program with the printer file and answers the first hint.
start_program() {
  : >"$work/printer"
  cd "$work"
  "$program" "$work/printer" 2>"$work/err" &
  pid=$!
  await main_window_found || fail "no main window"
  await box_found || fail "no first hint"
  await canvas_placed || fail "no canvas on the screen"
  answer Return
}

# True when the screen shows the canvas twice enlarged and centred below the
# menu bar; sets `top`, its top row: the first white one in the middle column
# below the menu bar, 880 rows above the last white one. The window lays
# itself out anew once its menu bar stands, which moves the canvas down: it
# is placed when the black rows of the view above it are as many as below it
# (one fewer where the view's height is odd) and the menu bar lies above them.
canvas_placed() {
  shot
  set -- $(convert "$work/screen.ppm" -crop 1x1024+640+0 +repage txt:- |
    awk -F'[ ,:]+' '$1 == 0 { rows = $2 + 1 } /#000000/ { black[$2] = 1 }
      $2 > 20 && /#FFFFFF/ { if (!top) top = $2; last = $2 }
      END { while (black[top - 1 - above]) above++; print top, last, above + 0, rows - 1 - last }')
  top=${1:-}
  [ -n "$top" ] && [ "$(($2 - $1))" -eq 879 ] && [ "$3" -lt "$1" ] && [ "$(($4 - $3))" -ge 0 ] &&
    [ "$(($4 - $3))" -le 1 ]
}

# The screen, uncompressed: a compressed picture costs more than the step it
# checks. The pointer goes to the empty end of the menu bar first: resting on
# the canvas it brings up the canvas's tooltip of keys, which would stand in
# the pictures of a step that a busy machine makes slow.
shot() {
  xdotool mousemove 1279 4
  import -window root -depth 8 "$work/screen.ppm"
}

# A click at canvas pixel (x, y), with button 1 or 3.
click_canvas() { xdotool mousemove $(($1 * 2 + 1)) $((top + $2 * 2 + 1)) click "${3:-1}"; }

# How many pixels of colour RRGGBB lie in the canvas rectangle x, y, w, h of the last shot.
count() {
  convert "$work/screen.ppm" -crop "$(($4 * 2))x$(($5 * 2))+$(($2 * 2))+$((top + $3 * 2))" +repage \
    -format %c histogram:info:- | awk -v c="#$1" 'index($0, c) { sum += $1 } END { print sum + 0 }'
}

# The canvas of the last shot, kept under a name for a later comparison.
keep_canvas() { convert "$work/screen.ppm" -crop "1280x880+0+$top" +repage "$work/$1.ppm"; }
same_canvas() {
  keep_canvas now
  [ "$(compare -metric AE "$work/$1.ppm" "$work/now.ppm" null: 2>&1)" = 0 ]
}

# True when the screen shows the canvas kept under the name given.
shows_canvas() { shot && same_canvas "$1"; }

# True when the screen shows more than N pixels of colour RRGGBB in the
# canvas rectangle x, y, w, h: shows RRGGBB x y w h N.
shows() { shot && [ "$(count "$1" "$2" "$3" "$4" "$5")" -gt "$6" ]; }

# The draw count at (20, 8) of the last shot, kept under a name.
keep_count() { convert "$work/screen.ppm" -crop "280x32+40+$((top + 16))" +repage "$work/$1.ppm"; }
# True when the screen shows another draw count than the one kept under the name.
count_moved() {
  shot
  keep_count now_count
  [ "$(compare -metric AE "$work/$1.ppm" "$work/now_count.ppm" null: 2>&1)" != 0 ]
}

# Waits until the canvas stops changing (a run or a view being drawn).
settle() {
  shot
  keep_canvas settled
  tries=0
  while :; do
    sleep 0.4
    shot
    same_canvas settled && return 0
    cp "$work/now.ppm" "$work/settled.ppm"
    tries=$((tries + 1))
    [ "$tries" -lt 60 ] || fail "the screen never settled"
  done
}

program_ended() { ! kill -0 "$pid" 2>/dev/null; }

# The running program has printed nothing on stderr but the note of a
# session without a runtime folder: no warning of Qt, its charts, its
# accessibility or its fonts.
expect_quiet_stderr() {
  ! grep -qv '^QStandardPaths: XDG_RUNTIME_DIR not set' "$work/err" || fail "the program printed on stderr"
}

# Closes the window as the window system does and expects exit code 0.
close_and_expect_exit_0() {
  await main_window_found || fail "no main window to close"
  "$close_window" "$window" || fail "the close message was not sent"
  await program_ended || fail "the program did not end when its window was closed"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
}

# Compares a file with the bytes given as printf format text.
expect_bytes() {
  printf "$2" >"$work/expected"
  cmp "$work/expected" "$1" >&2 || {
    od -c "$1" >&2
    fail "$1 differs from what its format gives"
  }
}
