#!/usr/bin/env bash
# Installs what the browser test needs from Debian's packages when it is missing: chromium,
# Node.js (18 or newer; Debian 12 ships 18) and npm (a separate package in Debian). Leaves
# a newer Node.js installed from elsewhere, with its own npm, as it is.
set -euo pipefail
say() { printf 'web-test-deps: %s\n' "$*" >&2; }

missing=()
command -v chromium >/dev/null 2>&1 || missing+=(chromium)
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if ((${#missing[@]})); then
    if [ "$(id -u)" != 0 ]; then
        say "missing ${missing[*]} and not root: install them and run again"
        exit 1
    fi
    say "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >&2
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
major=$(node -p 'process.versions.node.split(".")[0]')
if ((major < 18)); then
    say "Node.js $(node --version) is too old: the browser test needs 18 or newer"
    exit 1
fi
