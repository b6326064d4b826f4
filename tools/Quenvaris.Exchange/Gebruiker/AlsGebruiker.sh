#!/usr/bin/env bash
# Drives the program from outside, as a user would, on the X display in
# DISPLAY (run it under xvfb-run): its executable, started with a temporary
# home that holds a sample database of the main program where the program
# looks for it. By keyboard only: an export of a protected folder, unlocked
# with its PIN in the PIN dialog, to a file named in the save dialog; then an
# import of that file through the wizard into a copy of the database. The
# results are checked on disk; pictures go to QV_SCHERMAFDRUKKEN. Each run of
# the program reports the longest stall of its window's thread.
#
#   AlsGebruiker.sh PROGRAM SAMPLE-BUILDER
set -uo pipefail

programma=$1
voorbeeld=$2
hier="$(cd "$(dirname "$0")" && pwd)"
. "$hier/hulp.sh"

werk="$(mktemp -d "${TMPDIR:-/tmp}/quenvaris-gebruiker.XXXXXX")"
stapbestand="$werk/stap"
pid=""
opruimen() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    # A program that does not end on the request is ended outright (an ended
    # one stays a zombie until it is waited for).
    geeindigd() { [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null || echo Z)" = Z ]; }
    wacht_tot 10 geeindigd || kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  # The stall samplers too: while one runs, the test's output stays open.
  local taken
  taken=$(jobs -p)
  [ -z "$taken" ] || kill $taken 2>/dev/null
  rm -rf "$werk"
}
trap opruimen EXIT

export HOME="$werk/thuis" XDG_CONFIG_HOME="$werk/thuis/.config" XDG_DATA_HOME="$werk/thuis/.local/share"
export XDG_CACHE_HOME="$werk/thuis/.cache" XDG_RUNTIME_DIR="$werk/run"
# English texts, whatever the machine's locale.
export LANG=en_US.UTF-8 LANGUAGE=en LC_ALL=
export QT_QPA_PLATFORM=xcb
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME/Documents" "$werk/uit"
titel="Quenvaris Exchange"
# The window above its wait panel, which shows while a file dialog is open.
bovenkant="860x600+0+0"

stap "sample home"
"$voorbeeld" "$HOME/Voorbeelden" >/dev/null || faal "the sample builder failed"
database="$HOME/Documents/Quenvaris/astrologie.db"
[ -f "$database" ] || faal "no sample database at $database"

# The program's single-instance names are abstract sockets, shared by every run
# of this user on the machine: an import running elsewhere (another test run, a
# benchmark) would refuse this run's import. A network namespace of the run's
# own keeps them apart where the system grants one; the display is still
# reached through its socket file.
afgezonderd=()
if unshare -n true 2>/dev/null; then
  afgezonderd=(unshare -n)
elif unshare -rn true 2>/dev/null; then
  afgezonderd=(unshare -rn)
fi

programmalog="$werk/programma.log"
runs=0
start() {
  "${afgezonderd[@]}" "$programma" >"$programmalog" 2>&1 &
  pid=$!
  runs=$((runs + 1))
  peil_stilstand "$pid" "$werk/stilstand-$runs" &
  stap "main window"
  venster=$(wacht_op_venster "$pid" "$titel") || faal "no window titled '$titel'"
  # The pointer away from the window, so no hover colours the pictures.
  xdotool mousemove 0 0
  focus "$venster" || faal "the window took no keyboard focus"
}

# Waits for a new visible window of the program with the main title (the
# unlock dialogs carry it too) and gives it the keyboard.
dialoog() {
  local d
  d=$(wacht_op_venster "$pid" "$titel" "$venster") || faal "no dialog opened"
  focus "$d" || faal "the dialog took no keyboard focus"
  echo "$d"
}

zichtbaar() {
  xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1"
}

# Answers the save or open dialog inside the window: its folder typed into
# the path bar (Ctrl+L), the file's name into the name field, then accepted.
beantwoord_bestandsdialoog() {
  local map=$1 naam=$2
  toets ctrl+l ctrl+a
  typ "$map"
  toets Return
  wacht_op_rust "$venster" "$bovenkant" || faal "the dialog did not settle on the folder"
  # From the path bar back over Cancel and the filter list to the name field.
  toets Tab shift+Tab shift+Tab shift+Tab ctrl+a
  typ "$naam"
  toets Return
  wacht_op_rust "$venster" "$bovenkant"
  bewaar "$venster" "$3"
  # Over the filter list to the accept button.
  toets Tab Tab space
}

# ---- the export ----

start
bewaar "$venster" "start"

stap "export screen"
# Four flags, then the export button.
toets Tab Tab Tab Tab Tab space
wacht_op_rust "$venster" || faal "the format step did not settle"
bewaar "$venster" "export-formaat"

stap "choose AAF"
# The step starts on Reload: ZODX, AAF.
toets Tab Tab space
wacht_op_rust "$venster"
bewaar "$venster" "export-formaat-aaf"

stap "selection step"
# The two other formats, Back, Next.
toets Tab Tab Tab Tab space
wacht_op_rust "$venster" || faal "the selection step did not settle"

stap "a selection of folders"
# The step starts on "Export everything": "A selection".
toets Tab space
wacht_op_rust "$venster"
bewaar "$venster" "export-selectie"

