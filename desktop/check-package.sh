#!/bin/sh
# Builds the Debian package from a configured build tree and checks it as apt-get would see it:
# its version, the runtime packages it depends on, its files, and the program started from the
# packaged launcher in an X server of its own (Xvfb).
# Usage: check-package.sh BUILD_DIR APP_ID VERSION
set -u
build=$1 id=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/xolvik_*.deb)
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for p in libqt6widgets6 libcanberra0 fonts-ipafont-gothic; do
    echo "$depends" | grep -qx "$p" || fail "does not depend on $p"
done

dpkg-deb -x "$deb" "$work/root"
for f in bin/xolvik share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$work/root/usr/$f" ] || fail "no /usr/$f in the package"
done

"$here/with-xvfb.sh" "$here/start-from-launcher.sh" \
    "$work/root/usr/share/applications/$id.desktop" "$work/root/usr/bin"
