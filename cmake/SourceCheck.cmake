# With AW_SOURCE_CHECK, every source of the project's libraries, tests and program is also parsed on its
# own, as a build that is not unity would compile it: a source that leans on what an earlier source of
# its unity batch included, declared or defined fails the build. The sanitizer build is a unity build
# with this check on, which costs about half of compiling every source on its own (no code is made).

# aw_source_check(TARGET KIND): the target `TARGET_alone` parses each source of TARGET with TARGET's
# include directories, definitions, options and libraries, and the precompiled header of KIND.
function(aw_source_check target kind)
  if(NOT AW_SOURCE_CHECK)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  add_library(${target}_alone OBJECT ${sources})
  set_target_properties(${target}_alone PROPERTIES UNITY_BUILD OFF
    CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/syntax-only.sh)
  target_include_directories(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_compile_options(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if(libraries)
    target_link_libraries(${target}_alone PRIVATE ${libraries})
  endif()
  aw_use_pch(${target}_alone ${kind})
endfunction()
