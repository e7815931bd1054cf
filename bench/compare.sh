#!/usr/bin/env bash
# Times quorvane-cli against cksfv, rhash and md5sum on the same data in the same run and prints
# the ratios with their targets. Runs are warm (each set is read once before its runs), except
# the cold rows, which drop the page cache before every run where the system allows it; each
# timed command runs three times and the best wall time counts. The tree verify is timed once
# more while a background writer fills and syncs a file on the same disk. Check records an
# earlier run left stay in place, as when people verify again.
#   COMPARE_SCALE=small   tiny data sets for a quick check of the script itself
#   COMPARE_DIR=DIR       make the work folder under DIR instead of the system's temp folder
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" cksfv rhash coreutils
[[ -x /usr/bin/time ]] || ensure_packages time

cmake -S . -B build/compare -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_APP=OFF -DQUORVANE_BUILD_TESTS=OFF \
      >/dev/null
cmake --build build/compare -j"$(nproc)" --target quorvane-cli >/dev/null
CLI=$ROOT/build/compare/bin/quorvane-cli

SCALE=${COMPARE_SCALE:-full}
if [[ $SCALE == small ]]; then
    LARGE_COUNT=4;  LARGE_MIB=32
    TREE_FOLDERS=20; TREE_PER_FOLDER=100
    MID_COUNT=10;   MID_MIB=15
    MEDIUM_COUNT=8; MEDIUM_MIB=3
    WRITER_MIB=64
else
    LARGE_COUNT=4;  LARGE_MIB=512
    TREE_FOLDERS=200; TREE_PER_FOLDER=100
    MID_COUNT=50;   MID_MIB=15
    MEDIUM_COUNT=40; MEDIUM_MIB=3
    WRITER_MIB=64
fi
REPEATS=3

# Another process that writes to the same disk and waits for its data to get there, as a
# download or a backup does, until stop_writer.
start_writer() {
    rm -f "$WORK/writer.stop"
    (
        while [[ ! -e $WORK/writer.stop ]]; do
            dd if=/dev/zero of="$WORK/writer.bin" bs=1M count="$WRITER_MIB" conv=fsync status=none
        done
    ) &
    WRITER=$!
}
stop_writer() {
    [[ -n $WRITER ]] || return 0
    touch "$WORK/writer.stop"
    wait "$WRITER" 2>/dev/null || true
    WRITER=
    rm -f "$WORK/writer.bin"
}

mkdir -p "${COMPARE_DIR:-${TMPDIR:-/tmp}}"
WORK=$(mktemp -d "${COMPARE_DIR:-${TMPDIR:-/tmp}}/quorvane-compare.XXXXXX")
WRITER=
trap 'stop_writer; rm -rf "$WORK"' EXIT
# The program's settings live here, so no user configuration is read or written.
export XDG_CONFIG_HOME=$WORK/config
mkdir -p "$XDG_CONFIG_HOME" "$WORK/lists"

echo "Work folder: $WORK (removed at the end); scale: $SCALE"
echo "Making the data sets..."
mkdir -p "$WORK/large" "$WORK/tree" "$WORK/mid" "$WORK/medium"
for ((i = 1; i <= LARGE_COUNT; i++)); do
    head -c "$((LARGE_MIB * 1024 * 1024))" /dev/urandom > "$WORK/large/large$i.bin"
done
for ((i = 1; i <= MID_COUNT; i++)); do
    head -c "$((MID_MIB * 1024 * 1024))" /dev/urandom > "$WORK/mid/mid$(printf %02d "$i").bin"
done
# Many medium files of a few MiB, each a little longer than the one before, as in a photo or
# music archive.
for ((i = 1; i <= MEDIUM_COUNT; i++)); do
    head -c "$((MEDIUM_MIB * 1024 * 1024 + i * 37 * 1024))" /dev/urandom > "$WORK/medium/m$(printf %02d "$i").bin"
