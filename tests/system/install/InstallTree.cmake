# SPDX-License-Identifier: MIT
# Installs the build into a fresh folder, with the help probe beside the
# installed program. Needs BUILD_DIR, TREE, PROBE.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${TREE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${TREE}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
file(COPY "${PROBE}" DESTINATION "${TREE}/bin")
