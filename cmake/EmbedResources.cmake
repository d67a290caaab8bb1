# Writes a C++ table of the given files: ENTRIES is a comma-separated list of TYPE|ID|PATH.
# The bytes are pulled in by the assembler (.incbin), so large pictures cost no compile time.
# Each resource is followed by a NUL byte, so text resources can be read as C strings.
string(REPLACE "," ";" entries "${ENTRIES}")
set(decls "")
set(blobs "")
set(table "")
set(n 0)
foreach(e IN LISTS entries)
  string(REPLACE "|" ";" f "${e}")
  list(GET f 0 type)
  list(GET f 1 id)
  list(GET f 2 path)
  file(SIZE ${path} size)
  string(APPEND decls "extern \"C\" const unsigned char dvres_blob_${n}[];\n")
  string(APPEND blobs "    \".balign 16\\n.hidden dvres_blob_${n}\\n.globl dvres_blob_${n}\\ndvres_blob_${n}:\\n\"\n")
  string(APPEND blobs "    \".incbin \\\"${path}\\\"\\n.byte 0\\n\"\n")
  string(APPEND table "  {\"${type}\", ${id}, dvres_blob_${n}, ${size}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Generated at build time from resources/resources.txt.
#include \"resources/resource_registry.h\"

${decls}
asm(\".section .rodata.dvres,\\\"a\\\",@progbits\\n\"
${blobs}    \".previous\\n\");

namespace dvres::detail {
const Entry kEntries[] = {
${table}};
const std::size_t kEntryCount = ${n};
}  // namespace dvres::detail
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
