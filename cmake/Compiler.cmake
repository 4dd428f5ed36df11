# Also checked where a game builds against an installed library, since its module runs coroutines
# of the library's headers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "GCC below 13 destroys a capturing lambda twice when it is a temporary inside co_await or "
    "co_yield, and nothing warns. Use Clang 19, for example with -DCMAKE_CXX_COMPILER=clang++-19")
endif()
