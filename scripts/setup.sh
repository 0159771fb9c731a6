#!/usr/bin/env bash
# One entry point for people and CI:
#   scripts/setup.sh run    install what is missing, build, start the editor
#   scripts/setup.sh test   install what is missing, build, run every test
# Safe to repeat: packages are installed only when missing and the build is
# incremental (ccache keeps rebuilds after a clean clone short).
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KOLVANE_BUILD_DIR:-$root/build}

packages=(
    build-essential cmake ninja-build pkg-config ccache git
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-svg-dev libqt6opengl6-dev libgl-dev
    # The toolkit's own texts (file dialogs, standard buttons) in the interface's languages.
    qt6-translations-l10n
    libass-dev libfontconfig-dev libfreetype-dev fontconfig
    libmpv-dev ffmpeg libavformat-dev libavcodec-dev libavutil-dev
    libsqlite3-dev libuchardet-dev libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
    # Spell checking and the dictionaries Debian ships for the interface's languages.
    libhunspell-dev hunspell-en-us hunspell-es hunspell-fr hunspell-de-de hunspell-pt-br
    hunspell-pt-pt hunspell-ru hunspell-ar hunspell-hi hunspell-id hunspell-it hunspell-ko
    hunspell-nl hunspell-pl hunspell-th hunspell-tr hunspell-uk hunspell-vi
    xvfb xauth fonts-dejavu-core
    # Manual pages, and the checks and packing of the installed files.
    help2man desktop-file-utils appstream dpkg-dev
    # Not needed by the program: fonts most desktops have, so the tests run
    # against the font choices of a real machine and catch any reliance on them.
    fonts-urw-base35 fonts-liberation2
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVANE_BUILD_BENCH=ON >/dev/null
fi
if ! cmake --build "$build" -- -j"$(nproc)" >"$build/build.log" 2>&1; then
    tail -n 80 "$build/build.log" >&2
    echo "Build failed; the whole log is $build/build.log" >&2
    exit 1
fi

case "$mode" in
    run)
        exec "$build/bin/kolvane" "${@:2}"
        ;;
    test)
        cd "$build"
        export QT_QPA_PLATFORM=offscreen
        ctest --output-on-failure -j"$(nproc)" --timeout 600
        ;;
    *)
        echo "usage: scripts/setup.sh run|test" >&2
        exit 2
        ;;
esac
