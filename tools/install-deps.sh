#!/usr/bin/env bash
# Installs the Debian packages listed in tools/packages.txt that are missing.
# apt-get update runs only when something has to be installed. Then makes the locales the
# tests need when they are missing: French and German in UTF-8 for the number formats (a
# decimal comma), and French in ISO-8859-1 for the system's messages in an encoding other
# than UTF-8.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
missing=()
while read -r pkg; do
  pkg=${pkg%%#*}
  pkg=${pkg//[[:space:]]/}
  [ -n "$pkg" ] || continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$here/packages.txt"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# Each locale as /etc/locale.gen names it (name, then character set); locale -a lists it by
# its name before the dot and its character set in lower case without dashes.
locales_missing=()
for locale in "fr_FR.UTF-8 UTF-8" "de_DE.UTF-8 UTF-8" "fr_FR ISO-8859-1"; do
  charset=${locale#* }
  listed="${locale%%[. ]*}.${charset//-/}"
  if ! locale -a 2>/dev/null | tr -d '-' | grep -qix "$listed"; then locales_missing+=("$locale"); fi
done
if [ ${#locales_missing[@]} -gt 0 ]; then
  echo "Generating locales: ${locales_missing[*]}"
  for locale in "${locales_missing[@]}"; do
    "${sudo_cmd[@]}" sed -i "s/^# *\($locale\)$/\1/" /etc/locale.gen
    grep -qx "$locale" /etc/locale.gen || echo "$locale" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${sudo_cmd[@]}" locale-gen --keep-existing
fi
