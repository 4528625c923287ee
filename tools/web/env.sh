# Environment for Debian's emcc, sourced by the browser build's scripts: the JS optimiser
# finds its parser among Debian's node modules, and the compiler's cache is a private
# writable copy (Debian's own is frozen).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
web_cache_root="${TESSEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessel-web}"
if [ -z "${EM_CACHE:-}" ]; then
    export EM_CACHE="$web_cache_root/emcache"
    if [ ! -f "$EM_CACHE/.copied" ]; then
        if [ ! -d /usr/share/emscripten/cache ]; then
            echo "tools/web/env.sh: Debian's emscripten is not installed (bash tools/web/deps.sh installs it)" >&2
            return 1
        fi
        mkdir -p "$web_cache_root"
        rm -rf "$EM_CACHE"
        # Hard links where the file system allows: emcc only adds files to its cache.
        cp -al /usr/share/emscripten/cache "$EM_CACHE" 2>/dev/null ||
            cp -a /usr/share/emscripten/cache "$EM_CACHE"
        touch "$EM_CACHE/.copied"
    fi
fi
export EM_FROZEN_CACHE=0
