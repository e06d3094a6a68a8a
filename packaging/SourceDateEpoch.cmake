# SPDX-License-Identifier: MIT
# The time every generated file and package member carries, so that two
# builds of one version give the same bytes: SOURCE_DATE_EPOCH when the
# builder sets it, otherwise the date of the changelog's newest entry, as
# Debian's own package builds take it. Sets MOQ_SOURCE_DATE_EPOCH.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(MOQ_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    set(changelog ${CMAKE_CURRENT_LIST_DIR}/changelog.in)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    # The newest entry comes first; its trailer line ends in an RFC 5322 date.
    file(STRINGS ${changelog} trailers REGEX "^ -- ")
    list(GET trailers 0 newest)
    string(REGEX REPLACE "^ -- .*  " "" date "${newest}")
    execute_process(COMMAND date -u -d "${date}" +%s
                    OUTPUT_VARIABLE MOQ_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT MOQ_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: '${MOQ_SOURCE_DATE_EPOCH}'")
endif()
