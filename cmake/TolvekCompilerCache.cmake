# tolvek_compiler_cache(ROOT)
# Compiles through ccache so that a clone of the repository in any folder finds
# what another clone compiled: ccache rewrites paths below ROOT as relative ones
# (its base folder), and the debug information names ROOT as "." so that the
# compile folder does not enter the cache key either.
# Precompiled headers: ccache caches both the header's compile and the compiles
# that use it once it may ignore the header's defines and time macros and the
# fresh time stamps of a header built moments before (the targets that use one
# have the compiler name it in its preprocessed output).
function(tolvek_compiler_cache root)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${root}
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
  add_compile_options(-fdebug-prefix-map=${root}=.)
endfunction()
