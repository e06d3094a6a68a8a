# SPDX-License-Identifier: MIT
# The README's package commands, run in two fresh clones in two folders,
# give the same .deb byte for byte: a fresh clone gives every file a new
# modification time, which the resource compiler would store, and the
# builds run at different times, which the archive members would carry.
# Needs SOURCE (a git checkout), WORK, VERSION.
cmake_minimum_required(VERSION 3.25)
# What stands in for the build time is then the changelog's date, not a
# time the caller may have set.
unset(ENV{SOURCE_DATE_EPOCH})
find_program(GIT git REQUIRED)
include(ProcessorCount)
ProcessorCount(jobs)
# Beside the other tests ctest runs at the same time.
if(jobs EQUAL 0 OR jobs GREATER 4)
    set(jobs 4)
endif()

execute_process(COMMAND "${GIT}" -C "${SOURCE}" rev-parse HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${WORK}")
set(debs "")
foreach(folder IN ITEMS "${WORK}/first/moq" "${WORK}/second build/elsewhere/MOQ-again")
    execute_process(COMMAND "${GIT}" clone --quiet --no-checkout "${SOURCE}" "${folder}"
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${GIT}" -C "${folder}" checkout --quiet "${commit}"
                    COMMAND_ERROR_IS_FATAL ANY)
    # As the README writes them, from the clone's root.
    foreach(step IN ITEMS
            "cmake;-S;.;-B;build-deb;-DCMAKE_BUILD_TYPE=Release;-DCMAKE_INSTALL_PREFIX=/usr;-DBUILD_TESTING=OFF"
            "cmake;--build;build-deb;-j${jobs}")
        string(REPLACE "cmake;" "${CMAKE_COMMAND};" command "${step}")
        execute_process(COMMAND ${command} WORKING_DIRECTORY "${folder}"
                        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${step} in ${folder} failed:\n${out}")
        endif()
    endforeach()
    execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB WORKING_DIRECTORY "${folder}/build-deb"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    file(GLOB deb "${folder}/build-deb/moq_${VERSION}_*.deb")
    if(NOT rc EQUAL 0 OR NOT deb)
        message(FATAL_ERROR "cpack -G DEB in ${folder} failed:\n${out}")
    endif()
    list(APPEND debs "${deb}")
endforeach()

list(GET debs 0 first)
list(GET debs 1 second)
file(SHA256 "${first}" first_sum)
file(SHA256 "${second}" second_sum)
if(NOT first_sum STREQUAL second_sum)
    # Say where they differ: the archive's members, then the files inside.
    set(report "")
    foreach(deb IN ITEMS "${first}" "${second}")
        execute_process(COMMAND ar tv "${deb}" OUTPUT_VARIABLE members)
        execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE contents)
        string(APPEND report "\n${deb}:\n${members}${contents}")
    endforeach()
    message(FATAL_ERROR "two builds of ${commit} give different packages:${report}")
endif()
message(STATUS "both builds give ${first_sum}")
file(REMOVE_RECURSE "${WORK}")
