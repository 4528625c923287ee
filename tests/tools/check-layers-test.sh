#!/usr/bin/env bash
# The layer check passes on the tree and refuses each kind of wrong include, naming file and line.
set -u
repo=$1
check=$repo/tools/check-layers.py
python3 "$check" "$repo" >/dev/null || { echo "the layer check fails on the tree itself"; python3 "$check" "$repo"; exit 1; }

work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
# The layers are read from the tree: the fixture has each folder the order names.
mkdir -p "$work/match/data" "$work/platform"
cp "$repo/README.md" "$work/"
touch "$work/match/data/GameData.h" "$work/match/Chess.h"
fails=0
# file | include | the reason it must give
while IFS='|' read -r file include reason; do
    rm -rf "$work/engine" "$work/kit" "$work/rules" "$work/panels" "$work/shell" "$work/app" "$work/tests"
    rm -f "$work/match/data/GameData.cpp" "$work/match/Chess.cpp"
    for h in engine/scene/Node.h engine/io/Log.h engine/draw/Sprite.h kit/ZonTools.h rules/OXGame.h \
             panels/BasePanel.h shell/MenuLayer.h app/TesselApp.h tests/engine/EngineFixture.h; do
        mkdir -p "$work/$(dirname "$h")"; touch "$work/$h"
    done
    mkdir -p "$work/$(dirname "$file")"
    printf '// fixture\n#include "%s"\n' "$include" >"$work/$file"
    out=$(python3 "$check" "$work")
    if [ $? -ne 1 ] || ! grep -q "^$file:2: .*$reason" <<<"$out"; then
        echo "not refused as expected: $file including $include (wanted '$reason'):"; echo "$out"; fails=1
    fi
done <<'CASES'
engine/scene/Node.cpp|kit/ZonTools.h|runs upward
kit/ZonTools.cpp|match/data/GameData.h|runs upward
match/data/GameData.cpp|panels/BasePanel.h|runs upward
match/data/GameData.cpp|match/Chess.h|runs upward
match/data/GameData.cpp|rules/OXGame.h|may not include rules
panels/BasePanel.cpp|match/Chess.h|runs upward
match/Chess.cpp|shell/MenuLayer.h|runs upward
rules/OXGame.cpp|engine/scene/Node.h|standard library alone
kit/ZonTools.cpp|rules/OXGame.h|may not include rules
engine/io/Log.cpp|engine/draw/Sprite.h|may include only
shell/MenuLayer.cpp|app/TesselApp.h|nothing below it
kit/ZonTools.cpp|tests/engine/EngineFixture.h|nothing below it
kit/ZonTools.cpp|ZonTools.h|not a path from the top
CASES
# An order line naming a folder the tree no longer has would leave that layer unchecked.
sed -i 's/→ match\/data →/→ match\/store →/' "$work/README.md"
out=$(python3 "$check" "$work" 2>&1)
if [ $? -eq 0 ] || ! grep -q "match/store, not a folder" <<<"$out"; then
    echo "an order line with a missing folder was not refused:"; echo "$out"; fails=1
fi
exit $fails
