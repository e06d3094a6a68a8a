# SPDX-License-Identifier: MIT
# Read by cpack before it packages. The package's members carry the time
# the build was configured with (see SourceDateEpoch.cmake) unless the
# builder sets one now. Without dpkg-shlibdeps CPack would only
# warn and write a Depends without the shared libraries.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(MOQ_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT MOQ_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps not found (Debian package dpkg-dev): "
                            "it computes the package's library dependencies")
    endif()
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_MOQ_SOURCE_DATE_EPOCH}")
endif()
