#!/usr/bin/env bash
# Fails unless every binary given is a PIE with full RELRO and stack canaries;
# a binary given after --fortified must also call checked libc functions.
# usage: check_hardening.sh [--fortified BINARY]... BINARY...
set -uo pipefail

failures=0
fail() {
    echo "$1: $2" >&2
    failures=$((failures + 1))
}

fortified=()
binaries=()
while (($#)); do
    if [[ $1 == --fortified ]]; then
        fortified+=("$2")
        binaries+=("$2")
        shift 2
    else
        binaries+=("$1")
        shift
    fi
done

for binary in "${binaries[@]}"; do
    header=$(readelf -hW "$binary") || { fail "$binary" "not readable as ELF"; continue; }
    segments=$(readelf -lW "$binary")
    dynamic=$(readelf -dW "$binary")
    symbols=$(readelf --dyn-syms -W "$binary")

    grep -Eq 'Type:[[:space:]]+DYN' <<<"$header" || fail "$binary" "not position independent (ELF type is not DYN)"
    grep -Eq '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic" || fail "$binary" "no PIE flag"
    grep -q 'GNU_RELRO' <<<"$segments" || fail "$binary" "no GNU_RELRO segment"
    grep -Eq '\(BIND_NOW\)|\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" \
        || fail "$binary" "symbols are bound lazily (no BIND_NOW): RELRO is partial"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$binary" "no stack protector (__stack_chk_fail)"
    if [[ " ${fortified[*]} " == *" $binary "* ]]; then
        grep -v __stack_chk_fail <<<"$symbols" | grep -Eq '__[a-z_]+_chk\b' \
            || fail "$binary" "no fortified libc call (__*_chk)"
    fi
done

((failures == 0)) && echo "hardened: ${binaries[*]}"
exit $((failures > 0))
