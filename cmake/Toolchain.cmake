# How everything is compiled: language level, warnings, sanitizers and the tools that speed a build up.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(QUIVERLING_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(QUIVERLING_STRICT "Treat warnings as errors" OFF)
option(QUIVERLING_FUZZ "Build the fuzz targets; needs Clang" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)  # GCC 12 misreads "literal" + std::string (GCC bug 105329).
endif()
if(QUIVERLING_STRICT)
    add_compile_options(-Werror)
endif()

if(QUIVERLING_SANITIZE)
    add_compile_options(-fsanitize=${QUIVERLING_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUIVERLING_SANITIZE})
endif()

if(QUIVERLING_SANITIZE MATCHES "thread" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-tsan)  # Asio's memory fences, which its own locks make redundant here.
endif()

if(QUIVERLING_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT QUIVERLING_SANITIZE)
    add_link_options(-fuse-ld=mold)
endif()
