# SPDX-License-Identifier: MIT
# The installed AppStream file passes appstreamcli, launches the installed
# desktop entry and names this version as its newest release. Needs TREE,
# APPSTREAMCLI, VERSION.
cmake_minimum_required(VERSION 3.25)
set(metainfo "${TREE}/share/metainfo/org.example.moq.metainfo.xml")
if(NOT EXISTS "${metainfo}")
    message(FATAL_ERROR "no metainfo at ${metainfo}")
endif()
if(NOT APPSTREAMCLI)
    message(FATAL_ERROR "appstreamcli not found (Debian package appstream)")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --explain "${metainfo}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate ${metainfo}:\n${out}")
endif()

file(READ "${metainfo}" xml)
set(failures "")
if(NOT xml MATCHES "<launchable type=\"desktop-id\">([^<]+)</launchable>")
    string(APPEND failures "\n  no desktop-id launchable")
elseif(NOT EXISTS "${TREE}/share/applications/${CMAKE_MATCH_1}")
    string(APPEND failures "\n  launchable ${CMAKE_MATCH_1} is not an installed desktop entry")
endif()
# Releases are listed newest first.
if(NOT xml MATCHES "<release version=\"([^\"]+)\"")
    string(APPEND failures "\n  no release listed")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND failures "\n  newest release ${CMAKE_MATCH_1}, but the project is ${VERSION}")
endif()
if(failures)
    message(FATAL_ERROR "${metainfo}:${failures}")
endif()
