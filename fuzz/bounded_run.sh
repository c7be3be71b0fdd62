#!/usr/bin/env bash
# Builds a fuzz target with clang in a folder of its own and runs a
# fixed-seed session of a fixed number of inputs.
# usage: bounded_run.sh SOURCE_DIR BUILD_DIR CLANG++ TARGET RUNS [LIBFUZZER_OPTION...]
set -euo pipefail

source_dir=$1
build_dir=$2
compiler=$3
target=$4
runs=$5
shift 5

# -O1 without NDEBUG: fast enough to fuzz, and the asserts stay on.
cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DVALDREK_FUZZ=ON -DVALDREK_WINDOW=OFF -DVALDREK_TESTS=OFF -DVALDREK_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target "$target"

cd "$build_dir"
"./fuzz/$target" -seed=1 -runs="$runs" -print_final_stats=1 "$@"
