#!/usr/bin/env bash
# Brings translations/*.ts up to the sources with Qt's lupdate: a new text of the window comes in
# unfinished, for its translators; a text the sources no longer have goes. The build's test
# translations_complete fails until every entry is translated again.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)
for ts in translations/quillmarrow_*.ts; do
  language=${ts#translations/quillmarrow_}
  "$lupdate" -silent -no-obsolete -locations none src -ts "$ts" -target-language "${language%.ts}"
done
