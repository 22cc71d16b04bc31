# Small helpers shared by every folder.

# Adds every direct sub-folder of the current source folder that has a CMakeLists.txt,
# so that a new library or test area needs no edit of its parent.
function(ostrivane_add_subdirectories)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endfunction()

# ostrivane_add_test(NAME name SOURCES a.cpp ... [LIBS lib ...] [LABELS label ...] [TIMEOUT seconds])
# One QtTest executable, run by ctest through tests/run_isolated.sh, which gives it a fresh
# HOME and XDG folders and the offscreen platform. Every test may use widgets: the test's own
# main (OSTRIVANE_TEST_MAIN or OSTRIVANE_TEST_CORE_MAIN) decides. TIMEOUT defaults to 300.
function(ostrivane_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ostrivane_test_support ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  add_test(NAME ${T_NAME} COMMAND ${CMAKE_SOURCE_DIR}/tests/run_isolated.sh $<TARGET_FILE:${T_NAME}>)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "OSTRIVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};OSTRIVANE_OUT_DIR=${OSTRIVANE_OUT};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# ostrivane_platform_library(name SOURCES ... [PUBLIC_LIBS ...])
# A small static library of our own under platform/, with its public headers in include/.
function(ostrivane_platform_library name)
  cmake_parse_arguments(L "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# ostrivane_platform_library_glob(name [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The same, taking every source under src/ and every header under include/. A library with
# only headers so far becomes an INTERFACE library.
function(ostrivane_platform_library_glob name)
  cmake_parse_arguments(L "" "" "PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  file(GLOB_RECURSE _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h)
  file(GLOB_RECURSE _qrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.qrc)
  if(_src)
    add_library(${name} STATIC ${_src} ${_hdr} ${_qrc})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_PRIVATE_LIBS})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} INTERFACE ${L_PUBLIC_LIBS})
  endif()
endfunction()

# ostrivane_fast_start_link(target)
# Link options for what the program loads at start: packed relative relocations (a few KB in
# place of a table of hundreds), the linker's optimisation of the symbol hash tables, and no
# library that nothing uses. Left out of the sanitizer build, whose runtime wants its defaults.
function(ostrivane_fast_start_link target)
  if(NOT OSTRIVANE_SANITIZE)
    target_link_options(${target} PRIVATE "LINKER:-O1" "LINKER:--as-needed" "LINKER:-z,pack-relative-relocs")
  endif()
endfunction()
