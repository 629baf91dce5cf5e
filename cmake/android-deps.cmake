# The libraries of an Android build, compiled from the sources that
# android/fetch-sources.sh puts in QN_ANDROID_DEPS, under the same target
# names the desktop build gets from pkg-config: the rest of CMakeLists.txt is
# the same for both. SDL is the one shared library (SDL's Java activity loads
# libSDL2.so); the others are linked into libqnjni.so.
if(NOT QN_ANDROID_DEPS OR NOT IS_DIRECTORY ${QN_ANDROID_DEPS}/SDL2)
  message(FATAL_ERROR "QN_ANDROID_DEPS: run android/fetch-sources.sh, then pass its folder")
endif()
set(deps ${QN_ANDROID_DEPS})
set(BUILD_SHARED_LIBS OFF)

# A pkg-config-like name for a target that is built here.
function(qn_dep name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(PkgConfig::${name} INTERFACE ${ARGN})
endfunction()

set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${deps}/SDL2 ${CMAKE_BINARY_DIR}/deps/SDL2)
qn_dep(SDL2 SDL2::SDL2)

# Images: PNG, JPEG and the rest through the stb loaders SDL_image carries.
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_AVIF OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_JXL OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_TIF OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_WEBP OFF CACHE BOOL "" FORCE)
add_subdirectory(${deps}/SDL2_image ${CMAKE_BINARY_DIR}/deps/SDL2_image)
qn_dep(SDL2_IMAGE SDL2_image)

# TrueType text, with FreeType built from its source beside SDL_ttf's.
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ OFF CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory(${deps}/SDL2_ttf ${CMAKE_BINARY_DIR}/deps/SDL2_ttf)
qn_dep(SDL2_TTF SDL2_ttf)

# Sound: WAV, Ogg Vorbis (stb_vorbis), MP3 (dr_mp3) and FLAC (dr_flac), all
# carried by SDL_mixer; nothing else.
set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_VORBIS STB CACHE STRING "" FORCE)
set(SDL2MIXER_MP3_DRMP3 ON CACHE BOOL "" FORCE)
set(SDL2MIXER_MP3_MPG123 OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_FLAC_DRFLAC ON CACHE BOOL "" FORCE)
set(SDL2MIXER_FLAC_LIBFLAC OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_OPUS OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_MOD OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_MIDI OFF CACHE BOOL "" FORCE)
add_subdirectory(${deps}/SDL2_mixer ${CMAKE_BINARY_DIR}/deps/SDL2_mixer)
qn_dep(SDL2_MIXER SDL2_mixer)

# Lua 5.1: the library, without the stand-alone interpreter and compiler.
file(GLOB lua_sources ${deps}/lua/src/*.c)
list(FILTER lua_sources EXCLUDE REGEX "/(lua|luac|print)\\.c$")
add_library(qn_lua51 STATIC ${lua_sources})
target_compile_definitions(qn_lua51 PRIVATE LUA_USE_POSIX LUA_USE_DLOPEN)
target_include_directories(qn_lua51 PUBLIC ${deps}/lua/src ${deps}/lua/etc)
file(WRITE ${CMAKE_BINARY_DIR}/deps/lua-include/lua.hpp
  "extern \"C\" {\n#include \"lua.h\"\n#include \"lualib.h\"\n#include \"lauxlib.h\"\n}\n")
target_include_directories(qn_lua51 PUBLIC ${CMAKE_BINARY_DIR}/deps/lua-include)
target_link_libraries(qn_lua51 PRIVATE dl m)
qn_dep(LUA qn_lua51)

# SQLite from its one-file source.
add_library(qn_sqlite3 STATIC ${deps}/sqlite/sqlite3.c)
target_include_directories(qn_sqlite3 PUBLIC ${deps}/sqlite)
target_compile_definitions(qn_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)
qn_dep(SQLITE3 qn_sqlite3)

set(PUGIXML_BUILD_TESTS OFF CACHE BOOL "" FORCE)
add_subdirectory(${deps}/pugixml ${CMAKE_BINARY_DIR}/deps/pugixml)
qn_dep(PUGIXML pugixml::pugixml)

set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
add_subdirectory(${deps}/json ${CMAKE_BINARY_DIR}/deps/json)

# HTTP with TLS by mbed TLS; certificates from the system's store.
set(ENABLE_PROGRAMS OFF CACHE BOOL "" FORCE)
set(ENABLE_TESTING OFF CACHE BOOL "" FORCE)
add_subdirectory(${deps}/mbedtls ${CMAKE_BINARY_DIR}/deps/mbedtls)
set(MBEDTLS_INCLUDE_DIRS ${deps}/mbedtls/include CACHE PATH "" FORCE)
set(MBEDTLS_LIBRARY mbedtls CACHE STRING "" FORCE)
set(MBEDX509_LIBRARY mbedx509 CACHE STRING "" FORCE)
set(MBEDCRYPTO_LIBRARY mbedcrypto CACHE STRING "" FORCE)
set(CURL_USE_MBEDTLS ON CACHE BOOL "" FORCE)
set(CURL_USE_OPENSSL OFF CACHE BOOL "" FORCE)
set(CURL_CA_PATH /system/etc/security/cacerts CACHE STRING "" FORCE)
set(CURL_CA_BUNDLE none CACHE STRING "" FORCE)
set(BUILD_CURL_EXE OFF CACHE BOOL "" FORCE)
set(HTTP_ONLY ON CACHE BOOL "" FORCE)
set(CURL_DISABLE_LDAP ON CACHE BOOL "" FORCE)
set(USE_LIBIDN2 OFF CACHE BOOL "" FORCE)
set(CURL_ZLIB ON CACHE BOOL "" FORCE)
add_subdirectory(${deps}/curl ${CMAKE_BINARY_DIR}/deps/curl)
qn_dep(CURL CURL::libcurl)
