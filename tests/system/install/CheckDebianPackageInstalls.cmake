# SPDX-License-Identifier: MIT
# The package built here installs on this system with apt (which must find
# everything it depends on), starts from its menu entry's command on a
# display of its own and shows its calendar window, and purges without
# leaving a file behind. Needs root or sudo without a password; a system
# where moq is installed already is left alone. Needs DEB_DIR, VERSION,
# APT_GET, DPKG_QUERY, DPKG_DEB, XVFB_RUN, STARTS.
cmake_minimum_required(VERSION 3.25)
foreach(tool IN ITEMS APT_GET DPKG_QUERY DPKG_DEB XVFB_RUN)
    if(NOT ${tool})
        message(FATAL_ERROR "${tool} not found (Debian packages apt, dpkg, xvfb)")
    endif()
endforeach()
file(GLOB debs "${DEB_DIR}/moq_${VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one moq_${VERSION}_*.deb in ${DEB_DIR}, found: ${debs}")
endif()

# One package test at a time on this system, whichever checkout runs it.
file(LOCK /var/tmp/moq-package-test.lock GUARD PROCESS TIMEOUT 1800 RESULT_VARIABLE locked)
if(NOT locked EQUAL 0)
    message(FATAL_ERROR "another package test held /var/tmp/moq-package-test.lock: ${locked}")
endif()

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_root "")
if(NOT uid STREQUAL "0")
    execute_process(COMMAND sudo -n true RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT rc EQUAL 0)
        message("moq-package-test skipped: needs root or sudo without a password")
        return()
    endif()
    set(as_root sudo -n)
endif()

function(package_status result)
    execute_process(COMMAND "${DPKG_QUERY}" -W -f=\${db:Status-Status} moq
                    OUTPUT_VARIABLE status ERROR_QUIET)
    set(${result} "${status}" PARENT_SCOPE)
endfunction()
package_status(before)
if(NOT before MATCHES "^(not-installed)?$")
    message("moq-package-test skipped: moq is already on this system (${before}); "
            "the test would replace and purge it")
    return()
endif()

set(failures "")
set(apt ${as_root} env DEBIAN_FRONTEND=noninteractive "${APT_GET}" -y -q
    -o DPkg::Lock::Timeout=900)
execute_process(COMMAND ${apt} install --no-install-recommends "${debs}"
                INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
package_status(status)
if(NOT rc EQUAL 0 OR NOT status STREQUAL "installed")
    string(APPEND failures "\n  apt-get install failed (${status}):\n${out}")
elseif(NOT EXISTS /usr/share/applications/moq.desktop)
    string(APPEND failures "\n  no menu entry /usr/share/applications/moq.desktop")
else()
    # The command a desktop runs, found where the package put it.
    file(STRINGS /usr/share/applications/moq.desktop exec REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" command "${exec}")
    if(NOT command STREQUAL "moq" OR NOT EXISTS /usr/bin/moq)
        string(APPEND failures "\n  the menu entry runs '${exec}', not the installed /usr/bin/moq")
    else()
        execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24 -noreset"
                                sh "${STARTS}" /usr/bin/${command}
                        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        if(NOT rc EQUAL 0)
            string(APPEND failures "\n  the installed moq did not show its window:\n${out}")
        endif()
    endif()
endif()

# Purged whatever happened above, and nothing of it left.
execute_process(COMMAND ${apt} purge moq
                INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
package_status(status)
if(NOT rc EQUAL 0 OR NOT status MATCHES "^(not-installed)?$")
    string(APPEND failures "\n  apt-get purge failed (${status}):\n${out}")
endif()
execute_process(COMMAND "${DPKG_DEB}" --contents "${debs}" OUTPUT_VARIABLE contents)
string(REGEX MATCHALL "\n-[^\n]* \\./[^\n]+" files "\n${contents}")
foreach(line IN LISTS files)
    string(REGEX REPLACE ".* \\./" "/" path "${line}")
    if(EXISTS "${path}")
        string(APPEND failures "\n  ${path} is still there after the purge")
    endif()
endforeach()
if(NOT files)
    string(APPEND failures "\n  the package lists no files")
endif()

if(failures)
    message(FATAL_ERROR "${debs}:${failures}")
endif()
