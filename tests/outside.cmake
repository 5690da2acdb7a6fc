# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Each way a project uses the model is a small CMake project under
# tests/outside/, or this source tree, built with this build's compiler,
# launcher, archiver, flags, generator, configuration, toolchain and emulator
# (a list in one argument, joined with $<SEMICOLON>).
set(outside ${CMAKE_CURRENT_BINARY_DIR}/outside)
set(projects ${CMAKE_CURRENT_SOURCE_DIR}/outside)
list(JOIN emulator "$<SEMICOLON>" emulator_arg)
set(tools -G ${CMAKE_GENERATOR} --no-warn-unused-cli -DCMAKE_BUILD_TYPE=$<CONFIG>
    -DCATALOGUE_VERSION=${PROJECT_VERSION}
    -DCONSUMER_VERSION=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    "-DCMAKE_CXX_FLAGS=${outside_cxx_flags}" "-DCMAKE_EXE_LINKER_FLAGS=${outside_link_flags}"
    "-DCMAKE_CROSSCOMPILING_EMULATOR=${emulator_arg}")
foreach(variable MAKE_PROGRAM CXX_COMPILER CXX_COMPILER_LAUNCHER AR RANLIB OBJDUMP
        SHARED_LINKER_FLAGS MODULE_LINKER_FLAGS CXX_STANDARD_LIBRARIES CXX_FLAGS_DEBUG CXX_FLAGS_RELEASE
        CXX_FLAGS_RELWITHDEBINFO CXX_FLAGS_MINSIZEREL TOOLCHAIN_FILE FIND_ROOT_PATH)
    list(JOIN CMAKE_${variable} "$<SEMICOLON>" value)
    if(NOT value STREQUAL "")
        list(APPEND tools "-DCMAKE_${variable}=${value}")
    endif()
endforeach()
set(clean_env ${CMAKE_COMMAND} -E env --unset=DESTDIR --unset=CMAKE_PREFIX_PATH
    --unset=catalogue_DIR --unset=catalogue_ROOT --)

