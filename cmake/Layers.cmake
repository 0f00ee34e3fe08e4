include(GoogleTest)

# Sets `result` to the sources below `folder`, leaving out a program's main.cpp.
function(collect_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name [PUBLIC ...] [PRIVATE ...]): the library built from src/<name>, linked as given.
function(add_layer name)
    collect_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# A sanitizer's report, from the test or from a program that it started, fails the test even where the process
# then ends well: a race in a child that is killed, or a report in one that leaves by _exit, changes no status.
# The words are those that every report of the address, leak, thread and undefined-behaviour sanitizers holds,
# as tests/support/Process.h reads them in what a program prints.
set(QUIVERLING_TEST_PROPERTIES TIMEOUT 600)
if(QUIVERLING_SANITIZE)
    list(APPEND QUIVERLING_TEST_PROPERTIES FAIL_REGULAR_EXPRESSION "Sanitizer: |: runtime error: ")
endif()

# add_test_suite(name libraries...): the program <name>-tests built from tests/<name>.
# CTest runs each test in a process of its own, so statics always start fresh.
function(add_test_suite name)
    collect_sources(sources ${PROJECT_SOURCE_DIR}/tests/${name})
    add_executable(${name}-tests ${sources})
    target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name}-tests PRIVATE TEST_DATA_FOLDER="tests/${name}/data")
    target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}-tests
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${name} ${QUIVERLING_TEST_PROPERTIES})
endfunction()
