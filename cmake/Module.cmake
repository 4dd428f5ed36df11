# orvane_add_module(<target> [ASSEMBLY <name>] SOURCES <file>...)
#
# Builds a game module: the library that the player loads from the asset <name>.dll.bytes. Its
# classes register under the assembly <name>, which is the target's name unless given.
function(orvane_add_module target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" ASSEMBLY SOURCES)
  if(NOT arg_ASSEMBLY)
    set(arg_ASSEMBLY ${target})
  endif()

  set(stamp ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/module_stamp.cpp)
  get_target_property(version Orvane::orvane ORVANE_VERSION)
  set_property(SOURCE ${stamp} PROPERTY COMPILE_DEFINITIONS ORVANE_VERSION="${version}")

  add_library(${target} MODULE ${arg_SOURCES} ${stamp})
  target_link_libraries(${target} PRIVATE Orvane::orvane)
  target_compile_definitions(${target} PRIVATE ORVANE_ASSEMBLY="${arg_ASSEMBLY}")
  # The host has liborvane loaded already, so the module carries no path of the build machine.
  set_target_properties(${target} PROPERTIES
    PREFIX "" SKIP_BUILD_RPATH ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
