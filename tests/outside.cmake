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

# outside_project(<name> <source dir> [STEPS <step>...] [PREFIX <dir>] [REQUIRES <fixture>...]
#     [QUIET | FAILS_WITH <message>] [CMAKE <cmake>] [BUILD <option>...] [TEST <command>...]
#     [ARGS <argument>...])
# adds the tests <name>.configure, .build and .test (the project's own tests,
# or TEST), or those of STEPS, each a fixture that the next ones require;
# packages are found in PREFIX only; CMAKE and the ctest beside it run the steps. QUIET fails a configure that prints what
# reads as a failure; FAILS_WITH makes it the only test, passing on that message.
function(outside_project name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "QUIET" "PREFIX;FAILS_WITH;CMAKE"
        "STEPS;REQUIRES;BUILD;TEST;ARGS")
    set(cmake ${CMAKE_COMMAND})
    set(ctest ${CMAKE_CTEST_COMMAND})
    if(arg_CMAKE)
        set(cmake ${arg_CMAKE})
        cmake_path(REPLACE_FILENAME arg_CMAKE ctest OUTPUT_VARIABLE ctest)
    endif()
    set(dir ${outside}/${name})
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
    set(configure ${cmake} --fresh -S ${source} -B ${dir} ${tools} ${packages} ${arg_ARGS})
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

# The package tests install into the build tree, which an absolute install dir would leave.
set(absolute ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR} ${CMAKE_INSTALL_INCLUDEDIR}
    ${CMAKE_INSTALL_MANDIR})
list(FILTER absolute INCLUDE REGEX "^(/|[A-Za-z]:)")
if(NOT CATALOGUE_INSTALL OR absolute)
    message(STATUS "package tests left out: CATALOGUE_INSTALL is off, or dirs are absolute: ${absolute}")
    return()
endif()

# Each component on its own, then everything, compared with the files each must
# hold; the installed headers carry their licence.
set(shared OFF)
set(variants static shared)
if(BUILD_SHARED_LIBS)
    set(shared ON)
    set(variants shared static)
endif()
list(POP_FRONT variants variant other_variant)
set(lib ${CMAKE_INSTALL_LIBDIR})
set(include ${CMAKE_INSTALL_INCLUDEDIR})
set(runtime)
if(BUILD_SHARED_LIBS AND WIN32)
    set(runtime ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:catalogue_model>)
elseif(BUILD_SHARED_LIBS)
    set(runtime ${lib}/$<TARGET_FILE_NAME:catalogue_model> ${lib}/$<TARGET_SONAME_FILE_NAME:catalogue_model>)
endif()
set(program)
if(CATALOGUE_BUILD_PROGRAM)
    set(program ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:catalogue> ${CMAKE_INSTALL_MANDIR}/man1/catalogue.1)
endif()
set(package ${lib}/cmake/catalogue/catalogue)
set(config $<IF:$<BOOL:$<CONFIG>>,$<LOWER_CASE:$<CONFIG>>,noconfig>)
set(development ${lib}/$<TARGET_LINKER_FILE_NAME:catalogue_model> ${lib}/pkgconfig/catalogue.pc
    ${package}-config.cmake ${package}-config-version.cmake ${package}-${variant}-targets.cmake
    ${package}-${variant}-targets-${config}.cmake)
if(CATALOGUE_BUILD_MODULE)
    set(modules ${lib}/cmake/catalogue/modules-${variant})
    list(APPEND development ${include}/catalogue/catalogue.cppm
        ${lib}/$<TARGET_LINKER_FILE_NAME:catalogue_module> ${package}-${variant}-module-targets.cmake
        ${package}-${variant}-module-targets-${config}.cmake
        ${modules}/cxx-modules-catalogue-module-targets.cmake)
    foreach(file target-module cxx-modules-catalogue-module-targets)
        list(APPEND development ${modules}/${file}-$<IF:$<BOOL:$<CONFIG>>,$<CONFIG>,noconfig>.cmake)
    endforeach()
endif()
foreach(header IN LISTS CATALOGUE_HEADER_NAMES ITEMS catalogue_export)
    list(APPEND development ${include}/catalogue/${header}.h)
endforeach()
set(prefix ${outside}/prefix)
set(install_script -DCONFIG=$<CONFIG> -P ${CMAKE_CURRENT_SOURCE_DIR}/install.cmake)
foreach(component Runtime Program Development)
    string(TOLOWER ${component} name)
    add_test(NAME package.install.${name} COMMAND ${CMAKE_COMMAND} -DTREES=${PROJECT_BINARY_DIR}
        -DPREFIX=${prefix}-${name} -DCOMPONENT=${component} "-DFILES=${${name}}" ${install_script})
