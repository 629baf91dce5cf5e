#!/usr/bin/env bash
# Installs the Debian packages the build, the runner and the tests need.
# Does nothing when every package is already present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  liblua5.1-0-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core
  libcurl4-openssl-dev ca-certificates openssl libsqlite3-dev libpugixml-dev nlohmann-json3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  default-jdk-headless
  xvfb xauth
  python3 love libgl1-mesa-dri linux-perf
  clang-format
)

# A build against LuaJIT (make test-luajit) asks for its headers too.
if [ "${QN_LUA:-}" = "luajit" ]; then packages+=(libluajit-5.1-dev); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
