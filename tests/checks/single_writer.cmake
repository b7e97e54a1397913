# Every change to a document goes through its edit: outside the storage layer
# (and the model, which is what an edit changes) nothing writes the file's
# tables, nothing changes the model, nothing holds a model it may change, and
# only the storage layer announces a change. Run as a script with
# -DSRC=<the src folder>.
cmake_policy(SET CMP0007 NEW)
if(NOT SRC)
  message(FATAL_ERROR "single_writer.cmake needs -DSRC=<src folder>")
endif()

set(found "")
# Adds to found each line of the files that matches the pattern and, once
# what drop matches is taken out of it, still does.
function(find_lines pattern drop)
  set(hits ${found})
  foreach(f IN LISTS ARGN)
    file(STRINGS "${f}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      if(drop)
        string(REGEX REPLACE "${drop}" "" kept "${line}")
        if(NOT kept MATCHES "${pattern}")
          continue()
        endif()
      endif()
      string(STRIP "${line}" line)
      string(REPLACE ";" "," line "${line}")
      list(APPEND hits "${f}: ${line}")
    endforeach()
  endforeach()
  set(found ${hits} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources "${SRC}/*.cpp" "${SRC}/*.h")
list(FILTER sources EXCLUDE REGEX "^${SRC}/(storage|model)/")
set(outside ${sources})
# Still to move: the outline readers build a scratch model of their own before
# it becomes a fragment, and the legacy importer fills a new, empty file of its
# own. Each goes from this list when it builds its fragment directly.
set(pending
  interchange/csvimport.cpp interchange/csvimport.h interchange/freemindfile.cpp interchange/freemindfile.h
  interchange/modelimport.cpp interchange/opmlfile.cpp interchange/opmlfile.h interchange/outlinexml.cpp
  interchange/outlinexml.h interchange/ecco/load/ecoimportloader.cpp interchange/ecco/load/ecoimportrun.cpp
  interchange/ecco/load/ecoimportrun_lists.cpp interchange/ecco/load/ecoimportrun_p.h)
foreach(p IN LISTS pending)
  list(REMOVE_ITEM sources "${SRC}/${p}")
endforeach()

# A write of the file's tables through a LarkDB.
find_lines("(^|[^A-Za-z0-9_])db(\\.|->)(insert|update|delete|save|set|transaction|clear|begin|release|rollback|vacuum|reindex|replace|remove|write)[A-Za-z]*\\(" "" ${sources})
# A change of the model past the edit.
find_lines("(\\.|->)mutable(Item|Folder)\\(" "" ${sources})
# A model held so that it may be changed.
find_lines("LarkModel[ ]*[&*]" "const[ ]+LarkModel[ ]*[&*]" ${sources})
# The document's writable file and model, kept for storage and the tests.
find_lines("#include[ ]+\"storage/larkdocumentaccess\\.h\"" "" ${outside})
# An announcement of the edit's own.
find_lines("emit .*dataChanged" "" ${sources})

if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "Writes or announcements outside the document's edit:\n${report}")
endif()
