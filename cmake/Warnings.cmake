# A warning in the project's own code fails its build:
#   orvane_warnings_as_errors(<directory>)
# puts -Werror on every C++ source of our own in the targets made under <directory> (and its
# subdirectories). Generated sources (moc, rcc, the QML compiler's and type registrations'
# output, the generated entities) keep warnings as warnings: a newer Qt or generator must not
# break the build. Qt's headers come in as system headers, so their warnings never show.
function(orvane_warnings_as_errors directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(sourceDir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
                continue()
            endif()
            # A relative name here would be read against this directory, not the target's.
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${sourceDir} NORMALIZE
                OUTPUT_VARIABLE path)
            get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
            if(generated OR NOT path MATCHES "^${PROJECT_SOURCE_DIR}/"
                    OR path MATCHES "^${PROJECT_BINARY_DIR}/")
                continue()
            endif()
            set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY
                COMPILE_OPTIONS -Werror)
        endforeach()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        orvane_warnings_as_errors(${subdirectory})
    endforeach()
endfunction()
