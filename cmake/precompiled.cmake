# Qt's headers are most of what each file of the game compiles. They are compiled once per layer
# into a precompiled header that every target of that layer reuses, so a new library or test
# needs one line: kolibrix_precompiled(<target> core|gui|widgets|coretests|tests); coretests are
# tests on Qt Core and GoogleTest, tests those on the window.
# A layer's header holds only what the layer may use, so a file of the core still cannot use a
# widget without its library. With ccache (a compiler launcher) the headers are left as they are:
# ccache would compile every file again instead of taking it from its cache.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(kolibrix_pch_default OFF)
else()
  set(kolibrix_pch_default ON)
endif()
option(KOLIBRIX_PCH "Precompile Qt's headers once per layer" ${kolibrix_pch_default})

set(kolibrix_pch_core <vector> <functional> <memory> <algorithm>
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash> <QtCore/QDir>
  <QtCore/QFile> <QtCore/QLocale> <QtCore/QTimer> <QtCore/QVariant>)
set(kolibrix_pch_gui ${kolibrix_pch_core}
  <QtGui/QPainter> <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QPixmap> <QtGui/QScreen>)
set(kolibrix_pch_widgets ${kolibrix_pch_gui}
  <QtWidgets/QWidget> <QtWidgets/QApplication> <QtGui/QMouseEvent> <QtGui/QKeyEvent>)
set(kolibrix_pch_coretests ${kolibrix_pch_core} <gtest/gtest.h>)
# Not QTest: its headers read a folder that Qt sets for each test program apart.
set(kolibrix_pch_tests ${kolibrix_pch_widgets} <gtest/gtest.h>)

set(kolibrix_pch_empty ${CMAKE_BINARY_DIR}/pch/empty.cpp)
file(WRITE ${kolibrix_pch_empty} "")
set(kolibrix_pch_main ${CMAKE_BINARY_DIR}/pch/main.cpp)
file(WRITE ${kolibrix_pch_main} "int main() { return 0; }\n")

# The header of a layer is compiled in a target of its own that the layer's targets reuse.
# Libraries and programs are compiled differently (-fPIC, -fPIE), so the tests have their own.
function(kolibrix_pch_host layer)
  set(host kx_pch_${layer})
  if(NOT KOLIBRIX_PCH OR TARGET ${host})
    return()
  endif()
  if(layer STREQUAL "tests")
    add_executable(${host} EXCLUDE_FROM_ALL ${kolibrix_pch_main})
    target_link_libraries(${host} PRIVATE Qt6::Widgets GTest::gtest)
  elseif(layer STREQUAL "coretests")
    add_executable(${host} EXCLUDE_FROM_ALL ${kolibrix_pch_main})
    target_link_libraries(${host} PRIVATE Qt6::Core GTest::gtest)
  else()
    add_library(${host} OBJECT EXCLUDE_FROM_ALL ${kolibrix_pch_empty})
    set(qt_core Qt6::Core)
    set(qt_gui Qt6::Gui)
    set(qt_widgets Qt6::Widgets)
    target_link_libraries(${host} PRIVATE ${qt_${layer}})
  endif()
  set_target_properties(${host} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(${host} PRIVATE ${kolibrix_pch_${layer}})
endfunction()

function(kolibrix_precompiled target layer)
  if(NOT KOLIBRIX_PCH)
    return()
  endif()
  kolibrix_pch_host(${layer})
  set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM kx_pch_${layer})
endfunction()

# Every test program below a folder takes the tests' header by what it links: the window's test
# support, or GoogleTest with a library of the core. New tests need nothing more.
function(kolibrix_precompiled_tests folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT type STREQUAL "EXECUTABLE" OR NOT links)
      continue()
    endif()
    if("kx_testsupport" IN_LIST links)
      kolibrix_precompiled(${target} tests)
    elseif(("GTest::gtest" IN_LIST links OR "GTest::gtest_main" IN_LIST links) AND
           links MATCHES "kx_(game|history|profile|questions|scores|sets|system)(;|$)")
      kolibrix_precompiled(${target} coretests)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    kolibrix_precompiled_tests(${sub})
  endforeach()
endfunction()
