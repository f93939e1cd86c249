#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix of its own. Installed silently for the user:
# the files, the Start menu entry, the association's registry keys read back, the command line run
# from the install folder. Installed for every user: the editor started through the association
# opening a character (its window found by its caption) and a second one beside it (Wine's file
# associations read the computer's keys only). Each time a silent uninstall leaves no file and no
# key of ours.
# Usage: windows_installer.sh SETUP.exe CHARACTER.CHA VERSION   (run by ctest under a display)
set -euo pipefail
setup="$1" character="$2" version="$3"
if [ ! -f "$setup" ]; then
  echo "no installer at $setup: tools/build-windows.sh writes it" >&2
  exit 1
fi
wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo "$(dirname "$(readlink -f "$wine")")/wineserver")"
export WINEDEBUG=-all WINEPREFIX
WINEPREFIX="$(mktemp -d)"
trap '"$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
win() { "$wine" "$@" 2>/dev/null | tr -d '\r'; }
# A key's value, or nothing when the key or the value is not there.
value() {
  local which=(/ve)
  [ $# -lt 2 ] || which=(/v "$2")
  win reg query "$1" "${which[@]}" | sed -n 's/^ *[^ ]* *REG_[A-Z_]* *//p' | head -n 1 | sed 's/^(value not set)$//'
}
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
# Waits up to 60 seconds for a command to succeed.
within_a_minute() {
  for _ in $(seq 120); do
    "$@" && return 0
    sleep 0.5
  done
  return 1
}

"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w
drive_c="$WINEPREFIX/drive_c"
cp "$character" "$drive_c/hero.CHA"
cp "$character" "$drive_c/second.CHA"

# Removed silently: the uninstaller runs from a copy of itself and ends on its own; nothing of
# ours is left in the folder, the Start menu or the registry of the scope ($1: HKCU or HKLM).
uninstall_and_check() {
  local root="$1"
  "$wine" "$folder/uninstall.exe" /S
  within_a_minute test ! -e "$folder" || fail "$folder is still there: $(ls -A "$folder")"
  [ ! -e "$programs/Quillmarrow.lnk" ] || fail "the Start menu entry is still there"
  for key in Software\\Classes\\Quillmarrow.Character Software\\Classes\\Quillmarrow.ItemFile \
    Software\\Classes\\Applications\\quillmarrow.exe Software\\Quillmarrow\\Installation \
    Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillmarrow; do
    has_key "$root\\$key" && fail "$root\\$key is still there"
  done
  [ -z "$(value "$root\\Software\\Classes\\.CHA")" ] || fail ".CHA still opens with $(value "$root\\Software\\Classes\\.CHA")"
  for extension in .CHA .ITM .DID .MIF .DIE; do
    win reg query "$root\\Software\\Classes\\$extension\\OpenWithProgids" | grep -q Quillmarrow &&
      fail "$extension still offers Quillmarrow"
  done
  return 0
}

# For the user alone, silently, the default: the programs, the README of this version, the Start
# menu entry, the association and the "Open with" entries in the user's keys, Apps & features; the
# folder on the user's PATH, as asked.
"$wine" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\Mine' /f >/dev/null 2>&1
"$wine" "$setup" /S /PATH
folder="$(win winepath -u "$(win cmd /c echo %LOCALAPPDATA%)\\Programs\\Quillmarrow")"
programs="$(win winepath -u "$(win cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs")"
for f in quillmarrow.exe quillmarrow-cli.exe quillmarrow-pictures.exe LICENSE.txt README.txt uninstall.exe; do
  [ -f "$folder/$f" ] || fail "$f is not in $folder"
done
grep -q "Quillmarrow $version for Windows" "$folder/README.txt" || fail "the README does not name version $version"
[ -f "$programs/Quillmarrow.lnk" ] || fail "no Start menu entry in $programs"
[ "$(value 'HKCU\Software\Classes\.CHA')" = Quillmarrow.Character ] || fail ".CHA is not associated"
command="$(value 'HKCU\Software\Classes\Quillmarrow.Character\shell\open\command')"
case "$command" in *'quillmarrow.exe" "%1"') ;; *) fail "the open command is $command" ;; esac
has_key 'HKCU\Software\Classes\Quillmarrow.Character\DefaultIcon' || fail "no icon for character files"
for extension in .ITM .DID .MIF .DIE; do
  has_key "HKCU\\Software\\Classes\\$extension\\OpenWithProgids" || fail "$extension has no Open with entry"
  [ -z "$(value "HKCU\\Software\\Classes\\$extension")" ] || fail "$extension was taken over"
