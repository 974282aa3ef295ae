# The program's layers and the only directions they may depend in:
#   core <- controls <- report, update <- app
# Each library states the layers it uses; a test program links the one layer it tests.
# quorbel_check_layers() stops the configuration when a target breaks the rule.

set(QUORBEL_ALLOWED_quorbel_core "")
set(QUORBEL_ALLOWED_quorbel_controls quorbel_core)
set(QUORBEL_ALLOWED_quorbel_report quorbel_controls quorbel_core)
set(QUORBEL_ALLOWED_quorbel_update quorbel_controls quorbel_core)
set(QUORBEL_ALLOWED_quorbel_app quorbel_report quorbel_update quorbel_controls quorbel_core)

set_property(GLOBAL PROPERTY QUORBEL_LIBRARIES "")
set_property(GLOBAL PROPERTY QUORBEL_TESTS "")

# quorbel_add_library(NAME [SHARED] SOURCES files... [LAYERS layers...] [LIBS other libraries...])
# SHARED: one copy for the program and every part it loads, so its state exists once in the
# process; it lives with the parts and is installed with them, in the build tree with the
# search path it is installed with.
function(quorbel_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "SHARED" "" "SOURCES;LAYERS;LIBS")
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUORBEL_PART_DIR}
                                             INSTALL_RPATH "$ORIGIN"
                                             BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${name} LIBRARY DESTINATION ${QUORBEL_INSTALL_PARTDIR} NAMELINK_SKIP)
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  # Every layer can end up in the window part, a shared library.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LAYERS} ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY QUORBEL_LIBRARIES ${name})
endfunction()

# quorbel_add_test(NAME LAYER library [QT] [RUNS_PROGRAM] [SOURCES extra files...]
#                  [LIBS other libraries...])
# Builds NAME.cpp into a test program of its own. Without QT it is a GoogleTest program whose
# cases are discovered one by one; with QT a Qt Test program run offscreen. RUNS_PROGRAM: the
# test also starts the built program, whose path it finds in QUORBEL_PROGRAM.
function(quorbel_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "QT;RUNS_PROGRAM" "LAYER" "SOURCES;LIBS")
  add_executable(${name} ${name}.cpp ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
  target_compile_definitions(${name} PRIVATE QUORBEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY QUORBEL_TESTS ${name})
  set_target_properties(${name} PROPERTIES QUORBEL_LAYER ${ARG_LAYER})
  # The windows load their parts, which must be built.
  if(NOT ARG_LAYER STREQUAL quorbel_core AND TARGET quorbel_parts)
    add_dependencies(${name} quorbel_parts)
  endif()
  if(ARG_RUNS_PROGRAM)
    target_compile_definitions(${name} PRIVATE QUORBEL_PROGRAM="$<TARGET_FILE:quorbel>")
    add_dependencies(${name} quorbel)
  endif()
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LAYER} ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      # English whatever the desktop's language (LC_MESSAGES and LANGUAGE choose it too).
      # CUPS_SERVER points nowhere: no test reaches the system's printers unless it starts
      # a scheduler of its own.
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=en_US.UTF-8;LC_ALL=;LC_MESSAGES=;LANGUAGE=;TZ=UTC;CUPS_SERVER=${CMAKE_BINARY_DIR}/no-cups.sock"
      TIMEOUT 120)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LAYER} ${ARG_LIBS} GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS core)
  endif()
endfunction()

function(quorbel_check_layers)
  get_property(libraries GLOBAL PROPERTY QUORBEL_LIBRARIES)
  foreach(library ${libraries})
    get_target_property(links ${library} LINK_LIBRARIES)
    foreach(link ${links})
      if(link MATCHES "^quorbel_" AND NOT link IN_LIST QUORBEL_ALLOWED_${library})
        message(FATAL_ERROR "${library} may not depend on ${link}")
      endif()
    endforeach()
  endforeach()
  get_property(tests GLOBAL PROPERTY QUORBEL_TESTS)
  foreach(test ${tests})
    get_target_property(layer ${test} QUORBEL_LAYER)
    get_target_property(links ${test} LINK_LIBRARIES)
    foreach(link ${links})
      if(link MATCHES "^quorbel_" AND NOT link STREQUAL layer)
        message(FATAL_ERROR "${test} tests ${layer} and may not link ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()
