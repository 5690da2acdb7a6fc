# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Writes and installs catalogue.pc at install time, when CMAKE_INSTALL_PREFIX is
# the prefix installed to. Set by the install rule: CATALOGUE_PC_TEMPLATE,
# CATALOGUE_PC_STAGING, CATALOGUE_PC_LIBDIR and CATALOGUE_PC_INCLUDEDIR (as
# configured, relative to the prefix or absolute), PROJECT_DESCRIPTION and
# PROJECT_VERSION.

set(CATALOGUE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(libdir_installed "${CATALOGUE_PC_LIBDIR}")
foreach(dir LIBDIR INCLUDEDIR)
    if(NOT IS_ABSOLUTE "${CATALOGUE_PC_${dir}}")
        string(PREPEND CATALOGUE_PC_${dir} "\${prefix}/")
    endif()
endforeach()
if(NOT IS_ABSOLUTE "${libdir_installed}")
    string(PREPEND libdir_installed "${CMAKE_INSTALL_PREFIX}/")
endif()
configure_file("${CATALOGUE_PC_TEMPLATE}" "${CATALOGUE_PC_STAGING}" @ONLY)
file(INSTALL "${CATALOGUE_PC_STAGING}" DESTINATION "${libdir_installed}/pkgconfig")
