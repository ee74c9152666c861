# The system libraries the layers link, found once for the main build and the fuzz build.
# A new one is added here and its Debian package to scripts/install-deps.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pango fontconfig)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# Xlib for what SDL leaves out: the X error handler and a modal box's state; XTest for the
# real-window tests' clicks through the display.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(XTST REQUIRED IMPORTED_TARGET xtst)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
# Office files and database tables (platform/office).
pkg_check_modules(OFFICE REQUIRED IMPORTED_TARGET libzip libxml-2.0 sqlite3 libgsf-1)
# The office layer opens libzip, libxml2 and libgsf when a document first needs them
# (platform/office/DocumentLibraries.cpp), by the sonames of the libraries found here; a
# program that reads no document then starts without loading them. The office layer's targets
# take TOLVEK_DOCUMENT_LIBRARY_SONAMES as compile definitions.
function(tolvek_soname out name)
  find_library(TOLVEK_${name}_PATH NAMES ${name} HINTS ${OFFICE_LIBRARY_DIRS} NO_CACHE)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${TOLVEK_${name}_PATH} OUTPUT_VARIABLE dump ERROR_QUIET)
  if(NOT dump MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "The soname of ${name} (${TOLVEK_${name}_PATH}) cannot be read")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
tolvek_soname(libzip_soname zip)
tolvek_soname(libxml2_soname xml2)
tolvek_soname(libgsf_soname gsf-1)
set(TOLVEK_DOCUMENT_LIBRARY_SONAMES TOLVEK_LIBZIP_SONAME="${libzip_soname}"
  TOLVEK_LIBXML2_SONAME="${libxml2_soname}" TOLVEK_LIBGSF_SONAME="${libgsf_soname}")
