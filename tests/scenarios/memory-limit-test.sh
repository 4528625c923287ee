#!/usr/bin/env bash
# tessel under a memory limit (ulimit -v) with inputs that have no end or no reason to be
# that large: each run must end with its usual message and status, never run out of memory.
# Usage: memory-limit-test.sh TESSEL
set -u
tessel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_NO_SIGNAL_HANDLERS=1
limit_kb=600000
failed=0

# A settings file of 256 MB: a valid head, then blank padding.
mkdir -p "$work/big"
{
    printf '<?xml version="1.0"?><plist version="1.0"><dict>'
    printf '<key>isHavaSaveFileXml_tessel</key><integer>1</integer>'
    head -c $((256 << 20)) /dev/zero | tr '\0' ' '
    printf '</dict></plist>\n'
} >"$work/big/settings.plist"
printf 'wait 0.1\n' >"$work/short.txt"

# Each case: a function running tessel (pipes included), the status wanted, what stderr holds.
big_settings() { "$tessel" --headless --script "$work/short.txt" --data-dir "$work/big"; }
zero_script() { "$tessel" --headless --script /dev/zero --data-dir "$work/d1"; }
# The pipes' first commands end by SIGPIPE once tessel stops reading; the status is tessel's.
endless_lines() { yes 'wait 0' | "$tessel" --headless --script /dev/stdin --data-dir "$work/d2"; }
endless_line() {
    yes x | tr -d '\n' | "$tessel" --headless --script /dev/stdin --data-dir "$work/d3"
}
cases=(
    "big_settings 0 too large to be ours"
    "zero_script 2 /dev/zero:1: line longer than"
    "endless_lines 2 bytes of script"
    "endless_line 2 /dev/stdin:1: line longer than"
)
set +o pipefail
for row in "${cases[@]}"; do
    read -r run status message <<<"$row"
    got=$( (ulimit -v $limit_kb; timeout 120 bash -c "$(declare -f "$run"); tessel='$tessel' work='$work' $run" 2>"$work/err" >/dev/null; echo $?) | tail -1)
    if [ "$got" != "$status" ] || ! grep -q -- "$message" "$work/err"; then
        echo "FAIL $run: status $got (wanted $status); stderr: $(head -c 300 "$work/err")"
        failed=$((failed + 1))
    else
        echo "ok   $run"
    fi
done
# The oversized file was set aside whole, and the game started on the defaults.
if [ ! -f "$work/big/settings.plist.corrupt" ]; then
    echo "FAIL the 256 MB settings file was not set aside"
    failed=$((failed + 1))
fi
exit $((failed > 0))
