# Shared build settings: warnings, sanitizers, third-party packages and the test helper.

set(SNEHOSTOPY_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wcast-qual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND SNEHOSTOPY_WARNINGS -Wshadow=local)
  # GCC 12 reports false overlaps inside libstdc++'s string concatenation at -O2 and above.
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND SNEHOSTOPY_WARNINGS -Wno-restrict)
  endif()
endif()
if(SNEHOSTOPY_WERROR)
  list(APPEND SNEHOSTOPY_WARNINGS -Werror)
endif()

if(SNEHOSTOPY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds (clang only) instrument every library for libFuzzer's coverage.
if(SNEHOSTOPY_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_package(Threads REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(JPEG REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Svg Multimedia MultimediaWidgets Test)
find_package(GTest REQUIRED)
find_package(pugixml REQUIRED)
find_package(PkgConfig REQUIRED)
# libzip's own CMake config is broken on Debian 12; pkg-config works.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# snehostopy_library(name SOURCES ... [DEPS ...] [QT]): one static library of our code.
function(snehostopy_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${SNEHOSTOPY_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

include(GoogleTest)
# snehostopy_test(name SOURCES ... DEPS ... [LOCK resource]): one GoogleTest program registered
# with CTest; tests sharing a LOCK resource (a fixed folder, say) never run at the same time.
function(snehostopy_test name)
  cmake_parse_arguments(ARG "QT" "LOCK" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${SNEHOSTOPY_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE SNEHOSTOPY_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  set(lock)
  if(ARG_LOCK)
    set(lock RESOURCE_LOCK ${ARG_LOCK})
  endif()
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1"
    ${lock})
endfunction()
