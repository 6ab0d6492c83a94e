#!/bin/sh
# The bench preset's test: callgrind counts the instructions of the
# benchmark's job and of its reference, each run the same fixed number of
# times in a process of its own, and the job may take at most BOUND times
# the reference's. Instruction counts, unlike processor times, are the same
# on a loaded machine.
# Usage: instruction_bound.sh PATH_TO_JOB_BENCHMARK BOUND
set -eu
benchmark=$1
bound=$2
count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$benchmark" --benchmark_filter="^$1/" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9][0-9]*\).*/\1/p'
}
job=$(count job)
reference=$(count reference)
# Without its iterations each would count only the setup, and both the same.
nothing=$(count nothing)
if [ -z "$job" ] || [ -z "$reference" ] || [ -z "$nothing" ]; then
    echo "callgrind counted nothing" >&2
    exit 1
fi
job=$((job - nothing))
reference=$((reference - nothing))
echo "instructions beyond the setup: job $job, reference $reference"
awk -v job="$job" -v reference="$reference" -v bound="$bound" 'BEGIN {
    ratio = job / reference
    printf "job / reference = %.3f (bound %s)\n", ratio, bound
    exit ratio <= bound ? 0 : 1
}'
