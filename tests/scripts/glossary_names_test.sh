#!/usr/bin/env bash
# The glossary check on a small tree of its own: it names the Turkish identifiers and object
# names the glossary leaves out, and only those.
set -euo pipefail
script="$1/scripts/glossary_names.py"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/worlds" "$root/src/level" "$root/docs"
cat > "$root/src/worlds/thing.h" <<'CODE'
// The car's speed, kept by the thing; the listener hears it.
struct Thing {
  int yeniAlan = 0;        // Turkish, explained
  int arkatekeryerdemi = 0;  // Turkish compound, not explained
  float speed = 0;         // English
  void AddListener();      // English, though it holds "liste"
};
void Use() { Find("KutuSatiri"); Find("Dunya7Adi"); Log("Çarpışma var"); }
CODE
# Stored levels are level text, not names.
echo 'const char* k = "Baslangic0,0,0BaslangicYol0|1|2|yukseklikbos,";' > "$root/src/level/catalogue_world0.cpp"
printf '%s\n' '`yeniAlan`, `"Dunya<n>Adi"`, `"Çarpışma var"`' > "$root/docs/glossary.md"
set +e
out=$(python3 "$script" check "$root")
rc=$?
set -e
expected='docs/glossary.md does not explain `arkatekeryerdemi` (code, worlds/thing.h)
docs/glossary.md does not explain `KutuSatiri` (text, worlds/thing.h)'
if [ "$rc" -ne 1 ] || [ "$out" != "$expected" ]; then
  echo "check gave rc $rc and:"; echo "$out"; echo "expected rc 1 and:"; echo "$expected"; exit 1
fi
printf '%s\n' '`arkatekeryerdemi`, `"KutuSatiri"`' >> "$root/docs/glossary.md"
python3 "$script" check "$root"
