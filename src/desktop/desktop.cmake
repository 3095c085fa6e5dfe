# Launcher, help, About box and the application utilities.
set(VERSALUME_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})

target_sources(versalume_core PRIVATE
  ${VERSALUME_DESKTOP_DIR}/path_utilities.h
  ${VERSALUME_DESKTOP_DIR}/path_utilities.cpp)

target_sources(versalume_ui PRIVATE
  ${VERSALUME_DESKTOP_DIR}/CShell.h
  ${VERSALUME_DESKTOP_DIR}/CShell.cpp
  ${VERSALUME_DESKTOP_DIR}/frmAbout.h
  ${VERSALUME_DESKTOP_DIR}/frmAbout.cpp
  ${VERSALUME_DESKTOP_DIR}/help_file.h
  ${VERSALUME_DESKTOP_DIR}/help_file.cpp
  ${VERSALUME_DESKTOP_DIR}/help_viewer.h
  ${VERSALUME_DESKTOP_DIR}/help_viewer.cpp
  ${VERSALUME_DESKTOP_DIR}/window_utilities.h
  ${VERSALUME_DESKTOP_DIR}/window_utilities.cpp)

# Sounds are played through Qt Multimedia (Debian: qt6-multimedia-dev).
# GLOBAL: the target that links it was made in the top folder.
find_package(Qt6 REQUIRED COMPONENTS Multimedia GLOBAL)
target_link_libraries(versalume_ui PUBLIC Qt6::Multimedia)
