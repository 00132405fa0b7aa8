include(${CMAKE_CURRENT_LIST_DIR}/LayerList.cmake)

# Target name of a folder: engine/core -> engine_core, ui -> game_ui.
function(houndfall_target_of folder out)
  string(REPLACE "/" "_" name "${folder}")
  if(NOT folder MATCHES "^engine/")
    set(name "game_${name}")
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# houndfall_library(FOLDER engine/core DEPS engine/core ... LIBS external targets)
# Builds every .cpp of the folder (recursively) into one static library and refuses a
# dependency on a folder that comes later in HOUNDFALL_LAYERS.
function(houndfall_library)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS;LIBS;PRIVATE_LIBS" ${ARGN})
  list(FIND HOUNDFALL_LAYERS "${ARG_FOLDER}" own_index)
  if(own_index LESS 0)
    message(FATAL_ERROR "${ARG_FOLDER} is not in HOUNDFALL_LAYERS")
  endif()
  houndfall_target_of("${ARG_FOLDER}" target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  foreach(dep IN LISTS ARG_DEPS)
    list(FIND HOUNDFALL_LAYERS "${dep}" dep_index)
    if(dep_index LESS 0 OR NOT dep_index LESS own_index)
      message(FATAL_ERROR "${ARG_FOLDER} may not depend on ${dep}: it is not before it")
    endif()
    houndfall_target_of("${dep}" dep_target)
    target_link_libraries(${target} PUBLIC ${dep_target})
  endforeach()
  target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  houndfall_use_pch(${target})
  set(HOUNDFALL_LAST_TARGET ${target} PARENT_SCOPE)
endfunction()

# houndfall_test(NAME engine_core_tests SOURCES ... LIBS ...): one GoogleTest binary.
function(houndfall_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests of the engine-free parts (the content tool, the server) build without the engine's headers.
  set(uses_engine OFF)
  foreach(folder IN LISTS HOUNDFALL_LAYERS)
    houndfall_target_of("${folder}" layer_target)
    if(layer_target IN_LIST ARG_LIBS)
      set(uses_engine ON)
    endif()
  endforeach()
  if(uses_engine)
    houndfall_use_pch(${ARG_NAME} TESTS)
  endif()
  target_compile_definitions(${ARG_NAME} PRIVATE
    HOUNDFALL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" HOUNDFALL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}"
    # The content build's output (pictures, sounds), for tests that load the shipped templates.
    HOUNDFALL_BUILT_CONTENT="${CMAKE_BINARY_DIR}/content")
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endfunction()
