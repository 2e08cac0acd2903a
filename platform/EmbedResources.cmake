# Writes a C++ source holding every file under DATA_DIR as a resource data
# block: named by its path below DATA_DIR with the resource name mangling
# ("." -> "_1_", "/" -> "_2_", ...), of type "ORZOVistraDataBlock", its bytes
# preceded by the length as two little-endian 16-bit halves (high, then low).
# Run as: cmake -DDATA_DIR=... -DOUTPUT=... -P EmbedResources.cmake

set(body "")
set(entries "")
set(index 0)
if(IS_DIRECTORY "${DATA_DIR}")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${DATA_DIR}" "${DATA_DIR}/*")
  list(SORT files)
else()
  set(files "")
endif()

foreach(relative IN LISTS files)
  set(name "${relative}")
  foreach(pair "._1_" "/_2_" "-_4_" "~_5_" "%_6_" ",_7_" "$_8_" "&_9_" "^_10_")
    string(SUBSTRING "${pair}" 0 1 character)
    string(SUBSTRING "${pair}" 1 -1 replacement)
    string(REPLACE "${character}" "${replacement}" name "${name}")
  endforeach()
  file(READ "${DATA_DIR}/${relative}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  math(EXPR high "${size} >> 16")
  math(EXPR low "${size} & 65535")
  math(EXPR b0 "${high} & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b1 "${high} >> 8" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b2 "${low} & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b3 "${low} >> 8" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  math(EXPR total "${size} + 4")
  string(APPEND body "const unsigned char kBlock${index}[] = {${b0},${b1},${b2},${b3},${bytes}};\n")
  string(APPEND entries "    {\"${name}\", \"ORZOVistraDataBlock\", kBlock${index}, ${total}},\n")
  math(EXPR index "${index} + 1")
endforeach()

if(index EQUAL 0)
  set(table "const plat::ResourceEntry* const kEntries = nullptr;\n")
else()
  set(table "const plat::ResourceEntry kEntries[] = {\n${entries}};\n")
endif()

file(WRITE "${OUTPUT}.new" "// Made at build time from the files under data/.\n#include \"platform/Resources.h\"\n\nnamespace {\n\n${body}${table}\n}  // namespace\n\nplat::ResourceTable plat::embeddedResources() { return {kEntries, ${index}}; }\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
