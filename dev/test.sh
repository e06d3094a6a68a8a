#!/usr/bin/env bash
# Builds MOQ with every test, warnings as errors, and runs them all; then
# builds and runs them all again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash dev/deps.sh $(cat dev/packages-build.txt dev/packages-test.txt)
bash dev/check-format.sh
# The benchmarks are built, so they keep compiling, and not run.
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOQ_WARNINGS_AS_ERRORS=ON \
    -DMOQ_BUILD_BENCHMARKS=ON
cmake --build build-tests -j"$(nproc)"
(cd build-tests && ctest --output-on-failure -j"$(nproc)")

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# and run with LeakSanitizer on. The suppressions name only leaks that system
# libraries keep. Set before the build: test discovery runs the binaries.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/dev/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOQ_SANITIZE=ON \
    -DMOQ_WARNINGS_AS_ERRORS=ON
cmake --build build-asan -j"$(nproc)"
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
