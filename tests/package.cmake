# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Included by outside.cmake where this tree can install into itself: the
# package's files, its consumers, both variants side by side and Meson.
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
# The same lists, one file each in installed-files/<configuration>/, for what
# checks a package's contents: CI's packaging job reads them.
foreach(component runtime program development)
    set(end)
    if(${component})
        set(end "\n")
    endif()
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/installed-files/$<CONFIG>/${component}.txt
        CONTENT "$<JOIN:${${component}},\n>${end}")
endforeach()
set(prefix ${outside}/prefix)
set(space_prefix "${outside}/prefix with space")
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
# The targets of this build that no install has.
string(JOIN "$<SEMICOLON>" build_only catalogue_objects catalogue_warnings catalogue_sanitizers)
add_test(NAME package.install.exports COMMAND ${CMAKE_COMMAND}
    -DPACKAGE_DIR=${prefix}/${lib}/cmake/catalogue "-DBUILD_ONLY=${build_only}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/exports.cmake)
set_tests_properties(package.install.exports PROPERTIES FIXTURES_REQUIRED installed)
set_tests_properties(package.install.header PROPERTIES FIXTURES_REQUIRED installed
    PASS_REGULAR_EXPRESSION "^// SPDX-FileCopyrightText: [0-9]+ The catalogue contributors\n")

# find_package: asking for C++14 gives C++17 (checks.cpp asserts it); only
# 1.x is accepted, and only the variants that are installed.
macro(consumer name)
    outside_project(package.${name} ${projects}/consumer PREFIX ${prefix} REQUIRES installed ${ARGN})
endmacro()
consumer(find_package ARGS -DCMAKE_CXX_STANDARD=14 -DEXPECT_VARIANT=${variant})
# The module, imported in each standard from C++20 on that this compiler has,
# without GNU extensions, and in C++23 with CMake's default, which turns them
# on: the module is compiled for each importer as it asks. clang++ 16 imports
# nothing with GNU extensions: there C++23 is imported without them too, and
# the package refuses an importer that leaves them on, naming
# CMAKE_CXX_EXTENSIONS. A CMake before 3.28 cannot read the module's targets:
# the package gives that one the library, and names the version that
# COMPONENTS module needs.
set(CATALOGUE_OLD_CMAKE /usr/bin/cmake CACHE FILEPATH
    "A CMake from 3.25 to 3.27, for the tests of a package that holds the module on it")
set(old_cmake)
if(CATALOGUE_BUILD_MODULE)
    set(no_gnu_import OFF)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 17)
        set(no_gnu_import ON)
    endif()
    foreach(standard 20 23 26)
        set(extensions -DCONSUMER_EXTENSIONS=OFF)
        if(standard EQUAL 23 AND NOT no_gnu_import)
            set(extensions)
        endif()
        if(DEFINED CMAKE_CXX${standard}_STANDARD_COMPILE_OPTION)
            outside_project(package.module.cxx${standard} ${projects}/module PREFIX ${prefix}
                REQUIRES installed ARGS -DEXPECT_VARIANT=${variant} -DCONSUMER_STANDARD=${standard}
                ${extensions})
        endif()
    endforeach()
    if(no_gnu_import AND DEFINED CMAKE_CXX23_STANDARD_COMPILE_OPTION)
        outside_project(package.module.cxx23.refused ${projects}/module PREFIX ${prefix}
            REQUIRES installed ARGS -DEXPECT_VARIANT=${variant} -DCONSUMER_STANDARD=23
            FAILS_WITH "which clang\\+\\+ ${CMAKE_CXX_COMPILER_VERSION} cannot import with GNU extensions \\(CMAKE_CXX_EXTENSIONS is not set, and CMake's default for this compiler turns them on\\)[^.]*\\. Set CMAKE_CXX_EXTENSIONS to OFF before catalogue is found")
    endif()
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
# COMPONENTS module where only the other variant has the module: a copy of
# this prefix, where that variant's module file (empty, never read) stands in
# for it. The refusal names the variant that has it and how to ask for it.
if(NOT CATALOGUE_BUILD_MODULE)
    set(module_prefix ${outside}/prefix-module-elsewhere)
    set(module_file ${module_prefix}/${lib}/cmake/catalogue/catalogue-${other_variant}-module-targets.cmake)
    add_test(NAME package.module_elsewhere.copy
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${prefix} ${module_prefix})
    add_test(NAME package.module_elsewhere.file COMMAND ${CMAKE_COMMAND} -E touch ${module_file})
    set_tests_properties(package.module_elsewhere.copy PROPERTIES FIXTURES_REQUIRED installed
        FIXTURES_SETUP module_elsewhere.copy LABELS outside)
    set_tests_properties(package.module_elsewhere.file PROPERTIES
        FIXTURES_REQUIRED module_elsewhere.copy FIXTURES_SETUP module_elsewhere LABELS outside)
    outside_project(package.module_elsewhere.refused ${projects}/consumer PREFIX ${module_prefix}
        REQUIRES module_elsewhere ARGS -DCONSUMER_COMPONENTS=module FAILS_WITH
        "which is not installed with its ${variant} library in [^:]*: the ${other_variant} library has it there: ask for COMPONENTS ${other_variant} module, or build the catalogue with -DBUILD_SHARED_LIBS=${shared} -DCATALOGUE_BUILD_MODULE=ON")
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
    -DCMAKE_INSTALL_LIBDIR=${lib} -DCMAKE_INSTALL_INCLUDEDIR=${include}
    -DCMAKE_PROJECT_catalogue_INCLUDE=${CMAKE_CURRENT_SOURCE_DIR}/object_list.cmake)
