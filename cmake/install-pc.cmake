# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Writes and installs catalogue.pc at install time, when CMAKE_INSTALL_PREFIX is
# the prefix installed to. Set by the install rule: CATALOGUE_PC_TEMPLATE,
# CATALOGUE_PC_STAGING, CATALOGUE_PC_LIBDIR and CATALOGUE_PC_INCLUDEDIR (as
# configured, relative to the prefix or absolute), PROJECT_DESCRIPTION and
# PROJECT_VERSION.

# pkg-config splits its flags at blanks, reads quotes and backslashes as a
# shell does and a number sign as a comment's start: each of these is escaped
# with a backslash in the paths (-I/tmp/with\ space/include). A line end, or
# a ${, no path of a .pc file can hold.
function(pc_escape variable)
    set(path "${${variable}}")
    if(path MATCHES "[\r\n]" OR path MATCHES "\\$\\{")
        message(FATAL_ERROR "catalogue.pc cannot name the directory '${path}': pkg-config "
            "cannot read a line end or a \${ in a path. Install into another prefix.")
    endif()
    string(REGEX REPLACE "([\\ \t'\"#])" "\\\\\\1" path "${path}")
    set(${variable} "${path}" PARENT_SCOPE)
endfunction()

set(CATALOGUE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
pc_escape(CATALOGUE_PC_PREFIX)
set(libdir_installed "${CATALOGUE_PC_LIBDIR}")
foreach(dir LIBDIR INCLUDEDIR)
    pc_escape(CATALOGUE_PC_${dir})
    if(NOT IS_ABSOLUTE "${CATALOGUE_PC_${dir}}")
        string(PREPEND CATALOGUE_PC_${dir} "\${prefix}/")
    endif()
endforeach()
if(NOT IS_ABSOLUTE "${libdir_installed}")
    string(PREPEND libdir_installed "${CMAKE_INSTALL_PREFIX}/")
endif()
configure_file("${CATALOGUE_PC_TEMPLATE}" "${CATALOGUE_PC_STAGING}" @ONLY)
file(INSTALL "${CATALOGUE_PC_STAGING}" DESTINATION "${libdir_installed}/pkgconfig")
