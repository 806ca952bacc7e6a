# cmake -DOUTPUT=file "-DPARTS=a;b;c" -P JoinFiles.cmake: writes the parts one after another.
set(text "")
foreach(part ${PARTS})
  file(READ ${part} content)
  string(APPEND text "${content}")
endforeach()
file(WRITE ${OUTPUT}.tmp "${text}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