endforeach()
add_test(NAME package.install COMMAND ${CMAKE_COMMAND} -DTREES=${PROJECT_BINARY_DIR}
    -DPREFIX=${prefix} "-DFILES=${runtime};${program};${development}" ${install_script})
add_test(NAME package.install.header
    COMMAND ${CMAKE_COMMAND} -E cat ${prefix}/${include}/catalogue/catalogue_export.h)
set_tests_properties(package.install PROPERTIES FIXTURES_SETUP installed)
set_tests_properties(package.install.header PROPERTIES FIXTURES_REQUIRED installed
    PASS_REGULAR_EXPRESSION "^// SPDX-FileCopyrightText: [0-9]+ The catalogue contributors\n")

# find_package: asking for C++14 gives C++17 (checks.cpp asserts it); only
# 1.x is accepted, and only the variants that are installed.
macro(consumer name)
    outside_project(package.${name} ${projects}/consumer PREFIX ${prefix} REQUIRES installed ${ARGN})
endmacro()
consumer(find_package ARGS -DCMAKE_CXX_STANDARD=14 -DEXPECT_VARIANT=${variant})
# The module, imported in each standard from C++20 on that this compiler has.
# A CMake before 3.28 cannot read its targets: the package gives that one the
# library, and names the version that COMPONENTS module needs.
set(CATALOGUE_OLD_CMAKE /usr/bin/cmake CACHE FILEPATH
    "A CMake from 3.25 to 3.27, for the tests of a package that holds the module on it")
set(old_cmake)
if(CATALOGUE_BUILD_MODULE)
    foreach(standard 20 23 26)
        if(DEFINED CMAKE_CXX${standard}_STANDARD_COMPILE_OPTION)
            outside_project(package.module.cxx${standard} ${projects}/module PREFIX ${prefix}
                REQUIRES installed ARGS -DEXPECT_VARIANT=${variant} -DCONSUMER_STANDARD=${standard})
        endif()
    endforeach()
    execute_process(COMMAND ${CATALOGUE_OLD_CMAKE} --version OUTPUT_VARIABLE old_version
        ERROR_QUIET RESULT_VARIABLE status)
    string(REGEX MATCH "^cmake version ([0-9]+\\.[0-9]+)" old_version "${old_version}")
    set(old_version ${CMAKE_MATCH_1})
    if(status EQUAL 0 AND old_version VERSION_GREATER_EQUAL 3.25 AND old_version VERSION_LESS 3.28)
        set(old_cmake cmake_${old_version})
        outside_project(package.module.${old_cmake} ${projects}/consumer PREFIX ${prefix}
            REQUIRES installed CMAKE ${CATALOGUE_OLD_CMAKE} ARGS -DEXPECT_VARIANT=${variant})
        outside_project(package.module.${old_cmake}.refused ${projects}/consumer PREFIX ${prefix}
            REQUIRES installed CMAKE ${CATALOGUE_OLD_CMAKE} ARGS -DCONSUMER_COMPONENTS=module
            FAILS_WITH
            "C\\+\\+20 module, which needs CMake 3.28 or later: this is CMake ${old_version}")
    else()
        message(STATUS "package.module.cmake_3.2x left out: CATALOGUE_OLD_CMAKE "
            "(${CATALOGUE_OLD_CMAKE}) is no CMake from 3.25 to 3.27")
    endif()
endif()
math(EXPR next "${PROJECT_VERSION_MAJOR} + 1")
math(EXPR previous "${PROJECT_VERSION_MAJOR} - 1")
foreach(version ${next}.0 ${previous}.9)
    string(REPLACE "." "\\." pattern ${version})
    consumer(refuses_${version} ARGS -DCONSUMER_VERSION=${version}
        FAILS_WITH "compatible with requested version \"${pattern}\"")
endforeach()
consumer(refuses_${other_variant} ARGS -DCONSUMER_COMPONENTS=${other_variant} FAILS_WITH
    "COMPONENTS ${other_variant} asks for catalogue's ${other_variant} library, which is not installed")
consumer(refuses_both ARGS -DCONSUMER_COMPONENTS=shared$<SEMICOLON>static
    FAILS_WITH "COMPONENTS shared static cannot be given")
