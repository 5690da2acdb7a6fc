# Checks the package and the source tree the way outside projects use them.
# Run with cmake -P and these variables:
#   MODE              install, find_package, pkg_config, pc_absolute_dirs,
#                     embed.subdirectory or embed.export
#   SOURCE_DIR        the catalogue's source tree
#   TESTS_DIR         its tests directory, which holds the outside projects
#   BUILD_DIR         the catalogue build tree (install)
#   PREFIX            the prefix to install into and to use
#   WORK_DIR          scratch directory for the outside build
#   EXPECTED          the file holding what the consumers must print
#   GENERATOR, MAKE_PROGRAM, MULTI_CONFIG, CONFIG
#                     the generator and build tool of the catalogue build, and the
#                     configuration tested
#   CXX, CXX_FLAGS, CONFIG_CXX_FLAGS, LINK_FLAGS
#                     its compiler, its flags, those of the configuration, its link flags
#   SHARED            whether the model is a shared library
#   VERSION           the package version
#   BINDIR, LIBDIR, INCLUDEDIR
#                     the install dirs, relative to the prefix
#   PKG_CONFIG        the pkg-config program (pkg_config, pc_absolute_dirs)

# Whatever the environment says, these builds use only what is named here.
unset(ENV{DESTDIR})
unset(ENV{CMAKE_PREFIX_PATH})
unset(ENV{catalogue_DIR})
unset(ENV{catalogue_ROOT})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(JOIN " " command ${ARGN})
        message(FATAL_ERROR "failed (${status}): ${command}")
    endif()
endfunction()

function(check_prints program)
    execute_process(COMMAND ${program} RESULT_VARIABLE status OUTPUT_VARIABLE printed)
    file(READ ${EXPECTED} expected)
    if(NOT status EQUAL 0 OR NOT printed STREQUAL expected)
        message(FATAL_ERROR "${program} exited with ${status} and printed:\n${printed}"
            "instead of:\n${expected}")
    endif()
endfunction()

if(CONFIG)
    set(config_args --config ${CONFIG})
endif()

# Configures and builds the outside CMake project in source_dir with this
# build's compiler, flags and configuration. Packages are found in PREFIX only.
# Sets binaries to the directory that holds the built programs.
function(build_outside source_dir)
    file(REMOVE_RECURSE ${WORK_DIR})
    if(NOT MULTI_CONFIG)
        set(build_type -DCMAKE_BUILD_TYPE=${CONFIG})
    endif()
    run(${CMAKE_COMMAND} -S ${source_dir} -B ${WORK_DIR} -G ${GENERATOR} --no-warn-unused-cli
        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
        -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}" ${build_type}
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
        -DCMAKE_PREFIX_PATH=${PREFIX}
        -DCMAKE_FIND_USE_PACKAGE_ROOT_PATH=OFF
        -DCMAKE_FIND_USE_CMAKE_ENVIRONMENT_PATH=OFF
        -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF
        -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
        -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF
        ${ARGN})
    run(${CMAKE_COMMAND} --build ${WORK_DIR} ${config_args})
    if(MULTI_CONFIG)
        set(binaries ${WORK_DIR}/${CONFIG} PARENT_SCOPE)
    else()
        set(binaries ${WORK_DIR} PARENT_SCOPE)
    endif()
endfunction()

# The catalogue package that a consumer found must be the one in PREFIX.
function(check_found_in_prefix)
    file(STRINGS ${WORK_DIR}/CMakeCache.txt found REGEX "^catalogue_DIR:")
    string(REGEX REPLACE "^[^=]*=" "" found "${found}")
    if(NOT found STREQUAL "${PREFIX}/${LIBDIR}/cmake/catalogue")
        message(FATAL_ERROR "the consumer found the catalogue package in '${found}', "
            "not in ${PREFIX}")
    endif()
endfunction()

function(list_files dir out)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "install")
    # cmake --install rewrites the build tree's install manifest: keep the user's.
    set(manifest ${BUILD_DIR}/install_manifest.txt)
    if(EXISTS ${manifest})
        file(READ ${manifest} kept_manifest)
    endif()
    file(REMOVE_RECURSE ${PREFIX})
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
        ${config_args} RESULT_VARIABLE status)
    if(DEFINED kept_manifest)
        file(WRITE ${manifest} "${kept_manifest}")
    else()
        file(REMOVE ${manifest})
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cmake --install failed (${status})")
    endif()

    if(CONFIG)
        string(TOLOWER ${CONFIG} config_name)
    else()
        set(config_name noconfig)
    endif()
    set(package ${LIBDIR}/cmake/catalogue)
    set(expected
        ${BINDIR}/catalogue
        ${package}/catalogue-config.cmake
        ${package}/catalogue-config-version.cmake
        ${package}/catalogue-targets.cmake
        ${package}/catalogue-targets-${config_name}.cmake
        ${LIBDIR}/pkgconfig/catalogue.pc)
    foreach(header Auteur Date Livre Multimedia Ouvrage Periodique)
        list(APPEND expected ${INCLUDEDIR}/${header}.h)
    endforeach()
    if(SHARED)
        string(REGEX MATCH "^[0-9]+" major ${VERSION})
        list(APPEND expected ${LIBDIR}/libcatalogue_model.so
            ${LIBDIR}/libcatalogue_model.so.${major} ${LIBDIR}/libcatalogue_model.so.${VERSION})
    else()
        list(APPEND expected ${LIBDIR}/libcatalogue_model.a)
    endif()
    list(SORT expected)
    list_files(${PREFIX} installed)
    if(NOT installed STREQUAL expected)
        string(REPLACE ";" "\n  " installed "${installed}")
        string(REPLACE ";" "\n  " expected "${expected}")
        message(FATAL_ERROR "installed:\n  ${installed}\ninstead of:\n  ${expected}")
    endif()

