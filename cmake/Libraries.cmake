# Third-party libraries. All are Debian packages, listed in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(nettle REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(typography REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisfile ogg)