# The consumer built by the other compiler, run against the library this one built.
if(BUILD_SHARED_LIBS AND CATALOGUE_OTHER_CXX AND CATALOGUE_USES_LIBSTDCXX_CXX11_ABI
        AND NOT sanitized)
    outside_project(abi.other_compiler ${projects}/consumer PREFIX ${prefix} REQUIRES installed
        ARGS -DCMAKE_CXX_COMPILER=${CATALOGUE_OTHER_CXX} -DEXPECT_VARIANT=shared)
elseif(BUILD_SHARED_LIBS)
    message(STATUS "abi.other_compiler left out: it needs the other of g++ and clang++ for "
        "the same target, libstdc++ and no sanitizer")
endif()

# Both variants in one prefix, installed in either order, and the other alone;
# then each way of asking for one. A path that both trees install gets the same
# bytes from each. Installs of this tree take turns with its manifest.
outside_project(package.other_variant ${PROJECT_SOURCE_DIR} STEPS configure build
    ARGS -DBUILD_SHARED_LIBS=$<NOT:$<BOOL:${shared}>> -DCATALOGUE_BUILD_PROGRAM=OFF
    -DCATALOGUE_BUILD_TESTS=OFF -DCATALOGUE_BUILD_MODULE=${CATALOGUE_BUILD_MODULE}
    -DCATALOGUE_INSTALL=ON -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}
    -DCMAKE_INSTALL_LIBDIR=${lib} -DCMAKE_INSTALL_INCLUDEDIR=${include})
set(${variant}_tree ${PROJECT_BINARY_DIR})
set(${other_variant}_tree ${outside}/package.other_variant)
set(shared_then_static ${shared_tree} ${static_tree})
set(static_then_shared ${static_tree} ${shared_tree})
set(${other_variant}_only ${${other_variant}_tree})
foreach(order shared_then_static static_then_shared ${other_variant}_only)
    add_test(NAME package.variants.${order} COMMAND ${CMAKE_COMMAND} "-DTREES=${${order}}"
        -DPREFIX=${outside}/variants/${order} -DSAME_FILES=ON ${install_script})
    set_tests_properties(package.variants.${order} PROPERTIES FIXTURES_SETUP variants.${order}
        FIXTURES_REQUIRED package.other_variant.build RESOURCE_LOCK ${PROJECT_BINARY_DIR})
endforeach()
set_tests_properties(package.install PROPERTIES RESOURCE_LOCK ${PROJECT_BINARY_DIR})
macro(variant_consumer order name expect)
    outside_project(package.variants.${order}.${name} ${projects}/consumer
        PREFIX ${outside}/variants/${order} REQUIRES variants.${order}
        ARGS -DEXPECT_VARIANT=${expect} ${ARGN})
endmacro()
foreach(order shared_then_static static_then_shared)
    variant_consumer(${order} SHARED_LIBS_ON shared -Dcatalogue_SHARED_LIBS=ON)
    variant_consumer(${order} SHARED_LIBS_OFF static -Dcatalogue_SHARED_LIBS=OFF -DBUILD_SHARED_LIBS=ON)
    variant_consumer(${order} components_shared shared -DCONSUMER_COMPONENTS=shared)
    variant_consumer(${order} components_static static -DCONSUMER_COMPONENTS=static)
    variant_consumer(${order} BUILD_SHARED_LIBS_ON shared -DBUILD_SHARED_LIBS=ON)
    variant_consumer(${order} BUILD_SHARED_LIBS_OFF static -DBUILD_SHARED_LIBS=OFF)
    variant_consumer(${order} default shared)
endforeach()
# With one variant only, a preference falls back to it; asking for the other fails.
set(order ${other_variant}_only)
variant_consumer(${order} BUILD_SHARED_LIBS_${shared} ${other_variant} -DBUILD_SHARED_LIBS=${shared})
variant_consumer(${order} refused "" -Dcatalogue_SHARED_LIBS=${shared} FAILS_WITH
    "catalogue_SHARED_LIBS=${shared} asks for catalogue's ${variant} library, which is not installed in [^:]*: build the catalogue with -DBUILD_SHARED_LIBS=${shared}")

