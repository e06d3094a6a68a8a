#!/usr/bin/env bash
# The one check of the layers (CTest's layers.includes_point_down): fails on
# an #include that points up the layers or across, in the code and in its
# tests, naming the file, the include and the rule it breaks. Every header is
# found from the source root, so this check, not the compiler, keeps the
# layers.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder, its layer (higher stands on lower), what it may include of ours
# besides itself, whether it may include Qt, and the rule in words.
layers=(
    "calendar/model|0||noqt|a model is plain C++: no Qt and nothing of ours but its own folder"
    "converter/model|0||noqt|a model is plain C++: no Qt and nothing of ours but its own folder"
    "widgets|1||qt|widgets/ knows only Qt: nothing of ours but its own folder"
    "calendar/window|2|calendar/model widgets|qt|the calendar window stands on calendar/model and widgets/ alone"
    "converter/window|2|converter/model widgets|qt|the converter window stands on converter/model and widgets/ alone"
    "shell|3|calendar/window converter/window calendar/model converter/model widgets|qt|shell/ stands on both windows, their models and widgets/"
)

declare -A rank
for layer in "${layers[@]}"; do
    IFS='|' read -r folder level _ <<<"$layer"
    rank[$folder]=$level
done

failed=0
# check FOLDER OWN ALLOWED QT RULE: every file of FOLDER, which is OWN's code
# or its tests.
check() {
    local folder=$1 own=$2 allowed=" $3 " uses_qt=$4 rule=$5 file line number text header from way
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            number=${line%%:*}
            text=${line#*:}
            if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
                header=${BASH_REMATCH[1]}
                from=$(dirname "$header")
                if [[ $header == *..* ]]; then
                    echo "$file:$number: #include \"$header\" climbs out of its folder: name headers from the source root"
                    failed=1
                elif [ "$from" != . ] && [ "$from" != "$own" ] && [[ $allowed != *" $from "* ]]; then
                    way=across
                    if [ -n "${rank[$from]+set}" ] && [ "${rank[$from]}" -gt "${rank[$own]}" ]; then
                        way=up
                    fi
                    echo "$file:$number: #include \"$header\" points $way: $rule"
                    failed=1
                fi
            elif [[ $uses_qt == noqt && $text =~ \#[[:space:]]*include[[:space:]]*\<(Q[^>]*)\> ]]; then
                echo "$file:$number: #include <${BASH_REMATCH[1]}> is Qt: $rule"
                failed=1
            fi
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
    done
}

for layer in "${layers[@]}"; do
    IFS='|' read -r folder _ allowed uses_qt rule <<<"$layer"
    check "$folder" "$folder" "$allowed" "$uses_qt" "$rule"
    check "tests/$folder" "$folder" "$allowed support" "$uses_qt" "$rule; its tests also include support/"
done
exit $failed
