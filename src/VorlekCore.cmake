# The core library vorlek_core: everything that needs no Qt. Included by
# src/CMakeLists.txt and by the fuzz build, so that both compile the same
# sources; a new core folder is added to this one list.
set(VORLEK_CORE_FOLDERS platform rf network chart schematic files)

set(VORLEK_CORE_SOURCES)
foreach(folder IN LISTS VORLEK_CORE_FOLDERS)
  file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.cpp)
  list(APPEND VORLEK_CORE_SOURCES ${folder_sources})
endforeach()

add_library(vorlek_core STATIC ${VORLEK_CORE_SOURCES})
add_library(Vorlek::core ALIAS vorlek_core)
target_include_directories(vorlek_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
