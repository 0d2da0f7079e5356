#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the content tools need.
# Idempotent: quiet and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache clang clang-format libclang-rt-14-dev
  libsdl2-dev libepoxy-dev libegl-mesa0 libgl1-mesa-dri libgles2
  zlib1g-dev libminizip-dev libpng-dev libjpeg62-turbo-dev libstb-dev
  libogg-dev libvorbis-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev lld
  libcairo2-dev libfreetype-dev fonts-dejavu-core unicode-data xvfb
  # SDL draws its message boxes on X with the core fonts.
  xfonts-base
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
