# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# A program built on the headers that the major version's first release
# installed (abi/<soname>.include, stored with its interface) runs on this
# tree's library, shared or static, and writes the bytes it wrote on that
# release's: the headers' inline functions, default member initializers and
# layout are compiled into it. The same program built on the current headers
# shows that its sources still compile, and writes the same.
set(released_headers
    ${PROJECT_SOURCE_DIR}/abi/libcatalogue_model.so.${PROJECT_VERSION_MAJOR}.include)
set(old_program_variants current_headers)
if(WIN32)
    message(STATUS "old_program.released_headers left out: the stored headers are those of "
        "the ELF library, whose export header marks no DLL import")
elseif(EXISTS ${released_headers}/catalogue/Ouvrage.h)
    list(APPEND old_program_variants released_headers)
else()
    message(STATUS "old_program.released_headers left out: ${released_headers} holds no "
        "headers yet; the abi-baseline target stores those of this major version")
endif()

# The programs built on the released headers are built as the tests run, each
# by a test of its own (<test>.build, one at a time, in this tree), so that a
# source break or a symbol gone fails that test, naming the line, and every
# other test still runs and says what it finds.
function(add_built_programs test)
    set_target_properties(${ARGN} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_test(NAME ${test}.build
        COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --config $<CONFIG> --target ${ARGN})
    set_tests_properties(${test}.build PROPERTIES FIXTURES_SETUP ${test}.build
        RESOURCE_LOCK build_tree)
endfunction()

# The old program (old_program.cpp) on the current headers and on the first
# release's, and the program of the current headers (release_program.cpp),
# which each later release of the major version stores with its headers,
# abi/releases/<version>/ (abi-release): built on the current headers, it
# writes release_program.txt; each stored one, built on its release's headers
# and run on this tree's library, writes what it wrote on its release's
# (old_program.<version>). What each writes is what every function of its
# release does: a difference is a break, shown line by line.
set(old_program ${CMAKE_CURRENT_SOURCE_DIR}/old_program.cpp ${CMAKE_CURRENT_SOURCE_DIR}/old_program.txt)
set(release_programs old_program.current_headers ${CATALOGUE_BUILD_INCLUDEDIR} ${old_program}
    "from the release's sources on the current headers")
if("released_headers" IN_LIST old_program_variants)
    list(APPEND release_programs old_program.released_headers ${released_headers} ${old_program}
        "on the headers of the release")
endif()
list(APPEND release_programs release_program ${CATALOGUE_BUILD_INCLUDEDIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/release_program.cpp ${CMAKE_CURRENT_SOURCE_DIR}/release_program.txt
    "from the current sources on the current headers")
if(NOT WIN32)
    file(GLOB stored_programs ${PROJECT_SOURCE_DIR}/abi/releases/${PROJECT_VERSION_MAJOR}.*/program.cpp)
    foreach(program IN LISTS stored_programs)
        get_filename_component(release ${program} DIRECTORY)
        get_filename_component(version ${release} NAME)
        list(APPEND release_programs old_program.${version} ${release}/include ${program}
            ${release}/program.txt "on the headers of ${version}")
    endforeach()
endif()
while(release_programs)
    list(POP_FRONT release_programs test headers source expected built_on)
    string(REPLACE "." "_" target ${test})
    add_executable(${target} ${source})
    # Before the current ones, which catalogue_model gives its consumers.
    target_include_directories(${target} BEFORE PRIVATE ${headers})
    target_link_libraries(${target} PRIVATE catalogue_model catalogue_warnings catalogue_sanitizers)
    # A user's class derived from Livre cannot name Ouvrage's assignment, which
    # Livre makes private, so g++ warns that the class's own one hides it; after
    # the project's warnings, which a source's options follow. A declaration
    # that a release marks deprecated (CATALOGUE_DEPRECATED) warns, and the
    # build test shows it, but is no error: deprecating is how a 1.x release
    # retires a function, which stays.
    if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
        set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS
            "-Wno-overloaded-virtual;-Wno-error=deprecated-declarations")
    endif()
    if(WIN32 AND BUILD_SHARED_LIBS)
        add_custom_command(TARGET ${target} POST_BUILD COMMAND ${CMAKE_COMMAND} -E
            copy_if_different $<TARGET_FILE:catalogue_model> $<TARGET_FILE_DIR:${target}>)
    endif()
    add_built_programs(${test} ${target})
    string(CONCAT break "Lines with - are what the program, built ${built_on}, wrote on its "
        "release's library, lines with + what it writes now: programs and plugins built against "
        "a 1.x release rely on what each function does, on the records it writes and on the "
        "size of each class, which later 1.x releases keep. Revert the change, or make it in a "
        "new major version (docs/binary-compatibility.md).")
    add_test(NAME ${test}
        COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${emulator};$<TARGET_FILE:${target}>"
        -DEXPECTED=${expected} -DWRITTEN=${CMAKE_CURRENT_BINARY_DIR}/${target}.txt "-DBREAK=${break}"
        ${check_output})
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${test}.build)
endwhile()

