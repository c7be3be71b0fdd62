#!/usr/bin/env bash
# Builds the Debian package from the build folder into a folder of its own and
# checks its control fields and that it installs the programs, their manual
# pages and their desktop integration, and the page when it is built.
# usage: check_deb.sh BUILD_DIR OUTPUT_DIR [with-page]
set -euo pipefail

build_dir=$1
output_dir=$2
with_page=${3:-}

rm -rf "$output_dir"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$output_dir" >/dev/null
shopt -s nullglob
debs=("$output_dir"/valdrek_0.5_*.deb)
if ((${#debs[@]} != 1)); then
    echo "expected one valdrek_0.5_*.deb in $output_dir" >&2
    exit 1
fi

failures=0
expect() {
    local what=$1 pattern=$2 listing=$3
    grep -Eq "$pattern" <<<"$listing" || {
        echo "missing $what ($pattern)" >&2
        failures=$((failures + 1))
    }
}

info=$(dpkg-deb -I "${debs[0]}")
expect "package name" '^ Package: valdrek$' "$info"
expect "version" '^ Version: 0\.5$' "$info"
expect "maintainer" '^ Maintainer: The Valdrek developers <valdrek@users\.noreply\.github\.com>$' "$info"
expect "section" '^ Section: devel$' "$info"
expect "Qt runtime dependency" '^ Depends: .*libqt6widgets6' "$info"
expect "platform plugin dependency" '^ Depends: .*qt6-qpa-plugins' "$info"

contents=$(dpkg-deb -c "${debs[0]}")
expect "program" ' \./usr/bin/valdrek$' "$contents"
expect "batch program" ' \./usr/bin/valdrek-batch$' "$contents"
expect "desktop entry" ' \./usr/share/applications/[^/]+\.desktop$' "$contents"
expect "metainfo" ' \./usr/share/metainfo/[^/]+\.metainfo\.xml$' "$contents"
expect "bitmap icon" ' \./usr/share/icons/hicolor/[0-9]+x[0-9]+/apps/[^/]+\.png$' "$contents"
expect "scalable icon" ' \./usr/share/icons/hicolor/scalable/apps/[^/]+\.svg$' "$contents"
if [[ $with_page == with-page ]]; then
    expect "page" ' \./usr/share/valdrek/valdrek\.html$' "$contents"
fi
expect "copyright" ' \./usr/share/doc/valdrek/copyright$' "$contents"
expect "changelog" ' \./usr/share/doc/valdrek/changelog\.gz$' "$contents"
expect "manual page" ' \./usr/share/man/man1/valdrek\.1\.gz$' "$contents"
expect "batch manual page" ' \./usr/share/man/man1/valdrek-batch\.1\.gz$' "$contents"

((failures == 0)) && echo "packaged: ${debs[0]##*/}"
exit $((failures > 0))
