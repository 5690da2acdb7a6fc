# Checks the installed package the way an outside project uses it. Run with
# cmake -P and these variables:
#   MODE            install, find_package or pkg_config
#   BUILD_DIR       the catalogue build tree (install)
#   PREFIX          the prefix to install into and to use
#   WORK_DIR        scratch directory for the consumer's build
#   CONSUMER_DIR    the consumer project's sources
#   EXPECTED        the file holding what the consumer must print
#   CXX, GENERATOR  the compiler and generator of the catalogue build
#   PKG_CONFIG      the pkg-config program (pkg_config)
#   PC_DIR          where the prefix holds catalogue.pc (pkg_config)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(JOIN " " command ${ARGN})
        message(FATAL_ERROR "failed (${status}): ${command}")
    endif()
endfunction()

function(check_consumer program)
    execute_process(COMMAND ${program} RESULT_VARIABLE status OUTPUT_VARIABLE printed)
    file(READ ${EXPECTED} expected)
    if(NOT status EQUAL 0 OR NOT printed STREQUAL expected)
        message(FATAL_ERROR "the consumer exited with ${status} and printed:\n${printed}"
            "instead of:\n${expected}")
    endif()
endfunction()

if(MODE STREQUAL "install")
    file(REMOVE_RECURSE ${PREFIX})
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
    foreach(installed bin/catalogue include/catalogue/Livre.h)
        if(NOT EXISTS ${PREFIX}/${installed})
            message(FATAL_ERROR "not installed: ${installed}")
        endif()
    endforeach()
elseif(MODE STREQUAL "find_package")
    file(REMOVE_RECURSE ${WORK_DIR})
    run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${PREFIX})
    run(${CMAKE_COMMAND} --build ${WORK_DIR})
    check_consumer(${WORK_DIR}/consumer)
elseif(MODE STREQUAL "pkg_config")
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR})
    # Only the installed file is to be found, never one from the system.
    set(ENV{PKG_CONFIG_LIBDIR} ${PC_DIR})
    set(ENV{PKG_CONFIG_PATH} "")
    execute_process(COMMAND ${PKG_CONFIG} --cflags --libs catalogue
        RESULT_VARIABLE status OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config does not know catalogue")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    run(${CXX} ${CONSUMER_DIR}/main.cpp ${flags} -o ${WORK_DIR}/consumer)
    check_consumer(${WORK_DIR}/consumer)
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
