# Refuses Qt's module headers (<QtWidgets>, <QtTest>, <QtCore/QtCore>, ...).
# Each pulls in every class of its module and of the modules below it, which
# costs seconds per file; a file includes the classes it uses instead
# (<QTest>, <QSignalSpy>, <QWidget>, ...). Runs at configure time, over the
# sources of every folder that is built.
set(lark_qt_modules Core Gui Widgets Test Network PrintSupport Svg SvgWidgets DBus
    Concurrent Sql Xml OpenGL OpenGLWidgets)
list(JOIN lark_qt_modules "|" lark_qt_modules_re)
set(lark_umbrella_re "^[ \t]*#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]+/)?Qt(${lark_qt_modules_re})[>\"]")

file(GLOB_RECURSE lark_checked_sources
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp
  ${CMAKE_SOURCE_DIR}/tests/*.h ${CMAKE_SOURCE_DIR}/tests/*.cpp
  ${CMAKE_SOURCE_DIR}/bench/*.h ${CMAKE_SOURCE_DIR}/bench/*.cpp)
set(lark_umbrella_hits)
foreach(f IN LISTS lark_checked_sources)
  file(STRINGS ${f} hits REGEX "${lark_umbrella_re}")
  foreach(hit IN LISTS hits)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
    string(STRIP "${hit}" hit)
    list(APPEND lark_umbrella_hits "  ${rel}: ${hit}")
  endforeach()
endforeach()
if(lark_umbrella_hits)
  list(JOIN lark_umbrella_hits "\n" lark_umbrella_hits)
  message(FATAL_ERROR "These files include a whole Qt module; include the classes "
    "they use instead (<QTest>, <QSignalSpy>, <QWidget>, ...):\n${lark_umbrella_hits}")
endif()
