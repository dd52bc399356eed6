# With AW_HEADER_CHECK, the target `header_check` (part of the default build) compiles every header of
# the host, the game modules and the program on its own: one generated source per header, in the build
# tree, so a header that does not include what it uses fails the build. New headers are picked up at
# the next build. Each is parsed after the precompiled standard library only (`host` in
# cmake/Precompiled.cmake, with AW_PCH): what is checked is the project's own includes, and parsing the
# standard headers anew for each of several hundred headers was most of the check's time.
function(aw_header_check)
  set(headers "")
  foreach(dir IN LISTS AW_MODULES ITEMS app)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND headers ${found})
  endforeach()
  set(sources "")
  foreach(header IN LISTS headers)
    string(REGEX REPLACE "\\.h$" ".cpp" source "${CMAKE_BINARY_DIR}/header_check/${header}")
    set(AW_CHECKED_HEADER ${header})
    configure_file(${CMAKE_SOURCE_DIR}/cmake/HeaderCheck.cpp.in ${source} @ONLY)
    list(APPEND sources ${source})
  endforeach()
  add_library(header_check OBJECT ${sources})
  # Parsing is what is checked: the sources are compiled with -fsyntax-only (no code, no cache).
  set_target_properties(header_check PROPERTIES UNITY_BUILD OFF
    CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/syntax-only.sh)
  target_include_directories(header_check PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/app)
  # Every library a header may name, the private dependencies of the host's internals included.
  target_link_libraries(header_check PRIVATE engine SQLite::SQLite3 CURL::libcurl PkgConfig::STB PkgConfig::BULLET
    Recast::Recast Recast::Detour Recast::DetourCrowd CLI11::CLI11)
  if(TARGET animalworld_types)
    target_link_libraries(header_check PRIVATE animalworld_types)
  endif()
  aw_warnings(header_check)
  aw_use_pch(header_check host)
endfunction()