stap "unlock the protected folder"
# Replace names, search, the first folder's expand button and tick box, then
# the protected folder's unlock button.
toets Tab Tab Tab Tab Tab
wacht_op_rust "$venster"
bewaar "$venster" "export-ontgrendelknop"
toets space
pincode=$(dialoog)
bewaar "$pincode" "pincodedialoog"
toets 1 2 3 4
wacht_op_rust "$pincode"
bewaar "$pincode" "pincodedialoog-ingevuld"
toets Return
wacht_tot 15 eval '! zichtbaar "$pincode"' || faal "the PIN dialog stayed open"

stap "tick the unlocked folder"
focus "$venster" || faal "the window did not take the keyboard back"
# Back in the window on the unlocked folder's tick box, which took the place
# of its unlock button.
toets space
wacht_op_rust "$venster"
bewaar "$venster" "export-selectie-ontgrendeld"

stap "export"
# The subfolder's expand button, the two locked folders, the two folders that
# were each other's parent (Kring A's two controls, Kring B's tick box), the
# folderless row, Back, then Export.
toets Tab Tab Tab Tab Tab Tab Tab Tab Tab space
wacht_op_rust "$venster" "$bovenkant" || faal "the save dialog did not settle"
bewaar "$venster" "export-opslaan"

stap "answer the save dialog"
beantwoord_bestandsdialoog "$werk/uit" "prive.aaf" "export-opslaan-ingevuld"
wacht_tot 30 test -s "$werk/uit/prive.aaf" || faal "no export file at $werk/uit/prive.aaf"
wacht_op_rust "$venster"
bewaar "$venster" "export-verslag"

stap "check the export"
grep -q "Hanna" "$werk/uit/prive.aaf" || faal "the protected folder's person is not in the file"
grep -q "Anna" "$werk/uit/prive.aaf" && faal "a person outside the ticked folder is in the file"
leftovers=$(find "$werk/uit" -type f ! -name prive.aaf)
[ -z "$leftovers" ] || faal "files left beside the export: $leftovers"

echo "PASSED: export"
echo "longest stall of the window's thread (export run): $(cat "$werk/stilstand-$runs")"

# ---- the import of that file through the wizard, into a copy ----

stap "end the first run"
kill "$pid"
wait "$pid" 2>/dev/null
pid=""
kopie="$werk/doel/kopie.db"
mkdir -p "$werk/doel"
cp "$database" "$kopie"
personen() { sqlite3 -cmd ".timeout 5000" "$1" "SELECT count(*) FROM Personen WHERE Voornaam = 'Hanna' AND Achternaam = 'Geheim'"; }
[ "$(personen "$kopie")" = 1 ] || faal "the copy does not hold the protected person once"

start

stap "import screen"
# Four flags, the export button, the import button.
toets Tab Tab Tab Tab Tab Tab space
wacht_op_rust "$venster" || faal "the wizard did not settle"
bewaar "$venster" "import-programma"

stap "choose 'I don't know' as the source program"
# The wizard starts on the first program: over the others to the last one.
toets Tab Tab Tab space
wacht_op_rust "$venster"
bewaar "$venster" "import-programma-gekozen"
# Back, then Next.
toets Tab Tab space
wacht_op_rust "$venster" || faal "the source step did not settle"

stap "choose the exported file"
# The step starts on the path box: then Browse.
toets Tab space
wacht_op_rust "$venster" "$bovenkant" || faal "the open dialog did not settle"
bewaar "$venster" "import-bron-dialoog"
# A file's path in the path bar opens it at once.
toets ctrl+l ctrl+a
typ "$werk/uit/prive.aaf"
toets Return
wacht_op_rust "$venster" || faal "the source step did not settle after the dialog"
bewaar "$venster" "import-bron"

stap "review"
# The dialog gave the keyboard back to Browse: back over the path box and
# the four flags to Next, the last control of the window.
toets shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
wacht_op_rust "$venster" || faal "the review step did not settle"
bewaar "$venster" "import-analyse"

stap "target step"
# The step starts on its first control: back over the four flags to Next,
# the last control of the window.
toets shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
wacht_op_rust "$venster" || faal "the target step did not settle"

stap "choose the copy as the target"
# The step starts on the path box: then Browse.
toets Tab space
wacht_op_rust "$venster" "$bovenkant" || faal "the open dialog did not settle"
toets ctrl+l ctrl+a
typ "$kopie"
toets Return
wacht_op_rust "$venster" || faal "the target step did not settle after the dialog"
bewaar "$venster" "import-doel"

stap "import"
# Back from Browse over the path box and the four flags to Import.
toets shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
wacht_tot 30 eval '[ "$(personen "$kopie")" = 2 ]' || faal "the imported person did not reach the copy"
wacht_op_rust "$venster" || faal "the report did not settle"
bewaar "$venster" "import-verslag"

stap "check the import"
[ "$(personen "$database")" = 1 ] || faal "the import changed the program's own database"
map=$(sqlite3 -cmd ".timeout 5000" "$kopie" "SELECT m.Naam FROM Personen p JOIN Mappen m ON m.Id = p.MapId
                        WHERE p.Voornaam = 'Hanna' ORDER BY p.Id DESC LIMIT 1")
case "$map" in AAF-import*) ;; *) faal "the imported person is in folder '$map', not in a new import folder" ;; esac
[ -n "$(find "$werk/doel/backups" -name '*.db' 2>/dev/null)" ] || faal "no backup of the copy before the import"

echo "PASSED: import"
echo "longest stall of the window's thread (import run): $(cat "$werk/stilstand-$runs")"
