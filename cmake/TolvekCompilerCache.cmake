# tolvek_compiler_cache(ROOT)
# Compiles through ccache so that a clone of the repository in any folder finds
# what another clone compiled: ccache rewrites paths below ROOT as relative ones
# (its base folder), and the debug information names ROOT as "." so that the
# compile folder does not enter the cache key either.
function(tolvek_compiler_cache root)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${root} ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
  add_compile_options(-fdebug-prefix-map=${root}=.)
endfunction()
