# With AW_PCH (the sanitizer build), every library and test executable of the project is compiled with
# one of four precompiled headers, each built once by a small target of its own and reused by every
# target of its kind (the build's compile flags are the same everywhere, which reuse requires):
#   host      the standard library: the host's layers stay free to include only what lies below them
#   host_test the standard library and GoogleTest: tests of the host's base layers
#   game      the standard library and the host's stable public headers: game modules and the program
#   test      the game's set and GoogleTest: every other test
# Only standard and public host headers go in, never a header under `internal/`. The header check
# (cmake/HeaderCheck.cmake) parses each header after `host` alone, the standard library.
set(aw_pch_std
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
  <limits> <map> <memory> <optional> <set> <string> <string_view> <type_traits> <typeindex>
  <unordered_map> <utility> <variant> <vector>)
set(aw_pch_host_public
  engine/log/Log.h engine/object/Object.h engine/object/Ref.h engine/math/Vector2.h engine/math/Vector3.h
  engine/math/Quaternion.h engine/math/Color.h engine/math/Mathf.h engine/text/Format.h
  engine/random/Random.h engine/reflect/TypeBuilder.h engine/reflect/TypeRegistry.h engine/core/Asset.h
  engine/core/Component.h engine/core/Entity.h engine/core/Time.h engine/core/Transform.h
  engine/events/Delegate.h engine/events/SceneEvent.h engine/runtime/Content.h engine/runtime/Runtime.h)

# aw_pch_donor(KIND HEADERS... LINKS targets...): the target that builds the precompiled header of KIND.
function(aw_pch_donor kind)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header `${kind}` is built by this target.\n")
  add_library(aw_pch_${kind} OBJECT ${source})
  set_target_properties(aw_pch_${kind} PROPERTIES UNITY_BUILD OFF)
  target_include_directories(aw_pch_${kind} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(aw_pch_${kind} PRIVATE ${ARG_LINKS})
  set(headers "")
  foreach(header IN LISTS ARG_HEADERS)
    if(header MATCHES "^<")
      list(APPEND headers ${header})
    else()
      list(APPEND headers ${CMAKE_SOURCE_DIR}/${header})
    endif()
  endforeach()
  target_precompile_headers(aw_pch_${kind} PRIVATE ${headers})
  aw_warnings(aw_pch_${kind})
endfunction()

# aw_use_pch(TARGET KIND): TARGET compiles with the precompiled header of KIND (nothing without AW_PCH).
function(aw_use_pch target kind)
  if(AW_PCH)
    target_precompile_headers(${target} REUSE_FROM aw_pch_${kind})
  endif()
endfunction()

if(AW_PCH)
  aw_pch_donor(host HEADERS ${aw_pch_std} LINKS fmt::fmt)
  aw_pch_donor(host_test HEADERS ${aw_pch_std} <gtest/gtest.h> LINKS fmt::fmt GTest::gtest)
  if(AW_GAME_MODULES)
    aw_pch_donor(game HEADERS ${aw_pch_std} ${aw_pch_host_public} LINKS engine)
  endif()
  aw_pch_donor(test HEADERS ${aw_pch_std} ${aw_pch_host_public} <gtest/gtest.h> LINKS engine GTest::gtest)
endif()
