#!/bin/sh
# kelvaro.exe started from a Unix terminal under Wine, as `wine kelvaro.exe`
# in tmux would: alone on its console there too, but started by no Windows
# program, so it holds no window for a key and ends as soon as its work is
# done. script(1) gives it the terminal.
# Usage: windows_terminal_start_test.sh PATH_TO_KELVARO_EXE
set -eu
tool=$1
folder=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-terminal-XXXXXX")
trap 'rm -rf "$folder"' EXIT
cd "$folder"
status=0
timeout 30 script -qec "wine '$tool'" "$folder/typescript" >"$folder/shown" 2>&1 </dev/null || status=$?
if [ "$status" = 124 ]; then
    echo "kelvaro.exe waited for a key after the usage" >&2
    exit 1
fi
if [ "$status" != 1 ]; then
    echo "exit status $status, not the usage's 1" >&2
    exit 1
fi
grep -q '使用法: kelvaro' "$folder/shown" || { echo "no usage on the terminal" >&2; exit 1; }
if grep -q '何かキーを押すと終了します' "$folder/shown"; then
    echo "it asked for a key" >&2
    exit 1
fi
echo "ended at once, with the usage"
