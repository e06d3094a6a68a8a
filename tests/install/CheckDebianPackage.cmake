# SPDX-License-Identifier: MIT
# CPack makes a Debian package that installs the same tree under /usr and
# depends on Debian's Qt 6, its xcb plugin, its Japanese catalogue and a
# Japanese font. Needs BUILD_DIR, OUT, CPACK, DPKG_DEB, VERSION.
cmake_minimum_required(VERSION 3.25)
if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb not found")
endif()
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB debs "${OUT}/moq_${VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one moq_${VERSION}_*.deb in ${OUT}, found: ${debs}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --field "${debs}" Package Depends
                OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
execute_process(COMMAND "${DPKG_DEB}" --contents "${debs}" OUTPUT_VARIABLE contents)

set(failures "")
if(NOT fields MATCHES "Package: moq\n")
    string(APPEND failures "\n  package not named moq")
endif()
if(NOT fields MATCHES "Depends: ([^\n]+)")
    string(APPEND failures "\n  no Depends field")
endif()
string(REPLACE ", " ";" depends "${CMAKE_MATCH_1}")
# Strip version constraints: what matters is which packages are named.
list(TRANSFORM depends REPLACE " \\([^)]*\\)" "")
foreach(dep IN ITEMS libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins
                     qt6-translations-l10n "fonts-monapo | fonts-ipafont-gothic")
    if(NOT dep IN_LIST depends)
        string(APPEND failures "\n  Depends lacks '${dep}' (has: ${depends})")
    endif()
endforeach()
foreach(path IN ITEMS usr/bin/moq usr/share/moq/MOQ.hlp usr/share/doc/moq/copyright
                      usr/share/applications/moq.desktop
                      usr/share/metainfo/org.example.moq.metainfo.xml
                      usr/share/icons/hicolor/48x48/apps/moq.png
                      usr/share/icons/hicolor/scalable/apps/moq.svg)
    if(NOT contents MATCHES " \\./${path}\n")
        string(APPEND failures "\n  package lacks /${path}")
    endif()
endforeach()
if(contents MATCHES " \\./usr/local/")
    string(APPEND failures "\n  package installs into /usr/local")
endif()
if(failures)
    message(FATAL_ERROR "${debs}:${failures}")
endif()
