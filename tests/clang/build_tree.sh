#!/usr/bin/env bash
# Builds the whole tree (window, batch, tests, benchmarks) with another
# compiler in a folder of its own, warnings in this project's code as errors.
# usage: build_tree.sh SOURCE_DIR BUILD_DIR COMPILER
set -euo pipefail

source_dir=$1
build_dir=$2
compiler=$3

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Release \
    -DVALDREK_WERROR=ON >/dev/null
cmake --build "$build_dir"
