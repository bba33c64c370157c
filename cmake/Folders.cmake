# Each library of the app is one folder of src/ and hands on that folder alone: a target that
# links it may include "<folder>/X.h", and nothing else of src/ is on its include path. So an
# include that reaches into a folder the target does not link fails to compile; the layers
# stay as the README draws them.
#
#   orvane_export_folder(<target> <folder under src/>)
function(orvane_export_folder target folder)
    set(root ${CMAKE_BINARY_DIR}/exports/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
