# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Checks the package and the source tree the way outside projects use them.
# Run with cmake -P and these variables:
#   MODE              install, find_package, pkg_config, pc_dirs, variants,
#                     embed.subdirectory or embed.export
#   SOURCE_DIR        the catalogue's source tree
#   TESTS_DIR         its tests directory, which holds the outside projects
#   BUILD_DIR         the catalogue build tree
#   PREFIX            the prefix to install into and to use
#   WORK_DIR          scratch directory for the outside build
#   GENERATOR, MAKE_PROGRAM, MULTI_CONFIG, CONFIG
#                     the generator and build tool of the catalogue build, and the
#                     configuration tested
#   CXX, CXX_FLAGS, CONFIG_CXX_FLAGS, LINK_FLAGS
#                     its compiler, its flags, those of the configuration, its link flags
#   TOOLCHAIN_FILE, EMULATOR, FIND_ROOT_PATH
#                     what a cross build was configured with, if anything
#   OBJDUMP           the toolchain's objdump, which reads what a binary loads
#   SHARED            whether the model is a shared library
#   VERSION           the package version
#   BINDIR, LIBDIR, INCLUDEDIR, MANDIR
#                     the install dirs, relative to the prefix
#   PROGRAM_FILE, LIBRARY_FILE, LINKER_FILE, SONAME_FILE
#                     the installed names of the program, the library, what
#                     linking uses (the archive, the .so link or the import
#                     library) and the SONAME link (ELF shared libraries only)
#   PKG_CONFIG        the pkg-config program (pkg_config, pc_dirs)

# Whatever the environment says, these builds use only what is named here.
unset(ENV{DESTDIR})
unset(ENV{CMAKE_PREFIX_PATH})
unset(ENV{catalogue_DIR})
unset(ENV{catalogue_ROOT})

set(expected_output ${TESTS_DIR}/package/expected_output.txt)
set(expected_derived ${TESTS_DIR}/package/expected_derived.txt)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(JOIN " " command ${ARGN})
        message(FATAL_ERROR "failed (${status}): ${command}")
    endif()
endfunction()

