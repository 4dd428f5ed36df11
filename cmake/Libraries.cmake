find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(Boost 1.81 REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

# What liborvane uses behind its headers.
pkg_check_modules(CoreLibraries REQUIRED IMPORTED_TARGET
  freetype2
  libarchive
  libcrypto
  libcurl
  libutf8proc
  re2
  zlib
)

# Of Bullet only the collision world is used. Recast and Detour come without a package file.
find_package(Bullet REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(SpatialLibraries INTERFACE IMPORTED)
target_include_directories(SpatialLibraries INTERFACE ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(SpatialLibraries INTERFACE
  ${BULLET_COLLISION_LIBRARY} ${BULLET_MATH_LIBRARY} ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

# What the back ends use.
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET glesv2 sdl2 SDL2_image SDL2_mixer)

# The local servers of the tests and the sample.
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
