#!/bin/sh
# kelvaro.exe has Windows put the file on the disk before it closes it: in
# Wine's relay trace of one agreed run, FlushFileBuffers succeeds on the
# handle of MONSTERS.DBS opened for the update, after the last write to it
# and before it is closed. Wine writes the trace of every process of the run
# to its own standard error, which is why this is a script around the test
# program rather than a test inside it.
# Usage: windows_flush_test.sh PATH_TO_E2E_TESTS_EXE
set -eu
driver=$1
trace=$(mktemp "${TMPDIR:-/tmp}/kelvaro-relay-XXXXXX")
key='HKCU\Software\Wine\Debug'
trap 'rm -f "$trace"; wine reg delete "$key" /v RelayInclude /f >/dev/null 2>&1 || true' EXIT
wine reg add "$key" /v RelayInclude /f \
    /d 'KERNEL32.CreateFileA;KERNEL32.CreateFileW;KERNEL32.WriteFile;KERNEL32.FlushFileBuffers;KERNEL32.CloseHandle' >/dev/null 2>&1

# One run that answers Y and rewrites the file.
WINEDEBUG=+relay wine "$driver" --gtest_filter=Windows.PutsTheSuccessMessageAfterTheWholeReport \
    >/dev/null 2>"$trace"

awk '
    # The thread that opens the file for the update, and the handle it gets.
    /KERNEL32\.CreateFile[AW]\(.*"MONSTERS\.DBS",c0000000/ { thread = substr($0, 1, 5); opening = 1; next }
    opening && index($0, thread "Ret  KERNEL32.CreateFile") == 1 && index($0, "() retval=") {
        handle = substr($0, index($0, "retval=") + 7, 8); opening = 0; next
    }
    handle == "" || index($0, thread) != 1 { next }
    index($0, "Call KERNEL32.WriteFile(" handle ",") { lastWrite = NR }
    index($0, "Call KERNEL32.FlushFileBuffers(" handle ")") { flush = NR; flushing = 1; next }
    flushing && index($0, "Ret  KERNEL32.FlushFileBuffers() retval=00000001") { flushed = 1 }
    flushing { flushing = 0 }
    index($0, "Call KERNEL32.CloseHandle(" handle ")") && !closed { closed = NR }
    END {
        if (handle == "") { print "the run did not open MONSTERS.DBS for the update"; exit 1 }
        if (!flush) { print "FlushFileBuffers was not called for the file (handle " handle ")"; exit 1 }
        if (!flushed) { print "FlushFileBuffers failed"; exit 1 }
        if (!(lastWrite < flush && flush < closed)) {
            print "out of order: last write at " lastWrite ", flush at " flush ", close at " closed; exit 1
        }
        print "FlushFileBuffers(" handle ") after the last write, before the close"
    }
' "$trace"
