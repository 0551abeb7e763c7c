#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder and checks its name, its
# dependencies and its contents. With PYTHON, also that the Python module imports from the
# package's contents and analyses a beam.  Usage: check_package.sh BUILD_DIR [PYTHON]
set -euo pipefail
build=$(cd "$1" && pwd)
python=${2:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/stavon_*.deb)
echo "built $(basename "$deb")"
fail=0
[ "$(dpkg-deb -f "$deb" Package)" = stavon ] || { echo "wrong package name"; fail=1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6svg6; do
  case "$depends" in *"$needed"*) ;; *) echo "missing dependency $needed"; fail=1 ;; esac
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/stavon ./usr/bin/stavon-cli ./usr/bin/stavon-render ./usr/share/applications/io.github.stavon.Stavon.desktop \
            ./usr/share/mime/packages/stavon.xml ./usr/share/icons/hicolor/scalable/apps/io.github.stavon.Stavon.svg \
            ./usr/share/icons/hicolor/scalable/mimetypes/application-x-stavon.svg \
            ./usr/share/metainfo/io.github.stavon.Stavon.metainfo.xml ./usr/share/doc/stavon/help/index.html; do
  if grep -qx "$path" <<<"$contents"; then echo "ok      $path"; else echo "MISSING $path"; fail=1; fi
done
if [ -n "$python" ]; then
  dpkg-deb -x "$deb" "$out/root"
  "$(dirname "$0")/check_python_module.sh" "$python" "$out/root/usr" || fail=1
fi
exit $fail
