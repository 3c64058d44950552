# Every header must compile on its own: one generated source per header, built with the rest.
file(GLOB_RECURSE SNEHOSTOPY_HEADERS CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/model/*.h ${PROJECT_SOURCE_DIR}/regions/*.h
  ${PROJECT_SOURCE_DIR}/routing/*.h ${PROJECT_SOURCE_DIR}/mapview/*.h ${PROJECT_SOURCE_DIR}/preferences/*.h
  ${PROJECT_SOURCE_DIR}/language/*.h
  ${PROJECT_SOURCE_DIR}/shell/*.h ${PROJECT_SOURCE_DIR}/editing/*.h ${PROJECT_SOURCE_DIR}/gps/*.h
  ${PROJECT_SOURCE_DIR}/diary/*.h ${PROJECT_SOURCE_DIR}/output/*.h ${PROJECT_SOURCE_DIR}/tools/*.h)
set(check_sources)
foreach(header ${SNEHOSTOPY_HEADERS})
  string(MAKE_C_IDENTIFIER ${header} id)
  set(src ${CMAKE_BINARY_DIR}/header_check/${id}.cpp)
  set(content "#include \"${header}\"\n")
  if(EXISTS ${src})
    file(READ ${src} old)
  endif()
  if(NOT EXISTS ${src} OR NOT old STREQUAL content)
    file(WRITE ${src} ${content})
  endif()
  list(APPEND check_sources ${src})
endforeach()
if(check_sources)
  add_library(header_check OBJECT ${check_sources})
  target_include_directories(header_check PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(header_check PRIVATE ${SNEHOSTOPY_WARNINGS})
  target_link_libraries(header_check PRIVATE Qt6::Widgets Qt6::Gui Qt6::PrintSupport Qt6::Svg ICU::uc JPEG::JPEG)
endif()
