# The help file lies beside the program, where the Help menu looks for it.
set(VERSALUME_HELP_FILE ${CMAKE_SOURCE_DIR}/docs/BIBLE.HLP)
configure_file(${VERSALUME_HELP_FILE} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/BIBLE.HLP COPYONLY)
install(FILES ${VERSALUME_HELP_FILE} DESTINATION lib/versalume)
