# One way to add a test program:
#   orvane_add_test(<name> TIER <tier> SOURCES <files...> LIBRARIES <targets...>
#                   [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value...>])
# builds the executable tst_<name> and registers it with CTest under <name>, labelled with its
# tier. Further runs of the same executable (one test function, another environment) are plain
# add_test calls with the tier set as well: orvane_test_tier(<tier> <tests...>).
#
# The tiers (CTest labels; `ctest -L unit`, `scripts/test --fast`):
#   unit         needs no display, no service, no credential store: runs in seconds
#   integration  talks to the stand-in service, a Secret Service or D-Bus, or runs the app
#   ui           drives the real QML scene offscreen
#   tour         the tours of every screen in every language and text size (minutes)
set(ORVANE_TEST_TIERS unit integration ui tour)

function(orvane_test_tier tier)
    if(NOT tier IN_LIST ORVANE_TEST_TIERS)
        message(FATAL_ERROR "Test tier '${tier}' is none of ${ORVANE_TEST_TIERS}")
    endif()
    set_tests_properties(${ARGN} PROPERTIES LABELS ${tier})
endfunction()
function(orvane_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIER;TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT")
    qt_add_executable(tst_${name} ${arg_SOURCES})
    target_link_libraries(tst_${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
    # The tests' shared helpers.
    target_include_directories(tst_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND tst_${name})
    orvane_test_tier("${arg_TIER}" ${name})
    get_property(checked DIRECTORY PROPERTY ORVANE_TIERS_CHECKED)
    if(NOT checked)
        set_property(DIRECTORY PROPERTY ORVANE_TIERS_CHECKED TRUE)
        cmake_language(DEFER CALL orvane_check_test_tiers)
    endif()
    if(arg_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    if(arg_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
endfunction()

# Fails the configuration when a test of the calling directory has no tier, naming it. Called
# at the end of each directory that adds tests (CTest reads a test's labels only there).
function(orvane_check_test_tiers)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} LABELS labels)
        if(NOT labels)
            message(FATAL_ERROR "Test ${test} has no tier: orvane_test_tier(<tier> ${test})")
        endif()
    endforeach()
endfunction()
