#!/usr/bin/env bash
# Builds MOQ with every test, warnings as errors, and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash dev/deps.sh $(cat dev/packages-build.txt dev/packages-test.txt)
bash dev/check-format.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOQ_WARNINGS_AS_ERRORS=ON
cmake --build build-tests -j"$(nproc)"
cd build-tests
ctest --output-on-failure -j"$(nproc)"