# A static tree checks the binary interface of its other variant's library,
# so that the README's test command checks it too.
if(NOT BUILD_SHARED_LIBS)
    set(abi_library ${outside}/package.other_variant$<$<BOOL:${multi_config}>:/$<CONFIG>>/${CMAKE_SHARED_LIBRARY_PREFIX}catalogue_model${CMAKE_SHARED_LIBRARY_SUFFIX}.${PROJECT_VERSION_MAJOR})
    set(abi_objects ${outside}/package.other_variant/catalogue_objects/$<CONFIG>.txt)
    set(abi_prefix abi.other_variant)
    set(abi_requires package.other_variant.build)
    include(${CMAKE_CURRENT_SOURCE_DIR}/abi.cmake)
endif()
set(${variant}_tree ${PROJECT_BINARY_DIR})
set(${other_variant}_tree ${outside}/package.other_variant)
set(shared_then_static ${shared_tree} ${static_tree})
set(static_then_shared ${static_tree} ${shared_tree})
set(${other_variant}_only ${${other_variant}_tree})
foreach(order shared_then_static static_then_shared ${other_variant}_only)
    add_test(NAME package.variants.${order} COMMAND ${CMAKE_COMMAND} "-DTREES=${${order}}"
        -DPREFIX=${outside}/variants/${order} -DSAME_FILES=ON ${install_script})
    set_tests_properties(package.variants.${order} PROPERTIES FIXTURES_SETUP variants.${order}
        FIXTURES_REQUIRED package.other_variant.build RESOURCE_LOCK ${PROJECT_BINARY_DIR}
        LABELS outside)
endforeach()
set_tests_properties(package.install PROPERTIES RESOURCE_LOCK ${PROJECT_BINARY_DIR})
# The other variant's export files too, as both install them side by side.
add_test(NAME package.variants.exports COMMAND ${CMAKE_COMMAND}
    -DPACKAGE_DIR=${outside}/variants/shared_then_static/${lib}/cmake/catalogue
    "-DBUILD_ONLY=${build_only}" -P ${CMAKE_CURRENT_SOURCE_DIR}/exports.cmake)
set_tests_properties(package.variants.exports PROPERTIES
    FIXTURES_REQUIRED variants.shared_then_static LABELS outside)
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

# Installed, a program of another project starts, with no LD_LIBRARY_PATH, on
# the shared library of a prefix that the loader does not search: the
# README's find_package example, where both variants are installed.
if(NOT WIN32)
    set(dir ${outside}/package.installed.find_package)
    set(listing ${dir}/installed/bin/listing)
    outside_project(package.installed.find_package ${PROJECT_SOURCE_DIR}/examples/find_package
        PREFIX ${outside}/variants/shared_then_static PREFIX_ITSELF REQUIRES variants.shared_then_static
        ARGS -DCMAKE_INSTALL_PREFIX=${dir}/installed BUILD --target install
        TEST ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${CMAKE_COMMAND}
        "-DCOMMAND=${emulator_arg}$<SEMICOLON>${listing}"
        -DEXPECTED=${PROJECT_SOURCE_DIR}/examples/listing.txt ${check_output})
    add_test(NAME package.installed.find_package.linked COMMAND ${CMAKE_COMMAND}
        -DOBJDUMP=${CMAKE_OBJDUMP} -DBINARY=${listing} -DEXPECT=shared
        -P ${CMAKE_CURRENT_SOURCE_DIR}/linked.cmake)
    set_tests_properties(package.installed.find_package.linked PROPERTIES
        FIXTURES_REQUIRED package.installed.find_package.build LABELS outside)
