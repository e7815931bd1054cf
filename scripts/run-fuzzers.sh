#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one: first over the inputs
# that once broke it (fuzz/regressions/<target>/, each run once), then for a bounded time from its
# seed corpus (fuzz/corpus/<target>/, copied, so the repository's corpus stays as it is).
# Ends with 1 when a target fails; the input that broke it is kept in build/fuzz/crashes/<target>/.
# Without clang and libFuzzer's runtime the step is left out.
# Usage: scripts/run-fuzzers.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
targets=(checksum_file_reader checksum_layout ini_document language_file check_record)
build=build/fuzz

scratch=$(mktemp -d -t quorvane-fuzz-run-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

compiler=$(command -v clang++ || true)
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n' \
    >"$scratch/probe.cpp"
if [[ -z $compiler ]] ||
    ! "$compiler" -fsanitize=fuzzer,address,undefined "$scratch/probe.cpp" -o "$scratch/probe" 2>/dev/null; then
    echo "Fuzzers left out: no clang++ that links with -fsanitize=fuzzer (Debian: clang, libclang-rt-14-dev)."
    exit 0
fi

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DQUORVANE_BUILD_FUZZERS=ON -DQUORVANE_WERROR=ON \
      -DQUORVANE_BUILD_APP=OFF -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzzers

failed=()
for target in "${targets[@]}"; do
    program=$PWD/$build/bin/${target}_fuzzer
    work=$scratch/$target
    mkdir -p "$work/corpus" "$work/tmp" "$work/artifacts"
    cp fuzz/corpus/"$target"/* "$work/corpus/"
    regressions=()
    [[ -d fuzz/regressions/$target ]] && regressions=("$PWD"/fuzz/regressions/"$target"/*)
    options=(-rss_limit_mb=2048 -timeout=10 -artifact_prefix="$work/artifacts/")

    # In a folder of their own, with TMPDIR there too: a crashed run leaves its files behind.
    # (errexit does not reach into a subshell tested with ||, hence the explicit exits.)
    status=0
    (
        cd "$work" || exit 1
        export TMPDIR=$work/tmp
        if [[ ${#regressions[@]} -gt 0 ]]; then
            "$program" "${options[@]}" "${regressions[@]}" || exit $?
        fi
        "$program" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 corpus || exit $?
    ) >"$work/log" 2>&1 || status=$?

    if [[ $status -eq 0 ]]; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || echo "?")
        echo "Fuzzer $target: ${#regressions[@]} regression inputs, $runs runs in ${seconds}s, no failure"
        continue
    fi
    failed+=("$target")
    echo "Fuzzer $target FAILED (exit code $status):"
    tail -n 60 "$work/log"
    # A regression input that fails again names itself in the log; a new one is kept.
    if compgen -G "$work/artifacts/*" >/dev/null; then
        mkdir -p "$build/crashes/$target"
        cp "$work/artifacts"/* "$build/crashes/$target/"
        echo "The input is kept in $build/crashes/$target/."
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Failed fuzzers: ${failed[*]}. Once mended, put the input into fuzz/regressions/<target>/."
    exit 1
fi
