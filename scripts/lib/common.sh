# Sourced first by every script: goes to the project's root, and sees to it that no process is left behind.
set -euo pipefail

# Wine needs certain addresses. When Linux happens to put a new process's heap there, about once in some thousand
# starts, the process ends without a word; so we run without random addresses where that is allowed.
if [[ -z ${WYN_FIXED_ADDRESSES:-} ]] && setarch --addr-no-randomize true 2>/dev/null; then
    WYN_FIXED_ADDRESSES=yes exec setarch --addr-no-randomize bash "$0" "$@"
fi

# Where the script was called from, for paths that its caller gives.
caller_folder=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

. scripts/lib/packages.sh
. scripts/lib/wine.sh
trap stop_wine EXIT
trap 'exit 130' INT TERM

# Configures a preset of CMakePresets.json and builds the given targets, or all.
build_preset() {
    local preset=$1
    shift
    echo "== Building $preset${*:+: $*}"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${*:+--target "$@"} -- --quiet
}
