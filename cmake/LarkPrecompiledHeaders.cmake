# Precompiled headers shared between targets.
#
# Parsing Qt's headers is most of what compiling a file of this project costs.
# Each library and test program is registered here (lark_add_library and
# lark_test_program do it); once every target is defined, each one reuses the
# precompiled header of a small holder target that matches it, so the headers
# are compiled a handful of times per build instead of once per target.
#
# GCC only takes a precompiled header built with the same macros and code
# generation flags as the file that uses it (and says so through -Winvalid-pch,
# which CMake turns on). So a holder is made per combination of what matters:
#  - the flavour: libraries build with the configuration's flags, test and
#    benchmark programs with lark_test_program's lighter ones;
#  - the Qt modules whose macros the headers look at: QT_GUI_LIB and
#    QT_WIDGETS_LIB choose what <QTest> declares, QT_NETWORK_LIB adds its
#    network helpers, and Qt Test itself defines QT_TESTLIB_LIB.
# (Qt Core gives every target -fPIC, so libraries and programs can share.)
# A library sees only the headers of the Qt modules it links, so the headless
# core cannot use a widget class by accident.

option(LARK_PCH "Precompile the standard and Qt headers that most files include" ON)

set(LARK_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/../src/pch)
get_filename_component(LARK_PCH_DIR ${LARK_PCH_DIR} ABSOLUTE)

# Qt Test defines the source and build folder of each target for QFINDTESTDATA,
# which would give every test folder a precompiled header of its own. The tests
# find their data through LARK_TEST_DATA_DIR and never use QFINDTESTDATA.
if(TARGET Qt6::Test)
  get_target_property(lark_qttest_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  if(lark_qttest_defs)
    list(FILTER lark_qttest_defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS ${lark_qttest_defs})
  endif()
endif()

# lark_pch_register(TARGET FLAVOUR): FLAVOUR is lib (the configuration's flags)
# or test (lark_test_program's flags).
function(lark_pch_register target flavour)
  if(LARK_PCH)
    set_property(GLOBAL APPEND PROPERTY LARK_PCH_TARGETS "${target}:${flavour}")
  endif()
endfunction()

# Sets OUT to the Qt modules (Core, Gui, Widgets, Network, Test, ...) whose
# compile definitions reach TARGET through what it links, directly or through
# the public links of its libraries.
function(lark_qt_modules out target)
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue)
  endif()
  set(seen)
  set(mods)
  while(queue)
    list(POP_FRONT queue item)
    # Private links of static libraries come as $<LINK_ONLY:...>; they carry no
    # compile definitions to the target.
    if(item MATCHES "^\\$<" OR NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
      continue()
    endif()
    if(item MATCHES "^Qt6?::([A-Za-z]+)$")
      list(APPEND mods ${CMAKE_MATCH_1})
    endif()
    get_target_property(deps ${item} INTERFACE_LINK_LIBRARIES)
    if(deps)
      list(APPEND queue ${deps})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES mods)
  set(${out} ${mods} PARENT_SCOPE)
endfunction()

# Compiles the AUTOMOC file of TARGET without the precompiled header when none
# of its headers declares a QObject class or gadget for moc.
function(lark_pch_skip_empty_moc target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(srcdir ${target} SOURCE_DIR)
  foreach(src IN LISTS srcs)
    if(src MATCHES "\\.(h|hpp)$")
      if(NOT IS_ABSOLUTE ${src})
        set(src ${srcdir}/${src})
      endif()
      file(STRINGS ${src} moc_lines REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
      if(moc_lines)
        return()
      endif()
    endif()
  endforeach()
  get_target_property(bindir ${target} BINARY_DIR)
  set_source_files_properties(${bindir}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Gives every registered target the precompiled header of its kind. Called once,
# at the end of the top-level CMakeLists.txt, when all links are known.
function(lark_pch_apply)
  get_property(entries GLOBAL PROPERTY LARK_PCH_TARGETS)
  foreach(entry IN LISTS entries)
    string(REPLACE ":" ";" entry ${entry})
    list(GET entry 0 target)
    list(GET entry 1 flavour)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()

    lark_qt_modules(mods ${target})
    set(qt Qt6::Core)
    set(headers ${LARK_PCH_DIR}/qtcore.h)
    set(key ${flavour})
    if("Widgets" IN_LIST mods)
      list(APPEND qt Qt6::Gui Qt6::Widgets)
      set(headers ${LARK_PCH_DIR}/qtwidgets.h)
      string(APPEND key _widgets)
    elseif("Gui" IN_LIST mods)
      list(APPEND qt Qt6::Gui)
      set(headers ${LARK_PCH_DIR}/qtgui.h)
      string(APPEND key _gui)
    else()
      string(APPEND key _core)
    endif()
    if("Test" IN_LIST mods)
      list(APPEND qt Qt6::Test)
      list(APPEND headers <QTest> <QSignalSpy>)
      # After <QTest>: a folder's test program registers its test classes
      # where QTEST_MAIN would define main() (lark_add_tests).
      if(flavour STREQUAL "test")
        list(APPEND headers ${PROJECT_SOURCE_DIR}/tests/support/testgroup.h)
      endif()
      string(APPEND key _qtest)
      if("Network" IN_LIST mods)
        list(APPEND qt Qt6::Network)
        string(APPEND key _network)
      endif()
    endif()

    set(holder lark_pch_${key})
    if(NOT TARGET ${holder})
      add_library(${holder} STATIC ${LARK_PCH_DIR}/holder.cpp)
      set_target_properties(${holder} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
      target_link_libraries(${holder} PRIVATE ${qt})
      target_precompile_headers(${holder} PRIVATE ${headers})
      if(flavour STREQUAL "test")
        lark_test_flags(${holder})
      endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})

    # A test keeps its QObject classes in its .cpp, whose "x.moc" it includes, so
    # the moc file that AUTOMOC adds for the headers is empty: loading the
    # precompiled header would be all it costs.
    if(flavour STREQUAL "test")
      lark_pch_skip_empty_moc(${target})
    endif()
  endforeach()
endfunction()
