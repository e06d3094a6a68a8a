# SPDX-License-Identifier: MIT
# Every file a desktop needs is in its place, and each raster icon has the
# size its folder promises. Needs TREE.
cmake_minimum_required(VERSION 3.25)
set(expected
    bin/moq
    share/moq/MOQ.hlp
    share/doc/moq/copyright
    share/doc/moq/changelog.gz
    share/man/man1/moq.1.gz
    share/man/ja/man1/moq.1.gz
    share/applications/moq.desktop
    share/metainfo/org.example.moq.metainfo.xml
    share/icons/hicolor/scalable/apps/moq.svg)
set(sizes 16 32 48 256)
foreach(size IN LISTS sizes)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/moq.png)
endforeach()

set(failures "")
foreach(path IN LISTS expected)
    if(NOT EXISTS "${TREE}/${path}")
        string(APPEND failures "\n  missing ${path}")
    endif()
endforeach()
# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size IN LISTS sizes)
    set(png "${TREE}/share/icons/hicolor/${size}x${size}/apps/moq.png")
    if(EXISTS "${png}")
        file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING "${header}" 0 8 width_hex)
        string(SUBSTRING "${header}" 8 8 height_hex)
        math(EXPR width "0x${width_hex}")
        math(EXPR height "0x${height_hex}")
        if(NOT width EQUAL size OR NOT height EQUAL size)
            string(APPEND failures "\n  ${size}x${size}/apps/moq.png is ${width}x${height}")
        endif()
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "installed tree ${TREE}:${failures}")
endif()