# A program written against 1.0's module imports the current one, in the
# trees that build it: each name that the module exported (the classes, the
# enumerations and their enumerators, the output operators) is still there,
# which old_module_user.build shows, naming the line, and the program writes
# what it wrote.
if(CATALOGUE_BUILD_MODULE)
    add_executable(old_module_user old_module_user.cpp)
    target_link_libraries(old_module_user PRIVATE
        catalogue::module catalogue_warnings catalogue_sanitizers)
    set_target_properties(old_module_user PROPERTIES CXX_SCAN_FOR_MODULES ON)
    if(WIN32 AND BUILD_SHARED_LIBS)
        add_custom_command(TARGET old_module_user POST_BUILD COMMAND ${CMAKE_COMMAND} -E
            copy_if_different $<TARGET_FILE:catalogue_model> $<TARGET_FILE_DIR:old_module_user>)
    endif()
    add_built_programs(old_module_user old_module_user)
    string(CONCAT break "Lines with - are what the program, built on 1.0's module, wrote, lines "
        "with + what it writes now: 1.x keeps what each function does. Revert the change, or "
        "make it in a new major version (docs/binary-compatibility.md).")
    add_test(NAME old_module_user
        COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${emulator};$<TARGET_FILE:old_module_user>"
        -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/old_module_user.txt
        -DWRITTEN=${CMAKE_CURRENT_BINARY_DIR}/old_module_user.txt "-DBREAK=${break}"
        ${check_output})
    set_tests_properties(old_module_user PROPERTIES FIXTURES_REQUIRED old_module_user.build)
endif()

