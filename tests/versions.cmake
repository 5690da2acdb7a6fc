# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails unless every file of SOURCE_DIR that states the
# version says that of project(VERSION), VERSION, whose major version is MAJOR.
# Each case: a file, a regular expression whose first group is the fact, which
# of its matches state it (first, or all), the value, and what it is.
set(cases
    CHANGELOG.md "\n## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(" first ${VERSION}
        "the newest release (the manual page has its date)"
    README.md "find_package\\(catalogue ([0-9.]+)" all ${MAJOR}.0 "the version asked for"
    docs/packaging.md "libcatalogue-model([0-9]+)" all ${MAJOR} "the package of the shared library"
    docs/packaging.md "libcatalogue_model\\.so\\.([0-9]+)" all ${MAJOR} "the shared library's SONAME"
    docs/debian/control "libcatalogue-model([0-9]+)" all ${MAJOR} "the package of the shared library"
    docs/debian/rules "libcatalogue-model([0-9]+)" all ${MAJOR} "the package of the shared library"
    docs/debian/changelog "\ncatalogue \\(([^)-]+)-" first ${VERSION} "the packages' upstream version")
set(wrong)
while(cases)
    list(POP_FRONT cases file regex which expected what)
    file(READ ${SOURCE_DIR}/${file} text)
    string(PREPEND text "\n")
    string(REGEX MATCHALL "${regex}" matches "${text}")
    if(which STREQUAL "first" AND matches)
        list(GET matches 0 matches)
    endif()
    set(found)
    foreach(match IN LISTS matches)
        string(REGEX REPLACE "^${regex}$" "\\1" value "${match}")
        if(NOT value STREQUAL expected)
            list(APPEND found "${value}")
        endif()
    endforeach()
    if(found OR NOT matches)
        list(REMOVE_DUPLICATES found)
        if(NOT matches)
            set(found nothing)
        endif()
        list(JOIN found ", " found)
        list(APPEND wrong "${file}: ${what}: ${found}, not ${expected}")
    endif()
endwhile()
if(wrong)
    list(JOIN wrong "\n  " wrong)
    message(FATAL_ERROR "these say another version than project(VERSION ${VERSION}):\n  ${wrong}\n"
        "CONTRIBUTING.md's \"A release\" says what a release changes.")
endif()
