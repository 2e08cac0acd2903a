# The desktop of the tests (XDesktop): a library of its own for every program that needs an
# X server, the desktop tests and the X events' fuzz harness alike.
if(NOT TARGET x_desktop)
  find_package(X11 REQUIRED)
  if(NOT X11_XTest_FOUND)
    message(FATAL_ERROR "The desktop tests need the XTest extension's library (Debian package libxtst-dev)")
  endif()
  add_library(x_desktop STATIC "${CMAKE_CURRENT_LIST_DIR}/XDesktop.cpp" "${CMAKE_CURRENT_LIST_DIR}/ClipboardClient.cpp"
                               "${CMAKE_CURRENT_LIST_DIR}/BellCounter.cpp"
                               "${CMAKE_CURRENT_LIST_DIR}/XTrafficCounter.cpp"
                               "${CMAKE_CURRENT_LIST_DIR}/ProgramEnd.cpp")
  target_include_directories(x_desktop PUBLIC "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_SOURCE_DIR}")
  target_link_libraries(x_desktop PUBLIC platform X11::X11 X11::Xtst)
endif()
