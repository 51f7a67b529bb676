#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all present. With
# "arm64", those of the cross build for 64-bit ARM instead: the cross compiler, qemu's user-mode
# emulator and the arm64 libraries (Debian's multiarch, which this adds the architecture for).
set -euo pipefail

arm64=false
[ "${1:-}" = arm64 ] && arm64=true

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev nlohmann-json3-dev libstb-dev
  clang libclang-rt-14-dev
  libsdl2-dev libgles-dev libegl-dev libgl-dev
  python3
)

if $arm64; then
  packages=(
    g++-aarch64-linux-gnu qemu-user nlohmann-json3-dev
    libgtest-dev:arm64 libgmock-dev:arm64 libfmt-dev:arm64 libstb-dev:arm64
  )
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if $arm64 && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
