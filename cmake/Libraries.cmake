# Everything comes from the Debian packages listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(Threads REQUIRED)
find_path(SPDLOG_HEADERS spdlog/logger.h REQUIRED)
pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(CURL REQUIRED libcurl)
# The fonts are found as the desktop finds them.
pkg_check_modules(FONTCONFIG REQUIRED fontconfig)
# The readers whose own reading of a header tells a picture's size: the JPEG library unpacks a JPEG itself, SDL2_image
# unpacks a PNG with the PNG library, and zlib (which comes with it) inflates its image data once before.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)

# Linked without their compiler flags, which would not match the precompiled header. libcurl is opened when it is first
# needed, and only its header is used here. spdlog is used from its headers alone.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${SDL_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS} ${PNG_INCLUDE_DIRS}
                                                             ${JPEG_INCLUDE_DIRS} ${FONTCONFIG_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${SDL_LINK_LIBRARIES} ${PNG_LIBRARIES} ${JPEG_LIBRARIES}
                                                 ${FONTCONFIG_LINK_LIBRARIES} box2d::box2d Threads::Threads ${CMAKE_DL_LIBS})
