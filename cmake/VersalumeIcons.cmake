# Renders the icons' PNG sizes from their SVG drawings when the tree is
# configured (again whenever a drawing changes), into a hicolor-style tree:
#   ${VERSALUME_ICON_DIR}/hicolor/<n>x<n>/apps/<name>.png
# The program's windows take them from its resources; the install takes the
# program's own icon for the desktop.
find_program(VERSALUME_RSVG_CONVERT rsvg-convert)
if(NOT VERSALUME_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is needed to draw the icons (Debian: librsvg2-bin)")
endif()

set(VERSALUME_APP_ID org.versalume.Versalume)
set(VERSALUME_ICON_SOURCES ${PROJECT_SOURCE_DIR}/data/icons)
set(VERSALUME_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(VERSALUME_ICON_NAMES ${VERSALUME_APP_ID} versalume-dictionary versalume-names)
set(VERSALUME_ICON_SIZES 16 24 32 48 64 128 256)

set(VERSALUME_ICON_PNGS "")
foreach(name IN LISTS VERSALUME_ICON_NAMES)
  set(svg ${VERSALUME_ICON_SOURCES}/${name}.svg)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
  foreach(size IN LISTS VERSALUME_ICON_SIZES)
    set(png ${VERSALUME_ICON_DIR}/hicolor/${size}x${size}/apps/${name}.png)
    if(NOT EXISTS ${png} OR ${svg} IS_NEWER_THAN ${png})
      get_filename_component(folder ${png} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      execute_process(COMMAND ${VERSALUME_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "rsvg-convert could not draw ${svg} at ${size} pixels")
      endif()
    endif()
    list(APPEND VERSALUME_ICON_PNGS ${png})
  endforeach()
endforeach()
