# SPDX-License-Identifier: MIT
# Read by cpack before it packages. Without dpkg-shlibdeps CPack would only
# warn and write a Depends without the shared libraries.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(MOQ_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT MOQ_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps not found (Debian package dpkg-dev): "
                            "it computes the package's library dependencies")
    endif()
endif()
