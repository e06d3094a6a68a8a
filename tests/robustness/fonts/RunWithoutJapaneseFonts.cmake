# Starts the real program with a font configuration that has no Japanese
# font and expects it still running when it is stopped a few seconds later.
# -DMOQ=program -DFONTS_CONF=fonts.conf -DFC_LIST=fc-list -DSECONDS=n
foreach(var MOQ FONTS_CONF FC_LIST SECONDS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${FONTS_CONF} ${FC_LIST} :lang=ja family
    OUTPUT_VARIABLE japanese RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "fc-list failed: ${listed}")
endif()
if(NOT japanese STREQUAL "")
    message(FATAL_ERROR "${FONTS_CONF} still has Japanese fonts:\n${japanese}")
endif()

# timeout(1) answers 124 when it had to stop the program.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${FONTS_CONF} QT_QPA_PLATFORM=offscreen
            timeout --signal=TERM ${SECONDS} ${MOQ}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 124)
    message(FATAL_ERROR "moq ended by itself (${result}) instead of running:\n${out}${err}")
endif()
message(STATUS "moq ran for ${SECONDS} s without a Japanese font")
