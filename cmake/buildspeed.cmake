# What makes the build quicker, for every target of the game and its tests alike, so a new library
# or test folder gets it without a line of its own:
# - unity builds: the files of a target are compiled a few at a time as one, so the headers and
#   the templates they share are read and compiled once per batch instead of once per file;
# - a quicker linker than GNU ld where Debian's mold or lld is installed (./test installs mold);
# - in the test build (RelWithDebInfo), debug information of lines and functions only (-g1): enough
#   for a backtrace, and a fraction of what the compiler and the linker would write for -g.
option(KOLIBRIX_UNITY "Compile the files of each target in batches" ON)
set(CMAKE_UNITY_BUILD ${KOLIBRIX_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

set(KOLIBRIX_LINKER "auto" CACHE STRING "Linker for g++ -fuse-ld= (auto: mold, else lld, else the default)")
if(KOLIBRIX_LINKER STREQUAL "auto")
  include(CheckLinkerFlag)
  foreach(linker IN ITEMS mold lld)
    check_linker_flag(CXX -fuse-ld=${linker} KOLIBRIX_HAS_LD_${linker})
    if(KOLIBRIX_HAS_LD_${linker})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endforeach()
elseif(KOLIBRIX_LINKER)
  add_link_options(-fuse-ld=${KOLIBRIX_LINKER})
endif()

set(KOLIBRIX_TEST_DEBUG_INFO "-g1" CACHE STRING "Debug information of a RelWithDebInfo build (after -g)")
add_compile_options($<$<CONFIG:RelWithDebInfo>:${KOLIBRIX_TEST_DEBUG_INFO}>)

# A target without a class for moc needs no moc step: it is switched off for every program and
# library below a folder whose sources (and their headers) name none.
function(kolibrix_moc_only_where_needed folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT type MATCHES "EXECUTABLE|LIBRARY" OR NOT automoc)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(needs_moc OFF)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      get_filename_component(stem ${source} NAME_WLE)
      get_filename_component(where ${source} DIRECTORY)
      foreach(file IN ITEMS ${source} ${where}/${stem}.h)
        if(EXISTS ${file})
          file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA")
          if(hits)
            set(needs_moc ON)
          endif()
        endif()
      endforeach()
    endforeach()
    if(NOT needs_moc)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS folders)
    kolibrix_moc_only_where_needed(${sub})
  endforeach()
endfunction()
