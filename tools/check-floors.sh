#!/usr/bin/env bash
# Fails when a lower floor includes a header of a higher one: the engine
# nothing of the framework or the game, the framework (its main functions
# aside) nothing of the game, and the map-object base in objects/ nothing of
# the classes built on it.
#
# Usage: tools/check-floors.sh [REPO]   (the repo of this script by default)
set -euo pipefail

repo=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$repo"

game='metadata|descriptors|gamedata|objects|flow|units|buildings|gui|hud|screens|obstacles|npcs|environment|scenarios|factory'
above_objects='buildings|npcs|obstacles|scenarios|environment|hud|screens|factory'

# FOLDER PATTERN [EXCLUDED-FOLDER]: every "FILE HEADER" of FOLDER whose header
# matches PATTERN.
reaching_up() {
    local folder=$1 pattern=$2 excluded=${3:-}
    { grep -rHoE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($pattern)/[^\"]*\"" \
        --include='*.h' --include='*.cpp' --include='*.inc' "$folder" || true; } |
        { if [[ -n $excluded ]]; then grep -v "^$excluded/" || true; else cat; fi; } |
        sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"/ \1/'
}

found=$(
    {
        reaching_up engine "framework|$game"
        reaching_up framework "$game|framework/main" framework/main
        reaching_up objects "$above_objects"
    } | sort -u
)

if [[ -n $found ]]; then
    sed 's/^/reaches a higher floor: /' <<<"$found" >&2
    exit 1
fi