function(check_prints program expected)
    get_filename_component(dir ${program} DIRECTORY)
    if(program MATCHES "\\.exe$")
        # Windows loads a DLL from beside the program, as installers put it.
        file(GLOB dlls ${PREFIX}/${BINDIR}/*.dll)
        if(dlls)
            file(COPY ${dlls} DESTINATION ${dir})
        endif()
    endif()
    execute_process(COMMAND ${EMULATOR} ${program} WORKING_DIRECTORY ${dir}
        RESULT_VARIABLE status OUTPUT_VARIABLE printed)
    file(READ ${expected} wanted)
    if(NOT status EQUAL 0 OR NOT printed STREQUAL wanted)
        message(FATAL_ERROR "${program} exited with ${status} and printed:\n${printed}"
            "instead of:\n${wanted}")
    endif()
endfunction()

# Whether a binary loads the model's shared library, as objdump reads it.
function(check_links program variant)
    execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "objdump cannot read ${program}")
    endif()
    if(headers MATCHES "(NEEDED|DLL Name:) +[^\n]*catalogue_model")
        set(linked shared)
    else()
        set(linked static)
    endif()
    if(NOT linked STREQUAL variant)
        message(FATAL_ERROR "${program} linked the ${linked} library, not the ${variant} one")
    endif()
endfunction()

if(CONFIG)
    set(config_args --config ${CONFIG})
    set(ctest_config_args -C ${CONFIG})
endif()

# Configures the outside CMake project in source_dir with this build's
# compiler, flags, configuration and toolchain; packages are found in PREFIX
# only. Builds it unless CONFIGURE_ONLY is given. Sets binaries to the
# directory that holds the built programs, and configure_output to what the
# configure printed; a failed configure stops the test unless MAY_FAIL is given,
# and sets configured.
function(build_outside source_dir)
    cmake_parse_arguments(PARSE_ARGV 1 outside "CONFIGURE_ONLY;MAY_FAIL" "" "")
    file(REMOVE_RECURSE ${WORK_DIR})
    set(args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
    if(NOT MULTI_CONFIG)
        list(APPEND args -DCMAKE_BUILD_TYPE=${CONFIG})
    endif()
    if(TOOLCHAIN_FILE)
        list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
    endif()
    if(EMULATOR)
        list(JOIN EMULATOR "\\;" emulator)
        list(APPEND args "-DCMAKE_CROSSCOMPILING_EMULATOR=${emulator}")
    endif()
    if(FIND_ROOT_PATH)
        list(JOIN FIND_ROOT_PATH "\\;" roots)
        list(APPEND args "-DCMAKE_FIND_ROOT_PATH=${roots}")
    endif()
    if(TOOLCHAIN_FILE)
        # A cross build searches its find root only, which the prefix is not
        # in: the packages' directories are given. The toolchain's programs
        # are looked for on PATH, where the host's own packages cannot be
        # found, since their paths are re-rooted.
        foreach(package catalogue embedder)
            list(APPEND args -D${package}_DIR=${PREFIX}/${LIBDIR}/cmake/${package})
        endforeach()
    else()
        list(APPEND args -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${source_dir} -B ${WORK_DIR} -G ${GENERATOR}
        --no-warn-unused-cli ${args}
        -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
        -DCMAKE_PREFIX_PATH=${PREFIX}
        -DCMAKE_FIND_USE_PACKAGE_ROOT_PATH=OFF
        -DCMAKE_FIND_USE_CMAKE_ENVIRONMENT_PATH=OFF
        -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
        -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF
        ${outside_UNPARSED_ARGUMENTS}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(configure_output "${output}" PARENT_SCOPE)
    if(NOT status EQUAL 0)
        set(configured FALSE PARENT_SCOPE)
        if(outside_MAY_FAIL)
            return()
        endif()
        message(FATAL_ERROR "configuring ${source_dir} failed:\n${output}")
    endif()
    set(configured TRUE PARENT_SCOPE)
    if(NOT outside_CONFIGURE_ONLY)
        run(${CMAKE_COMMAND} --build ${WORK_DIR} ${config_args})
    endif()
    if(MULTI_CONFIG)
        set(binaries ${WORK_DIR}/${CONFIG} PARENT_SCOPE)
    else()
        set(binaries ${WORK_DIR} PARENT_SCOPE)
    endif()
endfunction()

# Builds the package consumer against PREFIX, asking for a variant as the
# arguments say, and checks that its programs link the expected variant and print
# what they must.
function(check_consumer variant)
    build_outside(${TESTS_DIR}/package/consumer ${ARGN})
    foreach(program consumer derived)
        check_links(${binaries}/${program}${EXECUTABLE_SUFFIX} ${variant})
    endforeach()
    check_prints(${binaries}/consumer${EXECUTABLE_SUFFIX} ${expected_output})
    check_prints(${binaries}/derived${EXECUTABLE_SUFFIX} ${expected_derived})
endfunction()

# The configure of the package consumer fails, saying why as it must.
function(check_not_found why)
    build_outside(${TESTS_DIR}/package/consumer MAY_FAIL ${ARGN})
    # CMake wraps the package's message into indented lines.
    string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
    if(configured OR NOT configure_output MATCHES "${why}")
        message(FATAL_ERROR "asking for ${ARGN} must fail with '${why}'; the configure "
            "printed:\n${configure_output}")
    endif()
endfunction()

function(list_files dir out)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Installs BUILD_DIR (or the tree given) into the prefix, with --component if given.
function(install_into prefix)
    cmake_parse_arguments(PARSE_ARGV 1 install "" "COMPONENT;BUILD" "")
    if(NOT install_BUILD)
        set(install_BUILD ${BUILD_DIR})
    endif()
    if(install_COMPONENT)
        set(component --component ${install_COMPONENT})
    endif()
    # cmake --install rewrites the build tree's install manifest: keep the user's.
    set(manifest ${install_BUILD}/install_manifest.txt)
    if(EXISTS ${manifest})
        file(READ ${manifest} kept_manifest)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${install_BUILD} --prefix ${prefix}
        ${config_args} ${component} RESULT_VARIABLE status OUTPUT_QUIET)
    file(REMOVE ${manifest} ${install_BUILD}/install_manifest_${install_COMPONENT}.txt)
    if(DEFINED kept_manifest)
        file(WRITE ${manifest} "${kept_manifest}")
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cmake --install ${install_BUILD} ${component} failed (${status})")
    endif()
endfunction()

function(check_files prefix)
    set(expected ${ARGN})
    list(SORT expected)
    list_files(${prefix} installed)
    if(NOT installed STREQUAL expected)
        string(REPLACE ";" "\n  " installed "${installed}")
        string(REPLACE ";" "\n  " expected "${expected}")
        message(FATAL_ERROR "${prefix} holds:\n  ${installed}\ninstead of:\n  ${expected}")
    endif()
endfunction()

get_filename_component(EXECUTABLE_SUFFIX ${PROGRAM_FILE} LAST_EXT)
if(NOT EXECUTABLE_SUFFIX STREQUAL ".exe")
    set(EXECUTABLE_SUFFIX "")
endif()
if(SHARED)
    set(variant shared)
    set(other_variant static)
else()
    set(variant static)
    set(other_variant shared)
endif()

if(MODE STREQUAL "install")
    # Each component on its own, then the whole.
    set(runtime ${BINDIR}/${PROGRAM_FILE} ${MANDIR}/man1/catalogue.1)
    if(SHARED AND LIBRARY_FILE MATCHES "\\.dll$")
        list(APPEND runtime ${BINDIR}/${LIBRARY_FILE})
    elseif(SHARED)
        list(APPEND runtime ${LIBDIR}/${LIBRARY_FILE} ${LIBDIR}/${SONAME_FILE})
    endif()
    if(CONFIG)
        string(TOLOWER ${CONFIG} config_name)
    else()
        set(config_name noconfig)
    endif()
    set(package ${LIBDIR}/cmake/catalogue)
    set(development
        ${LIBDIR}/${LINKER_FILE}
        ${package}/catalogue-config.cmake
        ${package}/catalogue-config-version.cmake
        ${package}/catalogue-${variant}-targets.cmake
        ${package}/catalogue-${variant}-targets-${config_name}.cmake
        ${LIBDIR}/pkgconfig/catalogue.pc
        ${INCLUDEDIR}/catalogue/catalogue_export.h)
    foreach(header Auteur Date Livre Multimedia Ouvrage Periodique)
        list(APPEND development ${INCLUDEDIR}/catalogue/${header}.h)
    endforeach()

    foreach(component Runtime Development)
        string(TOLOWER ${component} name)
        file(REMOVE_RECURSE ${PREFIX}-${name})
        install_into(${PREFIX}-${name} COMPONENT ${component})
        check_files(${PREFIX}-${name} ${${name}})
    endforeach()
    file(REMOVE_RECURSE ${PREFIX})
    install_into(${PREFIX})
    check_files(${PREFIX} ${runtime} ${development})
    file(READ ${PREFIX}/${INCLUDEDIR}/catalogue/catalogue_export.h export_header)
    if(NOT export_header MATCHES "^// SPDX-FileCopyrightText: The catalogue contributors\n")
        message(FATAL_ERROR "the installed catalogue_export.h does not begin with its SPDX lines")
    endif()

elseif(MODE STREQUAL "find_package")
    # The consumer asks for C++14: the package's cxx_std_17 must raise it.
    check_consumer(${variant} -DCMAKE_CXX_STANDARD=14)
    file(STRINGS ${WORK_DIR}/CMakeCache.txt found REGEX "^catalogue_DIR:")
    string(REGEX REPLACE "^[^=]*=" "" found "${found}")
    if(NOT found STREQUAL "${PREFIX}/${LIBDIR}/cmake/catalogue")
        message(FATAL_ERROR "the consumer found the catalogue package in '${found}', "
            "not in ${PREFIX}")
    endif()
    file(STRINGS ${WORK_DIR}/compile_commands.json commands REGEX "\"command\":.*main\\.cpp")
    # (No -std option at all means the compiler's default, C++17 or later then.)
    if(NOT commands OR commands MATCHES " -std=(c|gnu)\\+\\+(98|03|0x|11|1y|14) ")
        message(FATAL_ERROR "a C++14 consumer was not compiled as C++17 or later: ${commands}")
    endif()
    # Consumers reach the headers as <catalogue/...> only.
    if(commands MATCHES "/catalogue[\" ]")
        message(FATAL_ERROR "the package puts include/catalogue itself on the path: ${commands}")
    endif()

    # Compatible within its major version only: not with a newer one, and not
    # with an older one either (which AnyNewerVersion would accept).
    foreach(version 2.0 0.9)
        string(REPLACE "." "\\." pattern ${version})
        check_not_found("compatible with requested version \"${pattern}\""
            -DCONSUMER_VERSION=${version})
    endforeach()
    check_not_found("COMPONENTS ${other_variant} asks for catalogue's ${other_variant} library, which is not installed"
        -DCONSUMER_COMPONENTS=${other_variant})
    check_not_found("COMPONENTS shared static cannot be given" "-DCONSUMER_COMPONENTS=shared\\;static")

elseif(MODE STREQUAL "variants")
    # The other variant, built from the same sources in a tree of its own.
    set(other ${WORK_DIR}/${other_variant})
    file(REMOVE_RECURSE ${other})
    set(args)
    foreach(setting TOOLCHAIN_FILE:CMAKE_TOOLCHAIN_FILE MAKE_PROGRAM:CMAKE_MAKE_PROGRAM)
        string(REPLACE ":" ";" setting ${setting})
        list(GET setting 0 from)
        list(GET setting 1 to)
        if(${from})
            list(APPEND args -D${to}=${${from}})
        endif()
    endforeach()
    if(NOT MULTI_CONFIG)
        list(APPEND args -DCMAKE_BUILD_TYPE=${CONFIG})
    endif()
    if(SHARED)
        list(APPEND args -DBUILD_SHARED_LIBS=OFF)
    else()
        list(APPEND args -DBUILD_SHARED_LIBS=ON)
    endif()
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${other} -G ${GENERATOR} ${args}
        -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${LINK_FLAGS}"
        -DCMAKE_INSTALL_LIBDIR=${LIBDIR} -DCMAKE_INSTALL_INCLUDEDIR=${INCLUDEDIR}
        -DCATALOGUE_BUILD_PROGRAM=OFF -DCATALOGUE_INSTALL=ON)
    run(${CMAKE_COMMAND} --build ${other} ${config_args})
    set(${variant}_tree ${BUILD_DIR})
    set(${other_variant}_tree ${other})

    # Both into one prefix, in either order; then each way of asking.
    set(work ${WORK_DIR})
    foreach(order "shared;static" "static;shared")
        list(JOIN order "-then-" name)
        set(PREFIX ${work}/${name})
        file(REMOVE_RECURSE ${PREFIX})
        foreach(installed IN LISTS order)
            install_into(${PREFIX} BUILD ${${installed}_tree})
        endforeach()
        set(WORK_DIR ${work}/${name}-consumer)
        check_consumer(shared -Dcatalogue_SHARED_LIBS=ON)
        check_consumer(static -Dcatalogue_SHARED_LIBS=OFF -DBUILD_SHARED_LIBS=ON)
        check_consumer(shared -DCONSUMER_COMPONENTS=shared)
        check_consumer(static -DCONSUMER_COMPONENTS=static)
        check_consumer(shared -DBUILD_SHARED_LIBS=ON)
        check_consumer(static)
    endforeach()
    # With one variant only, a preference falls back to it; asking fails.
    set(PREFIX ${work}/${other_variant}-only)
    file(REMOVE_RECURSE ${PREFIX})
    install_into(${PREFIX} BUILD ${other})
    set(WORK_DIR ${work}/${other_variant}-only-consumer)
    if(SHARED)
        check_consumer(static -DBUILD_SHARED_LIBS=ON)
        set(asked ON)
    else()
        check_consumer(shared -DBUILD_SHARED_LIBS=OFF)
        set(asked OFF)
    endif()
    check_not_found("catalogue_SHARED_LIBS=${asked} asks for catalogue's ${variant} library, which is not installed in [^:]*: build the catalogue with -DBUILD_SHARED_LIBS=${asked}"
        -Dcatalogue_SHARED_LIBS=${asked})

elseif(MODE STREQUAL "pkg_config")
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR})
    # Only the installed file is to be found, never one from the system.
    set(ENV{PKG_CONFIG_LIBDIR} ${PREFIX}/${LIBDIR}/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
    set(static_flag)
    if(NOT SHARED)
        set(static_flag --static)
    endif()
    execute_process(COMMAND ${PKG_CONFIG} ${static_flag} --cflags --libs catalogue
        RESULT_VARIABLE status OUTPUT_VARIABLE package_flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config does not know catalogue")
    endif()
    # The prefix given at install time, in the paths.
    foreach(wanted "-I${PREFIX}/${INCLUDEDIR}" "-L${PREFIX}/${LIBDIR}")
        string(FIND " ${package_flags} " " ${wanted} " at)
        if(at EQUAL -1)
            message(FATAL_ERROR "pkg-config gives '${package_flags}', without ${wanted}")
        endif()
    endforeach()
    separate_arguments(package_flags UNIX_COMMAND "${package_flags}")
    separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS} ${CONFIG_CXX_FLAGS} ${LINK_FLAGS}")
    if(SHARED AND NOT LIBRARY_FILE MATCHES "\\.dll$")
        # As the README says: a prefix outside the loader's search path needs an rpath.
        list(APPEND package_flags -Wl,-rpath,${PREFIX}/${LIBDIR})
    endif()
    set(consumer ${TESTS_DIR}/package/consumer)
    # Another package's Date.h comes first on the path.
    list(PREPEND package_flags -I${consumer}/shadow)
    foreach(program main derived)
        set(binary ${WORK_DIR}/${program}${EXECUTABLE_SUFFIX})
        run(${CXX} ${flags} ${consumer}/${program}.cpp ${package_flags} -o ${binary})
        check_links(${binary} ${variant})
    endforeach()
    run(${CXX} ${flags} -fPIC -shared ${consumer}/plugin.cpp ${package_flags}
        -o ${WORK_DIR}/plugin.so)
    check_prints(${WORK_DIR}/main${EXECUTABLE_SUFFIX} ${expected_output})
    check_prints(${WORK_DIR}/derived${EXECUTABLE_SUFFIX} ${expected_derived})
    # The bare names are not on the path.
    file(WRITE ${WORK_DIR}/bare.cpp "#include <Livre.h>\n")
    execute_process(COMMAND ${CXX} ${flags} -fsyntax-only ${WORK_DIR}/bare.cpp ${package_flags}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
        message(FATAL_ERROR "<Livre.h> resolves through pkg-config's flags")
    endif()

elseif(MODE STREQUAL "pc_dirs")
    # The .pc file of an install into /usr with the multiarch libdir, as a
    # distribution builds it, and of absolute install dirs. Only the model is built.
    file(REMOVE_RECURSE ${WORK_DIR})
    set(ENV{PKG_CONFIG_PATH} "")
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
    # Each check: pkg-config's options, then what it must print.
    foreach(case system absolute)
        if(case STREQUAL "system")
            set(dirs -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib/x86_64-linux-gnu
                -DCMAKE_INSTALL_INCLUDEDIR=include)
            set(pc_dir ${WORK_DIR}/root/usr/lib/x86_64-linux-gnu/pkgconfig)
            # pkg-config leaves out the system's own directories.
            set(checks "--cflags --libs|-lcatalogue_model"
                "--static --cflags --libs|-DCATALOGUE_STATIC_DEFINE -lcatalogue_model")
        else()
            set(dirs -DCMAKE_INSTALL_PREFIX=/opt/cat -DCMAKE_INSTALL_LIBDIR=/opt/cat/lib64
                -DCMAKE_INSTALL_INCLUDEDIR=/opt/cat/headers)
            set(pc_dir ${WORK_DIR}/root/opt/cat/lib64/pkgconfig)
            set(checks "--variable=libdir|/opt/cat/lib64" "--variable=includedir|/opt/cat/headers")
        endif()
        run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
            -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX} -DBUILD_TESTING=OFF
            -DCATALOGUE_BUILD_PROGRAM=OFF ${dirs})
        run(${CMAKE_COMMAND} --build ${WORK_DIR}/build ${config_args} --target catalogue_model)
        set(ENV{DESTDIR} ${WORK_DIR}/root)
        run(${CMAKE_COMMAND} --install ${WORK_DIR}/build ${config_args} --component Development)
        unset(ENV{DESTDIR})
        set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
        foreach(check IN LISTS checks)
            string(REPLACE "|" ";" check "${check}")
            list(GET check 0 options)
            list(GET check 1 expected)
            separate_arguments(options UNIX_COMMAND "${options}")
            execute_process(COMMAND ${PKG_CONFIG} ${options} catalogue
                OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT value STREQUAL expected)
                message(FATAL_ERROR "pkg-config ${options} gives '${value}', not '${expected}'")
            endif()
        endforeach()
    endforeach()

elseif(MODE STREQUAL "embed.subdirectory")
    build_outside(${TESTS_DIR}/embed -DCATALOGUE_SOURCE_DIR=${SOURCE_DIR})
    # The parent's own catalogue program, built against the model.
    check_prints(${binaries}/catalogue${EXECUTABLE_SUFFIX} ${expected_output})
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
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N ${ctest_config_args}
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
            OR NOT installed MATCHES "/cmake/catalogue/catalogue-static-targets\\.cmake"
            OR installed MATCHES "(^|;)bin/")
        message(FATAL_ERROR "the exporting parent installed: ${installed}")
    endif()
    # A project that uses the parent's package gets the model through it.
    get_filename_component(WORK_DIR ${parent}/../consumer ABSOLUTE)
    build_outside(${TESTS_DIR}/embed/consumer)
    check_prints(${binaries}/consumer${EXECUTABLE_SUFFIX} ${expected_output})

else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