done
# Files of 1 to 64 KiB, sizes from a fixed seed so that every run has the same amount of data.
perl -e '
    my ($root, $folders, $per) = @ARGV;
    srand(6);
    open(my $rnd, "<:raw", "/dev/urandom") or die "urandom: $!";
    for my $d (0 .. $folders - 1) {
        my $dir = sprintf("%s/d%03d", $root, $d);
        mkdir $dir or die "$dir: $!";
        for my $f (0 .. $per - 1) {
            my $size = 1024 + int(rand(63 * 1024 + 1));
            read($rnd, my $buf, $size) == $size or die "urandom: short read";
            open(my $out, ">:raw", sprintf("%s/f%05d.bin", $dir, $d * $per + $f)) or die "$!";
            print $out $buf;
            close($out) or die "$!";
        }
    }' "$WORK/tree" "$TREE_FOLDERS" "$TREE_PER_FOLDER"

# Relative names of a set's data files, as the other tools get them.
set_files() { (cd "$WORK/$1" && find . -type f -name '*.bin' | sed 's|^\./||' | LC_ALL=C sort); }

warm_up() { find "$WORK/$1" -type f -name '*.bin' -print0 | xargs -0 cat > /dev/null; }

# The check records of the last run stay for the next one: every verify here reads every file
# (--full, and tools verify with the default settings), so a record is only replaced.
clear_marks() { find "$WORK" -name .checkinfo -delete; }
keep_marks() { :; }

# The page cache can be dropped only by root (and not in every container).
drop_caches() { sync && echo 3 > /proc/sys/vm/drop_caches; } 2>/dev/null
CAN_DROP=0
if drop_caches; then CAN_DROP=1; fi
cold_start() {
    clear_marks
    drop_caches
}
# What runs before every timed run.
BEFORE_RUN=keep_marks


declare -A BEST MEM
# When set, the number of entries the quorvane-cli summary line must report as passed.
EXPECT=
# time_best KEY SET OUT CMD...: runs CMD in the set's folder (standard output to OUT) REPEATS times
# and keeps the best wall time and the peak memory (KiB) of that best run.
time_best() {
    local key=$1 set=$2 out=$3
    shift 3
    local best="" bestmem="" r t0 t1 t mem rc
    for ((r = 0; r < REPEATS; r++)); do
        "$BEFORE_RUN"
        t0=$(date +%s.%N)
        rc=0
        /usr/bin/time -f %M -o "$WORK/mem" \
            bash -c 'cd "$1" && out=$2 && shift 2 && exec "$@" > "$out"' _ "$WORK/$set" "$out" "$@" \
            || rc=$?
        t1=$(date +%s.%N)
        if [[ $rc -ne 0 ]]; then
            echo "FAILED (exit $rc): $*" >&2
            exit 1
        fi
        if [[ -n $EXPECT && $(tail -n 1 "$out") != "Passed $EXPECT, Failed 0, "* ]]; then
            echo "Unexpected summary from $*: $(tail -n 1 "$out") (expected $EXPECT passed)" >&2
            exit 1
        fi
        t=$(echo "$t1 - $t0" | bc -l)
        mem=$(tail -n 1 "$WORK/mem")
        if [[ -z $best ]] || (($(echo "$t < $best" | bc -l))); then
            best=$t
            bestmem=$mem
        fi
    done
    BEST[$key]=$best
    MEM[$key]=$bestmem
    printf '  %-40s %9.3f s  %8d KiB\n' "$key" "$best" "$bestmem"
}

command -v bc >/dev/null || ensure_packages bc