done
[ "$(value 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmarrow' DisplayVersion)" = "$version" ] ||
  fail "Apps & features does not list version $version"
has_key 'HKLM\Software\Classes\Quillmarrow.Character' && fail "a per-user install wrote to the computer's keys"
# The command line from the install folder.
win "$folder/quillmarrow-cli.exe" --version | grep -q "version $version" || fail "quillmarrow-cli --version"
win "$folder/quillmarrow-cli.exe" list 'C:\hero.CHA' | grep -q 'weapon' || fail "quillmarrow-cli list from the install folder"
[ "$(value 'HKCU\Environment' Path)" = "C:\Mine;$(win cmd /c echo %LOCALAPPDATA%)\Programs\Quillmarrow" ] ||
  fail "the PATH is $(value 'HKCU\Environment' Path)"
# The editor's settings are the user's: kept by the uninstaller unless asked.
"$wine" reg add 'HKCU\Software\Quillmarrow\Quillmarrow\library' /v folder /d 'C:\Saves' /f >/dev/null 2>&1
uninstall_and_check HKCU
[ "$(value 'HKCU\Software\Quillmarrow\Quillmarrow\library' folder)" = 'C:\Saves' ] || fail "the settings were removed"
[ "$(value 'HKCU\Environment' Path)" = 'C:\Mine' ] || fail "the PATH was left as $(value 'HKCU\Environment' Path)"

# Another program that opens .CHA files keeps them; with /ASSOCIATE (the Options page's box) the
# editor takes them, and the uninstaller gives them back. A folder given with /D= is used.
"$wine" reg add 'HKCU\Software\Classes\.CHA' /ve /d Other.Character /f >/dev/null 2>&1
"$wine" "$setup" /S '/D=C:\Tools\Quillmarrow'
folder="$drive_c/Tools/Quillmarrow"
[ -f "$folder/quillmarrow.exe" ] || fail "/D= was not used"
[ "$(value 'HKCU\Software\Classes\.CHA')" = Other.Character ] || fail "the other program lost .CHA"
has_key 'HKCU\Software\Classes\.CHA\OpenWithProgids' || fail ".CHA has no Open with entry"
"$wine" "$setup" /S /ASSOCIATE # over the first, in its folder
[ "$(value 'HKCU\Software\Classes\.CHA')" = Quillmarrow.Character ] || fail "/ASSOCIATE did not take .CHA"
[ ! -e "$(win winepath -u "$(win cmd /c echo %LOCALAPPDATA%)\\Programs\\Quillmarrow")" ] ||
  fail "installing again went to a second folder"
"$wine" "$folder/uninstall.exe" /S /REMOVESETTINGS
within_a_minute test ! -e "$folder" || fail "$folder is still there"
[ "$(value 'HKCU\Software\Classes\.CHA')" = Other.Character ] || fail ".CHA was not given back"
has_key 'HKCU\Software\Quillmarrow' && fail "/REMOVESETTINGS left the settings"
"$wine" reg delete 'HKCU\Software\Classes\.CHA' /f >/dev/null 2>&1

# For every user (as administrator, /ALLUSERS): Program Files and the computer's keys, which are
# the ones Wine's file associations read. Opened through the association, as by a double-click:
# the editor's window names the file; a second file opens a second window beside the first.
"$wine" "$setup" /S /ALLUSERS
folder="$(win winepath -u "$(win cmd /c echo %ProgramW6432%)\\Quillmarrow")"
programs="$(win winepath -u "$(win cmd /c echo %ProgramData%)\\Microsoft\\Windows\\Start Menu\\Programs")"
[ -f "$folder/quillmarrow.exe" ] || fail "quillmarrow.exe is not in $folder"
[ -f "$programs/Quillmarrow.lnk" ] || fail "no Start menu entry for every user in $programs"
[ "$(value 'HKLM\Software\Classes\.CHA')" = Quillmarrow.Character ] || fail ".CHA is not associated for every user"
"$wine" start /unix "$drive_c/hero.CHA" >/dev/null 2>&1 &
within_a_minute xdotool search --name 'Quillmarrow.*hero\.CHA' >/dev/null || fail "no editor window for hero.CHA"
"$wine" start /unix "$drive_c/second.CHA" >/dev/null 2>&1 &
within_a_minute xdotool search --name 'Quillmarrow.*second\.CHA' >/dev/null || fail "no second window for second.CHA"
xdotool search --name 'Quillmarrow.*hero\.CHA' >/dev/null || fail "the first window went away"
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -w >/dev/null 2>&1 || true
uninstall_and_check HKLM
echo "installed for the user and for every user, associated, opened twice, run from its folder, removed without a trace"
