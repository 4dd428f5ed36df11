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

# What the back ends use.
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET glesv2 sdl2 SDL2_image SDL2_mixer)

# The local servers of the tests and the sample.
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
