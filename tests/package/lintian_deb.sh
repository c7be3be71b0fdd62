#!/usr/bin/env bash
# Runs lintian on the package that check_deb.sh built; every tag it shows,
# informational and pedantic ones included, fails the test.
# usage: lintian_deb.sh PACKAGE_DIR
set -euo pipefail

shopt -s nullglob
debs=("$1"/valdrek_*.deb)
if ((${#debs[@]} != 1)); then
    echo "expected one valdrek_*.deb in $1" >&2
    exit 1
fi
lintian --display-info --pedantic --fail-on error,warning,info,pedantic "${debs[0]}"
