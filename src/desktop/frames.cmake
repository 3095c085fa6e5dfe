# 3D frames: the line routines in the core, the widget surface in the windows.
include_guard(GLOBAL)
target_sources(versalume_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/frames_3d.cpp)
target_sources(versalume_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frames_3d_surface.h
  ${CMAKE_CURRENT_LIST_DIR}/frames_3d_surface.cpp)
