# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails unless DOCUMENT (docs/model.md) describes the
# public headers HEADERS (a directory) as they stand:
# - each class (class CATALOGUE_EXPORT <Name>) has a row in the table of record
#   lines, a heading of its own under "Constructors and members", and a block
#   in the class diagram; a class derived from another is drawn so
#   (Base <|-- Derived);
# - each member function that a class declares public or protected, but the
#   overrides, is named in the tables ("<name>(") and in the class's block of
#   the diagram; each public constructor that takes arguments is written in
#   the tables as the header declares it; each data member is in the class's
#   block;
# - each enumeration (enum class <Name>) has a row in the table of
#   enumerations that gives each enumerator with its value, and a block in the
#   diagram that gives each as "<enumerator> = <value>";
# - the diagram draws nothing that the headers do not declare, and the
#   sentence "Each class has its own header" names the header of each class;
# - "the <number> classes", "the <number> enumerations" and "the <number>
#   kinds of work" (classes derived from Ouvrage), in DOCUMENT and in each file
#   of COUNTED, are the numbers of each.
cmake_policy(VERSION 3.25)

file(READ ${DOCUMENT} document)
string(REGEX MATCH "\n## Record lines\n.*\n## Constructors and members\n" records "${document}")
string(REGEX MATCH "\n## Constructors and members\n.*\n## The classes\n" tables "${document}")
string(REGEX MATCH "```mermaid\nclassDiagram\n[^`]*```" diagram "${document}")
foreach(part records tables diagram)
    if("${${part}}" STREQUAL "")
        message(FATAL_ERROR "${DOCUMENT} has no ${part} where this test looks for them "
            "(the sections \"Record lines\", \"Constructors and members\", then \"The classes\" "
            "with its mermaid classDiagram)")
    endif()
endforeach()

set(problems)
macro(problem)
    string(CONCAT text ${ARGN})
    list(APPEND problems "${text}")
endmacro()