elseif(MODE STREQUAL "find_package")
    build_outside(${TESTS_DIR}/package/consumer)
    check_found_in_prefix()
    check_prints(${binaries}/consumer)

elseif(MODE STREQUAL "pkg_config")
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR})
    # Only the installed file is to be found, never one from the system.
    set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/${LIBDIR}/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
    execute_process(COMMAND ${PKG_CONFIG} --cflags --libs catalogue
        RESULT_VARIABLE status OUTPUT_VARIABLE package_flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config does not know catalogue")
    endif()
    separate_arguments(package_flags UNIX_COMMAND "${package_flags}")
    separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS} ${CONFIG_CXX_FLAGS} ${LINK_FLAGS}")
    if(SHARED)
        # As the README says: a prefix outside the loader's search path needs an rpath.
        execute_process(COMMAND ${PKG_CONFIG} --variable=libdir catalogue
            OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND package_flags -Wl,-rpath,${libdir})
    endif()
    set(consumer ${TESTS_DIR}/package/consumer)
    run(${CXX} ${flags} ${consumer}/main.cpp ${package_flags} -o ${WORK_DIR}/consumer)
    run(${CXX} ${flags} -fPIC -shared ${consumer}/plugin.cpp ${package_flags}
        -o ${WORK_DIR}/plugin.so)
    check_prints(${WORK_DIR}/consumer)

elseif(MODE STREQUAL "pc_absolute_dirs")
    # Only configured: the .pc file is written at configure time.
    file(REMOVE_RECURSE ${WORK_DIR})
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX} -DBUILD_TESTING=OFF
        -DCMAKE_INSTALL_PREFIX=/opt/cat -DCMAKE_INSTALL_LIBDIR=/opt/cat/lib64)
    set(ENV{PKG_CONFIG_LIBDIR} ${WORK_DIR})
    set(ENV{PKG_CONFIG_PATH} "")
    foreach(variable_value libdir=/opt/cat/lib64 includedir=/opt/cat/include/catalogue)
        string(REPLACE "=" ";" variable_value ${variable_value})
        list(GET variable_value 0 variable)
        list(GET variable_value 1 expected)
        execute_process(COMMAND ${PKG_CONFIG} --variable=${variable} catalogue
            OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT value STREQUAL expected)
            message(FATAL_ERROR "catalogue.pc gives ${variable} '${value}', not '${expected}'")
        endif()
    endforeach()

elseif(MODE STREQUAL "embed.subdirectory")
    build_outside(${TESTS_DIR}/embed -DCATALOGUE_SOURCE_DIR=${SOURCE_DIR})
    # The parent's own catalogue program, built against the model.
    check_prints(${binaries}/catalogue)
    # The parent's C++20 reaches the model's sources.
    file(STRINGS ${WORK_DIR}/compile_commands.json commands REGEX "\"command\":.*/src/Date\\.cpp\"")
    if(NOT commands)
        message(FATAL_ERROR "no compile command for the model in compile_commands.json")
    endif()
    foreach(command IN LISTS commands)
        if(NOT command MATCHES " -std=c\\+\\+20 ")
            message(FATAL_ERROR "the model was not compiled as C++20: ${command}")
        endif()
    endforeach()
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N ${config_args}
        WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE tests)
    if(NOT tests MATCHES "Total Tests: 0")
        message(FATAL_ERROR "the embedded catalogue defines tests:\n${tests}")
    endif()
    run(${CMAKE_COMMAND} --install ${WORK_DIR} --prefix ${WORK_DIR}/prefix ${config_args})
    if(EXISTS ${WORK_DIR}/prefix)
        list_files(${WORK_DIR}/prefix installed)
        message(FATAL_ERROR "the embedded catalogue installs ${installed}")
    endif()

elseif(MODE STREQUAL "embed.export")
    set(parent ${WORK_DIR}/parent)
    set(WORK_DIR ${parent})
    build_outside(${TESTS_DIR}/embed -DCATALOGUE_SOURCE_DIR=${SOURCE_DIR} -DEMBEDDER_EXPORT=ON)
    set(PREFIX ${parent}/prefix)
    run(${CMAKE_COMMAND} --install ${parent} --prefix ${PREFIX} ${config_args})
    list_files(${PREFIX} installed)
    if(NOT installed MATCHES "/cmake/embedder/embedder-targets\\.cmake"
            OR NOT installed MATCHES "/cmake/catalogue/catalogue-targets\\.cmake"
            OR installed MATCHES "(^|;)bin/")
        message(FATAL_ERROR "the exporting parent installed: ${installed}")
    endif()
    # A project that uses the parent's package gets the model through it.
    get_filename_component(WORK_DIR ${parent}/../consumer ABSOLUTE)
    build_outside(${TESTS_DIR}/embed/consumer)
    check_prints(${binaries}/consumer)

else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
