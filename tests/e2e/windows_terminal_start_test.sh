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
grep -q 'kelvaro \[0-255\]' "$folder/shown" || { echo "no usage on the terminal" >&2; exit 1; }
# The start of the line that asks for any key, from its code page 932 bytes
# (89 BD 82 A9 83 4C 81 5B 82 F0), as the terminal shows it.
pressAnyKey=$(printf '\211\275\202\251\203\114\201\133\202\360' | iconv -f CP932 -t UTF-8)
if grep -qF "$pressAnyKey" "$folder/shown"; then
    echo "it asked for a key" >&2
    exit 1
fi
echo "ended at once, with the usage"
