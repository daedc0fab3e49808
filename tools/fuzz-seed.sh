#!/usr/bin/env bash
# Fills tests/fuzz/corpus/<fuzzer> with seeds from the packaged data (game/) and the test data.
# Re-run after adding data that a fuzzer should start from, and commit the result.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
corpus="$root/tests/fuzz/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"/{FuzzRecord,FuzzSkeleton,FuzzScene,FuzzInputMap,FuzzSave}

seed() {  # seed FUZZER FILE [PREFIX_BYTE]
    local out="$corpus/$1/$(echo "${2#"$root"/}" | tr '/' '_')"
    if [ $# -gt 2 ]; then
        { printf "\\$(printf '%03o' "$3")"; cat "$2"; } > "$out"
    else
        cp "$2" "$out"
    fi
}

# The record fuzzer's first byte picks the class, in the order of kClasses in FuzzRecord.cpp.
classes=(CharacterConfig PlantConfig ZombieConfig TombstoneConfig BattleConfig SpawnConfig LevelConfig
         LevelDebuffConfig PacketConfig ShovelConfig ArmorConfig BroadCastConfig ConditionAwardConfig
         PoolConfig GameSaveConfig PlantGridCell BackgroundConfig BattleGroundGridConfig BigRoundConfig
         SmallRoundConfig SpawnPacketConfig BattleAwardConfig BattleBGMConfig SeedBankConfig
         ProjectileSingleConfig ProjectileSingle ProjectileRandomizer ChangeProjectileConfig
         LevelComponentSetConfig LevelChooseConfig)
while IFS= read -r -d '' f; do
    if grep -q '"bones"' "$f"; then
        seed FuzzSkeleton "$f"
    elif grep -q '"actions"' "$f"; then
        seed FuzzInputMap "$f"
    else
        cls="$(grep -o '"class": *"[A-Za-z]*"' "$f" | head -n 1 | sed 's/.*"\([A-Za-z]*\)"$/\1/' || true)"
        index=0
        for i in "${!classes[@]}"; do [ "${classes[$i]}" = "$cls" ] && index=$i; done
        seed FuzzRecord "$f" "$index"
    fi
done < <(find "$root/game" "$root/tests/data" -name '*.json' -print0 | sort -z)
while IFS= read -r -d '' f; do seed FuzzScene "$f"; done < <(find "$root/game" "$root/tests/data" -name '*.scene' -print0 | sort -z)

# Saves as the game writes them: none, an empty record, and one with a profile.
printf '{\n  "currentUser": "",\n  "userDictionary": {}\n}\n' > "$corpus/FuzzSave/empty"
cat > "$corpus/FuzzSave/profile" <<'JSON'
{
  "currentUser": "Ann",
  "userDictionary": {
    "Ann": {
      "LevelA": {"Clear": 1, "Normal": true, "Difficult": false, "Nightmare": false, "NoSun": false},
      "Packet": {"PeaShooterSingle": true, "SunFlower": false},
      "Shovel": {"ShovelNormal": true},
      "Evolution": {"PeaShooterSingle": 0},
      "Tutorial": {"First": true}
    },
    "Bob": {}
  }
}
JSON
echo "seeds: $(find "$corpus" -type f | wc -l) files in $corpus"
