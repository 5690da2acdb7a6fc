# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: runs COMMAND (the emulator if any, the program, its arguments)
# and fails unless it exits with 0 having written exactly the bytes of EXPECTED
# to its standard output, and nothing to its standard error. Where the bytes
# differ, it shows the lines that differ, as a diff with the tabs visible. With
# BREAK (what a difference breaks, and the advice), a program whose output is a
# promise, its output is written to WRITTEN and a difference fails as a
# compatibility break.
cmake_policy(VERSION 3.25)

# The lines of text as a list, each with its characters made visible: a tab as
# →, a carriage return as ␍, and a last line with no newline marked so. The
# characters that a CMake list gives a meaning to are kept as placeholders.
function(visible_lines out text)
    string(REPLACE "\t" "→" text "${text}")
    string(REPLACE "\r" "␍" text "${text}")
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\\" "<backslash>" text "${text}")
    set(lines)
    if(NOT text STREQUAL "")
        if(text MATCHES "\n$")
            string(REGEX REPLACE "\n$" "" text "${text}")
        else()
            string(APPEND text " (and no newline)")
        endif()
        # Each line gets a mark, so that an empty one stays an element.
        string(REPLACE "\n" ";|" lines "|${text}")
    endif()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# One line of the diff: its sign, then the line as it was made visible.
function(diff_line out sign line)
    string(REGEX REPLACE "^\\|" "" line "${line}")
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(REPLACE "<open>" "[" line "${line}")
    string(REPLACE "<close>" "]" line "${line}")
    string(REPLACE "<backslash>" "\\" line "${line}")
    set(${out} "${${out}}  ${sign} ${line}\n" PARENT_SCOPE)
endfunction()

# The lines of expected and written that differ, as a diff in which each line
# starts with '-' (expected only), '+' (written only) or ' ' (both): the longest
# common subsequence of the lines, shown with every line around it.
function(line_diff out expected written)
    list(LENGTH expected m)
    list(LENGTH written n)
    # lcs_<i>_<j>: the length of the longest common subsequence of the lines
    # from i and from j on.
    foreach(i RANGE ${m} 0 -1)
        foreach(j RANGE ${n} 0 -1)
            if(i EQUAL m OR j EQUAL n)
                set(lcs_${i}_${j} 0)
            else()
                math(EXPR next_i "${i} + 1")
                math(EXPR next_j "${j} + 1")
                list(GET expected ${i} a)
                list(GET written ${j} b)
                if(a STREQUAL b)
                    math(EXPR lcs_${i}_${j} "${lcs_${next_i}_${next_j}} + 1")
                elseif(lcs_${next_i}_${j} GREATER_EQUAL lcs_${i}_${next_j})
                    set(lcs_${i}_${j} ${lcs_${next_i}_${j}})
                else()
                    set(lcs_${i}_${j} ${lcs_${i}_${next_j}})
                endif()
            endif()
        endforeach()
    endforeach()
    set(diff "")
    set(i 0)
    set(j 0)
    while(i LESS m OR j LESS n)
        math(EXPR next_i "${i} + 1")
        math(EXPR next_j "${j} + 1")
        if(i LESS m)
            list(GET expected ${i} a)
        endif()
        if(j LESS n)
            list(GET written ${j} b)
        endif()
        if(i LESS m AND j LESS n AND a STREQUAL b)
            diff_line(diff " " "${a}")
            set(i ${next_i})
            set(j ${next_j})
        elseif(j EQUAL n OR (i LESS m AND lcs_${next_i}_${j} GREATER_EQUAL lcs_${i}_${next_j}))
            diff_line(diff "-" "${a}")
            set(i ${next_i})
        else()
            diff_line(diff "+" "${b}")
            set(j ${next_j})
        endif()
    endwhile()
    set(${out} "${diff}" PARENT_SCOPE)
endfunction()

file(READ ${EXPECTED} expected)
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
set(problems "")
if(NOT status EQUAL 0)
    string(APPEND problems " exited with ${status}, not 0;")
endif()
if(NOT output STREQUAL expected)
    visible_lines(expected_lines "${expected}")
    visible_lines(written_lines "${output}")
    line_diff(diff "${expected_lines}" "${written_lines}")
    if(DEFINED BREAK AND status EQUAL 0)
        file(WRITE ${WRITTEN} "${output}")
        list(JOIN COMMAND " " program)
        string(STRIP "${program}" program)
        message(FATAL_ERROR "a compatibility break: ${program} writes otherwise than ${EXPECTED}, "
            "the file's lines (-) against those written (+), with → for a tab:\n${diff}${BREAK}")
    endif()
    string(APPEND problems " wrote other lines than ${EXPECTED}, those of the file (-) "
        "against those written (+), with → for a tab and ␍ for a carriage return:\n${diff}")
endif()
if(NOT error STREQUAL "")
    string(APPEND problems " wrote on its standard error, where it should write nothing:\n${error}")
endif()
if(NOT problems STREQUAL "")
    list(JOIN COMMAND " " command)
    message(FATAL_ERROR "${command}${problems}")
endif()
