#!/usr/bin/env bash
# Installs what is missing, builds, then opens the window ("run") or runs the
# whole test suite headless ("test"). Works on a fresh Debian 12 or Ubuntu.
set -euo pipefail

mode=${1:-}
if [[ $mode != run && $mode != test ]]; then
    echo "usage: $0 run|test" >&2
    exit 64
fi
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-dejavu-extra
    fonts-noto-core # captions are measured with both desktop families
    clang-14 libclang-rt-14-dev binutils dpkg-dev # fuzz run, hardening check (readelf), Debian package
    libexpat1-dev # the fuzz run reads each ship's fleet map back as XML
    desktop-file-utils appstream lintian # validate the desktop entry, the metainfo and the Debian package in the tests
    libcli11-dev # valdrek-batch: command-line options
    # the real-window test: its own X server, real input, the real clipboard
    xvfb xdotool xclip python3
    # the page: the generator as WebAssembly, tested in headless Chromium
    emscripten chromium chromium-driver python3-selenium
)
# The fleet page's grid library comes from the npm registry, pinned by web/package-lock.json.
# A node that carries its own npm (as NodeSource's does) conflicts with Debian's package.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Once per lock: afterwards the build needs no network.
if ! cmp -s web/package-lock.json web/node_modules/.valdrek-lock; then
    (cd web && npm ci --ignore-scripts --no-audit --no-fund)
    cp web/package-lock.json web/node_modules/.valdrek-lock
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVALDREK_WEB=ON
cmake --build build

if [[ $mode == run ]]; then
    exec build/app/valdrek
else
    cd build
    ctest --output-on-failure
fi
