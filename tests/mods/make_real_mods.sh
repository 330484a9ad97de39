#!/usr/bin/env bash
# tests/mods/make_real_mods.sh DIR [SIDE]: writes into DIR mod archives made the way the
# game's own mods and those of their players are: the store picture in the attribute
# active of <image> beside a brand picture, texts in language elements, CR LF line ends,
# tab indentation and comments, descriptions declared as ISO-8859-1 with umlauts in that
# encoding beside UTF-8 ones (or declared as UTF-8 and saved as Windows-1252), DXT5 store
# pictures of SIDE x SIDE pixels (256 when not given) and vehicle files with capacity and
# fill types; and mods the game leaves out of its shop or that name files they lack.
#
# Every store picture shows four flat quadrants, which DXT5 keeps exactly: red top left,
# green top right, blue bottom left, yellow bottom right. The brand and icon pictures are
# flat grey. Same bytes every time.
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
side=${2:-256}
export TZ=UTC LC_ALL=C
stage=$dir/.stage textures=$dir/.textures
rm -rf "$stage" "$textures" "$dir"/*.zip
mkdir -p "$stage" "$textures"

# --- DDS textures -------------------------------------------------------------------
# Little-endian integers as bytes.
le16() { printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# dds_header SIDE LEVELS: a DXT5 texture with its mip levels.
dds_header() {
  local side=$1 levels=$2 blocks=$(($1 / 4))
  printf 'DDS '
  le32 124
  le32 $((0x1 | 0x2 | 0x4 | 0x1000 | 0x20000 | 0x80000)) # caps, size, pixel format, mips, linear size
  le32 "$side"; le32 "$side"
  le32 $((blocks * blocks * 16))
  le32 0; le32 "$levels"
  for _ in $(seq 11); do le32 0; done
  le32 32; le32 4; printf 'DXT5'; for _ in 1 2 3 4 5; do le32 0; done
  le32 $((0x1000 | 0x8 | 0x400000)) # texture, complex, mipmap
  for _ in 1 2 3 4; do le32 0; done
}

# block COLOUR565: a DXT5 block of one opaque colour.
block() { printf '\377\377\0\0\0\0\0\0'; le16 "$1"; le16 "$1"; printf '\0\0\0\0'; }

# level SIDE TOP-LEFT TOP-RIGHT BOTTOM-LEFT BOTTOM-RIGHT: one mip level in quadrants;
# a level of one block takes the top left colour.
level() {
  local half=$(($1 / 8)) row=$textures/row left right
  if [ "$half" -eq 0 ]; then block "$2"; return; fi
  for pair in "$2 $3" "$4 $5"; do
    read -r left right <<<"$pair"
    : >"$row"
    for _ in $(seq "$half"); do block "$left" >>"$row"; done
    for _ in $(seq "$half"); do block "$right" >>"$row"; done
    for _ in $(seq "$half"); do cat "$row"; done
  done
}

# texture FILE SIDE TL TR BL BR
texture() {
  local file=$1 side=$2 levels=0 size
  shift 2
  for ((size = side; size >= 1; size /= 2)); do levels=$((levels + 1)); done
  { dds_header "$side" "$levels"; for ((size = side; size >= 1; size /= 2)); do level "$size" "$@"; done; } >"$file"
}

red=$((0xF800)) green=$((0x07E0)) blue=$((0x001F)) yellow=$((0xFFE0)) grey=$((0x8410))
texture "$textures/store.dds" "$side" "$red" "$green" "$blue" "$yellow"
texture "$textures/grey.dds" 64 "$grey" "$grey" "$grey" "$grey"

# --- Text files -----------------------------------------------------------------------
# put NAME [ENCODING]: the text on standard input, written with CR LF line ends into the
# staging folder, in the encoding given (the script itself is UTF-8).
put() {
  mkdir -p "$(dirname "$stage/$1")"
  iconv -f UTF-8 -t "${2:-UTF-8}" | sed 's/$/\r/' >"$stage/$1"
}
# utf8 TEXT: TEXT's UTF-8 bytes spelled out as Latin-1 characters, so that they survive the
# conversion of an ISO-8859-1 file as the bytes an editor pasted them in.
utf8() { printf '%s' "$1" | iconv -f ISO-8859-1 -t UTF-8; }

# zip_mod NAME FILE...: the staged files zipped in the order given, then the stage emptied.
zip_mod() {
  local name=$1
  shift
  (cd "$stage" && touch -d '2011-10-28 12:00:00' "$@" && zip -X -q -9 "$dir/$name" "$@")
  rm -rf "${stage:?}"/*
}
# picture TEXTURE NAME: a texture staged under the name the mod gives it.
picture() { mkdir -p "$(dirname "$stage/$2")" && cp "$textures/$1.dds" "$stage/$2"; }

# vehicle CAPACITY FRUIT-TYPES: a trailer's vehicle file.
vehicle() {
  cat <<EOF
<?xml version="1.0" encoding="iso-8859-1" standalone="no" ?>
<vehicle type="trailer">
	<!-- Ladevolumen in Litern -->
	<capacity>$1</capacity>
	<fuelCapacity>0</fuelCapacity>
	<fillTypes fruitTypes="$2"/>
	<size width="3" length="8"/>
</vehicle>
EOF
}

# Kipper: ISO-8859-1 as declared, with the author's name pasted in as UTF-8; no
# iconFilename, so the store picture is what the game and the window both show.
cat <<EOF | put modDesc.xml ISO-8859-1
<?xml version="1.0" encoding="iso-8859-1" standalone="no" ?>
<modDesc descVersion="4">
	<author>$(utf8 "Jörg Bäumer")</author>
	<version>1.1</version>
	<title>
		<en>Tipper for beets</en>
		<de>Kipper für Rüben</de>
	</title>
	<description>
		<en>Big tipper.</en>
		<de>Großer Kipper für Rüben und Kartoffeln. Fährt bis 40 km/h.</de>
	</description>
	<!-- Im Mehrspieler getestet -->
	<multiplayer supported="true"/>
	<storeItems>
		<storeItem>
			<de>
				<name>Kipper für Rüben</name>
				<description>Großer Kipper, 18.000 Liter.</description>
			</de>
			<en>
				<name>Tipper for beets</name>
				<description>Big tipper, 18,000 litres.</description>
			</en>
			<image active="store.dds" brand="brand.dds"/>
			<price>12500</price>
			<xmlFilename>kipper.xml</xmlFilename>
		</storeItem>
	</storeItems>
</modDesc>
EOF
vehicle 18000 "wheat barley potato" | put kipper.xml ISO-8859-1
picture store store.dds
picture grey brand.dds
zip_mod Kipper.zip modDesc.xml kipper.xml store.dds brand.dds

# Anhaenger: declared as UTF-8 but saved by a German Windows editor as Windows-1252,
# quotes, dash and euro sign included; an icon beside the store picture.
cat <<EOF | put modDesc.xml WINDOWS-1252
<?xml version="1.0" encoding="utf-8" standalone="no" ?>
<modDesc descVersion="4">
	<author>Hofmann</author>
	<version>2.0</version>
	<title><de>Anhänger „Ernte“</de></title>
	<description><de>Hält 12 t – für 2.500 € zu haben.</de></description>
	<iconFilename>icon.dds</iconFilename>
	<multiplayer supported="false"/>
	<storeItems>
		<storeItem>
			<name>Anhänger „Ernte“</name>
			<description>Hält 12 t.</description>
			<image active="textures/store.dds"/>
			<price>2500</price>
			<xmlFilename>anhaenger.xml</xmlFilename>
		</storeItem>
	</storeItems>
</modDesc>
EOF
vehicle 12000 "wheat barley rape" | put anhaenger.xml WINDOWS-1252
picture store textures/store.dds
picture grey icon.dds
zip_mod Anhaenger.zip modDesc.xml anhaenger.xml textures/store.dds icon.dds

# Walze: UTF-8 as declared; its names spelled in other letter cases and separators
# than the archive's, which the game does not mind.
cat <<EOF | put modDesc.xml
<?xml version="1.0" encoding="utf-8" standalone="no" ?>
<modDesc descVersion="4">
	<author>Müller</author>
	<version>1.0</version>
	<title><de>Walze für Grünland</de></title>
	<description><de>Drückt Steine ins Erdreich.</de></description>
	<storeItems>
		<storeItem>
			<de><name>Walze</name><description>Für Grünland.</description></de>
			<image active="Textures/STORE.dds"/>
			<price>4000</price>
			<xmlFilename>Vehicles\\Walze.XML</xmlFilename>
		</storeItem>
	</storeItems>
</modDesc>
EOF
vehicle 0 "" | put vehicles/walze.xml
picture store textures/store.dds
zip_mod Walze.zip modDesc.xml vehicles/walze.xml textures/store.dds

# OhnePreis: the German description only in English and no price, so the game leaves the
# store item out of its shop.
cat <<EOF | put modDesc.xml
<?xml version="1.0" encoding="utf-8" standalone="no" ?>
<modDesc descVersion="4">
	<author>Hofmann</author>
	<version>1.0</version>
	<title><de>Egge</de></title>
	<storeItems>
		<storeItem>
			<de><name>Egge</name></de>
			<en><description>A harrow.</description></en>
			<image active="store.dds"/>
			<xmlFilename>egge.xml</xmlFilename>
		</storeItem>
	</storeItems>
</modDesc>
EOF
vehicle 0 "" | put egge.xml
picture store store.dds
zip_mod OhnePreis.zip modDesc.xml egge.xml store.dds

# BildFehlt: the store picture is named but not packed.
cat <<EOF | put modDesc.xml
<?xml version="1.0" encoding="utf-8" standalone="no" ?>
<modDesc descVersion="4">
	<author>Hofmann</author>
	<version>1.0</version>
	<title><de>Pflug</de></title>
	<storeItems>
		<storeItem>
			<de><name>Pflug</name><description>Pflügt.</description></de>
			<image active="store_pflug.dds"/>
			<price>3000</price>
			<xmlFilename>pflug.xml</xmlFilename>
		</storeItem>
	</storeItems>
</modDesc>
EOF
vehicle 0 "" | put pflug.xml
zip_mod BildFehlt.zip modDesc.xml pflug.xml

# DateienFehlen: the vehicle file and the icon are named but not packed.
cat <<EOF | put modDesc.xml
<?xml version="1.0" encoding="utf-8" standalone="no" ?>
<modDesc descVersion="4">
	<author>Hofmann</author>
	<version>1.0</version>
	<title><de>Grubber</de></title>
	<iconFilename>icon_grubber.dds</iconFilename>
	<storeItems>
		<storeItem>
			<de><name>Grubber</name><description>Lockert.</description></de>
			<image active="store.dds"/>
			<price>3500</price>
			<xmlFilename>grubber.xml</xmlFilename>
		</storeItem>
	</storeItems>
</modDesc>
EOF
picture store store.dds
zip_mod DateienFehlen.zip modDesc.xml store.dds

rm -rf "$stage" "$textures"
