#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds the Debian package from a configured build tree and checks it as apt-get would see it:
# its version, the runtime packages it depends on, its files, what lintian says of it, and the
# program started from the packaged launcher in an X server of its own (Xvfb).
# Usage: check-package.sh BUILD_DIR APP_ID VERSION
set -u
# A umask that lets the group write: the package's modes must not depend on who builds it.
umask 002
build=$1 id=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
"$here/../tools/need.sh" dpkg-deb dpkg-shlibdeps lintian Xvfb xdotool || exit $?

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
for f in games/xolvik share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg \
         share/man/man6/xolvik.6.gz share/doc/xolvik/copyright share/doc/xolvik/changelog.gz \
         share/mime/packages/$id.xml; do
    [ -s "$work/root/usr/$f" ] || fail "no /usr/$f in the package"
done
latest=$(zcat "$work/root/usr/share/doc/xolvik/changelog.gz" | sed -n '1s/^xolvik (\(.*\)).*/\1/p')
[ "$latest" = "$version" ] || fail "the changelog's latest entry is '$latest', not $version"

# No error and no warning (informational tags, seen with lintian -I, do not count). Lintian
# runs `man --warnings` on the manual page, too.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian"; }
cat "$work/lintian.log"

"$here/../tools/with-xvfb.sh" "$here/start-from-launcher.sh" \
    "$work/root/usr/share/applications/$id.desktop" "$work/root"
