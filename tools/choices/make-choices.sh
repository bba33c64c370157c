#!/usr/bin/env bash
# Writes the languages and countries that a new keyword research offers (src/research/
# KeywordChoices.json, read by the app and by the stand-in service) from Debian's iso-codes
# data: ISO 639-1 codes with English names for the languages listed below, and every country
# of ISO 3166-1 with its alpha-2 code and its English (common) name. English and the United
# States come first, as the defaults; the rest follow by name.
# Needs the packages iso-codes and jq. Run from anywhere: tools/choices/make-choices.sh [FILE]
# (FILE instead of the file in src/research: the tests compare the two).
set -euo pipefail

iso=/usr/share/iso-codes/json
out="${1:-$(cd "$(dirname "$0")/../.." && pwd)/src/research/KeywordChoices.json}"

# The languages people research keywords in most.
languages='["en","ar","bn","bg","ca","zh","hr","cs","da","nl","et","fi","fr","de","el","gu",
  "he","hi","hu","is","id","it","ja","kn","ko","lv","lt","ms","ml","mr","no","fa","pl","pt",
  "pa","ro","ru","sr","sk","sl","es","sw","sv","tl","ta","te","th","tr","uk","ur","vi"]'

jq -n --slurpfile l "$iso/iso_639-2.json" --slurpfile c "$iso/iso_3166-1.json" \
   --argjson wanted "$languages" '
  # Accented letters sort with their base letter.
  def sortKey: ascii_downcase
    | gsub("[áàâäãå]"; "a") | gsub("[çč]"; "c") | gsub("[éèêë]"; "e") | gsub("[íìîï]"; "i")
    | gsub("[óòôöõ]"; "o") | gsub("[úùûü]"; "u") | gsub("[Å]"; "a");
  # The first of several names ("Spanish; Castilian"), with a few everyday names.
  def languageName: {"el": "Greek", "pa": "Punjabi"}[.alpha_2] // (.name | split("; ")[0]);
  def firstThenByName($first): (map(select(.code == $first)))
    + (map(select(.code != $first)) | sort_by(.name | sortKey));
  {
    languages: ([$l[0]["639-2"][] | select(.alpha_2 != null and (.alpha_2 | IN($wanted[])))
                 | {code: .alpha_2, name: languageName}] | firstThenByName("en")),
    countries: ([$c[0]["3166-1"][] | {code: .alpha_2, name: (.common_name // .name)}]
                | firstThenByName("US"))
  }' > "$out.tmp"

# One entry a line, so that a change of the data reads well in a diff.
jq -r '"{", "    \"languages\": [",
  (.languages | map("        " + tojson) | join(",\n")), "    ],", "    \"countries\": [",
  (.countries | map("        " + tojson) | join(",\n")), "    ]", "}"' "$out.tmp" > "$out"
rm "$out.tmp"
jq -e '(.languages | length) >= 30 and (.countries | length) == 249' "$out" > /dev/null