# A module user of each stored release of the major version, written from that
# release's headers: the module exported each class, each enumeration with its
# enumerators, and the output operators of its headers (module.headers), so
# the user names each of them, and module_user.<version>.build compiles it
# against the current module; a name gone fails there, on a line that says
# which release gave it.
if(CATALOGUE_BUILD_MODULE AND NOT WIN32)
    set(module_releases ${PROJECT_VERSION_MAJOR}.0.0 ${released_headers})
    file(GLOB later_releases LIST_DIRECTORIES true
        ${PROJECT_SOURCE_DIR}/abi/releases/${PROJECT_VERSION_MAJOR}.*)
    foreach(release IN LISTS later_releases)
        get_filename_component(version ${release} NAME)
        list(APPEND module_releases ${version} ${release}/include)
    endforeach()
    while(module_releases)
        list(POP_FRONT module_releases version release_headers)
        file(GLOB headers ${release_headers}/catalogue/*.h)
        list(FILTER headers EXCLUDE REGEX "/catalogue_export\\.h$")
        if(NOT headers)
            continue()
        endif()
        set(gave "// ${version}'s module exported it: a program that imports the module names it")
        set(names "#include <ostream>\n\nimport catalogue;\n\nnamespace released {\n\n")
        foreach(header IN LISTS headers)
            get_filename_component(class ${header} NAME_WE)
            file(READ ${header} text)
            # A comment in an enumeration's braces is none of its enumerators.
            string(REGEX REPLACE "//[^\n]*" "" text "${text}")
            string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
            string(APPEND names "using ::${class}; ${gave}\n")
            string(REGEX MATCHALL "enum class [A-Za-z]+[^{]*{[^}]*}" enumerations "${text}")
            foreach(enumeration IN LISTS enumerations)
                string(REGEX REPLACE "^enum class ([A-Za-z]+).*" "\\1" type "${enumeration}")
                string(REGEX REPLACE "^[^{]*{|}$|=[^,]*|[ \n]" "" enumerators "${enumeration}")
                # A comma may end the last one.
                string(REGEX REPLACE ",$" "" enumerators "${enumerators}")
                string(REPLACE "," ";" enumerators "${enumerators}")
                string(APPEND names "using ::${type}; ${gave}\n")
                foreach(enumerator IN LISTS enumerators)
                    string(APPEND names "[[maybe_unused]] constexpr ${type} ${type}_${enumerator} = "
                        "${type}::${enumerator}; ${gave}\n")
                endforeach()
            endforeach()
            string(REGEX MATCHALL "\nCATALOGUE_EXPORT std::ostream& operator<<\\(std::ostream&( [a-z]+)?, const [A-Za-z]+&"
                writers "${text}")
            foreach(writer IN LISTS writers)
                string(REGEX REPLACE ".*const ([A-Za-z]+)&$" "\\1" type "${writer}")
                string(APPEND names "inline std::ostream& write(std::ostream& out, const ${type}& value) "
                    "{ return ::operator<<(out, value); } ${gave}\n")
            endforeach()
        endforeach()
        string(REPLACE "." "_" target module_user_${version})
        file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp
            CONTENT "${names}\n} // namespace released\n" @ONLY)
        add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
        target_link_libraries(${target} PRIVATE catalogue::module catalogue_warnings)
        set_target_properties(${target} PROPERTIES CXX_SCAN_FOR_MODULES ON)
        add_built_programs(module_user.${version} ${target})
    endwhile()
endif()

# What a program compiles into itself from the headers, which a build without
# debug information holds too: abi_layout.py writes, from the released headers,
# a program that prints the facts of their types (sizes, alignments, fields'
# offsets and types, the special members, the enumerations' scopes, underlying
# types and values); built on the released headers and on the current ones,
# the two must agree. It reads the fields' offsets as the Itanium C++ ABI
# represents pointers to members.
if(NOT "released_headers" IN_LIST old_program_variants OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    message(STATUS "abi.layout left out: it compares the released headers' types, built by g++ "
        "or clang++, on an ELF target")
    return()
endif()
find_test_tool(CATALOGUE_PYTHON "abi.layout and abi.catalogue_model" python3)
if(NOT CATALOGUE_PYTHON)
    return()
endif()
# Each stored release of the major version is compared so: the first one's
# headers (abi.layout), and those that each later one stored
# (abi.layout.<version>).
set(layout_releases abi.layout ${released_headers})
file(GLOB later_releases LIST_DIRECTORIES true
    ${PROJECT_SOURCE_DIR}/abi/releases/${PROJECT_VERSION_MAJOR}.*)
foreach(release IN LISTS later_releases)
    if(IS_DIRECTORY ${release}/include/catalogue)
        get_filename_component(version ${release} NAME)
        list(APPEND layout_releases abi.layout.${version} ${release}/include)
    endif()
endforeach()
set(layout_targets)
while(layout_releases)
    list(POP_FRONT layout_releases test release_headers)
    string(REPLACE "." "_" target ${test})
    set(layout_source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(GLOB layout_headers ${release_headers}/catalogue/*.h)
    add_custom_command(OUTPUT ${layout_source}
        COMMAND ${CATALOGUE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/abi_layout.py generate
            ${release_headers}/catalogue ${layout_source}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/abi_layout.py ${layout_headers} VERBATIM)
    # Its users' classes derived from Ouvrage hide its virtual assignment, as
    # old_program's do.
    set_source_files_properties(${layout_source} PROPERTIES COMPILE_OPTIONS "-Wno-overloaded-virtual")
    foreach(headers current_headers released_headers)
        add_executable(${target}_${headers} ${layout_source})
        target_include_directories(${target}_${headers} PRIVATE
            $<IF:$<STREQUAL:${headers},released_headers>,${release_headers},${CATALOGUE_BUILD_INCLUDEDIR}>)
        target_compile_features(${target}_${headers} PRIVATE cxx_std_17)
        target_link_libraries(${target}_${headers} PRIVATE catalogue_warnings)
        list(APPEND layout_targets ${target}_${headers})
    endforeach()
    add_test(NAME ${test} COMMAND ${CATALOGUE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/abi_layout.py
        compare $<TARGET_FILE:${target}_released_headers> $<TARGET_FILE:${target}_current_headers>
        ${emulator})
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED abi.layout.build)
endwhile()
add_built_programs(abi.layout ${layout_targets})
