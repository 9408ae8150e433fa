/* The application icon, as read-only data between two symbols (app_icon.h). */
  .section .rodata
  .balign 16
  .global orlenta_app_icon_begin
  .global orlenta_app_icon_end
orlenta_app_icon_begin:
  .incbin ORLENTA_APP_ICON_FILE
orlenta_app_icon_end:
  .section .note.GNU-stack,"",@progbits
