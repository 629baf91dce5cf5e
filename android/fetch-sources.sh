#!/usr/bin/env bash
# Fetches the sources the Android build compiles, into android/deps/ (outside
# git): the same versions of the same libraries as the desktop build uses on
# Debian 12, taken from Debian's archive and checked against the SHA-256
# sums of Debian's source packages (the .dsc files of these versions), then
# SDL's Java sources for its Android activity, which Debian's source package
# leaves out, from SDL's own release of the same version.
#
#   android/fetch-sources.sh            does nothing for what is already there
#
# Needs curl, tar (gzip, xz) and, to make SQLite's one-file source, tclsh.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
deps="${QN_ANDROID_DEPS:-$here/deps}"
mirror="${QN_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
mkdir -p "$deps/downloads"

# name  Debian pool path  orig tarball  SHA-256
sources=(
  "SDL2        main/libs/libsdl2        libsdl2_2.26.5+dfsg.orig.tar.gz        b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3"
  "SDL2_image  main/libs/libsdl2-image  libsdl2-image_2.6.3+dfsg.orig.tar.gz   6ab05c624f6c7a5d2701e36d6b16079be8c6445fca29f6f0a85eb8e746b4b3d6"
  "SDL2_ttf    main/libs/libsdl2-ttf    libsdl2-ttf_2.20.1+dfsg.orig.tar.xz    89a5712f569ef3444b3388561eaa3cfa2ddfe2551c3146efac774a88c2e2e8af"
  "SDL2_mixer  main/libs/libsdl2-mixer  libsdl2-mixer_2.6.2+dfsg.orig.tar.xz   648d9545a92a4839b5edecc775d54608516bc8963d609a8d2193df94518ca072"
  "freetype    main/f/freetype          freetype_2.12.1+dfsg.orig.tar.xz       7dedb6b9adf331559daea614a83b8de42a753e685ec8e1c4bdb4529eb880b0d1"
  "lua         main/l/lua5.1            lua5.1_5.1.5.orig.tar.gz               2640fc56a795f29d28ef15e13c34a47e223960b0240e8cb0a82d9b0738695333"
  "curl        main/c/curl              curl_7.88.1.orig.tar.gz                cdb38b72e36bc5d33d5b8810f8018ece1baa29a8f215b4495e495ded82bbf3c7"
  "mbedtls     main/m/mbedtls           mbedtls_2.28.3.orig.tar.gz             3b4953aa55a681e084d31892d9904cc5328d6b4958ea57b90ae4b4f94ae69a8d"
  "sqlite      main/s/sqlite3           sqlite3_3.40.1.orig.tar.xz             aaa776260ab4dc976db34aa7891819484c8676b5b2783123ebc6301e2ca5d655"
  "pugixml     main/p/pugixml           pugixml_1.13.orig.tar.gz               5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1"
  "json        main/n/nlohmann-json3    nlohmann-json3_3.11.2.orig.tar.gz      d69f9deb6a75e2580465c6c4c5111b89c4dc2fa94e3a85fcd2ffcd9a143d9273"
)

# SDL's release of the same version, for android-project's Java sources only.
# Its checksum could not be taken where this script was written (no access to
# SDL's download site): pin it here after checking the release's signature
# (SDL2-2.26.5.tar.gz.sig, signed by SDL's maintainer); until then the script
# stops and prints the sum of what it fetched.
sdl_release_url="https://github.com/libsdl-org/SDL/releases/download/release-2.26.5/SDL2-2.26.5.tar.gz"
sdl_release_sha256="${QN_SDL_RELEASE_SHA256:-}"

fetch() {  # url file sha256
  local url="$1" file="$2" sum="$3"
  if [ ! -f "$file" ]; then
    echo "fetching $url"
    curl -fsSL -o "$file.part" "$url"
    mv "$file.part" "$file"
  fi
  local got
  got="$(sha256sum "$file" | cut -d' ' -f1)"
  if [ -z "$sum" ]; then
    echo "$file: SHA-256 $got; pin it (QN_SDL_RELEASE_SHA256) once the release's signature is checked" >&2
    exit 1
  fi
  if [ "$got" != "$sum" ]; then
    echo "$file: SHA-256 $got, expected $sum; removed" >&2
    rm -f "$file"
    exit 1
  fi
}

unpack() {  # file into
  local file="$1" into="$2"
  [ -d "$into" ] && return
  mkdir -p "$into.part"
  tar -xf "$file" -C "$into.part" --strip-components=1
  mv "$into.part" "$into"
}

for line in "${sources[@]}"; do
  read -r name pool file sum <<<"$line"
  fetch "$mirror/pool/$pool/${file//+/%2B}" "$deps/downloads/$file" "$sum"
  unpack "$deps/downloads/$file" "$deps/$name"
done

# SDL_ttf builds FreeType from its own tree when vendored.
if [ ! -e "$deps/SDL2_ttf/external/freetype/CMakeLists.txt" ]; then
  mkdir -p "$deps/SDL2_ttf/external"
  rm -rf "$deps/SDL2_ttf/external/freetype"
  ln -s "$deps/freetype" "$deps/SDL2_ttf/external/freetype"
fi

# SQLite's one-file source, made from its source tree.
if [ ! -f "$deps/sqlite/sqlite3.c" ]; then
  (cd "$deps/sqlite" && ./configure --quiet && make -s sqlite3.c)
fi

# SDL's Java sources for the activity.
fetch "$sdl_release_url" "$deps/downloads/SDL2-2.26.5.tar.gz" "$sdl_release_sha256"
if [ ! -d "$deps/sdl-java/org/libsdl/app" ]; then
  mkdir -p "$deps/sdl-java"
  tar -xzf "$deps/downloads/SDL2-2.26.5.tar.gz" -C "$deps/sdl-java" --strip-components=6 \
    SDL2-2.26.5/android-project/app/src/main/java/org
  mkdir -p "$deps/sdl-java/org" && [ -d "$deps/sdl-java/libsdl" ] && mv "$deps/sdl-java/libsdl" "$deps/sdl-java/org/"
fi
echo "sources ready in $deps"