# run_set SET: creates and verifies with every tool over one set.
run_set() {
    local set=$1 L=$WORK/lists/$1
    local -a files
    mapfile -t files < <(set_files "$set")
    warm_up "$set"
    echo "Set $set (${#files[@]} files, $(du -sh --apparent-size "$WORK/$set" | cut -f1)):"
    EXPECT=${#files[@]}
    if [[ $set == tree ]]; then
        # One SFV file per folder, verified as a tree.
        time_best "$set quorvane tools create sfv" "$set" "$WORK/cli.out" "$CLI" tools create --type sfv --replace .
        time_best "$set quorvane tools verify sfv" "$set" "$WORK/cli.out" "$CLI" tools verify .
        time_best "$set quorvane tools verify sfv -j1" "$set" "$WORK/cli.out" "$CLI" tools verify --jobs 1 .
        find "$WORK/$set" -name '*.sfv' -delete
        # One MD5 file with paths for the whole tree, like md5sum's one list.
        time_best "$set quorvane create md5v4" "$set" "$WORK/cli.out" "$CLI" create --type md5v4 --replace .
        time_best "$set quorvane verify md5" "$set" "$WORK/cli.out" "$CLI" verify --full md5sum.txt
        time_best "$set quorvane verify md5 -j1" "$set" "$WORK/cli.out" "$CLI" verify --full --jobs 1 md5sum.txt
        rm -f "$WORK/$set/md5sum.txt"
        # The list as md5sum makes it for a whole tree at its top: every name with its folder
        # ("./d000/f00000.bin"), verified by both.
        (cd "$WORK/$set" && find . -type f -name '*.bin' -print0 | xargs -0 md5sum > all.md5)
        time_best "$set quorvane verify one list" "$set" "$WORK/cli.out" "$CLI" verify --full all.md5
        EXPECT=
        time_best "$set md5sum -c one list" "$set" /dev/null md5sum -c all.md5
        EXPECT=${#files[@]}
        rm -f "$WORK/$set/all.md5"
    else
        time_best "$set quorvane create sfv" "$set" "$WORK/cli.out" "$CLI" create --type sfv --name q.sfv --replace .
        time_best "$set quorvane verify sfv" "$set" "$WORK/cli.out" "$CLI" verify --full q.sfv
        time_best "$set quorvane verify sfv -j1" "$set" "$WORK/cli.out" "$CLI" verify --full --jobs 1 q.sfv
        time_best "$set quorvane create md5" "$set" "$WORK/cli.out" "$CLI" create --type md5v1 --name q.md5 --replace .
        time_best "$set quorvane verify md5" "$set" "$WORK/cli.out" "$CLI" verify --full q.md5
        time_best "$set quorvane verify md5 -j1" "$set" "$WORK/cli.out" "$CLI" verify --full --jobs 1 q.md5
        if [[ $set == large ]]; then
            if ((CAN_DROP)); then
                # Nothing in the page cache: the disk sets the pace, and reading ahead must not
                # make it slower.
                BEFORE_RUN=cold_start
                time_best "$set quorvane verify sfv, cold" "$set" "$WORK/cli.out" "$CLI" verify --full q.sfv
                time_best "$set quorvane verify sfv -j1, cold" "$set" "$WORK/cli.out" \
                    "$CLI" verify --full --jobs 1 q.sfv
                time_best "$set quorvane verify md5, cold" "$set" "$WORK/cli.out" "$CLI" verify --full q.md5
                time_best "$set quorvane verify md5 -j1, cold" "$set" "$WORK/cli.out" \
                    "$CLI" verify --full --jobs 1 q.md5
                BEFORE_RUN=keep_marks
                warm_up "$set"
            else
                echo "  (cold rows skipped: the page cache cannot be dropped here)"
            fi
        fi
        rm -f "$WORK/$set/q.sfv" "$WORK/$set/q.md5"
        if [[ $set == large ]]; then
            # The longer digests, each against the coreutils tool that checks its lists.
            local digest tool
            for digest in sha256:sha256sum sha512:sha512sum blake2b:b2sum; do
                tool=${digest#*:}
                digest=${digest%%:*}
                time_best "$set quorvane create $digest" "$set" "$WORK/cli.out" \
                    "$CLI" create --type "$digest" --name "q.$digest" --replace .
                time_best "$set quorvane verify $digest" "$set" "$WORK/cli.out" "$CLI" verify --full "q.$digest"
                EXPECT=
                time_best "$set $tool -c" "$set" /dev/null "$tool" -c "q.$digest"
                EXPECT=${#files[@]}
                rm -f "$WORK/$set/q.$digest"
            done
        fi
    fi
    EXPECT=
    time_best "$set cksfv create" "$set" "$L.cksfv.sfv" cksfv "${files[@]}"
    time_best "$set cksfv -f" "$set" /dev/null cksfv -q -f "$L.cksfv.sfv"
    time_best "$set rhash --sfv" "$set" "$L.rhash.sfv" rhash --sfv "${files[@]}"
    time_best "$set rhash -c sfv" "$set" /dev/null rhash -c "$L.rhash.sfv"
    time_best "$set rhash --md5" "$set" "$L.rhash.md5" rhash --md5 "${files[@]}"
    time_best "$set rhash -c md5" "$set" /dev/null rhash -c "$L.rhash.md5"
    time_best "$set md5sum create" "$set" "$L.md5sum.md5" md5sum "${files[@]}"
    time_best "$set md5sum -c" "$set" /dev/null md5sum -c "$L.md5sum.md5"
    if [[ $set == tree ]]; then
        # The tree verify again while another process writes to the same disk: a verify changes
        # nothing but its check records, so it should not wait on the disk more than rhash.
        (cd "$WORK/$set" && "$CLI" tools create --type sfv --replace . > /dev/null)
        start_writer
        EXPECT=${#files[@]}
        time_best "$set quorvane tools verify sfv, writer" "$set" "$WORK/cli.out" "$CLI" tools verify .
        EXPECT=
        time_best "$set rhash -c sfv, writer" "$set" /dev/null rhash -c "$L.rhash.sfv"
        stop_writer
        find "$WORK/$set" -name '*.sfv' -delete
    fi
}

echo "Wall times: best of $REPEATS runs each, all warm (each set read once before its runs);"
echo "peak memory of that run."
for set in large tree mid medium; do
    run_set "$set"
done

MISSES=0
# check LABEL A B TARGET: prints A/B against TARGET (at most).
check() {
    local label=$1 a=$2 b=$3 target=$4 ratio verdict=PASS
    ratio=$(echo "$a / $b" | bc -l)
    if (($(echo "$ratio > $target" | bc -l))); then
        verdict=MISS
        MISSES=$((MISSES + 1))
    fi
    printf '  %-58s %6.3f  (target <= %-4s)  %s\n' "$label" "$ratio" "$target" "$verdict"
}

echo
echo "Ratios (quorvane-cli time / other tool's time, same run):"
check "SFV verify, large files / rhash -c" "${BEST[large quorvane verify sfv]}" "${BEST[large rhash -c sfv]}" 0.20
check "SFV verify, large files / cksfv -f" "${BEST[large quorvane verify sfv]}" "${BEST[large cksfv -f]}" 0.15
check "MD5 verify, large files / md5sum -c" "${BEST[large quorvane verify md5]}" "${BEST[large md5sum -c]}" 0.60
check "SHA-256 verify, large files / sha256sum -c" "${BEST[large quorvane verify sha256]}" \
    "${BEST[large sha256sum -c]}" 0.35
check "SHA-512 verify, large files / sha512sum -c" "${BEST[large quorvane verify sha512]}" \
    "${BEST[large sha512sum -c]}" 0.60
check "BLAKE2b verify, large files / b2sum -c" "${BEST[large quorvane verify blake2b]}" "${BEST[large b2sum -c]}" 0.80
check "MD5 verify, small-file tree (one list) / md5sum -c" "${BEST[tree quorvane verify md5]}" "${BEST[tree md5sum -c]}" 0.80
check "MD5 verify, 15 MiB files / md5sum -c" "${BEST[mid quorvane verify md5]}" "${BEST[mid md5sum -c]}" 1.05
check "MD5 verify, many ${MEDIUM_MIB} MiB files / md5sum -c" "${BEST[medium quorvane verify md5]}" \
    "${BEST[medium md5sum -c]}" 0.30
check "MD5 verify, one list at the top, names in subfolders / md5sum -c" "${BEST[tree quorvane verify one list]}" \
    "${BEST[tree md5sum -c one list]}" 0.70
check "SFV tree verify (one file per folder) / rhash -c one list" "${BEST[tree quorvane tools verify sfv]}" "${BEST[tree rhash -c sfv]}" 0.60
check "The same while another process writes and syncs" "${BEST[tree quorvane tools verify sfv, writer]}" \
    "${BEST[tree rhash -c sfv, writer]}" 1.00
if ((CAN_DROP)); then
    check "Cold cache, SFV verify, large files, default / --jobs 1" "${BEST[large quorvane verify sfv, cold]}" \
        "${BEST[large quorvane verify sfv -j1, cold]}" 1.00
    check "Cold cache, MD5 verify, large files, default / --jobs 1" "${BEST[large quorvane verify md5, cold]}" \
        "${BEST[large quorvane verify md5 -j1, cold]}" 1.00
fi
# The largest peak of any quorvane-cli run over the tree of 20,000 files.
mem_kib=0
for key in "${!MEM[@]}"; do
    [[ $key == "tree quorvane "* ]] && ((MEM[$key] > mem_kib)) && mem_kib=${MEM[$key]}
done
mem_mib=$(echo "$mem_kib / 1024" | bc -l)
verdict=PASS
if (($(echo "$mem_mib > 32" | bc -l))); then
    verdict=MISS
    MISSES=$((MISSES + 1))
fi
printf '  %-58s %6.1f MiB (target <= 32 MiB)  %s\n' "Peak memory, any run over the tree" "$mem_mib" "$verdict"

# info LABEL A B: a ratio without a target.
info() { printf '  %-58s %6.3f\n' "$1" "$(echo "$2 / $3" | bc -l)"; }
echo
echo "For information (no target):"
for set in large mid medium; do
    info "SFV create, $set / rhash --sfv" "${BEST[$set quorvane create sfv]}" "${BEST[$set rhash --sfv]}"
    info "SFV create, $set / cksfv" "${BEST[$set quorvane create sfv]}" "${BEST[$set cksfv create]}"
    info "MD5 create, $set / md5sum" "${BEST[$set quorvane create md5]}" "${BEST[$set md5sum create]}"
    info "MD5 create, $set / rhash --md5" "${BEST[$set quorvane create md5]}" "${BEST[$set rhash --md5]}"
    info "SFV verify, $set / rhash -c" "${BEST[$set quorvane verify sfv]}" "${BEST[$set rhash -c sfv]}"
done
info "SFV tree create / rhash --sfv one list" "${BEST[tree quorvane tools create sfv]}" "${BEST[tree rhash --sfv]}"
info "MD5 tree create (one list) / md5sum" "${BEST[tree quorvane create md5v4]}" "${BEST[tree md5sum create]}"
info "SFV tree verify / cksfv -f one list" "${BEST[tree quorvane tools verify sfv]}" "${BEST[tree cksfv -f]}"
echo
echo "Reading ahead (default) against one file at a time (--jobs 1), same run:"
for set in large mid medium; do
    info "SFV verify, $set, default / --jobs 1" "${BEST[$set quorvane verify sfv]}" "${BEST[$set quorvane verify sfv -j1]}"
    info "MD5 verify, $set, default / --jobs 1" "${BEST[$set quorvane verify md5]}" "${BEST[$set quorvane verify md5 -j1]}"
done
info "SFV tree verify, default / --jobs 1" "${BEST[tree quorvane tools verify sfv]}" \
    "${BEST[tree quorvane tools verify sfv -j1]}"
info "MD5 tree verify (one list), default / --jobs 1" "${BEST[tree quorvane verify md5]}" \
    "${BEST[tree quorvane verify md5 -j1]}"
echo
echo "Peak memory of quorvane-cli (MiB):"
for key in "large quorvane verify md5" "large quorvane verify md5 -j1" "tree quorvane verify md5" \
    "tree quorvane verify one list" "tree quorvane tools verify sfv" "tree quorvane tools verify sfv -j1"; do
    printf '  %-58s %6.1f\n' "$key" "$(echo "${MEM[$key]} / 1024" | bc -l)"
done

echo
if ((MISSES == 0)); then
    echo "All targets met."
else
    echo "$MISSES target(s) missed."
fi
