# Fails the build when a file of kolvane_core reaches for a GUI module.
# Bare includes such as <QWidget> already fail there (no include path);
# this catches the module-qualified spelling that the Qt root path allows.
file(GLOB_RECURSE sources "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
set(bad "")
foreach(f IN LISTS sources)
    file(STRINGS "${f}" lines REGEX "#[ \t]*include[ \t]*[<\"](QtWidgets|QtGui|QtOpenGL|QtQuick)")
    if(lines)
        list(APPEND bad "${f}: ${lines}")
    endif()
endforeach()
if(bad)
    message(FATAL_ERROR "kolvane_core must not include GUI modules:\n${bad}")
endif()