# outside_project(<name> <source dir> [STEPS <step>...] [PREFIX <dir> [PREFIX_ITSELF]]
#     [REQUIRES <fixture>...] [QUIET | FAILS_WITH <message>] [CMAKE <cmake>]
#     [BUILD <option>...] [TEST <command>...] [NO_BUILD_TYPE] [ARGS <argument>...])
# adds the tests <name>.configure, .build and .test (the project's own tests,
# or TEST), or those of STEPS, each a fixture that the next ones require.
# Packages are found in PREFIX only, which each project reaches through a link
# of the same name in its build directory, packages: so every project's
# compiles name the packages' headers alike, and the compiler cache serves
# them all. On Windows, which lets only the privileged make links, and with
# PREFIX_ITSELF (a prefix that stays outside the project, as a user's does),
# the project uses the prefix itself. CMAKE and the ctest beside it run the steps. QUIET
# fails a configure that prints what reads as a failure; FAILS_WITH makes it
# the only test, passing on that message. NO_BUILD_TYPE leaves this build's
# configuration out of the project's CMAKE_BUILD_TYPE.
function(outside_project name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "QUIET;NO_BUILD_TYPE;PREFIX_ITSELF" "PREFIX;FAILS_WITH;CMAKE"
        "STEPS;REQUIRES;BUILD;TEST;ARGS")
    set(cmake ${CMAKE_COMMAND})
    set(ctest ${CMAKE_CTEST_COMMAND})
    if(arg_CMAKE)
        set(cmake ${arg_CMAKE})
        cmake_path(REPLACE_FILENAME arg_CMAKE ctest OUTPUT_VARIABLE ctest)
    endif()
    set(dir ${outside}/${name})
    if(arg_PREFIX AND NOT CMAKE_HOST_WIN32 AND NOT arg_PREFIX_ITSELF)
        # Windows gives symbolic links to the privileged alone: there, the prefix itself.
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${arg_PREFIX} ${dir}/packages SYMBOLIC)
        set(arg_PREFIX ${dir}/packages)
    endif()
    if(arg_PREFIX)
        set(packages -DCMAKE_PREFIX_PATH=${arg_PREFIX} -DCMAKE_FIND_USE_PACKAGE_ROOT_PATH=OFF
            -DCMAKE_FIND_USE_CMAKE_ENVIRONMENT_PATH=OFF -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
            -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
        if(CMAKE_CROSSCOMPILING)
            # Under its find root only; its tools are found on PATH, out of the packages' reach.
            foreach(package catalogue embedder)
                list(APPEND packages
                    -D${package}_DIR=${arg_PREFIX}/${CMAKE_INSTALL_LIBDIR}/cmake/${package})
            endforeach()
        else()
            list(APPEND packages -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF)
        endif()
    endif()
    set(project_tools ${tools})
    if(arg_NO_BUILD_TYPE)
        list(FILTER project_tools EXCLUDE REGEX "^-DCMAKE_BUILD_TYPE=")
    endif()
    set(configure ${cmake} --fresh -S ${source} -B ${dir} ${project_tools} ${packages} ${arg_ARGS})
    set(build ${cmake} --build ${dir} --config $<CONFIG> ${arg_BUILD})
    set(test ${arg_TEST})
    if(NOT arg_TEST)
        set(test ${ctest} --test-dir ${dir} -C $<CONFIG> --output-on-failure
            --no-tests=error)
    endif()
    if(DEFINED arg_FAILS_WITH)
        set(arg_STEPS configure)
    elseif(NOT arg_STEPS)
        set(arg_STEPS configure build test)
    endif()
    set(fixtures ${arg_REQUIRES})
    foreach(step IN LISTS arg_STEPS)
        add_test(NAME ${name}.${step} COMMAND ${clean_env} ${${step}})
        set_tests_properties(${name}.${step} PROPERTIES FIXTURES_REQUIRED "${fixtures}"
            FIXTURES_SETUP ${name}.${step} LABELS outside)
        list(APPEND fixtures ${name}.${step})
    endforeach()
    if(arg_QUIET)
        set_tests_properties(${name}.configure PROPERTIES
            FAIL_REGULAR_EXPRESSION "[Ff]ail|Error|error:|Warning")
    elseif(DEFINED arg_FAILS_WITH)
        # CMake wraps a long message across indented lines; a configure that succeeds fails.
        string(REPLACE " " "[ \n]+" message "${arg_FAILS_WITH}")
        set_tests_properties(${name}.configure PROPERTIES PASS_REGULAR_EXPRESSION "${message}"
            FAIL_REGULAR_EXPRESSION "Build files have been written to")
    endif()
endfunction()

# This source tree as a user builds it: without GoogleTest when either switch
# turns the tests off, not with the tests on; with a configure that is quiet.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(program ${emulator_arg}$<SEMICOLON>${outside}/source.without_gtest$<$<BOOL:${multi_config}>:/$<CONFIG>>/catalogue${CMAKE_EXECUTABLE_SUFFIX})
outside_project(source.without_gtest ${PROJECT_SOURCE_DIR} QUIET
    ARGS -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    TEST ${CMAKE_COMMAND} "-DCOMMAND=${program}"
    -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/expected_output.txt ${check_output})
outside_project(source.tests_off ${PROJECT_SOURCE_DIR} QUIET STEPS configure build
    ARGS -DCATALOGUE_BUILD_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
if(NOT CATALOGUE_GTEST_FROM_SOURCE)
    outside_project(source.needs_gtest ${PROJECT_SOURCE_DIR}
        ARGS -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON FAILS_WITH "The tests need GoogleTest")
    outside_project(source.configure ${PROJECT_SOURCE_DIR} QUIET STEPS configure
        ARGS -DBUILD_SHARED_LIBS=${BUILD_SHARED_LIBS} -DCATALOGUE_SANITIZERS=${CATALOGUE_SANITIZER_LIST})
endif()

# The build type: none given builds as Release, optimised, where one
# configuration is generated; one given, Debian's None too, is kept. Each case:
# the CMAKE_BUILD_TYPE given, and the one the cache must then hold.
set(build_types default "" Release None None None)
if(multi_config)
    set(build_types default "" "" None None None)
endif()
while(build_types)
    list(POP_FRONT build_types case given expected)
    set(type_arg)
    if(NOT given STREQUAL "")
        set(type_arg -DCMAKE_BUILD_TYPE=${given})
    endif()
    outside_project(source.build_type.${case} ${PROJECT_SOURCE_DIR} QUIET NO_BUILD_TYPE
        STEPS configure test ARGS ${type_arg} -DCATALOGUE_BUILD_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
        TEST ${CMAKE_COMMAND} -DTREE=${outside}/source.build_type.${case} -DEXPECTED=${expected}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/build_type.cmake)
endwhile()

# A standard that this CMake cannot ask the compiler for fails the configure, and
# so does the module where this CMake, generator or compiler cannot build it.
if(NOT DEFINED CMAKE_CXX26_STANDARD_COMPILE_OPTION)
    outside_project(source.standard_26 ${PROJECT_SOURCE_DIR} ARGS -DCMAKE_CXX_STANDARD=26
        FAILS_WITH "CMAKE_CXX_STANDARD is 26, which CMake ${CMAKE_VERSION} cannot ask")
endif()
if(CMAKE_VERSION VERSION_LESS 3.28 OR NOT CMAKE_GENERATOR MATCHES "Ninja" OR NOT CMAKE_CXX_SCANDEP_SOURCE)
    outside_project(source.module_refused ${PROJECT_SOURCE_DIR} ARGS -DCATALOGUE_BUILD_MODULE=ON
        FAILS_WITH "CATALOGUE_BUILD_MODULE needs")
endif()

# Embedded with add_subdirectory by a parent with a program of its own named
# catalogue, and by one that exports a library linking the model, whose package
# a project then uses; fetched with FetchContent from a clone of HEAD.
set(embed ARGS -DCATALOGUE_SOURCE_DIR=${PROJECT_SOURCE_DIR})
outside_project(embed.subdirectory ${projects}/embed ${embed})
outside_project(embed.export ${projects}/embed ${embed} -DEMBEDDER_EXPORT=ON)
outside_project(embed.consumer ${projects}/embed_consumer
    PREFIX ${outside}/embed.export/prefix REQUIRES embed.export.test)
find_test_tool(CATALOGUE_GIT "fetch_content" git)
if(CATALOGUE_GIT AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    outside_project(fetch_content ${projects}/fetch_content
        ARGS -DGIT_EXECUTABLE=${CATALOGUE_GIT} -DCATALOGUE_REPOSITORY=${PROJECT_SOURCE_DIR})
elseif(CATALOGUE_GIT)
    message(STATUS "fetch_content left out: the sources are not a git clone")
endif()

# pkg-config, for the package tests (package.meson.installed) and those below.
find_test_tool(CATALOGUE_PKG_CONFIG
    "package.pkg_config.*, package.pc_dirs.*, package.install.space and package.meson.installed.*"
    pkg-config pkgconf)

# The package tests install into the build tree, which an absolute install dir would leave.
set(absolute ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR} ${CMAKE_INSTALL_INCLUDEDIR}
    ${CMAKE_INSTALL_MANDIR})
list(FILTER absolute INCLUDE REGEX "^(/|[A-Za-z]:)")
set(package_tests OFF)
set(package_left_out "package.* left out, and abi.other_variant.* with them")
if(NOT CATALOGUE_INSTALL)
    message(STATUS "${package_left_out}: CATALOGUE_INSTALL is OFF (-DCATALOGUE_INSTALL=ON brings them back)")
elseif(absolute)
    message(STATUS "${package_left_out}: the install dirs ${absolute} are absolute "
        "(CMAKE_INSTALL_<dir> relative to the prefix brings them back)")
else()
    set(package_tests ON)
    include(${CMAKE_CURRENT_SOURCE_DIR}/package.cmake)
endif()


# pkg-config as the README uses it; the .pc file of an install into /usr with the
# multiarch libdir, as a distribution builds it, and of absolute dirs.
# Also from a prefix with a space in its path, which the .pc file escapes.
if(CATALOGUE_PKG_CONFIG AND package_tests)
    add_test(NAME package.install.space COMMAND ${CMAKE_COMMAND} -DTREES=${PROJECT_BINARY_DIR}
        "-DPREFIX=${space_prefix}" ${install_script})
    set_tests_properties(package.install.space PROPERTIES FIXTURES_SETUP installed.space
        RESOURCE_LOCK ${PROJECT_BINARY_DIR} LABELS outside)
    foreach(name_prefix "package.pkg_config;${prefix};installed"
            "package.pkg_config.space;${space_prefix};installed.space")
        list(POP_FRONT name_prefix name pc_prefix fixture)
        outside_project(${name} ${projects}/pkg_config REQUIRES ${fixture}
            ARGS -DPKG_CONFIG_EXECUTABLE=${CATALOGUE_PKG_CONFIG} -DCATALOGUE_PREFIX=${pc_prefix}
            -DCATALOGUE_LIBDIR=${lib} -DCATALOGUE_INCLUDEDIR=${include} -DEXPECT_VARIANT=${variant})
    endforeach()
endif()
# Each case: prefix, libdir and includedir; then pkg-config's options and what
# it must print, in pairs. pkg-config leaves out the system's own dirs.
set(absolute /opt/cat /opt/cat/lib64 /opt/cat/headers
    --variable=libdir /opt/cat/lib64 --variable=includedir /opt/cat/headers)
set(system /usr lib/${CMAKE_LIBRARY_ARCHITECTURE} include "--cflags --libs" "-lcatalogue_model"
    "--static --cflags --libs" "-DCATALOGUE_STATIC_DEFINE -lcatalogue_model")
set(cases absolute system)
if(NOT CATALOGUE_PKG_CONFIG)
    set(cases)
elseif(CMAKE_CROSSCOMPILING OR NOT CMAKE_LIBRARY_ARCHITECTURE)
    message(STATUS "package.pc_dirs.system left out: no multiarch dir, or another target's")
    set(cases absolute)
endif()
foreach(case IN LISTS cases)
    list(POP_FRONT ${case} install_prefix libdir includedir)
    set(name package.pc_dirs.${case})
    outside_project(${name} ${PROJECT_SOURCE_DIR} BUILD --target catalogue_model
        ARGS -DBUILD_TESTING=OFF -DCATALOGUE_BUILD_PROGRAM=OFF -DCMAKE_INSTALL_PREFIX=${install_prefix}
        -DCMAKE_INSTALL_LIBDIR=${libdir} -DCMAKE_INSTALL_INCLUDEDIR=${includedir}
        TEST ${CMAKE_COMMAND} -E env DESTDIR=${outside}/${name}/root ${CMAKE_COMMAND}
        --install ${outside}/${name} --config $<CONFIG> --component Development)
    cmake_path(ABSOLUTE_PATH libdir BASE_DIRECTORY ${install_prefix})
    while(${case})
        list(POP_FRONT ${case} options expected)
        string(REGEX REPLACE "[^a-z]+" "." check "${options}")
        separate_arguments(options UNIX_COMMAND "${options}")
        # The flags in order; pkgconf 2 begins a line of them with a space.
        string(REPLACE " " "[ \t]+" expected "${expected}")
        add_test(NAME ${name}${check} COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=
            PKG_CONFIG_LIBDIR=${outside}/${name}/root${libdir}/pkgconfig PKG_CONFIG_SYSROOT_DIR=
            ${CATALOGUE_PKG_CONFIG} ${options} catalogue)
        set_tests_properties(${name}${check} PROPERTIES FIXTURES_REQUIRED ${name}.test LABELS outside
            PASS_REGULAR_EXPRESSION "^[ \t]*${expected}[ \t\n]*$")
    endwhile()
endforeach()
