# The sources kept out of the batched compile (see HLV_UNITY in the top CMakeLists.txt): each
# has a file-local helper, constant or class whose name another source of the same program
# or library also uses, so the two cannot share a translation unit. A source added or changed
# so that its batch no longer compiles (a redefinition, or a call that became ambiguous)
# joins this list, or its file-local names become distinct; so does one whose batch warns
# that a file-local function is unused (a call went to another source's function).
set(HLV_SEPARATE_SOURCES
    # Xlib's private header, read for the resource mask of a display, defines min and max as
    # macros.
    platform/x11/X11ClientBits.cpp
    # Xlib's header declares Font, Window and the like at file scope, which clash with the
    # platform's names that other sources of its test program bring in with their using
    # directives.
    tests/platform/x11/X11BackendTest.cpp
    tests/platform/x11/X11BackendDepthTest.cpp
    tests/platform/x11/X11VisualTest.cpp
    tests/platform/x11/X11ClipboardTest.cpp
    tests/platform/x11/XTrafficCounterTest.cpp
    tests/platform/x11/WindowManagerFixture.cpp
)
