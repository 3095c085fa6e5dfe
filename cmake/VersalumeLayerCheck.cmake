# versalume_check_layer(LAYER ALL_LAYERS USES)
# Refuses a layer of the windows' libraries that reaches a layer it may not
# use. Its own CMakeLists.txt may link no other layer (checked here, when the
# tree is configured); and, when the tests are built, a small program links the
# whole of its library with only what it links, so that any function it calls
# from a layer above it fails the build. A static library alone would not fail:
# the linker takes from it only what the program calls.
function(versalume_check_layer layer all_layers uses)
  get_target_property(links versalume_${layer} LINK_LIBRARIES)
  set(allowed "${uses}")
  if(NOT allowed)
    set(allowed "none")
  endif()
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^versalume_" "" linked "${link}")
    if(linked IN_LIST all_layers AND NOT linked IN_LIST uses)
      message(FATAL_ERROR "versalume_${layer} links ${link}: the layers ${layer} may use: ${allowed}")
    endif()
  endforeach()

  if(VERSALUME_TESTS)
    set(main ${CMAKE_BINARY_DIR}/layer_link_check_main.cpp)
    if(NOT EXISTS ${main})
      file(WRITE ${main} "int main() { return 0; }\n")
    endif()
    add_executable(versalume_${layer}_link_check ${main})
    target_link_libraries(versalume_${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,versalume_${layer}>")
    set_target_properties(versalume_${layer}_link_check PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/layer_link_check)
  endif()
endfunction()
