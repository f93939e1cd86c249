#!/usr/bin/env bash
# The window's translations are whole: every text of the sources that Qt's translation tools find
# has a finished translation in each translations/*.ts, none of them holds a text the sources no
# longer have, and the window's code shows no words of its own outside tr().
#   check_translations.sh LUPDATE SOURCE_DIR
set -uo pipefail
lupdate=$1
root=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

shopt -s nullglob
files=("$root"/translations/quillmarrow_*.ts)
if ((${#files[@]} != 6)); then
  echo "expected six translations in $root/translations, found ${#files[@]}"
  status=1
fi
for ts in "${files[@]}"; do
  name=$(basename "$ts")
  cp "$ts" "$scratch/$name"
  # lupdate as tools/update-translations.sh runs it: a file it would change is out of date.
  if ! (cd "$root" && "$lupdate" -silent -no-obsolete -locations none src -ts "$scratch/$name"); then
    echo "$name: lupdate failed"
    status=1
    continue
  fi
  if ! cmp -s "$ts" "$scratch/$name"; then
    echo "$name: the sources' texts differ from the translation's (run tools/update-translations.sh):"
    diff "$ts" "$scratch/$name" | grep '^[<>].*<source>' | head -20
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts")
  if ((unfinished > 0)); then
    echo "$name: $unfinished entries are not finished:"
    grep -B2 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" | grep '<source>' | head -20
    status=1
  fi
  # Every translation takes the same numbered places (%1, %2, %n) as its source: a place lost or
  # doubled shows the wrong value, or none.
  placeholders=$(perl -0777 -ne '
    sub places { my %p; $p{$1} = 1 while $_[0] =~ /%(L?\d+|n)/g; return join(" ", sort keys %p); }
    while (/<message[^>]*>(.*?)<\/message>/gs) {
      my $m = $1;
      my ($source) = $m =~ /<source>(.*?)<\/source>/s;
      my @forms = $m =~ /<numerusform>(.*?)<\/numerusform>/gs;
      @forms = ($m =~ /<translation[^>]*>(.*?)<\/translation>/s) unless @forms;
      my $want = places($source);
      for my $form (@forms) {
        my $got = places($form);
        # A plural form may leave out %n (Russian "one" forms say the word alone).
        my $wantHere = $want; $wantHere =~ s/\bn\b ?// if $got !~ /\bn\b/;
        $got =~ s/\s+$//; $wantHere =~ s/\s+$//;
        print "  \"$source\": [$want] but \"$form\": [$got]\n" if $got ne $wantHere;
      }
    }' "$ts")
  if [ -n "$placeholders" ]; then
    echo "$name: translations whose numbered places differ from their source's:"
    echo "$placeholders" | head -20
    status=1
  fi
done

# Words the window shows go through tr(): a literal with words of its own in the window's code is
# one of these names, or markup.
allowed='"Courier New"|"Lucida Console"|"GOG Galaxy/Games/Diablo"|"GOG Games/Diablo"|"<br><span style=\\"color:%1\\">%2</span>"'
found=$(grep -rnP '(QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8)\("[^"]*[A-Za-z]{2,}[ ][A-Za-z]{2,}[^"]*"' \
          "$root/src/app" "$root/src/ui" "$root/src/editor" | grep -vP '^\S+:\d+:\s*//' | grep -vP "$allowed")
# ...and a caption, title, tip or message given as a literal word is one too.
found+=$'\n'$(grep -rnP '(setText|setWindowTitle|setToolTip|setPlaceholderText|showMessage|setFormat|drawText|addItem|addMenu|addAction|QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QDockWidget|Inform|Error|Confirm|Ask)\((?:[^()]|\([^()]*\))*(QStringLiteral|QLatin1String|QString::fromLatin1)\("[A-Za-z]' \
          "$root/src/app" "$root/src/ui" "$root/src/editor" | grep -vP '^\S+:\d+:\s*//')
found=$(printf '%s\n' "$found" | sed '/^$/d')
if [ -n "$found" ]; then

  echo "words shown outside tr():"
  echo "$found"
  status=1
fi
exit $status
