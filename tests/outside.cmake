# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Included from tests/CMakeLists.txt. Each way a project uses the model is a
# small CMake project under tests/outside/ (or this source tree itself), built
# as three tests tied by fixtures: <name>.configure, <name>.build and
# <name>.test, which runs the project's own tests. Outside builds get this
# build's compiler, launcher, archiver, flags, generator, configuration,
# toolchain and emulator, and find packages in the prefix they are given only,
# whatever the environment says.
set(outside ${CMAKE_CURRENT_BINARY_DIR}/outside)
set(projects ${CMAKE_CURRENT_SOURCE_DIR}/outside)

# A list in one argument, through add_test and the lists below.
list(JOIN emulator "$<SEMICOLON>" emulator_arg)
list(JOIN CMAKE_FIND_ROOT_PATH "$<SEMICOLON>" find_root_arg)
list(JOIN CMAKE_CXX_COMPILER_LAUNCHER "$<SEMICOLON>" launcher_arg)
set(tools -G ${CMAKE_GENERATOR} --no-warn-unused-cli
    -DCATALOGUE_VERSION=${PROJECT_VERSION}
    -DCONSUMER_VERSION=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DCMAKE_BUILD_TYPE=$<CONFIG>
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DCMAKE_AR=${CMAKE_AR}
    -DCMAKE_RANLIB=${CMAKE_RANLIB}
    -DCMAKE_OBJDUMP=${CMAKE_OBJDUMP}
    "-DCMAKE_CXX_FLAGS=${outside_cxx_flags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${outside_link_flags}"
    "-DCMAKE_SHARED_LINKER_FLAGS=${CMAKE_SHARED_LINKER_FLAGS}"
    "-DCMAKE_MODULE_LINKER_FLAGS=${CMAKE_MODULE_LINKER_FLAGS}")
foreach(config DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
    list(APPEND tools "-DCMAKE_CXX_FLAGS_${config}=${CMAKE_CXX_FLAGS_${config}}")
endforeach()
if(CMAKE_CXX_COMPILER_LAUNCHER)
    list(APPEND tools "-DCMAKE_CXX_COMPILER_LAUNCHER=${launcher_arg}")
endif()
if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND tools -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
        "-DCMAKE_FIND_ROOT_PATH=${find_root_arg}")
endif()
if(emulator)
    list(APPEND tools "-DCMAKE_CROSSCOMPILING_EMULATOR=${emulator_arg}")
endif()
set(clean_env ${CMAKE_COMMAND} -E env --unset=DESTDIR --unset=CMAKE_PREFIX_PATH
    --unset=catalogue_DIR --unset=catalogue_ROOT --)

