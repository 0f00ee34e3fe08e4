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
        PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()
