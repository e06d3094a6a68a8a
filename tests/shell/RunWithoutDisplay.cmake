# SPDX-License-Identifier: MIT
# The real program where no display can be opened: nothing set, and a display
# named that no server holds. Either way one line on standard error that
# names what is missing, exit status 1, and no core. Needs PROGRAM, WORK.
cmake_minimum_required(VERSION 3.25)

# A display number no local server holds now.
set(absent 3917)
while(EXISTS "/tmp/.X11-unix/X${absent}" OR EXISTS "/tmp/.X${absent}-lock")
    math(EXPR absent "${absent} + 1")
endwhile()

set(cleared --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=WAYLAND_SOCKET
            --unset=QT_QPA_PLATFORM --unset=XDG_SESSION_TYPE)
set(failures "")
foreach(case IN ITEMS nothing absent)
    if(case STREQUAL "nothing")
        set(display "")
        set(expected "DISPLAY も WAYLAND_DISPLAY も設定されていません.*neither DISPLAY nor WAYLAND_DISPLAY is set")
    else()
        set(display "DISPLAY=:${absent}")
        set(expected "画面「:${absent}」に接続できません.*cannot connect to display \":${absent}\"")
    endif()
    file(REMOVE_RECURSE "${WORK}")
    file(MAKE_DIRECTORY "${WORK}")
    # Arguments stay ignored; the one tried here must not change the outcome.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${cleared} ${display} "${PROGRAM}" --help
                    WORKING_DIRECTORY "${WORK}" TIMEOUT 30
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX MATCHALL "\n" breaks "${err}")
    list(LENGTH breaks lines)
    file(GLOB cores "${WORK}/core*")
    if(NOT rc STREQUAL "1")
        string(APPEND failures "\n  ${case}: exit '${rc}', not 1")
    endif()
    if(NOT lines EQUAL 1 OR NOT err MATCHES "^moq: [^\n]*${expected}[^\n]*\n$")
        string(APPEND failures "\n  ${case}: standard error is not the one line expected:\n${err}")
    endif()
    if(NOT out STREQUAL "" OR cores)
        string(APPEND failures "\n  ${case}: printed on standard output or left a core: '${out}' ${cores}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${PROGRAM}:${failures}")
endif()