# outside_project(<name> <source dir> [PREFIX <dir>] [REQUIRES <fixture>...]
#                 [FAILS_WITH <message> | NO_BUILD] [TARGET <target>] [TEST <command>... | NO_TEST]
#                 [SETUP <fixture>] [ARGS <configure argument>...])
# PREFIX is where packages are found; FAILS_WITH makes the configure a test
# that passes on that message, NO_BUILD leaves the build out; TEST replaces
# the project's own tests; SETUP names the fixture that the last test sets up.
function(outside_project name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "NO_BUILD;NO_TEST" "PREFIX;FAILS_WITH;TARGET;SETUP"
        "REQUIRES;TEST;ARGS")
    set(dir ${outside}/${name})
    set(packages)
    if(arg_PREFIX)
        list(APPEND packages -DCMAKE_PREFIX_PATH=${arg_PREFIX}
            -DCMAKE_FIND_USE_PACKAGE_ROOT_PATH=OFF -DCMAKE_FIND_USE_CMAKE_ENVIRONMENT_PATH=OFF
            -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
            -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
        if(CMAKE_CROSSCOMPILING)
            # A cross build finds packages under its find root only; its
            # toolchain's programs are found on PATH, where the host's own
            # packages cannot be found, since their paths are re-rooted.
            foreach(package catalogue embedder)
                list(APPEND packages
                    -D${package}_DIR=${arg_PREFIX}/${CMAKE_INSTALL_LIBDIR}/cmake/${package})
            endforeach()
        else()
            list(APPEND packages -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF)
        endif()
    endif()
    add_test(NAME ${name}.configure COMMAND ${clean_env}
        ${CMAKE_COMMAND} --fresh -S ${source} -B ${dir} ${tools} ${packages} ${arg_ARGS})
    set_tests_properties(${name}.configure PROPERTIES
        FIXTURES_SETUP ${name}.configured FIXTURES_REQUIRED "${arg_REQUIRES}" LABELS outside)
    set(last ${name}.configure)
    if(DEFINED arg_FAILS_WITH)
        # CMake wraps a long message across indented lines.
        string(REPLACE " " "[ \n]+" message "${arg_FAILS_WITH}")
        set_tests_properties(${last} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
    elseif(NOT arg_NO_BUILD)
        if(arg_TARGET)
            set(target --target ${arg_TARGET})
        endif()
        add_test(NAME ${name}.build
            COMMAND ${CMAKE_COMMAND} --build ${dir} --config $<CONFIG> ${target})
        set_tests_properties(${name}.build PROPERTIES FIXTURES_SETUP ${name}.built
            FIXTURES_REQUIRED ${name}.configured LABELS outside)
        set(last ${name}.build)
        if(NOT arg_NO_TEST)
            if(NOT arg_TEST)
                set(arg_TEST ${CMAKE_CTEST_COMMAND} --test-dir ${dir} -C $<CONFIG>
                    --output-on-failure --no-tests=error)
            endif()
            add_test(NAME ${name}.test COMMAND ${clean_env} ${arg_TEST})
            set_tests_properties(${name}.test PROPERTIES
                FIXTURES_REQUIRED "${name}.configured;${name}.built" LABELS outside)
            set(last ${name}.test)
        endif()
    endif()
    if(arg_SETUP)
        set_tests_properties(${last} PROPERTIES FIXTURES_SETUP ${arg_SETUP})
    endif()
endfunction()

# This source tree, as a user builds it: without GoogleTest when the tests are
# off, whichever switch turns them off, and not with the tests on. A configure
# prints nothing that reads as a failure.
set(quiet "[Ff]ail|Error|error:")
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(program ${outside}/source.without_gtest$<$<BOOL:${multi_config}>:/$<CONFIG>>/$<TARGET_FILE_NAME:catalogue>)
outside_project(source.without_gtest ${PROJECT_SOURCE_DIR}
    ARGS -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    TEST ${CMAKE_COMMAND} "-DCOMMAND=${emulator_arg}$<SEMICOLON>${program}"
    -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/expected_output.txt ${check_output})
outside_project(source.tests_off ${PROJECT_SOURCE_DIR} NO_TEST
    ARGS -DCATALOGUE_BUILD_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
set_tests_properties(source.without_gtest.configure source.tests_off.configure
    PROPERTIES FAIL_REGULAR_EXPRESSION "${quiet}")
if(NOT CATALOGUE_GTEST_FROM_SOURCE)
    outside_project(source.needs_gtest ${PROJECT_SOURCE_DIR}
        ARGS -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON FAILS_WITH "The tests need GoogleTest")
    outside_project(source.configure ${PROJECT_SOURCE_DIR} NO_BUILD
        ARGS -DBUILD_SHARED_LIBS=${BUILD_SHARED_LIBS} -DCATALOGUE_SANITIZERS=${CATALOGUE_SANITIZERS})
    set_tests_properties(source.configure.configure PROPERTIES FAIL_REGULAR_EXPRESSION "${quiet}")
endif()

# Embedded with add_subdirectory, by a parent with a program of its own named
# catalogue, and by one that installs and exports a library that links the
# model; a project then uses the parent's package.
set(embed ARGS -DCATALOGUE_SOURCE_DIR=${PROJECT_SOURCE_DIR})
outside_project(embed.subdirectory ${projects}/embed ${embed})
outside_project(embed.export ${projects}/embed SETUP embed.exported ${embed} -DEMBEDDER_EXPORT=ON)
outside_project(embed.consumer ${projects}/embed_consumer
    PREFIX ${outside}/embed.export/prefix REQUIRES embed.exported)

# FetchContent, from a clone of this repository's HEAD.
find_test_tool(CATALOGUE_GIT "fetch_content" git)
if(CATALOGUE_GIT AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    outside_project(fetch_content ${projects}/fetch_content
        ARGS -DGIT_EXECUTABLE=${CATALOGUE_GIT} -DCATALOGUE_REPOSITORY=${PROJECT_SOURCE_DIR})
elseif(CATALOGUE_GIT)
    message(STATUS "fetch_content left out: the sources are not a git clone")
endif()

set(absolute_dirs)
foreach(dir BINDIR LIBDIR INCLUDEDIR MANDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        list(APPEND absolute_dirs CMAKE_INSTALL_${dir})
    endif()
endforeach()
if(NOT CATALOGUE_INSTALL)
    message(STATUS "package tests left out: CATALOGUE_INSTALL is OFF")
    return()
elseif(absolute_dirs)
    message(STATUS "package tests left out: ${absolute_dirs} absolute, "
        "so an install would leave the build tree")
    return()
endif()

# Each component on its own, then everything, compared with the files each must hold.
set(variant static)
set(shared OFF)
set(other_variant shared)
set(other_shared ON)
if(BUILD_SHARED_LIBS)
    set(variant shared)
    set(shared ON)
    set(other_variant static)
    set(other_shared OFF)
endif()
set(bin ${CMAKE_INSTALL_BINDIR})
set(lib ${CMAKE_INSTALL_LIBDIR})
set(runtime ${bin}/$<TARGET_FILE_NAME:catalogue> ${CMAKE_INSTALL_MANDIR}/man1/catalogue.1)
if(BUILD_SHARED_LIBS AND WIN32)
    list(APPEND runtime ${bin}/$<TARGET_FILE_NAME:catalogue_model>)
elseif(BUILD_SHARED_LIBS)
    list(APPEND runtime
        ${lib}/$<TARGET_FILE_NAME:catalogue_model> ${lib}/$<TARGET_SONAME_FILE_NAME:catalogue_model>)
endif()
set(config_name $<IF:$<BOOL:$<CONFIG>>,$<LOWER_CASE:$<CONFIG>>,noconfig>)
set(targets ${lib}/cmake/catalogue/catalogue-${variant}-targets)
set(development ${lib}/$<TARGET_LINKER_FILE_NAME:catalogue_model> ${lib}/pkgconfig/catalogue.pc
    ${lib}/cmake/catalogue/catalogue-config.cmake
    ${lib}/cmake/catalogue/catalogue-config-version.cmake
    ${targets}.cmake ${targets}-${config_name}.cmake)
foreach(header IN LISTS CATALOGUE_HEADER_NAMES ITEMS catalogue_export)
    list(APPEND development ${CMAKE_INSTALL_INCLUDEDIR}/catalogue/${header}.h)
endforeach()

set(prefix ${outside}/prefix)
set(install_script -DCONFIG=$<CONFIG> -P ${CMAKE_CURRENT_SOURCE_DIR}/install.cmake)
foreach(component Runtime Development)
    string(TOLOWER ${component} name)
    add_test(NAME package.install.${name} COMMAND ${CMAKE_COMMAND} -DTREES=${PROJECT_BINARY_DIR}
        -DPREFIX=${prefix}-${name} -DCOMPONENT=${component} "-DFILES=${${name}}" ${install_script})
endforeach()
add_test(NAME package.install COMMAND ${CMAKE_COMMAND} -DTREES=${PROJECT_BINARY_DIR}
    -DPREFIX=${prefix} "-DFILES=${runtime};${development}" ${install_script})
set_tests_properties(package.install PROPERTIES FIXTURES_SETUP installed)
# The installed headers carry their licence.
add_test(NAME package.install.header
    COMMAND ${CMAKE_COMMAND} -E cat ${prefix}/${CMAKE_INSTALL_INCLUDEDIR}/catalogue/catalogue_export.h)
set_tests_properties(package.install.header PROPERTIES FIXTURES_REQUIRED installed
    PASS_REGULAR_EXPRESSION "^// SPDX-FileCopyrightText: The catalogue contributors\n")

# find_package: asking for C++14 gives C++17 (checks.cpp asserts it); only
# 1.x is accepted, and only the variants that are installed.
outside_project(package.find_package ${projects}/consumer PREFIX ${prefix} REQUIRES installed
    ARGS -DCMAKE_CXX_STANDARD=14 -DEXPECT_VARIANT=${variant})
math(EXPR next "${PROJECT_VERSION_MAJOR} + 1")
math(EXPR previous "${PROJECT_VERSION_MAJOR} - 1")
foreach(version ${next}.0 ${previous}.9)
    string(REPLACE "." "\\." pattern ${version})
    outside_project(package.refuses_${version} ${projects}/consumer PREFIX ${prefix}
        REQUIRES installed ARGS -DCONSUMER_VERSION=${version}
        FAILS_WITH "compatible with requested version \"${pattern}\"")
endforeach()
outside_project(package.refuses_${other_variant} ${projects}/consumer PREFIX ${prefix}
    REQUIRES installed ARGS -DCONSUMER_COMPONENTS=${other_variant}
    FAILS_WITH "COMPONENTS ${other_variant} asks for catalogue's ${other_variant} library, which is not installed")
outside_project(package.refuses_both ${projects}/consumer PREFIX ${prefix} REQUIRES installed
    ARGS "-DCONSUMER_COMPONENTS=shared\\;static"
    FAILS_WITH "COMPONENTS shared static cannot be given")

# Both variants in one prefix, installed in either order, and the other alone;
# then each way of asking for one.
outside_project(package.other_variant ${PROJECT_SOURCE_DIR} NO_TEST SETUP other_variant
    ARGS -DBUILD_SHARED_LIBS=${other_shared} -DCATALOGUE_BUILD_PROGRAM=OFF -DCATALOGUE_INSTALL=ON
    -DCMAKE_INSTALL_LIBDIR=${lib} -DCMAKE_INSTALL_INCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR})
set(${variant}_tree ${PROJECT_BINARY_DIR})
set(${other_variant}_tree ${outside}/package.other_variant)
set(shared_then_static ${shared_tree} ${static_tree})
set(static_then_shared ${static_tree} ${shared_tree})
set(${other_variant}_only ${${other_variant}_tree})
foreach(order shared_then_static static_then_shared ${other_variant}_only)
    add_test(NAME package.variants.${order} COMMAND ${CMAKE_COMMAND} "-DTREES=${${order}}"
        -DPREFIX=${outside}/variants/${order} ${install_script})
    set_tests_properties(package.variants.${order} PROPERTIES
        FIXTURES_REQUIRED other_variant FIXTURES_SETUP variants.${order})
endforeach()
# Every install of this tree writes its manifest, which each keeps as it was.
set_tests_properties(package.install package.variants.shared_then_static
    package.variants.static_then_shared PROPERTIES RESOURCE_LOCK ${PROJECT_BINARY_DIR}/install_manifest.txt)

function(variant_consumer order name expect)
    outside_project(package.variants.${order}.${name} ${projects}/consumer
        PREFIX ${outside}/variants/${order} REQUIRES variants.${order}
        ARGS -DEXPECT_VARIANT=${expect} ${ARGN})
endfunction()
foreach(order shared_then_static static_then_shared)
    variant_consumer(${order} SHARED_LIBS_ON shared -Dcatalogue_SHARED_LIBS=ON)
    variant_consumer(${order} SHARED_LIBS_OFF static -Dcatalogue_SHARED_LIBS=OFF -DBUILD_SHARED_LIBS=ON)
    variant_consumer(${order} components_shared shared -DCONSUMER_COMPONENTS=shared)
    variant_consumer(${order} components_static static -DCONSUMER_COMPONENTS=static)
    variant_consumer(${order} BUILD_SHARED_LIBS_ON shared -DBUILD_SHARED_LIBS=ON)
    variant_consumer(${order} default static)
endforeach()
# With one variant only, a preference falls back to it; asking for the other fails.
variant_consumer(${other_variant}_only BUILD_SHARED_LIBS_${shared} ${other_variant}
    -DBUILD_SHARED_LIBS=${shared})
outside_project(package.variants.${other_variant}_only.refused ${projects}/consumer
    PREFIX ${outside}/variants/${other_variant}_only REQUIRES variants.${other_variant}_only
    ARGS -Dcatalogue_SHARED_LIBS=${shared}
    FAILS_WITH "catalogue_SHARED_LIBS=${shared} asks for catalogue's ${variant} library, which is not installed in [^:]*: build the catalogue with -DBUILD_SHARED_LIBS=${shared}")

# pkg-config, as the README uses it; and the .pc file of an install into /usr
# with the multiarch libdir, as a distribution builds it, and of absolute dirs.
find_test_tool(CATALOGUE_PKG_CONFIG "the pkg-config package tests" pkg-config pkgconf)
if(CATALOGUE_PKG_CONFIG)
    outside_project(package.pkg_config ${projects}/pkg_config REQUIRES installed
        ARGS -DPKG_CONFIG_EXECUTABLE=${CATALOGUE_PKG_CONFIG} -DCATALOGUE_PREFIX=${prefix}
        -DCATALOGUE_LIBDIR=${lib} -DCATALOGUE_INCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
        -DEXPECT_VARIANT=${variant})
endif()
if(CATALOGUE_PKG_CONFIG AND NOT CMAKE_CROSSCOMPILING)
    set(system_dirs /usr lib/${CMAKE_LIBRARY_ARCHITECTURE} include
        "--cflags --libs" "-lcatalogue_model"
        "--static --cflags --libs" "-DCATALOGUE_STATIC_DEFINE -lcatalogue_model")
    set(absolute_dirs /opt/cat /opt/cat/lib64 /opt/cat/headers
        "--variable=libdir" "/opt/cat/lib64" "--variable=includedir" "/opt/cat/headers")
    if(NOT CMAKE_LIBRARY_ARCHITECTURE)
        message(STATUS "package.pc_dirs.system left out: no multiarch directory")
        set(system_dirs)
    endif()
    foreach(case system absolute)
        if(NOT ${case}_dirs)
            continue()
        endif()
        list(POP_FRONT ${case}_dirs install_prefix libdir includedir)
        set(name package.pc_dirs.${case})
        set(root ${outside}/${name}-root)
        outside_project(${name} ${PROJECT_SOURCE_DIR} TARGET catalogue_model SETUP ${name}
            ARGS -DBUILD_TESTING=OFF -DCATALOGUE_BUILD_PROGRAM=OFF
            -DCMAKE_INSTALL_PREFIX=${install_prefix} -DCMAKE_INSTALL_LIBDIR=${libdir}
            -DCMAKE_INSTALL_INCLUDEDIR=${includedir}
            TEST ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install
            ${outside}/${name} --config $<CONFIG> --component Development)
        cmake_path(ABSOLUTE_PATH libdir BASE_DIRECTORY ${install_prefix})
        set(check 0)
        while(${case}_dirs)
            list(POP_FRONT ${case}_dirs options expected)
            separate_arguments(options UNIX_COMMAND "${options}")
            math(EXPR check "${check} + 1")
            add_test(NAME ${name}.${check} COMMAND ${CMAKE_COMMAND} -E env
                PKG_CONFIG_LIBDIR=${root}${libdir}/pkgconfig PKG_CONFIG_PATH= PKG_CONFIG_SYSROOT_DIR=
                ${CATALOGUE_PKG_CONFIG} ${options} catalogue)
            set_tests_properties(${name}.${check} PROPERTIES FIXTURES_REQUIRED ${name}
                PASS_REGULAR_EXPRESSION "^${expected}[ \n]*$")
        endwhile()
    endforeach()
endif()

# A program and a kind of work of its own, built by the other compiler, run
# against the library that this one built.
if(BUILD_SHARED_LIBS AND CATALOGUE_OTHER_CXX AND CATALOGUE_USES_LIBSTDCXX_CXX11_ABI
        AND NOT sanitized)
    outside_project(abi.other_compiler ${projects}/consumer PREFIX ${prefix} REQUIRES installed
        ARGS -DCMAKE_CXX_COMPILER=${CATALOGUE_OTHER_CXX} -DEXPECT_VARIANT=shared)
elseif(BUILD_SHARED_LIBS)
    message(STATUS "abi.other_compiler left out: it needs the other of g++ and clang++ for "
        "the same target, libstdc++ and no sanitizer")
endif()
