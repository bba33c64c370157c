# One way to add a test program:
#   orvane_add_test(<name> SOURCES <files...> LIBRARIES <targets...>
#                   [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value...>])
# builds the executable tst_<name> and registers it with CTest under <name>. Further runs of
# the same executable (one test function, another environment) are plain add_test calls.
function(orvane_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT")
    qt_add_executable(tst_${name} ${arg_SOURCES})
    target_link_libraries(tst_${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
    # The tests' shared helpers.
    target_include_directories(tst_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND tst_${name})
    if(arg_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    if(arg_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
endfunction()
