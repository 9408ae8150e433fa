# orlenta_embed_table(<target> <pack file> [DEPENDS <target>...])
# Links <pack file> into <target>'s read-only data (.incbin), reachable through
# content/table/embedded.h. The object is reassembled whenever the pack file changes.
function(orlenta_embed_table target pack_file)
  cmake_parse_arguments(PARSE_ARGV 2 EMBED "" "" "DEPENDS")
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded_table.S")
  file(CONFIGURE OUTPUT "${asm}" CONTENT [[
  .section .rodata.orlenta_table,"a",@progbits
  .balign 64
  .global orlenta_embedded_table_begin
  .type orlenta_embedded_table_begin, @object
orlenta_embedded_table_begin:
  .incbin "@pack_file@"
  .global orlenta_embedded_table_end
  .type orlenta_embedded_table_end, @object
orlenta_embedded_table_end:
  .byte 0
  .section .note.GNU-stack,"",@progbits
]] @ONLY)
  set_source_files_properties("${asm}" PROPERTIES LANGUAGE ASM OBJECT_DEPENDS "${pack_file}")
  target_sources(${target} PRIVATE "${asm}")
  if(EMBED_DEPENDS)
    add_dependencies(${target} ${EMBED_DEPENDS})
  endif()
endfunction()
