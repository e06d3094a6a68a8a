#!/usr/bin/env bash
# Builds MOQ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash dev/deps.sh $(cat dev/packages-build.txt)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)"
exec ./build/moq
