# The installed libraries that the game stands on.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(BACKENDS REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer pangocairo libcurl pugixml libwebp)
