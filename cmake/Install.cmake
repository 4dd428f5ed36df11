# `cmake --install <build> --prefix <dir>` lays out what a game of its own builds against: the
# library and its headers, the two programs, the framework's content and the CMake package, which
# brings orvane_add_module with it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORVANE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Orvane)

# The programs find the library beside them wherever the tree is put.
file(RELATIVE_PATH library_from_programs
  /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
set_target_properties(orvane-pack orvane-player PROPERTIES
  INSTALL_RPATH "$ORIGIN/${library_from_programs}")

# A module must be stamped with the version of the library that it is built against.
set_property(TARGET orvane APPEND PROPERTY EXPORT_PROPERTIES ORVANE_VERSION)
target_include_directories(orvane PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS orvane EXPORT OrvaneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS orvane-pack orvane-player RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The back ends stay out: only the programs link them.
install(DIRECTORY src/orvane DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h"
  PATTERN platform EXCLUDE)
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane/content)

install(EXPORT OrvaneTargets NAMESPACE Orvane:: DESTINATION ${ORVANE_INSTALL_CMAKEDIR})
configure_package_config_file(cmake/OrvaneConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrvaneConfig.cmake
  INSTALL_DESTINATION ${ORVANE_INSTALL_CMAKEDIR})
# Versions before 1.0 differ in their minor number. A module is stamped with the whole version and
# runs only on the player installed beside this library.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/OrvaneConfig.cmake
  ${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake
  cmake/Compiler.cmake
  cmake/Module.cmake
  cmake/module_stamp.cpp
  DESTINATION ${ORVANE_INSTALL_CMAKEDIR})
