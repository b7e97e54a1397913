# Links with mold, else lld, when the compiler can use them: linking the test
# programs is a large part of a build, and both are several times faster than
# the default linker. LARK_LINKER names one (mold, lld, gold, bfd) or "default"
# to keep the compiler's own; without either installed, the default is used.
set(LARK_LINKER "" CACHE STRING "Linker passed to -fuse-ld (empty: mold, then lld, when they work)")

include(CheckLinkerFlag)
set(lark_linker_candidates ${LARK_LINKER})
if(NOT LARK_LINKER)
  set(lark_linker_candidates mold lld)
endif()
set(LARK_LINKER_USED default)
if(NOT LARK_LINKER STREQUAL "default")
  foreach(ld IN LISTS lark_linker_candidates)
    check_linker_flag(CXX -fuse-ld=${ld} LARK_LINKER_WORKS_${ld})
    if(LARK_LINKER_WORKS_${ld})
      add_link_options(-fuse-ld=${ld})
      set(LARK_LINKER_USED ${ld})
      break()
    elseif(LARK_LINKER)
      message(FATAL_ERROR "LARK_LINKER=${LARK_LINKER}: the compiler cannot link with -fuse-ld=${ld}")
    endif()
  endforeach()
endif()
message(STATUS "Linker: ${LARK_LINKER_USED}")
