# Makes a C++ source that holds the bytes of an ANSI picture, so the picture stays a file
# that an ANSI editor can open:
#   cmake -DINPUT=picture.ans -DOUTPUT=picture_art.cc -DHEADER=config/x.h -DFUNCTION=Name -P embed_ansi.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Made from ${INPUT} at build time.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace zandrel {\n\n"
  "namespace {\n"
  "constexpr unsigned char kBytes[] = {\n    ${bytes}\n};\n"
  "}  // namespace\n\n"
  "std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(kBytes), sizeof kBytes}; }\n\n"
  "}  // namespace zandrel\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