# Meson's cmake method, naming no target, finds the package where both variants
# are installed and links the default, shared, library; with the module
# installed too, also through a CMake that cannot read the module's targets.
find_test_tool(CATALOGUE_MESON "package.meson" meson)
if(CATALOGUE_MESON AND NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
    set(meson_prefix ${outside}/variants/shared_then_static)
    set(meson_env ${clean_env} ${CMAKE_COMMAND} -E env CXX=${CMAKE_CXX_COMPILER}
        "CXXFLAGS=${outside_cxx_flags}" "LDFLAGS=${outside_link_flags} ${CMAKE_CXX_STANDARD_LIBRARIES}")
    set(names package.meson)
    if(old_cmake)
        list(APPEND names package.meson.${old_cmake})
    endif()
    foreach(name IN LISTS names)
        set(dir ${outside}/${name})
        set(native)
        if(NOT name STREQUAL "package.meson")
            file(CONFIGURE OUTPUT ${outside}/${old_cmake}.ini
                CONTENT "[binaries]\ncmake = '${CATALOGUE_OLD_CMAKE}'\n")
            set(native --native-file ${outside}/${old_cmake}.ini)
        endif()
        add_test(NAME ${name}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir})
        add_test(NAME ${name}.configure COMMAND ${meson_env} ${CATALOGUE_MESON} setup ${dir}
            ${projects}/meson -Dcmake_prefix_path=${meson_prefix} ${native})
        add_test(NAME ${name}.build COMMAND ${CATALOGUE_MESON} compile -C ${dir})
        set(fixtures variants.shared_then_static)
        foreach(step clean configure build)
            set_tests_properties(${name}.${step} PROPERTIES FIXTURES_SETUP ${name}.${step}
                FIXTURES_REQUIRED "${fixtures}" LABELS outside)
            list(APPEND fixtures ${name}.${step})
        endforeach()
        foreach(example listing own_kind)
            add_test(NAME ${name}.${example} COMMAND ${CMAKE_COMMAND} -E env
                LD_LIBRARY_PATH=${meson_prefix}/${lib} ${CMAKE_COMMAND} -DCOMMAND=${dir}/${example}
                -DEXPECTED=${PROJECT_SOURCE_DIR}/examples/${example}.txt ${check_output})
            add_test(NAME ${name}.${example}.linked COMMAND ${CMAKE_COMMAND}
                -DOBJDUMP=${CMAKE_OBJDUMP} -DBINARY=${dir}/${example} -DEXPECT=shared
                -P ${CMAKE_CURRENT_SOURCE_DIR}/linked.cmake)
            set_tests_properties(${name}.${example} ${name}.${example}.linked PROPERTIES
                FIXTURES_REQUIRED "${fixtures}" LABELS outside)
        endforeach()
    endforeach()
elseif(CATALOGUE_MESON AND CMAKE_CROSSCOMPILING)
    message(STATUS "package.meson left out: Meson builds for this machine, and this is a cross build")
elseif(CATALOGUE_MESON)
    message(STATUS "package.meson left out: it builds for this machine, not Windows")
endif()

# pkg-config as the README uses it; the .pc file of an install into /usr with the
# multiarch libdir, as a distribution builds it, and of absolute dirs.
find_test_tool(CATALOGUE_PKG_CONFIG "the pkg-config package tests" pkg-config pkgconf)
if(NOT CATALOGUE_PKG_CONFIG)
    return()
endif()
outside_project(package.pkg_config ${projects}/pkg_config REQUIRES installed
    ARGS -DPKG_CONFIG_EXECUTABLE=${CATALOGUE_PKG_CONFIG} -DCATALOGUE_PREFIX=${prefix}
    -DCATALOGUE_LIBDIR=${lib} -DCATALOGUE_INCLUDEDIR=${include} -DEXPECT_VARIANT=${variant})
# Each case: prefix, libdir and includedir; then pkg-config's options and what
# it must print, in pairs. pkg-config leaves out the system's own dirs.
set(absolute /opt/cat /opt/cat/lib64 /opt/cat/headers
    --variable=libdir /opt/cat/lib64 --variable=includedir /opt/cat/headers)
set(system /usr lib/${CMAKE_LIBRARY_ARCHITECTURE} include "--cflags --libs" "-lcatalogue_model"
    "--static --cflags --libs" "-DCATALOGUE_STATIC_DEFINE -lcatalogue_model")
set(cases absolute system)
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_LIBRARY_ARCHITECTURE)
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
        set_tests_properties(${name}${check} PROPERTIES FIXTURES_REQUIRED ${name}.test
            PASS_REGULAR_EXPRESSION "^[ \t]*${expected}[ \t\n]*$")
    endwhile()
endforeach()