# The block of the diagram that draws name, in block.
function(diagram_block block name)
    string(REGEX MATCH "\n    class ${name} {\n[^}]*}" found "${diagram}")
    set(${block} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB headers ${HEADERS}/*.h)
set(class_headers)
set(classes)
set(kinds)
set(enumerations)
foreach(header IN LISTS headers)
    file(READ ${header} source)
    # A semicolon would split the lists of CMake below.
    string(REPLACE ";" "<semicolon>" source "${source}")
    cmake_path(GET header FILENAME header_name)
    # The enumerations and their enumerators.
    string(REGEX MATCHALL "\nenum class [A-Za-z_]+[^{]*{[^}]*}" enums "${source}")
    foreach(enum IN LISTS enums)
        string(REGEX REPLACE "\nenum class ([A-Za-z_]+).*" "\\1" name "${enum}")
        list(APPEND enumerations ${name})
        diagram_block(block ${name})
        string(REGEX MATCH "\n\\| `${name}` \\|[^\n]*" row "${tables}")
        if(block STREQUAL "")
            problem("the class diagram has no block for the enumeration ${name} of ${header_name}")
        endif()
        if(row STREQUAL "")
            problem("the table of enumerations has no row for ${name} of ${header_name}")
        endif()
        string(REGEX MATCHALL "[A-Za-z_]+ = [0-9]+" enumerators "${enum}")
        foreach(enumerator IN LISTS enumerators)
            string(REGEX REPLACE " = .*" "" enumerator_name "${enumerator}")
            string(REGEX REPLACE ".* = " "" value "${enumerator}")
            if(block AND NOT block MATCHES "\n +${enumerator_name} = ${value}\n")
                problem("the class diagram's ${name} has no \"${enumerator}\" (${header_name})")
            endif()
            if(row AND NOT row MATCHES "`${enumerator_name}` ${value}( |,|$)")
                problem("the table row of ${name} has no \"`${enumerator_name}` ${value}\" (${header_name})")
            endif()
        endforeach()
    endforeach()

    # The classes, their members and their bases.
    string(REGEX MATCHALL "\nclass CATALOGUE_EXPORT [A-Za-z_]+[^{]*{.*\n}<semicolon>" bodies "${source}")
    foreach(body IN LISTS bodies)
        string(REGEX REPLACE "\nclass CATALOGUE_EXPORT ([A-Za-z_]+).*" "\\1" name "${body}")
        list(APPEND classes ${name})
        list(APPEND class_headers ${header_name})
        diagram_block(block ${name})
        if(block STREQUAL "")
            problem("the class diagram has no block for the class ${name} of ${header_name}")
        endif()
        if(NOT records MATCHES "\n\\| `${name}`")
            problem("the table of record lines has no row for the class ${name} of ${header_name}")
        endif()
        if(NOT tables MATCHES "\n### [^\n]*${name}")
            problem("\"Constructors and members\" has no heading for the class ${name} of ${header_name}")
        endif()
        if(body MATCHES "^\nclass CATALOGUE_EXPORT ${name} : public ([A-Za-z_]+)")
            set(base ${CMAKE_MATCH_1})
            if(base STREQUAL "Ouvrage")
                list(APPEND kinds ${name})
            endif()
            if(NOT diagram MATCHES "\n    ${base} <\\|-- ${name}\n")
                problem("the class diagram does not derive ${name} from ${base} (${header_name})")
            endif()
        endif()
        # Line by line, with the access that each line is under.
        string(REPLACE "\n" ";" lines "${body}")
        set(access private)
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            if(line MATCHES "^(public|protected|private):$")
                set(access ${CMAKE_MATCH_1})
                continue()
            endif()
            # An override is drawn with the function it overrides.
            if(line MATCHES "^(//|friend |using |#)| override" OR line STREQUAL "")
                continue()
            endif()
            if(line MATCHES "^(virtual )?[A-Za-z_:<>&* ]*[ *&]([a-z_][A-Za-z0-9_]*)\\(" AND
                    NOT access STREQUAL "private")
                set(function ${CMAKE_MATCH_2})
                if(NOT tables MATCHES "[ :`]${function}\\(")
                    problem("the tables do not name ${name}'s ${function}() (${header_name})")
                endif()
                if(block AND NOT block MATCHES "[ *&]${function}\\(")
                    problem("the class diagram's ${name} has no ${function}() (${header_name})")
                endif()
            elseif(line MATCHES "^${name}\\(([^)]+)\\)<semicolon>$" AND access STREQUAL "public")
                set(declaration "${name}(${CMAKE_MATCH_1})")
                string(FIND "${tables}" "`${declaration}`" at)
                if(at EQUAL -1 AND NOT CMAKE_MATCH_1 MATCHES "^const ${name}&")
                    problem("the tables do not give the constructor ${declaration} (${header_name})")
                endif()
            elseif(line MATCHES "^[A-Za-z_:<>* ]*[ *]([a-z][A-Za-z0-9_]*)( = [^(]*)?<semicolon>$")
                set(member ${CMAKE_MATCH_1})
                if(block AND NOT block MATCHES "[ *]${member}\n")
                    problem("the class diagram's ${name} has no data member ${member} (${header_name})")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

# What the diagram draws that the headers do not declare.
string(REGEX MATCHALL "\n    class [A-Za-z_]+ {" drawn "${diagram}")
list(TRANSFORM drawn REPLACE "\n    class ([A-Za-z_]+) {" "\\1")
foreach(name IN LISTS drawn)
    if(NOT name IN_LIST classes AND NOT name IN_LIST enumerations)
        problem("the class diagram draws ${name}, which no header of ${HEADERS} declares")
    endif()
endforeach()

# The headers that "Each class has its own header" names.
string(REGEX MATCH "Each class has its own header[^\n]*(\n[^\n]+)*" listed "${tables}")
string(REGEX MATCHALL "<catalogue/[A-Za-z_]+\\.h>" listed "${listed}")
list(TRANSFORM listed REPLACE "<catalogue/(.*)>" "\\1")
foreach(header IN LISTS class_headers)
    if(NOT header IN_LIST listed)
        problem("\"Each class has its own header\" does not name <catalogue/${header}>")
    endif()
endforeach()
foreach(header IN LISTS listed)
    if(NOT header IN_LIST class_headers)
        problem("\"Each class has its own header\" names <catalogue/${header}>, which declares no class")
    endif()
endforeach()

# The counts in words.
list(LENGTH classes class_count)
list(LENGTH enumerations enumeration_count)
list(LENGTH kinds kind_count)
set(words zero one two three four five six seven eight nine ten eleven twelve)
foreach(file ${DOCUMENT} ${COUNTED})
    file(READ ${file} text)
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    foreach(kind class enumeration kind)
        set(noun ${kind}es)
        if(kind STREQUAL "enumeration")
            set(noun ${kind}s)
        elseif(kind STREQUAL "kind")
            set(noun "kinds of work")
        endif()
        string(REGEX MATCHALL "[Tt]he [a-z]+ ${noun}" counted "${text}")
        foreach(phrase IN LISTS counted)
            string(REGEX REPLACE "^[Tt]he ([a-z]+) .*" "\\1" word "${phrase}")
            list(FIND words ${word} number)
            if(NOT number EQUAL -1 AND NOT number EQUAL ${kind}_count)
                problem("${file} says \"${phrase}\", where the headers declare ${${kind}_count}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " problems)
    message(FATAL_ERROR "${DOCUMENT} disagrees with the headers of ${HEADERS}:\n  ${problems}\n"
        "The model's description follows the headers: its tables, its class diagram and its counts.")
endif()
