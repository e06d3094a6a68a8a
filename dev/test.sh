#!/usr/bin/env bash
# Builds MOQ with every test, warnings as errors, and runs them all; then
# builds and runs them all again under the sanitizers. Both rounds always run;
# every failure of either is named at the end.
set -uo pipefail
cd "$(dirname "$0")/.."
bash dev/deps.sh $(cat dev/packages-build.txt dev/packages-test.txt) || exit 1
# The desktops the desktop test starts, without what they only recommend
# (KDE's would bring hundreds of packages).
bash dev/deps.sh --no-install-recommends $(cat dev/packages-desktops.txt) || exit 1
. /etc/os-release
release="${PRETTY_NAME:-this system}, Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null)"
failures=()

# Runs one round: configure, build and every test in folder $1, flags after.
round() {
    local dir=$1 start=$SECONDS
    shift
    if ! cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOQ_WARNINGS_AS_ERRORS=ON "$@" ||
        ! cmake --build "$dir" -j"$(nproc)"; then
        failures+=("$dir: the build failed")
        return
    fi
    if ! (cd "$dir" && ctest --output-on-failure -j"$(nproc)"); then
        local failed
        failed=$(cut -d: -f2 "$dir/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | paste -sd' ')
        failures+=("$dir: ${failed:-ctest failed}")
    fi
    echo "test.sh: $dir took $((SECONDS - start)) s"
}

bash dev/check-format.sh || failures+=("the format check")
# The benchmarks are built, so they keep compiling, and not run.
round build-tests -DMOQ_BUILD_BENCHMARKS=ON

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# and run with LeakSanitizer on. The suppressions name only leaks that system
# libraries keep. Set before the build: test discovery runs the binaries.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/dev/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
round build-asan -DMOQ_SANITIZE=ON

if [ ${#failures[@]} -eq 0 ]; then
    echo "test.sh: on $release, every test passed in both rounds"
    exit 0
fi
echo "test.sh: on $release, these failed:"
printf '  %s\n' "${failures[@]}"
exit 1
