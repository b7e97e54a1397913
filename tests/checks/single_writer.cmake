# Every change to a document goes through its edit: the views and the
# application never write the file's tables themselves, and only the storage
# layer announces a change. Run as a script with -DSRC=<the src folder>.
cmake_policy(SET CMP0007 NEW)
if(NOT SRC)
  message(FATAL_ERROR "single_writer.cmake needs -DSRC=<src folder>")
endif()

set(found "")
# Adds to found each line of the files that matches the pattern.
function(find_lines pattern)
  set(hits ${found})
  foreach(f IN LISTS ARGN)
    file(STRINGS "${f}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      string(REPLACE ";" "," line "${line}")
      list(APPEND hits "${f}: ${line}")
    endforeach()
  endforeach()
  set(found ${hits} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE writers "${SRC}/views/*.cpp" "${SRC}/views/*.h" "${SRC}/app/*.cpp" "${SRC}/app/*.h")
find_lines("(^|[^A-Za-z0-9_])db\\.(insert|update|delete|save|set|transaction|clear)" ${writers})

file(GLOB_RECURSE sources "${SRC}/*.cpp" "${SRC}/*.h")
list(FILTER sources EXCLUDE REGEX "^${SRC}/storage/")
find_lines("emit .*dataChanged" ${sources})

if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "Writes or announcements outside the document's edit:\n${report}")
endif()
