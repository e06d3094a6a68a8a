#!/usr/bin/env bash
# Fails on an #include that points up the layers or across to the other
# window. Linking alone cannot stop an include of a header-only piece.
#   calendar/model, converter/model: themselves only, and no Qt
#   widgets: itself and Qt
#   calendar/window, converter/window: itself, its own model and widgets
#   shell: everything below it
set -euo pipefail
cd "$(dirname "$0")/.."

may_include() {
    case "$1" in
    calendar/model) echo "calendar/model" ;;
    converter/model) echo "converter/model" ;;
    widgets) echo "widgets" ;;
    calendar/window) echo "calendar/window calendar/model widgets" ;;
    converter/window) echo "converter/window converter/model widgets" ;;
    shell) echo "shell calendar/window converter/window calendar/model converter/model widgets" ;;
    esac
}

failed=0
for folder in calendar/model converter/model widgets calendar/window converter/window shell; do
    allowed=" $(may_include "$folder") "
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS= read -r line; do
            number=${line%%:*}
            text=${line#*:}
            if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
                header=${BASH_REMATCH[1]}
                from=$(dirname "$header")
                if [[ $header == *..* ]] || { [ "$from" != . ] && [[ $allowed != *" $from "* ]]; }; then
                    echo "$file:$number: $folder may not include \"$header\""
                    failed=1
                fi
            elif [[ $folder == */model && $text =~ \#[[:space:]]*include[[:space:]]*\<(Q[^>]*)\> ]]; then
                echo "$file:$number: the model may not include Qt's <${BASH_REMATCH[1]}>"
                failed=1
            fi
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
    done
done
exit $failed
