# Shared steps of the scripted runs: the program is driven from outside, as a
# user would, on the X display in DISPLAY, by keyboard through xdotool.
# Sourced by the run scripts; every wait has a limit and a failure names its step.

stap="begin"
schermafdrukken="${QV_SCHERMAFDRUKKEN:-}"

faal() {
  echo "FAILED at step '$stap': $*" >&2
  if [ -n "${programmalog:-}" ] && [ -s "$programmalog" ]; then
    echo "the program wrote:" >&2
    tail -n 40 "$programmalog" >&2
  fi
  if [ -n "${venster:-}" ] && [ -n "$schermafdrukken" ]; then
    import -window "$venster" "$schermafdrukken/gebruiker-mislukt-${stap// /-}.png" 2>/dev/null || true
  fi
  exit 1
}

# The step now running, also in the file named by $stapbestand (when set), where
# the stall sampler reads it.
stap() {
  stap="$1"
  echo "-- $stap"
  [ -z "${stapbestand:-}" ] || echo "$stap" >"$stapbestand"
}

# Waits until the condition (a command) holds, at most $1 seconds.
wacht_tot() {
  local grens=$(($(date +%s%N) + $1 * 1000000000))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt "$grens" ] || return 1
    sleep 0.1
  done
}

# The visible windows of the process whose title is exactly $2, newest last.
vensters_met_titel() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$2" ] && echo "$w"
  done
}

# Waits for a visible window of the process with that title other than those
# in $3 (a space-separated list), and prints it.
wacht_op_venster() {
  local pid=$1 titel=$2 behalve=" ${3:-} " gevonden=""
  zoek() {
    local w
    for w in $(vensters_met_titel "$pid" "$titel"); do
      case "$behalve" in *" $w "*) ;; *) gevonden=$w; return 0 ;; esac
    done
    return 1
  }
  wacht_tot 60 zoek || return 1
  echo "$gevonden"
}

# A picture of the window's content, in $2.
foto() {
  import -window "$1" "$2" 2>/dev/null
}

# Waits until what the window shows has stopped changing (two pictures a
# moment apart are the same), so the next keys reach the settled screen. A
# second argument (WxH+X+Y) compares only that part: the running export's
# progress bar never rests.
wacht_op_rust() {
  local w=$1 gebied=${2:-} a b
  a=$(mktemp --suffix=.png) b=$(mktemp --suffix=.png)
  kiek() {
    foto "$w" "$1" || return 1
    [ -z "$gebied" ] || mogrify -crop "$gebied" +repage "$1"
  }
  kiek "$a"
  rustig() {
    sleep 0.15
    kiek "$b" || return 1
    if [ "$(compare -metric AE "$a" "$b" null: 2>&1)" = "0" ]; then return 0; fi
    cp "$b" "$a"
    return 1
  }
  wacht_tot 20 rustig
  local uitkomst=$?
  rm -f "$a" "$b"
  return $uitkomst
}

# Gives the window the keyboard and waits until it shows its first frame.
# Whether the window shows more than black: a window is mapped before its
# first frame is drawn, and on a loaded machine keys sent in between are lost.
getekend() {
  local beeld gemiddeld
  beeld=$(mktemp --suffix=.png)
  if ! foto "$1" "$beeld"; then
    rm -f "$beeld"
    return 1
  fi
  gemiddeld=$(convert "$beeld" -format '%[fx:mean]' info: 2>/dev/null)
  rm -f "$beeld"
  awk -v m="${gemiddeld:-0}" 'BEGIN { exit !(m > 0.02) }'
}

focus() {
  wacht_tot 60 getekend "$1" || return 1
  xdotool windowfocus --sync "$1" || return 1
  wacht_op_rust "$1"
}

# Keys as xdotool names them, a short pause between them.
toets() {
  xdotool key --clearmodifiers --delay 40 "$@"
}

# Types text into the control that has the focus.
typ() {
  xdotool type --clearmodifiers --delay 20 -- "$1"
}

# Saves a picture of the window as gebruiker-$2.png with the test output.
bewaar() {
  [ -n "$schermafdrukken" ] || return 0
  mkdir -p "$schermafdrukken"
  foto "$1" "$schermafdrukken/gebruiker-$2.png" || faal "no picture of the window"
}

# Watches the program's user interface thread (its main thread) from outside
# and writes its longest stall to $2 whenever it grows, with the step that was
# running when it began (from $stapbestand, when set): the longest time the
# thread was seen, sample after sample (about every 20 ms, from /proc), outside
# its event loop's wait for events (poll or ppoll) without going to sleep in
# between (its count of voluntary context switches unchanged), so that a
# thread that draws and waits by turns is not taken for a stalled one. Where
# the thread cannot be read, $2 says so. Ends with the process.
peil_stilstand() {
  local pid=$1 uit=$2 bestand="/proc/$1/task/$1/syscall" toestand="/proc/$1/task/$1/status"
  local regel nr nu begin="" langste=0 duur sleutel waarde slapen vorig="" beginstap="" bij=""
  if ! { read -r regel <"$bestand"; } 2>/dev/null; then
    echo "not measurable (no access to $bestand)" >"$uit"
    return 0
  fi
  echo "0 ms" >"$uit"
  while { read -r regel <"$bestand"; } 2>/dev/null; do
    nr=${regel%% *}
    nu=${EPOCHREALTIME/./}
    slapen=""
    while read -r sleutel waarde; do
      [ "$sleutel" = "voluntary_ctxt_switches:" ] && slapen=$waarde && break
    done <"$toestand" 2>/dev/null
    case "$nr" in
      7 | 271) begin="" ;;
      *)
        if [ -z "$begin" ] || [ "$slapen" != "$vorig" ]; then
          begin=$nu
          beginstap=""
          [ -z "${stapbestand:-}" ] || { read -r beginstap <"$stapbestand"; } 2>/dev/null
        else
          duur=$(((nu - begin) / 1000))
          if [ "$duur" -gt "$langste" ]; then
            langste=$duur
            bij=""
            [ -z "$beginstap" ] || bij=" (step '$beginstap')"
            echo "$langste ms$bij" >"$uit"
          fi
        fi
        ;;
    esac
    vorig=$slapen
    # Every 20 ms: finer sampling starts so many processes that on a loaded
    # machine it slows the program it watches.
    sleep 0.02
  done
}
