# SPDX-License-Identifier: MIT
# The installed manual pages render with man's warnings on: the English one
# with none at all, also in the C locale; the Japanese one with none but the
# two groff draws where it cannot break or adjust a line of Japanese text.
# Each has the sections a reader looks for and names this version.
# Needs TREE, MAN, VERSION.
cmake_minimum_required(VERSION 3.25)
if(NOT MAN)
    message(FATAL_ERROR "man not found (Debian packages man-db, groff-base)")
endif()

# Renders PAGE in LOCALE; sets TEXT and WARNINGS in the caller.
function(render page locale)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=${locale} MANWIDTH=80
                            "${MAN}" --warnings -l "${page}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(NOT rc EQUAL 0)
        string(APPEND warnings "man exited with ${rc}")
    endif()
    set(TEXT "${text}" PARENT_SCOPE)
    set(WARNINGS "${warnings}" PARENT_SCOPE)
endfunction()

# Appends to FAILURES what the rendered TEXT of the page called NAME lacks:
# one of SECTIONS, its "moq - ..." line, or this version.
function(check_contents name)
    set(missing "")
    foreach(section IN LISTS ARGN)
        if(NOT TEXT MATCHES "\n${section}\n")
            string(APPEND missing "\n  ${name} page has no ${section}")
        endif()
    endforeach()
    if(NOT TEXT MATCHES "\n +moq - [^\n]+\n" OR NOT TEXT MATCHES "MOQ ${VERSION} ")
        string(APPEND missing "\n  ${name} page: no 'moq - ...' line, or not MOQ ${VERSION}")
    endif()
    set(failures "${failures}${missing}" PARENT_SCOPE)
endfunction()

set(failures "")
set(english "${TREE}/share/man/man1/moq.1.gz")
set(japanese "${TREE}/share/man/ja/man1/moq.1.gz")
foreach(page IN ITEMS "${english}" "${japanese}")
    if(NOT EXISTS "${page}")
        message(FATAL_ERROR "no manual page ${page}")
    endif()
endforeach()

foreach(locale IN ITEMS C C.UTF-8)
    render("${english}" ${locale})
    if(NOT WARNINGS STREQUAL "")
        string(APPEND failures "\n  English page, LC_ALL=${locale}:\n${WARNINGS}")
    endif()
endforeach()
check_contents(English NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS" "SEE ALSO")

render("${japanese}" C.UTF-8)
string(REGEX REPLACE "[^\n]*(can't break line|cannot adjust line)\n" "" others "${WARNINGS}")
if(NOT others STREQUAL "")
    string(APPEND failures "\n  Japanese page:\n${others}")
endif()
check_contents(Japanese 名前 書式 説明 ファイル 終了ステータス 関連項目)

if(failures)
    message(FATAL_ERROR "manual pages:${failures}")
endif()
