#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR, prefix /usr) and checks that every file
# stands in its XDG place and that the desktop entry, the MIME type, the icons and the
# AppStream metainfo name each other correctly; validates them where the validators are
# installed. With PYTHON (the interpreter the module is built for), also that the Python
# module imports from its installed place and analyses a beam.
# Usage: check_install.sh BUILD_DIR [PYTHON]
set -euo pipefail
build=$1
python=${2:-}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"

fail=0
expect() {
  if [ -e "$root/$1" ]; then echo "ok      $1"; else echo "MISSING $1"; fail=1; fi
}
expect bin/stavon
expect bin/stavon-cli
expect bin/stavon-render
expect share/applications/io.github.stavon.Stavon.desktop
expect share/mime/packages/stavon.xml
expect share/icons/hicolor/scalable/apps/io.github.stavon.Stavon.svg
expect share/icons/hicolor/scalable/mimetypes/application-x-stavon.svg
expect share/metainfo/io.github.stavon.Stavon.metainfo.xml
expect share/doc/stavon/help/index.html
[ -x "$root/bin/stavon" ] && [ -x "$root/bin/stavon-cli" ] || { echo "programs not executable"; fail=1; }

desktop="$root/share/applications/io.github.stavon.Stavon.desktop"
# The entry's icon is the installed program icon; its MIME type is the one installed.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -e "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "Icon=$icon has no icon file"; fail=1; }
# Every MIME type the entry opens (".stv" and the JSON beam files) is installed, with its icon.
for mime in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
  grep -q "<mime-type type=\"$mime\">" "$root/share/mime/packages/stavon.xml" || { echo "MIME type $mime not installed"; fail=1; }
done
for mimeicon in $(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$root/share/mime/packages/stavon.xml" | sort -u); do
  [ -e "$root/share/icons/hicolor/scalable/mimetypes/$mimeicon.svg" ] || { echo "MIME icon $mimeicon missing"; fail=1; }
done
grep -q "<launchable type=\"desktop-id\">io.github.stavon.Stavon.desktop</launchable>" "$root/share/metainfo/io.github.stavon.Stavon.metainfo.xml" \
  || { echo "metainfo does not launch the desktop entry"; fail=1; }

# One reverse-DNS id names the metainfo, the desktop entry and the program icon.
id=$(sed -n 's:.*<id>\([^<]*\)</id>.*:\1:p' "$root/share/metainfo/io.github.stavon.Stavon.metainfo.xml" | head -n 1)
[ "$id" = io.github.stavon.Stavon ] || { echo "metainfo id $id is not the application id"; fail=1; }
[ "$icon" = "$id" ] || { echo "Icon=$icon is not the application id $id"; fail=1; }
[ "$(basename "$desktop" .desktop)" = "$id" ] || { echo "desktop entry not named after the id $id"; fail=1; }

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" && echo "ok      desktop-file-validate" || fail=1
else
  echo "skipped desktop-file-validate (not installed)"
fi
if command -v appstreamcli >/dev/null; then
  # Passes, and without a warning or an informative note (the validator fails on warnings
  # by itself; notes are looked for in what it says).
  if report=$(appstreamcli validate --no-net "$root/share/metainfo/io.github.stavon.Stavon.metainfo.xml" 2>&1) \
     && ! grep -q '^[EWI]: ' <<<"$report"; then
    echo "ok      appstreamcli validate"
  else
    echo "$report"; fail=1
  fi
else
  echo "skipped appstreamcli validate (not installed)"
fi
if command -v update-mime-database >/dev/null; then
  # The MIME database built from the installed package knows ".stv" files.
  cp -r "$root/share/mime" "$stage/mime"
  update-mime-database "$stage/mime" >/dev/null 2>&1
  grep -q "application/x-stavon:\*.stv" "$stage/mime/globs" && echo "ok      *.stv is application/x-stavon" \
    || { echo "*.stv not in the MIME globs"; fail=1; }
  # JSON beam files by their double extension, a plain ".json" left to application/json.
  grep -q "application/x-stavon-beam+json:\*.stavon.json" "$stage/mime/globs" \
    && echo "ok      *.stavon.json is application/x-stavon-beam+json" || { echo "*.stavon.json not in the MIME globs"; fail=1; }
  if grep -q ":\*.json$" "$stage/mime/globs" && grep ":\*.json$" "$stage/mime/globs" | grep -q "stavon"; then
    echo "the program claims every .json file"; fail=1
  fi
  grep -q "stavon-beam" "$stage/mime/magic" && echo "ok      the MIME magic knows \"format\": \"stavon-beam\"" \
    || { echo "no MIME magic for JSON beam files"; fail=1; }
fi
# The installed command-line tool runs.
"$root/bin/stavon-cli" analyse "$(dirname "$0")/../../examples/example.stv" >/dev/null \
  && echo "ok      stavon-cli runs from the staging folder" || fail=1
if [ -n "$python" ]; then
  "$(dirname "$0")/check_python_module.sh" "$python" "$root" || fail=1
fi
exit $fail
