# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Included from tests/CMakeLists.txt. Outside projects, each built in a scratch
# directory with the compiler, flags, generator, configuration and toolchain
# of this build, their programs run through its emulator:
# - package.install installs each component, then everything, into prefixes
#   inside the build tree, and compares the files with the lists they must hold;
# - package.find_package and package.pkg_config build consumers against that
#   prefix and run them; abi.other_compiler does so with the other compiler;
# - package.variants installs the static and the shared library side by side;
# - package.pc_dirs checks the .pc file of other install dirs;
# - embed.subdirectory and embed.export add the source tree with add_subdirectory.
set(config_flags)
foreach(config Debug Release RelWithDebInfo MinSizeRel)
    string(TOUPPER ${config} upper)
    string(APPEND config_flags "$<$<CONFIG:${config}>:${CMAKE_CXX_FLAGS_${upper}}>")
endforeach()
list(JOIN CMAKE_FIND_ROOT_PATH "$<SEMICOLON>" find_root_arg)
set(soname_file)
if(BUILD_SHARED_LIBS AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    set(soname_file $<TARGET_SONAME_FILE_NAME:catalogue_model>)
endif()
set(work ${CMAKE_CURRENT_BINARY_DIR}/outside)
set(outside_arguments
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DTESTS_DIR=${CMAKE_CURRENT_SOURCE_DIR}
    -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DPREFIX=${work}/prefix
    -DGENERATOR=${CMAKE_GENERATOR}
    -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DMULTI_CONFIG=${multi_config}
    -DCONFIG=$<CONFIG>
    -DCXX=${CMAKE_CXX_COMPILER}
    "-DCXX_FLAGS=${outside_cxx_flags}"
    "-DCONFIG_CXX_FLAGS=${config_flags}"
    "-DLINK_FLAGS=${outside_link_flags}"
    -DTOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    "-DEMULATOR=${emulator_arg}"
    "-DFIND_ROOT_PATH=${find_root_arg}"
    -DOBJDUMP=${CMAKE_OBJDUMP}
    -DSHARED=${BUILD_SHARED_LIBS}
    -DVERSION=${PROJECT_VERSION}
    -DBINDIR=${CMAKE_INSTALL_BINDIR}
    -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
    -DINCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
    -DMANDIR=${CMAKE_INSTALL_MANDIR}
    -DPROGRAM_FILE=$<TARGET_FILE_NAME:catalogue>
    -DLIBRARY_FILE=$<TARGET_FILE_NAME:catalogue_model>
    -DLINKER_FILE=$<TARGET_LINKER_FILE_NAME:catalogue_model>
    -DSONAME_FILE=${soname_file})
set(outside_script -P ${CMAKE_CURRENT_SOURCE_DIR}/package/check.cmake)

# Adds the outside test NAME, running check.cmake in MODE with its own scratch
# directory; the other arguments go to add_test's properties.
function(add_outside_test name mode)
    cmake_parse_arguments(PARSE_ARGV 2 outside "" "" "ARGUMENTS;PROPERTIES")
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} ${outside_arguments} -DMODE=${mode} -DWORK_DIR=${work}/${name}
        ${outside_ARGUMENTS} ${outside_script})
    if(outside_PROPERTIES)
        set_tests_properties(${name} PROPERTIES ${outside_PROPERTIES})
    endif()
endfunction()

add_outside_test(embed.subdirectory embed.subdirectory)
add_outside_test(embed.export embed.export)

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

add_outside_test(package.install install PROPERTIES FIXTURES_SETUP installed)
add_outside_test(package.find_package find_package PROPERTIES FIXTURES_REQUIRED installed)
add_outside_test(package.variants variants)

find_program(CATALOGUE_PKG_CONFIG NAMES pkg-config pkgconf)
if(CATALOGUE_PKG_CONFIG)
    set(pkg_config ARGUMENTS -DPKG_CONFIG=${CATALOGUE_PKG_CONFIG})
    add_outside_test(package.pkg_config pkg_config ${pkg_config}
        PROPERTIES FIXTURES_REQUIRED installed)
    if(CMAKE_CROSSCOMPILING)
        message(STATUS "package.pc_dirs left out: it builds for the build machine's own /usr")
    else()
        add_outside_test(package.pc_dirs pc_dirs ${pkg_config})
    endif()
else()
    message(WARNING "pkg-config not found: the pkg-config package tests are left out")
endif()

# A program and a kind of work of its own, built by the other compiler, run
# against the library that this one built.
if(BUILD_SHARED_LIBS AND CATALOGUE_OTHER_CXX AND CATALOGUE_USES_LIBSTDCXX_CXX11_ABI
        AND NOT sanitized)
    add_outside_test(abi.other_compiler find_package
        ARGUMENTS -DCXX=${CATALOGUE_OTHER_CXX}
        PROPERTIES FIXTURES_REQUIRED installed)
elseif(BUILD_SHARED_LIBS)
    message(STATUS "abi.other_compiler left out: it needs the other of g++ and clang++ for "
        "the same target, libstdc++ and no sanitizer")
endif()
