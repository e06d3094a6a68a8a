# SPDX-License-Identifier: MIT
# The help probe, run from where it lies, finds the expected MOQ.hlp.
# Needs PROBE, EXPECTED.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${PROBE}" RESULT_VARIABLE rc OUTPUT_VARIABLE found
                ERROR_VARIABLE err)
file(REAL_PATH "${EXPECTED}" expected)
if(NOT rc EQUAL 0 OR NOT found STREQUAL expected)
    message(FATAL_ERROR "${PROBE} found '${found}' (exit ${rc}), expected '${expected}'\n${err}")
endif()
