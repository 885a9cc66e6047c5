#!/usr/bin/env bash
# scripts/run builds a COBOL program of the user's own and runs it in the program's folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$root"/tests/scripts/own_program/* "$folder"

# Called from elsewhere, with the path as a user would type it.
cd "$folder/.."
output=$("$root/scripts/run" "$(basename "$folder")/stock.cob" 2>&1) || { echo "$output"; exit 1; }
if [[ $output != *"Wrote STOCK"* || ! -s $folder/stock.pan ]]; then
    echo "$output"
    echo "FAILED: the program did not write stock.pan in its own folder"
    exit 1
fi
echo "A program of the user's own was built and ran in its folder"
