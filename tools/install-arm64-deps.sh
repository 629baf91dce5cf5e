#!/usr/bin/env bash
# Installs what `make check-arm64` needs and does nothing when it is all there:
#   - the aarch64 cross compiler and qemu's user-mode emulator (host packages);
#   - a sysroot of Debian's arm64 libraries and headers for the runtime and its
#     tests, unpacked under QN_ARM64_SYSROOT (default /opt/qn-arm64-sysroot).
#
# The arm64 libraries are not installed with dpkg beside their amd64 twins:
# a library package that is "Multi-Arch: same" must have the very same version
# for both architectures, and the archive moves ahead of a machine's image
# (point releases, security updates), so installing libsdl2-dev:arm64 would
# upgrade the machine's own libc6, zlib1g, libssl3 and more. Instead apt-get
# resolves and downloads the arm64 packages against a private package state
# (its own lists, an empty status file, arm64 as the only architecture) and
# they are unpacked into the sysroot; the machine's packages are left as they
# are. For the same reason the cross compiler comes as g++-aarch64-linux-gnu
# rather than crossbuild-essential-arm64, whose dpkg-cross part would upgrade
# perl. The emulator runs the arm64 programs with the sysroot as their root
# (qemu-aarch64 -L), so its loader, C library and libraries are the ones they
# were linked against.
set -euo pipefail

SYSROOT=${QN_ARM64_SYSROOT:-/opt/qn-arm64-sysroot}

host_packages=(g++-aarch64-linux-gnu qemu-user cmake pkg-config python3)

# The libraries the runtime, its tests and the test tools link against.
arm64_packages=(
  liblua5.1-0-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core
  libcurl4-openssl-dev libsqlite3-dev libpugixml-dev nlohmann-json3-dev zlib1g-dev
  libgtest-dev libgmock-dev
)

# Packages of the resolved set that are not unpacked: the C library's and the
# kernel's headers and the compiler's libraries come with the cross compiler
# (two copies of the C headers on the include path would mix), and programs,
# interpreters, drivers and data files that nothing here links or runs (Mesa's
# GL drivers and their LLVM, Python, a sound font) only cost the download.
skip_pattern='^(libc6-dev|libc-dev-bin|linux-libc-dev|libcrypt-dev|libnsl-dev|libtirpc-dev|rpcsvc-proto|libgcc-[0-9]+-dev|libstdc\+\+-[0-9]+-dev|libllvm[0-9]+|libz3-[0-9]+|libgl1-mesa-dri|timgm6mb-soundfont|python3.*|libpython3.*|icu-devtools|libicu-dev|tar|dpkg|sed|ncurses-bin|sysvinit-utils|debconf|media-types|sgml-base|xml-core|pkgconf|pkgconf-bin|pkg-config|libglib2.0-bin|libglib2.0-dev-bin|libwayland-bin|readline-common)$'

stamp_text() {
  printf '%s\n' "sysroot 1" "skip $skip_pattern" "${arm64_packages[@]}"
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${host_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "install-arm64-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -f "$SYSROOT/.qn-sysroot" ] && [ "$(cat "$SYSROOT/.qn-sysroot")" = "$(stamp_text)" ]; then
  exit 0
fi

echo "install-arm64-deps: making the arm64 sysroot in $SYSROOT"
# The private package state lives beside the sysroot; a failed run leaves no
# stamp, so the next one starts over.
state="$SYSROOT.apt"
$SUDO rm -rf "$SYSROOT" "$state"
$SUDO mkdir -p "$SYSROOT" "$state/lists/partial" "$state/cache" "$state/archives/partial"
$SUDO touch "$state/status"
apt_opts=(
  -o APT::Architecture=arm64 -o APT::Architectures::=arm64
  -o Dir::State::status="$state/status" -o Dir::State::Lists="$state/lists"
  -o Dir::Cache="$state/cache" -o Dir::Cache::archives="$state/archives"
  -o Debug::NoLocking=1 -o APT::Install-Recommends=0 -o APT::Sandbox::User=root
)
$SUDO apt-get -qq "${apt_opts[@]}" update
# The whole dependency closure, as apt would install it on an empty arm64 system.
mapfile -t uris < <(apt-get -qq "${apt_opts[@]}" install --print-uris -y "${arm64_packages[@]}" \
  | sed -n "s/^'\([^']*\)' \([^ ]*\) .*/\2/p")
debs=()
for f in "${uris[@]}"; do
  name=${f%%_*}
  if [[ ! "$name" =~ $skip_pattern ]]; then debs+=("$f"); fi
done
want=()
for f in "${debs[@]}"; do
  IFS=_ read -r name version _ <<<"$f"
  version=${version//%3a/:}
  want+=("$name=$version")
done
(cd "$state/archives" && $SUDO apt-get -qq "${apt_opts[@]}" download "${want[@]}")
for f in "$state"/archives/*.deb; do
  $SUDO dpkg-deb -x "$f" "$SYSROOT"
done
# Links that name an absolute path mean a path inside the sysroot.
while IFS= read -r link; do
  target=$(readlink "$link")
  $SUDO ln -sfn "$SYSROOT$target" "$link"
done < <(find "$SYSROOT" -type l -lname '/*')
$SUDO rm -rf "$state/archives"
stamp_text | $SUDO tee "$SYSROOT/.qn-sysroot" > /dev/null
echo "install-arm64-deps: ${#debs[@]} arm64 packages unpacked"
