#!/usr/bin/env bash
# Draws every picture of the show into assets/pictures/ (JPEGs and window_icon.bmp), and the
# program's icon for the desktop's application menu into packaging/icons/ (PNG and SVG).
#
# Needs these Debian packages:
#   g++ cmake pkg-config libcairo2-dev libjpeg-dev fonts-liberation2
# e.g.  sudo apt-get install -y g++ cmake pkg-config libcairo2-dev libjpeg-dev fonts-liberation2
#
# The generator is built in a temporary folder that is removed afterwards; the slide show's own
# build does not include it.
set -euo pipefail

assets="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT

# Without the font, fontconfig would silently draw every label in some other face; and the older
# Liberation Sans 1.x (Debian's fonts-liberation) has other glyphs and spacing, so the pictures
# would no longer match the committed ones. fontconfig gives the version in 16.16 fixed point.
font="$(fc-match -f '%{family[0]}|%{fontversion}' 'Liberation Sans' 2>/dev/null || true)"
if [[ "${font%|*}" != "Liberation Sans" || "${font#*|}" -lt 131072 ]]; then
    echo "make_pictures.sh: Liberation Sans 2 not found; install fonts-liberation2" >&2
    exit 1
fi

cmake -S "$assets/generator" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" >/dev/null
icons="$(dirname "$assets")/packaging/icons"
mkdir -p "$assets/pictures" "$icons"
"$build/picture_generator" "$assets/pictures" "$icons"
echo "Pictures written to $assets/pictures, icons to $icons"
