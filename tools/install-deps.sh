#!/usr/bin/env bash
# Installs the Debian packages of the named sets, each only for the command
# that needs it (the Makefile names the sets):
#   build  compilers and libraries for the runner, the fonts it draws with
#          (make run)
#   test   what the test programs build with and the suite runs (make build,
#          make test, make check)
#   bench  what the benchmarks run against, LuaJIT's headers for the runner
#          bunnymark plays beside the Lua 5.1 one (make bench), and valgrind
#          for bunnymark's counted frame (bench/bunnymark/counts.py)
# With no set named, all three. Does nothing when every package is there.
set -euo pipefail

build=(
  build-essential cmake pkg-config
  liblua5.1-0-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core
  libcurl4-openssl-dev ca-certificates openssl libsqlite3-dev libpugixml-dev nlohmann-json3-dev zlib1g-dev
)
test=(
  libgtest-dev libgmock-dev
  default-jdk-headless
  xvfb xauth xdotool libgl1-mesa-dri
  python3
  clang-format
)
bench=(
  libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  python3 love linux-perf
  libluajit-5.1-dev
  valgrind
)

sets=("$@")
if [ ${#sets[@]} -eq 0 ]; then sets=(build test bench); fi
packages=()
for s in "${sets[@]}"; do
  case "$s" in
    build) packages+=("${build[@]}") ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    *) echo "install-deps: unknown set '$s' (build, test or bench)" >&2; exit 2 ;;
  esac
done

# A build against LuaJIT (make test-luajit) asks for its headers too.
if [ "${QN_LUA:-}" = "luajit" ]; then packages+=(libluajit-5.1-dev); fi

missing=()
for p in "${packages[@]}"; do
  if [[ " ${missing[*]} " == *" $p "* ]]; then continue; fi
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