endif()

# Meson's cmake method, naming no target, finds the package where both variants
# are installed and links the default, shared, library; with the module
# installed too, also through a CMake that cannot read the module's targets.
find_test_tool(CATALOGUE_MESON "package.meson" meson)
if(CATALOGUE_MESON AND NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
    set(meson_prefix ${outside}/variants/shared_then_static)
    list(JOIN CATALOGUE_EXAMPLES "," meson_examples)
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
            ${projects}/meson -Dcmake_prefix_path=${meson_prefix} ${native}
            -Dexamples=${meson_examples} -Dmajor=${PROJECT_VERSION_MAJOR})
        # Meson warns of each generator expression that it cannot read.
        set_tests_properties(${name}.configure PROPERTIES
            FAIL_REGULAR_EXPRESSION "generator expression")
        add_test(NAME ${name}.build COMMAND ${CATALOGUE_MESON} compile -C ${dir})
        set(fixtures variants.shared_then_static)
        foreach(step clean configure build)
            set_tests_properties(${name}.${step} PROPERTIES FIXTURES_SETUP ${name}.${step}
                FIXTURES_REQUIRED "${fixtures}" LABELS outside)
            list(APPEND fixtures ${name}.${step})
        endforeach()
        foreach(example IN LISTS CATALOGUE_EXAMPLES)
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
    # The README's Meson example, through pkg-config, installed: it starts with no
    # LD_LIBRARY_PATH, as the find_package one does above; also from the prefix
    # with a space in it (package.install.space), whose library is this tree's.
    # Each case: the prefix, its fixture and the library that it must load.
    if(CATALOGUE_PKG_CONFIG)
        foreach(case "package.meson.installed;${meson_prefix};variants.shared_then_static;shared"
                "package.meson.installed.space;${space_prefix};installed.space;${variant}")
            list(POP_FRONT case name installed_prefix fixtures expect)
            set(dir ${outside}/${name})
            add_test(NAME ${name}.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir})
            add_test(NAME ${name}.configure COMMAND ${meson_env} PKG_CONFIG=${CATALOGUE_PKG_CONFIG}
                ${CATALOGUE_MESON} setup ${dir} ${PROJECT_SOURCE_DIR}/examples/meson
                --pkg-config-path ${installed_prefix}/${lib}/pkgconfig --prefix ${dir}/installed)
            add_test(NAME ${name}.install COMMAND ${clean_env} ${CATALOGUE_MESON} install -C ${dir})
            add_test(NAME ${name}.test COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
                ${CMAKE_COMMAND} -DCOMMAND=${dir}/installed/bin/listing
                -DEXPECTED=${PROJECT_SOURCE_DIR}/examples/listing.txt ${check_output})
            add_test(NAME ${name}.linked COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
                -DBINARY=${dir}/installed/bin/listing -DEXPECT=${expect}
                -P ${CMAKE_CURRENT_SOURCE_DIR}/linked.cmake)
            foreach(step clean configure install)
                set_tests_properties(${name}.${step} PROPERTIES FIXTURES_SETUP ${name}.${step}
                    FIXTURES_REQUIRED "${fixtures}" LABELS outside)
                list(APPEND fixtures ${name}.${step})
            endforeach()
            set_tests_properties(${name}.test ${name}.linked PROPERTIES
                FIXTURES_REQUIRED "${fixtures}" LABELS outside)
        endforeach()
    endif()
elseif(CATALOGUE_MESON AND CMAKE_CROSSCOMPILING)
    message(STATUS "package.meson left out: Meson builds for this machine, and this is a cross build")
elseif(CATALOGUE_MESON)
    message(STATUS "package.meson left out: it builds for this machine, not Windows")
endif()

