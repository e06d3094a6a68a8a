#!/usr/bin/env bash
# Fails on an #include that points up the layers or across to the other
# window. Linking alone cannot stop an include of a header-only piece.
# CTest runs it with what the build links, one argument per code folder:
#   FOLDER=FOLDER,FOLDER,...=qt|noqt
# the folders its includes may name (itself and the folders it links) and
# whether it may include Qt's headers.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
    echo "usage: $0 FOLDER=ALLOWED,...=qt|noqt ... (CTest's layers.includes_point_down passes them)" >&2
    exit 2
fi

declare -A allowed qt
folders=()
for layer in "$@"; do
    IFS='=' read -r folder may uses_qt <<<"$layer"
    # Two targets may publish one folder; what either links counts.
    if [ -z "${allowed[$folder]+set}" ]; then
        folders+=("$folder")
        allowed[$folder]=" "
        qt[$folder]=noqt
    fi
    allowed[$folder]+="${may//,/ } "
    [ "$uses_qt" = qt ] && qt[$folder]=qt
done

failed=0
for folder in "${folders[@]}"; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            number=${line%%:*}
            text=${line#*:}
            if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
                header=${BASH_REMATCH[1]}
                from=$(dirname "$header")
                if [[ $header == *..* ]] || { [ "$from" != . ] && [[ ${allowed[$folder]} != *" $from "* ]]; }; then
                    echo "$file:$number: $folder may not include \"$header\""
                    failed=1
                fi
            elif [[ ${qt[$folder]} == noqt && $text =~ \#[[:space:]]*include[[:space:]]*\<(Q[^>]*)\> ]]; then
                echo "$file:$number: $folder links no Qt and may not include Qt's <${BASH_REMATCH[1]}>"
                failed=1
            fi
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
    done
done
exit $failed
