# Compiles the windows' form descriptions (resources/forms) into the app library in their
# parsed form, so that the program builds its windows without parsing text at start.
#
# tolvek-formc (tools/tolvek-formc.cpp) parses a description with the program's own
# reader and writes a .cpp (in the build folder) defining app::embedded::<Symbol> and
# <Symbol>Size as app/shell/FormDescriptions.h declares them. A description that does not parse
# fails the build with the reader's message. The .cpp is regenerated whenever its
# description or the reader changes.

add_executable(tolvek-formc tools/tolvek-formc.cpp)
target_link_libraries(tolvek-formc PRIVATE platform_ui)

# tolvek_compile_form(TARGET SYMBOL FILE HEADER): FILE relative to the repository root.
function(tolvek_compile_form target symbol file header)
  set(input ${CMAKE_SOURCE_DIR}/${file})
  set(output ${CMAKE_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/embedded
    COMMAND tolvek-formc ${input} ${output} ${symbol} ${header}
    DEPENDS tolvek-formc ${input}
    COMMENT "Compiling the form description ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

tolvek_compile_form(app_shell Unit1FormTree resources/forms/Unit1.dfm app/shell/FormDescriptions.h)
tolvek_compile_form(app_shell Unit3FormTree resources/forms/Unit3.dfm app/shell/FormDescriptions.h)
