# SPDX-License-Identifier: MIT
# CPack makes a Debian package that installs the same tree under /usr, with
# the manual pages and the changelog, that depends on the packages that own
# the libraries the program links (as dpkg-shlibdeps finds them) and, by hand,
# on Qt's platform plugins, its Japanese catalogue and a Japanese font, that
# recommends Qt's Wayland plugin, and that lintian accepts. Needs BUILD_DIR,
# OUT, CPACK, DPKG_DEB, DPKG_QUERY, OBJDUMP, LDD, LINTIAN, GZIP, VERSION.
cmake_minimum_required(VERSION 3.25)
foreach(tool IN ITEMS DPKG_DEB DPKG_QUERY OBJDUMP LDD LINTIAN GZIP)
    if(NOT ${tool})
        message(FATAL_ERROR "${tool} not found (Debian packages dpkg, binutils, libc-bin, lintian, gzip)")
    endif()
endforeach()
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

execute_process(COMMAND "${DPKG_DEB}" --field "${debs}" Package Version Depends Recommends
                OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
execute_process(COMMAND "${DPKG_DEB}" --contents "${debs}" OUTPUT_VARIABLE contents)

set(failures "")
if(NOT fields MATCHES "Package: moq\n")
    string(APPEND failures "\n  package not named moq")
endif()
if(NOT fields MATCHES "Version: ${VERSION}\n")
    string(APPEND failures "\n  package version is not ${VERSION}")
endif()
if(NOT fields MATCHES "Depends: ([^\n]+)")
    string(APPEND failures "\n  no Depends field")
endif()
string(REPLACE ", " ";" depends "${CMAKE_MATCH_1}")
execute_process(COMMAND "${DPKG_DEB}" -x "${debs}" "${OUT}/root" RESULT_VARIABLE rc)
set(program "${OUT}/root/usr/bin/moq")

# The package that owns a library file, as dpkg knows it; on a merged /usr
# the loader's path and the one dpkg registered may differ by /usr.
function(owning_package path result)
    file(REAL_PATH "${path}" real)
    set(candidates "${path}" "${real}")
    foreach(candidate IN LISTS path real)
        if(candidate MATCHES "^/usr(/.*)$")
            list(APPEND candidates "${CMAKE_MATCH_1}")
        else()
            list(APPEND candidates "/usr${candidate}")
        endif()
    endforeach()
    foreach(candidate IN LISTS candidates)
        execute_process(COMMAND "${DPKG_QUERY}" --search "${candidate}"
                        OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE rc)
        if(rc EQUAL 0 AND owner MATCHES "^([^:,]+)(:[^:,]+)?: ")
            set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} "" PARENT_SCOPE)
endfunction()

# What the program links, and where this system's loader finds each.
execute_process(COMMAND "${OBJDUMP}" -p "${program}" OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
list(TRANSFORM needed REPLACE "NEEDED +" "")
execute_process(COMMAND "${LDD}" "${program}" OUTPUT_VARIABLE found RESULT_VARIABLE rc)
set(versioned libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libstdc++.so.6 libc.so.6)
foreach(library IN LISTS versioned)
    if(NOT library IN_LIST needed)
        string(APPEND failures "\n  the program does not link ${library} (links: ${needed})")
    endif()
endforeach()
# Each library's own package once, the C runtime too; for those above,
# dpkg-shlibdeps writes the lowest version the program's symbols need.
foreach(library IN LISTS needed)
    string(REPLACE "+" "\\+" pattern "${library}")
    string(REPLACE "." "\\." pattern "${pattern}")
    if(NOT found MATCHES "\t${pattern} => ([^ ]+) ")
        string(APPEND failures "\n  the loader does not find ${library}")
        continue()
    endif()
    owning_package("${CMAKE_MATCH_1}" dep)
    if(dep STREQUAL "")
        string(APPEND failures "\n  no package owns ${CMAKE_MATCH_1} (${library})")
        continue()
    endif()
    string(REPLACE "+" "\\+" pattern "${dep}")
    set(named ${depends})
    list(FILTER named INCLUDE REGEX "^${pattern}( |$)")
    list(LENGTH named times)
    if(NOT times EQUAL 1 OR (library IN_LIST versioned AND NOT named MATCHES " \\(>= [^)]+\\)$"))
        string(APPEND failures
               "\n  Depends names '${dep} (>= ...)', owner of ${library}, ${times} times (has: ${depends})")
    endif()
endforeach()
foreach(dep IN ITEMS qt6-qpa-plugins qt6-translations-l10n "fonts-monapo | fonts-ipafont-gothic")
    if(NOT dep IN_LIST depends)
        string(APPEND failures "\n  Depends lacks '${dep}' (has: ${depends})")
    endif()
endforeach()
# Where there is no X11, Wayland needs it.
if(NOT fields MATCHES "\nRecommends: qt6-wayland\n")
    string(APPEND failures "\n  does not recommend qt6-wayland alone (fields: ${fields})")
endif()
foreach(path IN ITEMS usr/bin/moq usr/share/moq/MOQ.hlp usr/share/doc/moq/copyright
                      usr/share/doc/moq/changelog.gz usr/share/man/man1/moq.1.gz
                      usr/share/man/ja/man1/moq.1.gz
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

# The changelog's newest entry is this version.
execute_process(COMMAND "${GZIP}" -dc "${OUT}/root/usr/share/doc/moq/changelog.gz"
                OUTPUT_VARIABLE changelog RESULT_VARIABLE rc)
if(NOT changelog MATCHES "^moq \\(${VERSION}\\) [a-z]+; urgency=")
    string(APPEND failures "\n  changelog does not start with the entry for ${VERSION}")
endif()

# Any error or warning tag fails; lintian's own notes (such as the one about
# running as root) are not tags.
execute_process(COMMAND "${LINTIAN}" "${debs}" OUTPUT_VARIABLE tags ERROR_VARIABLE notes)
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" bad "${tags}")
if(bad)
    list(JOIN bad "" bad)
    string(APPEND failures "\n  lintian:${bad}")
endif()

if(failures)
    message(FATAL_ERROR "${debs}:${failures}")
endif()
